/*
 * Checks that match codes and players codes are written in the fixed form of the grids and read
 * back to the same values. Most data rows give a value with its text: the test writes the value,
 * compares the text, then parses it and compares the result. Other rows give only a text that the
 * parsers have to turn down.
 */
#include "tournament/schedule/MatchCodes.h"

#include <QTest>

using namespace MatchCodes;

// Qt Test keeps data columns as QVariant values, so both types must be declared as metatypes
// before addColumn() and QFETCH can use them.
Q_DECLARE_METATYPE(MatchCodes::MatchCode)
Q_DECLARE_METATYPE(MatchCodes::Players)

// The match codes and players codes of the schedule grids, built and read.
class TestMatchCodes : public QObject {
    Q_OBJECT
private slots:
    void codes_data();
    void codes();
    void longCodes_data();
    void longCodes();
    void notCodes_data();
    void notCodes();
    void players_data();
    void players();
    void notPlayers_data();
    void notPlayers();
};

void TestMatchCodes::codes_data() {
    QTest::addColumn<MatchCode>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("quarter-final") << knockout(12, 4, 3) << "E12-R4-M03";
    QTest::newRow("round of 64") << knockout(1, 1, 32) << "E01-R1-M32";
    QTest::newRow("final") << knockout(40, 6, 1) << "E40-R6-M01";
    QTest::newRow("round robin") << roundRobin(7, 2, 5, 1) << "E07-S2-5v1";
    // roundRobin() takes no played flag, so it is set afterwards. The flag adds " p" to the text
    // and has to survive the reading.
    MatchCode played = roundRobin(3, 8, 7, 8);
    played.played = true;
    QTest::newRow("played") << played << "E03-S8-7v8 p";
}

void TestMatchCodes::codes() {
    QFETCH(MatchCode, code);
    QFETCH(QString, text);
    // The qualified name is needed because the fetched variable text hides the function of the
    // same name.
    QCOMPARE(MatchCodes::text(code), text);
    const auto read = parse(text);
    QVERIFY(read);
    QVERIFY(*read == code);
}

// Numbers wider than a code's places are written whole, and are then no code
// the grids read.
void TestMatchCodes::longCodes_data() {
    QTest::addColumn<MatchCode>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("event 100") << knockout(100, 1, 5) << "E100-R1-M05";
    QTest::newRow("round 10, match 123") << knockout(7, 10, 123) << "E07-R10-M123";
    QTest::newRow("event 0, match 0") << knockout(0, 1, 0) << "E00-R1-M00";
    QTest::newRow("positions 10 and 12") << roundRobin(2, 1, 10, 12) << "E02-S1-10v12";
    QTest::newRow("sheet 0") << roundRobin(9, 0, 1, 2) << "E09-S0-1v2";
    // The number -3 already fills the two places, so no zero is added and the expected text is
    // "E-3-R1-M02".
    QTest::newRow("negative event")
        << knockout(-3, 1, 2) << QStringLiteral("E%1-R1-M02").arg(-3, 2, 10, QChar('0'));
}

void TestMatchCodes::longCodes() {
    QFETCH(MatchCode, code);
    QFETCH(QString, text);
    QCOMPARE(MatchCodes::text(code), text);
    // Two outcomes are accepted: the text is not read at all, or it is read as the same code. What
    // fails is a text read as a different code, for example event 100 read as event 10.
    QVERIFY(!parse(text) || *parse(text) == code);
}

// The limits are tried one step outside: round 7 after 6, sheet 9 after 8, position 0 before 1.
// "M3" is turned down because a match number needs two digits.
void TestMatchCodes::notCodes_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("short") << "E12-R4-M3";
    QTest::newRow("round 7") << "E12-R7-M03";
    QTest::newRow("sheet 9") << "E12-S9-1v2";
    QTest::newRow("position 0") << "E12-S1-0v2";
    QTest::newRow("other mark") << "E12-R4-M03 x";
    QTest::newRow("heading") << "Event/Match";
}

void TestMatchCodes::notCodes() {
    QFETCH(QString, text);
    QVERIFY(!parse(text));
}

// The text and the value read back have separate columns, since they can differ: a member of -1 is
// written as 000 and comes back as 0. Numbers are filled up to three digits, and longer ones are
// written whole and still read.
void TestMatchCodes::players_data() {
    QTest::addColumn<Players>("players");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Players>("read");
    const Players doubles{{12, 40}, {7, 105}};
    QTest::newRow("doubles") << doubles << "012 040 v 007 105" << doubles;
    const Players waiting{{3, 0}, {0, 0}};
    QTest::newRow("side not known") << waiting << "003 000 v 000 000" << waiting;
    QTest::newRow("missing member")
        << Players{{-1, 22}, {5, 6}} << "000 022 v 005 006" << Players{{0, 22}, {5, 6}};
    const Players large{{1000, 12345}, {999, 1}};
    QTest::newRow("four digits") << large << "1000 12345 v 999 001" << large;
}

void TestMatchCodes::players() {
    QFETCH(Players, players);
    QFETCH(QString, text);
    QFETCH(Players, read);
    QCOMPARE(playersText(players), text);
    const auto parsed = parsePlayers(text);
    // QVERIFY leaves the function when it fails, so an empty result is not dereferenced in the
    // next line.
    QVERIFY(parsed);
    QVERIFY(*parsed == read);
}

void TestMatchCodes::notPlayers_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("one side") << "012 040";
    QTest::newRow("three members") << "012 040 001 v 007 105";
    QTest::newRow("letters") << "01a 040 v 007 105";
    // "-01" fills three places and would pass as a number, so the places have to be checked for
    // digits.
    QTest::newRow("sign") << "-01 040 v 007 105";
}

void TestMatchCodes::notPlayers() {
    QFETCH(QString, text);
    QVERIFY(!parsePlayers(text));
}

QTEST_GUILESS_MAIN(TestMatchCodes)
#include "tst_matchcodes.moc"
