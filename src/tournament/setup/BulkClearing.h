#pragma once

class Session;

// Clearing a tournament's data in bulk: every player, every entry, or the
// players entered in no event. Each clearing is a few statements over whole
// tables, then the tables it wrote are read again; they throw on a failed
// write and are not guarded themselves: the caller runs each as one action,
// so that a failure leaves the file as it was.
namespace BulkClearing {

// Deletes every player, blanks every draw and empties every court's match
// playing now and called next. The last player number issued stays, so that
// a number is never given twice. The schedules go with the draws.
void clearAllPlayers(Session& session);

// Keeps the players but takes away their entries, partners and fees and
// frees them; blanks every draw and empties every court's now and next
// match, since no draw and no called player is left. Check-in, the time
// available, the match history and the finished flags stay. The schedules
// go with the draws.
void clearAllEntries(Session& session);

// Deletes the players none of whose six entry slots holds an event, and
// clears every partner link naming one of them on the players kept. Returns
// how many were deleted.
int clearPlayersNotInEvent(Session& session);

// The steps, each for every row of its table at once.
void blankAllDraws(Session& session);
void emptyCourts(Session& session);
// The matches still to play of every round-robin sheet and event 0 (the
// knock-out counts are blanked with the draws).
void clearToPlayCounts(Session& session);
// What described the draws in the schedules: every match of the automatic
// and the manual schedule of sch and the list of matches to place by hand
// emptied (the time slots and the set-up stay), the days and finish a
// compile stored forgotten, and every saved schedule dropped; sch is the
// schedule shown afterwards.
void clearSchedules(Session& session);

} // namespace BulkClearing
