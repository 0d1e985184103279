#pragma once

class Table;

// The manual schedule's grid (records 310 to 611 of the schedule table):
// set up afresh, empty, with its heading row and the time-slot labels of its
// rows; and whether it holds a match placed by hand.
namespace ManualGrid {

constexpr int MaxRows = 300;

// Empties every slot record, writes the heading record and labels the
// first `rows` slots (1 to 300) by the day's start and finish and the
// average match; each record written once.
void setUp(Table& sch, int rows, int dayStart, int dayFinish, int averageMinutes);

bool holdsMatches(const Table& sch);

} // namespace ManualGrid
