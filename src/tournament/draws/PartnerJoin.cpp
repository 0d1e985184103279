#include "tournament/draws/PartnerJoin.h"

#include "platform/Table.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/entries/Partners.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"
#include "tournament/store/StoredCodes.h"

#include <algorithm>

namespace PartnerJoin {

using LateChanges::Refusal;

namespace {

const QString LineBreak = QStringLiteral("\r\n");

Refusal staleRefusal() {
    return {QStringLiteral("Not Possible"),
            QStringLiteral("This player can no longer be added to the entry chosen.") + LineBreak +
                QStringLiteral("Close this panel and open it again to see who can be added.")};
}

// The entry still stands alone beside its present member where it was chosen.
bool stillAlone(const Table& events, const Join& j) {
    if (!j.knockout) {
        const int row = Rows::rrEntryRow(j.event, j.sheet, j.position);
        if (j.sheet < 1 || j.sheet > 8 || j.position < 1 || j.position > 8)
            return false;
        const int player = events.toInt(row, EV::RrPlayerNumber);
        const int partner = events.toInt(row, EV::RrPartnerNumber);
        return (player == j.present && partner == 0) || (partner == j.present && player == -1);
    }
    for (const LateChanges::KoBox& box : LateChanges::koBoxes(j.event)) {
        const int player = events.toInt(box.row, box.base + EV::KoPlayerNumber);
        const int partner = events.toInt(box.row, box.base + EV::KoPartnerNumber);
        if ((player == j.present && partner <= 0) || (partner == j.present && player <= 0))
            return true;
    }
    return false;
}

Partners::Kind kindOfCategory(int category) {
    return category == EventCategories::MixedDoubles ? Partners::Kind::Mixed
                                                     : Partners::Kind::Doubles;
}

bool isPairsCategory(int category) {
    return category >= EventCategories::MensDoubles && category <= EventCategories::MixedDoubles;
}

} // namespace

std::optional<Refusal> refusal(const Session& session, const Join& j) {
    const Table& players = session.players();
    const Table& events = session.events();
    const int category = EventCategories::categoryOf(session.entryFees(), j.event);
    const PlayerIndex index(players);
    const int presentRow = index.rowOf(j.present), joiningRow = index.rowOf(j.joining);
    if (!isPairsCategory(category) || j.present <= 0 || j.joining <= 0 || presentRow < 0 ||
        joiningRow < 0 || !stillAlone(events, j))
        return staleRefusal();
    const int presentSex = players.toInt(presentRow, PD::PlayersSex);
    const bool mixed = category == EventCategories::MixedDoubles;
    const std::vector<LateChanges::Item> candidates =
        j.knockout
            ? LateChanges::koPartnerCandidates(players, events, j.event, category,
                                               mixed ? 1 - presentSex : -1)
            : LateChanges::rrPartnerCandidates(players, events, j.event,
                                               mixed ? DrawRecords::Mixed : DrawRecords::Doubles,
                                               presentSex);
    if (std::none_of(candidates.begin(), candidates.end(),
                     [&](const LateChanges::Item& i) { return i.number == j.joining; }))
        return staleRefusal();

    // An entry on court in this event takes its new member with it: he must
    // be free.
    const QVariant& presentStatus = players.value(presentRow, PD::PlayerStatus);
    const QVariant& joiningStatus = players.value(joiningRow, PD::PlayerStatus);
    if (!StoredCodes::isFree(presentStatus) &&
        StoredCodes::playerStatusOf(presentStatus).event == j.event &&
        !StoredCodes::isFree(joiningStatus)) {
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

void join(Session& session, const Join& j) {
    Table& players = session.players();
    Table& events = session.events();
    const int category = EventCategories::categoryOf(session.entryFees(), j.event);
    const Partners::Kind kind = kindOfCategory(category);
    const int field = EventCategories::partnerField(kind);
    int presentRow = PlayerIndex(players).rowOf(j.present);
    if (presentRow < 0 || PlayerIndex(players).rowOf(j.joining) < 0)
        throw std::invalid_argument("The players of the join are not in the file.");

    // A partner of the kind the member's record still names is let go first.
    const Partners::Partnership old = Partners::partnershipOf(players, presentRow, kind);
    if (old.number != 0 && old.number != j.joining)
        Partners::dissolve(players, presentRow, kind);
    const PlayerIndex index(players);
    presentRow = index.rowOf(j.present);
    const int joiningRow = index.rowOf(j.joining);

    const QVariant presentStatus = players.value(presentRow, PD::PlayerStatus);
    if (!StoredCodes::isFree(presentStatus) &&
        StoredCodes::playerStatusOf(presentStatus).event == j.event &&
        StoredCodes::isFree(players.value(joiningRow, PD::PlayerStatus)))
        players.set(joiningRow, PD::PlayerStatus, presentStatus);

    players.set(presentRow, field, j.joining);
    players.set(joiningRow, field, j.present);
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
        if (EventCategories::isKnockout(session.entryFees(), e)) {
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
        for (int s = 1; s <= 8; ++s)
            for (int p = 1; p <= 8; ++p) {
                const int row = Rows::rrEntryRow(e, s, p);
                const int player = events.toInt(row, EV::RrPlayerNumber);
                const int partner = events.toInt(row, EV::RrPartnerNumber);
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
}

} // namespace PartnerJoin
