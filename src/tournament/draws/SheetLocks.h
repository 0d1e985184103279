#pragma once

#include "tournament/store/Rows.h"

#include <array>
#include <optional>

struct RrEventStatus;
struct RrSheetStatus;

// A round-robin sheet is under way once one of its matches is called next,
// being played or played: its names are then locked (neither typed over nor
// dragged to another position); the names of the other sheets in use are
// free. Sheets not in use are left as they are.

bool sheetUnderWay(const RrSheetStatus& sheet);

// Sheet s at [s - 1]: true locked, false free, none for a sheet not in use.
std::array<std::optional<bool>, Rows::RrSheets> sheetLocks(const RrEventStatus& status);
