#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <vector>

class Table;

// Which events the draws window offers in its event list: by category (the
// five category boxes, one per event type) and one by one (the ticks of the
// available-events grid), leaving out events without matches to play unless
// the set-up option allows them. An event whose entries wait for their draw
// has none to play yet, and is offered all the same.
namespace EventFilters {

// Ticked category boxes, indexed by event type 0 to 4.
using Categories = std::array<bool, 5>;

// One event as the filters see it.
struct EventInfo {
    int number = 0;
    QString name;
    int type = -1;        // the event type; -1 when it is none of 0 to 4
    bool knockout = true; // anything but a stored 0 is a knock-out draw
    bool ticked = false;  // ticked in the available-events grid
    int matchesToPlay = 0;
    // Players have entered it and its draw is not made yet.
    bool awaitingDraw = false;
};

// Events 1 to `eventCount` read from EntryFees, with their matches to play
// as their draws store them (storedToPlay), and whether their entries wait
// for a draw (from the players' entry slots and the draw table).
std::vector<EventInfo> readEvents(const Table& entryFees, const Table& events, const Table& players,
                                  int eventCount);

// Whether the event has something to show or do: matches to play, or
// entries waiting for their draw; or events without either are allowed.
bool hasWork(const EventInfo& event, bool showWithoutMatches);

// Whether the event is in the list: it has something to show or do, and it
// is ticked one by one or its category box is ticked.
bool isOffered(const EventInfo& event, const Categories& categories, bool showWithoutMatches);

// The offered events in event order.
std::vector<EventInfo> offeredEvents(const std::vector<EventInfo>& events,
                                     const Categories& categories, bool showWithoutMatches);

// The event's item in the list: number, TAB, name, TAB, "KO" or "RR".
QString itemText(const EventInfo& event);

// The rows a drop-down shows: as many as it holds, at most `most`.
int dropDownRows(int items, int most);

// A category box from its stored value: ticked for 1, not for 0; anything
// else (empty, or a number other than 0 and 1) ticks the box and must be
// stored again as 1 (`rewrite`).
bool categoryBoxFromStored(const QVariant& stored, bool* rewrite);

// A stored tick of the grid: -1 and 0 stay; anything else must be stored as
// 0 (returns true then).
bool tickNeedsTidying(const QVariant& stored);

// How the grid shows an event: its row is hidden when its category box
// offers it already (and a tick of its own is then cleared: it comes back
// unticked when the category is unticked), or when it has nothing to show
// or do (hasWork).
struct GridRow {
    bool hidden = false;
    bool clearTick = false;
};
GridRow fitGridRow(const EventInfo& event, const Categories& categories, bool showWithoutMatches);

} // namespace EventFilters
