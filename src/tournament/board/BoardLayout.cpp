/*
 * Computes where the board's parts stand, in twips, from counts and numbers alone. Panels go in
 * two rows, sheets side by side within their panel, and match and bracket boxes within what holds
 * them. The bracket functions build on each other: a box number gives its round, the two give its
 * slot in the round, and the slot gives the line that sets the box's height on the panel.
 */
#include "tournament/board/BoardLayout.h"

#include "tournament/draws/RrMatchOrder.h"
#include "tournament/store/KoBracket.h"

#include <algorithm>

namespace BoardLayout {

namespace {
// The boxes of rounds 1 to 6 and the champion's: their left, the top of the
// first and their height. Each box stands 60 twips lower for every line of
// the 64-line block that its line lies below the first.
struct KoRound {
    int left;
    int top;
    int height;
};
constexpr std::array<KoRound, 7> KoRounds = {{
    {100, 300, 60},
    {400, 315, 102},
    {700, 350, 102},
    {1000, 450, 102},
    {1300, 670, 105},
    {1600, 1170, 105},
    {1900, 2150, 105},
}};
constexpr int LinePitch = 60;
} // namespace

// The first row takes the odd panel: 5 panels stand as 3 and 2.
int firstRowCount(int panels) {
    return (panels + 1) / 2;
}

PanelRows placePanels(const std::vector<int>& widths) {
    PanelRows out;
    const int n = static_cast<int>(widths.size());
    const int first = firstRowCount(n);
    int left = FirstLeft;
    for (int i = 0; i < n; ++i) {
        const int row = i < first ? 0 : 1;
        const int width = widths[static_cast<size_t>(i)];
        out.panels.push_back({left, RowTops[static_cast<size_t>(row)], width, PanelHeight});
        left += width + PanelGap;
        out.extents[static_cast<size_t>(row)] = left + width;
        // The first row's extent is taken before left goes back to the margin for the second row.
        if (i + 1 == first)
            left = FirstLeft;
    }
    out.scrollWidth = std::max({out.extents[0], out.extents[1], MinimumScrollWidth});
    return out;
}

int sheetWidth(int entries) {
    return RrMatchOrder::matchCount(entries) > MatchesPerColumn ? TwoColumnSheetWidth
                                                                : OneColumnSheetWidth;
}

// Matches count from 1 and fill the first column downwards, then the second. The 100 is the margin
// of 50 before the first column and another 50 between the two.
TwipRect matchBox(int match) {
    const int column = (match - 1) / MatchesPerColumn;
    const int row = (match - 1) % MatchesPerColumn;
    return {column == 0 ? 50 : MatchBoxWidth + 100, SheetTop + MatchBoxHeight * row, MatchBoxWidth,
            MatchBoxHeight};
}

std::vector<TwipRect> placeSheets(const std::vector<int>& entries) {
    std::vector<TwipRect> out;
    int left = FirstSheetLeft;
    for (int n : entries) {
        const int width = sheetWidth(n);
        out.push_back({left, SheetTop, width, SheetHeight});
        left += width + SheetGap;
    }
    return out;
}

int roundRobinPanelWidth(const std::vector<int>& entries) {
    if (entries.empty())
        return NarrowPanelWidth;
    const std::vector<TwipRect> sheets = placeSheets(entries);
    return sheets.back().right() + SheetGap;
}

int koFirstBoxOf(int round) {
    int first = 0;
    for (int r = 1; r < round && r <= KoBracket::ChampionRound; ++r)
        first += KoBracket::boxesIn(KoBracket::codeOf(r));
    return first;
}

// The round is the first whose successor starts beyond the box: box 126, the last of 127, is the
// champion's. Numbers outside the bracket give 0, which koSlotOf turns into -1 and koBox into a
// default rectangle.
int koRoundOf(int box) {
    if (box < 0)
        return 0;
    for (int r = 1; r <= KoBracket::ChampionRound; ++r)
        if (box < koFirstBoxOf(r + 1))
            return r;
    return 0;
}

int koSlotOf(int box) {
    const int round = koRoundOf(box);
    return round == 0 ? -1 : box - koFirstBoxOf(round);
}

TwipRect koBox(int box) {
    const int round = koRoundOf(box);
    if (round == 0)
        return {};
    const KoRound& r = KoRounds[static_cast<size_t>(round - 1)];
    const int line = koSlotOf(box) * KoBracket::rowStep(KoBracket::codeOf(round));
    return {r.left, r.top + LinePitch * line, KoBoxWidth, r.height};
}

} // namespace BoardLayout
