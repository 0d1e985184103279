/*
 * Turns stored round-robin rows into one status per match, testing the conditions in a fixed order
 * so that the first one met decides. The single-match call goes through the whole-sheet call, so
 * both follow the same rules. Played and court tests read the table for each match, while
 * availability, which also looks up player records, is kept by position for the length of one
 * call. Nothing is kept between calls, so a later call sees changed rows.
 */
#include "tournament/board/BoardRrColour.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/draws/RrScores.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

#include <array>

namespace BoardRrColour {

namespace {

// Both entries on the same court (a number other than 0) in this field.
bool sameCourt(const Table& events, int rowA, int rowB, int field) {
    // Both numbers must be non-zero besides the texts agreeing: two entries with court 0 are not
    // together on a court.
    const QVariant& a = events.value(rowA, field);
    const QVariant& b = events.value(rowB, field);
    return Cell::toInt(a) != 0 && Cell::toInt(b) != 0 && Cell::text(a) == Cell::text(b);
}

// Called to a court anywhere, by the player's own record; a number that no
// record carries is not.
bool busy(const PlayerIndex& players, int number) {
    const int row = players.rowOf(number);
    return row >= 0 && !StoredCodes::isFree(players.players().value(row, PD::PlayerStatus));
}

// In singles a number without a player record still passes, as busy() answers false for it; pairs
// refuse 0 and -1 for either member before asking.
bool entryAvailable(const Table& events, const PlayerIndex& players, int row, bool pairs) {
    if (!Cell::same(events.value(row, EV::RrPlayerState), StoredCodes::Available))
        return false;
    const int player = Cell::toInt(events.value(row, EV::RrPlayerNumber));
    if (!pairs)
        return !busy(players, player);
    const int partner = Cell::toInt(events.value(row, EV::RrPartnerNumber));
    return Cell::same(events.value(row, EV::RrPartnerState), StoredCodes::Available) &&
           player != 0 && player != -1 && partner != 0 && partner != -1 && !busy(players, player) &&
           !busy(players, partner);
}

} // namespace

DrawStatus matchStatus(const Table& events, const PlayerIndex& players, int event, int sheet,
                       const RrMatchOrder::Match& match) {
    // One match in gives exactly one status out, so front() has an element.
    return sheetStatuses(events, players, event, sheet, {match}).front();
}

std::vector<DrawStatus> sheetStatuses(const Table& events, const PlayerIndex& players, int event,
                                      int sheet, const std::vector<RrMatchOrder::Match>& matches) {
    const bool pairs = events.toInt(Rows::rrSheetRow(event, sheet), EV::RrSheetKind) != 0;
    // By position: -1 not read yet, else 0 or 1.
    std::array<signed char, Rows::RrPositions + 1> known;
    known.fill(-1);
    auto available = [&](int position, int row) {
        // A position outside the array has no slot and is worked out each time.
        if (position < 0 || position >= static_cast<int>(known.size()))
            return entryAvailable(events, players, row, pairs);
        signed char& k = known[static_cast<size_t>(position)];
        if (k < 0)
            k = entryAvailable(events, players, row, pairs) ? 1 : 0;
        return k != 0;
    };
    std::vector<DrawStatus> out;
    out.reserve(matches.size());
    for (const RrMatchOrder::Match& match : matches) {
        const int a = Rows::rrEntryRow(event, sheet, match.first);
        const int b = Rows::rrEntryRow(event, sheet, match.second);
        // The order of the branches is the rule: entries still sharing a court after their score
        // is in give Played, not Playing. The second entry's availability is not read when the
        // first already fails.
        if (RrScores::played(events, event, sheet, match.first, match.second))
            out.push_back(DrawStatus::Played);
        else if (sameCourt(events, a, b, EV::RrCourtNow))
            out.push_back(DrawStatus::Playing);
        else if (sameCourt(events, a, b, EV::RrCourtNext))
            out.push_back(DrawStatus::Next);
        else
            out.push_back(available(match.first, a) && available(match.second, b)
                              ? DrawStatus::Available
                              : DrawStatus::Unavailable);
    }
    return out;
}

} // namespace BoardRrColour
