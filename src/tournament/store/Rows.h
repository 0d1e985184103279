#pragma once

#include "tournament/store/KoBracket.h"

#include <array>
#include <cstddef>

class Table;

// Where each kind of row lives. Events are numbered 1 to 40, round-robin
// sheets 1 to 8 and their positions 1 to 8, knock-out lines 0 to 63.
namespace Rows {

constexpr int Settings = 0;
constexpr int MaxEvents = 40;
constexpr int EntryFeesRows = 200;
constexpr int EventsRows = 2880;
constexpr int ScheduleRows = 661;
constexpr int ClubRows = 41;     // rows 0 to 40 of the club list
constexpr int OptionRows = 20;   // option flags, rows 0 to 19
constexpr int ListStyleRow = 30; // PlayerListStyle
constexpr int LabelsFontSizeRow = 1;
constexpr int LabelsAddCountryRow = 5;
constexpr int LabelsAddLogoRow = 6;
constexpr int NumberOfDaysRow = 10;

// EntryFees
constexpr int eventRow(int event) {
    return event;
}
constexpr int optionRow(int option) {
    return option;
}
// First row (from row 0) whose CourtNumber equals the court; -1 when none.
int courtRow(const Table& entryFees, int court);

// Events: knock-out block of an event, one row for each of the bracket's
// lines (KoBracket::Lines) from row 64(e - 1).
constexpr int koBlockRow(int event) {
    return KoBracket::Lines * (event - 1);
}
constexpr int koLineRow(int event, int line) {
    return koBlockRow(event) + line;
}
// The event whose knock-out block holds a row: 1 for rows 0 to 63, 40 for
// rows 2496 to 2559 (the rows after them hold round-robin blocks only).
constexpr int eventOfKoRow(int row) {
    return row / KoBracket::Lines + 1;
}
// The first field of a round's group of six (the champion's five) by the
// round's code (KoBracket); -1 for an unknown code.
int koGroupBase(int roundCode);
// The row and the first field of a box named by its index (KoBracket::boxIndex).
constexpr int koBoxRow(int event, int index) {
    return koLineRow(event, KoBracket::lineOf(index));
}
int koBoxBase(int index);

// Events: round-robin block of an event from row 72(e - 1): 8 sheets of 9
// rows, a sheet's positions 1 to 8 on its first eight rows (its settings on
// the first) and its count-back totals on the ninth.
constexpr int RrSheets = 8;
constexpr int RrPositions = 8;
constexpr int RrSheetRows = RrPositions + 1;
constexpr int RrBlockRows = RrSheets * RrSheetRows;
// Events holds every event's round-robin block, which ends on its last row;
// the knock-out blocks end before.
static_assert(EventsRows == MaxEvents * RrBlockRows);
static_assert(MaxEvents * KoBracket::Lines <= EventsRows);

constexpr int rrBlockRow(int event) {
    return RrBlockRows * (event - 1);
}
constexpr int rrSheetRow(int event, int sheet) {
    return rrBlockRow(event) + RrSheetRows * (sheet - 1);
}
constexpr int rrEntryRow(int event, int sheet, int position) {
    return rrSheetRow(event, sheet) + position - 1;
}
constexpr int rrTotalsRow(int event, int sheet) {
    return rrSheetRow(event, sheet) + RrPositions;
}
// The event whose round-robin block holds a row: 1 for rows 0 to 71, 40 for
// rows 2808 to 2879.
constexpr int eventOfRrRow(int row) {
    return row / RrBlockRows + 1;
}
// Whether a number names one of an event's sheets, one of a sheet's positions.
constexpr bool isRrSheet(int sheet) {
    return sheet >= 1 && sheet <= RrSheets;
}
constexpr bool isRrPosition(int position) {
    return position >= 1 && position <= RrPositions;
}

// One round-robin sheet of an event and the rows it stands on, as the walks
// over the sheets give it.
struct EventSheet {
    int event = 0;
    int number = 0; // 1 to 8
    // Its first row: position 1's, which also holds the sheet's settings.
    constexpr int firstRow() const { return rrSheetRow(event, number); }
    constexpr int entryRow(int position) const { return rrEntryRow(event, number, position); }
    constexpr int totalsRow() const { return rrTotalsRow(event, number); }
};
// The walk over an event's sheets: sheets 1 to 8, in order.
constexpr std::array<EventSheet, RrSheets> rrSheetsOf(int event) {
    std::array<EventSheet, RrSheets> sheets{};
    for (int s = 1; s <= RrSheets; ++s)
        sheets[static_cast<size_t>(s - 1)] = {event, s};
    return sheets;
}
// The walk over every event's sheets: event 1's sheets first, and so on to
// event 40's, which is the order of their rows.
const std::array<EventSheet, MaxEvents * RrSheets>& everyRrSheet();

// Field of the games won against the entry in position j (1 to 8).
constexpr int rrGamesField(int position) {
    return 3 + position;
}

// sch: the automatic grid from record 0, the manual grid from record 310.
constexpr int schAutoRow(int slot) {
    return slot;
}
constexpr int schManualRow(int slot) {
    return 310 + slot;
}
constexpr int schCourtField(int court) {
    return court;
}
constexpr int schPlayersField(int court) {
    return court + 120;
}

// PlayerData: event slot k (1 to 6), match history slot j (1 to 15).
constexpr int EventSlots = 6;
constexpr int HistorySlots = 15;
constexpr int enteredEventField(int slot) {
    return 23 + slot;
}
constexpr int eventFinishedField(int slot) {
    return 70 + slot;
}
constexpr int matchTimeField(int slot) {
    return 39 + 2 * slot;
}
constexpr int matchPlayedField(int slot) {
    return 40 + 2 * slot;
}

} // namespace Rows
