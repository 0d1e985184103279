#pragma once

#include <QString>

class Table;

// The club list's editing: one name a row in rows 0 to 40 of EntryFees, ""
// a free row, row 0 always "--------" (no club). The names are read through
// TournamentSettings::clubNames.
namespace ClubList {

// The first free row, -1 when all 41 hold names.
int firstFreeRow(const Table& entryFees);
// True when a row holds exactly this name.
bool contains(const Table& entryFees, const QString& name);
// Writes a new club's name into `row` when that is a free row of the list,
// else into the first free row; the row written, -1 when the list is full.
int add(Table& entryFees, int row, const QString& name);
// Empties every row holding the name and moves the club's players to "--------".
void remove(Table& entryFees, Table& players, const QString& name);

} // namespace ClubList
