/*
 * Edits the club names held in the first rows of the entry fees table, where an empty cell is a
 * free row. Names are blanked in place and never shifted, so removal leaves a gap that a later add
 * can fill.
 */
#include "tournament/players/ClubList.h"

#include "platform/Table.h"
#include "tournament/players/PlayerRecords.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "tournament/store/StoredCodes.h"
#include "tournament/store/TournamentSettings.h"

namespace ClubList {

int firstFreeRow(const Table& entryFees) {
    for (int r = 0; r < Rows::ClubRows; ++r)
        if (entryFees.isEmpty(r, EF::ClubListName))
            return r;
    return -1;
}

bool contains(const Table& entryFees, const QString& name) {
    return TournamentSettings(entryFees).clubNames().contains(name);
}

int add(Table& entryFees, int row, const QString& name) {
    // With rows 0 and 1 taken and row 2 free, a call for row 1 writes row 2.
    if (row < 0 || row >= Rows::ClubRows || !entryFees.isEmpty(row, EF::ClubListName))
        row = firstFreeRow(entryFees);
    if (row >= 0)
        entryFees.set(row, EF::ClubListName, name);
    return row;
}

void remove(Table& entryFees, Table& players, const QString& name) {
    for (int r = 0; r < Rows::ClubRows; ++r)
        if (!entryFees.isEmpty(r, EF::ClubListName) && entryFees.text(r, EF::ClubListName) == name)
            entryFees.set(r, EF::ClubListName, QStringLiteral(""));
    // Players hold their club as text, not as a list row, so each one naming it must be changed
    // too.
    for (int r = 0; r < players.rowCount(); ++r)
        if (players.text(r, PD::ClubBelongsTo) == name)
            players.set(r, PD::ClubBelongsTo, StoredCodes::NoListEntry);
}

} // namespace ClubList
