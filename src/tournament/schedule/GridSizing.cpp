/*
 * Finds how many time slots and courts a grid needs, and the day and time the schedule ends. The
 * slots come from two independent estimates, one from playing time and one from the draws, and
 * size takes the larger. Slots the draws add beyond the playing time are also charged to the days.
 * A Days value comes either from minutes per court or from a grid's last slot, and later and
 * finishText work on both kinds. Nothing is kept between calls.
 */
#include "tournament/schedule/GridSizing.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/schedule/Placement.h"
#include "tournament/store/ClockText.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

#include <algorithm>
#include <cmath>

namespace GridSizing {

namespace {

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int evenRound(double v) {
    return static_cast<int>(std::nearbyint(v));
}

Sizing figures(const Inputs& in, int rows, int extraRows) {
    Sizing s;
    s.courts = std::clamp(in.courts, 0, Placement::MaxCourts);
    s.rows = std::clamp(rows, 0, Placement::LastRow);
    s.extra = extraRows > 0;
    const Days d = days(in, extraRows);
    s.days = QString::number(d.days);
    s.finish = finishText(in, d);
    return s;
}

} // namespace

std::pair<int, int> roundRobinNeed(int toPlay) {
    if (toPlay <= 0)
        return {0, 0};
    if (toPlay <= 3)
        return {6, 1};
    if (toPlay <= 6)
        return {6, 2};
    if (toPlay <= 10)
        return {10, 2};
    if (toPlay <= 15)
        return {10, 3};
    if (toPlay <= 21)
        return {14, 3};
    return {14, 4};
}

Needs needs(const Table& events, const Inputs& in) {
    Needs n;
    int earliest = 6;
    int matches = 0;
    bool found = false;
    int largest = 0;
    const int last = std::clamp(in.eventCount, 0, SchedulingList::Rows);
    for (int i = 0; i < last; ++i) {
        const auto& row = in.list[static_cast<size_t>(i)];
        const int e = row[SchedulingList::EventColumn];
        if (e < 1 || e > Rows::MaxEvents)
            continue;
        if (row[SchedulingList::DrawTypeColumn] != 0) {
            const int first = Placement::firstRound(events, e);
            // A first round of 0 is passed over. A lower round number means more rounds to play,
            // so the event that starts earliest sets the knock-out need.
            if (first != 0 && first < earliest) {
                earliest = first;
                matches = KoBracket::matchesIn(first);
                found = true;
            }
            continue;
        }
        for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(e))
            if (Cell::same(events.value(sheet.firstRow(), EV::RrSheetUsed), 1))
                largest = std::max(largest, events.toInt(sheet.firstRow(), EV::RrSheetToPlay));
    }
    if (found) {
        // Two slots for each round from the earliest up to 6: a start in round 3 gives (7 - 3) * 2
        // = 8. If that round has 8 matches and there are 3 courts, 8 / 3 rounds to 3 more slots,
        // 11 in all.
        n.knockoutRows = (7 - earliest) * 2;
        if (in.courts > 0 && in.courts < matches)
            n.knockoutRows += evenRound(double(matches) / in.courts);
    }
    const auto [rrRows, rrCourts] = roundRobinNeed(largest);
    n.roundRobinRows = rrRows;
    n.roundRobinCourts = rrCourts;
    int rows = rrRows;
    // Each missing court doubles the slots: a need of 14 rows on 4 courts, with 2 courts to use,
    // becomes 14 * 2 * 2 = 56. With exactly one court the rows are not doubled.
    if (in.courts != 1 && in.courts < rrCourts)
        for (int missing = rrCourts - std::max(in.courts, 0); missing > 0; --missing)
            rows *= 2;
    n.rows = std::max(n.knockoutRows, rows);
    return n;
}

int timeRows(int timePerCourt, int averageMinutes) {
    if (averageMinutes <= 0)
        return 0;
    // 100 minutes per court at an average of 30 give 3.33 + 1, rounded to 4 slots.
    return evenRound(double(timePerCourt) / averageMinutes + 1);
}

Days daysFor(int minutesPerCourt, int dayStart, int dayFinish, int averageMinutes) {
    Days d;
    d.end = dayStart + minutesPerCourt;
    // Each day past the first takes a day's slots' minutes off the end.
    const int length = ClockText::slotsPerDay(dayStart, dayFinish, averageMinutes) * averageMinutes;
    // The test on length also keeps the division below from dividing by 0 when a day has no slots.
    if (length > 0 && d.end > dayStart + length) {
        // The 1 taken off keeps a day that is exactly filled from opening another. With a start of
        // 540, a length of 480 and 960 minutes, (960 - 1) / 480 = 1 more day, and the end becomes
        // 1500 - 480 = 1020, the close of day 2.
        const int more = (d.end - dayStart - 1) / length;
        d.days += more;
        d.end -= more * length;
    }
    return d;
}

Days days(const Inputs& in, int extraRows) {
    int total = 0;
    for (int e = 0; e < std::clamp(in.eventCount, 0, Rows::MaxEvents); ++e)
        total += in.matchMinutes[static_cast<size_t>(e)];
    int perCourt = in.courts > 0 ? evenRound(double(total) / in.courts) : 0;
    // Added slots run on every court at once, so each lengthens a court's time by one average
    // match.
    if (extraRows > 0)
        perCourt += in.averageMinutes * extraRows;
    return daysFor(perCourt, in.dayStart, in.dayFinish, in.averageMinutes);
}

Days ofGrid(const Inputs& in, int lastRow) {
    const auto times = ClockText::slotTimes(std::clamp(lastRow, 0, Placement::LastRow), in.dayStart,
                                            in.dayFinish, in.averageMinutes);
    // A grid without slots counts as one day ending at its start.
    if (times.empty())
        return {1, in.dayStart};
    return {times.back().day, times.back().minutes};
}

bool later(const Days& one, const Days& other) {
    // The end is a minute within its day, so it decides only between equal days.
    return one.days != other.days ? one.days > other.days : one.end > other.end;
}

QString finishText(const Inputs& in, const Days& d) {
    return ClockText::timeOfDay(in.averageMinutes + d.end);
}

Sizing size(const Table& events, const Inputs& in) {
    const int fromTime = timeRows(in.timePerCourt, in.averageMinutes);
    const int need = needs(events, in).rows;
    // If the time gives 9 slots and the draws need 12, the grid gets 12, and the 3 added ones
    // count towards the days and the finish.
    if (fromTime < need)
        return figures(in, need, need - fromTime);
    return figures(in, fromTime, 0);
}

} // namespace GridSizing
