#pragma once

#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/store/MatchesToPlay.h"

#include <array>
#include <vector>

class Session;
class Table;

// The scheduling list: the events the compiler works through, in its order:
// first every event holding a priority, in priority order, then the other
// chosen events from most to fewest matches still to play. Beside it the
// event table, one row per event, that the highlight lists and the manual
// placement read.
namespace SchedulingList {

// The columns of a row of the list.
enum ListColumn : int {
    EventColumn = 0,    // the event number; 0 ends the list
    CategoryColumn = 1, // EventTypeCode
    DrawTypeColumn = 2, // 0 round robin, 1 knock-out
    ToPlayColumn = 3,   // matches still to play when the list was built
    SheetsColumn = 4,   // the sheet code (see sheetCode); 0 for knock-out
    ListColumns = 8,    // columns 5 to 7 hold 0
};
constexpr int Rows = 41;
using List = std::array<std::array<int, ListColumns>, Rows>;

// The event table: row e - 1 for event e, with the same first five columns
// (the sheet code testing only that a sheet is in use).
constexpr int EventColumns = 6;
using EventTable = std::array<std::array<int, EventColumns>, Rows>;

// A round-robin event's sheet code: eight digits, the k-th from the left k
// when sheet k is in use (and, when `withMatchesLeft`, has matches still to
// play), 9 when not: 12999999 for sheets 1 and 2, 99999999 for none.
int sheetCode(const Table& events, int event, bool withMatchesLeft);
// Whether sheet k (1 to 8) is named by a sheet code.
bool codeHasSheet(int code, int sheet);

// What the list is built from.
struct Inputs {
    int eventCount = 0;
    std::array<bool, 61> selected{};
    ScheduleSettings::PriorityOrder priorities{};
    MatchesToPlay toPlay{};
    // Events with no matches left listed too (after all others).
    bool showEmptyEvents = false;
};

// The list, column 0 of every unused row 0.
List build(const Session& session, const Inputs& in);
// The number of entries of a list.
int entryCount(const List& list);

// The chosen events in event-number order, as the grids of selected events
// show them: those without matches left only when they are shown.
std::vector<int> selectedInOrder(const Inputs& in);
// Every event 1 to the number of events.
EventTable eventTable(const Session& session, const Inputs& in);

} // namespace SchedulingList
