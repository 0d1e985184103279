/*
 * Gives the places, captions and tool tips of a round-robin sheet, each worked out from the
 * arguments and fixed numbers alone. The header, score and count-back rows take their columns from
 * headerColumn(), so they line up. Captions beside a box are placed from that box's own rectangle
 * and move with it. sheetLefts() alone deals with several sheets at once.
 */
#include "tournament/draws/RrSheetGeometry.h"

#include "tournament/draws/GameSet.h"

#include <cmath>

namespace RrSheet {

namespace {
constexpr int GridTop = 1740;
constexpr int RowTop = 2100;
// Also the pitch of the score columns. It is 15 less than the cells' height and width, so
// neighbouring cells overlap by 15 twips.
constexpr int RowPitch = 660;
constexpr int RowHeight = 675;
constexpr int LineHeight = 375;
// One pitch below the eighth row: 2100 + 660 * 8 = 7380. It is not derived, so it has to be
// changed together with RowTop or RowPitch.
constexpr int CountBackTop = 7380;

// Left and width of column k of the header and count-back rows, and of the
// score grid's columns 2 to 10.
TwipRect headerColumn(int k, int top, int height) {
    // Spans 360 to 2835, the width that the name cell and the position number's cell cover
    // together in the grid rows.
    if (k <= 1)
        return {360, top, 2475, height};
    if (k >= 10)
        return {8100, top, 855, height};
    // Column 2 starts at 2820 and column 9 at 2820 + 660 * 7 = 7440, ending at 8115, just over the
    // left edge of the total column.
    return {2820 + RowPitch * (k - 2), top, 675, height};
}

// A label of the given size vertically centred on a box.
TwipRect centredOn(const TwipRect& box, int left, int width, int height) {
    // The halves are kept as doubles and rounded once: a box at 660 of height 315 and a label of
    // height 240 give 697.5, which becomes 698 in the default rounding mode.
    const int top = static_cast<int>(std::nearbyint(box.top + box.height / 2.0 - height / 2.0));
    return {left, top, width, height};
}
} // namespace

TwipRect headerCell(int k) {
    return headerColumn(k, GridTop, LineHeight);
}

TwipRect nameCell(int position) {
    return {360, RowTop + RowPitch * (position - 1), 2175, RowHeight};
}

TwipRect scoreCell(int position, int column) {
    const int top = RowTop + RowPitch * (position - 1);
    // Column 1 is handled here because headerColumn() would give the wide names column for it.
    if (column <= 1)
        return {2520, top, 315, RowHeight};
    return headerColumn(column, top, RowHeight);
}

TwipRect countBackCell(int k) {
    return headerColumn(k, CountBackTop, LineHeight);
}

TwipRect orderBox(int match) {
    // Three columns of boxes: matches 1 to 10, 11 to 19 and 20 to 28.
    const int column = match <= 10 ? 0 : match <= 19 ? 1 : 2;
    // Subtracting the column's first match restarts each column at the top. Match 15 is in the
    // second column, at left 9300 + 780 = 10080 and top 1740 + 240 * 4 = 2700.
    const int first = column == 0 ? 1 : column == 1 ? 11 : 20;
    return {9300 + 780 * column, GridTop + 240 * (match - first), 555, 255};
}

TwipRect showButton() {
    return {120, 660, 1455, 315};
}

TwipRect gameSetBox() {
    return {2040, 660, 375, 315};
}

TwipRect tieBreakBox() {
    return {6300, 660, 375, 315};
}

TwipRect buttonPlace(Button b) {
    // There is no default case, so a compiler can warn when a button is added to the enum without
    // a place here.
    switch (b) {
    case Button::DeleteEntry:
        return {360, 1140, 2595, 375};
    case Button::AddEntry:
        return {3180, 1140, 2595, 375};
    case Button::CancelResult:
        return {6000, 1140, 2595, 375};
    case Button::PrintSheet:
        return {8820, 1140, 2595, 375};
    }
    return {};
}

QString buttonCaption(Button b) {
    // A button without a case here or in buttonToolTip() gets an empty text.
    switch (b) {
    case Button::DeleteEntry:
        return QStringLiteral("Delete Player/Entry");
    case Button::AddEntry:
        return QStringLiteral("Add Player/Entry");
    case Button::CancelResult:
        return QStringLiteral("Cancel Result Entry");
    case Button::PrintSheet:
        return QStringLiteral("Print this Sheet");
    }
    return {};
}

QString buttonToolTip(Button b) {
    switch (b) {
    case Button::DeleteEntry:
        return QStringLiteral("Left click to delete a player or entry.");
    case Button::AddEntry:
        return QStringLiteral("Left click to add a player or entry.");
    case Button::CancelResult:
        return QStringLiteral("Cancel and leave all as was.");
    case Button::PrintSheet:
        return QStringLiteral("Print this Sheet");
    }
    return {};
}

QString showButtonCaption() {
    return QStringLiteral("Show Sheet");
}

QString showButtonToolTip() {
    return QStringLiteral("Left click to show only this sheet.");
}

QString titleText(int event, int sheet) {
    return QStringLiteral("Event %1  Sheet %2").arg(event).arg(sheet);
}

QString eventNameText(const QString& name) {
    return QStringLiteral("Event ") + name;
}

QString headerText(int sheet, int k) {
    // The limits match those of headerColumn(), so a text and its cell agree even for k outside 1
    // to 10.
    if (k <= 1)
        return QStringLiteral("Names Sheet %1").arg(sheet);
    if (k >= 10)
        return QStringLiteral("Total");
    return QString::number(k - 1);
}

QString countBackText(int k) {
    if (k <= 1)
        return QStringLiteral("Count Back");
    if (k >= 10)
        return QStringLiteral("Total");
    return QString();
}

QString toPlayCaption(int matchesToPlay) {
    return QStringLiteral("Matches to Play = %1").arg(matchesToPlay);
}

bool tieBreakShown(const QVariant& format) {
    // A code below 0 or above 4 counts as no tie-break; tieBreakCaption() asks this same test, so
    // the caption cannot disagree with it.
    const int f = GameSet::formatCode(format);
    return f >= 0 && f <= 4;
}

QString tieBreakCaption(const QVariant& format) {
    return tieBreakShown(format) ? QStringLiteral("Tie Break @") : QStringLiteral("No Tie Break");
}

QString allCaption() {
    return QStringLiteral("All");
}

QString resultHelpText() {
    return QStringLiteral("To enter a result.\nleft click in a result square\nor left mouse click "
                          "on\nthe above match.");
}

QString scheduleHelpText() {
    return QStringLiteral("To shedule a match or to.\nDelete a sheduled match.\nright mouse "
                          "click\non the above match\nand select from the menu.");
}

bool isDiagonal(int position, int column) {
    // Column c holds the games against position c - 1, so position 3 meets itself in column 4.
    return column == position + 1;
}

bool isReadOnlyScoreCell(int position, int column) {
    // Answers false for column 1, the position number, which RrScores::holdsScore() does rule out.
    return isDiagonal(position, column) || column == Columns;
}

TwipRect titlePlace(int width, int height) {
    // Here and in the four functions below, the top left corner is fixed and the caption's size is
    // only passed through.
    return {120, 120, width, height};
}

TwipRect eventNamePlace(int width, int height) {
    return {120, 360, width, height};
}

TwipRect toPlayPlace(int width, int height) {
    return {4020, 180, width, height};
}

TwipRect resultHelpPlace(int width, int height) {
    return {9000, 6500, width, height};
}

TwipRect schedulePlace(int width, int height) {
    return {9000, 5000, width, height};
}

TwipRect gameSetCaptionPlace(int width, int height) {
    const TwipRect box = gameSetBox();
    return centredOn(box, box.right() + 100, width, height);
}

TwipRect tieBreakCaptionPlace(int width, int height) {
    const TwipRect box = tieBreakBox();
    // Taking off the caption's own width keeps its right edge 100 twips from the box: a width of
    // 900 gives left 5300 and right edge 6200.
    return centredOn(box, box.left - width - 100, width, height);
}

TwipRect allCaptionPlace(int width, int height) {
    const TwipRect box = tieBreakBox();
    return centredOn(box, box.right() + 100, width, height);
}

std::array<int, Rows::RrSheets> sheetLefts(const std::array<bool, Rows::RrSheets>& inUse) {
    int used = 0;
    for (bool u : inUse)
        used += u ? 1 : 0;
    const int step = used == Rows::RrSheets ? 2700 : 2850;
    std::array<int, Rows::RrSheets> lefts{};
    int j = 0;
    // j moves on only for sheets in use. With sheets 1, 3 and 4 in use the lefts are 120, 2970 and
    // 5820, and sheet 2 gets -1.
    for (size_t s = 0; s < inUse.size(); ++s)
        lefts[s] = inUse[s] ? Left + step * j++ : -1;
    return lefts;
}

} // namespace RrSheet
