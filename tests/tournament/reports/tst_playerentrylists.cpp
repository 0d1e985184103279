#include "support/TournamentSupport.h"
#include "tournament/reports/PlayerEntryLists.h"

#include <QTest>

using namespace TestSupport;

// The players with the events in their slots, and the singles players.
class TestPlayerEntryLists : public QObject {
    Q_OBJECT
private slots:
    void playersEntriesCountHalvesForPairs_data();
    void playersEntriesCountHalvesForPairs();
    void singlesPlayersByCategory_data();
    void singlesPlayersByCategory();
};

namespace {

// Events 1 men's singles, 2 men's doubles, 3 mixed, 4 women's singles.
void makeTournament(TournamentFixture& fx) {
    defineEvents(fx, {{1, "MS", 0}, {2, "MD", 2}, {3, "XD", 4}, {4, "WS", 1}});
    addPlayers(fx.session, {entrant(1, "Adams", "Al", "A", 0, "Open", {1, 2, 3}),
                            entrant(2, "Brown", "Bo", "B", 1, "Open", {3, 0, 4}),
                            entrant(3, "Clark", "Cy", "C", 0, "Open", {}),
                            entrant(4, "Dunn", "Di", "D", 1, "Open", {1, 0, 0, 0, 0, 1}),
                            entrant(5, "Eddy", "Ed", "E", 0, "Open", {9})});
}

// Each row as "surname slot,events total".
QStringList rowTexts(const ListContent& list) {
    QStringList shown;
    for (const QStringList& row : list.rows)
        shown << row.value(0) + " " + row.mid(3, 6).join(',') + " " + row.value(9);
    return shown;
}

} // namespace

void TestPlayerEntryLists::playersEntriesCountHalvesForPairs_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("players");
    QTest::addColumn<QString>("entries");
    // A doubles or mixed entry counts a half; an event past the last one
    // counts whole; an event held in two slots is one entry, shown once.
    QTest::newRow("all") << 0
                         << QStringList{"Adams 1,2,3,,, 3", "Brown 3,,4,,, 2", "Clark ,,,,, 0",
                                        "Dunn 1,,,,, 1", "Eddy 9,,,,, 1"}
                         << "5"
                         << "5.5";
    QTest::newRow("men") << 1 << QStringList{"Adams 1,2,3,,, 3", "Clark ,,,,, 0", "Eddy 9,,,,, 1"}
                         << "3"
                         << "3";
    QTest::newRow("women") << 2 << QStringList{"Brown 3,,4,,, 2", "Dunn 1,,,,, 1"} << "2"
                           << "2.5";
}

void TestPlayerEntryLists::playersEntriesCountHalvesForPairs() {
    QFETCH(int, sex);
    QFETCH(QStringList, rows);
    QFETCH(QString, players);
    QFETCH(QString, entries);
    TournamentFixture fx;
    makeTournament(fx);
    const ListContent list = PlayerEntryLists::playersEntries(
        fx.session.players(), fx.session.entryFees(), fx.eventCount, static_cast<SexChoice>(sex));
    QCOMPARE(rowTexts(list), rows);
    QCOMPARE(list.closingLines, (QStringList{QString(), "Total Number of Players = " + players,
                                             QString(), "Total Number of Entries = " + entries}));
    QCOMPARE(list.rows.front().mid(1, 2).join(','), list.rows.front().value(0) == "Adams"
                                                        ? QStringLiteral("Al,A")
                                                        : QStringLiteral("Bo,B"));
    QCOMPARE(list.headings.size(), 10);
}

void TestPlayerEntryLists::singlesPlayersByCategory_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("entries");
    // The men's and women's choices pick events by category: Dunn, a woman,
    // is listed with her men's singles entry, which she holds in two slots
    // and which counts once.
    QTest::newRow("all") << 0 << QStringList{"Adams 1,,,,, 1", "Brown ,,4,,, 1", "Dunn 1,,,,, 1"}
                         << 3;
    QTest::newRow("men") << 1 << QStringList{"Adams 1,,,,, 1", "Dunn 1,,,,, 1"} << 2;
    QTest::newRow("women") << 2 << QStringList{"Brown ,,4,,, 1"} << 1;
}

void TestPlayerEntryLists::singlesPlayersByCategory() {
    QFETCH(int, sex);
    QFETCH(QStringList, rows);
    QFETCH(int, entries);
    TournamentFixture fx;
    makeTournament(fx);
    const ListContent list = PlayerEntryLists::singlesPlayers(
        fx.session.players(), fx.session.entryFees(), fx.eventCount, static_cast<SexChoice>(sex));
    QCOMPARE(rowTexts(list), rows);
    QCOMPARE(list.rows.front().mid(1, 2).join(','), list.rows.front().value(0) == "Adams"
                                                        ? QStringLiteral("Al,A")
                                                        : QStringLiteral("Bo,B"));
    QCOMPARE(list.closingLines,
             (QStringList{QString(), QStringLiteral("Number of Entries = %1").arg(entries)}));
}

QTEST_GUILESS_MAIN(TestPlayerEntryLists)
#include "tst_playerentrylists.moc"
