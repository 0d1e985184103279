/*
 * Checks the club list, a column of 41 EntryFees rows that may have gaps and may hold a name
 * twice. The table-driven tests share one fixture and rewrite the whole column through setClubs()
 * each time, so no data row depends on the one before. Removal has a fixture of its own, because
 * it also adds players and reopens the data to see that the change was stored. Row 41, just past
 * the end, is filled or watched to catch a loop that runs one row too far.
 */
#include "support/TournamentSupport.h"
#include "tournament/players/ClubList.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "tournament/store/TournamentSettings.h"

#include <QTest>

using namespace TestSupport;

// Club names by EntryFees row.
using ClubNamesByRow = QMap<int, QString>;

// The club list in rows 0 to 40 of EntryFees: its names, the first free row,
// looking a name up, adding and removing a club.
class TestClubList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void namesAndFreeRow_data();
    void namesAndFreeRow();
    void contains_data();
    void contains();
    void addTakesTheGivenRowWhenFree_data();
    void addTakesTheGivenRowWhenFree();
    void removeEmptiesRowsAndMovesPlayers();

private:
    // Writes the club column of rows 0 to 41: the given names, "" elsewhere.
    void setClubs(const ClubNamesByRow& clubs);
    std::unique_ptr<TournamentFixture> fx_;
};

void TestClubList::initTestCase() {
    fx_ = std::make_unique<TournamentFixture>();
}

void TestClubList::cleanupTestCase() {
    fx_.reset();
}

void TestClubList::setClubs(const ClubNamesByRow& clubs) {
    Table& ef = fx_->session.entryFees();
    // The <= takes in row 41, which lies outside the list. Unnamed rows are written too, with
    // empty text, so clubs of the preceding data row cannot linger in the shared fixture.
    for (int r = 0; r <= Rows::ClubRows; ++r)
        ef.set(r, EF::ClubListName, clubs.value(r, QStringLiteral("")));
}

void TestClubList::namesAndFreeRow_data() {
    QTest::addColumn<ClubNamesByRow>("clubs");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("freeRow");

    QTest::newRow("new list") << ClubNamesByRow{{0, "--------"}} << QStringList{"--------"} << 1;
    // Names come out by row with the gaps left out: rows 0, 2, 5 and 40 give four names. The free
    // row is the first gap, here 1, and not the row after the last name.
    QTest::newRow("row order, not name order, gaps skipped")
        << ClubNamesByRow{{0, "--------"}, {5, "Zeta"}, {2, "Alpha"}, {40, "Last"}}
        << QStringList{"--------", "Alpha", "Zeta", "Last"} << 1;
    QTest::newRow("first gap after filled rows")
        << ClubNamesByRow{{0, "--------"}, {1, "A"}, {2, "B"}, {4, "D"}}
        << QStringList{"--------", "A", "B", "D"} << 3;
    // An empty row 0 is offered like any other; nothing keeps it back for the dashes.
    QTest::newRow("row 0 empty is the first free row")
        << ClubNamesByRow{{3, "Riverside"}} << QStringList{"Riverside"} << 0;
    QTest::newRow("row 41 is not part of the list")
        << ClubNamesByRow{{0, "--------"}, {41, "Beyond"}} << QStringList{"--------"} << 1;

    // With rows 0 to 40 taken the answer is -1, and the empty row 41 must not be offered instead.
    ClubNamesByRow full;
    QStringList fullNames;
    for (int r = 0; r < Rows::ClubRows; ++r) {
        full[r] = QStringLiteral("Club %1").arg(r);
        fullNames << full[r];
    }
    QTest::newRow("all 41 rows hold names") << full << fullNames << -1;
}

void TestClubList::namesAndFreeRow() {
    QFETCH(ClubNamesByRow, clubs);
    QFETCH(QStringList, names);
    QFETCH(int, freeRow);
    setClubs(clubs);
    const Table& ef = fx_->session.entryFees();
    QCOMPARE(TournamentSettings(ef).clubNames(), names);
    QCOMPARE(ClubList::firstFreeRow(ef), freeRow);
}

void TestClubList::contains_data() {
    // A name has to match in full, with the same case and blanks. The list has empty rows, so the
    // empty text would match one of them if it were not ruled out.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("in the list") << "Riverside" << true;
    QTest::newRow("last row of the list") << "Hill Top" << true;
    QTest::newRow("no club") << "--------" << true;
    QTest::newRow("other case") << "riverside" << false;
    QTest::newRow("trailing blank") << "Riverside " << false;
    QTest::newRow("part of a name") << "River" << false;
    QTest::newRow("only in row 41") << "Beyond" << false;
    QTest::newRow("empty text is no name") << "" << false;
}

void TestClubList::contains() {
    QFETCH(QString, name);
    QFETCH(bool, expected);
    setClubs({{0, "--------"}, {4, "Riverside"}, {40, "Hill Top"}, {41, "Beyond"}});
    QCOMPARE(ClubList::contains(fx_->session.entryFees(), name), expected);
}

// A new club goes into the row the add box was opened for while it is free,
// else into the first free row; with all 41 rows taken nothing is written.
void TestClubList::addTakesTheGivenRowWhenFree_data() {
    // Rows 0 and 4 are taken before the call, so each fallback lands in row 1, be it from a row
    // that has been filled, from -1 or from 41. Row 40 is still accepted as the last of the list.
    QTest::addColumn<int>("given");
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("written");
    QTest::newRow("the given free row") << 7 << false << 7;
    QTest::newRow("the given row taken since") << 4 << false << 1;
    QTest::newRow("the last row of the list") << 40 << false << 40;
    QTest::newRow("no row given") << -1 << false << 1;
    QTest::newRow("a row beyond the list") << 41 << false << 1;
    QTest::newRow("the list full") << 7 << true << -1;
}

void TestClubList::addTakesTheGivenRowWhenFree() {
    QFETCH(int, given);
    QFETCH(bool, full);
    QFETCH(int, written);
    ClubNamesByRow clubs{{0, "--------"}, {4, "Riverside"}};
    if (full)
        for (int r = 0; r < Rows::ClubRows; ++r)
            clubs[r] = QStringLiteral("Club %1").arg(r);
    setClubs(clubs);
    Table& ef = fx_->session.entryFees();
    const QStringList before = TournamentSettings(ef).clubNames();
    QCOMPARE(ClubList::add(ef, given, QStringLiteral("Lakes")), written);
    // -1 is no row to read from, so this branch only checks that the list is as it was and then
    // leaves.
    if (written < 0) {
        QCOMPARE(TournamentSettings(ef).clubNames(), before);
        return;
    }
    QCOMPARE(ef.text(written, EF::ClubListName), QStringLiteral("Lakes"));
    QCOMPARE(ef.text(4, EF::ClubListName), QStringLiteral("Riverside"));
    // Empty rows do not count as names, so one name more means that an empty row was filled and no
    // club was overwritten.
    QCOMPARE(TournamentSettings(ef).clubNames().size(), before.size() + 1);
    QVERIFY(ef.isEmpty(Rows::ClubRows, EF::ClubListName));
}

// Every list row holding the club is emptied (a name can be listed twice),
// its players move to no club; other clubs, a name differing in case and
// the row beyond the list are left alone, also in the file.
void TestClubList::removeEmptiesRowsAndMovesPlayers() {
    TournamentFixture fx;
    Session& session = fx.session;
    Table& ef = session.entryFees();
    ef.set(2, EF::ClubListName, QStringLiteral("Riverside"));
    ef.set(6, EF::ClubListName, QStringLiteral("Lakes"));
    ef.set(9, EF::ClubListName, QStringLiteral("Riverside"));
    ef.set(12, EF::ClubListName, QStringLiteral("riverside"));
    ef.set(41, EF::ClubListName, QStringLiteral("Riverside"));
    addPlayers(session, {{"Ames", "A", "", 0, 1, {{PD::ClubBelongsTo, "Riverside"}}},
                         {"Bell", "B", "", 0, 2, {{PD::ClubBelongsTo, "Lakes"}}},
                         {"Cray", "C", "", 0, 3, {{PD::ClubBelongsTo, "riverside"}}},
                         {"Dale", "D", "", 0, 4, {{PD::ClubBelongsTo, "Riverside"}}},
                         {"Eyre", "E", "", 0, 5}});

    ClubList::remove(ef, session.players(), QStringLiteral("Riverside"));
    fx.reopen();
    // The tables are asked for again after reopen(), and the earlier ef is not used any more; the
    // session reference stays in use.
    const Table& again = session.entryFees();
    QVERIFY(again.isEmpty(2, EF::ClubListName));
    QVERIFY(again.isEmpty(9, EF::ClubListName));
    QCOMPARE(again.text(0, EF::ClubListName), QStringLiteral("--------"));
    QCOMPARE(again.text(6, EF::ClubListName), QStringLiteral("Lakes"));
    QCOMPARE(again.text(12, EF::ClubListName), QStringLiteral("riverside"));
    QCOMPARE(again.text(41, EF::ClubListName), QStringLiteral("Riverside"));
    QVERIFY(!ClubList::contains(again, QStringLiteral("Riverside")));
    // Row 1 was not filled in this test, so it comes before rows 2 and 9, which the removal freed.
    QCOMPARE(ClubList::firstFreeRow(again), 1);

    const Table& pd = session.players();
    QCOMPARE(pd.text(rowOfPlayer(session, 1), PD::ClubBelongsTo), QStringLiteral("--------"));
    QCOMPARE(pd.text(rowOfPlayer(session, 2), PD::ClubBelongsTo), QStringLiteral("Lakes"));
    QCOMPARE(pd.text(rowOfPlayer(session, 3), PD::ClubBelongsTo), QStringLiteral("riverside"));
    QCOMPARE(pd.text(rowOfPlayer(session, 4), PD::ClubBelongsTo), QStringLiteral("--------"));
    // Eyre was added without a club and reads the same dashes as the players whose club was
    // removed.
    QCOMPARE(pd.text(rowOfPlayer(session, 5), PD::ClubBelongsTo), QStringLiteral("--------"));
}

QTEST_GUILESS_MAIN(TestClubList)
#include "tst_clublist.moc"
