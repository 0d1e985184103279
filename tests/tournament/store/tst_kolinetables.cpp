#include "platform/Cell.h"
#include "support/TournamentSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoLineTables.h"

#include <QtTest>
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

void TestKoLineTables::emptyCellsBeyondTheDrawSize() {
    // A cell without a line reads as 100.
    QCOMPARE(cell(4, KoLineTables::firstRoundColumn(4)), 100);
    QCOMPARE(cell(63, KoLineTables::firstRoundColumn(64)) < 64, true);
    QCOMPARE(cell(32, KoLineTables::byeColumn(64)), 100);
}

QTEST_GUILESS_MAIN(TestKoLineTables)
#include "tst_kolinetables.moc"
