#include "platform/Database.h"
#include "platform/Table.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/DrawRecords.h"
#include "tournament/draws/KoPlacement.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/KoLineTables.h"
#include "tournament/store/Rows.h"

#include <QTest>
#include <map>
#include <set>

using namespace TestSupport;
using DrawRecords::Entry;
using DrawRecords::KoBox;
using KoPlacement::LineTable;

// Knock-out placement by the line tables of the file, for every number of
// entries from 2 to 64, and the refusal of damaged tables.
class TestKoPlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyNumberOfEntries_data();
    void everyNumberOfEntries();
    void theFilesTablesAreSound_data();
    void theFilesTablesAreSound();
    void damagedTablesAreFound_data();
    void damagedTablesAreFound();
    void cellsAsPlacementReadsThem();
    void placementRefusesAWrongSheetOrADamagedTable();
    void placesOfTheOrder();

private:
    std::unique_ptr<TournamentFixture> fx_;
};

namespace {
int sheetFor(int n) {
    return DrawRecords::koSheetFor(n)->lines;
}

std::vector<Entry> entries(int n) {
    std::vector<Entry> out;
    for (int k = 0; k < n; ++k)
        out.push_back(Entry{{QStringLiteral("P  %1").arg(k + 1), k + 1, StoredCodes::Available},
                            std::nullopt});
    return out;
}

bool upperHalf(int line) {
    return line < 32;
}
} // namespace

void TestKoPlacement::initTestCase() {
    fx_ = std::make_unique<TournamentFixture>();
}
void TestKoPlacement::cleanupTestCase() {
    fx_.reset();
}

void TestKoPlacement::everyNumberOfEntries_data() {
    QTest::addColumn<int>("n");
    for (int n = 2; n <= 64; ++n)
        QTest::addRow("%d entries", n) << n;
}

void TestKoPlacement::everyNumberOfEntries() {
    QFETCH(int, n);
    const int lines = sheetFor(n);
    const int step = 64 / lines;
    const int byes = lines - n;
    const LineTable table = KoPlacement::readLineTable(fx_->session.entryFees(), lines);
    const std::vector<KoBox> boxes = KoPlacement::place(table, entries(n));

    // Every entry placed once, in its own box; the byes to the first entries.
    QCOMPARE(int(boxes.size()), n);
    std::set<std::pair<bool, int>> taken;
    std::set<int> byeBoxes;
    std::map<int, int> matches; // winner box -> first-round entries in it
    for (int k = 0; k < n; ++k) {
        const KoBox& b = boxes[static_cast<size_t>(k)];
        QCOMPARE(b.entry.player.number, k + 1);
        QCOMPARE(b.bye, k < byes);
        QVERIFY(taken.insert({b.bye, b.line}).second);
        if (b.bye) {
            QCOMPARE(b.line % (2 * step), 0);
            byeBoxes.insert(b.line);
        } else {
            QCOMPARE(b.line % step, 0);
            ++matches[b.line - b.line % (2 * step)];
        }
    }
    for (const auto& [box, count] : matches) {
        QCOMPARE(count, 2);
        QVERIFY(!byeBoxes.count(box));
    }
    QCOMPARE(int(matches.size() + byeBoxes.size()), lines / 2);

    // Seeds 1 and 2 in opposite halves; so are the entries 2j and 2j + 1,
    // which spreads the byes after the seeds over both halves.
    auto half = [&](int k) { return upperHalf(boxes[static_cast<size_t>(k)].line); };
    QVERIFY(half(0));
    QVERIFY(!half(1));
    for (int k = 0; k + 1 < n; k += 2)
        QVERIFY2(half(k) != half(k + 1), qPrintable(QString::number(k)));

    // The block takes the boxes as they are.
    Table& ev = fx_->session.events();
    TransactionGuard tx(fx_->session.db);
    DrawRecords::clearKnockout(ev, 1);
    DrawRecords::writeKnockout(ev, 1, DrawRecords::Singles, boxes);
    const int code = DrawRecords::koSheetFor(n)->firstRoundCode;
    int placed = 0;
    for (int line = 0; line < 64; ++line)
        for (int c : {code, KoBracket::nextRoundCode(code)})
            if (ev.toInt(line, Rows::koGroupBase(c) + EV::KoPlayerNumber) > 0)
                ++placed;
    QCOMPARE(placed, n);
}

void TestKoPlacement::theFilesTablesAreSound_data() {
    QTest::addColumn<int>("lines");
    for (int lines : {4, 8, 16, 32, 64})
        QTest::addRow("%d lines", lines) << lines;
}

void TestKoPlacement::theFilesTablesAreSound() {
    QFETCH(int, lines);
    const LineTable table = KoPlacement::readLineTable(fx_->session.entryFees(), lines);
    QCOMPARE(KoPlacement::problemOf(table), QString());
    const LineTable plain = newFileLineTable(lines);
    QCOMPARE(KoPlacement::problemOf(plain), QString());
    QVERIFY(table.firstRound == plain.firstRound);
}

void TestKoPlacement::damagedTablesAreFound_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("byeColumn");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("line"); // -2: empty the cell; -3: swap with the next entry
    QTest::addColumn<QString>("problem");
    QTest::newRow("first-round line missing")
        << 16 << false << 9 << -2 << "It has no first-round line for entry 10.";
    QTest::newRow("first-round line off its step")
        << 16 << false << 3 << 6 << "Its first-round line for entry 4 is no line of that round.";
    QTest::newRow("first-round line past the block")
        << 64 << false << 63 << 64 << "Its first-round line for entry 64 is no line of that round.";
    QTest::newRow("first-round line no number")
        << 8 << false << 2 << -1 << "Its first-round line for entry 3 is no line of that round.";
    QTest::newRow("first-round line twice")
        << 16 << false << 5 << 0 << "It gives line 0 to two entries.";
    QTest::newRow("bye line missing")
        << 32 << true << 14 << -2 << "It has no bye line for entry 15.";
    QTest::newRow("bye line off its step")
        << 8 << true << 1 << 8 << "Its bye line for entry 2 is no line of that round.";
    QTest::newRow("bye line twice") << 64 << true << 30 << 0 << "It gives line 0 to two entries.";
    // Seed 15 and seed 16 change places: with 15 entries seed 1's bye box is
    // also fed by a match.
    QTest::newRow("first round not pairing beside the byes")
        << 16 << false << 14 << -3
        << "With 15 entries its first round does not pair the entries beside the byes.";
}

void TestKoPlacement::damagedTablesAreFound() {
    QFETCH(int, lines);
    QFETCH(bool, byeColumn);
    QFETCH(int, entry);
    QFETCH(int, line);
    LineTable t = newFileLineTable(lines);
    auto& column = byeColumn ? t.byes : t.firstRound;
    const size_t k = static_cast<size_t>(entry);
    if (line == -2)
        column[k].reset();
    else if (line == -3)
        std::swap(column[k], column[k + 1]);
    else
        column[k] = line;
    QTEST(KoPlacement::problemOf(t), "problem");
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             KoPlacement::place(t, entries(lines == 4 ? 3 : lines / 2 + 1)));
}

void TestKoPlacement::cellsAsPlacementReadsThem() {
    TournamentFixture fx;
    Table& fees = fx.session.entryFees();
    fees.set(0, EF::KoLine8, QStringLiteral("16"));
    fees.set(1, EF::KoLine8, 8.0);
    fees.set(2, EF::KoLine8, QStringLiteral(""));
    fees.set(3, EF::KoLine8, QStringLiteral("x"));
    fees.set(4, EF::KoLine8, 2.5);
    const LineTable t = KoPlacement::readLineTable(fees, 8);
    QCOMPARE(t.firstRound[0], std::optional<int>(16));
    QCOMPARE(t.firstRound[1], std::optional<int>(8));
    QCOMPARE(t.firstRound[2], std::optional<int>());
    QCOMPARE(t.firstRound[3], std::optional<int>(-1));
    QCOMPARE(t.firstRound[4], std::optional<int>(-1));
    QCOMPARE(t.byes[0], std::optional<int>(KoLineTables::byeLine(8, 0)));
    QCOMPARE(t.firstRound[8], std::optional<int>());
}

void TestKoPlacement::placementRefusesAWrongSheetOrADamagedTable() {
    // Nine entries go on 16 lines, not on 8; a sheet of 2 lines is never used.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             KoPlacement::place(newFileLineTable(8), entries(9)));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             KoPlacement::place(newFileLineTable(4), entries(1)));
    QVERIFY(!KoPlacement::problemOf(newFileLineTable(2)).isEmpty());
    QCOMPARE(int(KoPlacement::place(newFileLineTable(8), entries(8)).size()), 8);
}

void TestKoPlacement::placesOfTheOrder() {
    // 13 entries on 16 lines: three byes. Each place lands in a first-round
    // match (the box of a bye), a half and a quarter, as the table puts it.
    const std::vector<EntryOrder::Place> places =
        KoPlacement::orderPlaces(newFileLineTable(16), 13);
    QCOMPARE(int(places.size()), 13);
    auto sections = [&](int k) {
        return QList<int>(places[static_cast<size_t>(k)].sections.begin(),
                          places[static_cast<size_t>(k)].sections.end());
    };
    for (int k = 0; k < 13; ++k) {
        QCOMPARE(places[static_cast<size_t>(k)].bye, k < 3);
        const int line = k < 3 ? KoLineTables::byeLine(16, k) : KoLineTables::firstRoundLine(16, k);
        const int position = line / 4;
        QCOMPARE(sections(k), (QList<int>{position / 2, position / 8, position / 4}));
    }
    QCOMPARE(sections(0), (QList<int>{0, 0, 0}));
    QCOMPARE(sections(1), (QList<int>{7, 1, 3})); // seed 2's bye, at the foot
    QCOMPARE(sections(3), (QList<int>{2, 0, 1})); // seed 4's line, 5th from the top
    // A sheet of 4 lines has no level between its matches and the sheet.
    QCOMPARE(int(KoPlacement::orderPlaces(newFileLineTable(4), 3)[0].sections.size()), 1);
    // A table that would not place the draw is refused.
    LineTable damaged = newFileLineTable(16);
    damaged.firstRound[9].reset();
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, KoPlacement::orderPlaces(damaged, 13));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             KoPlacement::orderPlaces(newFileLineTable(16), 8));
}

QTEST_GUILESS_MAIN(TestKoPlacement)
#include "tst_koplacement.moc"
