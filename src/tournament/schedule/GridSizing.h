#pragma once

#include "tournament/schedule/SchedulingList.h"

#include <QString>
#include <array>

class Table;

// The sizing of the automatic grid before a compile places its matches: one
// column per court to use and enough time slots for the chosen events, the
// larger of what the playing time per court gives and what the draws need
// (two slots a knock-out round, and the rows and courts a round-robin sheet
// needs for its matches to play); at most 300 slots and 100 courts. With
// it, the days the schedule takes and the finish of its last day.
namespace GridSizing {

struct Inputs {
    SchedulingList::List list{};
    int eventCount = 0;
    int courts = 0;
    // The minutes of the chosen events' matches over the courts, and each
    // event's minutes (element e - 1 for event e).
    int timePerCourt = 0;
    std::array<int, 41> matchMinutes{};
    int averageMinutes = 0;
    int dayStart = 0;
    int dayFinish = 0;
};

// What the draws of the listed events need.
struct Needs {
    int knockoutRows = 0;
    int roundRobinRows = 0;
    int roundRobinCourts = 0;
    // The larger row need, after the doubling for missing courts.
    int rows = 0;
};
Needs needs(const Table& events, const Inputs& in);

// The round-robin need of the largest number of matches still to play on
// one sheet: rows and courts.
std::pair<int, int> roundRobinNeed(int toPlay);

// The time slots the playing time gives: the minutes per court over the
// average match, plus one, rounded (a half to the even neighbour); 0
// without an average.
int timeRows(int timePerCourt, int averageMinutes);

// The days a court's minutes of matches take and the minute its last day's
// matches end: a day holds as many minutes as the matches of its slots (the
// slots' labels' rule), a court's minutes that end on a day's last slot
// adding no day.
struct Days {
    int days = 1;
    int end = 0;
};
Days daysFor(int minutesPerCourt, int dayStart, int dayFinish, int averageMinutes);
// The days the schedule takes, from the total minutes over the courts, with
// `extraRows` slots added.
Days days(const Inputs& in, int extraRows);
// The days of a compiled grid whose last match stands in slot `lastRow`:
// the day of that slot and, as its end, the slot's start, so that the
// finish shown is the end of its matches.
Days ofGrid(const Inputs& in, int lastRow);
// Whether the one ends on a later day, or later on the same day.
bool later(const Days& one, const Days& other);
// The last day's finish shown: an average match after the end.
QString finishText(const Inputs& in, const Days& d);

struct Sizing {
    int courts = 0;
    int rows = 0;
    // Slots were added to what the playing time gives.
    bool extra = false;
    // The days and the finish of the last day ("05:30 PM") with the slots
    // added.
    QString days;
    QString finish;
};
// The sizing of a compile.
Sizing size(const Table& events, const Inputs& in);

} // namespace GridSizing
