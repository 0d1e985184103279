/*
 * Reads the events into EventInfo records and decides from them which events are offered in a list
 * and how their grid rows look. readEvents gathers what the tables hold; the other functions work
 * on its records or on single stored values and touch no table. An event is offered when it has
 * work and is ticked itself or through its category.
 */
#include "tournament/draws/EventFilters.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/draws/DrawMaking.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/store/Fields.h"
#include "tournament/store/MatchesToPlay.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"

#include <algorithm>

namespace EventFilters {

namespace {
// A type outside 0 to 4 belongs to no category box and must not index the array.
bool categoryTicked(const EventInfo& event, const Categories& categories) {
    return event.type >= 0 && event.type < 5 && categories[static_cast<size_t>(event.type)];
}
} // namespace

std::vector<EventInfo> readEvents(const Table& entryFees, const Table& events, const Table& players,
                                  int eventCount) {
    std::vector<EventInfo> out;
    const int last = std::clamp(eventCount, 0, Rows::MaxEvents);
    // One pass over the players: the events somebody has entered.
    std::array<bool, Rows::MaxEvents + 1> entered{};
    // The array is indexed by event number, so element 0 stays unused; numbers outside 1 to
    // MaxEvents are dropped.
    for (int r = 0; r < players.rowCount(); ++r)
        for (int slot = 1; slot <= 6; ++slot) {
            const int e = players.toInt(r, Rows::enteredEventField(slot));
            if (e >= 1 && e <= Rows::MaxEvents)
                entered[static_cast<size_t>(e)] = true;
        }
    for (int e = 1; e <= last; ++e) {
        const int row = Rows::eventRow(e);
        EventInfo info;
        info.number = e;
        info.name = entryFees.text(row, EF::EventName);
        info.type = EventCategories::categoryOf(entryFees, e);
        info.knockout = TournamentSettings(entryFees).eventIsKnockout(e);
        info.ticked = Cell::same(entryFees.value(row, EF::EventIndSelected), -1);
        // Needs info.knockout already set, as it tells storedToPlay the kind of event.
        info.matchesToPlay = storedToPlay(events, e, info.knockout);
        info.awaitingDraw =
            entered[static_cast<size_t>(e)] && !DrawMaking::hasDraw(entryFees, events, e);
        out.push_back(info);
    }
    return out;
}

bool hasWork(const EventInfo& event, bool showWithoutMatches) {
    return showWithoutMatches || event.matchesToPlay != 0 || event.awaitingDraw;
}

bool isOffered(const EventInfo& event, const Categories& categories, bool showWithoutMatches) {
    if (!hasWork(event, showWithoutMatches))
        return false;
    return event.ticked || categoryTicked(event, categories);
}

std::vector<EventInfo> offeredEvents(const std::vector<EventInfo>& events,
                                     const Categories& categories, bool showWithoutMatches) {
    std::vector<EventInfo> out;
    for (const EventInfo& e : events)
        if (isOffered(e, categories, showWithoutMatches))
            out.push_back(e);
    return out;
}

QString itemText(const EventInfo& event) {
    return QString::number(event.number) + QLatin1Char('\t') + event.name + QLatin1Char('\t') +
           (event.knockout ? QStringLiteral("KO") : QStringLiteral("RR"));
}

// For most = 8, 3 items give 3 rows and 20 give 8. most must not be negative, as clamp needs
// ordered bounds.
int dropDownRows(int items, int most) {
    return std::clamp(items, 0, most);
}

bool categoryBoxFromStored(const QVariant& stored, bool* rewrite) {
    *rewrite = false;
    if (Cell::same(stored, 0))
        return false;
    // Any value other than 0 or 1 reads as ticked and asks the caller to store it anew.
    if (!Cell::same(stored, 1))
        *rewrite = true;
    return true;
}

// An event's tick is stored as -1, unlike a category box, which uses 1.
bool tickNeedsTidying(const QVariant& stored) {
    return !(Cell::same(stored, -1) || Cell::same(stored, 0));
}

GridRow fitGridRow(const EventInfo& event, const Categories& categories, bool showWithoutMatches) {
    GridRow row;
    // A ticked category already offers the event, so its own tick is redundant and is cleared. A
    // row hidden below for lack of work keeps its tick.
    if (categoryTicked(event, categories)) {
        row.hidden = true;
        row.clearTick = true;
    }
    if (!hasWork(event, showWithoutMatches))
        row.hidden = true;
    return row;
}

} // namespace EventFilters
