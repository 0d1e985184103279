#pragma once

#include "platform/PageDocument.h"

#include <QString>
#include <QVariant>
#include <vector>

struct KoSheetContent;
struct KoSheetGeometry;

// The printed knock-out sheet: a portrait page with the club's logo, a
// heading of the club, the event and its game set, and every box of the
// draw as a shaded text box with its score label above it, one column per
// round from the draw's first round to the champion, each box midway between
// the two that feed it. A draw of 64 prints its top half on one page and its
// bottom half on a second, without the champion. Every text is the sheet's
// own, as the draws window shows it.
namespace KoSheetPrint {

struct Sheet {
    int lines = 0;   // 64, 32, 16, 8, 4 or 2; any other number prints no boxes
    int kind = 0;    // 0 singles, 1 doubles, 2 mixed doubles
    int format = -1; // the event's round format code, 0 to 9
    QString clubName;
    QString logoPath; // "" for no logo (ReportPage::logoPath)
    qint64 boxShading = 0xFFFFFF;
    // The game-set panel beside the sheet.
    QString eventTitle; // "Event No. 12"
    QString eventName;
    QString games;
    QString gameSetCaption; // "Game Set", "Game Sets,\nBest of 3 Sets", ...
    QString tieBreakCaption = QStringLiteral("Tie Break @ ");
    QString tieBreak;
    // The texts of the boxes and of the score labels, by box index.
    std::vector<QString> boxes;
    std::vector<QString> labels;
};

// The sheet as the draws window fills it: the texts of the content's boxes
// (a pair on two lines, the partner under the player) and labels (the
// labels of the draw's first round stay empty) and its game-set panel, for
// an event whose round format is `roundFormat`.
Sheet fromContent(const KoSheetGeometry& geometry, const KoSheetContent& content,
                  const QVariant& roundFormat);

// The heading's game-set line: the games, the set's kind and, for the formats
// with a tie-break (codes 0 to 4), its caption, the games at which it is
// played and "  ALL"; a caption of two lines is printed on one.
QString gameSetLine(const Sheet& sheet);

// The printout's pages.
PageDocument compose(const Sheet& sheet);

} // namespace KoSheetPrint
