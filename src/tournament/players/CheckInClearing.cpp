/*
 * Checks all players out together, except those on or called to a court, and sets the draw marks
 * back to unavailable. clearAllCheckIns gathers the busy numbers first, then rewrites the player
 * records, the knock-out states and the round-robin states in turn. Status codes are left
 * unwritten, so the knock-out pass can still read them through busyIn. Round-robin rows are judged
 * by their own two states instead.
 */
#include "tournament/players/CheckInClearing.h"

#include "platform/Cell.h"
#include "platform/Dates.h"
#include "platform/Table.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/players/PlayerRecords.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

#include <unordered_set>

namespace {

// Empty and 0 both mean nobody. A missing member's -1 does count as present, so its mark is set
// back as well.
bool present(const QVariant& number) {
    return !Cell::isEmpty(number) && !Cell::same(number, 0);
}

bool rowBusy(const Table& events, int row) {
    for (int field : {EV::RrPlayerState, EV::RrPartnerState})
        if (events.holds(row, field, StoredCodes::ScheduledNext) ||
            events.holds(row, field, StoredCodes::Playing))
            return true;
    return false;
}

// The status of a player on or called to a court in the event.
bool busyIn(const Table& players, const PlayerIndex& index, const QVariant& number, int event) {
    if (!present(number))
        return false;
    const int row = index.rowOf(Cell::toInt(number));
    if (row < 0)
        return false;
    const StoredCodes::PlayerStatus status =
        StoredCodes::playerStatusOf(players.value(row, PD::PlayerStatus));
    // The event has to match too: a player called in event 3 holds back entries of event 3, while
    // the same player's knock-out entries in event 5 are made unavailable.
    return status.kind != StoredCodes::PlayerStatus::Free &&
           status.kind != StoredCodes::PlayerStatus::Other && status.event == event;
}

// Leaves empty cells alone, which saves many writes when the long run of match times is cleared
// for each player.
void clearIfFilled(Table& table, int row, int field) {
    if (!table.isEmpty(row, field))
        table.set(row, field, QStringLiteral(""));
}

} // namespace

void clearAllCheckIns(Table& players, Table& events, const QTime& now) {
    const int rows = events.rowCount();
    // Built once for the whole run; it stays right because nothing below writes a player number.
    const PlayerIndex index(players);

    // Who stays checked in: the players of round-robin rows playing or
    // called next, and every player whose status code says so.
    std::unordered_set<int> busy;
    for (const Rows::EventSheet& sheet : Rows::everyRrSheet()) {
        if (events.isEmpty(sheet.firstRow(), EV::RrSheetUsed))
            continue;
        for (int p = 1; p <= Rows::RrPositions; ++p) {
            const int r = sheet.entryRow(p);
            if (!rowBusy(events, r))
                continue;
            // One busy state is enough to keep both members of the row checked in.
            for (int field : {EV::RrPlayerNumber, EV::RrPartnerNumber})
                if (present(events.value(r, field)))
                    busy.insert(events.toInt(r, field));
        }
    }
    // The status codes add the knock-out players, whose boxes the loop above does not read.
    for (int r = 0; r < players.rowCount(); ++r) {
        const auto kind = StoredCodes::playerStatusOf(players.value(r, PD::PlayerStatus)).kind;
        if (kind == StoredCodes::PlayerStatus::Next || kind == StoredCodes::PlayerStatus::Playing)
            busy.insert(players.toInt(r, PD::PlayerNumber));
    }

    const QString time = Dates::formatTime(now);
    for (int r = 0; r < players.rowCount(); ++r) {
        // A record without a number is ruled out first, so it never stays, whatever toInt makes of
        // the empty cell.
        const bool stays = !players.isEmpty(r, PD::PlayerNumber) &&
                           busy.count(players.toInt(r, PD::PlayerNumber)) > 0;
        players.set(r, PD::CheckedIn, stays ? 1 : 0);
        // Reset for the players who stay as well, unlike their check-in mark.
        players.set(r, PD::TimeAvailable, PlayerRecords::DefaultTimeAvailable);
        // Three cases: a player who leaves loses the time, one who stays keeps the time already
        // there, and one who stays without a time gets `now`, so that no checked-in record lacks
        // one.
        if (!stays)
            clearIfFilled(players, r, PD::CheckInTime);
        else if (players.isEmpty(r, PD::CheckInTime))
            players.set(r, PD::CheckInTime, time);
        // Thirty fields in a row, emptied for busy players too.
        for (int f = PD::MatchTime1; f <= PD::MatchTime1 + 29; ++f)
            clearIfFilled(players, r, f);
    }

    for (int code : KoBracket::MatchRoundCodes) {
        const int base = Rows::koGroupBase(code);
        const int field = base + EV::KoEntryState;
        for (int r = 0; r < rows; r += KoBracket::rowStep(code)) {
            const QString state = events.text(r, field);
            // An empty state stays empty, and one already unavailable needs no write.
            if (state.isEmpty() || state == StoredCodes::UnavailableKoEntryState)
                continue;
            // A leading 0 is a call to play next and a leading 1 a match in play; the whole state
            // is then kept, the partner's character included.
            if (state.startsWith(QLatin1Char('0')) || state.startsWith(QLatin1Char('1')))
                continue;
            const int event = Rows::eventOfKoRow(r);
            // A state that shows no call may still belong to someone whose status names this
            // event. Either member being busy keeps both characters.
            if (busyIn(players, index, events.value(r, base + EV::KoPlayerNumber), event) ||
                busyIn(players, index, events.value(r, base + EV::KoPartnerNumber), event))
                continue;
            events.set(r, field, StoredCodes::UnavailableKoEntryState);
        }
    }

    for (const Rows::EventSheet& sheet : Rows::everyRrSheet()) {
        if (events.isEmpty(sheet.firstRow(), EV::RrSheetUsed))
            continue;
        for (int p = 1; p <= Rows::RrPositions; ++p) {
            const int r = sheet.entryRow(p);
            // The knock-out pass wrote only knock-out states, so this test answers as it did when
            // the busy numbers were gathered, and the rows held then are held now.
            if (rowBusy(events, r))
                continue;
            // Each member is tested separately, so in singles the empty partner's state is not
            // written.
            if (present(events.value(r, EV::RrPlayerNumber)))
                events.set(r, EV::RrPlayerState, StoredCodes::Unavailable);
            if (present(events.value(r, EV::RrPartnerNumber)))
                events.set(r, EV::RrPartnerState, StoredCodes::Unavailable);
        }
    }
}
