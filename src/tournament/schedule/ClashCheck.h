#pragma once

#include "tournament/schedule/GridCells.h"

#include <vector>

class Table;

// The clash and waiting check of a schedule grid: a player in two matches of
// one time slot or in matches of two consecutive slots, and a knock-out match
// whose next-round match stands in the very next slot, mark both cells as a
// clash; a knock-out match with a side not yet decided waits on an earlier
// result. Players are compared by number, across all events; a missing
// member never clashes.
namespace ClashCheck {

struct Result {
    // Cells to show as clashes (dark red, bold), each once, in grid order.
    std::vector<GridCells::Place> clashes;
    // Cells whose match waits on an earlier result, in grid order.
    std::vector<GridCells::Place> waiting;
};

// Whether a side of a knock-out match is still undecided: in singles its
// player is unknown, in doubles both its members are.
bool undecided(const MatchCodes::Players& players, bool doubles);
// Whether the event (a row of EntryFees) is a doubles event, and whether a
// knock-out one.
bool isDoubles(const Table& entryFees, int event);
bool isKnockout(const Table& entryFees, int event);

// `playedShown`: the grid shows its played matches; a played match hidden
// there gets no waiting mark.
Result check(const GridCells& cells, const Table& entryFees, bool playedShown);

// How many players stand in two or more matches of one time slot (each
// player counted once, however many slots he is doubled in).
int playersPlacedTwice(const GridCells& cells);

} // namespace ClashCheck
