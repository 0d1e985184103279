/*
 * Reduces the looks of a sheet's matches to a locked or free answer. A sheet not in use keeps an
 * empty optional, so a caller must test the entry before reading it.
 */
#include "tournament/draws/SheetLocks.h"

#include "tournament/draws/RrSheetStatus.h"
#include "tournament/store/Rows.h"

bool sheetUnderWay(const RrSheetStatus& sheet) {
    for (const CellLook& m : sheet.matches)
        if (m.status == DrawStatus::Played || m.status == DrawStatus::Playing ||
            m.status == DrawStatus::Next)
            return true;
    return false;
}

std::array<std::optional<bool>, Rows::RrSheets> sheetLocks(const RrEventStatus& status) {
    std::array<std::optional<bool>, Rows::RrSheets> locks;
    for (size_t s = 0; s < locks.size(); ++s)
        if (status.sheets[s].inUse)
            locks[s] = sheetUnderWay(status.sheets[s]);
    return locks;
}
