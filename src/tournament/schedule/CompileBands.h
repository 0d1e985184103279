#pragma once

#include "tournament/schedule/MultiEventPlayers.h"
#include "tournament/schedule/SchedulingList.h"

#include <vector>

// The passes of a compile that places the events of players in several
// events first: for each order number of their codes, a band of passes, one
// per event or round-robin sheet of that number whose event is on the
// scheduling list, each placing that one list row, in the order of the list
// (the events given a priority first); then the rest of the list, the
// events and sheets the bands have not placed.
namespace CompileBands {

struct Band {
    // Each pass's list holds one row, in the row the event has on the list.
    std::vector<SchedulingList::List> passes;
};

struct Plan {
    std::vector<Band> bands;
    // The events and sheets left for the last pass, in list order.
    SchedulingList::List rest{};
};

// An empty list row: 0 in every column but the sheets', which names none.
void clearRow(std::array<int, SchedulingList::ListColumns>& row);
SchedulingList::List emptyList();

// The plan from the numbered codes (the rows of the list of players) and
// the scheduling list. The codes used are emptied from the rows, as the
// list shows once the compile has begun.
Plan plan(std::vector<MultiEventPlayers::Row>& rows, int maxOrder,
          const SchedulingList::List& list);

} // namespace CompileBands
