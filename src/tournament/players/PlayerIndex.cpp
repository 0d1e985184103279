#include "tournament/players/PlayerIndex.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"

PlayerIndex::PlayerIndex(const Table& players) : players_(players) {
    rows_.reserve(static_cast<size_t>(players.rowCount()));
    for (int r = 0; r < players.rowCount(); ++r) {
        const QVariant& n = players.value(r, PD::PlayerNumber);
        if (Cell::isNumber(n))
            rows_.emplace(Cell::toInt(n), r); // keeps the first row of a number
    }
}

int PlayerIndex::rowOf(int number) const {
    const auto it = rows_.find(number);
    return it == rows_.end() ? -1 : it->second;
}
