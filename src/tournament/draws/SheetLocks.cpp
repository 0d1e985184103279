#include "tournament/draws/SheetLocks.h"

#include "tournament/draws/RrSheetStatus.h"

bool sheetUnderWay(const RrSheetStatus& sheet) {
    for (const CellLook& m : sheet.matches)
        if (m.status == DrawStatus::Played || m.status == DrawStatus::Playing ||
            m.status == DrawStatus::Next)
            return true;
    return false;
}

std::array<std::optional<bool>, RrSheet::Sheets> sheetLocks(const RrEventStatus& status) {
    std::array<std::optional<bool>, RrSheet::Sheets> locks;
    for (size_t s = 0; s < locks.size(); ++s)
        if (status.sheets[s].inUse)
            locks[s] = sheetUnderWay(status.sheets[s]);
    return locks;
}
