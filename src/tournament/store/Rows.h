#pragma once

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

// Events: knock-out block of an event, 64 lines from row 64(e - 1).
constexpr int koBlockRow(int event) {
    return 64 * (event - 1);
}
constexpr int koLineRow(int event, int line) {
    return koBlockRow(event) + line;
}
// The first field of a round's group of six (the champion's five) by the
// round's code (KoBracket); -1 for an unknown code.
int koGroupBase(int roundCode);

// Events: round-robin block of an event, 8 sheets of 9 rows from row 72(e - 1).
constexpr int rrBlockRow(int event) {
    return 72 * (event - 1);
}
constexpr int rrSheetRow(int event, int sheet) {
    return rrBlockRow(event) + 9 * (sheet - 1);
}
constexpr int rrEntryRow(int event, int sheet, int position) {
    return rrSheetRow(event, sheet) + position - 1;
}
constexpr int rrTotalsRow(int event, int sheet) {
    return rrSheetRow(event, sheet) + 8;
}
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
