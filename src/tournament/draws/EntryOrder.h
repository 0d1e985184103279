#pragma once

#include "tournament/draws/DrawRecords.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class RandomSource;
class Table;

// The order in which a draw's entries are placed. Both placements deal the
// order in a fixed way (the knock-out line table puts the k-th entry on its
// line, the round robin deals the k-th entry to its sheet), so seeds and
// clubs act on a draw through this order alone.
//
// The order is chosen from the entries, the set-up panel's three options
// and the program's random source, knowing where each place of the order
// lands:
// - "Separate Seeds": the seeded entries take the first places in seed
//   order; under "Random" the seeds of equal standing (3-4, 5-8, 9-16,
//   17-32, 33-64) take their places by lot, and entries holding the same
//   seed are ordered between themselves as unseeded entries are. Within a
//   group the better seeds take first the places with a bye, then those
//   where no better seed meets its first opponents.
// - The unseeded entries take the other places by lot ("Random") or in name
//   order ("Alphabetical"), so the byes that the seeds leave fall by lot or
//   by name.
// - "Separate Clubs": the unseeded entries then change places, byes with
//   byes and the others among themselves, while that lowers first the
//   club-mates who meet first (in a first-round match, on a round-robin
//   sheet), then those in one half, then in one quarter, and so on; a bye
//   changes hands only where that alone avoids a first-round meeting of
//   club-mates. Under "Random" the changes are tried in an order drawn by
//   lot; under "Alphabetical" always in the same order.
namespace EntryOrder {

// The three choices of the set-up panel.
struct Options {
    bool separateSeeds = true;
    bool separateClubs = true;
    bool alphabetical = false; // false: "Random"
};

// What the order reads of an entry: a player, or a pair seeded by its
// better member.
struct Entry {
    int seed = 0;      // 1 to 64; 0 unseeded
    QStringList clubs; // of its players, each once; none for players without a club
    QString surname;   // of its first player, for "Alphabetical"
    QString given;
};

// Where the k-th place of the order lands: the section of the draw that
// holds it at each level, from the place where entries meet first (a
// first-round match, or the box of a bye; a round-robin sheet) out through
// the wider ones in the order they matter (a knock-out sheet's halves, then
// quarters, down to its sections of four lines). Every place has the same
// number of levels.
struct Place {
    std::vector<int> sections;
    bool bye = false;
};

// The first entry slot (1 to 6) of the player at `row` that holds the
// event; 0 when none does.
int slotHolding(const Table& players, int row, int event);

// The players holding the event in any entry slot, each once, in the
// players table's order (by name).
std::vector<int> enteredRows(const Table& players, int event);

// The player's seed when it is a whole number from 1 to 64; else 0.
int seedOf(const Table& players, int row);
// The number a player's seed may hold for "not seeded".
constexpr int NotSeeded = 100;
// Whether a seed may be kept for a player: a seed the draw places (a whole
// number from 1 to 64) or NotSeeded.
bool isKeptSeed(const QVariant& seed);

// The rows with the seeded players first, better seeds first; the others
// keep their order after them.
std::vector<int> seedsFirst(const Table& players, std::vector<int> rows);

// The entry of a player and a partner (rows of the players table, -1 for a
// missing member): the better seed of the two, their clubs, and the name
// of the first member present.
Entry entryOf(const Table& players, int player, int partner);

// The entries that hold a seed that another entry also holds, in groups by
// seed from the best; each group lists the entries in their given order.
std::vector<std::vector<int>> repeatedSeeds(const std::vector<Entry>& entries);

// The order of the entries (their indexes), one per place. Throws when
// there are not as many places as entries.
std::vector<int> drawOrder(const std::vector<Entry>& entries, const Options& options,
                           const std::vector<Place>& places, RandomSource& random);

} // namespace EntryOrder
