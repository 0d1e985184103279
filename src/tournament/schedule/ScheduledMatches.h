#pragma once

#include "tournament/schedule/MatchCodes.h"

#include <QVariant>
#include <functional>
#include <vector>

class Session;
class Table;

// The matches the schedules name, kept in step with the draws under them.
// A schedule table names its matches in three places: the cells of the
// automatic grid, those of the manual grid (each a code with its players
// beside it) and the list of matches to place by hand. When a draw changes,
// sch and every saved schedule change with it, in the same action.
namespace ScheduledMatches {

// A change made to one place of a schedule: its code and its players as
// stored, changed in place (an empty text empties the place).
using Change = std::function<void(QVariant& code, QVariant& players)>;

// Runs the change over every place of one schedule table that holds
// something: both grids' time slots and the list's rows; the time-slot
// labels and the list's titles are not places. Each record that ends up
// changed is written once.
void change(Table& sch, const Change& change);
// The same over sch and every saved schedule. The table shown is changed
// where the session holds it, so that it stays as the file has it; every
// other one is read for the change alone.
void changeEverySchedule(Session& session, const Change& change);

// The players of a match as the draws hold them now: a round-robin match's
// two positions, a knock-out match's two boxes ("000" for a side not yet
// known).
MatchCodes::Players playersOf(const Table& events, const MatchCodes::MatchCode& code);
// The players who may still stand in each match of a knock-out draw, by
// number (as player or partner): its players as playersOf reads them and,
// for a side not yet known, every player who may still win through to it
// (the sides of the match that feeds it, followed back to sides whose
// players are known). The draw's boxes are read once.
class KnockoutReach {
public:
    KnockoutReach(const Table& events, int event);
    // Everyone who may still play match `number` of `round` (1 to 6).
    std::vector<int> mayPlay(int round, int number) const;

private:
    // Each box's players, or those who may still win through to it: box
    // (round, line) at (round - 1) * 64 + line.
    std::vector<std::vector<int>> boxes_;
};

// What follows a change of the draws in the places of a schedule, each made
// once the draws have changed (it reads them as they then stand). Several
// run one after the other at each place in one walk over every schedule
// (changeEverySchedule with a list).
//
// After the entry at `removed` has left a round-robin sheet and the later
// entries have moved up one position: each match of the removed entry is
// taken out, and each other match of the sheet is named for its two
// entries' new positions, in the order of play of the sheet's new size
// (played mark kept), with its players read again.
Change removedEntry(const Table& events, int event, int sheet, int removed);
// After an entry has joined a round-robin sheet (no position moved, the
// sheet one entry larger): each match of the sheet is named as the order of
// play of the sheet's new size pairs its two positions (the first named may
// change: "4v2" of a sheet of 4 is "2v4" in a sheet of 5), played mark kept,
// with its players read again in that order.
Change addedEntry(const Table& events, int event, int sheet);
// After the players of the events' draws changed in their places (a partner
// joined or taken out, entries moved): each match of those events has its
// players read again from the draws.
Change playersReadAgain(const Table& events, const std::vector<int>& changed);

// The changes run one after the other at each place, in one walk over sch
// and every saved schedule.
void changeEverySchedule(Session& session, const std::vector<Change>& changes);

// After an event's draw was cleared or made anew: each of its matches,
// played or not, taken out with its players (the new draw names its own).
// The other events' matches, the time slots and the set-up stay.
Change eventTakenOut(int event);

// Each follow-up above alone, over every schedule.
void followRemovedEntry(Session& session, int event, int sheet, int removed);
void takeOutEvent(Session& session, int event);
void followAddedEntry(Session& session, int event, int sheet);
void readPlayersAgain(Session& session, const std::vector<int>& events);

} // namespace ScheduledMatches
