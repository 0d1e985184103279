#pragma once

#include "platform/PageDocument.h"
#include "tournament/draws/RrSheetFill.h"

#include <QString>
#include <QVariant>
#include <array>
#include <vector>

class PageFlow;
struct RrSheetStatus;

// A round-robin sheet in print: the whole sheet as a ruled table (names,
// games won against each other position, totals and the count-back row) and
// its order of play beside it, each finished match struck through with
// "Played" after it. The names sheet prints it alone on a landscape page;
// the match card prints it smaller under its heading, the called match
// marked "This Match". Every text is the sheet's own, as the draws window
// shows it.
namespace RrSheetPrint {

// The sizes of the two printings of the table and its order of play.
struct Sizes {
    std::array<qreal, 11> widthsCm{};
    qreal edgeRowCm = 0; // rows 1 and 10
    qreal rowCm = 0;     // rows 2 to 9
    PageFont font;
    bool shadeTotals = false; // the totals column shaded in rows 2 to 9
    bool fitNames = false;    // each name cell's size fitted to its name
    // The order of play, in twips: its left edge this far left of the
    // right margin, its first line this far above the bottom margin; the
    // height of a match's line, the offset of "Played" and the step down.
    qreal orderFromRightTwips = 2100;
    qreal orderFromBottomTwips = 0;
    qreal orderPoints = 8;
    bool orderBold = false;
    qreal orderLineTwips = 0;
    qreal playedOffsetTwips = 0;
    qreal orderStepTwips = 0;
};
Sizes namesSheetSizes();
Sizes matchCardSizes();

// One match of the order of play as its box shows it.
struct OrderLine {
    QString text; // "1 v 2"
    bool played = false;
};
// The order of play of a sheet of `entries` (none for a size that is no
// sheet), with the matches the sheet's colouring shows played.
std::vector<OrderLine> orderOf(int entries, const RrSheetStatus& status);

// The point size of a name cell on the names sheet: 10 when the player's
// or the partner's line is longer than 25 characters, 12 when longer than
// 19, else 15 (a name of one line counts for both).
qreal namePoints(const QString& name);

// The table of sheet `sheet`, laid down from the flow's line.
void table(PageFlow& flow, int sheet, const RrSheetContent& content, const Sizes& sizes);
// The order of play at its place on the flow's page; `thisMatch` (1 to
// its length) is marked "This Match" in place of "Played", 0 marks none.
void orderOfPlay(PageFlow& flow, const std::vector<OrderLine>& lines, const Sizes& sizes,
                 int thisMatch);

// What the names sheet prints.
struct NamesSheet {
    int sheet = 0;
    QString clubName;
    QString competitionName;
    QString logoPath; // "" for no logo (ReportPage::logoPath)
    // The sheet's two titles as it shows them: "Event 3  Sheet 2" and
    // "Event " with the event's name.
    QString title;
    QString eventLabel;
    QVariant format; // the event's round format
    RrSheetContent content;
    std::vector<OrderLine> order;
};
// The heading's game-set line: the games, the set's kind and the tie-break
// caption, and for the formats that play a tie-break its games and "  ALL".
QString gameSetLine(const NamesSheet& sheet);
PageDocument compose(const NamesSheet& sheet);

} // namespace RrSheetPrint
