#include "tournament/players/PlayerIndex.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"

#include <climits>

PlayerIndex::PlayerIndex(const Table& players) : players_(players) {
    const int count = players.rowCount();
    // Room for numbers up to a few times the rows: what lies beyond is kept
    // in the map.
    const int listed = 4 * count + 64;
    rowByNumber_.assign(static_cast<size_t>(listed), -1);
    constexpr int none = INT_MIN;
    for (int r = 0; r < count; ++r) {
        // The number kept as a whole number, else read from the cell.
        int n = players.toInt(r, PD::PlayerNumber, none);
        if (n == none) {
            const QVariant& v = players.value(r, PD::PlayerNumber);
            if (!Cell::isNumber(v))
                continue;
            n = Cell::toInt(v);
        }
        // The first row of a number is kept.
        if (n >= 0 && n < listed) {
            int& row = rowByNumber_[static_cast<size_t>(n)];
            if (row < 0)
                row = r;
        } else {
            rows_.emplace(n, r);
        }
    }
}

const NamesakeMarks& PlayerIndex::namesakes() const {
    if (!namesakes_)
        namesakes_.emplace(players_);
    return *namesakes_;
}

int PlayerIndex::rowOf(int number) const {
    if (number >= 0 && number < static_cast<int>(rowByNumber_.size()))
        return rowByNumber_[static_cast<size_t>(number)];
    const auto it = rows_.find(number);
    return it == rows_.end() ? -1 : it->second;
}
