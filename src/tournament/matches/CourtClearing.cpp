/*
 * Lists the courts that have a match now or next and takes either match off its court without a
 * result. The list is read from the court rows, and its event numbers, 0 for none, are in the form
 * clearHalf takes. clearHalf empties the court's row first, so the event has to be read from there
 * beforehand and passed in. It then finds what belongs to the match by half, event and court:
 * first in the players' status codes, then in the event's knock-out boxes and round-robin rows.
 */
#include "tournament/matches/CourtClearing.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/courts/CourtNamesakes.h"
#include "tournament/draws/CourtMark.h"
#include "tournament/matches/CourtMoves.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

namespace CourtClearing {

namespace {

// A single blank rather than an empty text; eventNumber trims it away and so reads it as 0.
const QString NoEvent = QStringLiteral(" ");
const QString NoneScheduled = QStringLiteral("None Sheduled");

// Blank cells, NoEvent among them, give 0 without reaching the conversion; " 7 " gives 7.
int eventNumber(const QString& cell) {
    return cell.trimmed().isEmpty() ? 0 : Cell::toInt(QVariant(cell.trimmed()));
}

// Relies on the four name fields of a half following one another from `firstLine`: offsets 0 and 1
// are the first side, 2 and 3 the second.
QString playersOf(const Table& entryFees, const CourtNamesakes& namesakes, int row, int firstLine) {
    auto name = [&](int k) { return namesakes.shown(entryFees, row, firstLine + k); };
    return name(0) + QStringLiteral("  ") + name(1) + QStringLiteral("\r\n") + name(2) +
           QStringLiteral("  ") + name(3);
}

// Every box of the event's knock-out block that holds the half's mark for
// the court, the champion's included.
void removeMark(Table& events, int event, Half half, int court) {
    const int block = Rows::koBlockRow(event);
    for (int code : KoBracket::BoxRoundCodes) {
        const int field = Rows::koGroupBase(code) + EV::KoEntryName;
        const int step = KoBracket::rowStep(code);
        for (int line = 0; line < KoBracket::Lines; line += step) {
            const int row = block + line;
            if (row >= events.rowCount())
                return;
            const QString text = events.text(row, field);
            const bool halfMark =
                half == Half::Now ? CourtMark::isNow(text) : CourtMark::isNext(text);
            // Half and court must both match, so winners' names, marks for other courts and this
            // court's mark for the other half all stay.
            if (halfMark && CourtMark::courtOf(text) == court)
                events.set(row, field, QStringLiteral(""));
        }
    }
}

// Frees the player of a round-robin row and gives the row's state the
// player's check-in; a number no record holds leaves the place unavailable.
void freeRowMember(Table& events, Table& players, const PlayerIndex& index, int row,
                   int numberField, int stateField) {
    const int playerRow = index.rowOf(events.toInt(row, numberField));
    bool checkedIn = false;
    if (playerRow >= 0) {
        players.set(playerRow, PD::PlayerStatus, QString::number(StoredCodes::FreePlayerStatus));
        checkedIn = players.holds(playerRow, PD::CheckedIn, 1);
    }
    events.set(row, stateField, checkedIn ? StoredCodes::Available : StoredCodes::Unavailable);
}

void clearRoundRobin(Table& events, Table& players, int event, Half half, int court) {
    const int courtField = half == Half::Now ? EV::RrCourtNow : EV::RrCourtNext;
    const int opponentField = half == Half::Now ? EV::RrOpponentNow : EV::RrOpponentNext;
    const PlayerIndex index(players);
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event)) {
        for (int position = 1; position <= Rows::RrPositions; ++position) {
            const int row = sheet.entryRow(position);
            if (row >= events.rowCount())
                return;
            // Both lines of a match carry the court themselves, so each is found and emptied on
            // its own and the opponent's position need not be followed.
            if (!events.holds(row, courtField, court))
                continue;
            events.set(row, courtField, 0);
            events.set(row, opponentField, 0);
            freeRowMember(events, players, index, row, EV::RrPlayerNumber, EV::RrPlayerState);
            const QVariant& partner = events.value(row, EV::RrPartnerNumber);
            // With an empty or 0 partner there is nobody to free, and the partner's state is left
            // as it is. A -1 does go through, and its place becomes unavailable if no record holds
            // that number.
            if (!Cell::isEmpty(partner) && !Cell::same(partner, 0))
                freeRowMember(events, players, index, row, EV::RrPartnerNumber, EV::RrPartnerState);
        }
    }
}

} // namespace

int Item::nowEventNumber() const {
    return eventNumber(nowEvent);
}

int Item::nextEventNumber() const {
    return eventNumber(nextEvent);
}

QString Item::text() const {
    return QStringList{QString::number(court), nowEvent, nowPlayers, nextEvent, nextPlayers}.join(
        QLatin1Char('\t'));
}

std::vector<Item> items(const Table& entryFees, const CourtNamesakes& namesakes) {
    std::vector<Item> out;
    for (int r = 0; r < entryFees.rowCount(); ++r) {
        // The event cell decides whether a half has a match, not the name lines. A court with just
        // one half filled is still listed, with placeholders for the other.
        const bool now = !entryFees.isEmpty(r, EF::OnCourtEvent);
        const bool next = !entryFees.isEmpty(r, EF::NextCourtEvent);
        if (!now && !next)
            continue;
        const int court = entryFees.toInt(r, EF::CourtNumber);
        // The court's own row: a row without a court, or a second row of a
        // court, is no court of the list.
        if (court <= 0 || Rows::courtRow(entryFees, court) != r)
            continue;
        Item item;
        item.court = court;
        item.nowEvent = now ? entryFees.text(r, EF::OnCourtEvent) : NoEvent;
        item.nowPlayers =
            now ? playersOf(entryFees, namesakes, r, EF::OnCourtLine1) : NoneScheduled;
        item.nextEvent = next ? entryFees.text(r, EF::NextCourtEvent) : NoEvent;
        item.nextPlayers =
            next ? playersOf(entryFees, namesakes, r, EF::NextCourtLine1) : NoneScheduled;
        out.push_back(item);
    }
    return out;
}

void clearHalf(Table& events, Table& players, Table& entryFees, int court, Half half, int event) {
    if (half == Half::Now)
        CourtMoves::clearNow(entryFees, court);
    else
        CourtMoves::clearNext(entryFees, court);
    const StoredCodes::PlayerStatus::Kind kind =
        half == Half::Now ? StoredCodes::PlayerStatus::Playing : StoredCodes::PlayerStatus::Next;
    // The whole player table is searched instead of the numbers in the draw, so a player who still
    // carries the code is freed even if the draw no longer names them.
    for (int r = 0; r < players.rowCount(); ++r) {
        const StoredCodes::PlayerStatus status =
            StoredCodes::playerStatusOf(players.value(r, PD::PlayerStatus));
        // Clearing the match now on court 2 leaves the players called next to court 2 untouched,
        // since their code is of the other kind.
        if (status.kind == kind && status.event == event && status.court == court)
            players.set(r, PD::PlayerStatus, QString::number(StoredCodes::FreePlayerStatus));
    }
    // Outside 1 to MaxEvents there is no draw to search; this includes the 0 that stands for no
    // event. The court's row and the statuses have been dealt with by then.
    if (event < 1 || event > Rows::MaxEvents)
        return;
    // The kind of draw is not asked for: both are searched, and the one without a line or box for
    // this court and half stays unchanged.
    removeMark(events, event, half, court);
    clearRoundRobin(events, players, event, half, court);
}

} // namespace CourtClearing
