#pragma once

#include "tournament/schedule/MatchCodes.h"

#include <optional>
#include <unordered_map>
#include <vector>

class Table;

// The cells of one schedule grid read once from the schedule table: each
// court cell's match code and players, taken apart by the codes' parser, and
// the cells of each player by number (as player or partner), so that the
// highlight and the checks find a player's cells without searching texts.
class GridCells {
public:
    struct Place {
        int row = 0;
        int court = 0;
    };
    struct CellData {
        std::optional<MatchCodes::MatchCode> code;
        std::optional<MatchCodes::Players> players;
        // The players field holds something: the cell holds a match.
        bool holdsMatch = false;
    };

    // Grid rows 1 to `rows` (record firstRecord + row) and courts 1 to
    // `courts`; rows or courts beyond the table are left empty.
    GridCells(const Table& sch, int firstRecord, int rows, int courts);

    int rows() const { return rows_; }
    int courts() const { return courts_; }
    const CellData& at(int row, int court) const;
    // The cells naming this player, in grid order; none for 0 and below.
    const std::vector<Place>& cellsOf(int player) const;
    // The player numbers (above 0) of a cell, each once.
    static std::vector<int> numbersOf(const MatchCodes::Players& players);

private:
    int rows_;
    int courts_;
    std::vector<CellData> cells_;
    std::unordered_map<int, std::vector<Place>> byPlayer_;
};
