#pragma once

#include <QString>
#include <QStringList>

class Table;

// The club list: one name a row in rows 0 to 40 of EntryFees, "" a free row,
// row 0 always "--------" (no club).
namespace ClubList {

// The non-empty names in row order.
QStringList names(const Table& entryFees);
// The first free row, -1 when all 41 hold names.
int firstFreeRow(const Table& entryFees);
// True when a row holds exactly this name.
bool contains(const Table& entryFees, const QString& name);
// Empties every row holding the name and moves the club's players to "--------".
void remove(Table& entryFees, Table& players, const QString& name);

} // namespace ClubList
