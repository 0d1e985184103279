/*
 * Breaks up a pair of a made draw by taking one member out while the other keeps the entry. The
 * refusal is to be asked first: it reads the tables again and compares them with the numbers held
 * in the Removal, since the draw may have changed after the entry was chosen. The removal then
 * writes without repeating those checks, first the partner links on the two player records, then
 * the knock-out boxes or sheet rows of the category's draws. Doubles and mixed pairs differ in
 * what becomes of a first member's place.
 */
#include "tournament/draws/PartnerRemoval.h"

#include "platform/Table.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/entries/Partners.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"
#include "tournament/store/StoredCodes.h"
#include "tournament/store/TournamentSettings.h"

namespace PartnerRemoval {

using DrawRecords::MissingMemberText;
using LateChanges::Refusal;

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// The pair counts as unchanged only when both numbers stand in the order chosen: an entry chosen
// as 12 and 30 no longer matches a place that holds 30 and 12. In a knock-out, one matching box
// anywhere in the event is enough.
bool stillPaired(const Table& events, const Removal& r) {
    if (!r.knockout) {
        // The sheet and position come from the caller, so their ranges are checked before a row is
        // computed from them.
        if (!Rows::isRrSheet(r.sheet) || !Rows::isRrPosition(r.position))
            return false;
        const int row = Rows::rrEntryRow(r.event, r.sheet, r.position);
        return events.toInt(row, EV::RrPlayerNumber) == r.entryPlayer &&
               events.toInt(row, EV::RrPartnerNumber) == r.entryPartner;
    }
    for (const LateChanges::KoBox& box : LateChanges::koBoxes(r.event))
        if (events.toInt(box.row, box.base + EV::KoPlayerNumber) == r.entryPlayer &&
            events.toInt(box.row, box.base + EV::KoPartnerNumber) == r.entryPartner)
            return true;
    return false;
}

// The member leaves a knock-out box where he stands with a partner. In a
// doubles pair a first member who leaves is replaced by his partner; in a
// mixed pair each keeps his place.
void leaveKoBox(Table& events, int row, int base, int member, bool mixed) {
    const int player = events.toInt(row, base + EV::KoPlayerNumber);
    const int partner = events.toInt(row, base + EV::KoPartnerNumber);
    // A box with no positive number on one side is empty or already lacks a member. Leaving it
    // alone keeps a member who stands by himself in the draw, and a second pass over the same box
    // changes nothing.
    if (player <= 0 || partner <= 0)
        return;
    if (player == member) {
        if (mixed) {
            // Here -1 marks the missing first member, while a missing partner is stored as 0. The
            // partner's fields are not touched.
            events.set(row, base + EV::KoPlayerNumber, -1);
            events.set(row, base + EV::KoEntryName, MissingMemberText);
            return;
        }
        // The partner is copied up before his own fields are overwritten below. When 12 leaves the
        // box of 12 and 30, a doubles box ends as 30 and 0, a mixed one as -1 and 30.
        events.set(row, base + EV::KoPlayerNumber, events.value(row, base + EV::KoPartnerNumber));
        events.set(row, base + EV::KoEntryName, events.value(row, base + EV::KoPartnerName));
    } else if (partner != member) {
        return;
    }
    events.set(row, base + EV::KoPartnerName, MissingMemberText);
    events.set(row, base + EV::KoPartnerNumber, 0);
}

// The member leaves a round-robin position; the place left is stored as a
// missing member, unavailable.
void leaveRrRow(Table& events, int row, int member, bool mixed) {
    const DrawRecords::Member missingPartner = DrawRecords::missingPartner();
    // The caller has already found the member in this row, so if he is not the partner he is taken
    // to be the first member without another test.
    if (events.toInt(row, EV::RrPartnerNumber) != member) {
        if (mixed) {
            const DrawRecords::Member missing = DrawRecords::missingFirstMember();
            events.set(row, EV::RrPlayerName, missing.name);
            events.set(row, EV::RrPlayerNumber, missing.number);
            events.set(row, EV::RrPlayerState, missing.state);
            return;
        }
        // The state moves up together with the name and number, so the remaining player keeps his
        // own state and not that of the member who leaves.
        events.set(row, EV::RrPlayerName, events.value(row, EV::RrPartnerName));
        events.set(row, EV::RrPlayerNumber, events.value(row, EV::RrPartnerNumber));
        events.set(row, EV::RrPlayerState, events.value(row, EV::RrPartnerState));
    }
    events.set(row, EV::RrPartnerName, missingPartner.name);
    events.set(row, EV::RrPartnerNumber, missingPartner.number);
    events.set(row, EV::RrPartnerState, missingPartner.state);
}

} // namespace

std::optional<Refusal> refusal(const Session& session, const Removal& r) {
    const Table& entryFees = session.entryFees();
    const int category = EventCategories::categoryOf(entryFees, r.event);
    if (!EventCategories::takesPairs(entryFees, r.event) || r.member <= 0 ||
        (r.member != r.entryPlayer && r.member != r.entryPartner) ||
        !stillPaired(session.events(), r))
        return Refusal{QStringLiteral("Not Possible"),
                       QStringLiteral("This entry has changed since it was chosen.") + LineBreak +
                           QStringLiteral("Close this panel and open it again.")};
    const int row = PlayerIndex(session.players()).rowOf(r.member);
    // A member without a player record has no status that could hold the removal back.
    if (row < 0)
        return std::nullopt;
    const QVariant& status = session.players().value(row, PD::PlayerStatus);
    if (StoredCodes::isFree(status))
        return std::nullopt;
    const StoredCodes::PlayerStatus busy = StoredCodes::playerStatusOf(status);
    // Only a call or match in the same category blocks the removal; being busy in an event of
    // another category does not.
    if (EventCategories::categoryOf(entryFees, busy.event) != category)
        return std::nullopt;
    // The court is the last three characters of the stored status text and is shown as stored.
    const QString court = status.toString().right(3);
    const QString where = QString::number(busy.event) + QStringLiteral(" Court ") + court;
    if (busy.kind == StoredCodes::PlayerStatus::Next)
        return Refusal{
            QStringLiteral("Warning"),
            QStringLiteral("A match is sheduled next for these players. Event ") + where +
                LineBreak +
                QStringLiteral("You must first unshedule the match to delete a player.") +
                LineBreak + QStringLiteral("Right Click on a match to unshedule the match.")};
    return Refusal{
        QStringLiteral("Warning"),
        QStringLiteral("A match is playing for these players. Event ") + where + LineBreak +
            QStringLiteral("You must first delete the match playing to delete the player.") +
            LineBreak + QStringLiteral("Right Click on a match to delete the match.")};
}

void remove(Session& session, const Removal& r) {
    Table& players = session.players();
    Table& events = session.events();
    const Table& entryFees = session.entryFees();
    const bool mixed = EventCategories::kindOf(entryFees, r.event) == EventCategories::Kind::Mixed;
    const Partners::Kind kind = mixed ? Partners::Kind::Mixed : Partners::Kind::Doubles;

    // The two records let each other go; a record that names somebody else
    // is left alone.
    for (auto [one, other] :
         {std::pair{r.entryPlayer, r.entryPartner}, std::pair{r.entryPartner, r.entryPlayer}}) {
        // A number of 0 or below stands for a missing member and has no record to look up; row -1
        // makes the step below pass over it.
        const int row = one > 0 ? PlayerIndex(players).rowOf(one) : -1;
        if (row >= 0 && other > 0 && Partners::partnershipOf(players, row, kind).number == other)
            Partners::dissolve(players, row, kind);
    }

    // Only the member's own number is handed over, so the partner's entries play no part in which
    // draws are visited.
    for (int e : LateChanges::categoryDraws(players, entryFees, r.event, {r.member})) {
        if (TournamentSettings(entryFees).eventIsKnockout(e)) {
            // Every box is tried because a pair that has advanced can stand in more than one.
            for (const LateChanges::KoBox& box : LateChanges::koBoxes(e))
                leaveKoBox(events, box.row, box.base, r.member, mixed);
            continue;
        }
        for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(e))
            for (int p = 1; p <= Rows::RrPositions; ++p) {
                const int row = sheet.entryRow(p);
                const int player = events.toInt(row, EV::RrPlayerNumber);
                const int partner = events.toInt(row, EV::RrPartnerNumber);
                if (player != r.member && partner != r.member)
                    continue;
                // Where he stands without a partner he stays.
                if (player > 0 && partner > 0)
                    leaveRrRow(events, row, r.member, mixed);
                // The search of this sheet ends at the first position where he stands, paired or
                // alone; the next sheet is still searched.
                break;
            }
    }
}

} // namespace PartnerRemoval
