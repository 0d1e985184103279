#pragma once

#include "platform/PageDocument.h"

#include <QString>
#include <QStringList>
#include <vector>

class CourtNamesakes;
class Table;

// The day's record printed before the new-day reset wipes it: the list of
// the players checked in, and the table of every court's match playing now
// and called next. Both on the report page in portrait with side margins of
// 0.5 cm, the logo at both top corners, the club's name and the title as
// the heading, and the body in 8 points.
namespace DayEndPrint {

// "Players who have checked in.": one line per player checked in, in the
// players' order, the surname, three blanks and the given name, with the
// namesake mark.
PageDocument checkedInList(const Table& players, const QString& clubName, const QString& logoPath);

// "Players playing now and next on all courts": a ruled table whose first
// row holds the titles and whose second stays empty, then one row per court
// in use, its names with their namesake marks.
PageDocument courtsTable(const Table& entryFees, const CourtNamesakes& namesakes,
                         const QString& clubName, const QString& logoPath);

// The rows of the courts table after its titles and its empty row: one per
// court in use (a court row with a court number other than 0, each court by
// its own row, the first that holds its number), in court-number order:
// the number, the event on court, the match on court ("  Vacant" when
// none), the event called next and the match called next ("  Not Sheduled"
// when none). A side reads its name, then " & " and its partner when it has
// one; the two sides are joined by " v ". The names as `namesakes` shows
// them.
std::vector<QStringList> courtRows(const Table& entryFees, const CourtNamesakes& namesakes);

} // namespace DayEndPrint
