#include "support/ScheduleFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/schedule/GridSizing.h"
#include "tournament/store/ClockText.h"

#include <QTest>

using namespace TestSupport;
using namespace ScheduleFixtures;

// The sizing of the automatic grid: what the draws need, what the playing
// time gives, and the days and finish that follow.
class TestGridSizing : public QObject {
    Q_OBJECT
private slots:
    void knockoutNeed_data();
    void knockoutNeed();
    void roundRobinNeed_data();
    void roundRobinNeed();
    void timeRows_data();
    void timeRows();
    void extraSlotsAndDays();
    void boundedGridAndDays();
};

void TestGridSizing::knockoutNeed_data() {
    QTest::addColumn<int>("firstRound");
    QTest::addColumn<int>("courts");
    QTest::addColumn<int>("rows");
    QTest::newRow("64 on 10 courts") << 1 << 10 << 15;
    QTest::newRow("32 on 20 courts") << 2 << 20 << 10;
    QTest::newRow("32 on 5 courts") << 2 << 5 << 10 + 3;
    QTest::newRow("16 on 3 courts") << 3 << 3 << 8 + 3;
    QTest::newRow("16 on 8 courts") << 3 << 8 << 8;
    QTest::newRow("2 entries") << 6 << 4 << 0;
}

void TestGridSizing::knockoutNeed() {
    QFETCH(int, firstRound);
    QFETCH(int, courts);
    QFETCH(int, rows);
    TournamentFixture fx;
    defineEvents(fx, {{3, "Open", 0, 1}});
    koDraw(fx.session, 3, firstRound);
    GridSizing::Inputs in;
    in.eventCount = fx.eventCount;
    in.courts = courts;
    in.list[0] = listRow(fx.session, 3, true);
    QCOMPARE(GridSizing::needs(fx.session.events(), in).knockoutRows, rows);
}

void TestGridSizing::roundRobinNeed_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("courts");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("needCourts");
    QTest::newRow("8 on 4 courts") << 8 << 0 << 4 << 14 << 4;
    QTest::newRow("8 on 2 courts") << 8 << 0 << 2 << 56 << 4;
    QTest::newRow("8 on 1 court") << 8 << 0 << 1 << 14 << 4;
    QTest::newRow("5 left") << 4 << 1 << 2 << 6 << 2;
    QTest::newRow("3 left") << 3 << 0 << 1 << 6 << 1;
    QTest::newRow("10 left") << 5 << 0 << 2 << 10 << 2;
    QTest::newRow("15 left on 2") << 6 << 0 << 2 << 20 << 3;
}

void TestGridSizing::roundRobinNeed() {
    QFETCH(int, entries);
    QFETCH(int, played);
    QFETCH(int, courts);
    QFETCH(int, rows);
    QFETCH(int, needCourts);
    TournamentFixture fx;
    defineEvents(fx, {{2, "Plate", 0, 0}});
    std::vector<std::pair<int, int>> results;
    if (played)
        results.push_back({1, 2});
    rrSheet(fx.session, 2, 1, entries, results);
    rrSheet(fx.session, 2, 2, 3);
    GridSizing::Inputs in;
    in.eventCount = fx.eventCount;
    in.courts = courts;
    in.list[0] = listRow(fx.session, 2, false);
    const GridSizing::Needs n = GridSizing::needs(fx.session.events(), in);
    QCOMPARE(n.rows, rows);
    QCOMPARE(n.roundRobinCourts, needCourts);
}

void TestGridSizing::timeRows_data() {
    QTest::addColumn<int>("perCourt");
    QTest::addColumn<int>("average");
    QTest::addColumn<int>("rows");
    QTest::newRow("450 at 30") << 450 << 30 << 16;
    QTest::newRow("a half to even") << 75 << 30 << 4;
    QTest::newRow("no average") << 450 << 0 << 0;
}

void TestGridSizing::timeRows() {
    QFETCH(int, perCourt);
    QFETCH(int, average);
    QFETCH(int, rows);
    QCOMPARE(GridSizing::timeRows(perCourt, average), rows);
}

void TestGridSizing::extraSlotsAndDays() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "Open", 0, 1}});
    koDraw(fx.session, 1, 1);
    GridSizing::Inputs in;
    in.eventCount = 1;
    in.list[0] = listRow(fx.session, 1, true);
    in.courts = 10;
    in.timePerCourt = 45;
    in.matchMinutes[0] = 450;
    in.averageMinutes = 30;
    in.dayStart = 540;
    in.dayFinish = 1080;
    // The draw of 64 needs 15 slots, the time only 3.
    const GridSizing::Sizing s = GridSizing::size(fx.session.events(), in);
    QCOMPARE(s.rows, 15);
    QVERIFY(s.extra);
    QCOMPARE(s.courts, 10);
    // The time gives 45 / 30 + 1 = 2.5, 2 slots; 540 + 45 + 13 extra slots
    // of 30 = 975: day 1, its last match ending at 04:45 PM.
    QCOMPARE(s.days, QStringLiteral("1"));
    QCOMPARE(s.finish, QStringLiteral("04:45 PM"));
    // A grid whose last match stands in slot 15 (from 09:00 AM every 30
    // minutes) ends at 04:30 PM, later than the playing time's 10:15 AM;
    // in slot 18 on the next day, 17 slots making a day.
    const GridSizing::Days grid = GridSizing::ofGrid(in, 15);
    QCOMPARE(grid.days, 1);
    QCOMPARE(GridSizing::finishText(in, grid), QStringLiteral("04:30 PM"));
    QCOMPARE(GridSizing::finishText(in, GridSizing::days(in, 0)), QStringLiteral("10:15 AM"));
    QVERIFY(GridSizing::later(grid, GridSizing::days(in, 0)));
    QVERIFY(!GridSizing::later(GridSizing::days(in, 0), grid));
    QCOMPARE(GridSizing::ofGrid(in, 17).days, 1);
    QCOMPARE(GridSizing::finishText(in, GridSizing::ofGrid(in, 17)), QStringLiteral("05:30 PM"));
    QCOMPARE(GridSizing::ofGrid(in, 18).days, 2);
    QCOMPARE(GridSizing::finishText(in, GridSizing::ofGrid(in, 18)), QStringLiteral("09:30 AM"));
    QVERIFY(GridSizing::later(GridSizing::ofGrid(in, 18), grid));
}

void TestGridSizing::boundedGridAndDays() {
    TournamentFixture fx;
    GridSizing::Inputs in;
    in.eventCount = 1;
    in.courts = 150;
    in.timePerCourt = 100000;
    in.matchMinutes[0] = 100000 * 150;
    in.averageMinutes = 30;
    in.dayStart = 540;
    in.dayFinish = 1080;
    const GridSizing::Sizing s = GridSizing::size(fx.session.events(), in);
    QCOMPARE(s.rows, 300);
    QCOMPARE(s.courts, 100);
    // 100000 minutes from 09:00 AM at 510 a day (17 slots of 30 minutes).
    QCOMPARE(s.days, QStringLiteral("197"));
    // A day that ends when it starts, or before, holds one slot, as its
    // labels put one slot a day: 100000 minutes make 3,334 such days, and
    // the count ends.
    in.dayFinish = 540;
    QCOMPARE(GridSizing::days(in, 0).days, 3334);
    in.dayFinish = 500;
    QCOMPARE(GridSizing::days(in, 0).days, 3334);
    QCOMPARE(ClockText::slotTimes(3334, in.dayStart, in.dayFinish, 30).back().day, 3334);
}

QTEST_GUILESS_MAIN(TestGridSizing)
#include "tst_gridsizing.moc"
