#pragma once

#include "tournament/reports/ListContent.h"

class Table;

// The players of the doubles or the mixed events with their partners: one
// row per player who carries a row in some listed event (PairRows, event by
// event), the partner on the second line of the name cells, a column per
// entry slot showing the listed events the row carries, and their total.
// The one partner of a kind stands only beside the events he has entered
// too: a player whose partner is not entered in some of his events has a
// second row, without the partner, for those. The closing line gives the
// entries, each pair's counted once.
namespace PartnerLists {

// The men's doubles, the women's doubles or both.
ListContent doublesPartners(const Table& players, const Table& entryFees, int eventCount,
                            SexChoice sex, SortOn order);
// The mixed doubles events; the member of the leading sex goes first.
ListContent mixedPartners(const Table& players, const Table& entryFees, int eventCount,
                          SortOn order);

} // namespace PartnerLists
