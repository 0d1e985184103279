#pragma once

#include "tournament/players/NamesakeMarks.h"

#include <optional>
#include <unordered_map>
#include <vector>

class Table;

// The players' rows by player number, built once for a pass over a draw so
// that each box finds its players without walking the players.
class PlayerIndex {
public:
    explicit PlayerIndex(const Table& players);

    const Table& players() const { return players_; }
    // Row of the player with this number (the first such row); -1 when none.
    int rowOf(int number) const;
    // The namesake marks of the players, worked out on first use for the
    // pass.
    const NamesakeMarks& namesakes() const;

private:
    const Table& players_;
    // By number: player numbers run from 1 with few gaps, so the rows are
    // found in a list by number; numbers out of that range, in a map.
    std::vector<int> rowByNumber_;
    std::unordered_map<int, int> rows_;
    mutable std::optional<NamesakeMarks> namesakes_;
};
