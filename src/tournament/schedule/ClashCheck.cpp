/*
 * Marks the cells of a schedule grid that clash or wait, and counts the players doubled inside a
 * slot. The check walks the slots once from top to bottom, holding the sorted player numbers of
 * the current slot and the next, so that equal numbers can be found by stepping through both
 * lists. Clashes are collected as flags and turned into a list at the end, while waiting cells are
 * listed as they are met. The event tests read the entry fees table, and an event number out of
 * range is neither doubles nor knock-out.
 */
#include "tournament/schedule/ClashCheck.h"

#include "platform/Table.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/schedule/KnockoutOrder.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"

#include <algorithm>
#include <utility>

namespace ClashCheck {

namespace {

// Events count from 1 and are rows of the table, so the number must lie inside both the fixed
// maximum and the rows present before the table is asked about it.
bool validEvent(const Table& entryFees, int event) {
    return event >= 1 && event <= Rows::MaxEvents && event < entryFees.rowCount();
}

} // namespace

// Zero and negative numbers both count as unknown. A doubles side with player 12 and partner 0 is
// decided, since one known member is enough; in singles the partner is ignored.
bool undecided(const MatchCodes::Players& p, bool doubles) {
    if (doubles)
        return (p.one.player <= 0 && p.one.partner <= 0) ||
               (p.two.player <= 0 && p.two.partner <= 0);
    return p.one.player <= 0 || p.two.player <= 0;
}

bool isDoubles(const Table& entryFees, int event) {
    return validEvent(entryFees, event) && EventCategories::takesPairs(entryFees, event);
}

bool isKnockout(const Table& entryFees, int event) {
    return validEvent(entryFees, event) && TournamentSettings(entryFees).eventIsKnockout(event);
}

Result check(const GridCells& cells, const Table& entryFees, bool playedShown) {
    const int rows = cells.rows();
    const int courts = cells.courts();
    // Slots and courts count from 1, so row 0 and column 0 stay unused. With 3 courts, slot 2
    // court 1 is flag 2 * 4 + 1 = 9.
    std::vector<char> clash(static_cast<size_t>((rows + 2) * (courts + 1)), 0);
    auto mark = [&](int r, int c) { clash[static_cast<size_t>(r * (courts + 1) + c)] = 1; };
    Result out;

    // Each slot's player numbers with their courts, sorted by number.
    auto slotPlayers = [&](int r) {
        std::vector<std::pair<int, int>> v;
        // Past the last slot the list is empty, so the look-ahead from the final slot finds no
        // shared players and marks nothing below the grid.
        if (r < 1 || r > rows)
            return v;
        for (int c = 1; c <= courts; ++c) {
            const auto& cell = cells.at(r, c);
            if (cell.holdsMatch && cell.players)
                for (int n : GridCells::numbersOf(*cell.players))
                    v.emplace_back(n, c);
        }
        // Sorting puts equal numbers side by side, which both walks below depend on.
        std::sort(v.begin(), v.end());
        return v;
    };

    // Each event's kind, read once: 1 knock-out singles, 2 knock-out
    // doubles, -1 not a knock-out, 0 not read yet.
    std::vector<signed char> kinds(Rows::MaxEvents + 1, 0);
    auto kindOf = [&](int event) {
        if (event < 1 || event > Rows::MaxEvents)
            return -1;
        // A reference into the cache, so the assignment below is kept for later matches of the
        // same event.
        signed char& kind = kinds[static_cast<size_t>(event)];
        if (kind == 0)
            kind = isKnockout(entryFees, event) ? (isDoubles(entryFees, event) ? 2 : 1) : -1;
        return static_cast<int>(kind);
    };

    std::vector<std::pair<const MatchCodes::MatchCode*, int>> nextKnockouts;
    std::vector<std::pair<int, int>> here = slotPlayers(1);
    for (int r = 1; r <= rows; ++r) {
        std::vector<std::pair<int, int>> next = slotPlayers(r + 1);
        // One slot: a number in two courts marks every court holding it.
        for (size_t i = 0; i < here.size();) {
            // From i up to j is the run of one number. With (5,1), (5,3), (8,2) the first run has
            // length 2 and marks courts 1 and 3; the run of 8 has length 1 and marks nothing.
            size_t j = i;
            while (j < here.size() && here[j].first == here[i].first)
                ++j;
            if (j - i > 1)
                for (size_t k = i; k < j; ++k)
                    mark(r, here[k].second);
            i = j;
        }
        // The next slot: a number in both marks both sides.
        for (size_t i = 0, j = 0; i < here.size() && j < next.size();) {
            // The smaller number cannot occur in the other list any more, so only its side moves
            // on.
            if (here[i].first < next[j].first) {
                ++i;
            } else if (next[j].first < here[i].first) {
                ++j;
            } else {
                // The number is copied because i and j move past its whole run below; every court
                // holding it is marked first, on both sides.
                const int n = here[i].first;
                for (size_t a = i; a < here.size() && here[a].first == n; ++a)
                    mark(r, here[a].second);
                for (size_t b = j; b < next.size() && next[b].first == n; ++b)
                    mark(r + 1, next[b].second);
                while (i < here.size() && here[i].first == n)
                    ++i;
                while (j < next.size() && next[j].first == n)
                    ++j;
            }
        }
        // Knock-out matches: the next-round match in the next slot, and
        // whether a side waits on an earlier result. The next slot's
        // knock-out codes are gathered once for every match of this one.
        nextKnockouts.clear();
        // The last slot has no row below it to read.
        if (r < rows)
            for (int c2 = 1; c2 <= courts; ++c2) {
                const auto& other = cells.at(r + 1, c2);
                if (other.code && other.code->kind == MatchCodes::MatchCode::Knockout)
                    nextKnockouts.emplace_back(&*other.code, c2);
            }
        for (int c = 1; c <= courts; ++c) {
            const auto& cell = cells.at(r, c);
            if (!cell.holdsMatch || !cell.code ||
                cell.code->kind != MatchCodes::MatchCode::Knockout)
                continue;
            const MatchCodes::MatchCode& code = *cell.code;
            const auto nextRound = KnockoutOrder::nextMatch(code);
            if (nextRound && r < rows) {
                for (const auto& [other, c2] : nextKnockouts)
                    if (KnockoutOrder::sameMatch(*other, *nextRound)) {
                        mark(r, c);
                        mark(r + 1, c2);
                    }
            }
            // The clash above is marked from the match code alone; the waiting mark also needs the
            // event to be a knock-out in the entry fees now.
            const int kind = kindOf(code.event);
            if (kind < 0 || !cell.players)
                continue;
            if (code.played && !playedShown)
                continue;
            if (undecided(*cell.players, kind == 2))
                out.waiting.push_back({r, c});
        }
        here = std::move(next);
    }
    // Marks reach into the following slot and may repeat, so the list is built from the flags:
    // each cell comes once, row by row.
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= courts; ++c)
            if (clash[static_cast<size_t>(r * (courts + 1) + c)])
                out.clashes.push_back({r, c});
    return out;
}

int playersPlacedTwice(const GridCells& cells) {
    std::vector<int> twice;
    std::vector<int> slot;
    for (int r = 1; r <= cells.rows(); ++r) {
        slot.clear();
        for (int c = 1; c <= cells.courts(); ++c) {
            const auto& cell = cells.at(r, c);
            if (cell.holdsMatch && cell.players)
                for (int n : GridCells::numbersOf(*cell.players))
                    slot.push_back(n);
        }
        std::sort(slot.begin(), slot.end());
        // A number standing three times in a slot is added twice here, and again for other slots;
        // the count at the end removes these repeats. Collecting 4, 4 and 7 gives 2 players.
        for (size_t i = 1; i < slot.size(); ++i)
            if (slot[i] == slot[i - 1])
                twice.push_back(slot[i]);
    }
    std::sort(twice.begin(), twice.end());
    return static_cast<int>(std::unique(twice.begin(), twice.end()) - twice.begin());
}

} // namespace ClashCheck
