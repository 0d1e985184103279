/*
 * Keeps a list of names in one column of a table, using empty rows as free slots and row 0 for the
 * "none" entry. keepRowZero() should run before add(), which takes the lowest empty row, row 0
 * included. Removing a name from the list leaves the players holding it unchanged until
 * resetHolders() is called.
 */
#include "tournament/setup/NameLists.h"

#include "platform/Table.h"
#include "tournament/store/StoredCodes.h"

namespace NameLists {

QStringList listColumn(const Table& entryFees, int field) {
    QStringList out;
    for (int r = 0; r < entryFees.rowCount(); ++r)
        if (!entryFees.isEmpty(r, field))
            out << entryFees.text(r, field);
    return out;
}

bool rowZeroKept(const Table& entryFees, int field) {
    // A table without rows counts as kept, which also stops keepRowZero() from touching a row 0
    // that does not exist.
    return entryFees.rowCount() == 0 ||
           (!entryFees.isEmpty(0, field) && entryFees.text(0, field) == StoredCodes::NoListEntry);
}

RowZero keepRowZero(Table& entryFees, int field, QString* name) {
    if (rowZeroKept(entryFees, field))
        return RowZero::Kept;
    if (entryFees.isEmpty(0, field)) {
        entryFees.set(0, field, StoredCodes::NoListEntry);
        return RowZero::Written;
    }
    // The name is read before row 0 is overwritten, and handed back whether it is then moved or
    // lost.
    const QString found = entryFees.text(0, field);
    if (name)
        *name = found;
    entryFees.set(0, field, StoredCodes::NoListEntry);
    for (int r = 1; r < entryFees.rowCount(); ++r) {
        if (entryFees.isEmpty(r, field)) {
            entryFees.set(r, field, found);
            return RowZero::Moved;
        }
    }
    return RowZero::Lost;
}

int add(Table& entryFees, int field, const QString& name) {
    for (int r = 0; r < entryFees.rowCount(); ++r) {
        if (entryFees.isEmpty(r, field)) {
            entryFees.set(r, field, name);
            return r;
        }
    }
    return -1;
}

int remove(Table& entryFees, int field, const QString& name) {
    int emptied = 0;
    // The loop does not stop at the first match, so a name entered twice is emptied in both rows
    // and 2 is returned.
    for (int r = 0; r < entryFees.rowCount(); ++r) {
        if (!entryFees.isEmpty(r, field) && entryFees.text(r, field) == name) {
            entryFees.set(r, field, QStringLiteral(""));
            ++emptied;
        }
    }
    return emptied;
}

int resetHolders(Table& players, int playerField, const QString& name) {
    // One statement for all the holders: a name every player holds is
    // taken from all of them at once.
    return players.replaceText(playerField, name, StoredCodes::NoListEntry);
}

} // namespace NameLists
