#pragma once

#include <QString>
#include <optional>
#include <vector>

// The clock texts of the schedule: a number of minutes since midnight on the
// 12-hour clock ("09:00 AM"), the day-and-time label of a time slot
// ("Day 01 --  09:00 AM") and the heading row of both schedule grids.
namespace ClockText {

// The hour in two digits, ":", the minutes in two digits, a blank and "AM"
// or "PM". Midnight reads "00:00 AM" and noon "12:00 PM"; minutes past the
// end of the day keep counting ("12:00 PM" for 1440).
QString hhmm(int minutes);
// The clock text of a time that may lie past midnight (or before it): the
// time of day it falls on, "00:30 AM" for 1470.
QString timeOfDay(int minutes);

// Reads a clock text as hhmm writes it ("09:00 AM", "12:45 PM", also "9:00
// am") or a plain number of minutes ("540"); nothing when it is neither or
// lies outside 0 to 1439.
std::optional<int> parse(const QString& text);

// "Day 01 --  09:00 AM": the day in two digits or more, two dashes between
// blanks, the clock text of the slot's start.
QString slotLabel(int day, int minutes);

// The time slots a day holds: from the day start, one an average match
// after another while the match ends before the day's finish (17 from
// 09:00 AM to 06:00 PM with 30-minute matches, the last at 05:00 PM; a slot
// at 05:30 PM would end on the finish and starts the next day); a day holds
// its first slot however short it is. 0 for an average of no length: every
// slot stands at the first day's start. The one rule of a day's slots for
// the labels, the estimate's days and the days of a compiled grid.
int slotsPerDay(int dayStart, int dayFinish, int averageMinutes);

// The day (from 1) and the start of each of `count` consecutive time slots:
// the first at the day start of day 1, each next one an average match
// later, moving to the next day's start once the day holds its slots.
struct SlotTime {
    int day = 1;
    int minutes = 0;
};
std::vector<SlotTime> slotTimes(int count, int dayStart, int dayFinish, int averageMinutes);
// Their labels.
std::vector<QString> slotLabels(int count, int dayStart, int dayFinish, int averageMinutes);

// The heading row of a grid: field 0 "Day & Time", field c (1 to 100)
// "Event/Match " and c.
QString headingText(int field);
// The fields of the heading row: "Day & Time" and the hundred court fields.
constexpr int HeadingFields = 101;

} // namespace ClockText
