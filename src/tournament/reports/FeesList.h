#pragma once

#include "tournament/reports/ListContent.h"
#include "tournament/store/Fields.h"

#include <array>

class Table;

// The fees of the players in name order: entry fees, extras, their sum, paid
// and owing, for every player or only those whose owing is not zero,
// followed by the totals over every player.
namespace FeesList {

// What the list reads of each player: the names and the number, with the
// club that tells namesakes apart, and the four amounts.
inline constexpr std::array<int, 9> PlayerFields = {
    PD::PlayersSurnameName, PD::PlayersChristianName, PD::PlayersInitial, PD::ClubBelongsTo,
    PD::PlayerNumber,       PD::FeesEntries,          PD::FeesExtras,     PD::FeesPaid,
    PD::FeesOwing};

ListContent build(const Table& players, bool zeroBalances);

} // namespace FeesList
