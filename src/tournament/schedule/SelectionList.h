#pragma once

#include "tournament/schedule/MatchCodes.h"

#include <QString>
#include <array>
#include <optional>

class Table;

// The list of the chosen event's matches still to be placed by hand, kept in
// the schedule table's records 620 to 653: record 620 the column titles,
// record 620 + k row k, field j the match code of column j (a knock-out
// round or a round-robin sheet) and field j + 8 its players. Places are
// fixed; a match left out or taken away leaves its place empty.
namespace SelectionList {

constexpr int TitleRecord = 620;
constexpr int Rows = 32;
constexpr int Columns = 8;
constexpr int LastRecord = 653;
constexpr int PlayersOffset = 8;

constexpr int record(int row) {
    return TitleRecord + row;
}

// One place of the list as the table holds it.
struct Entry {
    QString text; // the match code as stored, "" for an empty place
    std::optional<MatchCodes::MatchCode> code;
    std::optional<MatchCodes::Players> players;
    // What the list's cell shows: the match part of the code ("M01", "1v2").
    QString shown() const { return text.mid(7, 3); }
};
// Row 0 holds nothing; rows 1 to 32.
using Entries = std::array<std::array<Entry, Columns>, Rows + 1>;

Entries read(const Table& sch);

// What the list window shows after a rebuild.
struct Shown {
    QString caption;  // the two lines of the caption box
    bool none = true; // "None" chosen (or nothing to list): every cell empty
    std::array<QString, Columns> titles{};
    Entries entries{};
};

// Rebuilds the list for entry `choice` of the event choice (its record
// 620 + choice): a knock-out event by round, its draw's first round from the
// matches with a player and no winner, every later round's matches without a
// winner (waiting sides "000"); a round-robin event by sheet in its order of
// play, played pairs left out. Matches already placed in the manual schedule
// are taken out. "None", or an entry naming no event, lists nothing and
// leaves the records as they are.
Shown fill(Table& sch, const Table& entryFees, const Table& events, int choice);

// Empties one place (the match has been dropped into the manual grid).
void take(Table& sch, int row, int column);

} // namespace SelectionList
