#pragma once

#include "platform/PageDocument.h"

#include <QString>
#include <array>
#include <vector>

// The page that sums up the schedule being set up: the matches each
// category brings, the day's times and the courts, the players, the match
// and time totals, and two tables of the chosen events, in event-number
// order and in scheduling order. Every figure is a text of the set-up tab
// as it stands; the page computes nothing but the first table.
namespace EventStatisticsPage {

// One event of a table: number, name, matches still to play.
struct Entry {
    QString number;
    QString name;
    QString toPlay;
};
// An event as the first table may list it.
struct Event {
    Entry entry;
    bool selected = false;
    int toPlay = 0;
};

struct Figures {
    QString clubName;
    QString logoPath; // "" for no logo
    // Per category: its match count ("12   Matches") and its box's caption.
    std::array<QString, 5> categoryMatches;
    std::array<QString, 5> categoryCaptions;
    QString dayStart;
    QString dayFinish;
    QString courts;
    QString men;
    QString women;
    QString allPlayers;
    QString totalRoundRobin;
    QString totalKnockout;
    QString total;
    QString averageMinutes;
    QString totalTime;
    QString timePerCourt;
    QString days;
    QString lastFinish;
    // Events with no match left to play are listed too.
    bool withEmptyEvents = false;
    // Events 1 to the number of events.
    std::vector<Event> events;
    // The scheduling list's places 1 to 40 (fewer: the rest empty).
    std::vector<Entry> order;
};

// The entries of the first table: the chosen events in number order,
// leaving out those with nothing to play unless they are asked for.
std::vector<Entry> listed(const Figures& figures);

PageDocument compose(const Figures& figures);

} // namespace EventStatisticsPage
