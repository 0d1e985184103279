/*
 * Works out how many matches the chosen events still have to play and how long they take, then
 * spreads that time over the courts to get days, a finish time and the matches that exceed the
 * grid. One pass over the events fills the counts and minutes, and the later figures build on
 * those sums in order. The resulting record is then passed to the functions that store the days
 * and finish or word the messages, so none of them computes the estimate again.
 */
#include "tournament/schedule/Estimate.h"

#include "platform/Cell.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/schedule/GridSizing.h"
#include "tournament/schedule/Placement.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/store/ClockText.h"
#include "tournament/store/Fields.h"
#include "tournament/store/MatchesToPlay.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"

#include <algorithm>
#include <cmath>

namespace Estimate {

namespace {

// Computed minutes round to the nearest whole minute, a half to the even
// neighbour.
int evenRound(double v) {
    // With the default rounding mode 22.5 gives 22 and 23.5 gives 24.
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

Result compute(const Session& session, const Inputs& in) {
    Result r;
    const Table& fees = session.entryFees();
    const Table& events = session.events();
    const Table& sch = session.schedule();
    const TournamentSettings& settings = session.settings();
    // A negative event count becomes 0, so the loops below do nothing.
    const int last = std::clamp(in.eventCount, 0, Rows::MaxEvents);
    for (int e = 1; e <= last; ++e) {
        const auto i = static_cast<size_t>(e - 1);
        if (!in.selected[i])
            continue;
        const int category = EventCategories::categoryOf(fees, e);
        const double perMatch = fees.toNumber(Rows::eventRow(e), EF::EventMatchMinutes);
        const bool knockout = settings.eventIsKnockout(e);
        const int n = storedToPlay(events, e, knockout);
        // The range check keeps an unknown category from indexing outside the array. The total is
        // summed from these counts later.
        if (category >= 0 && category < Categories)
            r.categoryMatches[static_cast<size_t>(category)] += n;
        // Each event is rounded before the sum: 3 matches of 12.5 minutes are 37.5 and count as
        // 38.
        r.matchMinutes[i] = evenRound(r.matchMinutes[i] + n * perMatch);
        (knockout ? r.knockout : r.roundRobin) += n;
    }
    for (int n : r.categoryMatches)
        r.total += n;
    for (int e = 0; e < last; ++e)
        r.totalMinutes += r.matchMinutes[static_cast<size_t>(e)];
    // The test on the total prevents a division by zero. Halves round away from zero here, unlike
    // above: 45 minutes over 2 matches give 23.
    if (r.total != 0 && r.totalMinutes != 0)
        r.averageMinutes = static_cast<int>(std::round(double(r.totalMinutes) / r.total));

    // Without courts there is nothing to divide by, so the time per court and the capacity stay 0
    // and the days and finish stay empty.
    r.hasCourts = in.courts > 0;
    if (r.hasCourts) {
        r.timePerCourt = evenRound(double(r.totalMinutes) / in.courts);
        // The days as the grid's slots count them, however many they are.
        const GridSizing::Days d =
            GridSizing::daysFor(r.timePerCourt, in.dayStart, in.dayFinish, r.averageMinutes);
        r.days = QString::number(d.days);
        r.finish = ClockText::timeOfDay(d.end + r.averageMinutes);
        // Courts beyond the grid's maximum add no capacity.
        r.slotCapacity = Placement::LastRow * std::min(in.courts, Placement::MaxCourts);
        r.leftOver = std::max(r.total - r.slotCapacity, 0);
    }
    // Read last, so that the stored days and finish replace the computed ones, even when no courts
    // are chosen.
    r.extraSlots = Cell::same(sch.value(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots), 1);
    if (r.extraSlots) {
        r.days = sch.text(ScheduleSettings::ScheduleDaysRecord, SC::ScheduleDays);
        r.finish = sch.text(ScheduleSettings::ScheduleFinishRecord, SC::ScheduleFinish);
    }
    return r;
}

// Without courts the computed texts are empty and would wipe the stored ones; with extra slots the
// result only repeats what the table already holds.
void storeDaysAndFinish(Table& sch, const Result& r) {
    if (r.extraSlots || !r.hasCourts)
        return;
    sch.set(ScheduleSettings::ScheduleDaysRecord, SC::ScheduleDays, r.days);
    sch.set(ScheduleSettings::ScheduleFinishRecord, SC::ScheduleFinish, r.finish);
}

QString leftOverText(const Result& r) {
    if (r.leftOver <= 0)
        return QString();
    return QStringLiteral("%1 time slots hold %2 matches: %3 or more left over")
        .arg(Placement::LastRow)
        .arg(r.slotCapacity)
        .arg(r.leftOver);
}

QString leftOverWarning(const Result& r) {
    if (r.leftOver <= 0)
        return QString();
    // The capacity is the slots times the courts, so this division is exact and gives the courts
    // after the cap, not the number asked for. Matches are left over only when courts were given.
    const int courts = r.slotCapacity / Placement::LastRow;
    return QStringLiteral("There are %1 matches to schedule, but the schedule's %2 time slots on "
                          "%3 %4 hold at most %5.\nAt least %6 matches will not be placed: use "
                          "more courts or choose fewer events.")
        .arg(r.total)
        .arg(Placement::LastRow)
        .arg(courts)
        .arg(courts == 1 ? QStringLiteral("court") : QStringLiteral("courts"))
        .arg(r.slotCapacity)
        .arg(r.leftOver);
}

QString matchesText(int matches) {
    return QString::number(matches) + QStringLiteral("   Matches");
}

// Hours do not wrap at a day and minutes are padded to two digits: 125 gives 2:05, and 7530 gives
// 125:30.
QString hoursAndMinutes(int minutes) {
    return QString::number(minutes / 60) + QLatin1Char(':') +
           QStringLiteral("%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString categoryName(int category) {
    static const char* const names[Categories] = {"Mens Singles", "Womens Singles", "Mens Doubles",
                                                  "Womens Doubles", "Mixed Doubles"};
    if (category < 0 || category >= Categories)
        return QString();
    return QString::fromLatin1(names[category]);
}

// The tick is tested first, so a ticked category reads as ALL even with no matches to play.
QString categoryCaption(int category, bool ticked, int matches) {
    if (ticked)
        return categoryName(category) + QStringLiteral(" (ALL)");
    if (matches != 0)
        return categoryName(category) + QStringLiteral(" (NOT ALL)");
    return categoryName(category);
}

} // namespace Estimate
