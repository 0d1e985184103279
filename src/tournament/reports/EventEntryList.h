#pragma once

#include "tournament/reports/ListContent.h"

class Table;

// The entries of one event: one row per entered player of a singles event;
// in a doubles or mixed event one row per pair (the partner on the second
// line of each cell) and per player without a partner, who shows the
// hyphens on the other line (PairRows); a partner not entered in the event
// is none in it. The closing line counts the rows.
namespace EventEntryList {

ListContent build(const Table& players, const Table& entryFees, int event, SortOn order);

} // namespace EventEntryList
