/*
 * Works out how each position and match of an event's round-robin sheets stands, and how many
 * matches are still to play. sheetStatus() first gives the positions their looks from the states
 * stored in the sheet's rows, which busyLook() replaces when the player list shows a player or
 * partner called or playing. The matches are then built in passes, later ones overwriting earlier
 * ones: unavailable, next, playing, available, played. The available pass reads the positions'
 * looks, so those must be complete before it runs.
 */
#include "tournament/draws/RrSheetStatus.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/RrScores.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

namespace {

// Draw states of an entry's players.
constexpr int StateNext = StoredCodes::ScheduledNext;
constexpr int StatePlaying = StoredCodes::Playing;
constexpr int StateUnavailable = StoredCodes::Unavailable;
constexpr int StateAvailable = StoredCodes::Available;

CellLook singlesLook(const Table& events, int row) {
    const QVariant& state = events.value(row, EV::RrPlayerState);
    // An empty or non-numeric state gives no look instead of being turned into a number and
    // matched below.
    if (!Cell::isNumber(state))
        return {};
    switch (Cell::toInt(state)) {
    case StateNext:
        return {DrawStatus::Next,
                QStringLiteral("Player is next on Court No ") + events.text(row, EV::RrCourtNext)};
    case StatePlaying:
        return {DrawStatus::Playing, QStringLiteral("Player is playing on Court No ") +
                                         events.text(row, EV::RrCourtNow)};
    case StateUnavailable:
        return {DrawStatus::Unavailable, QStringLiteral("Player is unavailable")};
    case StateAvailable:
        return {DrawStatus::Available, QStringLiteral("Player is available")};
    default:
        return {};
    }
}

CellLook pairLook(const Table& events, int row) {
    const QString unavailable = QStringLiteral("One or both players are unavailable");
    const QVariant& player = events.value(row, EV::RrPlayerNumber);
    const QVariant& partner = events.value(row, EV::RrPartnerNumber);
    // With neither number stored the position has no entry and gets no look. With only one of
    // them, say player 12 and no partner, the next test shows the pair as unavailable.
    if (Cell::isEmpty(player) && Cell::isEmpty(partner))
        return {};
    if (Cell::toInt(player) <= 0 || Cell::toInt(partner) == 0)
        return {DrawStatus::Unavailable, unavailable};
    // The two states are joined as text and read back as one number, the player's state in the
    // tens and the partner's in the units. The case labels match this only while each state is a
    // single digit, so a state of 10 or more would need another way to combine them.
    const QString states =
        events.text(row, EV::RrPlayerState) + events.text(row, EV::RrPartnerState);
    if (states.isEmpty())
        return {};
    bool ok = false;
    const int code = states.toInt(&ok);
    if (!ok)
        return {};
    // A mixed pair, such as one player next and the other playing, matches no case and gets no
    // look here; busyLook() may still give it one.
    switch (code) {
    case StateNext * 10 + StateNext:
        return {DrawStatus::Next, QStringLiteral("Players are next on Court No ") +
                                      events.text(row, EV::RrCourtNext)};
    case StatePlaying * 10 + StatePlaying:
        return {DrawStatus::Playing, QStringLiteral("Players are playing on Court No ") +
                                         events.text(row, EV::RrCourtNow)};
    case StateUnavailable * 10 + StateUnavailable:
    case StateUnavailable * 10 + StateAvailable:
    case StateAvailable * 10 + StateUnavailable:
        return {DrawStatus::Unavailable, unavailable};
    case StateAvailable * 10 + StateAvailable:
        return {DrawStatus::Available, QStringLiteral("Both players are available")};
    default:
        return {};
    }
}

// The look of a position whose player or partner is called next or playing
// anywhere; none when neither is.
std::optional<CellLook> busyLook(const PlayerIndex& players, const Table& events, int row) {
    const int player = events.toInt(row, EV::RrPlayerNumber);
    // A player number of -1 rules out the whole position, partner included. Other numbers not
    // above 0 only pass over that one person.
    if (player == -1)
        return std::nullopt;
    // The player comes before the partner and the first one found busy decides. If the player is
    // next and the partner is playing, the position shows as next, with the player's event and
    // court.
    for (const int number : {player, events.toInt(row, EV::RrPartnerNumber)}) {
        const int r = number > 0 ? players.rowOf(number) : -1;
        if (r < 0)
            continue;
        const Table& t = players.players();
        const PlayerState s = playerStateOf(t.value(r, PD::PlayerStatus));
        if (s.kind != PlayerState::Next && s.kind != PlayerState::Playing)
            continue;
        const QString who =
            players.namesakes().withMark(t.text(r, PD::PlayersChristianName) + QLatin1Char(' ') +
                                             t.text(r, PD::PlayersSurnameName),
                                         number);
        const QString what = s.kind == PlayerState::Next
                                 ? QStringLiteral(" is sheduled next, Event ")
                                 : QStringLiteral(" is playing, Event ");
        return CellLook{s.kind == PlayerState::Next ? DrawStatus::Next : DrawStatus::Playing,
                        who + what + QStringLiteral("%1 Court %2").arg(s.event).arg(s.court)};
    }
    return std::nullopt;
}

RrSheetStatus sheetStatus(const Table& events, const PlayerIndex& players, int event, int sheet) {
    RrSheetStatus out;
    const RrSheetSettings settings = readRrSheet(events, event, sheet);
    out.inUse = settings.inUse;
    out.entries = settings.entries;
    const int n = settings.entries;
    // Without a valid entry count there is no order of matches to walk, so only inUse and entries
    // are set.
    if (!settings.inUse || n == 0)
        return out;

    // The positions by their stored states, then by their players' calls anywhere.
    for (int p = 1; p <= n; ++p) {
        const int row = Rows::rrEntryRow(event, sheet, p);
        CellLook& look = out.positions[static_cast<size_t>(p - 1)];
        // A kind other than 0, 1 or 2 gets no look from the stored states, but the player list is
        // still asked below.
        if (settings.kind == 0)
            look = singlesLook(events, row);
        else if (settings.kind == 1 || settings.kind == 2)
            look = pairLook(events, row);
        // This also replaces a stored available look, so the match pass further down does not
        // offer a match whose player is called or playing elsewhere.
        if (auto busy = busyLook(players, events, row))
            look = *busy;
    }

    // The matches: called next, playing, available or unavailable.
    const int count = RrMatchOrder::matchCount(n);
    // A match that no later pass touches keeps this look and text.
    out.matches.assign(static_cast<size_t>(count),
                       {DrawStatus::Unavailable,
                        QStringLiteral("One or both players are unavailable (not checked in or "
                                       "playing or sheduled to play)")});
    // Next is handled before playing, so a match that both passes find ends up as playing.
    for (const int state : {StateNext, StatePlaying}) {
        const int opponentField = state == StateNext ? EV::RrOpponentNext : EV::RrOpponentNow;
        const int courtField = state == StateNext ? EV::RrCourtNext : EV::RrCourtNow;
        for (int p = 1; p <= n; ++p) {
            const int row = Rows::rrEntryRow(event, sheet, p);
            // For pairs too, only the player's own state is compared here, not the partner's. A
            // row without a court is passed over, as the text needs one.
            if (!Cell::same(events.value(row, EV::RrPlayerState), state) ||
                events.isEmpty(row, courtField))
                continue;
            const int k = RrMatchOrder::matchNumber(n, p, events.toInt(row, opponentField));
            // 0 stands for no such match and has to be skipped: k - 1 would be -1, which as a
            // size_t lies far outside the list.
            if (k == 0)
                continue;
            out.matches[static_cast<size_t>(k - 1)] =
                state == StateNext
                    ? CellLook{DrawStatus::Next, QStringLiteral("Players are next on Court No ") +
                                                     events.text(row, courtField)}
                    : CellLook{DrawStatus::Playing,
                               QStringLiteral("Players are playing on Court No ") +
                                   events.text(row, courtField)};
        }
    }
    for (int k = 1; k <= count; ++k) {
        const RrMatchOrder::Match m = RrMatchOrder::match(n, k);
        // Both positions have to be available. If position 1 is available and position 2 is
        // playing elsewhere, the match keeps the look it had.
        if (out.positions[static_cast<size_t>(m.first - 1)].status == DrawStatus::Available &&
            out.positions[static_cast<size_t>(m.second - 1)].status == DrawStatus::Available)
            out.matches[static_cast<size_t>(k - 1)] = {DrawStatus::Available,
                                                       QStringLiteral("All players are available")};
    }

    // Played: both score cells of the match hold a score.
    out.toPlay = count;
    for (int k = 1; k <= count; ++k) {
        const RrMatchOrder::Match m = RrMatchOrder::match(n, k);
        if (RrScores::played(events, event, sheet, m.first, m.second)) {
            // Only the status changes; the text set by an earlier pass stays with the match. This
            // pass comes last, so played wins over every other status.
            out.matches[static_cast<size_t>(k - 1)].status = DrawStatus::Played;
            --out.toPlay;
        }
    }
    return out;
}

} // namespace

RrEventStatus rrEventStatus(const Table& events, const PlayerIndex& players, int event) {
    RrEventStatus out;
    for (int s = 1; s <= Rows::RrSheets; ++s) {
        RrSheetStatus& sheet = out.sheets[static_cast<size_t>(s - 1)];
        // The reference writes the sheet's status straight into the result, at [s - 1], before its
        // matches to play are added to the event's sum.
        sheet = sheetStatus(events, players, event, s);
        out.toPlay += sheet.toPlay;
    }
    return out;
}
