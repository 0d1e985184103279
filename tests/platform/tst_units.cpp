/*
 * Checks conversions in both directions where there is a way back: a value is parsed or converted,
 * compared with the expected result, and in several tests turned back again. Qt Test runs each
 * function whose name ends in _data first, then calls its partner once per row, and QFETCH picks
 * up the columns by name and type. The tests share no state, so they can run in any order.
 */
#include "platform/Dates.h"
#include "platform/RandomSource.h"
#include "platform/Units.h"

#include <QPalette>
#include <QTest>

// Conversions of stored colours, twips, dates and times, and the seeded
// random source.
class TestUnits : public QObject {
    Q_OBJECT
private slots:
    void colours_data();
    void colours();
    void systemColourIsThePalette();
    void twips();
    void dates_data();
    void dates();
    void times_data();
    void times();
    void seededRandomRepeats();
};

void TestUnits::colours_data() {
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QColor>("colour");
    // Reads the same with red and blue swapped, so only the rows below catch a wrong byte order.
    QTest::newRow("light green &HC0FFC0") << qint64(0xC0FFC0) << QColor(0xC0, 0xFF, 0xC0);
    QTest::newRow("red &H0000FF") << qint64(0x0000FF) << QColor(0xFF, 0, 0);
    QTest::newRow("blue &HFF0000") << qint64(0xFF0000) << QColor(0, 0, 0xFF);
    // Red is the lowest byte: 0xFDFEF1 splits into blue FD, green FE and red F1.
    QTest::newRow("panel &HFDFEF1") << qint64(0xFDFEF1) << QColor(0xF1, 0xFE, 0xFD);
}

void TestUnits::colours() {
    QFETCH(qint64, stored);
    QFETCH(QColor, colour);
    QCOMPARE(Units::colourFromBgr(stored), colour);
    QCOMPARE(Units::bgrFromColour(colour), stored);
}

void TestUnits::systemColourIsThePalette() {
    // With the high bit set, the low byte picks a palette role instead of giving a red value: 0x18
    // the tooltip's background, 0x0F the button's.
    QCOMPARE(Units::colourFromBgr(0x80000018),
             QGuiApplication::palette().color(QPalette::ToolTipBase));
    QCOMPARE(Units::colourFromBgr(0x8000000F), QGuiApplication::palette().color(QPalette::Button));
}

void TestUnits::twips() {
    QCOMPARE(Units::twipsToPixels(1440, 96), 96);
    // 1440 twips make an inch, so 20490 / 1440 * 96 = 1366 exactly, with no rounding involved.
    QCOMPARE(Units::twipsToPixels(20490, 96), 1366);
    QCOMPARE(Units::pixelsToTwips(96, 96), 1440);
    QCOMPARE(Units::cmToDevice(2.54, 300), 300.0);
}

void TestUnits::dates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("day first") << "15/03/2000" << QDate(2000, 3, 15);
    QTest::newRow("short day and month") << "2/2/2012" << QDate(2012, 2, 2);
    QTest::newRow("dashes") << "15-03-2000" << QDate(2000, 3, 15);
    QTest::newRow("iso") << "2000-03-15" << QDate(2000, 3, 15);
    // An impossible day gives an invalid date; it doesn't roll over into March.
    QTest::newRow("no such day") << "31/02/2000" << QDate();
    QTest::newRow("month first is not read as such") << "03/15/2000" << QDate();
    QTest::newRow("empty mask") << "__/__/____" << QDate();
    QTest::newRow("words") << "sometime in 1990" << QDate();
}

void TestUnits::dates() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(Dates::parse(text), date);
    // Only a valid date makes the round trip through text.
    if (date.isValid())
        QCOMPARE(Dates::parse(Dates::format(date)), date);
}

void TestUnits::times_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("morning") << "11:00:00 AM" << QTime(11, 0) << "11:00:00 AM";
    QTest::newRow("noon") << "12:00 PM" << QTime(12, 0) << "12:00:00 PM";
    // QTime(0, 0) is a valid time, unlike the null QTime() that stands for unreadable text, so
    // midnight must not format as empty.
    QTest::newRow("midnight") << "12:00:00 AM" << QTime(0, 0) << "12:00:00 AM";
    QTest::newRow("24-hour") << "14:30" << QTime(14, 30) << "2:30:00 PM";
    QTest::newRow("not a time") << "13:00 PM" << QTime() << "";
}

void TestUnits::times() {
    QFETCH(QString, text);
    QFETCH(QTime, time);
    QFETCH(QString, formatted);
    QCOMPARE(Dates::parseTime(text), time);
    QCOMPARE(Dates::formatTime(time), formatted);
}

void TestUnits::seededRandomRepeats() {
    // Drawing from both in turn also shows that neither source's draws disturb the other's
    // sequence.
    RandomSource a, b;
    a.seed(42);
    b.seed(42);
    QList<int> first, second;
    for (int i = 0; i < 20; ++i) {
        first << a.bounded(64);
        second << b.bounded(64);
    }
    QCOMPARE(first, second);
    for (int v : first)
        QVERIFY(v >= 0 && v < 64);
    // An empty range gives 0.
    QCOMPARE(a.bounded(0), 0);
}

// The palette test needs the GUI application object this main creates.
QTEST_MAIN(TestUnits)
#include "tst_units.moc"
