/*
 * Builds the details text from a cell's two codes: the match code gives the event, the players
 * code gives up to four numbers, and each number is turned into a name through the player index.
 * Missing or unreadable input does not stop the text; a placeholder or an empty name stands in its
 * place.
 */
#include "tournament/schedule/MatchDetails.h"

#include "platform/Table.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/schedule/MatchCodes.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

namespace MatchDetails {

QString playerName(const PlayerIndex& players, int number) {
    const int row = players.rowOf(number);
    if (row < 0)
        return QString();
    const Table& t = players.players();
    QString given = t.text(row, PD::PlayersChristianName);
    if (given.isEmpty())
        given = t.text(row, PD::PlayersInitial);
    return players.namesakes().withMark(
        given + QStringLiteral("  ") + t.text(row, PD::PlayersSurnameName), number);
}

QString text(const Table& entryFees, const PlayerIndex& players, const QString& cellText,
             const QString& playersCode) {
    const QString eventDigits = cellText.mid(1, 2);
    const int event = eventDigits.toInt();
    // The range is tested before the entry fees table is read. An unknown event gets an empty name
    // and is shown as singles, without asking takesPairs().
    const bool known = event >= 1 && event <= Rows::MaxEvents && event < entryFees.rowCount();
    const QString name = known ? entryFees.text(Rows::eventRow(event), EF::EventName) : QString();
    const bool singles = !known || !EventCategories::takesPairs(entryFees, event);
    // An empty or unreadable players code becomes four zeros, which nameOf() turns into the
    // placeholders.
    const MatchCodes::Players p =
        MatchCodes::parsePlayers(playersCode).value_or(MatchCodes::Players{});
    // Both 0 and -1 mean no player here; a positive number that the index does not hold gives an
    // empty name, not the placeholder.
    auto nameOf = [&](int number, const QString& none) {
        return number <= 0 ? none : playerName(players, number);
    };
    const QString lines = QStringLiteral("Event No ") + eventDigits + QStringLiteral("  ") + name +
                          QStringLiteral("\r\n\r\n");
    const QString verses = QStringLiteral("\r\nVerses\r\n");
    if (singles)
        return lines + nameOf(p.one.player, QStringLiteral("To be played")) + verses +
               nameOf(p.two.player, QStringLiteral("To be Played"));
    const QString partner = QStringLiteral("Partner required");
    const QString amp = QStringLiteral("  &  ");
    return lines + nameOf(p.one.player, partner) + amp + nameOf(p.one.partner, partner) + verses +
           nameOf(p.two.player, partner) + amp + nameOf(p.two.partner, partner);
}

} // namespace MatchDetails
