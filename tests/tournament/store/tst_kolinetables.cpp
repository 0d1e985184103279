#include "platform/Cell.h"
#include "support/TournamentSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoLineTables.h"

#include <QTest>
#include <map>
#include <set>

using namespace TestSupport;

// The knock-out line tables shipped in every new file must let placement
// build a sound bracket for every number of entries from 2 to 64.
class TestKoLineTables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void columnsHoldDistinctLinesOfTheRightStep_data();
    void columnsHoldDistinctLinesOfTheRightStep();
    void everyNumberOfEntriesMakesASoundBracket_data();
    void everyNumberOfEntriesMakesASoundBracket();
    void seedsMeetTheirMirrorSeed_data();
    void seedsMeetTheirMirrorSeed();
    void seedsOnTheStandardLines_data();
    void seedsOnTheStandardLines();
    void bestSeedsEachInTheirOwnSection_data();
    void bestSeedsEachInTheirOwnSection();
    void emptyCellsBeyondTheDrawSize();

private:
    // Cell k of a column as placement reads it: a whole number, 100 when empty.
    int cell(int k, int column) const;
    std::unique_ptr<TournamentFixture> fx_;
};

void TestKoLineTables::initTestCase() {
    fx_ = std::make_unique<TournamentFixture>();
}
void TestKoLineTables::cleanupTestCase() {
    fx_.reset();
}

int TestKoLineTables::cell(int k, int column) const {
    const QVariant& v = fx_->session.entryFees().value(k, column);
    return Cell::isEmpty(v) ? 100 : Cell::toInt(v);
}

namespace {
// The smallest number of entries that uses a sheet (placement's size rule).
int smallestEntries(int sheet) {
    return sheet == 4 ? 2 : sheet / 2 + 1;
}
int sheetFor(int n) {
    return n >= 33 ? 64 : n >= 17 ? 32 : n >= 9 ? 16 : n >= 5 ? 8 : 4;
}
} // namespace

void TestKoLineTables::columnsHoldDistinctLinesOfTheRightStep_data() {
    QTest::addColumn<int>("sheet");
    for (int s : {2, 4, 8, 16, 32, 64})
        QTest::addRow("%d lines", s) << s;
}

void TestKoLineTables::columnsHoldDistinctLinesOfTheRightStep() {
    QFETCH(int, sheet);
    const int step = 64 / sheet;
    const int first = KoLineTables::firstRoundColumn(sheet);
    std::set<int> lines;
    for (int k = 0; k < sheet; ++k) {
        const int line = cell(k, first);
        QVERIFY2(line >= 0 && line < 64 && line % step == 0, qPrintable(QString::number(k)));
        lines.insert(line);
    }
    QCOMPARE(int(lines.size()), sheet);

    if (sheet == 2)
        return; // placement never uses the sheet of 2 lines for byes
    const int maxByes = sheet - smallestEntries(sheet);
    std::set<int> byes;
    for (int k = 0; k < maxByes; ++k) {
        const int line = cell(k, first + 1);
        QVERIFY(line >= 0 && line < 64 && line % (2 * step) == 0);
        byes.insert(line);
    }
    QCOMPARE(int(byes.size()), maxByes);
}

void TestKoLineTables::everyNumberOfEntriesMakesASoundBracket_data() {
    QTest::addColumn<int>("entries");
    for (int n = 2; n <= 64; ++n)
        QTest::addRow("%d entries", n) << n;
}

void TestKoLineTables::everyNumberOfEntriesMakesASoundBracket() {
    QFETCH(int, entries);
    const int sheet = sheetFor(entries);
    const int step = 64 / sheet;
    const int byes = sheet - entries;
    const int first = KoLineTables::firstRoundColumn(sheet);

    // Matches of the first round by the line of their winner box.
    std::map<int, int> playing; // winner line -> first-round entries feeding it
    std::set<int> byeBoxes;     // winner lines given to a bye
    std::set<int> boxes;        // every first-round box used
    for (int k = 0; k < entries; ++k) {
        if (k < byes) {
            const int line = cell(k, first + 1);
            QVERIFY(line % (2 * step) == 0);
            QVERIFY2(byeBoxes.insert(line).second, "two byes into one box");
        } else {
            const int line = cell(k, first);
            QVERIFY(line % step == 0);
            QVERIFY2(boxes.insert(line).second, "two entries on one line");
            ++playing[line - line % (2 * step)];
        }
    }
    for (const auto& [winner, count] : playing) {
        QCOMPARE(count, 2);
        QVERIFY2(!byeBoxes.count(winner), "a bye box is also fed by a match");
    }
    // Every match of the first round is either played or replaced by a bye.
    QCOMPARE(int(playing.size() + byeBoxes.size()), sheet / 2);
}

void TestKoLineTables::seedsMeetTheirMirrorSeed_data() {
    QTest::addColumn<int>("sheet");
    for (int s : {2, 4, 8, 16, 32, 64})
        QTest::addRow("%d lines", s) << s;
}

void TestKoLineTables::seedsMeetTheirMirrorSeed() {
    QFETCH(int, sheet);
    const int step = 64 / sheet;
    const int first = KoLineTables::firstRoundColumn(sheet);
    QCOMPARE(cell(0, first), 0);                  // top seed on the first line
    QCOMPARE(cell(1, first), (sheet - 1) * step); // second seed on the last line
    for (int i = 1; i <= sheet / 2; ++i) {
        const int a = cell(i - 1, first);
        const int b = cell(sheet - i, first);
        QCOMPARE(a - a % (2 * step), b - b % (2 * step));
    }
    // Seeds 1 and 2 can meet only in the final: they stand in different halves.
    if (sheet >= 4)
        QVERIFY((cell(0, first) < 32) != (cell(1, first) < 32));
}

void TestKoLineTables::seedsOnTheStandardLines_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("firstSeed");
    QTest::addColumn<QList<int>>("lines"); // counted from 1, top to bottom
    QTest::newRow("16, seeds 1 and 2") << 16 << 1 << QList<int>{1, 16};
    QTest::newRow("16, seeds 3 and 4") << 16 << 3 << QList<int>{5, 12};
    QTest::newRow("16, seeds 5 to 8") << 16 << 5 << QList<int>{4, 8, 9, 13};
    QTest::newRow("32, seeds 3 and 4") << 32 << 3 << QList<int>{9, 24};
    QTest::newRow("32, seeds 5 to 8") << 32 << 5 << QList<int>{8, 16, 17, 25};
    QTest::newRow("64, seeds 1 and 2") << 64 << 1 << QList<int>{1, 64};
    QTest::newRow("64, seeds 3 and 4") << 64 << 3 << QList<int>{17, 48};
    QTest::newRow("64, seeds 5 to 8") << 64 << 5 << QList<int>{16, 32, 33, 49};
    QTest::newRow("64, seeds 9 to 16") << 64 << 9 << QList<int>{8, 9, 24, 25, 40, 41, 56, 57};
    QTest::newRow("8, seeds 3 and 4") << 8 << 3 << QList<int>{3, 6};
    QTest::newRow("4, seeds 3 and 4") << 4 << 3 << QList<int>{2, 3};
}

void TestKoLineTables::seedsOnTheStandardLines() {
    QFETCH(int, sheet);
    QFETCH(int, firstSeed);
    QFETCH(QList<int>, lines);
    const int step = 64 / sheet;
    const int first = KoLineTables::firstRoundColumn(sheet);
    QList<int> got;
    for (int k = firstSeed - 1; k < firstSeed - 1 + lines.size(); ++k)
        got << cell(k, first) / step + 1;
    std::sort(got.begin(), got.end());
    QCOMPARE(got, lines);
}

void TestKoLineTables::bestSeedsEachInTheirOwnSection_data() {
    QTest::addColumn<int>("sheet");
    for (int s : {4, 8, 16, 32, 64})
        QTest::addRow("%d lines", s) << s;
}

void TestKoLineTables::bestSeedsEachInTheirOwnSection() {
    // The best 2, 4, 8 ... seeds stand one in each half, quarter, eighth ...,
    // so that no two meet before the round of as many entries.
    QFETCH(int, sheet);
    const int first = KoLineTables::firstRoundColumn(sheet);
    for (int seeds = 2; seeds <= sheet; seeds *= 2) {
        const int section = 64 / seeds; // lines of the block
        std::set<int> sections;
        for (int k = 0; k < seeds; ++k)
            sections.insert(cell(k, first) / section);
        QCOMPARE(int(sections.size()), seeds);
    }
    // The bye of entry k stands on the box of its first-round line.
    const int step = 64 / sheet;
    for (int k = 0; k < sheet / 2; ++k)
        QCOMPARE(cell(k, first + 1), cell(k, first) - cell(k, first) % (2 * step));
}

void TestKoLineTables::emptyCellsBeyondTheDrawSize() {
    // A cell without a line reads as 100.
    QCOMPARE(cell(4, KoLineTables::firstRoundColumn(4)), 100);
    QCOMPARE(cell(63, KoLineTables::firstRoundColumn(64)) < 64, true);
    QCOMPARE(cell(32, KoLineTables::byeColumn(64)), 100);
}

QTEST_GUILESS_MAIN(TestKoLineTables)
#include "tst_kolinetables.moc"
