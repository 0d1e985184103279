#pragma once

#include "tournament/draws/RrSheetGeometry.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/store/Rows.h"

#include <QString>
#include <array>
#include <optional>

class Table;

// What the round-robin sheets of an event show, read from the event's
// round-robin block: which sheets are in use and for how many entries, the
// names in each position, the games won against each other position and the
// totals, the count-back row, and each sheet's games of a set.

// A sheet's settings on its first row. A sheet is in use when its in-use field
// holds anything; its entries count only when they are a sheet size (3 to 8).
struct RrSheetSettings {
    bool inUse = false;
    int entries = 0; // 3 to 8; 0 when the stored count is no sheet size
    int kind = 0;    // 0 singles, 1 doubles, 2 mixed doubles
};
RrSheetSettings readRrSheet(const Table& events, int event, int sheet);

struct RrSheetContent {
    RrSheetSettings settings;
    // The games of a set the sheet plays: its own number (1 to 20), else the
    // event's default; none when neither is known.
    std::optional<int> games;
    std::optional<int> tieBreak;
    // Position p at [p - 1]: the entry's name, and for a pair the partner's
    // on a second line; "" for a position without an entry.
    std::array<QString, Rows::RrPositions> names;
    // [p - 1][c - 2] for columns 2 to 10: the games won by position p against
    // position c - 1, and the total in column 10; "" where nothing is stored.
    std::array<std::array<QString, RrSheet::Columns - 1>, Rows::RrPositions> scores;
    // [c - 2] for columns 2 to 9: the count-back totals.
    std::array<QString, Rows::RrPositions> countBack;
};

struct RrEventContent {
    std::array<RrSheetContent, Rows::RrSheets> sheets; // sheet s at [s - 1]
    int sheetsInUse = 0;
    std::array<int, Rows::RrSheets> lefts{}; // where each sheet in use stands; -1 otherwise
};

// Reads event `event` (1 to 40); sheets not in use are left empty. Each
// name shows its player's namesake mark.
RrEventContent fillRrSheets(const Table& events, const Table& entryFees, int event,
                            const NamesakeMarks& namesakes = NamesakeMarks());
