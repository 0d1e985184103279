/*
 * Checks the arithmetic that turns events, sheets, positions and bracket boxes into rows of
 * Events, and back again. The data functions supply row numbers worked out by hand, and the tests
 * compare the Rows functions with them, so a wrong constant in Rows cannot confirm itself. Most
 * tests also go the other way, from the row found back to its event. No database is opened and no
 * state is shared between the tests, so each can run alone.
 */
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

#include <QTest>
#include <set>
#include <utility>

// Where the rows of Events belong: an event's knock-out block of 64 lines,
// its round-robin block of 8 sheets of 9 rows, the event a row of either
// block belongs to, and the walks over the sheets, checked against the
// block layout written out by hand.
class TestRows : public QObject {
    Q_OBJECT
private slots:
    void eventOfKoRow_data();
    void eventOfKoRow();
    void eventOfRrRow_data();
    void eventOfRrRow();
    void rowsOfASheet_data();
    void rowsOfASheet();
    void sheetsOfAnEvent_data();
    void sheetsOfAnEvent();
    void everySheetOnce();
    void sheetsAndPositions_data();
    void sheetsAndPositions();
    void boxRows_data();
    void boxRows();
};

void TestRows::eventOfKoRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("event");
    // Lines count from 0 and events from 1, so rows 63 and 64 are the two sides of a block border:
    // row / 64 + 1 gives 1, then 2.
    QTest::newRow("event 1, line 0") << 0 << 1;
    QTest::newRow("event 1, line 63") << 63 << 1;
    QTest::newRow("event 2, line 0") << 64 << 2;
    // The two kinds of block overlap in the same rows, so a row alone does not tell its event. Row
    // 600 is 9 * 64 + 24 as a knock-out row, hence event 10, but 8 * 72 + 24 as a round-robin row,
    // hence event 9.
    QTest::newRow("event 10, line 24 (row 24 of event 9's round robin)") << 600 << 10;
    QTest::newRow("event 40, line 0") << 2496 << 40;
    QTest::newRow("event 40, line 63") << 2559 << 40;
}

void TestRows::eventOfKoRow() {
    QFETCH(int, row);
    QFETCH(int, event);
    QCOMPARE(Rows::eventOfKoRow(row), event);
    // The row lies in that event's block.
    QVERIFY(row >= Rows::koBlockRow(event));
    QVERIFY(row < Rows::koBlockRow(event) + KoBracket::Lines);
    // The offset in the block is the line, from 0 to 63; adding it back must return the same row.
    QCOMPARE(Rows::koLineRow(event, row - Rows::koBlockRow(event)), row);
}

void TestRows::eventOfRrRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("event");
    QTest::newRow("event 1, sheet 1's settings") << 0 << 1;
    QTest::newRow("event 1, sheet 8's totals") << 71 << 1;
    QTest::newRow("event 2, sheet 1's settings") << 72 << 2;
    QTest::newRow("event 9, row 24 (line 24 of event 10's knock-out)") << 600 << 9;
    QTest::newRow("event 40, sheet 1's settings") << 2808 << 40;
    QTest::newRow("event 40, sheet 8's totals, the last row") << 2879 << 40;
}

void TestRows::eventOfRrRow() {
    QFETCH(int, row);
    QFETCH(int, event);
    QCOMPARE(Rows::eventOfRrRow(row), event);
    QVERIFY(row >= Rows::rrBlockRow(event));
    // 72 is 8 sheets of 9 rows, written out rather than taken from Rows.
    QVERIFY(row < Rows::rrBlockRow(event) + 72);
}

void TestRows::rowsOfASheet_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("firstRow"); // the settings and position 1
    QTest::addColumn<int>("lastEntryRow");
    QTest::addColumn<int>("totalsRow");
    // 72(e - 1) + 9(s - 1), then positions 1 to 8, then the totals.
    QTest::newRow("event 1, sheet 1") << 1 << 1 << 0 << 7 << 8;
    QTest::newRow("event 1, sheet 8") << 1 << 8 << 63 << 70 << 71;
    QTest::newRow("event 40, sheet 1") << 40 << 1 << 2808 << 2815 << 2816;
    // 72 * 39 + 9 * 7 = 2871 is the first row; position 8 is 7 rows on, the totals 8 rows on.
    QTest::newRow("event 40, sheet 8") << 40 << 8 << 2871 << 2878 << 2879;
}

void TestRows::rowsOfASheet() {
    QFETCH(int, event);
    QFETCH(int, sheet);
    QFETCH(int, firstRow);
    QFETCH(int, lastEntryRow);
    QFETCH(int, totalsRow);
    const Rows::EventSheet s{event, sheet};
    QCOMPARE(s.firstRow(), firstRow);
    // Positions count from 1, and position 1 shares its row with the sheet's settings, so no
    // offset is added for it.
    QCOMPARE(s.entryRow(1), firstRow);
    QCOMPARE(s.entryRow(Rows::RrPositions), lastEntryRow);
    QCOMPARE(s.totalsRow(), totalsRow);
    QCOMPARE(Rows::rrSheetRow(event, sheet), firstRow);
    QCOMPARE(Rows::rrEntryRow(event, sheet, 8), lastEntryRow);
    QCOMPARE(Rows::rrTotalsRow(event, sheet), totalsRow);
    for (int row : {firstRow, lastEntryRow, totalsRow})
        QCOMPARE(Rows::eventOfRrRow(row), event);
}

void TestRows::sheetsOfAnEvent_data() {
    QTest::addColumn<int>("event");
    QTest::newRow("event 1") << 1;
    QTest::newRow("event 40") << 40;
}

void TestRows::sheetsOfAnEvent() {
    QFETCH(int, event);
    const auto sheets = Rows::rrSheetsOf(event);
    // A failed QCOMPARE leaves the test function, so front() and back() below are not reached with
    // an empty list.
    QCOMPARE(int(sheets.size()), 8);
    int expected = 1;
    for (const Rows::EventSheet& s : sheets) {
        QCOMPARE(s.event, event);
        QCOMPARE(s.number, expected);
        QCOMPARE(s.firstRow(), 72 * (event - 1) + 9 * (expected - 1));
        ++expected;
    }
    // The eight sheets fill the block: the last sheet's totals row is its
    // last row.
    QCOMPARE(sheets.front().firstRow(), Rows::rrBlockRow(event));
    QCOMPARE(sheets.back().totalsRow(), Rows::rrBlockRow(event) + 71);
}

void TestRows::everySheetOnce() {
    // Every sheet of every event once, in the order of their rows, each
    // sheet's first row right after the one before's totals row: the walk
    // from row 0 to the last row of Events.
    const auto& all = Rows::everyRrSheet();
    QCOMPARE(int(all.size()), 40 * 8);
    std::set<std::pair<int, int>> seen;
    // The row the next sheet must start on. A gap, an overlap or a wrong order makes the
    // comparison with firstRow() fail at the first sheet concerned.
    int next = 0;
    for (const Rows::EventSheet& s : all) {
        QVERIFY(s.event >= 1 && s.event <= Rows::MaxEvents);
        QVERIFY(Rows::isRrSheet(s.number));
        // insert() reports false in second for a pair already seen, so a repeated sheet fails
        // here.
        QVERIFY(seen.insert({s.event, s.number}).second);
        QCOMPARE(s.firstRow(), next);
        next = s.totalsRow() + 1;
    }
    // 40 events of 72 rows end at row 2879, which leaves next at 2880.
    QCOMPARE(next, Rows::EventsRows);
    QCOMPARE(all.front().firstRow(), 0);
    QCOMPARE(all.back().totalsRow(), 2879);
}

void TestRows::sheetsAndPositions_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("named");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("first") << 1 << true;
    QTest::newRow("last") << 8 << true;
    QTest::newRow("one past the last") << 9 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestRows::sheetsAndPositions() {
    QFETCH(int, number);
    QFETCH(bool, named);
    QCOMPARE(Rows::isRrSheet(number), named);
    // Sheets and positions both run from 1 to 8, so one table of cases serves both checks.
    QCOMPARE(Rows::isRrPosition(number), named);
}

void TestRows::boxRows_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("base");
    QTest::newRow("event 1, round of 64, line 0") << 1 << 600 << 0 << 29;
    QTest::newRow("event 1, champion") << 1 << 0 << 0 << 65;
    QTest::newRow("event 10, final's lower box") << 10 << 232 << 608 << 59;
    QTest::newRow("event 40, round of 64, line 63") << 40 << 663 << 2559 << 29;
    QTest::newRow("event 40, round of 32, line 62") << 40 << 362 << 2558 << 35;
}

void TestRows::boxRows() {
    QFETCH(int, event);
    QFETCH(int, index);
    QFETCH(int, row);
    QFETCH(int, base);
    QCOMPARE(Rows::koBoxRow(event, index), row);
    // The base depends on the index alone: both boxes of the round of 64 give 29, in event 1 and
    // in event 40.
    QCOMPARE(Rows::koBoxBase(index), base);
    QCOMPARE(Rows::eventOfKoRow(row), event);
}

// This main creates no application object, so a test added here cannot rely on one or on its event
// loop.
QTEST_APPLESS_MAIN(TestRows)
#include "tst_rows.moc"
