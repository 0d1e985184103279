#include "support/TournamentSupport.h"
#include "tournament/reports/PartnerLists.h"

#include <QTest>

using namespace TestSupport;

// The doubles and mixed players with their partners: one row per player
// carrying a pair or standing alone, event by event, with the events the
// row carries in the columns of the slots that hold them.
class TestPartnerLists : public QObject {
    Q_OBJECT
private slots:
    void doublesPairsAcrossEvents_data();
    void doublesPairsAcrossEvents();
    void mixedPairsLeadBySex_data();
    void mixedPairsLeadBySex();
    void aSharedPartnerStandsBesideHisOwnEvents_data();
    void aSharedPartnerStandsBesideHisOwnEvents();
    void entryCellsAndHeadings();
};

namespace {

// A row as "first|second [slot events] total".
QString rowText(const QStringList& row) {
    QString names = row.value(0);
    names.replace(QStringLiteral("\r\n  "), QStringLiteral("|"));
    QStringList cells;
    for (int c = 3; c < 9; ++c)
        cells << QString(row.value(c)).remove(QStringLiteral("\r\n "));
    return names + QStringLiteral(" [") + cells.join(QLatin1Char(',')) + QStringLiteral("] ") +
           row.value(9);
}

QStringList rowTexts(const ListContent& list) {
    QStringList out;
    for (const QStringList& row : list.rows)
        out << rowText(row);
    return out;
}

const QString H = QStringLiteral("--------------------");

} // namespace

void TestPartnerLists::doublesPairsAcrossEvents_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("entries");
    using L = QStringList;
    QTest::newRow("all, player") << 0 << 0
                                 << L{"Adams|Brown [1,2,,,,] 2", "Clark|Adams [1,,,,,] 1",
                                      "Dunn|" + H + " [,,3,,,] 1", "Eddy|" + H + " [1,,,,,] 1",
                                      "Ford|" + H + " [,2,,,,] 1"}
                                 << 6;
    QTest::newRow("all, partner") << 0 << 1
                                  << L{"Brown|Adams [,1,,2,,] 2", "Clark|Adams [1,,,,,] 1",
                                       "Dunn|" + H + " [,,3,,,] 1", "Eddy|" + H + " [1,,,,,] 1",
                                       "Ford|" + H + " [,2,,,,] 1"}
                                  << 6;
    QTest::newRow("men, player") << 1 << 0
                                 << L{"Adams|Brown [1,2,,,,] 2", "Clark|Adams [1,,,,,] 1",
                                      "Eddy|" + H + " [1,,,,,] 1", "Ford|" + H + " [,2,,,,] 1"}
                                 << 5;
    QTest::newRow("women, player") << 2 << 0 << L{"Dunn|" + H + " [,,3,,,] 1"} << 1;
}

void TestPartnerLists::doublesPairsAcrossEvents() {
    QFETCH(int, sex);
    QFETCH(int, order);
    QFETCH(QStringList, rows);
    QFETCH(int, entries);
    TournamentFixture fx;
    // Events 1 and 2 men's doubles, 3 women's doubles, 4 mixed.
    defineEvents(fx, {{1, "MD A", 2}, {2, "MD B", 2}, {3, "WD", 3}, {4, "XD", 4}});
    // Adams and Brown name each other; Clark names Adams; Dunn has no
    // partner and holds her event in two slots, one entry; Eddy and Ford name each other but hold
    // different events, so each carries a row of his own, without the other, who plays none of his
    // events.
    addPlayers(fx.session, {entrant(1, "Adams", "A", "", 0, "Open", {1, 2, 4}, 2, 9),
                            entrant(2, "Brown", "B", "", 0, "Open", {0, 1, 0, 2}, 1),
                            entrant(3, "Clark", "C", "", 0, "Open", {1}, 1),
                            entrant(4, "Dunn", "D", "", 1, "Open", {0, 0, 3, 0, 3}),
                            entrant(5, "Eddy", "E", "", 0, "Open", {1}, 6),
                            entrant(6, "Ford", "F", "", 0, "Open", {0, 2}, 5)});
    const ListContent list =
        PartnerLists::doublesPartners(fx.session.players(), fx.session.entryFees(), fx.eventCount,
                                      static_cast<SexChoice>(sex), static_cast<SortOn>(order));
    QCOMPARE(rowTexts(list), rows);
    QCOMPARE(list.tableRows(), rows.size() + 2);
    QCOMPARE(list.closingLines,
             (QStringList{QString(), QStringLiteral("Number of Entries = %1").arg(entries)}));
}

void TestPartnerLists::mixedPairsLeadBySex_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("entries");
    using L = QStringList;
    QTest::newRow("men lead") << 0
                              << L{"Adams|Brown [,2,3,,,] 2", "Cole|" + H + " [3,,,,,] 1",
                                   H + "|Diaz [2,,,,,] 1", H + "|Fox [,,2,,,] 1"}
                              << 5;
    QTest::newRow("women lead") << 1
                                << L{"Brown|Adams [2,3,,,,] 2", H + "|Cole [3,,,,,] 1",
                                     "Diaz|" + H + " [2,,,,,] 1", "Fox|" + H + " [,,2,,,] 1"}
                                << 5;
}

void TestPartnerLists::mixedPairsLeadBySex() {
    QFETCH(int, order);
    QFETCH(QStringList, rows);
    QFETCH(int, entries);
    TournamentFixture fx;
    // Event 1 men's doubles, 2 and 3 mixed.
    defineEvents(fx, {{1, "MD", 2}, {2, "XD A", 4}, {3, "XD B", 4}});
    // Adams and Brown name each other; Cole and Diaz have no partner; Fox
    // names Evans, who names nobody and is not entered: she carries a row
    // without him, the member of the leading sex on the first line.
    addPlayers(fx.session, {entrant(1, "Adams", "A", "", 0, "Open", {1, 2, 3}, 0, 2),
                            entrant(2, "Brown", "B", "", 1, "Open", {2, 3}, 0, 1),
                            entrant(3, "Cole", "C", "", 0, "Open", {3}),
                            entrant(4, "Diaz", "D", "", 1, "Open", {2}),
                            entrant(5, "Evans", "E", "", 0, "Open", {}),
                            entrant(6, "Fox", "F", "", 1, "Open", {0, 0, 2}, 0, 5)});
    const ListContent list = PartnerLists::mixedPartners(
        fx.session.players(), fx.session.entryFees(), fx.eventCount, static_cast<SortOn>(order));
    QCOMPARE(rowTexts(list), rows);
    QCOMPARE(list.closingLines.value(1), QStringLiteral("Number of Entries = %1").arg(entries));
}

void TestPartnerLists::aSharedPartnerStandsBesideHisOwnEvents_data() {
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("rows");
    using L = QStringList;
    QTest::newRow("doubles, player")
        << false << 0 << L{"Adams|Brown [1,,,,,] 1", "Adams|" + H + " [,2,,,,] 1"};
    QTest::newRow("doubles, partner")
        << false << 1 << L{"Adams|" + H + " [,2,,,,] 1", "Brown|Adams [1,,,,,] 1"};
    QTest::newRow("mixed, men lead")
        << true << 0 << L{"Adams|Brown [1,,,,,] 1", "Adams|" + H + " [,2,,,,] 1"};
    QTest::newRow("mixed, women lead")
        << true << 1 << L{H + "|Adams [,2,,,,] 1", "Brown|Adams [1,,,,,] 1"};
}

// Adams and Brown name each other; Adams holds events 1 and 2 of the kind,
// Brown event 1 alone: the pair stands beside event 1, and Adams alone
// beside event 2, in a row of its own.
void TestPartnerLists::aSharedPartnerStandsBesideHisOwnEvents() {
    QFETCH(bool, mixed);
    QFETCH(int, order);
    QFETCH(QStringList, rows);
    TournamentFixture fx;
    const int type = mixed ? 4 : 2;
    defineEvents(fx, {{1, "A", type}, {2, "B", type}});
    addPlayers(
        fx.session,
        {entrant(1, "Adams", "A", "", 0, "Open", {1, 2}, mixed ? 0 : 2, mixed ? 2 : 0),
         entrant(2, "Brown", "B", "", mixed ? 1 : 0, "Open", {1}, mixed ? 0 : 1, mixed ? 1 : 0)});
    const Table& players = fx.session.players();
    const ListContent list =
        mixed ? PartnerLists::mixedPartners(players, fx.session.entryFees(), fx.eventCount,
                                            static_cast<SortOn>(order))
              : PartnerLists::doublesPartners(players, fx.session.entryFees(), fx.eventCount,
                                              SexChoice::All, static_cast<SortOn>(order));
    QCOMPARE(rowTexts(list), rows);
    QCOMPARE(list.tableRows(), rows.size() + 2);
    QCOMPARE(list.closingLines.value(1), QStringLiteral("Number of Entries = 2"));
}

void TestPartnerLists::entryCellsAndHeadings() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "MD", 2}});
    addPlayers(fx.session, {entrant(1, "Adams", "Al", "X", 0, "Open", {0, 1}, 2),
                            entrant(2, "Brown", "", "Y", 0, "Open", {1}, 1)});
    const ListContent list =
        PartnerLists::doublesPartners(fx.session.players(), fx.session.entryFees(), fx.eventCount,
                                      SexChoice::All, SortOn::Player);
    QCOMPARE(list.headings, (QStringList{"Surname", "Given Name", "Initial", "Entry 1", "Entry 2",
                                         "Entry 3", "Entry 4", "Entry 5", "Entry 6", "Total"}));
    QCOMPARE(list.rows.size(), size_t(1));
    QCOMPARE(list.rows[0], (QStringList{"Adams\r\n  Brown", "Al\r\n  ", "X\r\n  Y", "", "1\r\n ",
                                        "", "", "", "", "1"}));
}

QTEST_GUILESS_MAIN(TestPartnerLists)
#include "tst_partnerlists.moc"
