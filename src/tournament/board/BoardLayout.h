#pragma once

#include "tournament/draws/TwipRect.h"

#include <array>
#include <vector>

// Where everything of the all-events board stands, in twips. The events'
// panels stand in two rows in the board's scrolling area; a round-robin
// panel holds its sheets in use side by side, each with one box per match
// in up to two columns of 14; a knock-out panel holds the 127 boxes of a
// 64-line bracket, round after round, and the champion's box. Panels,
// sheets and boxes are placed relative to what holds them: a panel in the
// area, a sheet or a knock-out box in its panel, a match box in its sheet.
namespace BoardLayout {

// A panel is this high; its label and a sheet's label stand at the top.
constexpr int PanelHeight = 4400;
// The width of a panel that shows only its label (no draw, no sheet in use).
constexpr int NarrowPanelWidth = 652;
// The width of a knock-out panel with a draw.
constexpr int KnockoutPanelWidth = 2200;
// The tops of the two rows of panels.
constexpr std::array<int, 2> RowTops = {180, 4760};
// The first panel of a row stands this far from the left edge; the next one
// 132 twips after the right edge of the one before.
constexpr int FirstLeft = 120;
constexpr int PanelGap = 132;
// The scrolling area is never narrower than this.
constexpr int MinimumScrollWidth = 10000;
// The label on top of a panel and of a sheet: its place and height.
constexpr int LabelTop = 50;
constexpr int LabelHeight = 195;

// The panels' places, in list order, for the panels' widths: the first half
// (rounded up) in the first row, the others in the second.
struct PanelRows {
    std::vector<TwipRect> panels;
    // How far each row reaches: the left where a further panel of the row
    // would start, plus the width of its last panel (0 for an empty row).
    std::array<int, 2> extents{};
    // The width over which the area scrolls: the larger extent, at least
    // MinimumScrollWidth.
    int scrollWidth = MinimumScrollWidth;
};
PanelRows placePanels(const std::vector<int>& widths);
// How many of n panels the first row takes.
int firstRowCount(int panels);

// Round-robin sheets.
constexpr int SheetTop = 300;
constexpr int SheetHeight = 3968;
constexpr int FirstSheetLeft = 100;
constexpr int SheetGap = 100;
constexpr int MatchBoxWidth = 555;
constexpr int MatchBoxHeight = 255;
constexpr int MatchesPerColumn = 14;
// A sheet with one column of boxes (3 to 5 entries), with two (6 to 8); a
// sheet whose number of entries is no sheet size gets no boxes and the
// width of one column.
constexpr int OneColumnSheetWidth = MatchBoxWidth + 120;
constexpr int TwoColumnSheetWidth = 2 * MatchBoxWidth + 180;
int sheetWidth(int entries);
// The box of match k (from 1) in its sheet.
TwipRect matchBox(int match);
// The sheets of a round-robin panel, side by side in the order given, for
// their numbers of entries; and the panel's width (narrow with no sheet).
std::vector<TwipRect> placeSheets(const std::vector<int>& entries);
int roundRobinPanelWidth(const std::vector<int>& entries);

// Knock-out boxes: box numbers 0 to 126, the first round's 64 boxes from 0,
// then 32, 16, 8, 4 and 2, and the champion's box last.
constexpr int KoBoxes = 127;
constexpr int ChampionBox = 126;
constexpr int KoBoxWidth = 250;
// The round of a box: 1 (the round of 64) to 6 (the final), 7 the champion;
// 0 for a number that is no box.
int koRoundOf(int box);
// The box's place in its round, from 0 at the top.
int koSlotOf(int box);
// The first box number of a round (1 to 7).
int koFirstBoxOf(int round);
// The box's place in its panel.
TwipRect koBox(int box);

} // namespace BoardLayout
