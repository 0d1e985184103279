/*
 * Records a knock-out result by copying the winning entry one round on and updating the players'
 * records to match. commit gathers the entry, the player numbers and the history key, and asks
 * refusal, before it writes; then it releases the court call, fills the winner's box, and sets
 * flags and history. refusal can also be asked alone beforehand, since it only reads.
 */
#include "tournament/matches/KoResultCommit.h"

#include "platform/Table.h"
#include "tournament/draws/CourtMark.h"
#include "tournament/matches/CourtCalls.h"
#include "tournament/matches/FinishedFlags.h"
#include "tournament/matches/KoBoxes.h"
#include "tournament/matches/MatchHistory.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"

#include <array>
#include <stdexcept>

namespace KoResultCommit {

// Compares the winner's box with the chosen entry by player number, not by name. The same winner
// may be entered again, for instance with another score, even after going on; a different one may
// replace it only while the next box is empty. With number 12 held, choosing 12 passes at once,
// while choosing 15 passes only if nothing stands in the next box.
std::optional<CourtCalls::Refusal> refusal(const Table& events, int event,
                                           const KoBracket::Match& match, Winner winner) {
    const int winnerRow =
        Rows::koLineRow(event, winner == Winner::First ? match.firstLine : match.secondLine);
    const int winnerBox = Rows::koLineRow(event, match.firstLine);
    const int to = match.winnerCode == KoBracket::Champion ? EV::KoChampionName
                                                           : Rows::koGroupBase(match.winnerCode);
    const QString held = events.text(winnerBox, to + EV::KoEntryName);
    // An empty box or one with a court mark holds no earlier winner to protect.
    if (held.isEmpty() || CourtMark::isMark(held))
        return std::nullopt;
    const int numberField = match.winnerCode == KoBracket::Champion
                                ? EV::KoChampionNumber
                                : Rows::koGroupBase(match.winnerCode) + EV::KoPlayerNumber;
    if (events.toInt(winnerBox, numberField) ==
        events.toInt(winnerRow, Rows::koGroupBase(match.code) + EV::KoPlayerNumber))
        return std::nullopt;
    const auto next = KoBracket::nextBox(match.winnerIndex());
    if (!next || KoBoxes::text(events, event, *next).isEmpty())
        return std::nullopt;
    return CourtCalls::Refusal{
        QStringLiteral("Not Allowed"),
        QStringLiteral("The winner of this match has gone on in the draw.\r\nDelete the results "
                       "after this match first.")};
}

void commit(Session& session, int event, const KoBracket::Match& match, Winner winner,
            const QString& score, const QTime& now) {
    Table& events = session.events();
    Table& players = session.players();
    const int base = Rows::koGroupBase(match.code);
    const int upper = Rows::koLineRow(event, match.firstLine);
    const int lower = Rows::koLineRow(event, match.secondLine);
    const int winnerRow = winner == Winner::First ? upper : lower;
    const int loserRow = winner == Winner::First ? lower : upper;

    // Everything the commit writes is read before its first write.
    const QString name = events.text(winnerRow, base + EV::KoEntryName);
    if (name.isEmpty() || CourtMark::isMark(name))
        throw std::runtime_error("The winner's box holds no entry.");
    std::array<QVariant, 5> entry;
    // Takes five adjacent fields from the name on: name, number, partner's name, partner's number,
    // state. The champion branch below uses the first four by position, so their order matters.
    for (int k = 0; k < 5; ++k)
        entry[static_cast<size_t>(k)] = events.value(winnerRow, base + EV::KoEntryName + k);
    const std::array<int, 2> losers = {events.toInt(loserRow, base + EV::KoPlayerNumber),
                                       events.toInt(loserRow, base + EV::KoPartnerNumber)};
    const std::array<int, 4> everyone = {events.toInt(upper, base + EV::KoPlayerNumber),
                                         events.toInt(upper, base + EV::KoPartnerNumber),
                                         events.toInt(lower, base + EV::KoPlayerNumber),
                                         events.toInt(lower, base + EV::KoPartnerNumber)};
    const QString key = MatchHistory::koMatchKey(events, event, match);
    // Tested here as well, so a caller that did not ask refusal still cannot replace a winner who
    // has gone on. It has to come before takeBack, which already writes.
    if (const auto refused = refusal(events, event, match, winner))
        throw std::runtime_error(refused->text.toStdString());
    const std::array<int, 2> winners = {events.toInt(winnerRow, base + EV::KoPlayerNumber),
                                        events.toInt(winnerRow, base + EV::KoPartnerNumber)};

    // The call's court comes from its own mark, which the winner then
    // replaces.
    CourtCalls::takeBack(session, event, match, now);

    if (match.winnerCode == KoBracket::Champion) {
        events.set(upper, EV::KoChampionName, entry[0]);
        events.set(upper, EV::KoChampionNumber, entry[1]);
        events.set(upper, EV::KoChampionPartnerName, entry[2]);
        events.set(upper, EV::KoChampionPartnerNumber, entry[3]);
        events.set(upper, EV::KoFinalScore, score);
    } else {
        const int to = Rows::koGroupBase(match.winnerCode);
        for (int k = 0; k < 5; ++k)
            events.set(upper, to + EV::KoEntryName + k, entry[static_cast<size_t>(k)]);
        events.set(upper, to + EV::KoMatchScore, score);
    }

    const PlayerIndex index(players);
    for (int number : losers)
        FinishedFlags::set(players, index, number, event, true);
    // When the other entry won before, that result marked this entry finished, so the flag is
    // cleared here. If 12 beat 15 and the result is entered again for 15, then 12 gains the flag
    // and 15 loses it.
    for (int number : winners)
        FinishedFlags::set(players, index, number, event, false);
    for (int number : everyone)
        MatchHistory::add(players, index, number, key, now);
}

} // namespace KoResultCommit
