#pragma once

class PlayerIndex;
class Table;

// A player's finished flag of an event: set when the player's entry is out
// of the event (a knock-out loser, a round-robin entry with every match
// played), cleared when a result is taken back. The flag belongs to the
// player's own entry slot that holds the event.
namespace FinishedFlags {

// Sets or clears the flag of the player with this number in the first of his
// entry slots that holds the event. Nothing for 0 (no partner), -1 (a
// missing member), a number nobody holds, or a player not entered in the
// event. Writes with Table::set; throws on failure.
void set(Table& players, const PlayerIndex& index, int number, int event, bool finished);

} // namespace FinishedFlags
