/*
 * Parses a block of schedule records once into a flat array of cells and notes, for each player
 * number found, the cells that name him. The constructor does all the reading from the table; at,
 * cellsOf and numbersOf never touch it. Lookups outside the grid or for an unknown player return a
 * shared empty object, so callers need no range check of their own.
 */
#include "tournament/schedule/GridCells.h"

#include "platform/Table.h"
#include "tournament/store/Rows.h"

#include <algorithm>

namespace {
// A cell's text; a text cell's own, without a conversion.
QString textOf(const QVariant& v) {
    return v.typeId() == QMetaType::QString ? *static_cast<const QString*>(v.constData())
                                            : v.toString();
}
} // namespace

// Row 0 and court 0 get elements that stay empty, so grid numbers index the array without
// subtracting 1: with 3 courts, row 2 court 1 is element 2 * 4 + 1 = 9.
GridCells::GridCells(const Table& sch, int firstRecord, int rows, int courts)
    : rows_(std::max(rows, 0)), courts_(std::clamp(courts, 0, 100)),
      cells_(static_cast<size_t>(rows_ + 1) * static_cast<size_t>(courts_ + 1)) {
    for (int r = 1; r <= rows_; ++r) {
        const int record = firstRecord + r;
        if (record >= sch.rowCount())
            break;
        for (int c = 1; c <= courts_; ++c) {
            // Most cells of a grid are empty: they are passed over without
            // reading their values.
            if (sch.isEmpty(record, Rows::schCourtField(c)) &&
                sch.isEmpty(record, Rows::schPlayersField(c)))
                continue;
            CellData& cell = cells_[static_cast<size_t>(r * (courts_ + 1) + c)];
            const QVariant& players = sch.value(record, Rows::schPlayersField(c));
            const QVariant& code = sch.value(record, Rows::schCourtField(c));
            // The code is kept even if the players field turns out empty, so a cell can have a
            // code while holdsMatch stays false.
            if (!code.isNull())
                cell.code = MatchCodes::parse(textOf(code));
            if (players.isNull())
                continue;
            const QString text = textOf(players);
            if (text.isEmpty())
                continue;
            // Set before parsing: players the parser cannot read still occupy the cell, though no
            // player number then leads to it.
            cell.holdsMatch = true;
            cell.players = MatchCodes::parsePlayers(text);
            if (!cell.players)
                continue;
            // Visiting rows and then courts in rising order is what puts each player's places in
            // grid order.
            for (int n : numbersOf(*cell.players))
                byPlayer_[n].push_back({r, c});
        }
    }
}

const GridCells::CellData& GridCells::at(int row, int court) const {
    static const CellData none;
    if (row < 1 || row > rows_ || court < 1 || court > courts_)
        return none;
    return cells_[static_cast<size_t>(row * (courts_ + 1) + court)];
}

const std::vector<GridCells::Place>& GridCells::cellsOf(int player) const {
    static const std::vector<Place> none;
    const auto it = byPlayer_.find(player);
    return it == byPlayer_.end() ? none : it->second;
}

std::vector<int> GridCells::numbersOf(const MatchCodes::Players& p) {
    std::vector<int> out;
    for (int n : {p.one.player, p.one.partner, p.two.player, p.two.partner})
        if (n > 0 && std::find(out.begin(), out.end(), n) == out.end())
            out.push_back(n);
    return out;
}
