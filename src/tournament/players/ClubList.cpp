#include "tournament/players/ClubList.h"

#include "platform/Table.h"
#include "tournament/players/PlayerRecords.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

namespace ClubList {

QStringList names(const Table& entryFees) {
    QStringList out;
    for (int r = 0; r < Rows::ClubRows; ++r)
        if (!entryFees.isEmpty(r, EF::ClubListName))
            out << entryFees.text(r, EF::ClubListName);
    return out;
}

int firstFreeRow(const Table& entryFees) {
    for (int r = 0; r < Rows::ClubRows; ++r)
        if (entryFees.isEmpty(r, EF::ClubListName))
            return r;
    return -1;
}

bool contains(const Table& entryFees, const QString& name) {
    for (int r = 0; r < Rows::ClubRows; ++r)
        if (!entryFees.isEmpty(r, EF::ClubListName) && entryFees.text(r, EF::ClubListName) == name)
            return true;
    return false;
}

void remove(Table& entryFees, Table& players, const QString& name) {
    for (int r = 0; r < Rows::ClubRows; ++r)
        if (!entryFees.isEmpty(r, EF::ClubListName) && entryFees.text(r, EF::ClubListName) == name)
            entryFees.set(r, EF::ClubListName, QStringLiteral(""));
    for (int r = 0; r < players.rowCount(); ++r)
        if (players.text(r, PD::ClubBelongsTo) == name)
            players.set(r, PD::ClubBelongsTo, StoredCodes::NoListEntry);
}

} // namespace ClubList
