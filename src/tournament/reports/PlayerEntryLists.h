#pragma once

#include "tournament/reports/ListContent.h"
#include "tournament/store/Fields.h"

#include <array>

class Table;

// The lists of players with the events in their six entry slots, in name
// order, on a table of the names, a column per slot and the row's total.
namespace PlayerEntryLists {

// What these lists read of each player: the names and the number, with the
// club that tells namesakes apart, the sex and the six entry slots.
inline constexpr std::array<int, 12> PlayerFields = {
    PD::PlayersSurnameName, PD::PlayersChristianName, PD::PlayersInitial, PD::ClubBelongsTo,
    PD::PlayerNumber,       PD::PlayersSex,           PD::EnteredEvent1,  PD::EnteredEvent2,
    PD::EnteredEvent3,      PD::EnteredEvent4,        PD::EnteredEvent5,  PD::EnteredEvent6};

// The column format and headings of these lists and of the partner lists.
QString format();
QStringList headings();

// Every player of the chosen sex with the event in each slot and the number
// of entries; closing lines give the players listed and the entries, a
// doubles or mixed entry counting a half (shared with the partner).
ListContent playersEntries(const Table& players, const Table& entryFees, int eventCount,
                           SexChoice sex);
// Every player holding an entry in a singles event of the chosen kind (the
// men's, the women's or both), showing those entries only.
ListContent singlesPlayers(const Table& players, const Table& entryFees, int eventCount,
                           SexChoice sex);

} // namespace PlayerEntryLists
