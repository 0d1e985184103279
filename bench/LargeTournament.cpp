#include "LargeTournament.h"

#include "platform/Database.h"
#include "platform/Dates.h"
#include "platform/RandomSource.h"
#include "platform/Table.h"
#include "tournament/draws/DrawMaking.h"
#include "tournament/matches/KoResultCommit.h"
#include "tournament/players/AgeAndFees.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"
#include "tournament/store/Session.h"
#include "tournament/store/SettingsFields.h"

#include <QDate>
#include <QFileInfo>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace {
int Players = 1000;
int Events = 40;
// Every event's entry fee.
constexpr double EventFee = 15.0;
// The most entries a draw takes.
constexpr int MostEntries = 64;
// The entries event 1 has at least: more than a sheet of 32 lines holds.
constexpr int UnderWayEntries = 40;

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

// A player's entries (a singles, a doubles and a mixed event open to the
// player's sex, 0 where the events of the category had no room), partner
// numbers and club.
struct Entries {
    std::array<int, 3> events{};
    int doubles = 0;
    int mixed = 0;
    QString club = QStringLiteral("--------");
};

// The entrants of one event, in number order: the entries its draw takes
// are the players of a singles event; in doubles, consecutive entrants
// paired, one pair in four left without partners (so that the partner
// lists have candidates), each partnerless player an entry; in mixed
// doubles the k-th man with the k-th woman, likewise.
struct Entrants {
    std::vector<int> men;
    std::vector<int> women;
    // Pair k (from 0) is left without partners.
    static bool lone(size_t k) { return k % 4 == 3; }
    int entries(int category) const {
        if (category < 2)
            return static_cast<int>(men.size() + women.size());
        if (category < 4) {
            const size_t n = men.size() + women.size();
            int count = static_cast<int>(n % 2);
            for (size_t k = 0; k < n / 2; ++k)
                count += lone(k) ? 2 : 1;
            return count;
        }
        const size_t pairs = std::min(men.size(), women.size());
        int count = static_cast<int>(std::max(men.size(), women.size()) - pairs);
        for (size_t k = 0; k < pairs; ++k)
            count += lone(k) ? 2 : 1;
        return count;
    }
    void add(int n) { (n % 2 == 0 ? men : women).push_back(n); }
    bool takes(int category, int n) const {
        Entrants more = *this;
        more.add(n);
        return more.entries(category) <= MostEntries;
    }
};

// Player n is a man when n is even. Each player enters one event of each
// category open to his sex, the categories' events taken in turn by
// number; an event whose draw would pass 64 entries takes no more, and the
// player tries the next event of the category. The men's singles event
// FullDrawEvent and the round robins FullRoundRobinEvents are filled to 64
// entries, and event 1 to 40, from the other events of their category.
std::vector<Entries> enterPlayers() {
    std::array<std::vector<int>, 5> byCategory;
    for (int e = 1; e <= Events; ++e)
        byCategory[static_cast<size_t>(categoryOf(e))].push_back(e);
    std::map<int, Entrants> entrants;
    std::vector<Entries> out(Players + 1);
    auto enter = [&](int n, int slot, int category, int turn) {
        const std::vector<int>& events = byCategory[static_cast<size_t>(category)];
        for (size_t k = 0; k < events.size(); ++k) {
            const int e = events[(static_cast<size_t>(turn) + k) % events.size()];
            if (entrants[e].takes(category, n)) {
                entrants[e].add(n);
                out[static_cast<size_t>(n)].events[static_cast<size_t>(slot)] = e;
                return;
            }
        }
    };
    for (int n = 1; n <= Players; ++n) {
        const int sex = n % 2;
        enter(n, 0, sex, n / 2);
        enter(n, 1, 2 + sex, n / 2);
        enter(n, 2, 4, n / 3);
    }
    // The full events, then event 1 (under way on a sheet of 64 lines),
    // take the entrants they lack from the other events of their category,
    // the fullest first, never from an event filled before.
    std::vector<int> filled;
    auto fill = [&](int event, int target) {
        if (event > Events)
            return;
        const int category = categoryOf(event);
        const size_t slot = category < 2 ? 0 : (category < 4 ? 1 : 2);
        filled.push_back(event);
        auto sideOf = [&](int e) -> std::vector<int>& {
            return category == 0 || category == 2 ? entrants[e].men : entrants[e].women;
        };
        while (entrants[event].entries(category) < target) {
            int from = 0;
            for (int e : byCategory[static_cast<size_t>(category)])
                if (std::find(filled.begin(), filled.end(), e) == filled.end() &&
                    !sideOf(e).empty() &&
                    (from == 0 || entrants[e].entries(category) > entrants[from].entries(category)))
                    from = e;
            if (from == 0)
                return;
            const int n = sideOf(from).back();
            sideOf(from).pop_back();
            sideOf(event).push_back(n);
            out[static_cast<size_t>(n)].events[slot] = event;
        }
        std::sort(sideOf(event).begin(), sideOf(event).end());
    };
    fill(FullDrawEvent, MostEntries);
    for (int e : FullRoundRobinEvents)
        fill(e, MostEntries);
    fill(1, UnderWayEntries);
    int club = 0;
    for (int n : entrants[FullDrawEvent].men)
        out[static_cast<size_t>(n)].club = FullDrawClubs[club++ % FullDrawClubs.size()];
    for (auto& [event, in] : entrants) {
        const int category = categoryOf(event);
        if (category < 2)
            continue;
        if (category < 4) {
            const std::vector<int>& players = category == 2 ? in.men : in.women;
            for (size_t i = 0; i + 1 < players.size(); i += 2)
                if (!Entrants::lone(i / 2)) {
                    out[static_cast<size_t>(players[i])].doubles = players[i + 1];
                    out[static_cast<size_t>(players[i + 1])].doubles = players[i];
                }
            continue;
        }
        for (size_t k = 0; k < in.men.size() && k < in.women.size(); ++k)
            if (!Entrants::lone(k)) {
                out[static_cast<size_t>(in.men[k])].mixed = in.women[k];
                out[static_cast<size_t>(in.women[k])].mixed = in.men[k];
            }
    }
    return out;
}

// The sheets of a round robin of n entries: as few sheets of at most 8 as
// hold them, their sizes as even as can be (62 entries: six sheets of 8
// and two of 7).
RrPlacement::SheetSizes sheetsFor(int n) {
    RrPlacement::SheetSizes sheets{};
    if (n < 3)
        return sheets;
    const int count = std::min((n + 7) / 8, 8);
    for (int s = 0; s < count; ++s)
        sheets[static_cast<size_t>(s)] = n / count + (s < n % count ? 1 : 0);
    return sheets;
}

// Event 1's knock-out draw under way, as the result panel records it: the
// round of 64 played, then half the round of 32, each match won by its
// upper entry (a bye plays no match).
void playEventOne(Session& session) {
    constexpr int Event = 1;
    auto win = [&](int roundCode, int line, const QString& score) {
        const std::optional<KoBracket::Match> match =
            KoBracket::matchInto(KoBracket::boxIndex(roundCode, line));
        if (!match ||
            session.events().toInt(Rows::koLineRow(Event, match->firstLine),
                                   Rows::koGroupBase(match->code) + EV::KoPlayerNumber) == 0)
            return;
        KoResultCommit::commit(session, Event, *match, KoResultCommit::Winner::First, score,
                               QTime(10, 0));
    };
    for (int line = 0; line < 64; line += 2)
        win(3, line, QStringLiteral("6-3 6-4"));
    for (int line = 0; line < 32; line += 4)
        win(1, line, QStringLiteral("7-5 6-2"));
}

QString col(int f) {
    return QStringLiteral("Field%1").arg(f);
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

    for (int e = 1; e <= Events; ++e) {
        const int row = Rows::eventRow(e);
        setCell(db, "EntryFees", row, EF::EventName, QStringLiteral("Event %1").arg(e));
        setCell(db, "EntryFees", row, EF::EventKoRr, e % 2);
        setCell(db, "EntryFees", row, EF::EventFee, QString::number(EventFee));
        setCell(db, "EntryFees", row, EF::EventType, categoryOf(e));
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

    // The draws, made from each event's entries as the draws window makes
    // them (seeds and clubs apart, the rest by lot from a fixed start), then
    // event 1 under way with two of its matches called to courts.
    Session session;
    session.dbFile = path;
    session.layoutDir = QFileInfo(path).absolutePath();
    session.open();
    RandomSource random;
    random.seed(1);
    {
        TransactionGuard draws(session.db);
        for (int e = 1; e <= Events; ++e) {
            const RrPlacement::SheetSizes sheets =
                e % 2 ? RrPlacement::SheetSizes{}
                      : sheetsFor(DrawMaking::entryCount(
                            session.players(), e, DrawMaking::entryKindOf(session.entryFees(), e)));
            if (!DrawMaking::refusal(session, e, sheets))
                DrawMaking::makeDraw(session, random, e, {true, true, false}, sheets);
        }
        playEventOne(session);
        const int mark = Rows::koGroupBase(1) + EV::KoEntryName;
        session.events().set(Rows::koLineRow(1, 32), mark,
                             QStringLiteral(">> Next on Court No. 1"));
        session.events().set(Rows::koLineRow(1, 36), mark, QStringLiteral(">> Now on Court No. 2"));
        DrawMaking::recountToPlay(session, 1);
        draws.commit();
    }
    session.close();
}
