#include "tournament/schedule/EventChoice.h"

#include "platform/Table.h"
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
    // One write per record, the records written together.
    std::vector<std::vector<QVariant>> rows;
    for (int k = 0; k <= last && FirstRecord + k < sch.rowCount(); ++k) {
        std::vector<QVariant>& values = rows.emplace_back(sch.rowValues(FirstRecord + k));
        auto at = [&](int field) -> QVariant& { return values[static_cast<size_t>(field)]; };
        if (k == 0) {
            at(SC::ChoiceText) = entries.first();
            at(SC::ChoiceExtra) = 0;
            at(SC::ChoiceIndex) = 0;
        } else if (k < entries.size()) {
            at(SC::ChoiceText) = entries.at(k);
            at(SC::ChoiceUsed) = 1;
        } else {
            at(SC::ChoiceText) = 0;
            at(SC::ChoiceUsed) = 0;
        }
    }
    std::vector<std::pair<int, const std::vector<QVariant>*>> writes;
    for (size_t k = 0; k < rows.size(); ++k)
        writes.emplace_back(FirstRecord + static_cast<int>(k), &rows[k]);
    sch.setRows(writes);
    return entries;
}

void storeChoice(Table& sch, int index) {
    sch.set(FirstRecord, SC::ChoiceIndex, std::max(index, 0));
}

} // namespace EventChoice
