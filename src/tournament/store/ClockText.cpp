/*
 * Converts minutes since midnight to the schedule's clock texts and back, and spreads a run of
 * time slots over days. slotLabels() formats what slotTimes() computes, and slotTimes() takes the
 * length of a day from slotsPerDay(). hhmm() and parse() undo each other only from 0 to 1439,
 * since hhmm() keeps counting past midnight.
 */
#include "tournament/store/ClockText.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace ClockText {

namespace {
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
} // namespace

QString hhmm(int minutes) {
    // Rounding down, not towards zero, keeps the minute within 0 to 59 for negative times: -30
    // gives hour -1 and minute 30.
    const int hour = static_cast<int>(std::floor(minutes / 60.0));
    const int minute = minutes - 60 * hour;
    const bool pm = hour > 11;
    const int shown = hour > 12 ? hour - 12 : hour;
    return twoDigits(shown) + QLatin1Char(':') + twoDigits(minute) +
           (pm ? QStringLiteral(" PM") : QStringLiteral(" AM"));
}

QString timeOfDay(int minutes) {
    constexpr int Day = 24 * 60;
    // The remainder of a negative number is negative in C++, hence the added day: -30 becomes
    // 1410, "11:30 PM".
    return hhmm(((minutes % Day) + Day) % Day);
}

std::optional<int> parse(const QString& text) {
    const QString t = text.trimmed();
    static const QRegularExpression clock(QStringLiteral("^(\\d{1,2}):(\\d{2})\\s*([AaPp])[Mm]$"));
    static const QRegularExpression plain(QStringLiteral("^\\d{1,4}$"));
    // Stays -1 when neither pattern matches, so the range test at the end refuses such a text
    // together with a plain number like "2000".
    int minutes = -1;
    if (const auto m = clock.match(t); m.hasMatch()) {
        int hour = m.captured(1).toInt();
        const int minute = m.captured(2).toInt();
        const bool pm = m.captured(3).compare(QLatin1String("p"), Qt::CaseInsensitive) == 0;
        // Hour 0 is let through because hhmm() writes "00:30 AM" for half past midnight.
        if (hour > 12 || minute > 59)
            return std::nullopt;
        // "12:30 PM" is half past noon, "12:30 AM" half past midnight.
        if (hour == 12)
            hour = 0;
        // With 12 already turned into 0, "12:45 PM" gives (0 + 12) * 60 + 45 = 765.
        minutes = (hour + (pm ? 12 : 0)) * 60 + minute;
    } else if (plain.match(t).hasMatch()) {
        minutes = t.toInt();
    }
    if (minutes < 0 || minutes > 1439)
        return std::nullopt;
    return minutes;
}

QString slotLabel(int day, int minutes) {
    return QStringLiteral("Day ") + twoDigits(day) + QStringLiteral(" --  ") + hhmm(minutes);
}

// Subtracting one minute drops a slot that would end right on the finish: 540 to 1080 with 30
// minutes gives 539 / 30 = 17. The lower limit of 1 leaves 0 to mean only an average of no length,
// which slotTimes() relies on.
int slotsPerDay(int dayStart, int dayFinish, int averageMinutes) {
    if (averageMinutes <= 0)
        return 0;
    // A slot starting at t stays while t + average < finish, so the day
    // holds the slots whose matches end by a minute before the finish.
    return std::max((dayFinish - dayStart - 1) / averageMinutes, 1);
}

std::vector<SlotTime> slotTimes(int count, int dayStart, int dayFinish, int averageMinutes) {
    std::vector<SlotTime> times;
    // A negative count must stop here, as the cast for reserve() would turn it into a huge size.
    if (count <= 0)
        return times;
    times.reserve(static_cast<size_t>(count));
    const int perDay = slotsPerDay(dayStart, dayFinish, averageMinutes);
    // The test for 0 comes before the division by perDay. With 17 slots a day from 540 and 30
    // minutes each, i = 16 is day 1 at 1020, i = 17 is day 2 at 540 and i = 20 is day 2 at 630.
    for (int i = 0; i < count; ++i)
        times.push_back(perDay == 0
                            ? SlotTime{1, dayStart}
                            : SlotTime{i / perDay + 1, dayStart + i % perDay * averageMinutes});
    return times;
}

std::vector<QString> slotLabels(int count, int dayStart, int dayFinish, int averageMinutes) {
    std::vector<QString> labels;
    const std::vector<SlotTime> times = slotTimes(count, dayStart, dayFinish, averageMinutes);
    labels.reserve(times.size());
    for (const SlotTime& t : times)
        labels.push_back(slotLabel(t.day, t.minutes));
    return labels;
}

QString headingText(int field) {
    if (field == 0)
        return QStringLiteral("Day & Time");
    return QStringLiteral("Event/Match ") + QString::number(field);
}

} // namespace ClockText
