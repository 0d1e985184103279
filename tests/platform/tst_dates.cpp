#include "platform/Dates.h"

#include <QtTest>

// Digits typed into a date box filling its mask "__/__/____".
class TestDates : public QObject {
    Q_OBJECT
private slots:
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
    QTest::newRow("into the month") << "200"
                                    << "20/0";
    QTest::newRow("into the year") << "20032"
                                   << "20/03/2";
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
    QTest::newRow("at the end") << "20032027" << 8 << 10;
    QTest::newRow("after the day") << "2003" << 2 << 2;
    QTest::newRow("after the third digit") << "2003" << 3 << 4;
    QTest::newRow("at the start") << "2003" << 0 << 0;
    QTest::newRow("after a slash kept") << "20/" << 3 << 3;
}

void TestDates::cursorFollowsTheDigits() {
    QFETCH(QString, typed);
    QFETCH(int, cursor);
    QFETCH(int, after);
    Dates::fillDateMask(typed, &cursor);
    QCOMPARE(cursor, after);
}

QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
