#pragma once

#include "tournament/reports/ListContent.h"

class Table;

// The fees of the players in name order: entry fees, extras, their sum, paid
// and owing, for every player or only those whose owing is not zero,
// followed by the totals over every player.
namespace FeesList {

ListContent build(const Table& players, bool zeroBalances);

} // namespace FeesList
