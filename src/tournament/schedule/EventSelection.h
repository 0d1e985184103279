#pragma once

#include <QString>
#include <array>
#include <vector>

class Table;

// The choice of the events to schedule: whole categories by their boxes,
// single events of the other categories by a tick of their own. An event is
// chosen when its category's box is ticked or its own tick is.
namespace EventSelection {

constexpr int Categories = 5;
// A tick as the schedule table keeps it.
constexpr int Ticked = -1;

// One event as the individual-events grid shows it.
struct EventRow {
    int event = 0;
    QString number; // the event's number as shown
    QString name;
    bool ticked = false; // its own tick
    // Its category's box is ticked: the row is not offered on its own.
    bool coveredByCategory = false;
    // Its category is one of the five.
    bool knownCategory = false;
    // Offered in the priority grid: its category is ticked, or it is
    // ticked on its own.
    bool offeredForPriority() const { return !knownCategory || coveredByCategory || ticked; }
};

struct Selection {
    // Element e - 1 for event e.
    std::array<bool, 61> selected{};
    // Events 1 to the number of events, in order.
    std::vector<EventRow> rows;
};

// Builds the choice from the boxes and the stored ticks. An event ticked on
// its own whose category is now ticked keeps its tick on the row, but the
// stored tick is dropped (written 0): unticking the category later leaves it
// unchosen.
Selection build(Table& sch, const Table& entryFees, int eventCount,
                const std::array<bool, Categories>& categoryTicked);

// Stores the five category boxes (0, 1 or 2, the third state).
void storeCategories(Table& sch, const std::array<int, Categories>& values);
// Stores an event's own tick.
void storeTick(Table& sch, int event, bool ticked);

} // namespace EventSelection
