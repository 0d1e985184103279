#pragma once

#include <QString>
#include <array>

class Session;
class Table;

// The estimate of the set-up tab: the matches still to play of the chosen
// events, per category and per draw type, the minutes they take, the time
// per court, the days needed and the finish of the last day. It also leaves
// each event's minutes and the minutes per court for the compiler. Each
// event's draw type is read from the set-up as it stands.
namespace Estimate {

constexpr int Categories = 5;

struct Inputs {
    int eventCount = 0;
    // Element e - 1 for event e.
    std::array<bool, 61> selected{};
    // The category boxes ticked (value 1).
    std::array<bool, Categories> categoryTicked{};
    // The number of courts to use; 0 when none is chosen.
    int courts = 0;
    int dayStart = 0;
    int dayFinish = 0;
};

struct Result {
    std::array<int, Categories> categoryMatches{};
    int roundRobin = 0;
    int knockout = 0;
    int total = 0;
    // Minutes of each event's matches still to play, element e - 1 for
    // event e, 0 for events not chosen.
    std::array<int, 41> matchMinutes{};
    int totalMinutes = 0;
    int averageMinutes = 0;
    // The total over the courts to use; 0 without courts.
    int timePerCourt = 0;
    bool hasCourts = false;
    // The matches the schedule's time slots can hold on the courts to use
    // (one a cell), and the matches still to play beyond them, which no
    // compile can place; both 0 without courts.
    int slotCapacity = 0;
    int leftOver = 0;
    // Days and the last day's finish as shown: computed, or the ones the
    // time-slot sizing stored when it added slots (extraSlots).
    QString days;
    QString finish;
    bool extraSlots = false;
};

// Reads the draws and the event definitions of the session and the stored
// days and finish of the schedule table; writes nothing.
Result compute(const Session& session, const Inputs& in);

// Stores the days and finish shown, unless the time-slot sizing owns them.
void storeDaysAndFinish(Table& sch, const Result& r);

// What the set-up tab shows when the matches cannot all fit the schedule's
// time slots, and the warning before a compile; "" when they fit.
QString leftOverText(const Result& r);
QString leftOverWarning(const Result& r);

// "12   Matches".
QString matchesText(int matches);
// Hours and minutes of a number of minutes: "0:45", "12:05", "125:30".
QString hoursAndMinutes(int minutes);
// The caption of a category box: its name with " (ALL)" when ticked, with
// " (NOT ALL)" when not ticked but some chosen event of it has matches to
// play, plain otherwise.
QString categoryCaption(int category, bool ticked, int matches);
// "Mens Singles" to "Mixed Doubles".
QString categoryName(int category);

} // namespace Estimate
