/*
 * Hands out, takes back and clears numbered places for events, writing every step to the schedule
 * table and to State together. One record serves two purposes: record k holds in PriOrder the
 * event at place k + 1, but in its other priority fields the standing of event k + 1.
 */
#include "tournament/schedule/Priorities.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"

#include <algorithm>

namespace Priorities {

namespace {
constexpr int Places = static_cast<int>(std::tuple_size_v<ScheduleSettings::PriorityOrder>);

void setNext(Table& sch, State& state, int next) {
    state.next = next;
    sch.set(0, SC::NextPriority, next);
}
} // namespace

// With next at 3, event 7 gets place 3: record 2 names 7, record 6 is marked and holds 3, and next
// becomes 4. Once the places or the table's records run out, nothing changes.
void give(Table& sch, State& state, int event) {
    const int p = std::max(state.next, 1);
    if (p > Places || p > sch.rowCount())
        return;
    setNext(sch, state, p + 1);
    state.order[static_cast<size_t>(p - 1)] = event;
    sch.set(p - 1, SC::PriOrder, event);
    sch.set(event - 1, SC::PriMarked, Marked);
    sch.set(event - 1, SC::PriEventNo, QString::number(event));
    sch.set(event - 1, SC::PriNumber, p);
}

void takeBack(Table& sch, State& state, int event) {
    const QVariant held = sch.value(event - 1, SC::PriNumber);
    // An event without a priority holds a blank, which is no number, so q is 0: no place moves and
    // only its own fields are reset.
    const int q = Cell::isNumber(held) ? Cell::toInt(held) : 0;
    if (q >= 1) {
        setNext(sch, state, std::max(state.next - 1, 1));
        // Places q + 1 to n move up one; place n becomes 0.
        int k = q - 1;
        // Taking back place 2 of the order 4, 7, 2, 0 leaves 4, 2, 0, 0; the first zero or empty
        // record ends the move.
        while (k + 1 < sch.rowCount() && !Cell::same(sch.value(k, SC::PriOrder), 0) &&
               !sch.isEmpty(k, SC::PriOrder)) {
            sch.set(k, SC::PriOrder, sch.value(k + 1, SC::PriOrder));
            ++k;
        }
    }
    sch.set(event - 1, SC::PriNumber, NoNumber);
    sch.set(event - 1, SC::PriMarked, 0);
    sch.set(event - 1, SC::PriEventNo, 0);
    if (q < 1)
        return;
    const int last = std::min(Places, sch.rowCount());
    for (int k = 0; k < last; ++k) {
        // The order in memory is read again from the table, so it follows the move made above.
        state.order[static_cast<size_t>(k)] = sch.toInt(k, SC::PriOrder, 0);
        const QVariant& number = sch.value(k, SC::PriNumber);
        if (Cell::isNumber(number) && Cell::toNumber(number) > q)
            sch.set(k, SC::PriNumber, Cell::toInt(number) - 1);
    }
}

void clear(Table& sch, State& state, int eventCount) {
    setNext(sch, state, 1);
    const int last = std::min({eventCount + 1, Places - 1, sch.rowCount() - 1});
    for (int k = 0; k <= last; ++k) {
        state.order[static_cast<size_t>(k)] = 0;
        sch.set(k, SC::PriMarked, 0);
        sch.set(k, SC::PriNumber, NoNumber);
        sch.set(k, SC::PriEventNo, 0);
        sch.set(k, SC::PriOrder, 0);
    }
}

QString numberText(const Table& sch, int event) {
    return sch.text(event - 1, SC::PriNumber);
}

bool holds(const Table& sch, int event) {
    return Cell::same(sch.value(event - 1, SC::PriMarked), Marked);
}

} // namespace Priorities
