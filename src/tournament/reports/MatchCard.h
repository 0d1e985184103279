#pragma once

#include "platform/PageDocument.h"
#include "platform/PageFlow.h"
#include "tournament/matches/CourtCalls.h"
#include "tournament/matches/RrCalls.h"
#include "tournament/players/NamesakeMarks.h"

#include <QRectF>
#include <QString>
#include <vector>

class Table;

// The match card of a match called to a court: the top part of a portrait
// page (its bottom margin is 15 cm) with the club's logo, the club's name,
// the event, the game set, the match's two sides and the court, and under
// them the draw: a knock-out event's bracket with the called match's three
// boxes shaded and its winner's box naming the court, or the round-robin
// sheet of the match with its order of play, the match marked "This Match".
// The card is built from the call and the stored draw, once the call is
// written.
namespace MatchCard {

// What the window gives the card beside the call.
struct Printing {
    QString logoPath;  // "" for no logo (ReportPage::logoPath)
    QString courtItem; // the court list's item of the call, "Court No  5"
    // The fill of the bracket's boxes outside the called match, as the
    // sheet shows them.
    qint64 boxShading = 0xFFFFFF;
    // The players' namesake marks, shown after their names.
    NamesakeMarks namesakes;
};

// The card's page: 1 cm at the top, 15 cm at the bottom, 0.75 cm at the
// sides.
PageFlow::Margins margins();

// "Match >>  " and the two sides joined by "     V     "; a pair is its
// player's and partner's names joined by "  &  ", after "Match >>   ".
QString matchLine(bool pairs, const CourtCalls::Side& first, const CourtCalls::Side& second);
// "NEXT ON   " or "NOW ON   " and the court list's item.
QString courtLine(CourtCalls::Slot slot, const QString& courtItem);

// The knock-out card's event line: the event's title, then ",  Complete
// Draw,  ", or on a sheet of 64 lines ",  Top Section,  " or ",  Bottom
// Section,  " for the half holding the match's line, then the event's name.
QString koEventLine(int sheetLines, int matchLine, const QString& eventTitle,
                    const QString& eventName);
// The first line of the bracket printed: 32 for a match in the bottom half
// of a 64-line sheet, else 0.
int firstLine(int sheetLines, int matchLine);

// One box of the bracket as the card prints it.
struct Box {
    int index = 0;
    QRectF cm;
    QString text;
    qreal points = 0;
    bool shaded = false; // one of the called match's three boxes
};
// The bracket of the call's draw: a sheet of 64 lines in the half holding
// the match, without the champion; a smaller sheet whole, its rounds in the
// columns they have on a sheet of 32. The called match's entries and its
// winner's box (which names the call's court) are shaded; the court mark of
// any other match prints nothing. A pair is printed from the draw's name
// fields, on two lines (the player and " & ", then the partner), or on one
// in the first column.
std::vector<Box> koBracket(const Table& events, const CourtCalls::KoCall& call,
                           const NamesakeMarks& namesakes = NamesakeMarks());

// The cards.
PageDocument knockout(const Table& events, const Table& entryFees, const CourtCalls::KoCall& call,
                      const Printing& printing);
PageDocument roundRobin(const Table& events, const Table& entryFees, const Table& players,
                        const RrCalls::RrCall& call, const Printing& printing);

} // namespace MatchCard
