/*
 * Calls a round-robin match to a court, as the one playing now or the one next, and takes such a
 * call back. A call is stored in three places that must agree: the lines of the two entries on the
 * sheet, the players' records and the court's own row. Calling asks for a refusal first and then
 * commits; releasing finds the call from the lines and clears the three places. Taking a match off
 * builds on the release and lets the court's next match move up.
 */
#include "tournament/matches/RrCalls.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/draws/RrScores.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/matches/CourtMoves.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"
#include "tournament/store/StoredCodes.h"

namespace RrCalls {

namespace {

using CourtCalls::CalledTo;
using CourtCalls::Refusal;
using CourtCalls::Slot;

bool missing(int number) {
    return number == 0 || number == -1;
}

bool singles(const Table& events, const RrMatch& m) {
    // The kind of the sheet decides, not the partner fields: kind 0 is a sheet of single players.
    return readRrSheet(events, m.event, m.sheet).kind == 0;
}

// The call a line is under against the opponent's position.
std::optional<CalledTo> lineCall(const Table& events, int row, int opponent) {
    const QVariant& state = events.value(row, EV::RrPlayerState);
    if (Cell::same(state, StoredCodes::ScheduledNext) &&
        events.toInt(row, EV::RrOpponentNext) == opponent && events.toInt(row, EV::RrCourtNext) > 0)
        return CalledTo{Slot::Next, events.toInt(row, EV::RrCourtNext)};
    if (Cell::same(state, StoredCodes::Playing) &&
        events.toInt(row, EV::RrOpponentNow) == opponent && events.toInt(row, EV::RrCourtNow) > 0)
        return CalledTo{Slot::Now, events.toInt(row, EV::RrCourtNow)};
    return std::nullopt;
}

// Available when the player is checked in, unavailable when not, when
// nobody holds the number and when the member is missing.
StoredCodes::DrawState freeState(const Table& players, const PlayerIndex& index, int number) {
    // Row -1 stands for a missing member or an unknown number, and the test of the row must come
    // before the table is read with it.
    const int row = missing(number) ? -1 : index.rowOf(number);
    return row >= 0 && Cell::same(players.value(row, PD::CheckedIn), 1) ? StoredCodes::Available
                                                                        : StoredCodes::Unavailable;
}

void callLine(Table& events, int row, bool singlesSheet, const RrCall& call, int opponent) {
    const bool now = call.slot == Slot::Now;
    const auto state = now ? StoredCodes::Playing : StoredCodes::ScheduledNext;
    // A line without a partner keeps that side unavailable during the call, so it does not look as
    // if someone were playing there.
    const bool noPartner = singlesSheet || missing(events.toInt(row, EV::RrPartnerNumber));
    events.set(row, EV::RrPlayerState, state);
    // Next and now have their own court and opponent fields, and only those of the called slot are
    // written; lineCall later picks the pair to read by the state.
    events.set(row, now ? EV::RrCourtNow : EV::RrCourtNext, call.court);
    events.set(row, EV::RrPartnerState, noPartner ? StoredCodes::Unavailable : state);
    events.set(row, now ? EV::RrOpponentNow : EV::RrOpponentNext, opponent);
}

void releaseLine(Table& events, const Table& players, const PlayerIndex& index, int row,
                 bool singlesSheet, Slot slot) {
    const bool now = slot == Slot::Now;
    // The player may have been checked in or out since the call, so the state is worked out from
    // the record and not put back to a remembered value.
    events.set(row, EV::RrPlayerState,
               freeState(players, index, events.toInt(row, EV::RrPlayerNumber)));
    events.set(row, EV::RrPartnerState,
               singlesSheet ? StoredCodes::Unavailable
                            : freeState(players, index, events.toInt(row, EV::RrPartnerNumber)));
    // Only the fields of the released slot go back to 0, the value lineCall takes as no court.
    events.set(row, now ? EV::RrCourtNow : EV::RrCourtNext, 0);
    events.set(row, now ? EV::RrOpponentNow : EV::RrOpponentNext, 0);
}

} // namespace

CourtCalls::Side sideOf(const Table& events, int event, int sheet, int position) {
    const int row = Rows::rrEntryRow(event, sheet, position);
    CourtCalls::Side s;
    s.player = events.toInt(row, EV::RrPlayerNumber);
    s.name = events.text(row, EV::RrPlayerName);
    // On a singles sheet the partner is left as the Side starts out, whatever the partner fields
    // of the row hold.
    if (readRrSheet(events, event, sheet).kind != 0) {
        s.partner = events.toInt(row, EV::RrPartnerNumber);
        s.partnerName = events.text(row, EV::RrPartnerName);
    }
    return s;
}

std::optional<CalledTo> calledTo(const Table& events, const RrMatch& m) {
    // Either line is enough to show the call, with the other entry's position as the opponent; the
    // first entry's line is asked first.
    if (auto call = lineCall(events, Rows::rrEntryRow(m.event, m.sheet, m.first), m.second))
        return call;
    return lineCall(events, Rows::rrEntryRow(m.event, m.sheet, m.second), m.first);
}

std::optional<Refusal> refusal(const Session& session, const RrCall& call) {
    const Table& events = session.events();
    const RrMatch& m = call.match;
    // The checks run from the court to the match, then the entries, then the players, and the
    // first that fails gives the message. The players come last because their numbers are known
    // only once both positions hold an entry.
    if (auto court = CourtCalls::courtRefusal(session.entryFees(), call.court, call.slot))
        return court;
    const QString notPossible = QStringLiteral("Not Possible");
    if (calledTo(events, m) || RrScores::played(events, m.event, m.sheet, m.first, m.second))
        return Refusal{notPossible,
                       QStringLiteral("This match has been called to a court or played already.")};
    const CourtCalls::Side a = sideOf(events, m.event, m.sheet, m.first);
    const CourtCalls::Side b = sideOf(events, m.event, m.sheet, m.second);
    if (a.player == 0 || b.player == 0)
        return Refusal{notPossible, QStringLiteral("This match does not have both entries yet.")};
    return CourtCalls::busyRefusal(session.players(), CourtCalls::membersOf(a, b));
}

// Nothing is checked here, so refusal must have returned nothing for the same call just before;
// otherwise a call already on these lines would be overwritten.
void commit(Session& session, const RrCall& call, const QTime& now) {
    Table& events = session.events();
    const RrMatch& m = call.match;
    const bool singlesSheet = singles(events, m);
    callLine(events, Rows::rrEntryRow(m.event, m.sheet, m.first), singlesSheet, call, m.second);
    callLine(events, Rows::rrEntryRow(m.event, m.sheet, m.second), singlesSheet, call, m.first);
    CourtCalls::writeCall(session.players(), session.entryFees(), m.event, call.slot, call.court,
                          sideOf(events, m.event, m.sheet, m.first),
                          sideOf(events, m.event, m.sheet, m.second), now);
}

std::optional<CalledTo> release(Session& session, const RrMatch& m) {
    Table& events = session.events();
    Table& players = session.players();
    // The call has to be read before the lines are released, because releasing clears the very
    // fields it is found by; the slot and court are needed further down.
    const std::optional<CalledTo> call = calledTo(events, m);
    if (!call)
        return std::nullopt;
    const bool singlesSheet = singles(events, m);
    const PlayerIndex index(players);
    for (int position : {m.first, m.second})
        releaseLine(events, players, index, Rows::rrEntryRow(m.event, m.sheet, position),
                    singlesSheet, call->slot);
    // The sides can still be read after the lines are released, since that changes states, courts
    // and opponents but no player numbers or names.
    CourtCalls::freeCalled(players,
                           CourtCalls::membersOf(sideOf(events, m.event, m.sheet, m.first),
                                                 sideOf(events, m.event, m.sheet, m.second)),
                           m.event, *call);
    // The court's row is cleared for the same slot as the lines, so a match waiting next on the
    // court stays when the one playing is released, and the other way round.
    if (call->slot == Slot::Now)
        CourtMoves::clearNow(session.entryFees(), call->court);
    else
        CourtMoves::clearNext(session.entryFees(), call->court);
    return call;
}

bool takeOff(Session& session, const RrMatch& m, Slot slot, const QTime& now) {
    const std::optional<CalledTo> call = calledTo(session.events(), m);
    // A match called for the other slot is left alone, so a request made for a match playing now
    // does not take off one that is only waiting.
    if (!call || call->slot != slot)
        return false;
    release(session, m);
    // The release comes first so that the court's present place is empty when the waiting match
    // moves into it. Taking off a waiting match frees no present place, so nothing moves up then.
    if (slot == Slot::Now)
        CourtMoves::moveNextUp(session.events(), session.players(), session.entryFees(),
                               call->court, now);
    return true;
}

} // namespace RrCalls
