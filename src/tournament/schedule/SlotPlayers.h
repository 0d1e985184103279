#pragma once

#include "tournament/schedule/MatchCodes.h"

#include <span>
#include <unordered_map>
#include <vector>

// The players known to stand in each time slot of a schedule grid, by number
// (as player or partner), so that the compiler never puts one of them in a
// second match of the slot, nor, when players are kept apart, in a match of
// the slot before or after. A number of 0 or below (no partner, a side not
// yet decided, a missing member) is no one.
class SlotPlayers {
public:
    // Whether one of the numbers already stands in a slot from
    // `slot - reach` to `slot + reach`.
    bool holdsAny(int slot, std::span<const int> numbers, int reach = 0) const;
    bool holdsAny(int slot, const MatchCodes::Players& players, int reach = 0) const;
    void add(int slot, std::span<const int> numbers);
    void add(int slot, const MatchCodes::Players& players);

private:
    bool holds(int slot, int number, int reach = 0) const;
    void add(int slot, int number);
    const std::vector<int>* slotsOf(int number) const;

    // Each player's slots, in the order taken: a player has a few. Numbers
    // up to DirectNumbers (players are numbered from 1) are found by their
    // place, larger ones by hash.
    static constexpr int DirectNumbers = 1 << 14;
    std::vector<std::vector<int>> direct_;
    std::unordered_map<int, std::vector<int>> others_;
};
