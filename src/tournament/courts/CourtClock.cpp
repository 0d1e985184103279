/*
 * Advances the on-court minutes of the occupied rows by one per call.
 */
#include "tournament/courts/CourtClock.h"

#include "platform/Table.h"
#include "tournament/store/Fields.h"

void courtClockTick(Table& entryFees) {
    for (int r = 0; r < entryFees.rowCount(); ++r) {
        if (entryFees.isEmpty(r, EF::OnCourtEvent))
            continue;
        // An empty count starts at 0, so the first tick gives 0 and the second 1.
        int minutes = 0;
        if (!entryFees.isEmpty(r, EF::OnCourtMinutes))
            minutes = std::min(entryFees.toInt(r, EF::OnCourtMinutes) + 1, 32767);
        entryFees.set(r, EF::OnCourtMinutes, minutes);
    }
}
