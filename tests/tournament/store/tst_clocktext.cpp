/*
 * Checks how minutes since midnight become clock text and are read back, and how a run of match
 * slots is spread over days. The two formatters agree within a day but part at 1440, where one
 * goes on counting hours and the other wraps round. The slot tests build on that text, since a
 * label is a day number followed by a clock time. They also hold the count of slots in a day
 * against the labels, so the two calculations cannot drift apart. The tests share no state and can
 * run in any order.
 */
#include "tournament/store/ClockText.h"

#include <QTest>

// The clock texts of the schedule: minutes as 12-hour clock text, the
// labels of time slots and the heading row of the grids.
class TestClockText : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot ending in _data to build the table for its namesake, not as a test of
    // its own, so both names must change together.
    void hhmm_data();
    void hhmm();
    void timeOfDay_data();
    void timeOfDay();
    void parse_data();
    void parse();
    void slotLabel_data();
    void slotLabel();
    void labelsMoveToTheNextDayBeforeTheFinish();
    void slotsOfADay_data();
    void slotsOfADay();
    void averageAsLongAsTheDayPutsEverySlotOnANewDay();
    void headingRow();
};

void TestClockText::hhmm_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nine") << 540 << "09:00 AM";
    // Hour 0 stays 00 and is not turned into 12, so midnight and noon differ in their digits as
    // well as in AM and PM.
    QTest::newRow("midnight") << 0 << "00:00 AM";
    QTest::newRow("before one") << 59 << "00:59 AM";
    QTest::newRow("noon") << 720 << "12:00 PM";
    QTest::newRow("after noon") << 765 << "12:45 PM";
    QTest::newRow("one") << 780 << "01:00 PM";
    QTest::newRow("six") << 1080 << "06:00 PM";
    QTest::newRow("last minute") << 1439 << "11:59 PM";
    // There is no wrap at the end of the day: 1440 is hour 24, which is past noon, and 24 - 12
    // gives 12 PM. Minutes that may run past midnight need timeOfDay instead.
    QTest::newRow("a day on") << 1440 << "12:00 PM";
}

void TestClockText::hhmm() {
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QCOMPARE(ClockText::hhmm(minutes), text);
}

void TestClockText::timeOfDay_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("within the day") << 1080 << "06:00 PM";
    QTest::newRow("last minute") << 1439 << "11:59 PM";
    QTest::newRow("midnight") << 1440 << "00:00 AM";
    QTest::newRow("after midnight") << 1476 << "00:36 AM";
    // Whole days drop out: 4920 minutes less three days leaves 600, which is 10:00 AM.
    QTest::newRow("days on") << 3 * 1440 + 600 << "10:00 AM";
    // In C++ -30 % 1440 is still -30, so a bare remainder is not enough; a day has to be added to
    // reach 1410, 11:30 PM.
    QTest::newRow("before midnight") << -30 << "11:30 PM";
}

void TestClockText::timeOfDay() {
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QCOMPARE(ClockText::timeOfDay(minutes), text);
}

void TestClockText::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minutes"); // -1: not a time
    QTest::newRow("clock") << "09:00 AM" << 540;
    QTest::newRow("midnight as written") << "00:00 AM" << 0;
    QTest::newRow("twelve am") << "12:30 AM" << 30;
    QTest::newRow("noon") << "12:00 PM" << 720;
    QTest::newRow("evening") << "06:00 PM" << 1080;
    QTest::newRow("short and lower case") << "9:15 pm" << 1275;
    // Digits without a colon are taken as minutes of the day, and the range ends at 1439.
    QTest::newRow("minutes") << "540" << 540;
    QTest::newRow("last minute") << "1439" << 1439;
    QTest::newRow("past the day") << "1440" << -1;
    QTest::newRow("thirteen pm") << "13:00 PM" << -1;
    QTest::newRow("sixty minutes") << "09:60 AM" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("words") << "nine" << -1;
}

void TestClockText::parse() {
    QFETCH(QString, text);
    QFETCH(int, minutes);
    const auto parsed = ClockText::parse(text);
    QCOMPARE(parsed.value_or(-1), minutes);
    // The round trip compares minutes, not text: "9:15 pm" gives 1275, is written back as "09:15
    // PM" and must give 1275 again. Plain minute counts have no colon and are left out.
    if (parsed && text.contains(QLatin1Char(':')) && !text.startsWith(QLatin1String("12:30 AM")))
        QCOMPARE(ClockText::parse(ClockText::hhmm(*parsed)), parsed);
}

void TestClockText::slotLabel_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("label");
    QTest::newRow("first") << 1 << 540 << "Day 01 --  09:00 AM";
    QTest::newRow("afternoon") << 12 << 1020 << "Day 12 --  05:00 PM";
    // The day is padded to two digits at least, never cut, so day 100 makes the label one
    // character longer.
    QTest::newRow("hundredth day") << 100 << 540 << "Day 100 --  09:00 AM";
}

void TestClockText::slotLabel() {
    QFETCH(int, day);
    QFETCH(int, minutes);
    QFETCH(QString, label);
    QCOMPARE(ClockText::slotLabel(day, minutes), label);
}

void TestClockText::labelsMoveToTheNextDayBeforeTheFinish() {
    const auto labels = ClockText::slotLabels(20, 540, 1080, 30);
    // A failed QCOMPARE leaves the test, so the indexes up to 19 below are not read from a shorter
    // list.
    QCOMPARE(labels.size(), size_t(20));
    QCOMPARE(labels[0], QStringLiteral("Day 01 --  09:00 AM"));
    QCOMPARE(labels[1], QStringLiteral("Day 01 --  09:30 AM"));
    // Day 01 has 17 slots: the last starts at 05:00 PM and its match ends at
    // 05:30 PM, before the finish; one at 05:30 PM would end on it, so the
    // 18th slot is the first of day 02.
    QCOMPARE(labels[16], QStringLiteral("Day 01 --  05:00 PM"));
    QCOMPARE(labels[17], QStringLiteral("Day 02 --  09:00 AM"));
    QCOMPARE(labels[18], QStringLiteral("Day 02 --  09:30 AM"));
    QCOMPARE(labels[19], QStringLiteral("Day 02 --  10:00 AM"));
    QVERIFY(ClockText::slotLabels(0, 540, 1080, 30).empty());
}

void TestClockText::slotsOfADay_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("finish");
    QTest::addColumn<int>("average");
    QTest::addColumn<int>("perDay");
    QTest::addColumn<QString>("lastOfTheDay");
    QTest::newRow("30 minutes") << 540 << 1080 << 30 << 17 << "Day 01 --  05:00 PM";
    QTest::newRow("40 minutes") << 540 << 1080 << 40 << 13 << "Day 01 --  05:00 PM";
    // The eleventh slot starts at 540 + 10 * 45 = 990 and ends at 1035. A twelfth would end at
    // 1080, exactly on the finish, so it moves to the next day.
    QTest::newRow("45 minutes") << 540 << 1080 << 45 << 11 << "Day 01 --  04:30 PM";
    // A match that ends a minute before the finish keeps its slot.
    QTest::newRow("a minute to spare") << 540 << 1081 << 30 << 18 << "Day 01 --  05:30 PM";
    // A day no longer than its first match, or ending before it starts,
    // holds that one slot.
    QTest::newRow("a match a day") << 540 << 570 << 30 << 1 << "Day 01 --  09:00 AM";
    QTest::newRow("finish before start") << 600 << 540 << 30 << 1 << "Day 01 --  10:00 AM";
}

// The slots a day holds are those its labels give it: the next slot is
// the first of the next day, at the day's start.
void TestClockText::slotsOfADay() {
    QFETCH(int, start);
    QFETCH(int, finish);
    QFETCH(int, average);
    QFETCH(int, perDay);
    QFETCH(QString, lastOfTheDay);
    QCOMPARE(ClockText::slotsPerDay(start, finish, average), perDay);
    // One label more than the day holds, so the last one must already be the first slot of day 2.
    const auto labels = ClockText::slotLabels(perDay + 1, start, finish, average);
    QCOMPARE(labels[static_cast<size_t>(perDay) - 1], lastOfTheDay);
    QCOMPARE(labels.back(), ClockText::slotLabel(2, start));
}

void TestClockText::averageAsLongAsTheDayPutsEverySlotOnANewDay() {
    // Each match would end at 600, right on the finish, yet a day keeps its first slot whatever
    // its length; otherwise no day could ever take a match.
    const auto labels = ClockText::slotLabels(3, 540, 600, 60);
    QCOMPARE(labels, (std::vector<QString>{QStringLiteral("Day 01 --  09:00 AM"),
                                           QStringLiteral("Day 02 --  09:00 AM"),
                                           QStringLiteral("Day 03 --  09:00 AM")}));
}

void TestClockText::headingRow() {
    QCOMPARE(ClockText::headingText(0), QStringLiteral("Day & Time"));
    QCOMPARE(ClockText::headingText(1), QStringLiteral("Event/Match 1"));
    QCOMPARE(ClockText::headingText(7), QStringLiteral("Event/Match 7"));
    QCOMPARE(ClockText::headingText(100), QStringLiteral("Event/Match 100"));
    // Field 0 heads the time column and fields 1 to 100 the matches, which makes 101.
    QCOMPARE(ClockText::HeadingFields, 101);
}

QTEST_APPLESS_MAIN(TestClockText)
#include "tst_clocktext.moc"
