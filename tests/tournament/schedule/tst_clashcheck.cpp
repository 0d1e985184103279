/*
 * Checks which cells of a schedule grid are marked as clashing or waiting, and how many players
 * stand in two courts of one slot. Each test writes compact cell texts into the schedule table of
 * a fresh fixture, lays a GridCells view over those records and hands it to ClashCheck. Results
 * come back as "slot/court" texts to compare with the expected lists. The tests share no state,
 * but the event numbers in the match codes must fit the events a test defines.
 */
#include "support/TournamentSupport.h"
#include "tournament/schedule/ClashCheck.h"
#include "tournament/schedule/GridCells.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <QTest>

using namespace TestSupport;

namespace {

// "slot court code players" per cell, e.g. "4 1 E05-R1-M01 012 000 v 034 000"
// ("E05-R1-M01_p" for a played code).
void putCells(Session& s, int firstRecord, const QStringList& cells) {
    TransactionGuard tx(s.db);
    for (const QString& spec : cells) {
        const QStringList p = spec.split(QLatin1Char(' '));
        // The slot is an offset from firstRecord, so a grid built from the same first record
        // reports the slot number of the text again. With another first record the expected places
        // would no longer fit.
        const int record = firstRecord + p[0].toInt();
        const int court = p[1].toInt();
        // The text is split at spaces, so a space inside the code has to travel as an underscore.
        // The copy is needed because replace() changes the string in place and p is const.
        s.schedule().set(record, Rows::schCourtField(court),
                         QString(p[2]).replace(QLatin1Char('_'), QLatin1Char(' ')));
        // Puts the players back together from the fourth part on, so "4 1 E07-S1-1v2 012 000 v 034
        // 000" stores "012 000 v 034 000".
        s.schedule().set(record, Rows::schPlayersField(court), QStringList(p.mid(3)).join(' '));
    }
    tx.commit();
}

// Keeps the order of the places. The list comparison in the tests goes element by element, so a
// different order or a repeated place fails as well.
QStringList places(const std::vector<GridCells::Place>& v) {
    QStringList out;
    for (const auto& p : v)
        out << QStringLiteral("%1/%2").arg(p.row).arg(p.court);
    return out;
}

} // namespace

// The clash and waiting marks of a schedule grid, from the table.
class TestClashCheck : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a test with its rows by name: the slot ending in _data runs first and fills
    // the table for its namesake, so the two must be renamed together.
    void marks_data();
    void marks();
    void waitingFollowsTheDrawType_data();
    void waitingFollowsTheDrawType();
    void manualGridAndRowsOutsideAreLeftAlone();
    void noRowsOrCourts();
    void playersPlacedTwice_data();
    void playersPlacedTwice();
};

void TestClashCheck::marks_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("playedShown");
    QTest::addColumn<QStringList>("clashes");
    QTest::addColumn<QStringList>("waiting");

    QTest::newRow("one player in two courts of a slot")
        << QStringList{"4 1 E07-S1-1v2 012 000 v 034 000", "4 3 E07-S1-3v4 056 000 v 012 000",
                       "4 2 E07-S1-1v3 070 000 v 071 000"}
        << true << QStringList{"4/1", "4/3"} << QStringList{};
    // Being next to each other in time is enough: slots 4 and 5 share player 012, and both places
    // are marked although the courts are 1 and 3.
    QTest::newRow("consecutive slots, any courts")
        << QStringList{"4 1 E07-S1-1v2 012 000 v 034 000", "5 3 E07-S1-1v3 012 000 v 056 000"}
        << true << QStringList{"4/1", "5/3"} << QStringList{};
    QTest::newRow("two slots apart: no mark")
        << QStringList{"4 1 E07-S1-1v2 012 000 v 034 000", "6 3 E07-S1-1v3 012 000 v 056 000"}
        << true << QStringList{} << QStringList{};
    QTest::newRow("a doubles partner is found")
        << QStringList{"2 1 E06-R1-M01 012 034 v 056 078", "2 2 E06-R1-M02 034 090 v 011 022"}
        << true << QStringList{"2/1", "2/2"} << QStringList{};
    // 000 stands in slots 2 and 3, yet nothing clashes. Only the knock-out match without any entry
    // is reported, as waiting.
    QTest::newRow("missing members never clash")
        << QStringList{"2 1 E07-S1-1v2 012 000 v 034 000", "2 2 E07-S1-3v4 056 000 v 078 000",
                       "3 1 E05-R2-M01 000 000 v 000 000"}
        << true << QStringList{} << QStringList{"3/1"};
    // Numbers must be compared whole: 012 is the tail of 1012 and 101 its beginning, so a plain
    // text search would mark both cells.
    QTest::newRow("a number within another is no clash")
        << QStringList{"2 1 E07-S1-1v2 1012 000 v 034 000", "2 2 E07-S1-3v4 012 000 v 101 000"}
        << true << QStringList{} << QStringList{};
    // The reverse trap: 1000 ends in 000 but is a real player and must still be found in both
    // slots.
    QTest::newRow("player 1000 in two slots")
        << QStringList{"2 1 E07-S1-1v2 1000 000 v 034 000", "3 2 E07-S1-3v4 056 000 v 1000 000"}
        << true << QStringList{"2/1", "3/2"} << QStringList{};
    QTest::newRow("singles knock-out waits; round robin never")
        << QStringList{"1 1 E05-R2-M01 000 000 v 034 000", "1 2 E07-S1-1v2 012 000 v 045 000"}
        << true << QStringList{} << QStringList{"1/1"};
    // In 1/2 the side "000 045" has one known member, so it does not wait; "000 000" in 1/1 does.
    QTest::newRow("doubles waits only with both members unknown")
        << QStringList{"1 1 E06-R2-M01 000 000 v 012 034", "1 2 E06-R2-M02 000 045 v 056 067"}
        << true << QStringList{} << QStringList{"1/1"};
    QTest::newRow("played and waiting, shown") << QStringList{"1 1 E05-R2-M01_p 000 000 v 034 000"}
                                               << true << QStringList{} << QStringList{"1/1"};
    QTest::newRow("played and waiting, hidden") << QStringList{"1 1 E05-R2-M01_p 000 000 v 034 000"}
                                                << false << QStringList{} << QStringList{};
    // No player is shared here. The cells clash because match 3 of round 3 feeds match 2 of round
    // 4, as (3 + 1) / 2 = 2, and that match comes in the very next slot.
    QTest::newRow("next round in the next slot")
        << QStringList{"7 1 E05-R3-M03 041 000 v 042 000", "8 2 E05-R4-M02_p 043 000 v 044 000"}
        << true << QStringList{"7/1", "8/2"} << QStringList{};
    QTest::newRow("next round in the same slot")
        << QStringList{"7 1 E05-R3-M03 041 000 v 042 000", "7 2 E05-R4-M02 043 000 v 044 000"}
        << true << QStringList{} << QStringList{};
    QTest::newRow("next round two slots later")
        << QStringList{"7 1 E05-R3-M03 041 000 v 042 000", "9 2 E05-R4-M02 043 000 v 044 000"}
        << true << QStringList{} << QStringList{};
    // Match 1 would feed match 1 by the same halving, and the slots are adjacent, but no mark is
    // expected after round 6.
    QTest::newRow("the final has no next round")
        << QStringList{"7 1 E05-R6-M01 041 000 v 042 000", "8 2 E05-R7-M01 043 000 v 044 000"}
        << true << QStringList{} << QStringList{};
}

void TestClashCheck::marks() {
    QFETCH(QStringList, cells);
    QFETCH(bool, playedShown);
    QFETCH(QStringList, clashes);
    QFETCH(QStringList, waiting);
    TournamentFixture fx;
    defineEvents(fx, {{5, "Mens KO", 0, 1}, {6, "Mixed KO", 4, 1}, {7, "Mens RR", 0, 0}});
    putCells(fx.session, Rows::schAutoRow(0), cells);
    // Ten rows and four courts must cover the highest places in the data, slot 9 and court 3; a
    // new row beyond the grid would not be checked.
    const GridCells grid(fx.session.schedule(), Rows::schAutoRow(0), 10, 4);
    const ClashCheck::Result r = ClashCheck::check(grid, fx.session.entryFees(), playedShown);
    QCOMPARE(places(r.clashes), clashes);
    QCOMPARE(places(r.waiting), waiting);
}

// A match waiting for an entry is marked in every event the draws take as a
// knock-out: any draw type but 0, an empty one too.
void TestClashCheck::waitingFollowsTheDrawType_data() {
    // These shared rows have to supply the columns drawType and knockout, which the test fetches
    // by name.
    drawTypeRows();
}

void TestClashCheck::waitingFollowsTheDrawType() {
    QFETCH(QVariant, drawType);
    QFETCH(bool, knockout);
    TournamentFixture fx;
    defineEvents(fx, {{5, "Mens KO", 0, 1}});
    // Set after defineEvents, so that the draw type under test is the one in the table when the
    // check reads it.
    fx.session.entryFees().set(Rows::eventRow(5), EF::EventKoRr, drawType);
    putCells(fx.session, Rows::schAutoRow(0), {"1 1 E05-R2-M01 000 000 v 034 000"});
    const GridCells grid(fx.session.schedule(), Rows::schAutoRow(0), 10, 4);
    const ClashCheck::Result r = ClashCheck::check(grid, fx.session.entryFees(), true);
    QCOMPARE(places(r.waiting), knockout ? QStringList{"1/1"} : QStringList{});
    QCOMPARE(places(r.clashes), QStringList{});
}

void TestClashCheck::manualGridAndRowsOutsideAreLeftAlone() {
    TournamentFixture fx;
    defineEvents(fx, {{7, "Mens RR", 0, 0}});
    // The manual grid's records from 311; the automatic grid's clash of
    // the same players is not seen there.
    putCells(fx.session, Rows::schManualRow(0),
             {"1 1 E07-S1-1v2 012 000 v 034 000", "1 2 E07-S1-1v3 012 000 v 056 000",
              "4 1 E07-S1-2v3 034 000 v 056 000", "5 1 E07-S1-3v4 056 000 v 078 000"});
    putCells(fx.session, Rows::schAutoRow(0), {"1 1 E07-S1-1v2 034 000 v 034 000"});
    // Slot 5 lies beyond the four rows checked.
    const GridCells manual(fx.session.schedule(), Rows::schManualRow(0), 4, 3);
    // Player 012 links 1/1 and 1/2. Player 056 in slots 4 and 5 would add 4/1 and 5/1 if slot 5
    // were checked.
    const auto r = ClashCheck::check(manual, fx.session.entryFees(), true);
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(places(r.clashes), (QStringList{"1/1", "1/2"}));
    // A cell holding one player twice clashes with nothing.
    const GridCells automatic(fx.session.schedule(), Rows::schAutoRow(0), 4, 3);
    QVERIFY(ClashCheck::check(automatic, fx.session.entryFees(), true).clashes.empty());
}

void TestClashCheck::noRowsOrCourts() {
    TournamentFixture fx;
    putCells(fx.session, 0, {"1 1 E07-S1-1v2 012 000 v 012 000"});
    // Zero rows with three courts, then three rows with zero courts: the table holds a cell, but
    // neither grid has a place to report.
    for (const auto& [rows, courts] : {std::pair{0, 3}, std::pair{3, 0}}) {
        const GridCells grid(fx.session.schedule(), 0, rows, courts);
        const auto r = ClashCheck::check(grid, fx.session.entryFees(), true);
        QVERIFY(r.clashes.empty() && r.waiting.empty());
    }
}

void TestClashCheck::playersPlacedTwice_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("players");
    QTest::newRow("nobody twice") << QStringList{"1 1 E07-S1-1v2 012 000 v 034 000",
                                                 "1 2 E07-S1-3v4 056 000 v 078 000"}
                                  << 0;
    QTest::newRow("one player in two courts of a slot")
        << QStringList{"4 1 E07-S1-1v2 012 000 v 034 000", "4 3 E05-R1-M01 056 000 v 012 000"} << 1;
    // Counts players, not places or slots: 012 fills three courts of slot 2 and two of slot 6 and
    // still counts once.
    QTest::newRow("in three courts of a slot, and again in another slot")
        << QStringList{"2 1 E07-S1-1v2 012 000 v 034 000", "2 2 E05-R1-M01 012 000 v 045 000",
                       "2 3 E06-R1-M01 012 013 v 046 047", "6 1 E07-S1-1v3 012 000 v 056 000",
                       "6 2 E05-R2-M01 012 000 v 057 000"}
        << 1;
    // 034 and 078 each play in both courts of slot 3, once in a pair and once alone, which gives
    // 2.
    QTest::newRow("a doubles partner and two singles players")
        << QStringList{"3 1 E06-R1-M01 012 034 v 056 078", "3 2 E05-R1-M01 034 000 v 078 000"} << 2;
    // Narrower than the clash marks, which do join neighbouring slots.
    QTest::newRow("consecutive slots are not one slot")
        << QStringList{"4 1 E07-S1-1v2 012 000 v 034 000", "5 2 E07-S1-1v3 012 000 v 056 000"} << 0;
    QTest::newRow("unknown players are nobody")
        << QStringList{"1 1 E05-R2-M01 000 000 v 000 000", "1 2 E05-R2-M02 000 000 v 000 000"} << 0;
}

void TestClashCheck::playersPlacedTwice() {
    QFETCH(QStringList, cells);
    QFETCH(int, players);
    TournamentFixture fx;
    defineEvents(fx, {{5, "Mens KO", 0, 1}, {6, "Mixed KO", 4, 1}, {7, "Mens RR", 0, 0}});
    putCells(fx.session, Rows::schAutoRow(0), cells);
    const GridCells grid(fx.session.schedule(), Rows::schAutoRow(0), 10, 4);
    QCOMPARE(ClashCheck::playersPlacedTwice(grid), players);
}

// Supplies a main() without a GUI application. The moc output is included below because the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestClashCheck)
#include "tst_clashcheck.moc"
