/*
 * Tests the order in which round-robin matches are played for 3 to 8 entries, and the forms in
 * which a match is written. Literal lists fix the exact sequence for each size, and further tests
 * check its structure: each pair meets once and nobody plays twice within a round. A match is two
 * positions counted from 1, and match numbers also count from 1, which leaves 0 free as the answer
 * for "no such match". The remaining tests cover sizes without an order, looking up a match
 * number, and converting to text, to a two-digit number and to score cells.
 */
#include "tournament/draws/RrMatchOrder.h"

#include <QTest>
#include <set>

// The round-robin order of play and the forms of a match.
class TestRrMatchOrder : public QObject {
    Q_OBJECT
private slots:
    void orderOfPlay_data();
    void orderOfPlay();
    void everyPairExactlyOnce_data();
    void everyPairExactlyOnce();
    void roundsWithNobodyTwice_data();
    void roundsWithNobodyTwice();
    void noOrderForOtherSizes();
    void matchNumbersInEitherOrder();
    void textAndNumberForms_data();
    void textAndNumberForms();
    void scoreCellsOfAMatch();
};

namespace {
QStringList texts(int n) {
    QStringList out;
    for (const auto& m : RrMatchOrder::matches(n))
        out << RrMatchOrder::text(m);
    return out;
}
} // namespace

// The order inside a match counts too: "4 v 2" in the list for 4 would not match "2 v 4".
void TestRrMatchOrder::orderOfPlay_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("order");
    QTest::newRow("3") << 3 << "1 v 2, 2 v 3, 1 v 3";
    QTest::newRow("4") << 4 << "1 v 2, 3 v 4, 1 v 3, 4 v 2, 1 v 4, 2 v 3";
    QTest::newRow("5") << 5
                       << "1 v 2, 3 v 4, 5 v 1, 2 v 3, 4 v 5, 1 v 3, 5 v 2, 4 v 1, 3 v 5, 2 v 4";
    QTest::newRow("6") << 6
                       << "1 v 2, 3 v 4, 5 v 6, 1 v 3, 5 v 2, 6 v 4, 1 v 5, 6 v 3, 4 v 2, 1 v 6, "
                          "4 v 5, 2 v 3, 1 v 4, 2 v 6, 3 v 5";
    QTest::newRow("7") << 7
                       << "1 v 2, 3 v 4, 5 v 6, 1 v 3, 2 v 4, 5 v 7, 1 v 4, 2 v 3, 6 v 7, 1 v 5, "
                          "2 v 6, 3 v 7, 1 v 6, 2 v 5, 4 v 7, 3 v 6, 1 v 7, 5 v 4, 2 v 7, 3 v 5, "
                          "4 v 6";
    QTest::newRow("8") << 8
                       << "1 v 2, 3 v 4, 5 v 6, 7 v 8, 1 v 3, 5 v 2, 7 v 4, 8 v 6, 1 v 5, 7 v 3, "
                          "8 v 2, 6 v 4, 1 v 7, 8 v 5, 6 v 3, 4 v 2, 1 v 8, 6 v 7, 4 v 5, 2 v 3, "
                          "1 v 6, 4 v 8, 2 v 7, 3 v 5, 1 v 4, 2 v 6, 3 v 8, 7 v 5";
}

void TestRrMatchOrder::orderOfPlay() {
    QFETCH(int, entries);
    QFETCH(QString, order);
    QCOMPARE(texts(entries).join(QStringLiteral(", ")), order);
    // matchCount() has to agree with the length of the list, since other tests use it as the upper
    // limit for match numbers.
    QCOMPARE(RrMatchOrder::matchCount(entries), int(texts(entries).size()));
    // Match numbers start at 1, and each size opens with 1 v 2.
    QCOMPARE(RrMatchOrder::text(RrMatchOrder::match(entries, 1)), QStringLiteral("1 v 2"));
}

void TestRrMatchOrder::everyPairExactlyOnce_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("matches");
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("4") << 4 << 6;
    QTest::newRow("5") << 5 << 10;
    QTest::newRow("6") << 6 << 15;
    QTest::newRow("7") << 7 << 21;
    QTest::newRow("8") << 8 << 28;
}

void TestRrMatchOrder::everyPairExactlyOnce() {
    QFETCH(int, entries);
    QFETCH(int, matches);
    QCOMPARE(RrMatchOrder::matchCount(entries), matches);
    std::set<std::pair<int, int>> pairs;
    for (const auto& m : RrMatchOrder::matches(entries)) {
        QVERIFY(m.first >= 1 && m.first <= entries);
        QVERIFY(m.second >= 1 && m.second <= entries);
        QVERIFY(m.first != m.second);
        // The smaller position goes first, so 5 v 1 and 1 v 5 count as the same pair. insert()
        // reports false in .second when the pair has been played already.
        QVERIFY(pairs.insert({std::min(m.first, m.second), std::max(m.first, m.second)}).second);
    }
    // No repeats, valid positions and the full count together prove that no pair is missing: for 5
    // entries, 5 * 4 / 2 = 10.
    QCOMPARE(int(pairs.size()), entries * (entries - 1) / 2);
}

void TestRrMatchOrder::roundsWithNobodyTwice_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("rounds");
    // For odd sizes this names the one position that rests in each round; for even sizes nobody
    // rests and the list is empty.
    QTest::addColumn<QList<int>>("sittingOut");
    QTest::newRow("3") << 3 << 3 << QList<int>{3, 1, 2};
    QTest::newRow("4") << 4 << 3 << QList<int>{};
    // The order for 5 has two matches a round: 1 v 2 and 3 v 4 leave out 5, then 5 v 1 and 2 v 3
    // leave out 4, and so on.
    QTest::newRow("5") << 5 << 5 << QList<int>{5, 4, 2, 3, 1};
    QTest::newRow("6") << 6 << 5 << QList<int>{};
    QTest::newRow("7") << 7 << 7 << QList<int>{7, 6, 5, 4, 3, 2, 1};
    QTest::newRow("8") << 8 << 7 << QList<int>{};
}

void TestRrMatchOrder::roundsWithNobodyTwice() {
    QFETCH(int, entries);
    QFETCH(int, rounds);
    QFETCH(QList<int>, sittingOut);
    const int perRound = RrMatchOrder::matchesPerRound(entries);
    // Checks that the rounds use up the whole order, for example 3 matches times 7 rounds = 21 for
    // 7 entries.
    QCOMPARE(perRound * rounds, RrMatchOrder::matchCount(entries));
    const auto& list = RrMatchOrder::matches(entries);
    for (int r = 0; r < rounds; ++r) {
        std::set<int> playing;
        for (int i = 0; i < perRound; ++i) {
            // Rounds are not marked in the list; they are consecutive runs of perRound matches.
            // With 4 a round, round r = 2 starts at index 8.
            const auto& m = list[size_t(r * perRound + i)];
            QVERIFY(playing.insert(m.first).second);
            QVERIFY(playing.insert(m.second).second);
        }
        // With an odd size one position is absent from each round, and it must be the one listed
        // for that round.
        if (entries % 2) {
            for (int p = 1; p <= entries; ++p)
                if (!playing.count(p))
                    QCOMPARE(p, sittingOut[r]);
        } else {
            QCOMPARE(int(playing.size()), entries);
        }
    }
}

void TestRrMatchOrder::noOrderForOtherSizes() {
    // Takes the sizes just outside 3 to 8 as well as zero and a negative one. They give zero
    // counts and empty results rather than an error.
    for (int n : {-1, 0, 1, 2, 9, 10}) {
        QCOMPARE(RrMatchOrder::matchCount(n), 0);
        QVERIFY(RrMatchOrder::matches(n).empty());
        QCOMPARE(RrMatchOrder::match(n, 1), RrMatchOrder::Match{});
        QCOMPARE(RrMatchOrder::matchesPerRound(n), 0);
    }
    // Three entries have matches 1 to 3, so 0 and 4 are the nearest numbers outside.
    QCOMPARE(RrMatchOrder::match(3, 0), RrMatchOrder::Match{});
    QCOMPARE(RrMatchOrder::match(3, 4), RrMatchOrder::Match{});
}

void TestRrMatchOrder::matchNumbersInEitherOrder() {
    // The third match for 5 entries is listed as 5 v 1, and it is found whichever position is
    // given first.
    QCOMPARE(RrMatchOrder::matchNumber(5, 5, 1), 3);
    QCOMPARE(RrMatchOrder::matchNumber(5, 1, 5), 3);
    QCOMPARE(RrMatchOrder::matchNumber(8, 5, 7), 28);
    QCOMPARE(RrMatchOrder::matchNumber(8, 7, 5), 28);
    QCOMPARE(RrMatchOrder::matchNumber(3, 1, 3), 3);
    QCOMPARE(RrMatchOrder::matchNumber(3, 1, 4), 0); // no position 4 on a sheet of 3
    // A position does not meet itself, and 0 is not a position, so both lookups give 0.
    QCOMPARE(RrMatchOrder::matchNumber(4, 2, 2), 0);
    QCOMPARE(RrMatchOrder::matchNumber(4, 0, 2), 0);
    // Every match's number finds it again.
    for (int n = 3; n <= 8; ++n)
        for (int k = 1; k <= RrMatchOrder::matchCount(n); ++k) {
            const auto m = RrMatchOrder::match(n, k);
            // The positions are passed in swapped, so the round trip also proves that their order
            // does not matter.
            QCOMPARE(RrMatchOrder::matchNumber(n, m.second, m.first), k);
        }
}

void TestRrMatchOrder::textAndNumberForms_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("1 v 2") << 1 << 2 << "1 v 2" << 12;
    // The number is the first position times ten plus the second: 5 * 10 + 1 = 51. This works
    // because positions have a single digit.
    QTest::newRow("5 v 1") << 5 << 1 << "5 v 1" << 51;
    QTest::newRow("7 v 5") << 7 << 5 << "7 v 5" << 75;
}

void TestRrMatchOrder::textAndNumberForms() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, text);
    QFETCH(int, number);
    const RrMatchOrder::Match m{a, b};
    QCOMPARE(RrMatchOrder::text(m), text);
    // Five characters: two single digits around " v ".
    QCOMPARE(RrMatchOrder::text(m).size(), 5);
    QCOMPARE(RrMatchOrder::fromText(text), m);
    QCOMPARE(RrMatchOrder::number(m), number);
    QCOMPARE(RrMatchOrder::fromNumber(number), m);
}

void TestRrMatchOrder::scoreCellsOfAMatch() {
    // "5 v 1": row 5 column 2 holds 5's games against 1, row 1 column 6 1's against 5.
    const auto cells = RrMatchOrder::scoreCells({5, 1});
    // The row is the player's own position, and the column is the opponent's position plus one.
    QCOMPARE(cells.first, std::make_pair(5, 2));
    QCOMPARE(cells.second, std::make_pair(1, 6));
    QCOMPARE(RrMatchOrder::fromText(QString()), RrMatchOrder::Match{});
    // Positions end at 8, so 9 is refused; the number 10 below fails because its second digit is
    // 0.
    QCOMPARE(RrMatchOrder::fromText(QStringLiteral("9 v 1")), RrMatchOrder::Match{});
    QCOMPARE(RrMatchOrder::fromNumber(10), RrMatchOrder::Match{});
}

QTEST_APPLESS_MAIN(TestRrMatchOrder)
#include "tst_rrmatchorder.moc"
