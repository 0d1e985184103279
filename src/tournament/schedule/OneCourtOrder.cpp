/*
 * Turns a scheduling list into a priority order by splitting its events by draw type and joining
 * the two groups again, then writes that order to the schedule table.
 */
#include "tournament/schedule/OneCourtOrder.h"

#include "platform/Table.h"
#include "tournament/store/Fields.h"

#include <vector>

namespace OneCourtOrder {

ScheduleSettings::PriorityOrder order(const SchedulingList::List& list) {
    using namespace SchedulingList;
    std::vector<int> roundRobin;
    std::vector<int> knockout;
    for (const auto& row : list) {
        if (row[EventColumn] == 0)
            continue;
        // Draw type 0 is round robin and 1 knock-out; a row with another type gets no priority.
        if (row[DrawTypeColumn] == 0)
            roundRobin.push_back(row[EventColumn]);
        else if (row[DrawTypeColumn] == 1)
            knockout.push_back(row[EventColumn]);
    }
    ScheduleSettings::PriorityOrder out{};
    size_t next = 0;
    for (size_t p = 0; p < static_cast<size_t>(SchedulingList::Rows); ++p) {
        // With round-robin events 3 and 8 and knock-out event 5, the order is 3, 8, 5 and then
        // zeros.
        if (p < roundRobin.size())
            out[p] = roundRobin[p];
        else if (next < knockout.size())
            out[p] = knockout[next++];
    }
    return out;
}

void store(Table& sch, const ScheduleSettings::PriorityOrder& order) {
    // The zeros are stored too, so priorities left from a longer earlier order are overwritten.
    for (int p = 0; p < SchedulingList::Rows && p < sch.rowCount(); ++p)
        sch.set(p, SC::PriOrder, order[static_cast<size_t>(p)]);
}

} // namespace OneCourtOrder
