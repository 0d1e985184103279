#pragma once

#include <vector>

class QString;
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

// The time of day a player's "Time Available" text gives: a clock time as
// the program writes it ("11:00:00 AM"), or "11:00 AM", "14:30:00", "14:30";
// invalid for anything else ("25:99", "2pm", "14.30", nothing). The one
// reading of the player window's box, which refuses what it cannot read, and
// of the timed check-in.
QTime availableTime(const QString& text);

// The numbers of the players the timed check-in takes at `now`, in the
// players' order: a surname, a player number, not checked in (0 or empty),
// and a time available (availableTime) at or before `now`. A time available
// that is no time makes a player never due.
std::vector<int> dueForCheckIn(const Table& players, const QTime& now);

} // namespace CheckIn
