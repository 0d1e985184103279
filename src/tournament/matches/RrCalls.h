#pragma once

#include "tournament/matches/CourtCalls.h"

#include <QTime>
#include <optional>

class Session;
class Table;

// Calling a match of a round-robin sheet to a court, to play next or now,
// and releasing it again. A call is written on both of the match's entry
// lines (their state, the court and the opponent's position), in each
// player's status code and in the court's row of EntryFees, as a knock-out
// call is (CourtCalls). Releasing a match, when its call is taken off or its
// result recorded, frees the two lines, their players and the court's half.
//
// The writing functions set cells with Table::set and throw on failure; the
// caller runs each as one guarded action.
namespace RrCalls {

// A match of a sheet: its event, its sheet and its two positions, the first
// as the order of play names it.
struct RrMatch {
    int event = 0;
    int sheet = 0;
    int first = 0;
    int second = 0;
    bool operator==(const RrMatch&) const = default;
};

// The side of a match that the entry in a position makes, as its line holds
// it: no partner in singles.
CourtCalls::Side sideOf(const Table& events, int event, int sheet, int position);

// The call the match is under, read from its lines: a line called next (or
// playing) on a court whose opponent there is the match's other position.
// Nothing when the match is not called.
std::optional<CourtCalls::CalledTo> calledTo(const Table& events, const RrMatch& match);

struct RrCall {
    RrMatch match;
    CourtCalls::Slot slot = CourtCalls::Slot::Next;
    int court = 0;
};

// Why the call cannot be made now, read from the tables: no court chosen, a
// court that no row holds or whose slot is taken, a match already called or
// played, a position without an entry, or a player who is on or called to a
// court. Nothing when it can be made.
std::optional<CourtCalls::Refusal> refusal(const Session& session, const RrCall& call);

// Writes the call: both lines called next (state 0) or playing (1) on the
// court against each other, a pair's partner in the same state (a missing
// partner, and a singles line's, stays unavailable), the players' status
// codes and the court's next or on-court half (a call now from `now`, 0
// minutes).
void commit(Session& session, const RrCall& call, const QTime& now);

// Releases a called match: both lines lose the call's court and opponent
// and are available again when their players are checked in (unavailable
// when not, or when a member is missing), the players the call named are
// free, and the court's half is emptied (nothing when no row holds the
// court any more). The call released; nothing, with nothing changed, when
// the match was not called.
std::optional<CourtCalls::CalledTo> release(Session& session, const RrMatch& match);

// Takes a match off its court: releases its call when it is in the slot
// and, when it was playing, moves the court's next match up (playing from
// `now`). False, with nothing changed, when the match is not called in that
// slot.
bool takeOff(Session& session, const RrMatch& match, CourtCalls::Slot slot, const QTime& now);

} // namespace RrCalls
