/*
 * Rebuilds the stored list of events offered for placing by hand and keeps the index of the chosen
 * entry. The list is gathered in memory, laid over an image of its records and written back in one
 * go. Rebuilding resets the index, so a choice has to be stored after it.
 */
#include "tournament/schedule/EventChoice.h"

#include "platform/Table.h"
#include "tournament/schedule/GridImage.h"
#include "tournament/schedule/HighlightLists.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <algorithm>
#include <vector>

namespace EventChoice {

QStringList fill(Table& sch, int eventCount, const std::array<bool, 61>& selected,
                 const SchedulingList::EventTable& events) {
    const int last = std::clamp(eventCount, 0, Rows::MaxEvents);
    QStringList entries{QStringLiteral("None")};
    for (int i = 0; i < last; ++i) {
        const int number = events[static_cast<size_t>(i)][SchedulingList::EventColumn];
        if (selected[static_cast<size_t>(i)] && number != 0)
            entries << HighlightLists::eventText(number);
    }
    // Only the records that change are written, together.
    GridImage image(sch, FirstRecord, last + 1);
    // With 5 events and 2 offered, records 1 and 2 are filled and 3 to 5 cleared, so no entry of a
    // longer earlier list remains.
    for (int k = 0; k < image.records(); ++k) {
        if (k == 0) {
            image.set(k, SC::ChoiceText, entries.first());
            image.set(k, SC::ChoiceExtra, 0);
            image.set(k, SC::ChoiceIndex, 0);
        } else if (k < entries.size()) {
            image.set(k, SC::ChoiceText, entries.at(k));
            image.set(k, SC::ChoiceUsed, 1);
        } else {
            image.set(k, SC::ChoiceText, 0);
            image.set(k, SC::ChoiceUsed, 0);
        }
    }
    image.write(sch);
    return entries;
}

void storeChoice(Table& sch, int index) {
    // A negative index is stored as 0, the None entry.
    sch.set(FirstRecord, SC::ChoiceIndex, std::max(index, 0));
}

} // namespace EventChoice
