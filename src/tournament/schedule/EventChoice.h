#pragma once

#include "tournament/schedule/SchedulingList.h"

#include <QStringList>
#include <array>

class Table;

// The events offered for placing matches by hand, kept in the schedule
// table from record 620 (fields 23 to 27): "None" first, then "Event No.  "
// and the number of each event chosen for scheduling, in event order without
// gaps, so that entry k of the choice is record 620 + k.
namespace EventChoice {

constexpr int FirstRecord = 620;

// Rebuilds the list: "None" in record 620, the offered events from record
// 621, 0 in the records after them up to 620 + eventCount; the index of the
// chosen entry back to 0. Returns the entries' texts in order.
QStringList fill(Table& sch, int eventCount, const std::array<bool, 61>& selected,
                 const SchedulingList::EventTable& events);

// Stores the index of the entry now chosen.
void storeChoice(Table& sch, int index);

} // namespace EventChoice
