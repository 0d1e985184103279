/*
 * Works out the colour and tooltip of one bracket box from the player table. The numbers of the
 * entry become table rows, each row is read into a Member, and the checks then run in a fixed
 * order: checked in first, then called to a court, then available. A player who is called but not
 * checked in therefore shows as unavailable. Nothing is kept between calls.
 */
#include "tournament/board/BoardKoLook.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/StoredCodes.h"

#include <algorithm>
#include <optional>

namespace BoardKoLook {

namespace {

// The defaults are those of a free player who is not checked in, which lets memberAt return early
// for a free one; event and court are used only while free is false.
struct Member {
    QString name;
    bool checkedIn = false;
    bool free = true;
    bool next = false;
    int event = 0;
    int court = 0;
};

// A pair's look names neither member: their names are read for singles
// only, each with the namesake mark.
Member memberAt(const PlayerIndex& index, int row, bool named) {
    const Table& players = index.players();
    Member m;
    if (named)
        m.name = index.namesakes().withMark(players.text(row, PD::PlayersChristianName) +
                                                QLatin1Char(' ') +
                                                players.text(row, PD::PlayersSurnameName),
                                            players.toInt(row, PD::PlayerNumber));
    m.checkedIn = Cell::toInt(players.value(row, PD::CheckedIn)) != 0;
    // Most players are free: their code is not read.
    if (players.holds(row, PD::PlayerStatus, StoredCodes::FreePlayerStatus))
        return m;
    const QVariant& status = players.value(row, PD::PlayerStatus);
    m.free = StoredCodes::isFree(status);
    const StoredCodes::PlayerStatus code = StoredCodes::playerStatusOf(status);
    m.next = code.kind == StoredCodes::PlayerStatus::Next;
    m.event = code.event;
    m.court = code.court;
    return m;
}

QString onCourt(const QString& who, const Member& m) {
    return who +
           (m.next ? QStringLiteral(" is next on court No. ")
                   : QStringLiteral(" is playing on court No. ")) +
           QString::number(m.court) + QStringLiteral(" Event ") + QString::number(m.event);
}

QString pairOnCourt(const Member& m) {
    return (m.next ? QStringLiteral("One or both players are next on court No. ")
                   : QStringLiteral("One or both players are playing on court No. ")) +
           QString::number(m.court) + QStringLiteral(" Event ") + QString::number(m.event);
}

DrawStatus callStatus(const Member& m) {
    return m.next ? DrawStatus::Next : DrawStatus::Playing;
}

} // namespace

Look of(const PlayerIndex& players, int player, int partner, bool singles) {
    // The members found, the one first in name order first.
    std::vector<int> rows;
    // A number of 0 or less, one with no record and one already taken add no row. A pair naming
    // the same player twice therefore has one member and shows as unavailable.
    for (int number : {player, partner})
        if (const int row = players.rowOf(number); row >= 0 && number > 0)
            if (std::find(rows.begin(), rows.end(), row) == rows.end())
                rows.push_back(row);
    // Row order decides whose call a pair shows: with members in rows 12 and 7, row 7 is looked at
    // first, and its call hides that of row 12.
    std::sort(rows.begin(), rows.end());
    if (singles && rows.size() > 1)
        rows.erase(rows.begin() + 1, rows.end());
    std::optional<Member> first, second;
    if (!rows.empty())
        first = memberAt(players, rows[0], singles);
    if (rows.size() > 1)
        second = memberAt(players, rows[1], singles);

    if (singles) {
        const Member m = first.value_or(Member{});
        if (!first || !m.checkedIn)
            return {DrawStatus::Unavailable, m.name + QStringLiteral(" is not available.")};
        if (!m.free)
            return {callStatus(m), onCourt(m.name, m)};
        return {DrawStatus::Available, m.name + QStringLiteral(" is available.")};
    }
    // Both members must be found and checked in before either is asked for a call; the loop below
    // dereferences both and relies on this.
    if (!first || !second || !first->checkedIn || !second->checkedIn)
        return {DrawStatus::Unavailable, QStringLiteral("One or both players are not available.")};
    for (const Member* m : {&*first, &*second})
        if (!m->free)
            return {callStatus(*m), pairOnCourt(*m)};
    return {DrawStatus::Available, QStringLiteral("Both Players are available.")};
}

} // namespace BoardKoLook
