/*
 * Keeps the players' check-in records and the availability marks of their draw entries in step.
 * For one player, setCheckedIn finds the record, refuses a busy player, has markDraws change the
 * draws and then writes the record. For everybody, checkAllIn writes all records and
 * markAllAvailable raises the marks. Both marking functions share the two walks below: a knock-out
 * state is a text with the player's character before the partner's, while a round-robin row has a
 * field for each. dueForCheckIn only picks numbers and writes nothing.
 */
#include "tournament/players/CheckIn.h"

#include "platform/Cell.h"
#include "platform/Dates.h"
#include "platform/RowWrites.h"
#include "platform/Table.h"
#include "tournament/players/PlayerRecords.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

namespace CheckIn {

namespace {

// Runs `mark` on every knock-out box of every draw that holds a player
// number, with the box's row and the first field of its round's group.
template <typename Mark> void forEachKoEntry(Table& events, Mark mark) {
    // Each round has its own group of fields and its own spacing of rows, so base and step both
    // follow from the code. A box with an empty player number is passed over even when it names a
    // partner.
    const int rows = events.rowCount();
    for (int code : KoBracket::MatchRoundCodes) {
        const int base = Rows::koGroupBase(code);
        for (int r = 0; r < rows; r += KoBracket::rowStep(code))
            if (!events.isEmpty(r, base + EV::KoPlayerNumber))
                mark(r, base);
    }
}

// Runs `mark` on the entry rows (positions 1 to 8) of every round-robin sheet in use.
template <typename Mark> void forEachRrEntry(Table& events, Mark mark) {
    for (const Rows::EventSheet& sheet : Rows::everyRrSheet()) {
        // The used mark is read from the sheet's first row alone. Sheets without it keep whatever
        // states they hold.
        if (events.isEmpty(sheet.firstRow(), EV::RrSheetUsed))
            continue;
        // Positions without an entry are visited too, so `mark` has to test the numbers itself.
        for (int p = 1; p <= Rows::RrPositions; ++p)
            mark(sheet.entryRow(p));
    }
}

} // namespace

bool isBusy(const Table& players, int number) {
    for (int r = 0; r < players.rowCount(); ++r) {
        const QVariant& n = players.value(r, PD::PlayerNumber);
        if (Cell::isEmpty(n) || !Cell::same(n, number))
            continue;
        // A free record does not end the search: should two records share the number, one busy
        // record is enough.
        if (!StoredCodes::isFree(players.value(r, PD::PlayerStatus)))
            return true;
    }
    return false;
}

// Overwrites the old mark whatever it was, a called or playing one included, which is why
// setCheckedIn asks isBusy first.
void markDraws(Table& events, int number, bool checkedIn) {
    const StoredCodes::DrawState state =
        checkedIn ? StoredCodes::Available : StoredCodes::Unavailable;
    const QString d = QString::number(state);
    forEachKoEntry(events, [&](int r, int base) {
        if (Cell::same(events.value(r, base + EV::KoPlayerNumber), number)) {
            // Only the player's character is replaced: "24" becomes "44" on checking in, and the
            // partner's 4 is kept.
            const QString old = events.text(r, base + EV::KoEntryState);
            events.set(r, base + EV::KoEntryState, d + old.right(1));
        }
        if (Cell::same(events.value(r, base + EV::KoPartnerNumber), number)) {
            // The state is read again here, so a change just made to the player's character is not
            // lost.
            const QString old = events.text(r, base + EV::KoEntryState);
            events.set(r, base + EV::KoEntryState, old.left(1) + d);
        }
    });
    forEachRrEntry(events, [&](int r) {
        if (Cell::same(events.value(r, EV::RrPlayerNumber), number))
            events.set(r, EV::RrPlayerState, state);
        if (Cell::same(events.value(r, EV::RrPartnerNumber), number))
            events.set(r, EV::RrPartnerState, state);
    });
}

Outcome setCheckedIn(Table& players, Table& events, int number, bool in, const QTime& now) {
    // Both refusals come before the first write, so a refused call leaves the two tables as they
    // were. An unknown number is reported as NoPlayer before its status is looked at.
    const int row = PlayerRecords::rowOfNumber(players, number);
    if (row < 0)
        return Outcome::NoPlayer;
    if (isBusy(players, number))
        return Outcome::Busy;
    markDraws(events, number, in);
    players.set(row, PD::CheckedIn, in ? 1 : 0);
    // Checking out empties the time, so an old arrival does not stay beside a cleared mark.
    players.set(row, PD::CheckInTime, in ? Dates::formatTime(now) : QStringLiteral(""));
    return Outcome::Done;
}

void markAllAvailable(Table& events) {
    // Gathered and written row by row: a row holds several rounds' states.
    RowWrites writes;
    // A player number other than 0 (no entry) and -1 (a missing member).
    const auto entered = [&](int r, int field) {
        return !events.holds(r, field, 0) && !events.holds(r, field, -1);
    };
    const QChar unavailable = QString::number(StoredCodes::Unavailable).at(0);
    const QChar available = QString::number(StoredCodes::Available).at(0);
    forEachKoEntry(events, [&](int r, int base) {
        // The player's mark is the state's first character, the partner's
        // its second; a state of another length is left as it is.
        const bool player = entered(r, base + EV::KoPlayerNumber);
        const bool partner = !events.holds(r, base + EV::KoPartnerNumber, 0);
        if (!player && !partner)
            return;
        const int field = base + EV::KoEntryState;
        const QString old = events.text(r, field);
        if (old.size() != 2)
            return;
        // Each character is decided by itself and only unavailable changes: "24" becomes "44",
        // while "14" stays as it is, its 1 being a match in play.
        const QChar state[2] = {player && old[0] == unavailable ? available : old[0],
                                partner && old[1] == unavailable ? available : old[1]};
        // States that come out the same are not queued, which spares the table needless writes.
        if (state[0] != old[0] || state[1] != old[1])
            writes.add(r, field, QString(state, 2));
    });
    forEachRrEntry(events, [&](int r) {
        const auto busy = [&](int field) {
            return events.holds(r, field, StoredCodes::ScheduledNext) ||
                   events.holds(r, field, StoredCodes::Playing);
        };
        // One called or playing state holds back the whole row, the other member's mark included.
        if (busy(EV::RrPlayerState) || busy(EV::RrPartnerState))
            return;
        if (entered(r, EV::RrPlayerNumber) &&
            events.holds(r, EV::RrPlayerState, StoredCodes::Unavailable))
            writes.add(r, EV::RrPlayerState, StoredCodes::Available);
        if (!events.holds(r, EV::RrPartnerNumber, 0) &&
            events.holds(r, EV::RrPartnerState, StoredCodes::Unavailable))
            writes.add(r, EV::RrPartnerState, StoredCodes::Available);
    });
    // Both walks only read; the changes go in together afterwards, so no test above meets a state
    // altered in the same pass.
    writes.writeTo(events);
}

void checkAllIn(Table& players, Table& events, const QTime& now) {
    // Formatted once, so that every record gets the same text.
    const QString time = Dates::formatTime(now);
    players.setEveryRow({{PD::CheckedIn, 1}, {PD::CheckInTime, time}});
    // Players on court are checked in above as well, but their called or playing marks survive,
    // since this raises only unavailable ones.
    markAllAvailable(events);
}

QTime availableTime(const QString& text) {
    return Dates::parseTime(text);
}

std::vector<int> dueForCheckIn(const Table& players, const QTime& now) {
    std::vector<int> due;
    for (int r = 0; r < players.rowCount(); ++r) {
        if (players.isEmpty(r, PD::PlayersSurnameName) || players.isEmpty(r, PD::PlayerNumber))
            continue;
        if (!players.isEmpty(r, PD::CheckedIn) && !players.holds(r, PD::CheckedIn, 0))
            continue;
        // Validity is tested first because an invalid QTime orders before every valid one and
        // would count as due. At 14:30 a player available from 14:30 is due, one from 15:00 is
        // not.
        const QTime available = availableTime(players.text(r, PD::TimeAvailable));
        if (!available.isValid() || available > now)
            continue;
        // Status is not looked at here, so a player on court can be in the list; setCheckedIn
        // answers Busy for that one.
        due.push_back(players.toInt(r, PD::PlayerNumber));
    }
    return due;
}

} // namespace CheckIn
