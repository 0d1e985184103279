#pragma once

#include "tournament/schedule/GridCells.h"
#include "tournament/schedule/MatchCodes.h"

#include <QString>
#include <functional>
#include <vector>

class Table;

// The matches still to play of the draws that the schedule grids do not
// hold. A compile places every match still to play of the chosen events; a
// late entry joining a compiled sheet brings matches that no grid holds
// until the next compile, or until they are placed by hand.
namespace UnplacedMatches {

// Each match still to play of the event's draw, as a compile places them:
// a knock-out draw's (Placement::knockoutMatches), or each pair of each
// round-robin sheet in use, in its order of play, that has no result yet.
std::vector<MatchCodes::MatchCode> toPlay(const Table& entryFees, const Table& events, int event);

// How many of the event's matches still to play (those of its sheet
// `sheet` alone, when not 0) none of the grids holds, whatever their played
// mark; a round-robin match is held whichever of its two positions its code
// names first.
int count(const std::vector<const GridCells*>& grids, const Table& entryFees, const Table& events,
          int event, int sheet = 0);

struct EventCount {
    int event = 0;
    int matches = 0;
    bool operator==(const EventCount&) const = default;
};
// The count of each of the events, in their order; an event none of whose
// matches is missing is left out.
std::vector<EventCount> byEvent(const std::vector<const GridCells*>& grids, const Table& entryFees,
                                const Table& events, const std::vector<int>& eventList);

// The counts summed by the draw type of their events.
struct KindCount {
    int roundRobin = 0;
    int knockout = 0;
};
KindCount byKind(const std::vector<EventCount>& counts, const Table& entryFees);

// "Matches in no grid: 4 of event 2, 1 of event 5"; empty when no match is
// missing. Past the first NamedEvents events, the others are summed: "…,
// and 410 of 12 other events". Where `fits` is given, the text is broken
// into lines between the events, each line as long as `fits` lets it be, so
// that no box it is shown in breaks "4 of event 2" apart.
constexpr int NamedEvents = 6;
QString line(const std::vector<EventCount>& counts,
             const std::function<bool(const QString& line)>& fits = {});

} // namespace UnplacedMatches
