/*
 * Undoes what a committed knock-out result stored. deletable decides from the texts of the
 * winner's box, its upper feeder and the box after it. remove then empties the winner's box and
 * reads the match's players from the two feeder boxes, which it leaves as they are, to restore
 * their flags and history.
 */
#include "tournament/matches/KoResultDeletion.h"

#include "platform/Table.h"
#include "tournament/draws/CourtMark.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/matches/FinishedFlags.h"
#include "tournament/matches/KoBoxes.h"
#include "tournament/matches/MatchHistory.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

namespace KoResultDeletion {

bool deletable(const Table& events, int event, int index) {
    const auto match = KoBracket::matchInto(index);
    if (!match || !KoBracket::roundOnSheet(match->code,
                                           events.toInt(Rows::koBlockRow(event), EV::KoSheetCode)))
        return false;
    const QString winner = KoBoxes::text(events, event, index);
    if (winner.isEmpty() || CourtMark::isMark(winner))
        return false;
    // An entry whose upper feeder is empty came in by a bye.
    if (KoBoxes::text(events, event, match->firstIndex()).isEmpty())
        return false;
    const auto next = KoBracket::nextBox(index);
    // With no next box, no later match can depend on this result.
    return !next || KoBoxes::text(events, event, *next).isEmpty();
}

// Expects deletable to have agreed first: the only case turned away here is an index that no match
// feeds.
void remove(Table& events, Table& players, int event, int index) {
    const auto match = KoBracket::matchInto(index);
    if (!match)
        return;
    // Built by the same call as in KoResultCommit::commit, from the same event and match, so it
    // names the key that commit added.
    const QString key = MatchHistory::koMatchKey(events, event, *match);

    const int row = Rows::koLineRow(event, match->firstLine);
    if (match->winnerCode == KoBracket::Champion) {
        events.set(row, EV::KoChampionName, QStringLiteral(""));
        events.set(row, EV::KoChampionNumber, 0);
        events.set(row, EV::KoChampionPartnerName, QStringLiteral(""));
        events.set(row, EV::KoChampionPartnerNumber, 0);
        events.set(row, EV::KoFinalScore, QStringLiteral(""));
    } else {
        const int base = Rows::koGroupBase(match->winnerCode);
        events.set(row, base + EV::KoEntryName, QStringLiteral(""));
        events.set(row, base + EV::KoPlayerNumber, 0);
        events.set(row, base + EV::KoPartnerName, QStringLiteral(""));
        events.set(row, base + EV::KoPartnerNumber, 0);
        events.set(row, base + EV::KoEntryState, StoredCodes::UnavailableKoEntryState);
        events.set(row, base + EV::KoMatchScore, QStringLiteral(""));
    }

    const PlayerIndex byNumber(players);
    const int base = Rows::koGroupBase(match->code);
    for (int line : {match->firstLine, match->secondLine}) {
        const int feeder = Rows::koLineRow(event, line);
        // Both entries are cleared, not just the loser, so there is no need to work out who won.
        // With numbers 12 and 0 in the upper box and 15 and -1 in the lower, only 12 and 15 are
        // touched.
        for (int field : {EV::KoPlayerNumber, EV::KoPartnerNumber}) {
            const int number = events.toInt(feeder, base + field);
            if (number == 0 || number == -1)
                continue;
            FinishedFlags::set(players, byNumber, number, event, false);
            MatchHistory::remove(players, byNumber, number, key);
        }
    }
}

} // namespace KoResultDeletion
