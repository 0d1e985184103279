/*
 * Gives an entry that lacks a member its second player, in the players' records and in the draws
 * together. refusal runs the tests that stop a join, question gathers the warnings to confirm, and
 * join does the writing. join repeats none of refusal's tests beyond looking both players up, so
 * it relies on refusal having returned nothing for the same request and unchanged tables.
 * recordsAloneRefusal stands apart: it turns away a partner chosen in the records while a made
 * draw holds one of the two.
 */
#include "tournament/draws/PartnerJoin.h"

#include "platform/Table.h"
#include "tournament/draws/DrawMaking.h"
#include "tournament/draws/RrEntryChanges.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/entries/Partners.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"
#include "tournament/store/StoredCodes.h"

#include <QStringList>
#include <algorithm>
#include <unordered_set>

namespace PartnerJoin {

using LateChanges::Refusal;

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// One answer serves each basic condition that no longer holds, from a player gone from the file to
// an entry filled in the meantime, because the cure is the same: a new list.
Refusal staleRefusal() {
    return {QStringLiteral("Not Possible"),
            QStringLiteral("This player can no longer be added to the entry chosen.") + LineBreak +
                QStringLiteral("Close this panel and open it again to see who can be added.")};
}

// The entry still stands alone beside its present member where it was chosen.
bool stillAlone(const Table& events, const Join& j) {
    if (!j.knockout) {
        const int row = Rows::rrEntryRow(j.event, j.sheet, j.position);
        if (!Rows::isRrSheet(j.sheet) || !Rows::isRrPosition(j.position))
            return false;
        // Read only once sheet and position are known to be in range. On a sheet the two gaps have
        // different marks: partner number 0 for a missing partner, player number -1 for a missing
        // first member.
        const int player = events.toInt(row, EV::RrPlayerNumber);
        const int partner = events.toInt(row, EV::RrPartnerNumber);
        return (player == j.present && partner == 0) || (partner == j.present && player == -1);
    }
    // A knock-out request is matched by the member present and not by a place: one box in any
    // round where he stands alone is enough. Both gaps are tested as 0 or below, since a missing
    // first member may be stored as -1 or 0.
    for (const LateChanges::KoBox& box : LateChanges::koBoxes(j.event)) {
        const int player = events.toInt(box.row, box.base + EV::KoPlayerNumber);
        const int partner = events.toInt(box.row, box.base + EV::KoPartnerNumber);
        if ((player == j.present && partner <= 0) || (partner == j.present && player <= 0))
            return true;
    }
    return false;
}

// Where the player to join stands alone in the shown event's draw: his
// knock-out boxes, or his round-robin position.
struct LoneElsewhere {
    std::vector<LateChanges::KoBox> boxes;
    std::optional<LateChanges::RrPlace> place;
};

// Just one of the two fields can be filled, by the kind of draw, so callers test both in turn
// without asking which kind it is.
LoneElsewhere loneElsewhere(const Table& events, const Join& j) {
    LoneElsewhere lone;
    if (j.knockout)
        lone.boxes = LateChanges::koLoneBoxes(events, j.event, j.joining);
    else
        lone.place = LateChanges::rrLonePlace(events, j.event, j.joining);
    return lone;
}

// Whether the player is called to a court or playing in the event.
bool onCourtIn(const Table& players, int row, int event) {
    const QVariant& status = players.value(row, PD::PlayerStatus);
    return !StoredCodes::isFree(status) && StoredCodes::playerStatusOf(status).event == event;
}

// Whether the box's match has a result or a call: the box its winner goes
// into holds a name or a court's mark.
bool inPlay(const Table& events, int event, const LateChanges::KoBox& box) {
    const int line = box.row - Rows::koBlockRow(event);
    for (int code : KoBracket::MatchRoundCodes) {
        if (Rows::koGroupBase(code) != box.base)
            continue;
        // Without a next round or a winner's line there is no box to look into, and the answer is
        // then yes, as it is for a box whose round is not found. The join is thus refused unless
        // the next box is seen to be empty.
        const int next = KoBracket::nextRoundCode(code);
        const int winner = KoBracket::winnerLine(code, line);
        return next < 0 || winner < 0 ||
               !events
                    .text(Rows::koLineRow(event, winner), Rows::koGroupBase(next) + EV::KoEntryName)
                    .isEmpty();
    }
    return true;
}

// The entry in which the player stood alone keeps its missing members alone.
void leaveLoneKoBox(Table& events, const LateChanges::KoBox& box, int number, bool mixed) {
    // If he was the partner, the first member is already the missing one and keeps its marks. If
    // he was the first member, both halves end up missing, with the first number -1 in mixed
    // doubles and 0 in doubles.
    if (events.toInt(box.row, box.base + EV::KoPlayerNumber) == number) {
        events.set(box.row, box.base + EV::KoEntryName, DrawRecords::MissingMemberText);
        events.set(box.row, box.base + EV::KoPlayerNumber, mixed ? -1 : 0);
    }
    events.set(box.row, box.base + EV::KoPartnerName, DrawRecords::MissingMemberText);
    events.set(box.row, box.base + EV::KoPartnerNumber, 0);
}

} // namespace

std::optional<Refusal> refusal(const Session& session, const Join& j) {
    const Table& players = session.players();
    const Table& events = session.events();
    const int category = EventCategories::categoryOf(session.entryFees(), j.event);
    const PlayerIndex index(players);
    const int presentRow = index.rowOf(j.present), joiningRow = index.rowOf(j.joining);
    // The numbers must be above 0 before stillAlone compares them: 0 and -1 mark missing members,
    // so a request with present 0 could match a box that holds nobody.
    if (!EventCategories::takesPairs(session.entryFees(), j.event) || j.present <= 0 ||
        j.joining <= 0 || presentRow < 0 || joiningRow < 0 || !stillAlone(events, j))
        return staleRefusal();
    const int presentSex = players.toInt(presentRow, PD::PlayersSex);
    const bool mixed = category == EventCategories::MixedDoubles;
    // Building the candidates again keeps the rules of who may join in one place. The knock-out
    // list takes the sex sought, 1 - presentSex in mixed doubles (a man, 0, asks for 1) and -1 in
    // doubles, where the category decides; the round-robin list takes the present member's own
    // sex.
    const std::vector<LateChanges::Item> candidates =
        j.knockout
            ? LateChanges::koPartnerCandidates(players, events, j.event, category,
                                               mixed ? 1 - presentSex : -1, j.present)
            : LateChanges::rrPartnerCandidates(players, events, j.event,
                                               mixed ? DrawRecords::Mixed : DrawRecords::Doubles,
                                               presentSex, j.present);
    if (std::none_of(candidates.begin(), candidates.end(),
                     [&](const LateChanges::Item& i) { return i.number == j.joining; }))
        return staleRefusal();

    // The entry in which he stands alone elsewhere must be able to give way.
    const LoneElsewhere lone = loneElsewhere(events, j);
    const QString name = Partners::noticeName(players, joiningRow);
    // More than one lone box means that the entry has already gone on to a later round. The order
    // of the tests lets front() be read only when there is exactly one box.
    if (!lone.boxes.empty() &&
        (lone.boxes.size() > 1 || inPlay(events, j.event, lone.boxes.front()) ||
         onCourtIn(players, joiningRow, j.event)))
        return Refusal{
            QStringLiteral("Not Possible"),
            QStringLiteral("%1 stands without a partner on another line of this draw,").arg(name) +
                LineBreak + QStringLiteral("and that entry has played or is called to a court.") +
                LineBreak + QStringLiteral("So you can't add %1 to this entry.").arg(name)};
    if (lone.place) {
        // join ends by taking this entry off its sheet, so the test for deleting an entry is asked
        // beforehand; its title is kept and its text closes the longer notice.
        const int row = Rows::rrEntryRow(j.event, lone.place->sheet, lone.place->position);
        if (const auto gone = RrEntryChanges::deleteRefusal(
                session, j.event, lone.place->sheet, lone.place->position,
                events.toInt(row, EV::RrPlayerNumber), false))
            return Refusal{gone->title,
                           QStringLiteral("%1 stands without a partner in sheet %2 of this event,")
                                   .arg(name)
                                   .arg(lone.place->sheet) +
                               LineBreak +
                               QStringLiteral("and that entry cannot be taken off its sheet:") +
                               LineBreak + gone->text};
    }

    // An entry on court in this event takes its new member with it: he must
    // be free.
    const QVariant& joiningStatus = players.value(joiningRow, PD::PlayerStatus);
    // join hands the present member's court status to the new one only if he is free. A busy
    // player would keep his own status and disagree with the entry he joins.
    if (onCourtIn(players, presentRow, j.event) && !StoredCodes::isFree(joiningStatus)) {
        const StoredCodes::PlayerStatus busy = StoredCodes::playerStatusOf(joiningStatus);
        return Refusal{
            QStringLiteral("Not Possible"),
            QStringLiteral("The partner to add is scheduled or playing in event Number ") +
                QString::number(busy.event) + QStringLiteral("  on court No. ") +
                QString::number(busy.court) + LineBreak +
                QStringLiteral("So you can't add this player until the player is available.")};
    }
    return std::nullopt;
}

std::optional<Refusal> question(const Session& session, const Join& j) {
    const Table& players = session.players();
    const Table& entryFees = session.entryFees();
    const PlayerIndex index(players);
    const int presentRow = index.rowOf(j.present), joiningRow = index.rowOf(j.joining);
    if (presentRow < 0 || joiningRow < 0)
        return std::nullopt;
    const Partners::Kind kind = EventCategories::kindOf(entryFees, j.event);
    const QString name = Partners::noticeName(players, joiningRow);
    QStringList lines{QStringLiteral("Are you sure,")};
    const LoneElsewhere lone = loneElsewhere(session.events(), j);
    if (!lone.boxes.empty())
        lines
            << QStringLiteral("%1 stands without a partner on another line of this draw.").arg(name)
            << QStringLiteral("Adding %1 to this entry leaves that line without players,").arg(name)
            << QStringLiteral("and its opponent must be given a walkover in the event draw.");
    if (lone.place)
        lines << QStringLiteral("%1 stands without a partner in sheet %2 of this event.")
                     .arg(name)
                     .arg(lone.place->sheet)
              << QStringLiteral("Adding %1 to this entry takes that entry off sheet %2.")
                     .arg(name)
                     .arg(lone.place->sheet);
    // The present member's partner of the kind, shared with another event.
    const Partners::Partnership old = Partners::partnershipOf(players, presentRow, kind);
    // The warning needs a partnership that both players record and at least one shared event. join
    // also lets go of an old partner outside these cases, such as one who does not name the member
    // back, and then no question is asked.
    if (old.link == Partners::Link::Mutual && old.number != j.joining && old.row != presentRow) {
        const std::vector<int> shared =
            Partners::sharedEvents(players, entryFees, presentRow, old.row, kind);
        if (!shared.empty())
            lines << QStringLiteral("%1 is the %2 partner of %3 in %4.")
                         .arg(Partners::noticeName(players, old.row), Partners::kindName(kind),
                              Partners::noticeName(players, presentRow),
                              Partners::eventsText(shared))
                  << QStringLiteral("A player has only one %1 partner, so adding %2 ends that "
                                    "partnership.")
                         .arg(Partners::kindName(kind), name);
    }
    // The opening line is put in at the start, so a single line means that no warning was added
    // and there is nothing to ask.
    if (lines.size() == 1)
        return std::nullopt;
    return Refusal{QStringLiteral("Warning"), lines.join(LineBreak)};
}

// The order of the writes matters: the old partnership is released, the two records are joined,
// the gaps in the draws are filled, and last the joining player's former entry gives way. The
// place returned is that of the sheet entry removed, or empty if there was none.
std::optional<LateChanges::RrPlace> join(Session& session, const Join& j) {
    Table& players = session.players();
    Table& events = session.events();
    const Partners::Kind kind = EventCategories::kindOf(session.entryFees(), j.event);
    const int field = EventCategories::partnerField(kind);
    int presentRow = PlayerIndex(players).rowOf(j.present);
    if (presentRow < 0 || PlayerIndex(players).rowOf(j.joining) < 0)
        throw std::invalid_argument("The players of the join are not in the file.");
    // Where he stood alone in the shown event, before the gap is filled.
    const LoneElsewhere lone = loneElsewhere(events, j);

    // A partner of the kind the member's record still names is let go first.
    const Partners::Partnership old = Partners::partnershipOf(players, presentRow, kind);
    // The joining player needs no such step: refusal accepts him only from the candidates, who
    // have no partner of the kind or already name this member.
    if (old.number != 0 && old.number != j.joining)
        Partners::dissolve(players, presentRow, kind);
    const PlayerIndex index(players);
    presentRow = index.rowOf(j.present);
    const int joiningRow = index.rowOf(j.joining);

    // An entry on court brings its new member there: he takes over the present member's status as
    // it stands, provided he is free.
    if (onCourtIn(players, presentRow, j.event) &&
        StoredCodes::isFree(players.value(joiningRow, PD::PlayerStatus)))
        players.set(joiningRow, PD::PlayerStatus, players.value(presentRow, PD::PlayerStatus));

    players.set(presentRow, field, j.joining);
    players.set(joiningRow, field, j.present);
    // A mixed partner is written by number alone, a doubles partner by name as well. The loop runs
    // twice with the rows swapped; it reads the players' own names and writes the partner fields,
    // so the first pass cannot disturb the second.
    if (kind == Partners::Kind::Doubles)
        for (auto [row, other] : {std::pair{presentRow, joiningRow}, {joiningRow, presentRow}}) {
            players.set(row, PD::PartnersSurnameName, players.text(other, PD::PlayersSurnameName));
            players.set(row, PD::PartnersChristianName,
                        players.text(other, PD::PlayersChristianName));
            players.set(row, PD::PartnersInitial, players.text(other, PD::PlayersInitial));
        }

    const DrawRecords::Member joining = DrawRecords::memberOf(players, joiningRow);
    for (int e : LateChanges::categoryDraws(players, session.entryFees(), j.event,
                                            {j.present, j.joining})) {
        // The shown event skips the test below, since the joining player may stand there in the
        // very entry he is leaving. In another event he would end up in two entries: with event 2
        // shown, event 5 of the same category stays as it is if he is already in its draw.
        const bool knockout = session.settings().eventIsKnockout(e);
        // Another draw of the category is mended only where both are entered
        // and the joining player stands nowhere yet.
        if (e != j.event && (!Partners::isEntered(players, presentRow, e) ||
                             !Partners::isEntered(players, joiningRow, e) ||
                             (knockout ? LateChanges::koNumbersInDraw(events, e)
                                       : LateChanges::rrNumbersInDraw(events, e))
                                 .contains(j.joining)))
            continue;
        if (knockout) {
            // An entry that has won stands in a box of each round it reached, so the loop does not
            // stop at the first match; later rounds would otherwise still show the gap.
            for (const LateChanges::KoBox& box : LateChanges::koBoxes(e)) {
                const int player = events.toInt(box.row, box.base + EV::KoPlayerNumber);
                const int partner = events.toInt(box.row, box.base + EV::KoPartnerNumber);
                if (player == j.present && partner <= 0) {
                    events.set(box.row, box.base + EV::KoPartnerNumber, joining.number);
                    events.set(box.row, box.base + EV::KoPartnerName, joining.name);
                } else if (partner == j.present && player <= 0) {
                    events.set(box.row, box.base + EV::KoPlayerNumber, joining.number);
                    events.set(box.row, box.base + EV::KoEntryName, joining.name);
                }
            }
            continue;
        }
        for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(e))
            for (int p = 1; p <= Rows::RrPositions; ++p) {
                const int row = sheet.entryRow(p);
                const int player = events.toInt(row, EV::RrPlayerNumber);
                const int partner = events.toInt(row, EV::RrPartnerNumber);
                // The name test keeps a position without an entry from being filled. Unlike the
                // knock-out boxes above, a sheet also takes the new member's state.
                if (player == j.present && partner == 0 &&
                    !events.text(row, EV::RrPlayerName).isEmpty()) {
                    events.set(row, EV::RrPartnerNumber, joining.number);
                    events.set(row, EV::RrPartnerState, joining.state);
                    events.set(row, EV::RrPartnerName, joining.name);
                } else if (partner == j.present && player == -1) {
                    events.set(row, EV::RrPlayerNumber, joining.number);
                    events.set(row, EV::RrPlayerState, joining.state);
                    events.set(row, EV::RrPlayerName, joining.name);
                }
            }
    }

    // The entry he stood in alone gives way.
    for (const LateChanges::KoBox& box : lone.boxes)
        leaveLoneKoBox(events, box, j.joining, kind == Partners::Kind::Mixed);
    // The steps above change fields in place and move no entry, so the position noted at the start
    // is still his.
    if (lone.place)
        RrEntryChanges::remove(events, j.event, lone.place->sheet, lone.place->position);
    return lone.place;
}

// A partner written in the records alone would leave a made draw showing the old entry, so the
// user is sent to the draws window, where join changes both.
std::optional<Refusal> recordsAloneRefusal(const Session& session, int row, int slot,
                                           int partnerNumber) {
    const Table& players = session.players();
    const Table& entryFees = session.entryFees();
    const Table& events = session.events();
    // Slots run from 0 to 5 and the entered-event fields from 1, so slot 5 reads field 6. Input
    // out of range, or no partner number, gives no refusal.
    if (row < 0 || row >= players.rowCount() || slot < 0 || slot > 5 || partnerNumber <= 0)
        return std::nullopt;
    const int event = players.toInt(row, Rows::enteredEventField(slot + 1));
    const Partners::Kind kind = EventCategories::kindOf(entryFees, event);
    const int field = EventCategories::partnerField(kind);
    const int chosenRow = PlayerIndex(players).rowOf(partnerNumber);
    // Nothing is refused either when the event's kind has no partner field, the partner has no row
    // or is the player himself, or the partner is already recorded and nothing would change.
    if (field < 0 || chosenRow < 0 || chosenRow == row ||
        players.toInt(row, field) == partnerNumber)
        return std::nullopt;
    const int own = players.toInt(row, PD::PlayerNumber);
    // The made draws of the kind that both have entered, and who of the two
    // stands in them.
    std::vector<int> draws;
    bool ownIn = false, chosenIn = false;
    for (int e : Partners::sharedEvents(players, entryFees, row, chosenRow, kind)) {
        if (!DrawMaking::hasDraw(entryFees, events, e))
            continue;
        const std::unordered_set<int> in = session.settings().eventIsKnockout(e)
                                               ? LateChanges::koNumbersInDraw(events, e)
                                               : LateChanges::rrNumbersInDraw(events, e);
        const bool ownHere = in.count(own) > 0, chosenHere = in.count(partnerNumber) > 0;
        if (!ownHere && !chosenHere)
            continue;
        // The flags gather over all the draws. If the player stands in event 2 and the chosen
        // partner in event 5, the notice says that both are in the draws of both events, without
        // telling who is where.
        draws.push_back(e);
        ownIn = ownIn || ownHere;
        chosenIn = chosenIn || chosenHere;
    }
    if (draws.empty())
        return std::nullopt;
    QStringList names;
    if (ownIn)
        names << Partners::noticeName(players, row);
    if (chosenIn)
        names << Partners::noticeName(players, chosenRow);
    const QStringList lines{
        QStringLiteral("%1 %2 in the %3 of %4.")
            .arg(names.join(QStringLiteral(" and ")),
                 names.size() > 1 ? QStringLiteral("are") : QStringLiteral("is"),
                 draws.size() > 1 ? QStringLiteral("draws") : QStringLiteral("draw"),
                 Partners::eventsText(draws)),
        QStringLiteral("You must join the partners in the draws window, so that the draw changes "
                       "with them."),
        QStringLiteral("Use \"Add Partner\" on a knockout sheet, or \"Add Player/Entry\" on a "
                       "round robin sheet.")};
    return Refusal{QStringLiteral("Warning"), lines.join(LineBreak)};
}

} // namespace PartnerJoin
