#pragma once

#include "tournament/schedule/ScheduleSettings.h"

#include <QString>

class Table;

// The event priorities: chosen events the user wants scheduled first, in an
// order of the user's choosing. For n priorities, place p (1 to n) is held
// by one event: the schedule table's PriOrder of record p - 1 names it, its
// own record (e - 1) is marked and holds p, the order in memory names it at
// element p - 1, and the next priority to give is n + 1, in the table and in
// memory alike. Giving, taking back and clearing keep all of it so.
namespace Priorities {

struct State {
    ScheduleSettings::PriorityOrder order{};
    int next = 1;
};

// The stored mark of an event holding a priority.
constexpr int Marked = -1;
// PriNumber of an event holding none: one blank.
inline const QString NoNumber = QStringLiteral(" ");

// Gives the event the next priority.
void give(Table& sch, State& state, int event);
// Takes the event's priority back: the later places move up one and their
// numbers down one.
void takeBack(Table& sch, State& state, int event);
// Clears every priority of records 0 to eventCount + 1.
void clear(Table& sch, State& state, int eventCount);

// The priority grid's cells of an event: its number (one blank for none)
// and whether it holds one.
QString numberText(const Table& sch, int event);
bool holds(const Table& sch, int event);

} // namespace Priorities
