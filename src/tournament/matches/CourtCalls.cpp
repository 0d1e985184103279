/*
 * Calls a knock-out match to a court and takes the call back, keeping the players' status codes,
 * the court's row and the winner's box in step. refusal reads the tables and writes nothing;
 * commit makes none of those checks itself, so it belongs after a refusal that returned nothing,
 * on the same tables. writeCall and freeCalled handle the part that does not depend on the kind of
 * draw, while commit and takeBack add the knock-out mark. takeBack learns the slot and court from
 * that mark, so it reads the box before emptying it.
 */
#include "tournament/matches/CourtCalls.h"

#include "platform/Cell.h"
#include "platform/Dates.h"
#include "platform/Table.h"
#include "tournament/courts/CourtBoxTag.h"
#include "tournament/courts/LayoutRows.h"
#include "tournament/draws/CourtMark.h"
#include "tournament/matches/CourtMoves.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"
#include "tournament/store/StoredCodes.h"

#include <set>
#include <stdexcept>

namespace CourtCalls {

namespace {

const QString NotPossible = QStringLiteral("Not Possible");

// A player number that stands for nobody: no partner, or a missing member.
bool nobody(int number) {
    return number == 0 || number == -1;
}

// One blank before the number; the court list's item, built by courtItem, has two, so the two
// texts are not interchangeable.
QString courtText(int court) {
    return QStringLiteral("Court No ") + QString::number(court);
}

} // namespace

// The order is side a's player and partner, then side b's, and busyRefusal names the first busy
// one it meets in it. A singles match of 12 against 30, with both partners 0, gives just 12 and
// 30.
std::vector<Member> membersOf(const Side& a, const Side& b) {
    std::vector<Member> out;
    for (const Member& m : {Member{a.player, a.name}, Member{a.partner, a.partnerName},
                            Member{b.player, b.name}, Member{b.partner, b.partnerName}})
        if (!nobody(m.number))
            out.push_back(m);
    return out;
}

std::optional<Refusal> courtRefusal(const Table& entryFees, int court, Slot slot) {
    if (court <= 0)
        return Refusal{NotPossible, QStringLiteral("Select the court to put this match on.")};
    // A negative row means that no row holds the court, and it must be ruled out before the row is
    // used to read a cell below.
    const int courtRow = Rows::courtRow(entryFees, court);
    if (courtRow < 0 || !LayoutRows::courtHasBox(entryFees, court))
        return Refusal{
            NotPossible,
            QStringLiteral("There is no %1 on the courts layout.").arg(courtText(court))};
    const bool next = slot == Slot::Next;
    // A slot counts as taken when the first name line of its half is filled; the event cell is not
    // looked at. freeCourts tests the same field, so the courts it lists and the courts refused
    // here agree.
    if (!entryFees.isEmpty(courtRow, next ? EF::NextCourtLine1 : EF::OnCourtLine1))
        return Refusal{NotPossible,
                       QStringLiteral("%1 already has a match %2.\r\nChoose another court or "
                                      "press Cancel.")
                           .arg(courtText(court), next ? QStringLiteral("called next")
                                                       : QStringLiteral("playing on it"))};
    return std::nullopt;
}

std::optional<Refusal> busyRefusal(const Table& players, const std::vector<Member>& members) {
    const PlayerIndex index(players);
    for (const Member& member : members) {
        const int row = index.rowOf(member.number);
        // A number without a player record has no status to check and does not block the call;
        // writeCall passes over such a number in the same way.
        if (row < 0)
            continue;
        const QVariant& status = players.value(row, PD::PlayerStatus);
        if (StoredCodes::isFree(status))
            continue;
        const StoredCodes::PlayerStatus s = StoredCodes::playerStatusOf(status);
        QString where;
        if (s.kind == StoredCodes::PlayerStatus::Next)
            where = QStringLiteral("is already called next to %1").arg(courtText(s.court));
        else if (s.kind == StoredCodes::PlayerStatus::Playing)
            where = QStringLiteral("is already playing on %1").arg(courtText(s.court));
        else
            where = QStringLiteral("is not free to play");
        // The player is named with the namesake mark.
        return Refusal{NotPossible,
                       QStringLiteral("%1 %2.").arg(
                           index.namesakes().withMark(member.name, member.number), where)};
    }
    return std::nullopt;
}

// The statuses are set before the court's row is looked up, so when this throws the players
// already carry the new code. The call therefore has to run inside the caller's guarded action.
void writeCall(Table& players, Table& entryFees, int event, Slot slot, int court, const Side& first,
               const Side& second, const QTime& now) {
    const bool playing = slot == Slot::Now;
    // Both sides get the same code, made of slot, event and court. These three are what freeCalled
    // later compares to recognise the players of this call.
    const QString code = StoredCodes::playerStatusCode(playing, event, court);
    const PlayerIndex index(players);
    for (const Member& member : membersOf(first, second)) {
        const int row = index.rowOf(member.number);
        if (row >= 0)
            players.set(row, PD::PlayerStatus, code);
    }

    const int row = Rows::courtRow(entryFees, court);
    if (row < 0)
        throw std::runtime_error(QStringLiteral("No row holds court %1.").arg(court).toStdString());
    entryFees.set(row, playing ? EF::OnCourtEvent : EF::NextCourtEvent, QString::number(event));
    // The four name fields of a half follow one another: player 1, partner 1, player 2, partner 2.
    // The loop counts up from the first, so the order of `sides` must match the order of the
    // fields.
    const int firstField = playing ? EF::OnCourtLine1 : EF::NextCourtLine1;
    const QString sides[] = {first.name, first.partnerName, second.name, second.partnerName};
    for (int k = 0; k < 4; ++k)
        entryFees.set(row, firstField + k, sides[k]);
    // Start time and minutes belong to the match on court. A call next leaves them alone, as
    // another match may be playing there.
    if (playing) {
        entryFees.set(row, EF::OnCourtStartTime, Dates::formatTime(now));
        entryFees.set(row, EF::OnCourtMinutes, 0);
    }
}

void freeCalled(Table& players, const std::vector<Member>& members, int event,
                const CalledTo& call) {
    const auto kind = call.slot == Slot::Now ? StoredCodes::PlayerStatus::Playing
                                             : StoredCodes::PlayerStatus::Next;
    const PlayerIndex index(players);
    for (const Member& member : members) {
        const int row = index.rowOf(member.number);
        if (row < 0)
            continue;
        const StoredCodes::PlayerStatus s =
            StoredCodes::playerStatusOf(players.value(row, PD::PlayerStatus));
        // All parts of the code must agree before a player is freed. With a call now on court 3 in
        // event 2, a member playing on court 5, or called next to court 3, keeps the status. A
        // call whose court is 0 matches any court.
        if (s.kind == kind && s.event == event && (call.court == 0 || s.court == call.court))
            players.set(row, PD::PlayerStatus, StoredCodes::FreePlayerStatus);
    }
}

std::vector<int> freeCourts(const Table& entryFees, const std::vector<int>& queryRows, Slot slot) {
    const int lineField = slot == Slot::Next ? EF::NextCourtLine1 : EF::OnCourtLine1;
    std::vector<int> out;
    std::set<int> seen;
    for (int r : queryRows) {
        const QVariant& number = entryFees.value(r, EF::CourtNumber);
        if (!Cell::isNumber(number))
            continue;
        const int court = Cell::toInt(number);
        // The court is noted as seen before its box and its line are tested, so its first row
        // decides alone. If two rows hold court 3, the first taken and the second empty, court 3
        // is not listed.
        if (court <= 0 || !seen.insert(court).second)
            continue;
        // Only a court of 1 to 100 whose own row holds a box: a match is
        // called to a court the board shows.
        if (CourtBoxTag::courtOf(QString::number(court)) == 0 ||
            !LayoutRows::holdsBox(entryFees, r))
            continue;
        if (entryFees.isEmpty(r, lineField))
            out.push_back(court);
    }
    return out;
}

QString courtItem(int court) {
    return QStringLiteral("Court No  ") + QString::number(court);
}

Side sideOf(const Table& events, int event, int roundCode, int line) {
    // The entry line picks the row and the round code picks the group of columns, so the entries
    // of several rounds can stand side by side in one row.
    const int row = Rows::koLineRow(event, line);
    const int base = Rows::koGroupBase(roundCode);
    Side s;
    s.player = events.toInt(row, base + EV::KoPlayerNumber);
    s.partner = events.toInt(row, base + EV::KoPartnerNumber);
    s.name = events.text(row, base + EV::KoEntryName);
    s.partnerName = events.text(row, base + EV::KoPartnerName);
    return s;
}

Side shownSide(const Side& side, const NamesakeMarks& namesakes) {
    // Only the names of the copy change. Marked names are for showing: commit reads its sides with
    // sideOf and so writes the names as the draw holds them.
    Side shown = side;
    shown.name = namesakes.withMark(side.name, side.player);
    shown.partnerName = namesakes.withMark(side.partnerName, side.partner);
    return shown;
}

// The checks run from the court to the match to its players, and the first that fails gives the
// message. A match on a taken court is reported for the court even if a player is busy too.
std::optional<Refusal> refusal(const Session& session, const KoCall& call) {
    const Table& events = session.events();
    if (auto court = courtRefusal(session.entryFees(), call.court, call.slot))
        return court;
    const KoBracket::Match& m = call.match;
    // The winner's box lies on the first entry's line, in the columns of the round the winner goes
    // to. A court mark and a winner's name both fill it, hence the one message for both cases.
    if (!events.isEmpty(Rows::koLineRow(call.event, m.firstLine),
                        Rows::koGroupBase(m.winnerCode) + EV::KoEntryName))
        return Refusal{NotPossible,
                       QStringLiteral("This match has been called to a court or played already.")};
    const Side a = sideOf(events, call.event, m.code, m.firstLine);
    const Side b = sideOf(events, call.event, m.code, m.secondLine);
    // Each side needs a name and a player number other than 0. Partners are not tested, since a
    // singles entry has none.
    if (a.name.isEmpty() || b.name.isEmpty() || a.player == 0 || b.player == 0)
        return Refusal{NotPossible, QStringLiteral("This match does not have both entries yet.")};
    return busyRefusal(session.players(), membersOf(a, b));
}

void commit(Session& session, const KoCall& call, const QTime& now) {
    Table& events = session.events();
    const KoBracket::Match& m = call.match;
    const Side a = sideOf(events, call.event, m.code, m.firstLine);
    const Side b = sideOf(events, call.event, m.code, m.secondLine);
    writeCall(session.players(), session.entryFees(), call.event, call.slot, call.court, a, b, now);
    // The mark goes into the box that refusal requires to be empty, so a later refusal for the
    // same match finds it filled and turns the call down.
    events.set(Rows::koLineRow(call.event, m.firstLine),
               Rows::koGroupBase(m.winnerCode) + EV::KoEntryName,
               call.slot == Slot::Now ? CourtMoves::nowMark(call.court)
                                      : CourtMoves::nextMark(call.court));
}

std::optional<CalledTo> calledTo(const QString& winnerText) {
    CalledTo call;
    if (CourtMark::isNext(winnerText))
        call.slot = Slot::Next;
    else if (CourtMark::isNow(winnerText))
        call.slot = Slot::Now;
    else
        return std::nullopt;
    // When this gives 0, the call still has its slot: freeCalled then accepts any court, and
    // takeBack leaves the court rows alone.
    call.court = CourtMark::courtOf(winnerText);
    return call;
}

bool takeBack(Session& session, int event, const KoBracket::Match& match, const QTime& now) {
    Table& events = session.events();
    Table& players = session.players();
    Table& entryFees = session.entryFees();
    const int winnerRow = Rows::koLineRow(event, match.firstLine);
    const int markField = Rows::koGroupBase(match.winnerCode) + EV::KoEntryName;
    // A box that is empty or holds a winner's name carries no mark, and the method ends here
    // before anything is written.
    const std::optional<CalledTo> call = calledTo(events.text(winnerRow, markField));
    if (!call)
        return false;
    const bool playing = call->slot == Slot::Now;

    // The players this call put on or called to its court are free again; a
    // member on another court or in another event is left alone.
    const Side a = sideOf(events, event, match.code, match.firstLine);
    const Side b = sideOf(events, event, match.code, match.secondLine);
    // The call's own players are freed before the next match moves up, because that step writes
    // new playing codes for this same court.
    freeCalled(players, membersOf(a, b), event, *call);

    if (call->court > 0) {
        if (playing)
            CourtMoves::clearNow(entryFees, call->court);
        else
            CourtMoves::clearNext(entryFees, call->court);
    }
    events.set(winnerRow, markField, QStringLiteral(""));
    // Taking back a call next must not disturb the match on court, so only a match playing now
    // lets the next one up. The court's half was emptied above because moveNextUp leaves the row
    // as it is when nothing is called next.
    if (playing && call->court > 0)
        CourtMoves::moveNextUp(events, players, entryFees, call->court, now);
    return true;
}

} // namespace CourtCalls
