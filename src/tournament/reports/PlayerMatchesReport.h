#pragma once

#include "tournament/reports/ListContent.h"
#include "tournament/reports/TimesChoices.h"

class Table;

// The times window's report of every player's matches played and to play,
// in the players' name order: a player of the sex chosen is listed when a
// draw of an event of a ticked match type holds the player's number. Under
// the table, the totals of matches played and to play over the players
// listed (a singles match shared by its two players, a doubles match by
// its four) and the number of players listed.
namespace PlayerMatchesReport {

// A player's counts over the six events entered:
// - a round robin counts, on each sheet in use whose position holds the
//   player (or the player as partner), one match against each other
//   position of the sheet, played when its result is whole (both scores
//   stored, as the sheet counts it);
// - a knock-out draw counts the player from the first round that holds the
//   player's number: each later round holding it is a match won; a player
//   out of the event (finished) has lost one more and has none left, any
//   other has every round up to and including the final still to play.
// Each event's draw is read once for the whole report.
ListContent build(const Table& players, const Table& entryFees, const Table& events, int eventCount,
                  const TimesChoices::Ticks& types, int sex);

} // namespace PlayerMatchesReport
