/*
 * Composes the empty manual grid in a GridImage and then writes that to the schedule table, and
 * scans the same records for a filled court cell.
 */
#include "tournament/schedule/ManualGrid.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/schedule/GridImage.h"
#include "tournament/store/ClockText.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <algorithm>

namespace ManualGrid {

namespace {
// The last record of the manual grid.
constexpr int LastSlot = 301;
} // namespace

void setUp(Table& sch, int rows, int dayStart, int dayFinish, int averageMinutes) {
    GridImage image(sch, Rows::schManualRow(0), LastSlot + 1);
    image.writeHeading();
    image.emptySlots();
    image.label(
        ClockText::slotLabels(std::clamp(rows, 0, MaxRows), dayStart, dayFinish, averageMinutes));
    image.write(sch);
}

bool holdsMatches(const Table& sch) {
    // Record 0 is the heading row, not a time slot, so the scan starts at 1; it ends at the first
    // filled cell.
    for (int r = 1; r <= LastSlot; ++r)
        for (int c = 1; c <= 100; ++c)
            if (!sch.isEmpty(Rows::schManualRow(r), Rows::schCourtField(c)))
                return true;
    return false;
}

} // namespace ManualGrid
