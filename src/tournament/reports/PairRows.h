#pragma once

#include "tournament/entries/Partners.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/reports/ListContent.h"

#include "tournament/store/Fields.h"

#include <QStringList>
#include <array>
#include <vector>

class Table;

// Which entries of one event carry a row of a pair list. Every entered
// player carries a row of their own, unless the partner they name names
// them back, is entered in the same event and carries the pair's row: the
// member of the leading sex (mixed lists), or else the member first in name
// order for SortOn::Player and last for SortOn::Partner.
namespace PairRows {

// What the lists of pairs (an event's entries, the partner lists) read of
// each player: the names and the number, with the club that tells namesakes
// apart, the sex, the six entry slots and the partner numbers.
inline constexpr std::array<int, 14> PlayerFields = {
    PD::PlayersSurnameName, PD::PlayersChristianName, PD::PlayersInitial, PD::ClubBelongsTo,
    PD::PlayerNumber,       PD::PlayersSex,           PD::EnteredEvent1,  PD::EnteredEvent2,
    PD::EnteredEvent3,      PD::EnteredEvent4,        PD::EnteredEvent5,  PD::EnteredEvent6,
    PD::DoublesPartner,     PD::MixedPartner};

struct Entry {
    int row = -1; // the player's row in the name-ordered players
    Partners::Partnership partner;
};

// For the entries of one event in name order: whether each carries a row.
// `leadingSex` is 0 or 1 for a mixed list, -1 for none.
std::vector<bool> carriers(const Table& players, const std::vector<Entry>& entries, SortOn order,
                           int leadingSex = -1);

// The texts of one member of a row, one per name column: surname, given
// name with the namesake mark, and initial, then, with `grade`, the event's
// grade and the club.
QStringList memberTexts(const Table& players, int row, const NamesakeMarks& namesakes,
                        const QString* grade = nullptr);
// The member still to be entered: the hyphens, then nothing.
QStringList missingTexts(int columns);

// The name cells of an entry's row: the partner (or the member still to be
// entered when the number names nobody) on the second line, except in a
// mixed list, where the member of the leading sex goes first.
QStringList nameCells(const Table& players, const Entry& entry, int leadingSex,
                      const NamesakeMarks& namesakes, const QString* grade = nullptr);

// The leading sex of a mixed list: the men (0) for SortOn::Player, the
// women (1) for SortOn::Partner.
int leadingSexOf(SortOn order);

} // namespace PairRows
