#include "tournament/matches/KoMatch.h"

#include "platform/Table.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

int KoMatch::winnerIndex() const {
    return KoSheet::boxIndex(winnerCode, line);
}

int KoMatch::firstIndex() const {
    return KoSheet::boxIndex(entryCode, line);
}

int KoMatch::secondIndex() const {
    return KoSheet::boxIndex(entryCode, line + step);
}

int KoMatch::entryBase() const {
    return Rows::koGroupBase(entryCode);
}

int KoMatch::winnerBase() const {
    return Rows::koGroupBase(winnerCode);
}

namespace KoMatches {

namespace {
// Whether an index names a box of some sheet: a round code and a line that
// round uses.
bool namesABox(int index) {
    if (index < 0)
        return false;
    const int code = KoSheet::roundCodeOf(index);
    const int line = KoSheet::lineOf(index);
    if (code == 0)
        return index == 0;
    const int step = Rows::koRowStep(code);
    return step > 0 && line < 64 && line % step == 0;
}
} // namespace

std::optional<KoMatch> feeding(int winnerIndex) {
    if (!namesABox(winnerIndex))
        return std::nullopt;
    const int code = KoSheet::roundCodeOf(winnerIndex);
    const int position = KoSheet::roundPosition(code);
    if (position <= 0)
        return std::nullopt;
    KoMatch m;
    m.winnerCode = code;
    m.line = KoSheet::lineOf(winnerIndex);
    m.entryCode = KoSheet::RoundCodes[static_cast<size_t>(position - 1)];
    m.step = Rows::koRowStep(m.entryCode);
    return m;
}

bool onSheet(const KoMatch& match, int sheetCode) {
    const int first = KoSheet::roundPosition(sheetCode);
    return first >= 0 && first <= 5 && KoSheet::roundPosition(match.entryCode) >= first;
}

bool boxOnSheet(int index, int sheetCode) {
    const int first = KoSheet::roundPosition(sheetCode);
    return namesABox(index) && first >= 0 && first <= 5 &&
           KoSheet::roundPosition(KoSheet::roundCodeOf(index)) >= first;
}

std::optional<int> nextBoxOf(int index) {
    if (!namesABox(index))
        return std::nullopt;
    const int code = KoSheet::roundCodeOf(index);
    const int next = Rows::koNextRoundCode(code);
    if (next < 0)
        return std::nullopt;
    if (next == 0)
        return 0;
    const int line = KoSheet::lineOf(index);
    return KoSheet::boxIndex(next, line - line % Rows::koRowStep(next));
}

QString boxText(const Table& events, int event, int index) {
    return events.text(Rows::koLineRow(event, KoSheet::lineOf(index)),
                       Rows::koGroupBase(KoSheet::roundCodeOf(index)) + EV::KoEntryName);
}

} // namespace KoMatches
