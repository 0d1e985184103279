#include "tournament/board/BoardRrColour.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

namespace BoardRrColour {

namespace {

// Both entries on the same court (a number other than 0) in this field.
bool sameCourt(const Table& events, int rowA, int rowB, int field) {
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
    const int a = Rows::rrEntryRow(event, sheet, match.first);
    const int b = Rows::rrEntryRow(event, sheet, match.second);
    if (!events.isEmpty(a, Rows::rrGamesField(match.second)) &&
        !events.isEmpty(b, Rows::rrGamesField(match.first)))
        return DrawStatus::Played;
    if (sameCourt(events, a, b, EV::RrCourtNow))
        return DrawStatus::Playing;
    if (sameCourt(events, a, b, EV::RrCourtNext))
        return DrawStatus::Next;
    const bool pairs = events.toInt(Rows::rrSheetRow(event, sheet), EV::RrSheetKind) != 0;
    return entryAvailable(events, players, a, pairs) && entryAvailable(events, players, b, pairs)
               ? DrawStatus::Available
               : DrawStatus::Unavailable;
}

} // namespace BoardRrColour
