/*
 * Checks GameSetRules with QtTest: one slot compares the default games of a run of format numbers
 * with a table, and a data-driven pair feeds typed text to readEntry and compares both the kind
 * and the games that come back.
 */
#include "draws/GameSetRules.h"

#include <QtTest>

using GameSetRules::Entry;

// The games in a set of a round-robin sheet: the default of each round
// format and what a typed game-set box stands for.
class TestGameSetRules : public QObject {
    Q_OBJECT
private slots:
    void defaultGames();
    void readEntry_data();
    void readEntry();
};

void TestGameSetRules::defaultGames() {
    // The index is the format number, so order matters: format 2 expects 10, format 6 expects 7.
    const int expected[] = {6, 8, 10, 6, 6, 6, 7, 8, 9, 10};
    for (int format = 0; format <= 9; ++format)
        QCOMPARE(GameSetRules::defaultGames(format), expected[format]);
    // One step past either end of 0 to 9 gives -1.
    QCOMPARE(GameSetRules::defaultGames(10), -1);
    QCOMPARE(GameSetRules::defaultGames(-1), -1);
}

void TestGameSetRules::readEntry_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("games");
    const int notANumber = int(Entry::Kind::NotANumber);
    const int outOfRange = int(Entry::Kind::OutOfRange);
    const int number = int(Entry::Kind::Number);
    QTest::newRow("empty") << "" << notANumber << 0;
    QTest::newRow("lone minus") << "-" << notANumber << 0;
    QTest::newRow("letter") << "a" << notANumber << 0;
    QTest::newRow("12") << "12" << number << 12;
    QTest::newRow("0") << "0" << number << 0;
    QTest::newRow("20") << "20" << number << 20;
    // 20 is the largest number accepted; out of range, games stays 0 and is not clamped.
    QTest::newRow("21") << "21" << outOfRange << 0;
    QTest::newRow("125") << "125" << outOfRange << 0;
    QTest::newRow("-3") << "-3" << outOfRange << 0;
    QTest::newRow("half to even down") << "2.5" << number << 2;
    QTest::newRow("half to even up") << "3.5" << number << 4;
    // Too large for a 32-bit int, so it must not wrap into range.
    QTest::newRow("huge") << "99999999999" << outOfRange << 0;
}

void TestGameSetRules::readEntry() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, games);
    const Entry e = GameSetRules::readEntry(text);
    QCOMPARE(int(e.kind), kind);
    QCOMPARE(e.games, games);
}

QTEST_GUILESS_MAIN(TestGameSetRules)
#include "tst_gamesetrules.moc"
