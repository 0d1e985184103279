#pragma once

#include "tournament/draws/DrawRecords.h"

#include <QString>
#include <vector>

class RandomSource;
class Table;

// The entry list of a draw and its seeding order: which players are entered
// in an event, and the order in which the placements deal them. Seeds and
// clubs act on a draw only through this order: seeds first (by seed), the
// players of one club next to each other (clubs in descending order of
// name), then names. "Random" leaves the names out of the order, and the
// players that tie on the chosen keys come in a random order from the
// program's random source; with neither separation that is the whole list.
//
// The order is a list of rows of the players table, sorted in memory: the
// players table itself keeps its name order.
namespace EntryOrder {

// The three choices of the set-up panel.
struct Options {
    bool separateSeeds = true;
    bool separateClubs = true;
    bool alphabetical = false; // false: "Random"
};

// What the order reads of an entered player.
struct Entrant {
    int row = -1;    // of the players table
    double seed = 0; // 1 to 64 seeded, 100 not
    QString club;
    QString surname;
    QString given;
};

// The first entry slot (1 to 6) of the player at `row` that holds the
// event; 0 when none does.
int slotHolding(const Table& players, int row, int event);

// The players holding the event in any entry slot, each once, in the
// players table's order (by name).
std::vector<int> enteredRows(const Table& players, int event);
std::vector<Entrant> entrantsOf(const Table& players, const std::vector<int>& rows);

// The rows of the entrants in seeding order. The entrants come in the
// players table's order; entrants that tie on every key keep that order,
// except under "Random", where they are shuffled first.
std::vector<int> seedingOrder(std::vector<Entrant> entrants, const Options& options,
                              RandomSource& random);

// The kind of entry of an event type: singles for 0 and 1, doubles for 2 and
// 3, mixed doubles otherwise.
DrawRecords::EntryKind entryKindOf(int eventType);

} // namespace EntryOrder
