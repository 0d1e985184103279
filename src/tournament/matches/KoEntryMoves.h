#pragma once

#include "tournament/draws/StatusColours.h"

class Table;

// Moving entries on a knock-out sheet: the entry of one box changes places
// with the entry of another, in the draw. Only an entry that has played no
// match of the draw can move: a first-round entry, or one that came into
// the second round by a bye (its feeder boxes are empty); its own match must
// not have been played or called either. The score of each box (a "Bye"
// among them) stays with the box.
namespace KoEntryMoves {

// Whether the entries of boxes `from` and `to` (box indexes) may change
// places. `fromShown` and `toShown` are the states the two boxes show: an
// entry called next, playing or played does not move. Refused: the same box
// twice, a box the sheet does not have, an empty box, the champion's box, a
// box whose entry's next box holds an entry or a court mark, and a box whose
// entry came through a match.
bool movable(const Table& events, int event, int from, int to, DrawStatus fromShown,
             DrawStatus toShown);

// Exchanges the two boxes' entries (name, number, partner's name and number,
// entry state); the scores stay. Writes with Table::set; throws on failure.
void swap(Table& events, int event, int from, int to);

} // namespace KoEntryMoves
