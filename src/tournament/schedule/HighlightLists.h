#pragma once

#include "tournament/schedule/SchedulingList.h"

#include <QString>
#include <array>
#include <vector>

class Table;

// What the schedule tabs offer to highlight, and the print panel to print:
// the chosen events, their round-robin sheets in use, and every player with
// an entry still open in a chosen event, each once, in name order; beside
// them the players still in two or more chosen events (an event the slots
// hold twice counting once). Every
// item carries what it names, so that namesakes stay apart.
namespace HighlightLists {

struct Item {
    enum Kind { NoHighlight, AllEvents, AllMatches, AllPlayers, Event, Sheet, Player };
    Kind kind = NoHighlight;
    QString first;  // the first column of the list
    QString second; // the second column; empty for one-column items
    int event = 0;
    int sheet = 0;
    int player = 0; // the player's number
    // A player's namesake mark, shown after the name (NamesakeMarks).
    QString mark;
};

struct Lists {
    // The events, sheets and players that follow the fixed first items.
    std::vector<Item> items;
    // The players in more than one chosen event.
    std::vector<Item> multiEventPlayers;
};

// "Event No.  05".
QString eventText(int event);

// Builds the items from the chosen events, the event table and the players
// in name order.
Lists build(const Table& players, int eventCount, const std::array<bool, 61>& selected,
            const SchedulingList::EventTable& events);

// The lists with their fixed first items: the automatic and manual grids'
// ("No Highlight", "All Events"), the print choice's ("All Matches", "All
// Players") and the multi-event lists' ("No Highlight").
std::vector<Item> highlightList(const Lists& lists);
std::vector<Item> printList(const Lists& lists);
std::vector<Item> multiEventList(const Lists& lists);

// The players taking part in the chosen events: each counted once when he
// is still in one of them at least.
struct PlayerCounts {
    int men = 0;
    int women = 0;
    int all = 0;
};
PlayerCounts countPlayers(const Table& players, const std::array<bool, 61>& selected);

} // namespace HighlightLists
