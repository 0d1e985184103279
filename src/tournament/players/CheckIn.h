#pragma once

#include <vector>

class QTime;
class Table;

// Checking one player in or out and the availability marks of the player's
// entries in every draw.
namespace CheckIn {

// True when some player with this number is playing or called next (a
// PlayerStatus that is neither empty nor 400000).
bool isBusy(const Table& players, int number);

// Marks every entry of the player in every draw available (4) when checked
// in, unavailable (2) when not: the player's character of each knock-out
// state and the player's or partner's state of each round-robin row of the
// sheets in use.
void markDraws(Table& events, int number, bool checkedIn);

// What checking one player in or out came to.
enum class Outcome { Done, Busy, NoPlayer };

// Checks the player with this number in, at the time of day `now`, or out,
// and marks the player's entries in every draw to match: the one rule of the
// check box and of the timed check-in. A player on or called to a court is
// refused (Busy) and nothing is written; so is a number no record holds
// (NoPlayer). Only the record holding the number is written.
Outcome setCheckedIn(Table& players, Table& events, int number, bool in, const QTime& now);

// The check-all marking: every present player and partner marked not checked
// in (2) in any draw becomes available (4), except on round-robin rows with
// a match called next or playing. It never writes 2.
void markAllAvailable(Table& events);

// Every player checked in at the time of day `now` (those checked in before
// get the new time; players on court too), then the check-all marking.
void checkAllIn(Table& players, Table& events, const QTime& now);

// The numbers of the players the timed check-in takes at `now`, in the
// players' order: a surname, a player number, not checked in (0 or empty),
// and a time available that reads as a time of day at or before `now`. A
// time available that is no time makes a player never due.
std::vector<int> dueForCheckIn(const Table& players, const QTime& now);

} // namespace CheckIn
