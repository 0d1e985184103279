#pragma once

#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/StatusColours.h"

#include <vector>

class PlayerIndex;
class Table;

// The state of a round-robin match on the all-events board, from its two
// entries' rows of the sheet and their players' records:
//  - played once both its games-won cells hold a score, whatever else;
//  - else playing while both entries are on the same court now, next while
//    both are called next to the same court;
//  - else available when every member is checked in and free on the sheet
//    (state 4), present (pairs sheets), and called to no court anywhere;
//  - else unavailable.
namespace BoardRrColour {

DrawStatus matchStatus(const Table& events, const PlayerIndex& players, int event, int sheet,
                       const RrMatchOrder::Match& match);

// The states of matches of one sheet, in their order: each entry's
// availability is read once for the sheet, not once for each of its matches.
std::vector<DrawStatus> sheetStatuses(const Table& events, const PlayerIndex& players, int event,
                                      int sheet, const std::vector<RrMatchOrder::Match>& matches);

} // namespace BoardRrColour
