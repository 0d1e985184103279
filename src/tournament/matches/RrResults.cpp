/*
 * Carries a round-robin result from the sheet's score cells into the players' finished flags, the
 * court call and the match histories. record works from scores already stored, so unscheduled has
 * to be asked before they are written. cancel takes back scores, flags and history but leaves
 * calls and courts alone. forfeit writes scores and then settles the flags of the whole sheet.
 */
#include "tournament/matches/RrResults.h"

#include "platform/Table.h"
#include "tournament/draws/RrEntryChanges.h"
#include "tournament/draws/RrScores.h"
#include "tournament/matches/CourtMoves.h"
#include "tournament/matches/FinishedFlags.h"
#include "tournament/matches/MatchHistory.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"

#include <array>

namespace RrResults {

namespace {

using RrCalls::RrMatch;

// The player and partner numbers of a position's entry.
std::array<int, 2> numbersOf(const Table& events, int event, int sheet, int position) {
    const int row = Rows::rrEntryRow(event, sheet, position);
    return {events.toInt(row, EV::RrPlayerNumber), events.toInt(row, EV::RrPartnerNumber)};
}
std::array<int, 2> numbersOf(const Table& events, const RrMatch& m, int position) {
    return numbersOf(events, m.event, m.sheet, position);
}

// Sets the event's finished flag of each of the numbers' players.
void setFinished(Table& players, const PlayerIndex& index, const std::array<int, 2>& numbers,
                 int event, bool finished) {
    // Both numbers are handed on as stored, so a missing partner's number reaches
    // FinishedFlags::set too.
    for (int number : numbers)
        FinishedFlags::set(players, index, number, event, finished);
}

// Sets the event's finished flag of the players of the entry in a position:
// finished once the entry has played every match of its sheet.
void settleFinished(Table& players, const PlayerIndex& index, const Table& events, int event,
                    int sheet, int position) {
    // The flag is worked out afresh from the scores, so it can fall back to 0 as well as rise to
    // 1: an entry with two of its three matches played gets false.
    setFinished(players, index, numbersOf(events, event, sheet, position), event,
                RrScores::finished(events, event, sheet, position));
}

} // namespace

bool unscheduled(const Table& events, const RrMatch& m) {
    return !RrCalls::calledTo(events, m) &&
           !RrScores::played(events, m.event, m.sheet, m.first, m.second);
}

void record(Session& session, const RrMatch& m, const QTime& now) {
    Table& events = session.events();
    Table& players = session.players();
    const PlayerIndex index(players);
    // The numbers are taken before the call is released and kept for the history entries at the
    // end, so those do not depend on what the steps between write.
    const auto first = numbersOf(events, m, m.first);
    const auto second = numbersOf(events, m, m.second);
    settleFinished(players, index, events, m.event, m.sheet, m.first);
    settleFinished(players, index, events, m.event, m.sheet, m.second);

    // Releasing comes first, so that the court's half is empty before the next match moves into
    // it. A match released from the Next slot leaves the court's current match playing, and a
    // match without a call skips the move altogether.
    if (const auto released = RrCalls::release(session, m);
        released && released->slot == CourtCalls::Slot::Now)
        CourtMoves::moveNextUp(events, players, session.entryFees(), released->court, now);

    const QString key = MatchHistory::rrMatchKey(events, m.event, m.sheet, m.first, m.second);
    for (const auto& numbers : {first, second})
        for (int number : numbers)
            MatchHistory::add(players, index, number, key, now);
}

void cancel(Session& session, const RrMatch& m) {
    Table& events = session.events();
    Table& players = session.players();
    // A score cell is named by the entry's position and its opponent's position plus one: for 2
    // against 5 the cells are {2, 6} and {5, 3}.
    RrScores::storeScore(events, m.event, m.sheet, {m.first, m.second + 1}, QString());
    RrScores::storeScore(events, m.event, m.sheet, {m.second, m.first + 1}, QString());

    const PlayerIndex index(players);
    // False can be set without asking RrScores::finished, since with this match open again neither
    // entry has played its whole sheet.
    setFinished(players, index, numbersOf(events, m, m.first), m.event, false);
    setFinished(players, index, numbersOf(events, m, m.second), m.event, false);
    // Every player's history loses the key, not only the match's players'.
    const QString key = MatchHistory::rrMatchKey(events, m.event, m.sheet, m.first, m.second);
    for (int r = 0; r < players.rowCount(); ++r)
        MatchHistory::remove(players, index, players.toInt(r, PD::PlayerNumber), key);
}

void forfeit(Session& session, int event, int sheet, int position, std::optional<int> games) {
    Table& events = session.events();
    // The scores must be written first, because settleFinished reads them; the other way round the
    // flags would show the sheet as it was before the forfeit.
    RrEntryChanges::forfeit(events, event, sheet, position, games);
    // Every other entry of the sheet was the forfeiting entry's opponent.
    settleFinished(session, event, sheet);
}

void settleFinished(Session& session, int event, int sheet) {
    const Table& events = session.events();
    Table& players = session.players();
    const PlayerIndex index(players);
    // A position without a player name has no entry and is skipped, but the loop goes on, as a
    // filled position may follow an empty one.
    for (int p = 1; p <= Rows::RrPositions; ++p)
        if (!events.text(Rows::rrEntryRow(event, sheet, p), EV::RrPlayerName).isEmpty())
            settleFinished(players, index, events, event, sheet, p);
}

} // namespace RrResults
