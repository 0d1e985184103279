/*
 * Adds, takes out or forfeits whole entries of a round-robin sheet while keeping its score grid,
 * entry count and totals in step. The grid has a row and a games column for each position, so a
 * match lives in two mirrored cells and each change has to treat both. The two refusal functions
 * are asked before the writes, which check little more than the place itself. A forfeit leaves a
 * mark on the entry's row, and a later addition reads that mark to score the new match in the same
 * way.
 */
#include "tournament/draws/RrEntryChanges.h"

#include "platform/Table.h"
#include "tournament/draws/RrScores.h"
#include "tournament/entries/Partners.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"

#include <algorithm>
#include <array>

namespace RrEntryChanges {

using LateChanges::Refusal;

namespace {

const QString LineBreak = QStringLiteral("\r\n");
constexpr int Positions = Rows::RrPositions;

// Guards the row arithmetic: events and sheets count from 1, and a place outside the ranges must
// not be turned into a row of the table.
bool validPlace(int event, int sheet, int position) {
    return event >= 1 && event <= Rows::MaxEvents && Rows::isRrSheet(sheet) &&
           Rows::isRrPosition(position);
}

bool listed(const std::vector<LateChanges::Item>& items, int number) {
    return std::any_of(items.begin(), items.end(),
                       [&](const LateChanges::Item& i) { return i.number == number; });
}

// The fields of a position that move with its entry, in the order read.
constexpr std::array<int, 7> EntryFields = {
    EV::RrPlayerName,    EV::RrPlayerNumber, EV::RrPlayerState, EV::RrPartnerName,
    EV::RrPartnerNumber, EV::RrPartnerState, EV::RrForfeited};

// No number of games gives a null string, which is stored as an empty score and compares equal to
// an empty cell.
QString gamesText(std::optional<int> games) {
    return games ? QString::number(*games) : QString();
}

} // namespace

std::optional<Refusal> addRefusal(const Session& session, int event, int sheet,
                                  DrawRecords::EntryKind kind, int number) {
    const Table& events = session.events();
    // Position 1 stands in for any position, as only the event and sheet are in question here.
    if (!validPlace(event, sheet, 1))
        return Refusal{QStringLiteral("Not Possible"), QStringLiteral("There is no such sheet.")};
    // Entries fill a sheet from the top and a removal closes the gap, so a name in the last
    // position means that the sheet is full.
    if (!events.text(Rows::rrEntryRow(event, sheet, Positions), EV::RrPlayerName).isEmpty())
        return Refusal{QStringLiteral("No Space"),
                       QStringLiteral("There are no spaces left in this sheet.")};
    // The candidates are worked out again from the present tables, so an entry that was placed or
    // changed since the list was shown is refused.
    const std::vector<LateChanges::Item> entries =
        kind == DrawRecords::Singles
            ? LateChanges::rrSinglesCandidates(session.players(), events, event)
            : LateChanges::rrNewEntries(session.players(), events, event, kind);
    if (number <= 0 || !listed(entries, number))
        return Refusal{QStringLiteral("Not Possible"),
                       QStringLiteral("This entry can no longer be added to the sheet.") +
                           LineBreak +
                           QStringLiteral("Close this panel and open it again to see the entries "
                                          "that can be added.")};
    return std::nullopt;
}

int add(Session& session, int event, int sheet, DrawRecords::EntryKind kind, int number,
        std::optional<int> games) {
    Table& events = session.events();
    const Table& players = session.players();
    int position = 0;
    for (int p = 1; p <= Positions && position == 0; ++p)
        if (events.text(Rows::rrEntryRow(event, sheet, p), EV::RrPlayerName).isEmpty())
            position = p;
    const PlayerIndex index(players);
    const int row = index.rowOf(number);
    // Thrown before the first write, so a full sheet or a player without a record leaves the
    // tables as they were.
    if (position == 0 || row < 0)
        throw std::invalid_argument("The sheet has no free position or the player is gone.");

    DrawRecords::Entry entry{DrawRecords::memberOf(players, row), std::nullopt};
    if (kind != DrawRecords::Singles) {
        const bool mixed = kind == DrawRecords::Mixed;
        const int partner = players.toInt(row, mixed ? PD::MixedPartner : PD::DoublesPartner);
        // A partner not entered in this event is none here.
        int partnerRow = partner > 0 ? index.rowOf(partner) : -1;
        if (partnerRow >= 0 && !Partners::isEntered(players, partnerRow, event))
            partnerRow = -1;
        // A woman alone in mixed goes into the partner's place behind a missing first member.
        // Anybody else stays first and gets a missing partner.
        if (mixed && players.holds(row, PD::PlayersSex, 1) && partnerRow < 0)
            entry = {DrawRecords::missingFirstMember(), entry.player};
        else
            entry.partner = partnerRow >= 0 ? DrawRecords::memberOf(players, partnerRow)
                                            : DrawRecords::missingPartner();
    }
    DrawRecords::writeRoundRobinEntry(events, event, sheet, position, entry);
    const int newRow = Rows::rrEntryRow(event, sheet, position);
    // A mark left on this row by an earlier entry would make the new one count as forfeited.
    if (!events.isEmpty(newRow, EV::RrForfeited))
        events.set(newRow, EV::RrForfeited, QVariant());

    // The new position starts without a result, in its row and its column,
    // except against an entry that has forfeited: a forfeit holds for every
    // entry that joins later.
    bool changed = false;
    // Writes a cell only when its text differs and remembers that it did; the totals are stored
    // again further down only if some cell changed.
    const auto store = [&](int r, int c, const QString& score) {
        const int cellRow = Rows::rrEntryRow(event, sheet, r);
        if (events.text(cellRow, Rows::rrGamesField(c)) != score) {
            events.set(cellRow, Rows::rrGamesField(c), score);
            changed = true;
        }
    };
    for (int other = 1; other <= Positions; ++other) {
        if (other == position)
            continue;
        // The name is tested too, so that a mark on a position without an entry gives no result.
        const bool lost =
            forfeited(events, event, sheet, other) &&
            !events.text(Rows::rrEntryRow(event, sheet, other), EV::RrPlayerName).isEmpty();
        // With the new entry at position 5, a forfeited entry at 2 and 21 games, row 5 gets 21
        // against 2 and row 2 gets 0 against 5.
        store(position, other, lost ? gamesText(games) : QString());
        store(other, position, lost ? QStringLiteral("0") : QString());
    }
    // Counted after the entry is written, so that the new one is included.
    events.set(Rows::rrSheetRow(event, sheet), EV::RrSheetEntries,
               LateChanges::entriesOn(events, event, sheet));
    if (changed)
        RrScores::storeTotals(events, event, sheet);
    return position;
}

std::optional<Refusal> deleteRefusal(const Session& session, int event, int sheet, int position,
                                     int number, bool forfeit) {
    const Table& events = session.events();
    if (!validPlace(event, sheet, position))
        return Refusal{QStringLiteral("Not Possible"), QStringLiteral("There is no such entry.")};
    // A call or match anywhere on the sheet blocks the change, even between two other entries, and
    // this holds for a forfeit as well as a removal.
    if (LateChanges::sheetHasCall(events, session.players(), event, sheet))
        return LateChanges::sheetCalledRefusal();
    const int row = Rows::rrEntryRow(event, sheet, position);
    if (events.text(row, EV::RrPlayerName).isEmpty() ||
        events.toInt(row, EV::RrPlayerNumber) != number)
        return Refusal{QStringLiteral("Not Possible"),
                       QStringLiteral("This entry has changed since it was chosen.") + LineBreak +
                           QStringLiteral("Close this panel and open it again.")};
    // A forfeit leaves the entry in its position, so neither its played matches nor the size of
    // the sheet stand in the way.
    if (forfeit)
        return std::nullopt;
    if (LateChanges::hasPlayed(events, event, sheet, position)) {
        const bool pair = !events.text(row, EV::RrPartnerName).isEmpty();
        return Refusal{QStringLiteral("Warning"),
                       pair ? QStringLiteral("These players have already played a match. You "
                                             "cannot delete the players.")
                            : QStringLiteral("This player has already played a match. You cannot "
                                             "delete the player.")};
    }
    // With 4 entries a removal leaves 3 and is allowed; with 3 it would leave 2.
    if (LateChanges::entriesOn(events, event, sheet) <= 3)
        return Refusal{QStringLiteral("Not Possible"),
                       QStringLiteral("A sheet must keep at least 3 entries.") + LineBreak +
                           QStringLiteral("You cannot delete an entry from this sheet.")};
    return std::nullopt;
}

void remove(Table& events, int event, int sheet, int position) {
    if (!validPlace(event, sheet, position))
        throw std::invalid_argument("No such position of a round-robin sheet.");
    // The results between the remaining entries, at their new positions.
    const auto moved = [position](int p) { return p > position ? p - 1 : p; };
    // The whole grid is read before anything is written, because the moves below reuse the same
    // rows. Indexes run from 1, hence the extra element. With position 3 taken out, the score in
    // row 5 against 2 goes to row 4 against 2, and that in row 2 against 5 to row 2 against 4.
    std::array<std::array<QVariant, Positions + 1>, Positions + 1> grid{};
    for (int r = 1; r <= Positions; ++r)
        for (int c = 1; c <= Positions; ++c)
            if (r != position && c != position && r != c)
                grid[static_cast<size_t>(moved(r))][static_cast<size_t>(moved(c))] =
                    events.value(Rows::rrEntryRow(event, sheet, r), Rows::rrGamesField(c));
    // The entries move up; the positions after the last are left empty.
    for (int q = position; q <= Positions; ++q) {
        const int row = Rows::rrEntryRow(event, sheet, q);
        // Going downwards, each row is copied from the next one before that one is overwritten.
        // Testing for the last position first keeps the read from running past the sheet.
        if (q < Positions && !events.text(row + 1, EV::RrPlayerName).isEmpty()) {
            for (int field : EntryFields)
                events.set(row, field, events.value(row + 1, field));
        } else {
            DrawRecords::writeRoundRobinEntry(
                events, event, sheet, q,
                {{QString(""), 0, StoredCodes::Unavailable}, std::nullopt});
            // The mark has moved up with its entry and must not stay on the emptied position.
            if (!events.isEmpty(row, EV::RrForfeited))
                events.set(row, EV::RrForfeited, QVariant());
        }
    }
    for (int r = 1; r <= Positions; ++r)
        for (int c = 1; c <= Positions; ++c)
            if (r != c) {
                // Cells that no remaining result was moved to, among them the last row and column,
                // are null here and are written as empty text, which wipes the old scores.
                const QVariant& v = grid[static_cast<size_t>(r)][static_cast<size_t>(c)];
                events.set(Rows::rrEntryRow(event, sheet, r), Rows::rrGamesField(c),
                           v.isNull() ? QVariant(QString()) : v);
            }
    events.set(Rows::rrSheetRow(event, sheet), EV::RrSheetEntries,
               LateChanges::entriesOn(events, event, sheet));
    RrScores::storeTotals(events, event, sheet);
}

void forfeit(Table& events, int event, int sheet, int position, std::optional<int> games) {
    if (!validPlace(event, sheet, position))
        throw std::invalid_argument("No such position of a round-robin sheet.");
    // The sheet's leading entries, down to its first empty position.
    int entries = 0;
    // The count stops at the first empty position, so no scores are written against places without
    // an entry.
    while (entries < Positions &&
           !events.text(Rows::rrEntryRow(event, sheet, entries + 1), EV::RrPlayerName).isEmpty())
        ++entries;
    const int row = Rows::rrEntryRow(event, sheet, position);
    const QString won = gamesText(games);
    events.set(row, EV::RrForfeited, 1);
    // A match with half a score (one cell typed, its mirror not) has no
    // result: the forfeit's score goes over both its cells.
    for (int other = 1; other <= entries; ++other) {
        // Matches with a result keep it. If position 2 of a sheet of 4 has played only against 1,
        // just its matches against 3 and 4 are given away.
        if (other == position || RrScores::played(events, event, sheet, position, other))
            continue;
        events.set(row, Rows::rrGamesField(other), QStringLiteral("0"));
        events.set(Rows::rrEntryRow(event, sheet, other), Rows::rrGamesField(position), won);
    }
    RrScores::storeTotals(events, event, sheet);
}

// A place outside the ranges counts as not forfeited and is never looked up.
bool forfeited(const Table& events, int event, int sheet, int position) {
    return validPlace(event, sheet, position) &&
           events.holds(Rows::rrEntryRow(event, sheet, position), EV::RrForfeited, 1);
}

} // namespace RrEntryChanges
