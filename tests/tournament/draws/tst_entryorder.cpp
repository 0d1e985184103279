#include "platform/RandomSource.h"
#include "platform/Table.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/EntryOrder.h"
#include "tournament/store/Fields.h"

#include <QtTest>
#include <set>

using namespace TestSupport;
using EntryOrder::Entrant;
using EntryOrder::Options;

// The entry list of a draw and its seeding order by the set-up panel's three
// options; "Random" shuffles the entries that tie on the chosen keys.
class TestEntryOrder : public QObject {
    Q_OBJECT
private slots:
    void orderOfEachCombination_data();
    void orderOfEachCombination();
    void randomOrderFollowsTheSeedOfTheSource();
    void namesSortWithoutRegardToCase();
    void aSeedThatIsNoNumberCountsAsUnseeded();
    void enteredPlayersEachOnceInNameOrder();
    void entryKindOfEachEventType_data();
    void entryKindOfEachEventType();
};

namespace {
// The entrants in the players table's order (surname, given name): rows 0 to 7.
std::vector<Entrant> eight() {
    const QString none = QStringLiteral("--------");
    return {{0, 100, "Zeta", "Adams", "Ann"}, {1, 100, "Alpha", "Brown", "Al"},
            {2, 2, "Alpha", "Brown", "Bob"},  {3, 100, none, "Clark", "Cy"},
            {4, 1, "Zeta", "Dunn", "Dot"},    {5, 100, "Alpha", "Evans", "Eve"},
            {6, 100, "Zeta", "Ford", "Fay"},  {7, 100, none, "Gray", "Gus"}};
}

// "4 2 [0 6] 3": rows in this order, those in brackets in any order among
// themselves.
std::vector<std::set<int>> groupsOf(const QString& text) {
    std::vector<std::set<int>> groups;
    bool open = false;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString w = word;
        const bool starts = w.startsWith(QLatin1Char('['));
        const bool ends = w.endsWith(QLatin1Char(']'));
        w.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        if (!open)
            groups.emplace_back();
        groups.back().insert(w.toInt());
        if (starts)
            open = true;
        if (ends)
            open = false;
    }
    return groups;
}

bool follows(const std::vector<int>& order, const std::vector<std::set<int>>& groups) {
    size_t i = 0;
    for (const std::set<int>& g : groups) {
        std::set<int> got;
        for (size_t k = 0; k < g.size() && i < order.size(); ++k)
            got.insert(order[i++]);
        if (got != g)
            return false;
    }
    return i == order.size();
}

QString text(const std::vector<int>& order) {
    QStringList out;
    for (int r : order)
        out << QString::number(r);
    return out.join(QLatin1Char(' '));
}
} // namespace

void TestEntryOrder::orderOfEachCombination_data() {
    QTest::addColumn<bool>("seeds");
    QTest::addColumn<bool>("clubs");
    QTest::addColumn<bool>("alphabetical");
    QTest::addColumn<QString>("expected");
    // Seeds: row 4 is seed 1, row 2 seed 2. Clubs descending: Zeta (0, 4, 6),
    // Alpha (1, 2, 5), then no club (3, 7).
    QTest::newRow("seeds, clubs, alphabetical") << true << true << true << "4 2 0 6 1 5 3 7";
    QTest::newRow("seeds, clubs, random") << true << true << false << "4 2 [0 6] [1 5] [3 7]";
    QTest::newRow("seeds, alphabetical") << true << false << true << "4 2 0 1 3 5 6 7";
    QTest::newRow("seeds, random") << true << false << false << "4 2 [0 1 3 5 6 7]";
    QTest::newRow("clubs, alphabetical") << false << true << true << "0 4 6 1 2 5 3 7";
    QTest::newRow("clubs, random") << false << true << false << "[0 4 6] [1 2 5] [3 7]";
    QTest::newRow("alphabetical") << false << false << true << "0 1 2 3 4 5 6 7";
    QTest::newRow("random") << false << false << false << "[0 1 2 3 4 5 6 7]";
}

void TestEntryOrder::orderOfEachCombination() {
    QFETCH(bool, seeds);
    QFETCH(bool, clubs);
    QFETCH(bool, alphabetical);
    QFETCH(QString, expected);
    const Options options{seeds, clubs, alphabetical};
    const std::vector<std::set<int>> groups = groupsOf(expected);
    // Several seeds of the random source: the order always keeps the keys,
    // and the entries that tie on them come in more than one order.
    std::set<std::vector<int>> seen;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        RandomSource random;
        random.seed(seed);
        const std::vector<int> order = EntryOrder::seedingOrder(eight(), options, random);
        QVERIFY2(follows(order, groups), qPrintable(text(order)));
        seen.insert(order);
    }
    if (alphabetical)
        QCOMPARE(int(seen.size()), 1);
    else
        QVERIFY2(seen.size() > 1, "the ties always came in one order");
}

void TestEntryOrder::randomOrderFollowsTheSeedOfTheSource() {
    const Options random{false, false, false};
    RandomSource a, b;
    a.seed(7);
    b.seed(7);
    const std::vector<int> first = EntryOrder::seedingOrder(eight(), random, a);
    QCOMPARE(EntryOrder::seedingOrder(eight(), random, b), first);
    // The next draw from the same source is another shuffle.
    std::set<std::vector<int>> orders{first};
    for (int i = 0; i < 5; ++i)
        orders.insert(EntryOrder::seedingOrder(eight(), random, a));
    QVERIFY(orders.size() > 1);
}

void TestEntryOrder::namesSortWithoutRegardToCase() {
    RandomSource random;
    const std::vector<Entrant> entrants = {
        {0, 100, "", "baker", "Zoe"}, {1, 100, "", "Adams", "Al"}, {2, 100, "", "CARR", "Cy"}};
    QCOMPARE(EntryOrder::seedingOrder(entrants, {false, false, true}, random),
             (std::vector<int>{1, 0, 2}));
}

void TestEntryOrder::aSeedThatIsNoNumberCountsAsUnseeded() {
    TournamentFixture fx;
    addPlayers(fx.session, {entrant(1, "Able", "Ann", "", 1, "Multiple", {3}),
                            entrant(2, "Best", "Bea", "", 1, "Multiple", {3}),
                            entrant(3, "Cole", "Cat", "", 1, "Multiple", {3})});
    Table& players = fx.session.players();
    players.set(rowOfPlayer(fx.session, 1), PD::Seed, QString());
    players.set(rowOfPlayer(fx.session, 3), PD::Seed, 5);
    const std::vector<Entrant> entrants =
        EntryOrder::entrantsOf(players, EntryOrder::enteredRows(players, 3));
    QCOMPARE(entrants[0].seed, 100.0);
    RandomSource random;
    const std::vector<int> order = EntryOrder::seedingOrder(entrants, {true, false, true}, random);
    QCOMPARE(players.toInt(order[0], PD::PlayerNumber), 3);
    QCOMPARE(players.toInt(order[1], PD::PlayerNumber), 1);
    QCOMPARE(players.toInt(order[2], PD::PlayerNumber), 2);
}

void TestEntryOrder::enteredPlayersEachOnceInNameOrder() {
    TournamentFixture fx;
    addPlayers(fx.session, {entrant(1, "Young", "Yan", "", 0, "Multiple", {4, 2, 4}),
                            entrant(2, "Abel", "Art", "", 0, "Multiple", {1, 2}),
                            entrant(3, "Moss", "Max", "", 0, "Multiple", {2}),
                            entrant(4, "Hill", "Hal", "", 0, "Multiple", {0, 0, 0, 0, 0, 4})});
    Table& players = fx.session.players();
    auto numbers = [&](int event) {
        QList<int> out;
        for (int r : EntryOrder::enteredRows(players, event))
            out << players.toInt(r, PD::PlayerNumber);
        return out;
    };
    QCOMPARE(numbers(4), (QList<int>{4, 1}));
    QCOMPARE(numbers(2), (QList<int>{2, 3, 1}));
    QCOMPARE(numbers(7), QList<int>());
    const std::vector<Entrant> e = EntryOrder::entrantsOf(players, {rowOfPlayer(fx.session, 3)});
    QCOMPARE(e[0].surname, QStringLiteral("Moss"));
    QCOMPARE(e[0].given, QStringLiteral("Max"));
    QCOMPARE(e[0].club, QStringLiteral("--------"));
    QCOMPARE(e[0].seed, 100.0);
}

void TestEntryOrder::entryKindOfEachEventType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");
    QTest::newRow("mens singles") << 0 << 0;
    QTest::newRow("womens singles") << 1 << 0;
    QTest::newRow("mens doubles") << 2 << 1;
    QTest::newRow("womens doubles") << 3 << 1;
    QTest::newRow("mixed") << 4 << 2;
    QTest::newRow("other") << 9 << 2;
}

void TestEntryOrder::entryKindOfEachEventType() {
    QFETCH(int, type);
    QTEST(int(EntryOrder::entryKindOf(type)), "kind");
}

QTEST_GUILESS_MAIN(TestEntryOrder)
#include "tst_entryorder.moc"
