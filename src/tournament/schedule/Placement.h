#pragma once

#include "tournament/entries/Notice.h"
#include "tournament/schedule/MatchCodes.h"
#include "tournament/schedule/SchedulingList.h"
#include "tournament/schedule/SlotPlayers.h"

#include <utility>
#include <vector>

class Table;

// The placement of the compiler: every match still to play of the events
// of a scheduling list put into the earliest free cell (time slot, court) of
// the automatic grid that its rules allow. Events go in list order, each
// searching again from the start row; a round-robin event's sheets one
// after another, most matches to play first, each round by round with a
// rest gap between rounds; a knock-out event round after round, the next
// round a rest gap below the last. A cell whose time slot already holds a
// known player of the match (or, players kept apart, whose slot or a slot
// next to it does) is refused, whatever the rules allow: the match waits
// for a later slot. Players kept apart, a knock-out match waiting on an
// earlier result stands for every player who may still win through to it.
// Nothing is written: the result says where each match goes.
namespace Placement {

constexpr int LastRow = 300;   // the grid's last time slot
constexpr int MaxCourts = 100; // the grid's last court

// The cells that hold a match, time slots 1 to 300 and courts 1 to 100.
class Cells {
public:
    Cells() : taken_(static_cast<size_t>((LastRow + 1) * (MaxCourts + 1)), 0) {}
    bool taken(int row, int court) const {
        return inGrid(row, court) && taken_[at(row, court)] != 0;
    }
    void take(int row, int court) {
        if (inGrid(row, court))
            taken_[at(row, court)] = 1;
    }
    static bool inGrid(int row, int court) {
        return row >= 1 && row <= LastRow && court >= 1 && court <= MaxCourts;
    }

private:
    static size_t at(int row, int court) {
        return static_cast<size_t>(row) * (MaxCourts + 1) + static_cast<size_t>(court);
    }
    std::vector<char> taken_;
};

struct Snapshot {
    SchedulingList::List list{};
    int eventCount = 0;
    // The draws, read for the sheets, pairs, boxes and results.
    const Table* events = nullptr;
    // The grid as sized: its courts and time slots.
    int courts = 0;
    int rows = 0;
    // The first time slot the search uses (the one-court rule excepted).
    int startRow = 1;
    // The rest gap, 1 or 2 time slots, of round-robin and knock-out players.
    int gapRr = 1;
    int gapKo = 1;
    // Each round-robin sheet down one court; with the refinement of one
    // sheet per court.
    bool oneCourt = false;
    bool oneSheetPerCourt = false;
    // The cells already holding a match, which no match may take, and the
    // players known to stand in their slots.
    Cells taken;
    SlotPlayers known;
    // Every player kept apart from his other matches: a cell is refused
    // whose slot, or the slot before or after it, holds one of the match's
    // players (the clash check's rule), not only its own slot. A player who
    // may still reach a knock-out match waiting on an earlier result counts
    // as in it, both when it is placed and when a match is placed beside
    // it; its own earlier rounds, a rest gap above, are never beside it.
    bool keepApart = false;
    // The events and round-robin sheets placed with a rest gap of one
    // whatever the gaps above: event and sheet, sheet 0 for a knock-out
    // event.
    std::vector<std::pair<int, int>> gapOfOne;
};

struct PlacedMatch {
    int row = 0;
    int court = 0;
    MatchCodes::MatchCode code;
    MatchCodes::Players players;
};

struct Result {
    // In the order of placement.
    std::vector<PlacedMatch> placed;
    // The matches that found no free cell down to the grid's last slot.
    std::vector<MatchCodes::MatchCode> leftOver;
    // The grid's time slots afterwards: one below the lowest match when a
    // match reached the grid's last slot or below it (at most 300), else as
    // sized; grew tells whether that is more than sized (a grid full at its
    // 300th slot does not grow).
    int gridRows = 0;
    bool grew = false;
    // The lowest slot holding a match; 0 when none does.
    int lowest = 0;
    // What the one-court rule tells the user ("Not Enough Courts").
    std::vector<Notice> notices;
};

Result place(const Snapshot& snapshot);

// A knock-out event's matches still to place, in the order of placement:
// round after round from the draw's first, each from the top; a played
// match and a bye are left out, a match waiting on an earlier result is in
// with "000" for the side not yet known.
struct KoMatch {
    MatchCodes::MatchCode code;
    MatchCodes::Players players;
};
std::vector<KoMatch> knockoutMatches(const Table& events, int event);
// The draw's first round: the first round (1 the round of 64 to 6 the
// final) in which the first box of a match holds a player; 0 when none does.
int firstRound(const Table& events, int event);

} // namespace Placement
