#pragma once

#include "tournament/schedule/GridCells.h"
#include "tournament/schedule/HighlightLists.h"
#include "tournament/schedule/SchedulingList.h"
#include "tournament/schedule/SelectionList.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

class PlayerIndex;
class Table;

// One highlight pass of a schedule grid (and, for the manual grid, of the
// list of matches still to place): every event in its colour, one event,
// one round-robin sheet or one player, with the later knock-out rounds a
// highlighted player reaches by winning flooded thinly. The pass only says
// which cells take which colours; cells it names nothing for keep the
// normal colours the caller reset them to.
namespace ScheduleHighlight {

// A cell's colours after the pass.
struct Paint {
    int row = 0;
    int column = 0;
    qint64 back = 0;
    qint64 flood = 0;
    int floodPercent = 0;
};

// Where the player's knock-out chains start.
enum class Chain {
    // His knock-out cells shown in the grid (the automatic grid).
    FromGrid,
    // His open knock-out matches in the draws of the chosen knock-out
    // events, placed or not (the manual grid).
    FromDraws,
};

struct Inputs {
    HighlightLists::Item item;
    const GridCells* grid = nullptr;
    // Whether a grid cell shows its text (a played match may be hidden).
    std::function<bool(int row, int court)> gridShown;
    // The list of matches to place (manual grid only; null otherwise) and
    // whether a list cell shows a match.
    const SelectionList::Entries* list = nullptr;
    std::function<bool(int row, int column)> listShown;
    // In the list, every chain from the draws (the list of players in
    // several events) rather than the one chain of the player's last match.
    bool everyChainInList = false;
    Chain chain = Chain::FromGrid;

    const Table* entryFees = nullptr;
    const Table* events = nullptr;
    const PlayerIndex* players = nullptr;
    // The scheduling list, whose places give the colours of all events.
    const SchedulingList::List* order = nullptr;
    int eventCount = 0;
    std::array<bool, 61> selected{};
    const SchedulingList::EventTable* eventTable = nullptr;
};

struct Result {
    std::vector<Paint> grid;
    std::vector<Paint> list;
    // The colourings of grid cells (a cell filled and flooded counts twice).
    int count = 0;
    // A player item whose number no player has.
    bool playerMissing = false;
    bool playerFound = false;
};

Result run(const Inputs& in);

// A player's open knock-out matches in the draws of the chosen knock-out
// events: for each such event he is still in (once, however many of his
// slots hold it), the match of his that has no winner yet, by event, round
// and match from the top.
std::vector<MatchCodes::MatchCode> openKnockoutMatches(const Table& players, int row,
                                                       const Table& events, int eventCount,
                                                       const std::array<bool, 61>& selected,
                                                       const SchedulingList::EventTable& table);

// "In Event : 7" or "In Events : 3, 7, 12": the chosen events the player is
// still in, each once; empty when none.
QString playerEventsText(const Table& players, int row, int eventCount,
                         const std::array<bool, 61>& selected);

} // namespace ScheduleHighlight
