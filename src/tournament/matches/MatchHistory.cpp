/*
 * Builds the text key that identifies a finished match and keeps such keys, with their times, in
 * numbered slots on a player's record. The draw is read to build a key, and adding or removing
 * then works by comparing that key as plain text. A key made after an entry's members or their
 * order changed therefore no longer equals the one stored earlier. The functions hold no state of
 * their own; the index passed in must match the player table.
 */
#include "tournament/matches/MatchHistory.h"

#include "platform/Dates.h"
#include "platform/Table.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

#include <utility>

namespace MatchHistory {

namespace {
// The two numbers that stand for no player are answered here with -1 and never looked up, so
// callers need one test for a negative row.
int rowOf(const PlayerIndex& index, int number) {
    return number == 0 || number == -1 ? -1 : index.rowOf(number);
}
} // namespace

QString matchKey(int event, int firstPlayer, int firstPartner, int secondPlayer,
                 int secondPartner) {
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(event)
        .arg(firstPlayer)
        .arg(firstPartner)
        .arg(secondPlayer)
        .arg(secondPartner);
}

QString koMatchKey(const Table& events, int event, const KoBracket::Match& match) {
    // The code gives the first column of the match's group, and the player and partner fields are
    // offsets from it; the two lines give the rows.
    const int base = Rows::koGroupBase(match.code);
    const int upper = Rows::koLineRow(event, match.firstLine);
    const int lower = Rows::koLineRow(event, match.secondLine);
    return matchKey(event, events.toInt(upper, base + EV::KoPlayerNumber),
                    events.toInt(upper, base + EV::KoPartnerNumber),
                    events.toInt(lower, base + EV::KoPlayerNumber),
                    events.toInt(lower, base + EV::KoPartnerNumber));
}

QString rrMatchKey(const Table& events, int event, int sheet, int positionA, int positionB) {
    // Positions 5 and 2 are turned into 2 and 5, so both ways of asking give the same text.
    if (positionA > positionB)
        std::swap(positionA, positionB);
    const int first = Rows::rrEntryRow(event, sheet, positionA);
    const int second = Rows::rrEntryRow(event, sheet, positionB);
    return matchKey(
        event, events.toInt(first, EV::RrPlayerNumber), events.toInt(first, EV::RrPartnerNumber),
        events.toInt(second, EV::RrPlayerNumber), events.toInt(second, EV::RrPartnerNumber));
}

Added add(Table& players, const PlayerIndex& index, int number, const QString& key,
          const QTime& time) {
    const int row = rowOf(index, number);
    if (row < 0)
        return Added::NoPlayer;
    // Slots count from 1, so 0 can mean that no free slot has been met.
    int free = 0;
    // The walk goes on past a free slot, because the key may stand further up: with slot 2 empty
    // and the key in slot 5 the answer is AlreadyThere, and no second copy is written.
    for (int slot = 1; slot <= Slots; ++slot) {
        const QString held = players.text(row, Rows::matchPlayedField(slot));
        if (held == key)
            return Added::AlreadyThere;
        if (held.isEmpty() && free == 0)
            free = slot;
    }
    if (free == 0)
        return Added::Full;
    players.set(row, Rows::matchPlayedField(free), key);
    players.set(row, Rows::matchTimeField(free), Dates::formatTime(time));
    return Added::Added;
}

bool remove(Table& players, const PlayerIndex& index, int number, const QString& key) {
    const int row = rowOf(index, number);
    if (row < 0)
        return false;
    bool removed = false;
    // There is no stop at the first hit, so a key held in two slots is cleared from both.
    for (int slot = 1; slot <= Slots; ++slot) {
        if (players.text(row, Rows::matchPlayedField(slot)) != key)
            continue;
        players.set(row, Rows::matchPlayedField(slot), QStringLiteral(""));
        players.set(row, Rows::matchTimeField(slot), QStringLiteral(""));
        removed = true;
    }
    return removed;
}

} // namespace MatchHistory
