#pragma once

#include "tournament/players/NamesakeMarks.h"

#include <vector>

class Table;

// The namesakes of one draw: the players who stand side by side on its
// sheets, and so on its calls and match cards.
namespace DrawNamesakes {

// Every player and partner of the event's draw: its knock-out block, or the
// entries of its round-robin sheets in use.
std::vector<int> playersOf(const Table& events, int event, bool knockout);

// The namesake marks among the players of the event's draw, its kind read
// from the event's row of EntryFees.
NamesakeMarks of(const Table& players, const Table& events, const Table& entryFees, int event);

} // namespace DrawNamesakes
