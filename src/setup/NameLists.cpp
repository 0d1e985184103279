/*
 * Keeps lists of names in single columns of a table, one name to a row, with row 0 held for
 * NoEntry. keepRowZero puts that marker there and moves a displaced name to the first empty row
 * below; add also takes the first empty row, without looking for duplicates. Deleting a name takes
 * two calls: remove clears its rows, and resetHolders gives the players who held it NoEntry.
 */
#include "setup/NameLists.h"

#include "platform/Table.h"

namespace NameLists {

RowZero keepRowZero(Table& entryFees, int field, QString* name) {
    if (entryFees.rowCount() == 0)
        return RowZero::Kept;
    if (entryFees.isEmpty(0, field)) {
        entryFees.set(0, field, NoEntry);
        return RowZero::Written;
    }
    const QString found = entryFees.text(0, field);
    if (found == NoEntry)
        return RowZero::Kept;
    if (name)
        *name = found;
    // The marker goes in before a new place is sought, so with no empty row left the name survives
    // only in *name.
    entryFees.set(0, field, NoEntry);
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
    for (int r = 0; r < entryFees.rowCount(); ++r) {
        if (!entryFees.isEmpty(r, field) && entryFees.text(r, field) == name) {
            entryFees.set(r, field, QStringLiteral(""));
            ++emptied;
        }
    }
    return emptied;
}

int resetHolders(Table& players, int playerField, const QString& name) {
    int changed = 0;
    for (int r = 0; r < players.rowCount(); ++r) {
        if (!players.isEmpty(r, playerField) && players.text(r, playerField) == name) {
            players.set(r, playerField, NoEntry);
            ++changed;
        }
    }
    return changed;
}

} // namespace NameLists
