#include "tournament/draws/EntryOrder.h"

#include "platform/Cell.h"
#include "platform/RandomSource.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <algorithm>

namespace EntryOrder {

namespace {
constexpr double Unseeded = 100;
} // namespace

int slotHolding(const Table& players, int row, int event) {
    for (int slot = 1; slot <= 6; ++slot)
        if (players.toInt(row, Rows::enteredEventField(slot)) == event)
            return slot;
    return 0;
}

std::vector<int> enteredRows(const Table& players, int event) {
    std::vector<int> rows;
    for (int r = 0; r < players.rowCount(); ++r)
        if (slotHolding(players, r, event))
            rows.push_back(r);
    return rows;
}

std::vector<Entrant> entrantsOf(const Table& players, const std::vector<int>& rows) {
    std::vector<Entrant> out;
    out.reserve(rows.size());
    for (int r : rows) {
        const QVariant& seed = players.value(r, PD::Seed);
        out.push_back({r, Cell::isNumber(seed) ? Cell::toNumber(seed) : Unseeded,
                       players.text(r, PD::ClubBelongsTo), players.text(r, PD::PlayersSurnameName),
                       players.text(r, PD::PlayersChristianName)});
    }
    return out;
}

std::vector<int> seedingOrder(std::vector<Entrant> entrants, const Options& options,
                              RandomSource& random) {
    if (!options.alphabetical)
        for (int i = static_cast<int>(entrants.size()) - 1; i > 0; --i)
            std::swap(entrants[static_cast<size_t>(i)],
                      entrants[static_cast<size_t>(random.bounded(i + 1))]);

    // Negative when a comes before b, by the keys the options choose.
    auto compare = [&](const Entrant& a, const Entrant& b) {
        if (options.separateSeeds && a.seed != b.seed)
            return a.seed < b.seed ? -1 : 1;
        if (options.separateClubs) {
            const int c = QString::compare(a.club, b.club, Qt::CaseSensitive);
            if (c != 0)
                return -c; // descending
        }
        if (options.alphabetical) {
            const int s = QString::compare(a.surname, b.surname, Qt::CaseInsensitive);
            if (s != 0)
                return s;
            return QString::compare(a.given, b.given, Qt::CaseInsensitive);
        }
        return 0;
    };
    std::stable_sort(entrants.begin(), entrants.end(),
                     [&](const Entrant& a, const Entrant& b) { return compare(a, b) < 0; });
    std::vector<int> rows;
    rows.reserve(entrants.size());
    for (const Entrant& e : entrants)
        rows.push_back(e.row);
    return rows;
}

DrawRecords::EntryKind entryKindOf(int eventType) {
    switch (eventType) {
    case 0:
    case 1:
        return DrawRecords::Singles;
    case 2:
    case 3:
        return DrawRecords::Doubles;
    default:
        return DrawRecords::Mixed;
    }
}

} // namespace EntryOrder
