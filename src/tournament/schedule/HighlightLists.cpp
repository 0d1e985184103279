/*
 * Builds the choices for highlighting and printing, and counts the players taking part, from the
 * chosen events and the players table. One call to build gathers events, sheets and players; the
 * three list functions then copy those behind their own fixed first items, so the same Lists can
 * serve them all. countPlayers works separately, from the players table and the selection alone.
 * It finds an event's flag by event number, whereas build uses the row's index, so the two agree
 * when row i of the event table holds event i + 1.
 */
#include "tournament/schedule/HighlightLists.h"

#include "platform/Table.h"
#include "tournament/entries/EventEntries.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <algorithm>

namespace HighlightLists {

namespace {

Item fixed(Item::Kind kind, const char* text) {
    Item i;
    i.kind = kind;
    i.first = QString::fromLatin1(text);
    return i;
}

Item playerItem(const Table& players, int row, const NamesakeMarks& namesakes) {
    Item i;
    i.kind = Item::Player;
    i.first = players.text(row, PD::PlayersSurnameName);
    i.second = players.text(row, PD::PlayersChristianName);
    // The initial stands in for a missing first name.
    if (i.second.isEmpty())
        i.second = players.text(row, PD::PlayersInitial);
    i.player = players.toInt(row, PD::PlayerNumber);
    i.mark = namesakes.markOf(i.player);
    return i;
}

// Event 5 is looked up in element 4; a number outside 1 to 61 counts as not chosen instead of
// reading past the array.
bool isChosen(const std::array<bool, 61>& selected, int event) {
    return event >= 1 && event <= static_cast<int>(selected.size()) &&
           selected[static_cast<size_t>(event - 1)];
}

} // namespace

QString eventText(int event) {
    return QStringLiteral("Event No.  ") + QStringLiteral("%1").arg(event, 2, 10, QLatin1Char('0'));
}

Lists build(const Table& players, int eventCount, const std::array<bool, 61>& selected,
            const SchedulingList::EventTable& events) {
    using namespace SchedulingList;
    Lists out;
    const int last = std::clamp(eventCount, 0, Rows::MaxEvents);
    // The chosen events named by the table, in event order.
    std::vector<int> chosen;
    for (int i = 0; i < last; ++i) {
        const int e = events[static_cast<size_t>(i)][EventColumn];
        // A selected row whose event number is 0 names no event and is passed over.
        if (selected[static_cast<size_t>(i)] && e != 0) {
            chosen.push_back(e);
            Item item;
            item.kind = Item::Event;
            item.first = eventText(e);
            item.event = e;
            out.items.push_back(item);
        }
    }
    // A second pass, so that the sheets follow all the events in the list. Only rows with draw
    // type 0 have sheets to offer.
    for (int i = 0; i < last; ++i) {
        const auto& row = events[static_cast<size_t>(i)];
        if (!selected[static_cast<size_t>(i)] || row[EventColumn] == 0 || row[DrawTypeColumn] != 0)
            continue;
        // One item per sheet in use: event 5 with sheets 1 and 3 gives two items that share the
        // event's text and differ in "Sheet 1" and "Sheet 3".
        for (int k = 1; k <= Rows::RrSheets; ++k) {
            if (!codeHasSheet(row[SheetsColumn], k))
                continue;
            Item item;
            item.kind = Item::Sheet;
            item.first = eventText(row[EventColumn]);
            item.second = QStringLiteral("Sheet ") + QString::number(k);
            item.event = row[EventColumn];
            item.sheet = k;
            out.items.push_back(item);
        }
    }
    // The players, in name order: a chosen event the player is still in
    // lists him once; a second such event lists him among the multi-event
    // players too. An event his slots hold twice is one event.
    // With no event chosen no player is listed: the players are not read.
    if (chosen.empty())
        return out;
    // Indexed by event number, with element 0 unused, so that testing a player's event is one
    // lookup and not a search through the chosen events.
    std::array<bool, Rows::MaxEvents + 1> isChosenNumber{};
    for (int e : chosen)
        if (e >= 1 && e <= Rows::MaxEvents)
            isChosenNumber[static_cast<size_t>(e)] = true;
    // Built once for the whole table, then asked for each listed player's mark.
    const NamesakeMarks namesakes(players);
    // Rows are taken as they stand, so the name order of the list rests on the table already being
    // in that order.
    for (int r = 0; r < players.rowCount(); ++r) {
        int open = 0;
        for (const int e : EventEntries::openEvents(players, r))
            if (e >= 1 && e <= Rows::MaxEvents && isChosenNumber[static_cast<size_t>(e)])
                ++open;
        if (open >= 1)
            out.items.push_back(playerItem(players, r, namesakes));
        // A player with two open chosen events is put in both lists, as the multi-event list adds
        // to the main one and does not replace it.
        if (open >= 2)
            out.multiEventPlayers.push_back(playerItem(players, r, namesakes));
    }
    return out;
}

std::vector<Item> highlightList(const Lists& lists) {
    std::vector<Item> out = {fixed(Item::NoHighlight, "No Highlight"),
                             fixed(Item::AllEvents, "All Events")};
    out.insert(out.end(), lists.items.begin(), lists.items.end());
    return out;
}

std::vector<Item> printList(const Lists& lists) {
    std::vector<Item> out = {fixed(Item::AllMatches, "All Matches"),
                             fixed(Item::AllPlayers, "All Players")};
    out.insert(out.end(), lists.items.begin(), lists.items.end());
    return out;
}

std::vector<Item> multiEventList(const Lists& lists) {
    std::vector<Item> out = {fixed(Item::NoHighlight, "No Highlight")};
    out.insert(out.end(), lists.multiEventPlayers.begin(), lists.multiEventPlayers.end());
    return out;
}

PlayerCounts countPlayers(const Table& players, const std::array<bool, 61>& selected) {
    PlayerCounts c;
    // With no event chosen no player counts: the players are not read.
    if (std::none_of(selected.begin(), selected.end(), [](bool chosen) { return chosen; }))
        return c;
    for (int r = 0; r < players.rowCount(); ++r) {
        // A row without a surname is not counted, whatever events it has open.
        if (players.isEmpty(r, PD::PlayersSurnameName))
            continue;
        const auto open = EventEntries::openEvents(players, r);
        // The search stops at the first chosen event, so a player in several still adds 1. Sex 0
        // counts as a man and any other value as a woman, which makes the sum below cover every
        // player counted.
        if (std::any_of(open.begin(), open.end(), [&](int e) { return isChosen(selected, e); }))
            (players.toInt(r, PD::PlayersSex) == 0 ? c.men : c.women) += 1;
    }
    c.all = c.men + c.women;
    return c;
}

} // namespace HighlightLists
