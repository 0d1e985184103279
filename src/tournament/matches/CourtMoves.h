#pragma once

#include <QTime>

class Table;

// What happens to a court's matches when the match on it ends or is taken
// off: the court's on-court (or next) fields emptied, and the match called
// next on the court moved up to playing now. One rule for every caller: a
// deleted call, a knock-out result, a round-robin result.
//
// The functions write with Table::set and throw on failure; the caller runs
// them inside its one guarded action.
namespace CourtMoves {

// Empties the court's on-court match (the event and the four lines); its
// start time and minutes stay. Nothing when no row holds the court.
void clearNow(Table& entryFees, int court);
// Empties the court's next match (the event and the four lines).
void clearNext(Table& entryFees, int court);

enum class MovedUp { Nothing, RoundRobin, Knockout };

// Moves the match called next on the court up to playing now:
// - a round-robin match first: the first sheet, in row order, with an entry
//   called next on the court; both of its entries become playing on it (a
//   partner missing from a pair stays unavailable) and their players' status
//   codes playing in the sheet's event on the court;
// - otherwise the knock-out players called next on the court become
//   playing, and the winner box of their match in their event's block
//   changes its mark from ">> Next" to ">> Now on Court No. n";
// then the court's next fields move to its on-court fields, with `now` as
// the start time and 0 minutes. When nothing is called next on the court,
// nothing changes.
MovedUp moveNextUp(Table& events, Table& players, Table& entryFees, int court, const QTime& now);

// The mark a knock-out winner box carries while its match is on a court.
QString nowMark(int court);
QString nextMark(int court);

} // namespace CourtMoves
