#include "tournament/players/PlayerIndex.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"

#include <climits>

PlayerIndex::PlayerIndex(const Table& players) : players_(players) {
    rows_.reserve(static_cast<size_t>(players.rowCount()));
    constexpr int none = INT_MIN;
    for (int r = 0; r < players.rowCount(); ++r) {
        // The number kept as a whole number, else read from the cell.
        int n = players.toInt(r, PD::PlayerNumber, none);
        if (n == none) {
            const QVariant& v = players.value(r, PD::PlayerNumber);
            if (!Cell::isNumber(v))
                continue;
            n = Cell::toInt(v);
        }
        rows_.emplace(n, r); // keeps the first row of a number
    }
}

const NamesakeMarks& PlayerIndex::namesakes() const {
    if (!namesakes_)
        namesakes_.emplace(players_);
    return *namesakes_;
}

int PlayerIndex::rowOf(int number) const {
    const auto it = rows_.find(number);
    return it == rows_.end() ? -1 : it->second;
}
