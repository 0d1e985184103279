#pragma once

#include <QString>
#include <QStringList>

class Table;

// The state and country lists, kept down a column of EntryFees (one name a
// row; an empty row is a free slot), with "--------", the entry for none, in
// row 0. Players hold the chosen name as text.
namespace NameLists {

// The non-empty entries of a list column, from the first row to the last.
QStringList listColumn(const Table& entryFees, int field);

// Puts "--------" into row 0. A name found there moves to the first free row
// below; when there is none it is lost (Lost, with the name given back).
enum class RowZero { Kept, Written, Moved, Lost };
RowZero keepRowZero(Table& entryFees, int field, QString* name = nullptr);
// Whether keepRowZero() would find "--------" in row 0 (Kept).
bool rowZeroKept(const Table& entryFees, int field);

// Stores the name, exactly as typed, in the lowest free row; -1 when the
// column is full.
int add(Table& entryFees, int field, const QString& name);

// Empties every row that holds the name; the rows stay where they are.
// Returns how many were emptied.
int remove(Table& entryFees, int field, const QString& name);

// Gives "--------" to every player whose field holds the name (exact text).
// Returns how many players changed.
int resetHolders(Table& players, int playerField, const QString& name);

} // namespace NameLists
