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

struct Counts {
    int played = 0;
    int toPlay = 0;
    bool listed = false;
    // The match's share of each count, summed: 0.5 in singles, 0.25 in doubles.
    double playedShare = 0;
    double toPlayShare = 0;
};

// One player's counts over the six events entered:
// - a round robin counts, on each sheet in use whose position holds the
//   player (or the player as partner), one match against each other
//   position of the sheet, played when the player's games against it are
//   stored;
// - a knock-out draw counts the player from the first round that holds the
//   player's number: each later round holding it is a match won; a player
//   out of the event (finished) has lost one more and has none left, any
//   other has every round up to and including the final still to play.
Counts countPlayer(const Table& players, int row, const Table& entryFees, const Table& events,
                   int eventCount, const TimesChoices::Ticks& types);

ListContent build(const Table& players, const Table& entryFees, const Table& events, int eventCount,
                  const TimesChoices::Ticks& types, int sex);

} // namespace PlayerMatchesReport
