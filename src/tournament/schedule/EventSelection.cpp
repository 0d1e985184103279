/*
 * Combines the category boxes with the stored ticks of single events into one flag per event, and
 * gives a row for each event to show. Building also writes to the schedule table, where event
 * ticks sit in the record of the event's number and category boxes in records 0 to 4.
 */
#include "tournament/schedule/EventSelection.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"

#include <algorithm>

namespace EventSelection {

Selection build(Table& sch, const Table& entryFees, int eventCount,
                const std::array<bool, Categories>& categoryTicked) {
    Selection s;
    const int last = std::clamp(eventCount, 0, Rows::MaxEvents);
    s.rows.reserve(static_cast<size_t>(last));
    const TournamentSettings settings(entryFees);
    for (int e = 1; e <= last; ++e) {
        const auto i = static_cast<size_t>(e - 1);
        EventRow row;
        row.event = e;
        row.number = settings.eventNumber(e);
        row.name = entryFees.text(Rows::eventRow(e), EF::EventName);
        // Read before the stored tick may be cleared below, so the row still shows the tick this
        // once; the next build reads 0.
        row.ticked = Cell::same(sch.value(e, SC::EventSelected), Ticked);
        const int category = EventCategories::categoryOf(entryFees, e);
        row.knownCategory = category >= 0 && category < Categories;
        // The known category is tested first, which keeps the index inside the array.
        row.coveredByCategory = row.knownCategory && categoryTicked[static_cast<size_t>(category)];
        if (row.coveredByCategory) {
            s.selected[i] = true;
            if (row.ticked)
                sch.set(e, SC::EventSelected, 0);
        }
        if (row.ticked)
            s.selected[i] = true;
        s.rows.push_back(row);
    }
    return s;
}

void storeCategories(Table& sch, const std::array<int, Categories>& values) {
    for (int k = 0; k < Categories; ++k)
        sch.set(k, SC::TypeSelected, values[static_cast<size_t>(k)]);
}

void storeTick(Table& sch, int event, bool ticked) {
    sch.set(event, SC::EventSelected, ticked ? Ticked : 0);
}

} // namespace EventSelection
