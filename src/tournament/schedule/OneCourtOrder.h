#pragma once

#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/schedule/SchedulingList.h"

class Table;

// The order of the events in the mode that plays each round-robin sheet on
// one court: every listed event becomes a priority event, the round-robin
// events first and then the knock-out events, each group in the order the
// list gives it.
namespace OneCourtOrder {

// The priority order from a scheduling list built without priorities.
ScheduleSettings::PriorityOrder order(const SchedulingList::List& list);

// Stores the order in PriOrder of records 0 to 40; the other priority
// fields are left as they are.
void store(Table& sch, const ScheduleSettings::PriorityOrder& order);

} // namespace OneCourtOrder
