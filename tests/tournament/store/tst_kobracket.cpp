#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

#include <QTest>
#include <map>
#include <vector>

// The knock-out bracket's arithmetic, checked against the draw block's own
// table: the rounds by their stored codes, the sheet of every draw size, each
// box's next box and line, the champion's place, and the schedule's numbering
// of the same matches.
class TestKoBracket : public QObject {
    Q_OBJECT
private slots:
    void roundsByCode_data();
    void roundsByCode();
    void noRoundForOtherValues();
    void everyDrawSize_data();
    void everyDrawSize();
    void sheetOfTwoLines();
    void namedBoxes_data();
    void namedBoxes();
    void indexesOfNoBox();
    void matchesByRoundAndNumber();
    void matchesOfNoRound();
};

namespace {

// The block's table of rounds, from the round of 64 to the champion: the
// stored code, the lines between two of its boxes, its group's first field.
struct Round {
    int code;
    int step;
    int base;
};
const std::vector<Round> Rounds = {{6, 1, 29},  {3, 2, 35},  {1, 4, 41}, {8, 8, 47},
                                   {4, 16, 53}, {2, 32, 59}, {0, 0, 65}};

int positionOf(int code) {
    for (size_t i = 0; i < Rounds.size(); ++i)
        if (Rounds[i].code == code)
            return static_cast<int>(i);
    return -1;
}

// The lines of the round's boxes: multiples of its step; line 0 alone for
// the champion.
std::vector<int> linesOf(const Round& r) {
    std::vector<int> lines;
    if (r.code == 0)
        return {0};
    for (int line = 0; line < 64; line += r.step)
        lines.push_back(line);
    return lines;
}

} // namespace

void TestKoBracket::roundsByCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::newRow("round of 64") << int(KoBracket::RoundOf64) << 1 << 64 << 3 << -1;
    QTest::newRow("round of 32") << int(KoBracket::RoundOf32) << 2 << 32 << 1 << 6;
    QTest::newRow("round of 16") << int(KoBracket::RoundOf16) << 3 << 16 << 8 << 3;
    QTest::newRow("quarter-finals") << int(KoBracket::QuarterFinals) << 4 << 8 << 4 << 1;
    QTest::newRow("semi-finals") << int(KoBracket::SemiFinals) << 5 << 4 << 2 << 8;
    QTest::newRow("final") << int(KoBracket::Final) << 6 << 2 << 0 << 4;
    QTest::newRow("champion") << int(KoBracket::Champion) << 7 << 1 << -1 << 2;
}

void TestKoBracket::roundsByCode() {
    QFETCH(int, code);
    QFETCH(int, round);
    QFETCH(int, boxes);
    QFETCH(int, next);
    QFETCH(int, previous);
    const Round& r = Rounds[static_cast<size_t>(round - 1)];
    QCOMPARE(r.code, code);
    QCOMPARE(KoBracket::roundOf(code), round);
    QCOMPARE(KoBracket::codeOf(round), code);
    QCOMPARE(KoBracket::BoxRoundCodes[static_cast<size_t>(round - 1)], code);
    if (round <= 6)
        QCOMPARE(KoBracket::MatchRoundCodes[static_cast<size_t>(round - 1)], code);
    QCOMPARE(KoBracket::boxesIn(code), boxes);
    // The champion's one box on line 0 of the block's 64.
    QCOMPARE(KoBracket::rowStep(code), code == 0 ? 64 : r.step);
    QCOMPARE(KoBracket::nextRoundCode(code), next);
    QCOMPARE(KoBracket::previousRoundCode(code), previous);
    QCOMPARE(Rows::koGroupBase(code), r.base);
    QCOMPARE(KoBracket::matchesIn(round), round <= 6 ? boxes / 2 : 0);
}

void TestKoBracket::noRoundForOtherValues() {
    for (int code : {-1, 5, 7, 9, 10, 60}) {
        QCOMPARE(KoBracket::roundOf(code), -1);
        QCOMPARE(KoBracket::rowStep(code), -1);
        QCOMPARE(KoBracket::boxesIn(code), 0);
        QCOMPARE(KoBracket::nextRoundCode(code), -1);
        QCOMPARE(KoBracket::previousRoundCode(code), -1);
        QCOMPARE(KoBracket::sheetLinesOf(code), 0);
        QCOMPARE(Rows::koGroupBase(code), -1);
        QVERIFY(!KoBracket::isBox(code, 0));
    }
    for (int round : {-1, 0, 8})
        QCOMPARE(KoBracket::codeOf(round), -1);
    for (int entries : {-1, 0, 1, 65, 128}) {
        QCOMPARE(KoBracket::sheetLinesFor(entries), 0);
        QCOMPARE(KoBracket::fewestEntriesOn(entries), 0);
    }
    for (int lines : {0, 1, 3, 12, 128})
        QCOMPARE(KoBracket::firstRoundCodeOf(lines), -1);
}

// Every draw size: its sheet, and on that sheet every box's next box and
// the line of it, the matches that feed each box, and the champion's place
// at the end of every entry's way.
void TestKoBracket::everyDrawSize_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("firstCode");
    for (int n = 2; n <= 64; ++n) {
        const int lines = n <= 4 ? 4 : n <= 8 ? 8 : n <= 16 ? 16 : n <= 32 ? 32 : 64;
        const int code = lines == 4 ? 4 : lines == 8 ? 8 : lines == 16 ? 1 : lines == 32 ? 3 : 6;
        QTest::addRow("%d entries", n) << n << lines << code;
    }
}

void TestKoBracket::everyDrawSize() {
    QFETCH(int, entries);
    QFETCH(int, lines);
    QFETCH(int, firstCode);
    QCOMPARE(KoBracket::sheetLinesFor(entries), lines);
    QCOMPARE(KoBracket::firstRoundCodeOf(lines), firstCode);
    QCOMPARE(KoBracket::sheetLinesOf(firstCode), lines);
    QCOMPARE(KoBracket::boxesIn(firstCode), lines);
    // The fewest entries of the sheet: a draw of one fewer is made on the
    // sheet of half the lines, or on none.
    const int fewest = KoBracket::fewestEntriesOn(lines);
    QVERIFY(fewest >= 2 && fewest <= entries);
    QVERIFY(KoBracket::sheetLinesFor(fewest - 1) < lines);

    const int first = positionOf(firstCode);
    QVERIFY(first >= 0);
    int rounds = 0;
    std::map<int, int> fedBy; // box index -> boxes whose winner goes into it
    for (size_t p = 0; p < Rounds.size(); ++p) {
        const Round& r = Rounds[p];
        const bool onSheet = static_cast<int>(p) >= first;
        QCOMPARE(KoBracket::roundOnSheet(r.code, firstCode), onSheet);
        if (!onSheet)
            continue;
        ++rounds;
        for (int line : linesOf(r)) {
            const int index = r.code * 100 + line;
            QCOMPARE(KoBracket::boxIndex(r.code, line), index);
            QVERIFY(KoBracket::isBox(r.code, line));
            QVERIFY(KoBracket::isBoxIndex(index));
            if (r.code == 0) {
                // The champion's place: line 0, index 0, no box after it.
                QCOMPARE(index, KoBracket::ChampionIndex);
                QCOMPARE(line, KoBracket::ChampionLine);
                QCOMPARE(KoBracket::winnerLine(r.code, line), -1);
                QVERIFY(!KoBracket::nextBox(index));
                QVERIFY(!KoBracket::matchOfBox(r.code, line));
                continue;
            }
            // The match of boxes s and s + step, s a multiple of twice the
            // step; its winner on line s of the next round.
            const int s = line / (2 * r.step) * (2 * r.step);
            const Round& next = Rounds[p + 1];
            QCOMPARE(KoBracket::winnerLine(r.code, line), s);
            QCOMPARE(KoBracket::nextBox(index).value_or(-1), next.code * 100 + s);
            ++fedBy[next.code * 100 + s];
            const auto m = KoBracket::matchOfBox(r.code, line);
            QVERIFY(m);
            QCOMPARE(m->code, r.code);
            QCOMPARE(m->firstLine, s);
            QCOMPARE(m->secondLine, s + r.step);
            QCOMPARE(m->winnerCode, next.code);
            QCOMPARE(m->winnerIndex(), next.code * 100 + s);
            QCOMPARE(m->firstIndex(), r.code * 100 + s);
            QCOMPARE(m->secondIndex(), r.code * 100 + s + r.step);
        }
    }
    QCOMPARE(rounds, 7 - first);
    // Every box after the sheet's first round takes the winner of two boxes
    // of the round before, and the match into it is theirs; no match of the
    // sheet feeds its first round.
    for (size_t p = static_cast<size_t>(first); p < Rounds.size(); ++p)
        for (int line : linesOf(Rounds[p])) {
            const int index = Rounds[p].code * 100 + line;
            const auto into = KoBracket::matchInto(index);
            if (static_cast<int>(p) == first) {
                QCOMPARE(fedBy.count(index), size_t(0));
                QVERIFY(!into || !KoBracket::roundOnSheet(into->code, firstCode));
                continue;
            }
            QCOMPARE(fedBy[index], 2);
            QVERIFY(into);
            QCOMPARE(into->winnerIndex(), index);
            QCOMPARE(into->code, Rounds[p - 1].code);
            QCOMPARE(into->firstLine, line);
            QCOMPARE(into->secondLine, line + Rounds[p - 1].step);
        }
    // From every box of the first round the winners go on, a round at a
    // time, to the champion's place.
    for (int line : linesOf(Rounds[static_cast<size_t>(first)])) {
        int index = firstCode * 100 + line;
        for (int step = 1; step < rounds; ++step) {
            const auto next = KoBracket::nextBox(index);
            QVERIFY(next);
            index = *next;
        }
        QCOMPARE(index, KoBracket::ChampionIndex);
    }
}

void TestKoBracket::sheetOfTwoLines() {
    // A block may hold a sheet of 2 lines, whose first round is the final;
    // no draw is made on one.
    QCOMPARE(KoBracket::firstRoundCodeOf(2), int(KoBracket::Final));
    QCOMPARE(KoBracket::sheetLinesOf(KoBracket::Final), 2);
    QCOMPARE(KoBracket::sheetLinesFor(2), 4);
    QCOMPARE(KoBracket::fewestEntriesOn(2), 0);
    QVERIFY(!KoBracket::roundOnSheet(KoBracket::SemiFinals, KoBracket::Final));
    QVERIFY(KoBracket::roundOnSheet(KoBracket::Final, KoBracket::Final));
    QVERIFY(KoBracket::roundOnSheet(KoBracket::Champion, KoBracket::Final));
    // The champion's round begins no sheet.
    QCOMPARE(KoBracket::sheetLinesOf(KoBracket::Champion), 0);
    QVERIFY(!KoBracket::roundOnSheet(KoBracket::Champion, KoBracket::Champion));
}

void TestKoBracket::namedBoxes_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("first"); // the match into the box; -1 for none
    QTest::addColumn<int>("second");
    QTest::newRow("round of 64, line 5") << 605 << 304 << -1 << -1;
    QTest::newRow("round of 32, line 14") << 314 << 112 << 614 << 615;
    QTest::newRow("round of 32, line 8") << 308 << 108 << 608 << 609;
    QTest::newRow("round of 8, line 16") << 816 << 416 << 116 << 120;
    QTest::newRow("quarter-final, line 56") << 856 << 448 << 156 << 160;
    QTest::newRow("final, upper box") << 200 << 0 << 400 << 416;
    QTest::newRow("final, lower box") << 232 << 0 << 432 << 448;
    QTest::newRow("champion") << 0 << -1 << 200 << 232;
}

void TestKoBracket::namedBoxes() {
    QFETCH(int, index);
    QFETCH(int, next);
    QFETCH(int, first);
    QFETCH(int, second);
    QCOMPARE(KoBracket::nextBox(index).value_or(-1), next);
    const auto into = KoBracket::matchInto(index);
    QCOMPARE(into.has_value(), first >= 0);
    if (into) {
        QCOMPARE(into->firstIndex(), first);
        QCOMPARE(into->secondIndex(), second);
        QCOMPARE(into->winnerIndex(), index);
    }
}

void TestKoBracket::indexesOfNoBox() {
    // A line its round does not use, a code of no round, a negative index.
    for (int index : {301, 102, 404, 233, 5, 64, 700, 364, 964, -1, 1000}) {
        QVERIFY2(!KoBracket::isBoxIndex(index), qPrintable(QString::number(index)));
        QVERIFY(!KoBracket::nextBox(index));
        QVERIFY(!KoBracket::matchInto(index));
    }
    QCOMPARE(KoBracket::winnerLine(KoBracket::RoundOf32, 3), -1);
    QCOMPARE(KoBracket::winnerLine(KoBracket::RoundOf64, 64), -1);
    QCOMPARE(KoBracket::winnerLine(KoBracket::RoundOf64, -2), -1);
}

// The schedule numbers the matches of round k from the top of the draw:
// match m has its boxes on the lines 2^k (m - 1) and 2^k (m - 1) +
// 2^(k - 1), its winner on the first of them in round k + 1; it feeds
// match (m + 1) / 2 of the next round and is fed by matches 2m - 1 and 2m.
void TestKoBracket::matchesByRoundAndNumber() {
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(KoBracket::matchesIn(k), 64 >> k);
        const std::vector<KoBracket::Match> all = KoBracket::matchesOf(k);
        QCOMPARE(int(all.size()), 64 >> k);
        for (int m = 1; m <= 64 >> k; ++m) {
            const QByteArray what = QStringLiteral("R%1 M%2").arg(k).arg(m).toLatin1();
            const auto match = KoBracket::match(k, m);
            QVERIFY2(match, what);
            QCOMPARE(all[static_cast<size_t>(m - 1)].firstLine, match->firstLine);
            QCOMPARE(match->round(), k);
            QCOMPARE(match->number(), m);
            QCOMPARE(match->code, Rounds[static_cast<size_t>(k - 1)].code);
            QCOMPARE(match->winnerCode, Rounds[static_cast<size_t>(k)].code);
            QCOMPARE(match->firstLine, (1 << k) * (m - 1));
            QCOMPARE(match->secondLine, (1 << k) * (m - 1) + (1 << (k - 1)));
            // The same match as the box model finds it from its winner's box.
            const auto into = KoBracket::matchInto(match->winnerIndex());
            QVERIFY2(into, what);
            QCOMPARE(into->round(), k);
            QCOMPARE(into->number(), m);

            const auto next = KoBracket::nextMatch(*match);
            QCOMPARE(next.has_value(), k < 6);
            if (next) {
                QCOMPARE(next->round(), k + 1);
                QCOMPARE(next->number(), (m + 1) / 2);
                QVERIFY(next->firstLine == match->firstLine ||
                        next->secondLine == match->firstLine);
            }
            const std::vector<KoBracket::Match> feeders = KoBracket::feeders(*match);
            QCOMPARE(int(feeders.size()), k == 1 ? 0 : 2);
            for (size_t i = 0; i < feeders.size(); ++i) {
                QCOMPARE(feeders[i].round(), k - 1);
                QCOMPARE(feeders[i].number(), 2 * m - 1 + static_cast<int>(i));
                QCOMPARE(feeders[i].winnerIndex(),
                         i == 0 ? match->firstIndex() : match->secondIndex());
            }
        }
    }
    // Match 3 of the quarter-finals: boxes on rows 32 and 40 of the group at
    // 47, its winner on row 32 of the group at 53.
    const auto q = KoBracket::match(4, 3);
    QVERIFY(q);
    QCOMPARE(q->firstLine, 32);
    QCOMPARE(q->secondLine, 40);
    QCOMPARE(Rows::koGroupBase(q->code), 47);
    QCOMPARE(Rows::koGroupBase(q->winnerCode), 53);
}

void TestKoBracket::matchesOfNoRound() {
    QVERIFY(!KoBracket::match(0, 1));
    QVERIFY(!KoBracket::match(7, 1));
    QVERIFY(!KoBracket::match(1, 0));
    QVERIFY(!KoBracket::match(1, 33));
    QVERIFY(!KoBracket::match(6, 2));
    QCOMPARE(KoBracket::matchesIn(0), 0);
    QCOMPARE(KoBracket::matchesIn(7), 0);
    QVERIFY(KoBracket::matchesOf(0).empty());
    QVERIFY(KoBracket::matchesOf(7).empty());
}

QTEST_APPLESS_MAIN(TestKoBracket)
#include "tst_kobracket.moc"
