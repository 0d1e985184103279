#pragma once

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

} // namespace CheckIn
