#include "tournament/players/CheckIn.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

namespace CheckIn {

bool isBusy(const Table& players, int number) {
    for (int r = 0; r < players.rowCount(); ++r) {
        const QVariant& n = players.value(r, PD::PlayerNumber);
        if (Cell::isEmpty(n) || !Cell::same(n, number))
            continue;
        if (!StoredCodes::isFree(players.value(r, PD::PlayerStatus)))
            return true;
    }
    return false;
}

void markDraws(Table& events, int number, bool checkedIn) {
    const StoredCodes::DrawState state =
        checkedIn ? StoredCodes::Available : StoredCodes::Unavailable;
    const QString d = QString::number(state);
    const int rows = events.rowCount();
    for (int code : StoredCodes::KoRoundCodes) {
        const int base = Rows::koGroupBase(code);
        const int step = Rows::koRowStep(code);
        for (int r = 0; r < rows; r += step) {
            const QVariant& player = events.value(r, base + EV::KoPlayerNumber);
            if (Cell::isEmpty(player))
                continue;
            if (Cell::same(player, number)) {
                const QString old = events.text(r, base + EV::KoEntryState);
                events.set(r, base + EV::KoEntryState, d + old.right(1));
            }
            if (Cell::same(events.value(r, base + EV::KoPartnerNumber), number)) {
                const QString old = events.text(r, base + EV::KoEntryState);
                events.set(r, base + EV::KoEntryState, old.left(1) + d);
            }
        }
    }
    for (int first = 0; first < rows; first += 9) {
        if (events.isEmpty(first, EV::RrSheetUsed))
            continue;
        for (int r = first; r < first + 8 && r < rows; ++r) {
            if (Cell::same(events.value(r, EV::RrPlayerNumber), number))
                events.set(r, EV::RrPlayerState, state);
            if (Cell::same(events.value(r, EV::RrPartnerNumber), number))
                events.set(r, EV::RrPartnerState, state);
        }
    }
}

} // namespace CheckIn
