/*
 * Issues player numbers, fills and finds player rows, copies names into the round-robin rows,
 * repairs incomplete rows and picks or counts players for the lists. Nothing is cached: each call
 * reads the tables as they stand. A row number is only a position in the table, so the repairs
 * collect their writes under row keys while visiting and look up each row again before writing.
 */
#include "tournament/players/PlayerRecords.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/players/AgeAndFees.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

#include <array>
#include <functional>

namespace PlayerRecords {

// With 40 in the settings row and 37 the highest number held, the result is 41, so a deleted
// player's number is not handed out again. Nothing is stored here: until the new number is written
// to one of the two tables, a second call returns the same one.
int nextPlayerNumber(const Table& entryFees, const Table& players) {
    int highest = std::max(0, entryFees.toInt(Rows::Settings, EF::LastPlayerNumber));
    for (int r = 0; r < players.rowCount(); ++r) {
        const QVariant& v = players.value(r, PD::PlayerNumber);
        if (Cell::isNumber(v))
            highest = std::max(highest, Cell::toInt(v));
    }
    // Gaps are not searched: once 32767 has been reached the result is 0, even if lower numbers
    // are free. From 32766 the last number, 32767, is still given.
    if (highest >= HighestPlayerNumber)
        return 0;
    return highest + 1;
}

void writeNewPlayerDefaults(Table& players, int row) {
    const QString empty = QStringLiteral("");
    // Walks consecutive field numbers, so the order of the fields in PD decides what is emptied.
    // It runs before the other writes so that their values stand.
    for (int f = PD::PlayersSurnameName; f <= PD::PlayersEmail; ++f)
        players.set(row, f, empty);
    players.set(row, PD::Seed, 100);
    players.set(row, PD::FeesEntries, 0);
    players.set(row, PD::FeesExtras, 0);
    players.set(row, PD::FeesPaid, 0);
    // Owing kept in step with the fees, as the fees list reads it.
    players.set(row, PD::FeesOwing, 0);
    players.set(row, PD::DateOfBirth, empty);
    players.set(row, PD::ClubBelongsTo, StoredCodes::NoListEntry);
    players.set(row, PD::PlayersSex, 0);
    players.set(row, PD::PlayersState, StoredCodes::NoListEntry);
    players.set(row, PD::PlayersCountry, StoredCodes::NoListEntry);
    players.set(row, PD::CheckedIn, 0);
    players.set(row, PD::TimeAvailable, DefaultTimeAvailable);
    players.set(row, PD::PlayersGrade, QStringLiteral("Multiple"));
    for (int f = PD::EnteredEvent1; f <= PD::EnteredEvent6; ++f)
        players.set(row, f, 0);
    players.set(row, PD::MailingList, 0);
    players.set(row, PD::DoublesPartner, 0);
    players.set(row, PD::MixedPartner, 0);
    players.set(row, PD::PartnersSurnameName, QStringLiteral("To Be Entered"));
    players.set(row, PD::PartnersChristianName, QStringLiteral("To Be Entered"));
    players.set(row, PD::PlayerStatus, QString::number(StoredCodes::FreePlayerStatus));
}

int rowOfNumber(const Table& players, int number) {
    // Zero or less stands for no number and must not match a row.
    if (number <= 0)
        return -1;
    for (int r = 0; r < players.rowCount(); ++r)
        if (players.holds(r, PD::PlayerNumber, number))
            return r;
    return -1;
}

int findPlayerRow(const Table& players, int number, const QString& surname, const QString& given) {
    const int byNumber = rowOfNumber(players, number);
    if (byNumber >= 0)
        return byNumber;
    // Reached also when a number was given but no player holds it, so a stale number can still
    // lead to a player by name. The first match in table order wins among namesakes.
    for (int r = 0; r < players.rowCount(); ++r) {
        if (players.text(r, PD::PlayersSurnameName) != surname)
            continue;
        if (players.text(r, PD::PlayersChristianName) == given ||
            players.text(r, PD::PlayersInitial) == given)
            return r;
    }
    return -1;
}

int rowAfterDelete(int deleted, int left) {
    if (left <= 0)
        return -1;
    if (deleted <= 0)
        return 0;
    // With 5 rows left, deleting row 2 shows row 2, the player who moved up; deleting row 5, the
    // former last, shows row 4.
    if (deleted >= left - 1)
        return left - 1;
    return deleted;
}

QString secondColumn(const Table& players, int row) {
    const QString given = players.text(row, PD::PlayersChristianName);
    return given.isEmpty() ? players.text(row, PD::PlayersInitial) : given;
}

QString drawName(const Table& players, int row) {
    return players.text(row, PD::PlayersChristianName) + QStringLiteral("  ") +
           players.text(row, PD::PlayersSurnameName);
}

void renameInDraws(Table& events, int number, const QString& name) {
    // Empty places of the draws hold 0: a player without a number is in none.
    if (number <= 0)
        return;
    // A player can stand in several draws, so the walk does not stop at a match, and both places
    // of a row are tested. The match is by number, which leaves namesakes untouched.
    for (int r = 0; r < events.rowCount(); ++r) {
        if (Cell::same(events.value(r, EV::RrPlayerNumber), number))
            events.set(r, EV::RrPlayerName, name);
        if (Cell::same(events.value(r, EV::RrPartnerNumber), number))
            events.set(r, EV::RrPartnerName, name);
    }
}

namespace {

// The fields the repairs look at, in this order.
constexpr std::array<int, 12> RepairedFields = {
    PD::EnteredEvent1, PD::EnteredEvent2, PD::EnteredEvent3, PD::EnteredEvent4,
    PD::EnteredEvent5, PD::EnteredEvent6, PD::PlayersGrade,  PD::PlayersSex,
    PD::FeesEntries,   PD::FeesExtras,    PD::FeesPaid,      PD::FeesOwing};
// Positions within RepairedFields, not PD field numbers; the entry slots take 0 to 5. A change to
// the array's order must be made here too.
enum RepairedCell { Grade = 6, Sex, Entries, Extras, Paid, Owing };

// What a row holding these cells (of RepairedFields) gets written: nothing
// for a row that needs no repair.
std::vector<std::pair<int, QVariant>> repairsOf(const Table::RowCells& cells) {
    std::vector<std::pair<int, QVariant>> writes;
    for (int i = 0; i < 6; ++i)
        if (cells.isEmpty(i))
            writes.emplace_back(RepairedFields[static_cast<size_t>(i)], 0);
    if (cells.isEmpty(Grade))
        writes.emplace_back(PD::PlayersGrade, QStringLiteral("Multiple"));
    if (cells.isEmpty(Sex))
        writes.emplace_back(PD::PlayersSex, 0);
    // The fees list shows the stored amount owing, the player window works
    // it out: a file written elsewhere is brought in step.
    const double owing =
        AgeAndFees::owing(cells.toNumber(Entries), cells.toNumber(Extras), cells.toNumber(Paid));
    // Whether the cell holds a number is asked separately, so that one without a number is written
    // even if it reads as the same amount.
    if (!cells.isNumber(Owing) || cells.toNumber(Owing) != owing)
        writes.emplace_back(PD::FeesOwing, owing);
    return writes;
}

// Writes the repairs of the rows the pass over `visit` finds; how many rows
// were repaired.
int repair(Table& players,
           const std::function<void(const std::function<void(const Table::RowCells&)>&)>& visit) {
    // Writes are held back until the visit is over, so the table is not changed while its rows are
    // being passed.
    std::vector<std::pair<qint64, std::vector<std::pair<int, QVariant>>>> repairs;
    visit([&](const Table::RowCells& cells) {
        std::vector<std::pair<int, QVariant>> writes = repairsOf(cells);
        if (!writes.empty())
            repairs.emplace_back(cells.key(), std::move(writes));
    });
    int repaired = 0;
    for (const auto& [key, writes] : repairs) {
        // A key that no longer has a row is skipped and not counted.
        const int row = players.rowOfKey(key);
        if (row < 0)
            continue;
        for (const auto& [field, value] : writes)
            players.set(row, field, value);
        // Counts players, not cells: one with three fields written adds 1.
        ++repaired;
    }
    return repaired;
}

} // namespace

int repairPlayerRows(Table& players) {
    // Only the rows that need it are written.
    return repair(players, [&](const auto& take) { players.visitRows(RepairedFields, take); });
}

void repairPlayerRow(Table& players, int row) {
    // The visit takes keys, so the row is turned into its key first.
    const std::array<qint64, 1> key = {players.rowKey(row)};
    repair(players, [&](const auto& take) { players.visitRows(key, RepairedFields, take); });
}

std::vector<int> listedRows(const Table& players, Filter filter) {
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(players.rowCount()));
    // The result holds row positions, so it must be made again after players are added, deleted or
    // reordered.
    for (int r = 0; r < players.rowCount(); ++r) {
        if (filter == Filter::Men && !players.holds(r, PD::PlayersSex, 0))
            continue;
        if (filter == Filter::Women && !players.holds(r, PD::PlayersSex, 1))
            continue;
        rows.push_back(r);
    }
    return rows;
}

Totals totals(const Table& players) {
    // Counted without reading the players in (the start-up reads the first
    // players alone).
    Totals t;
    // Sex is the one field asked for, so it is cell 0 here. A stored 2 counts as a woman in these
    // totals, though the Women filter of listedRows() leaves that player out.
    players.visitRows(std::array{int(PD::PlayersSex)}, [&](const Table::RowCells& sex) {
        if (sex.isEmpty(0) || sex.holdsNumber(0, 0))
            ++t.men;
        else
            ++t.women;
    });
    return t;
}

} // namespace PlayerRecords
