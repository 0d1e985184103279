#include "tournament/players/PlayerRecords.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/players/AgeAndFees.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

namespace PlayerRecords {

int nextPlayerNumber(const Table& entryFees, const Table& players) {
    int highest = std::max(0, entryFees.toInt(Rows::Settings, EF::LastPlayerNumber));
    for (int r = 0; r < players.rowCount(); ++r) {
        const QVariant& v = players.value(r, PD::PlayerNumber);
        if (Cell::isNumber(v))
            highest = std::max(highest, Cell::toInt(v));
    }
    if (highest >= HighestPlayerNumber)
        return 0;
    return highest + 1;
}

void writeNewPlayerDefaults(Table& players, int row) {
    const QString empty = QStringLiteral("");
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
    for (int r = 0; r < events.rowCount(); ++r) {
        if (Cell::same(events.value(r, EV::RrPlayerNumber), number))
            events.set(r, EV::RrPlayerName, name);
        if (Cell::same(events.value(r, EV::RrPartnerNumber), number))
            events.set(r, EV::RrPartnerName, name);
    }
}

void repairPlayerRows(Table& players) {
    for (int r = 0; r < players.rowCount(); ++r) {
        for (int f = PD::EnteredEvent1; f <= PD::EnteredEvent6; ++f)
            if (players.isEmpty(r, f))
                players.set(r, f, 0);
        if (players.isEmpty(r, PD::PlayersGrade))
            players.set(r, PD::PlayersGrade, QStringLiteral("Multiple"));
        if (players.isEmpty(r, PD::PlayersSex))
            players.set(r, PD::PlayersSex, 0);
        // The fees list shows the stored amount owing, the player window
        // works it out: a file written elsewhere is brought in step.
        const double owing = AgeAndFees::owingOf(players, r);
        if (!Cell::isNumber(players.value(r, PD::FeesOwing)) ||
            players.toNumber(r, PD::FeesOwing) != owing)
            players.set(r, PD::FeesOwing, owing);
    }
}

std::vector<int> listedRows(const Table& players, Filter filter) {
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(players.rowCount()));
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
    Totals t;
    for (int r = 0; r < players.rowCount(); ++r) {
        if (players.holds(r, PD::PlayersSex, 0))
            ++t.men;
        else
            ++t.women;
    }
    return t;
}

} // namespace PlayerRecords
