/*
 * Checks how dates and times are read from text and how a half-typed date gets its slashes, with
 * each case a row of a table. Qt Test pairs a slot with the one of the same name ending in _data,
 * and runs it once for each row that one adds, so the two names must change together. The rows
 * share no state, so their order does not matter. The date reader is also run on the mask's
 * output, which ties the two halves together.
 */
#include "platform/Dates.h"

#include <QTest>

// Digits typed into a date box filling its mask "__/__/____"; dates and
// times read from what the user typed or the file holds.
class TestDates : public QObject {
    Q_OBJECT
private slots:
    void readsADate_data();
    void readsADate();
    void readsATime_data();
    void readsATime();
    void typingFillsTheMask_data();
    void typingFillsTheMask();
    void cursorFollowsTheDigits_data();
    void cursorFollowsTheDigits();
};

void TestDates::typingFillsTheMask_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a whole date") << "20032027"
                                  << "20/03/2027";
    QTest::newRow("the day") << "20"
                             << "20";
    // The slash comes with the third digit, not the second: "20" stays bare, "200" becomes "20/0".
    QTest::newRow("into the month") << "200"
                                    << "20/0";
    QTest::newRow("into the year") << "20032"
                                   << "20/03/2";
    // The slash already there is kept and not doubled; only the one before the year is added.
    QTest::newRow("a digit after the slashes put in") << "20/032"
                                                      << "20/03/2";
    QTest::newRow("the user's own slash after the day") << "20/"
                                                        << "20/";
    QTest::newRow("the user's own slash after the month") << "20/03/"
                                                          << "20/03/";
    QTest::newRow("typed with slashes") << "20/03/2027"
                                        << "20/03/2027";
    QTest::newRow("short day and month stay as typed") << "1/3/2000"
                                                       << "1/3/2000";
    QTest::newRow("dashes stay as typed") << "20-03-2027"
                                          << "20-03-2027";
    QTest::newRow("a slash twice") << "20//"
                                   << "20//";
    // Nine digits are one more than the mask holds, so the text comes back unchanged instead of
    // being cut to a wrong date.
    QTest::newRow("too many digits") << "200320271"
                                     << "200320271";
    QTest::newRow("letters") << "20mar"
                             << "20mar";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDates::typingFillsTheMask() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(Dates::fillDateMask(typed), shown);
    // What the mask shows reads as the date the digits meant.
    if (shown == QLatin1String("20/03/2027"))
        QCOMPARE(Dates::parse(shown), QDate(2027, 3, 20));
}

void TestDates::cursorFollowsTheDigits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("after");
    // Both slashes go in before the cursor, so 8 becomes 10.
    QTest::newRow("at the end") << "20032027" << 8 << 10;
    QTest::newRow("after the day") << "2003" << 2 << 2;
    // The third digit moves one place right to make room for the slash, and the cursor stays just
    // behind it: 3 becomes 4. At 2 it stays before the slash.
    QTest::newRow("after the third digit") << "2003" << 3 << 4;
    QTest::newRow("at the start") << "2003" << 0 << 0;
    QTest::newRow("after a slash kept") << "20/" << 3 << 3;
}

void TestDates::cursorFollowsTheDigits() {
    QFETCH(QString, typed);
    QFETCH(int, cursor);
    QFETCH(int, after);
    // The cursor is read and written through the pointer: it goes in as a place in the typed text
    // and comes out as one in the filled text.
    Dates::fillDateMask(typed, &cursor);
    QCOMPARE(cursor, after);
}

void TestDates::readsADate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    // A default QDate is null and invalid, so these rows expect both a null date from parse and
    // false from isDate.
    const QDate none;
    QTest::newRow("day first") << "20/03/2027" << QDate(2027, 3, 20);
    QTest::newRow("short day and month") << "1/3/2000" << QDate(2000, 3, 1);
    QTest::newRow("dashes") << "20-03-2027" << QDate(2027, 3, 20);
    QTest::newRow("dots") << "20.03.2027" << QDate(2027, 3, 20);
    QTest::newRow("strokes of two kinds") << "20/03-2027" << QDate(2027, 3, 20);
    QTest::newRow("spaces round it") << "  20/03/2027 " << QDate(2027, 3, 20);
    QTest::newRow("year first") << "2027-03-20" << QDate(2027, 3, 20);
    QTest::newRow("year first, short") << "2027-3-2" << QDate(2027, 3, 2);
    // Year first is read with dashes only, while day first takes slashes, dashes, dots or a
    // mixture.
    QTest::newRow("year first with slashes") << "2027/03/20" << none;
    QTest::newRow("no such day") << "31/02/2027" << none;
    QTest::newRow("no such month") << "01/13/2027" << none;
    QTest::newRow("two-digit year") << "20/03/27" << none;
    QTest::newRow("five-digit year") << "20/03/20271" << none;
    QTest::newRow("three-digit day") << "120/03/2027" << none;
    QTest::newRow("something after it") << "20/03/2027x" << none;
    QTest::newRow("a space inside") << "20/ 03/2027" << none;
    QTest::newRow("the mask, unfilled") << "__/__/____" << none;
    // These are Arabic-Indic digits spelling 20/03/2027. QChar::isDigit accepts them, so a reader
    // built on it alone would fail this row.
    QTest::newRow("digits of another script") << QString::fromUtf8("٢٠/٠٣/٢٠٢٧") << none;
    QTest::newRow("empty") << "" << none;
}

void TestDates::readsADate() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(Dates::parse(text), date);
    QCOMPARE(Dates::isDate(text), date.isValid());
}

void TestDates::readsATime_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("time");
    // A null QTime differs from QTime(0, 0), so a refused text can't pass for midnight.
    const QTime none;
    QTest::newRow("hours and minutes") << "9:05" << QTime(9, 5);
    QTest::newRow("two-digit hours") << "14:30" << QTime(14, 30);
    QTest::newRow("with seconds") << "14:30:15" << QTime(14, 30, 15);
    QTest::newRow("as the program writes it") << "2:30:00 PM" << QTime(14, 30);
    QTest::newRow("morning") << "9:05 AM" << QTime(9, 5);
    QTest::newRow("noon") << "12:00 PM" << QTime(12, 0);
    // With AM the hour 12 counts as 0, while with PM it stays 12; other PM hours gain 12, as
    // 9:05pm gives 21:05.
    QTest::newRow("midnight") << "12:00:00 AM" << QTime(0, 0);
    QTest::newRow("small letters, no space") << "9:05pm" << QTime(21, 5);
    QTest::newRow("spaces round it") << "  9:05  " << QTime(9, 5);
    // With AM or PM the hour must lie from 1 to 12, though 13:00 or 0:30 would fit a 24-hour
    // clock.
    QTest::newRow("13 with PM") << "13:00 PM" << none;
    QTest::newRow("0 with AM") << "0:30 AM" << none;
    QTest::newRow("no such hour") << "25:00" << none;
    QTest::newRow("no such minute") << "9:60" << none;
    QTest::newRow("one-digit minutes") << "9:5" << none;
    QTest::newRow("three-digit hours") << "123:45" << none;
    QTest::newRow("one-digit seconds") << "9:05:1" << none;
    QTest::newRow("A without M") << "9:05 A" << none;
    QTest::newRow("something after it") << "9:05 PM x" << none;
    QTest::newRow("no colon") << "905" << none;
    QTest::newRow("empty") << "" << none;
}

void TestDates::readsATime() {
    QFETCH(QString, text);
    QFETCH(QTime, time);
    QCOMPARE(Dates::parseTime(text), time);
}

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
