#pragma once

#include "tournament/reports/ListContent.h"

class Table;

// The times window's report of the players finished or not in their events:
// every player of the sex chosen, in name order, with the initial and the
// six entry slots, each the event's number and " - F" when the player is
// out of it, " - N" when not; a slot holding no event shows one blank.
namespace FinishedReport {

ListContent build(const Table& players, int sex);

} // namespace FinishedReport
