/*
 * Checks, for the five reports of the times window, which ticks and which sex button result from
 * the ones given, and that ticks and bit masks convert into each other without loss.
 */
#include "tournament/reports/TimesChoices.h"

#include <QTest>

using Ticks = TimesChoices::Ticks;

// Which match-type boxes and which sex button the times window shows for
// each report.
class TestTimesChoices : public QObject {
    Q_OBJECT
private slots:
    void controlsOfAReport_data();
    void controlsOfAReport();
    void maskAndTicks();
};

void TestTimesChoices::controlsOfAReport_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<Ticks>("ticks");
    QTest::addColumn<int>("sex");
    QTest::addColumn<Ticks>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("marked");
    const Ticks doubles{false, true, false};
    const Ticks all{true, true, true};
    // The doubles tick and sex 2 go in, but this report covers every match type and both sexes, so
    // all boxes show ticked and locked and button 0 is marked.
    QTest::newRow("courts") << 0 << doubles << 2 << all << false << 0;
    QTest::newRow("players' matches") << 1 << doubles << 2 << doubles << true << 2;
    QTest::newRow("match times") << 2 << Ticks{} << 1 << all << false << 1;
    // The given ticks, here none, are kept, while sex 1 becomes 0.
    QTest::newRow("events") << 3 << Ticks{} << 1 << Ticks{} << true << 0;
    QTest::newRow("finished") << 4 << doubles << 0 << all << false << 0;
}

void TestTimesChoices::controlsOfAReport() {
    QFETCH(int, report);
    QFETCH(Ticks, ticks);
    QFETCH(int, sex);
    QFETCH(Ticks, shown);
    QFETCH(bool, enabled);
    QFETCH(int, marked);
    const TimesChoices::Controls c = TimesChoices::controlsFor(report, ticks, sex);
    QCOMPARE(c.ticks, shown);
    QCOMPARE(c.typesEnabled, enabled);
    QCOMPARE(c.markedSex, marked);
    QCOMPARE(TimesChoices::typesLocked(report), !enabled);
}

void TestTimesChoices::maskAndTicks() {
    // Masks run from 0 to 7, one bit for each type: 5 = 1 + 4 is singles and mixed.
    for (int mask = 0; mask <= 7; ++mask)
        QCOMPARE(TimesChoices::maskOf(TimesChoices::ticksOf(mask)), mask);
    QCOMPARE(TimesChoices::ticksOf(5), (Ticks{true, false, true}));
    QCOMPARE(TimesChoices::matchTypesText({true, false, true}), QStringLiteral("Singles, Mixed, "));
}

QTEST_GUILESS_MAIN(TestTimesChoices)
#include "tst_timeschoices.moc"
