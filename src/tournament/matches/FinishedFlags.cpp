/*
 * Looks up the player's row by number and writes 1 or 0 in the one entry slot that holds the
 * event.
 */
#include "tournament/matches/FinishedFlags.h"

#include "platform/Table.h"
#include "tournament/draws/EntryOrder.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Rows.h"

namespace FinishedFlags {

void set(Table& players, const PlayerIndex& index, int number, int event, bool finished) {
    const int row = number == 0 || number == -1 ? -1 : index.rowOf(number);
    if (row < 0)
        return;
    // Slot 0 counts as not entered, so nothing is written.
    if (const int slot = EntryOrder::slotHolding(players, row, event))
        players.set(row, Rows::eventFinishedField(slot), finished ? 1 : 0);
}

} // namespace FinishedFlags
