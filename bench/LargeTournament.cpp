#include "LargeTournament.h"

#include "platform/Database.h"
#include "platform/Dates.h"
#include "platform/Table.h"
#include "tournament/draws/DrawRecords.h"
#include "tournament/players/AgeAndFees.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {
int Players = 1000;
int Events = 40;
// Every event's entry fee.
constexpr double EventFee = 15.0;

QString surnameOf(int n) {
    static const QStringList surnames = {"Smith",    "Jones",    "Brown",  "Wilson",
                                         "Taylor",   "Johnson",  "White",  "Martin",
                                         "Anderson", "Thompson", "Nguyen", "Walker"};
    return surnames[n % surnames.size()] + QString::number(n / 12);
}

QString givenOf(int n) {
    static const QStringList given = {"Ann",  "Bob",  "Cate", "Dan", "Eve",
                                      "Fred", "Gina", "Hal",  "Ivy", "Jon"};
    return given[n % given.size()];
}

// Events take the five categories in turn: 1 men's singles, 2 women's
// singles, 3 men's doubles, 4 women's doubles, 5 mixed doubles, 6 men's
// singles again, and so on.
int categoryOf(int event) {
    return (event - 1) % 5;
}

// The clubs of the full draw's entrants, in turn: clubs of unequal sizes
// and a few players without a club.
const QStringList FullDrawClubs = {"Lakeside", "Hillcrest", "Riverside", "Lakeside", "Parkview",
                                   "--------", "Hillcrest", "Lakeside",  "Seaview"};

// A player's three entries (a singles, a doubles and a mixed event open to
// the player's sex), partner numbers and club.
struct Entries {
    std::array<int, 3> events{};
    int doubles = 0;
    int mixed = 0;
    QString club = QStringLiteral("--------");
};

// Player n is a man when n is even. Entrants of a doubles event are paired
// in number order, and men and women of a mixed event likewise, leaving one
// pair in four without partners so that the partner lists have candidates.
std::vector<Entries> enterPlayers() {
    std::array<std::vector<int>, 5> byCategory;
    for (int e = 1; e <= Events; ++e)
        byCategory[static_cast<size_t>(categoryOf(e))].push_back(e);
    auto pick = [&](int category, int n) {
        const std::vector<int>& events = byCategory[static_cast<size_t>(category)];
        return events[static_cast<size_t>(n) % events.size()];
    };
    std::vector<Entries> out(Players + 1);
    std::map<int, std::vector<int>> doubles, mixedMen, mixedWomen;
    int fullDrawEntries = 0;
    for (int n = 1; n <= Players; ++n) {
        const int sex = n % 2;
        Entries& p = out[static_cast<size_t>(n)];
        p.events = {pick(sex, n), pick(2 + sex, n / 2), pick(4, n / 3)};
        // The singles event of a full draw takes 64 entries; the men beyond
        // them enter the next men's singles event.
        if (p.events[0] == FullDrawEvent && ++fullDrawEntries > 64)
            p.events[0] = FullDrawEvent - 5;
        if (p.events[0] == FullDrawEvent)
            p.club = FullDrawClubs[(fullDrawEntries - 1) % FullDrawClubs.size()];
        doubles[p.events[1]].push_back(n);
        (sex == 0 ? mixedMen : mixedWomen)[p.events[2]].push_back(n);
    }
    // A small tournament fills the full draw from the other men's singles.
    for (int n = 2; n <= Players && fullDrawEntries < 64; n += 2) {
        Entries& p = out[static_cast<size_t>(n)];
        if (p.events[0] != FullDrawEvent) {
            p.events[0] = FullDrawEvent;
            p.club = FullDrawClubs[fullDrawEntries++ % FullDrawClubs.size()];
        }
    }
    for (const auto& [event, entrants] : doubles)
        for (size_t i = 0; i + 1 < entrants.size(); i += 2)
            if ((i / 2) % 4 != 3) {
                out[static_cast<size_t>(entrants[i])].doubles = entrants[i + 1];
                out[static_cast<size_t>(entrants[i + 1])].doubles = entrants[i];
            }
    for (const auto& [event, men] : mixedMen) {
        const std::vector<int>& women = mixedWomen[event];
        for (size_t k = 0; k < men.size() && k < women.size(); ++k)
            if (k % 4 != 3) {
                out[static_cast<size_t>(men[k])].mixed = women[k];
                out[static_cast<size_t>(women[k])].mixed = men[k];
            }
    }
    return out;
}

QString col(int f) {
    return QStringLiteral("Field%1").arg(f);
}

// A singles entry of the player numbered n, available, as a draw stores it.
DrawRecords::Entry entrant(int n) {
    return {
        {DrawRecords::entryName(givenOf(n), QString(), surnameOf(n)), n, StoredCodes::Available},
        std::nullopt};
}

void setCell(Database& db, const QString& table, int row, int field, const QVariant& v) {
    db.exec(
        QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE \"RowPos\" = ?").arg(table, col(field)),
        {v, row});
}
} // namespace

int eventsFor(int players) {
    return std::clamp(players * 40 / 1000, FullDrawEvent, 40);
}

void makeLargeTournament(const QString& path, int players) {
    Players = players;
    Events = eventsFor(players);
    Schema::create(path, QDate::currentDate());
    Database db;
    db.open(path);
    TransactionGuard tx(db);

    const auto cols = Schema::playerDataColumns();
    QString names, marks;
    for (size_t i = 0; i < cols.size(); ++i) {
        names +=
            (i ? QStringLiteral(", \"") : QStringLiteral("\"")) + cols[i].name + QLatin1Char('"');
        marks += i ? QStringLiteral(", ?") : QStringLiteral("?");
    }
    const QString insert =
        QStringLiteral("INSERT INTO PlayerData (%1) VALUES (%2)").arg(names, marks);
    const std::vector<Entries> entries = enterPlayers();
    for (int n = 1; n <= Players; ++n) {
        const Entries& entered = entries[static_cast<size_t>(n)];
        QVariantList v;
        for (int f = 0; f < PD::FieldCount; ++f)
            v << QVariant();
        v[PD::PlayersSurnameName] = surnameOf(n);
        v[PD::PlayersChristianName] = givenOf(n);
        v[PD::PlayersGrade] = QStringLiteral("Multiple");
        v[PD::MailingList] = n % 2;
        v[PD::PlayerNumber] = n;
        v[PD::PlayerStatus] = QStringLiteral("400000");
        v[PD::Seed] = n % 17 == 0 ? (n % 64) + 1 : 100;
        v[PD::PlayersCountry] = QStringLiteral("--------");
        v[PD::DateOfBirth] = Dates::format(QDate(1960 + n % 50, 1 + n % 12, 1 + n % 28));
        v[PD::ClubBelongsTo] = entered.club;
        v[PD::PlayersState] = QStringLiteral("--------");
        v[PD::PlayersSex] = n % 2;
        v[PD::DoublesPartner] = entered.doubles;
        v[PD::MixedPartner] = entered.mixed;
        for (int s = 0; s < 6; ++s)
            v[PD::EnteredEvent1 + s] = s < 3 ? entered.events[static_cast<size_t>(s)] : 0;
        v[PD::PartnersSurnameName] =
            entered.doubles ? surnameOf(entered.doubles) : QStringLiteral("To Be Entered");
        v[PD::PartnersChristianName] =
            entered.doubles ? givenOf(entered.doubles) : QStringLiteral("To Be Entered");
        // The fees as the player window keeps them: the entry fees of the
        // events entered, and what is still owed.
        const double fees =
            EventFee *
            static_cast<double>(std::count_if(entered.events.begin(), entered.events.end(),
                                              [](int event) { return event != 0; }));
        const double paid = n % 3 == 0 ? 30.0 : 0.0;
        v[PD::FeesEntries] = fees;
        v[PD::FeesExtras] = 0.0;
        v[PD::FeesPaid] = paid;
        v[PD::FeesOwing] = AgeAndFees::owing(fees, 0.0, paid);
        v[PD::CheckedIn] = n % 4 == 0 ? 1 : 0;
        v[PD::TimeAvailable] = QStringLiteral("11:00:00 AM");
        db.exec(insert, v);
    }

    // The draws, written as the program writes them.
    Table events(db, QStringLiteral("Events"), Schema::eventsKey(), Schema::eventsColumns(),
                 QStringLiteral("\"RowPos\" ASC"));
    events.load();
    for (int e = 1; e <= Events; ++e) {
        const int row = Rows::eventRow(e);
        setCell(db, "EntryFees", row, EF::EventName, QStringLiteral("Event %1").arg(e));
        setCell(db, "EntryFees", row, EF::EventKoRr, e % 2);
        setCell(db, "EntryFees", row, EF::EventFee, QString::number(EventFee));
        setCell(db, "EntryFees", row, EF::EventType, categoryOf(e));
        if (e % 2) {
            // A knock-out draw of 64 lines with every first-round box filled.
            std::vector<DrawRecords::KoBox> boxes;
            for (int line = 0; line < 64; ++line)
                boxes.push_back({line, false, entrant(1 + (e * 64 + line) % Players)});
            DrawRecords::writeKnockout(events, e, DrawRecords::Singles, boxes);
            events.set(Rows::koBlockRow(e), EV::KoToPlay, 63);
            if (e == 1) {
                // Event 1 under way: the round of 64 played, half the round
                // of 32 played and two of its matches called to courts.
                for (int line = 0; line < 64; line += 2) {
                    const DrawRecords::Entry winner = entrant(1 + (e * 64 + line) % Players);
                    DrawRecords::writeKnockoutBox(events, e, 3, line, winner,
                                                  QStringLiteral("6-3 6-4"));
                    if (line % 4 == 0 && line < 32)
                        DrawRecords::writeKnockoutBox(events, e, 1, line, winner,
                                                      QStringLiteral("7-5 6-2"));
                }
                const int mark = Rows::koGroupBase(1) + EV::KoEntryName;
                events.set(Rows::koLineRow(e, 32), mark, QStringLiteral(">> Next on Court No. 1"));
                events.set(Rows::koLineRow(e, 36), mark, QStringLiteral(">> Now on Court No. 2"));
            }
        } else {
            // A round robin of eight full sheets.
            for (int s = 1; s <= 8; ++s) {
                std::vector<DrawRecords::Entry> entries;
                for (int p = 1; p <= 8; ++p) {
                    entries.push_back(entrant(1 + (e * 72 + s * 9 + p) % Players));
                }
                DrawRecords::writeRoundRobinSheet(events, e, s, DrawRecords::Singles, entries);
                events.set(Rows::rrSheetRow(e, s), EV::RrSheetToPlay, 28);
                events.set(Rows::rrSheetRow(e, s), EV::RrEventToPlay, 224);
            }
        }
    }
    // The club list holds the clubs of the full draw after its "--------".
    int clubRow = 1;
    for (const QString& club :
         QStringList{"Lakeside", "Hillcrest", "Riverside", "Parkview", "Seaview"})
        setCell(db, "EntryFees", clubRow++, EF::ClubListName, club);
    setCell(db, "EntryFees", Rows::Settings, EF::NumberOfEvents, Events);
    setCell(db, "EntryFees", Rows::Settings, EF::LastPlayerNumber, Players);
    tx.commit();
    db.close();
}
