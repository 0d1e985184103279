/*
 * Exchanges the ten entry fields of two round-robin positions and leaves the other cells of both
 * rows where they are. movable reads the tables and decides, while swap writes without testing
 * anything, so movable has to be asked first with the same places. Both reach the rows through
 * rowOf.
 */
#include "tournament/matches/RrEntryMoves.h"

#include "platform/Table.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/draws/SheetLocks.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QVariant>
#include <array>

namespace RrEntryMoves {

namespace {

// The ten fields that move with an entry.
constexpr std::array<int, 10> EntryFields = {
    EV::RrPlayerName,   EV::RrPlayerNumber, EV::RrPartnerName, EV::RrPartnerNumber,
    EV::RrPlayerState,  EV::RrCourtNow,     EV::RrCourtNext,   EV::RrPartnerState,
    EV::RrOpponentNext, EV::RrOpponentNow};

bool onSheet(Place p) {
    return Rows::isRrSheet(p.sheet) && Rows::isRrPosition(p.position);
}

int rowOf(int event, Place p) {
    return Rows::rrEntryRow(event, p.sheet, p.position);
}

} // namespace

bool movable(const Table& events, const Table& players, int event, Place from, Place to) {
    if (from == to || !onSheet(from) || !onSheet(to))
        return false;
    // A player number of 0 means the position holds no entry. The rows are read only after onSheet
    // has accepted both places, as rowOf makes no range check of its own.
    if (events.toInt(rowOf(event, from), EV::RrPlayerNumber) == 0 ||
        events.toInt(rowOf(event, to), EV::RrPlayerNumber) == 0)
        return false;
    const RrEventStatus status = rrEventStatus(events, PlayerIndex(players), event);
    for (const Place& p : {from, to}) {
        // Sheets count from 1 and the status array from 0, so sheet 3 is read at index 2.
        const RrSheetStatus& sheet = status.sheets[static_cast<size_t>(p.sheet - 1)];
        if (!sheet.inUse || sheetUnderWay(sheet))
            return false;
    }
    return true;
}

void swap(Table& events, int event, Place from, Place to) {
    const int a = rowOf(event, from), b = rowOf(event, to);
    // Both rows are read in full before the first write; copying a straight onto b would lose b's
    // values before they reached a.
    std::array<QVariant, EntryFields.size()> moving, staying;
    for (size_t k = 0; k < EntryFields.size(); ++k) {
        moving[k] = events.value(a, EntryFields[k]);
        staying[k] = events.value(b, EntryFields[k]);
    }
    for (size_t k = 0; k < EntryFields.size(); ++k) {
        events.set(b, EntryFields[k], moving[k]);
        events.set(a, EntryFields[k], staying[k]);
    }
}

} // namespace RrEntryMoves
