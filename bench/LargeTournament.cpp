#include "LargeTournament.h"

#include "platform/Database.h"
#include "platform/Dates.h"
#include "shell/Fields.h"
#include "shell/Rows.h"
#include "shell/Schema.h"

#include <QDate>
#include <QStringList>

namespace {
QString col(int f) {
    return QStringLiteral("Field%1").arg(f);
}

void setCell(Database& db, const QString& table, int row, int field, const QVariant& v) {
    db.exec(
        QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE \"RowPos\" = ?").arg(table, col(field)),
        {v, row});
}
} // namespace

void makeLargeTournament(const QString& path) {
    Schema::create(path, QDate::currentDate());
    Database db;
    db.open(path);
    TransactionGuard tx(db);

    const QStringList surnames = {"Smith", "Jones",  "Brown",    "Wilson",   "Taylor", "Johnson",
                                  "White", "Martin", "Anderson", "Thompson", "Nguyen", "Walker"};
    const QStringList given = {"Ann",  "Bob",  "Cate", "Dan", "Eve",
                               "Fred", "Gina", "Hal",  "Ivy", "Jon"};
    const auto cols = Schema::playerDataColumns();
    QString names, marks;
    for (size_t i = 0; i < cols.size(); ++i) {
        names +=
            (i ? QStringLiteral(", \"") : QStringLiteral("\"")) + cols[i].name + QLatin1Char('"');
        marks += i ? QStringLiteral(", ?") : QStringLiteral("?");
    }
    const QString insert =
        QStringLiteral("INSERT INTO PlayerData (%1) VALUES (%2)").arg(names, marks);
    for (int n = 1; n <= 1000; ++n) {
        QVariantList v;
        for (int f = 0; f < PD::FieldCount; ++f)
            v << QVariant();
        v[PD::PlayersSurnameName] = surnames[n % surnames.size()] + QString::number(n / 12);
        v[PD::PlayersChristianName] = given[n % given.size()];
        v[PD::PlayersGrade] = QStringLiteral("Multiple");
        v[PD::MailingList] = n % 2;
        v[PD::PlayerNumber] = n;
        v[PD::PlayerStatus] = QStringLiteral("400000");
        v[PD::Seed] = n % 17 == 0 ? (n % 64) + 1 : 100;
        v[PD::PlayersCountry] = QStringLiteral("--------");
        v[PD::DateOfBirth] = Dates::format(QDate(1960 + n % 50, 1 + n % 12, 1 + n % 28));
        v[PD::ClubBelongsTo] = QStringLiteral("--------");
        v[PD::PlayersState] = QStringLiteral("--------");
        v[PD::PlayersSex] = n % 2;
        v[PD::DoublesPartner] = 0;
        v[PD::MixedPartner] = 0;
        for (int s = 0; s < 6; ++s)
            v[PD::EnteredEvent1 + s] = s < 3 ? 1 + (n * 7 + s * 13) % 40 : 0;
        v[PD::PartnersSurnameName] = QStringLiteral("To Be Entered");
        v[PD::PartnersChristianName] = QStringLiteral("To Be Entered");
        v[PD::FeesEntries] = 30.0;
        v[PD::FeesExtras] = 0.0;
        v[PD::FeesPaid] = n % 3 == 0 ? 30.0 : 0.0;
        v[PD::CheckedIn] = n % 4 == 0 ? 1 : 0;
        v[PD::TimeAvailable] = QStringLiteral("11:00:00 AM");
        db.exec(insert, v);
    }

    for (int e = 1; e <= 40; ++e) {
        const int row = Rows::eventRow(e);
        setCell(db, "EntryFees", row, EF::EventName, QStringLiteral("Event %1").arg(e));
        setCell(db, "EntryFees", row, EF::EventKoRr, e % 2);
        setCell(db, "EntryFees", row, EF::EventFee, QStringLiteral("15"));
        if (e % 2) {
            // A knock-out draw of 64 lines with every first-round box filled.
            for (int line = 0; line < 64; ++line) {
                const int r = Rows::koLineRow(e, line);
                const int player = 1 + (e * 64 + line) % 1000;
                db.exec(QStringLiteral("UPDATE Events SET Field29 = ?, Field30 = ?, Field33 = '42' "
                                       "WHERE RowPos = ?"),
                        {QStringLiteral("Player  %1").arg(player), player, r});
            }
            db.exec(QStringLiteral("UPDATE Events SET Field70 = 64, Field71 = 1, Field72 = 0, "
                                   "Field77 = 63, Field78 = 6, Field80 = 1 WHERE RowPos = ?"),
                    {Rows::koBlockRow(e)});
            if (e == 1) {
                // Event 1 under way: the round of 64 played, half the round
                // of 32 played and two of its matches called to courts.
                for (int line = 0; line < 64; line += 2) {
                    const int player = 1 + (e * 64 + line) % 1000;
                    db.exec(QStringLiteral("UPDATE Events SET Field35 = ?, Field36 = ?, "
                                           "Field40 = '6-3 6-4' WHERE RowPos = ?"),
                            {QStringLiteral("Player  %1").arg(player), player,
                             Rows::koLineRow(e, line)});
                    if (line % 4 == 0 && line < 32)
                        db.exec(QStringLiteral("UPDATE Events SET Field41 = ?, Field42 = ?, "
                                               "Field46 = '7-5 6-2' WHERE RowPos = ?"),
                                {QStringLiteral("Player  %1").arg(player), player,
                                 Rows::koLineRow(e, line)});
                }
                db.exec(QStringLiteral("UPDATE Events SET Field41 = '>> Next on Court No. 1' "
                                       "WHERE RowPos = ?"),
                        {Rows::koLineRow(e, 32)});
                db.exec(QStringLiteral("UPDATE Events SET Field41 = '>> Now on Court No. 2' "
                                       "WHERE RowPos = ?"),
                        {Rows::koLineRow(e, 36)});
            }
        } else {
            for (int s = 1; s <= 8; ++s) {
                for (int p = 1; p <= 8; ++p) {
                    const int player = 1 + (e * 72 + s * 9 + p) % 1000;
                    db.exec(QStringLiteral("UPDATE Events SET Field0 = ?, Field1 = ?, Field13 = 4 "
                                           "WHERE RowPos = ?"),
                            {QStringLiteral("Player  %1").arg(player), player,
                             Rows::rrEntryRow(e, s, p)});
                }
                db.exec(QStringLiteral("UPDATE Events SET Field14 = 1, Field15 = 8, Field16 = 0, "
                                       "Field22 = 28, Field23 = 224 WHERE RowPos = ?"),
                        {Rows::rrSheetRow(e, s)});
            }
        }
    }
    setCell(db, "EntryFees", Rows::Settings, EF::NumberOfEvents, 40);
    setCell(db, "EntryFees", Rows::Settings, EF::LastPlayerNumber, 1000);
    tx.commit();
    db.close();
}
