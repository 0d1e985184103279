/*
 * Checks how Placement::place lays the unplayed matches of round robin sheets and knock-out draws
 * into a grid of rows and courts. PlacementFixture writes the draws into a real tournament and
 * hands a Snapshot pointing at that data to the placement; gridLines turns the result into short
 * text lines that a test can compare. The draws and the snapshot's courts, rows and gaps have to
 * be set before place is called, because the result is worked out from them. The table-driven test
 * covers the plain layouts, the others taken cells, later starts, one-court sheets, left-over
 * matches and the growth of the grid.
 */
#include "support/ScheduleFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/schedule/Placement.h"

#include <QTest>
#include <map>

using namespace TestSupport;
using namespace ScheduleFixtures;
using Placement::Result;
using Placement::Snapshot;

namespace {

// The grid as lines "row| cell cell ..." over the courts, "." for a free
// cell, each cell the code without its event ("S1-1v2", "R4-M01").
QStringList gridLines(const Result& r, int courts) {
    // The map is keyed by row, so the lines come out from top to bottom in whatever order the
    // matches were placed. A row without a match gets no line, which makes gaps show as missing
    // row numbers.
    std::map<int, std::vector<QString>> rows;
    for (const auto& m : r.placed) {
        auto& cells = rows[m.row];
        // Fills the row with free cells on its first match; later matches of the same row find it
        // at full size and keep what is there.
        cells.resize(static_cast<size_t>(courts), QStringLiteral("."));
        // Courts count from 1 and the cells from 0. Cutting four characters takes off the event,
        // so "E01-S1-1v2" becomes "S1-1v2".
        cells[static_cast<size_t>(m.court - 1)] = MatchCodes::text(m.code).mid(4);
    }
    QStringList out;
    for (auto& [row, cells] : rows) {
        // Free cells at the end are dropped, so the expected lines do not depend on unused courts.
        // A free cell before a match stays visible, as in "1| . S1-1v2 S1-3v4".
        while (!cells.empty() && cells.back() == QStringLiteral("."))
            cells.pop_back();
        QStringList texts;
        for (const QString& c : cells)
            texts << c;
        out << QString::number(row) + QStringLiteral("| ") + texts.join(QLatin1Char(' '));
    }
    return out;
}

// Reads played matches such as "1v2,3v4" into {1,2} and {3,4}. Just the first and last character
// of a part count, so the numbers must be single digits. Empty parts are skipped, so a sheet
// without results gives an empty list.
std::vector<std::pair<int, int>> pairsOf(const QString& text) {
    std::vector<std::pair<int, int>> out;
    for (const QString& p : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out.push_back({p.front().digitValue(), p.back().digitValue()});
    return out;
}

// Event 1 round robin and event 2 knock-out.
struct PlacementFixture {
    // The snapshot holds a pointer to the events table inside fx, so draws written later are seen
    // by the placement. Fixture and snapshot therefore have to live together, and a copy would
    // still point at the first fixture's table.
    PlacementFixture() {
        defineEvents(fx, {{1, "Plate", 0, 0}, {2, "Open", 0, 1}});
        snap.eventCount = fx.eventCount;
        snap.events = &fx.session.events();
    }
    // "rr4:3v4;rr4" two sheets of 4 of event 1, the first with 3v4 played;
    // "ko8:4-1" a knock-out draw of 8 of event 2 with its first
    // quarter-final played.
    void draws(const QString& spec) {
        // Sheets are numbered 1, 2, 3 in the order of the text, while row is the next free place
        // in the snapshot's list of events.
        int sheet = 0;
        int row = 0;
        bool roundRobin = false;
        bool knockout = false;
        for (const QString& part : spec.split(QLatin1Char(';'))) {
            const QString kind = part.section(QLatin1Char(':'), 0, 0);
            const QString results = part.section(QLatin1Char(':'), 1);
            if (kind.startsWith(QStringLiteral("rr"))) {
                rrSheet(fx.session, 1, ++sheet, kind.mid(2).toInt(), pairsOf(results));
                roundRobin = true;
            } else {
                const int entries = kind.mid(2).toInt();
                int first = 1;
                // Finds the round in which a draw of this size starts: 64 entries start in round 1
                // and each halving starts one later, so 8 gives 64, 32, 16, 8 and first = 4. The
                // size has to be 64 or one of its halvings.
                while ((64 >> (first - 1)) != entries)
                    ++first;
                std::vector<std::pair<int, int>> played;
                // A result "4-1" is round 4, match 1. The round is the draw's own number and not
                // counted from its first round.
                for (const QString& p : results.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    played.push_back({p.section(QLatin1Char('-'), 0, 0).toInt(),
                                      p.section(QLatin1Char('-'), 1).toInt()});
                koDraw(fx.session, 2, first, played);
                knockout = true;
            }
        }
        // The list gets one row per event, not per sheet, so "rr4;rr4" still adds event 1 once. It
        // is filled after the loop, when the draws are complete, and the round robin comes first
        // however the text orders them.
        if (roundRobin)
            snap.list[static_cast<size_t>(row++)] = listRow(fx.session, 1, false);
        if (knockout)
            snap.list[static_cast<size_t>(row++)] = listRow(fx.session, 2, true);
    }

    TournamentFixture fx;
    Snapshot snap;
};

} // namespace

// The placement of the compiler: the worked grids, kept cells, the start
// row, the one-court rule and the matches that find no cell.
class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void goldenGrids_data();
    void goldenGrids();
    void eightEntriesOnThreeCourts();
    void knockoutList();
    void keptCellsArePassedOver();
    void laterStartRow();
    void oneSheetPerCourtWithTooFewCourts();
    void oneCourtPassesOverTakenCells();
    void oneCourtWithoutACourtFallsBackToTheOrdinaryRule();
    void matchesThatFindNoCellAreNamed();
    void growsOnlyWhenTheLastSlotIsReached();
};

void TestPlacement::goldenGrids_data() {
    QTest::addColumn<QString>("draws");
    QTest::addColumn<int>("courts");
    QTest::addColumn<int>("gapRr");
    QTest::addColumn<int>("gapKo");
    QTest::addColumn<QStringList>("grid");

    QTest::newRow("sheet of 4, 4 courts")
        << "rr4" << 4 << 1 << 1
        << QStringList{"1| S1-1v2 S1-3v4", "3| S1-1v3 S1-4v2", "5| S1-1v4 S1-2v3"};
    // The gap is the number of slots left empty between two rounds of a sheet, so a gap of 2 moves
    // the rounds from 1, 3, 5 to 1, 4, 7.
    QTest::newRow("sheet of 4, gap of 2")
        << "rr4" << 4 << 2 << 1
        << QStringList{"1| S1-1v2 S1-3v4", "4| S1-1v3 S1-4v2", "7| S1-1v4 S1-2v3"};
    // A played match gives up its cell, but its round still holds a row for 1v2 and the later
    // rounds stay at 3 and 5.
    QTest::newRow("3v4 played") << "rr4:3v4" << 4 << 1 << 1
                                << QStringList{"1| S1-1v2", "3| S1-1v3 S1-4v2", "5| S1-1v4 S1-2v3"};
    // A round that is played out takes no row and no gap: the second round moves up to row 1.
    QTest::newRow("first round played")
        << "rr4:1v2,3v4" << 4 << 1 << 1 << QStringList{"1| S1-1v3 S1-4v2", "3| S1-1v4 S1-2v3"};
    // The third round follows the first directly once the middle one is done, with one gap of 2
    // between them: rows 1 and 4.
    QTest::newRow("middle round played, gap of 2")
        << "rr4:1v3,4v2" << 4 << 2 << 1 << QStringList{"1| S1-1v2 S1-3v4", "4| S1-1v4 S1-2v3"};
    // The second sheet uses the rows that the first leaves empty for its gap, so six rows hold
    // both sheets and each still rests one slot between rounds.
    QTest::newRow("two sheets, 2 courts")
        << "rr4;rr4" << 2 << 1 << 1
        << QStringList{"1| S1-1v2 S1-3v4", "2| S2-1v2 S2-3v4", "3| S1-1v3 S1-4v2",
                       "4| S2-1v3 S2-4v2", "5| S1-1v4 S1-2v3", "6| S2-1v4 S2-2v3"};
    // Sheet 1 has five matches left and sheet 2 has six, so sheet 2 gets the odd rows although its
    // number is higher.
    QTest::newRow("the sheet with more to play first")
        << "rr4:1v2;rr4" << 2 << 1 << 1
        << QStringList{"1| S2-1v2 S2-3v4", "2| S1-3v4",        "3| S2-1v3 S2-4v2",
                       "4| S1-1v3 S1-4v2", "5| S2-1v4 S2-2v3", "6| S1-1v4 S1-2v3"};
    // A sheet of three has one match a round, since the third player sits out. The second court
    // stays free rather than breaking the gap.
    QTest::newRow("sheet of 3, 2 courts")
        << "rr3" << 2 << 1 << 1 << QStringList{"1| S1-1v2", "3| S1-2v3", "5| S1-1v3"};
    QTest::newRow("knock-out of 8, 4 courts")
        << "ko8" << 4 << 1 << 1
        << QStringList{"1| R4-M01 R4-M02 R4-M03 R4-M04", "3| R5-M01 R5-M02", "5| R6-M01"};
    // The four matches of the first round need two rows. The gap counts from the lower one, row 2,
    // so the next round starts at 4 and not at 3.
    QTest::newRow("knock-out of 8, 2 courts")
        << "ko8" << 2 << 1 << 1
        << QStringList{"1| R4-M01 R4-M02", "2| R4-M03 R4-M04", "4| R5-M01 R5-M02", "6| R6-M01"};
    // The two gaps are separate settings: here the sheet's gap stays 1 and the knock-out's gap of
    // 2 puts its rounds at 1, 4 and 7.
    QTest::newRow("knock-out of 8, gap of 2")
        << "ko8" << 4 << 1 << 2
        << QStringList{"1| R4-M01 R4-M02 R4-M03 R4-M04", "4| R5-M01 R5-M02", "7| R6-M01"};
    // Matches 1 and 2 of round 4 and match 1 of round 5 are played, so the remaining half of the
    // draw keeps its three rounds.
    QTest::newRow("knock-out with results")
        << "ko8:4-1,4-2,5-1" << 4 << 1 << 1
        << QStringList{"1| R4-M03 R4-M04", "3| R5-M02", "5| R6-M01"};
    // The sheet leaves two courts free in row 1, so the knock-out's first round is split over rows
    // 1 and 2. Its next round then waits until row 4, and the final until row 6, between and after
    // the sheet's rounds.
    QTest::newRow("a sheet and a knock-out share the rows")
        << "rr4;ko8" << 4 << 1 << 1
        << QStringList{"1| S1-1v2 S1-3v4 R4-M01 R4-M02",
                       "2| R4-M03 R4-M04",
                       "3| S1-1v3 S1-4v2",
                       "4| R5-M01 R5-M02",
                       "5| S1-1v4 S1-2v3",
                       "6| R6-M01"};
}

void TestPlacement::goldenGrids() {
    QFETCH(QString, draws);
    QFETCH(int, courts);
    QFETCH(int, gapRr);
    QFETCH(int, gapKo);
    QFETCH(QStringList, grid);
    PlacementFixture p;
    p.draws(draws);
    p.snap.courts = courts;
    p.snap.rows = 20;
    p.snap.gapRr = gapRr;
    p.snap.gapKo = gapKo;
    const Result r = Placement::place(p.snap);
    QCOMPARE(gridLines(r, courts), grid);
    // The grids end at row 7 at the latest, well inside the 20 rows, so nothing may be left over,
    // reported or grown.
    QVERIFY(r.leftOver.empty());
    QVERIFY(r.notices.empty());
    QVERIFY(!r.grew);
}

// The gaps are left at the snapshot's defaults here. Eight entries play seven rounds of four
// matches, one more than the three courts can take in a row.
void TestPlacement::eightEntriesOnThreeCourts() {
    PlacementFixture p;
    p.draws(QStringLiteral("rr8"));
    p.snap.courts = 3;
    p.snap.rows = 20;
    const Result r = Placement::place(p.snap);
    // Each round: three cells of one row and one two rows below, two empty
    // rows before the next round.
    QStringList expected;
    // The expected grid is built from the match order itself, four matches to a round, so match k
    // of a round is at index 4 * round + k.
    const auto& order = RrMatchOrder::matches(8);
    for (int round = 0; round < 7; ++round) {
        QStringList three;
        for (int k = 0; k < 3; ++k)
            three << QStringLiteral("S1-") +
                         RrMatchOrder::text(order[size_t(4 * round + k)]).remove(QLatin1Char(' '));
        // A round starts five rows after the one before: row 1, its fourth match in row 3, then
        // the next round in row 6. The last round starts at 1 + 5 * 6 = 31 and ends in row 33.
        const int row = 1 + 5 * round;
        expected << QString::number(row) + QStringLiteral("| ") + three.join(QLatin1Char(' '));
        expected << QString::number(row + 2) + QStringLiteral("| S1-") +
                        RrMatchOrder::text(order[size_t(4 * round + 3)]).remove(QLatin1Char(' '));
    }
    QCOMPARE(gridLines(r, 3), expected);
    QCOMPARE(expected.last().left(3), QStringLiteral("33|"));
    // Row 33 lies beyond the 20 rows given, so the grid grows to one row more than the lowest
    // match, 34.
    QVERIFY(r.grew);
    QCOMPARE(r.gridRows, 34);
}

// Tests the list of open matches that the placement works from, without placing anything: its
// order, the players known so far and the effect of a bye.
void TestPlacement::knockoutList() {
    TournamentFixture fx;
    defineEvents(fx, {{7, "Open", 0, 1}});
    // The draw starts in round 1 with match 2 already won, so the list must skip M02 and go from
    // M01 to M03.
    koDraw(fx.session, 7, 1, {{1, 2}});
    const auto list = Placement::knockoutMatches(fx.session.events(), 7);
    // 31 matches of the round of 64 left, then every later match.
    QCOMPARE(int(list.size()), 31 + 16 + 8 + 4 + 2 + 1);
    QCOMPARE(MatchCodes::text(list[0].code), QStringLiteral("E07-R1-M01"));
    QCOMPARE(MatchCodes::text(list[1].code), QStringLiteral("E07-R1-M03"));
    // One of the 32 first-round matches is played, so the round fills indexes 0 to 30 and the
    // second round begins at 31.
    QCOMPARE(MatchCodes::text(list[30].code), QStringLiteral("E07-R1-M32"));
    QCOMPARE(MatchCodes::playersText(list[0].players), QStringLiteral("701 000 v 702 000"));
    // Match 1 of the round of 32 waits on match 1 of the round of 64, whose
    // winner (703) is known on the other side.
    QCOMPARE(MatchCodes::text(list[31].code), QStringLiteral("E07-R2-M01"));
    QCOMPARE(MatchCodes::playersText(list[31].players), QStringLiteral("000 000 v 703 000"));
    QCOMPARE(Placement::firstRound(fx.session.events(), 7), 1);
    // A bye: a player put straight into the second round has no first-round
    // match, and his second-round match waits on the other side.
    TournamentFixture byes;
    defineEvents(byes, {{3, "Open", 0, 1}});
    koDraw(byes.session, 3, 4);
    Table& ev = byes.session.events();
    // Clears both players of match 1 in the first round, four, and then enters 399 directly in the
    // field of round 5.
    ev.set(Rows::koLineRow(3, 0), koPlayerField(4), 0);
    ev.set(Rows::koLineRow(3, 8), koPlayerField(4), 0);
    ev.set(Rows::koLineRow(3, 0), koPlayerField(5), 399);
    const auto withBye = Placement::knockoutMatches(ev, 3);
    // With match 1 gone, M02 to M04 take indexes 0 to 2 and the second round starts at index 3.
    // Its first match shows 399 against 000, since M02 has no winner yet.
    QCOMPARE(MatchCodes::text(withBye[0].code), QStringLiteral("E03-R4-M02"));
    QCOMPARE(MatchCodes::text(withBye[3].code), QStringLiteral("E03-R5-M01"));
    QCOMPARE(MatchCodes::playersText(withBye[3].players), QStringLiteral("399 000 v 000 000"));
}

void TestPlacement::keptCellsArePassedOver() {
    PlacementFixture p;
    p.draws(QStringLiteral("rr4"));
    p.snap.courts = 3;
    p.snap.rows = 20;
    // The arguments are row, then court. Court 1 taken in row 1 pushes the first round to courts 2
    // and 3. In row 3 just court 1 is free, so 4v2 moves down to row 4 and the last round waits
    // until row 6.
    p.snap.taken.take(1, 1);
    p.snap.taken.take(3, 2);
    p.snap.taken.take(3, 3);
    const Result r = Placement::place(p.snap);
    QCOMPARE(gridLines(r, 3),
             (QStringList{"1| . S1-1v2 S1-3v4", "3| S1-1v3", "4| S1-4v2", "6| S1-1v4 S1-2v3"}));
}

void TestPlacement::laterStartRow() {
    PlacementFixture p;
    p.draws(QStringLiteral("ko8"));
    p.snap.courts = 4;
    p.snap.rows = 20;
    // The same pattern as from row 1, moved down by six: rows 1, 3, 5 become 7, 9, 11.
    p.snap.startRow = 7;
    const Result r = Placement::place(p.snap);
    QCOMPARE(gridLines(r, 4),
             (QStringList{"7| R4-M01 R4-M02 R4-M03 R4-M04", "9| R5-M01 R5-M02", "11| R6-M01"}));
}

// Three sheets get a court of their own and go down it in every second row, 1 to 11. The fourth
// finds no court and is spread by the ordinary rule over the rows between, 2, 4 and 6.
void TestPlacement::oneSheetPerCourtWithTooFewCourts() {
    PlacementFixture p;
    p.draws(QStringLiteral("rr4;rr4;rr4;rr4"));
    p.snap.courts = 3;
    p.snap.rows = 20;
    p.snap.oneCourt = true;
    p.snap.oneSheetPerCourt = true;
    const Result r = Placement::place(p.snap);
    QCOMPARE(int(r.notices.size()), 1);
    QCOMPARE(r.notices[0].title, QStringLiteral("Not Enough Courts"));
    // The notice is compared word for word, spelling included. Its count of 1 is the four sheets
    // less the three courts.
    QCOMPARE(r.notices[0].text,
             QStringLiteral("There are not enough courts available to place 1 round robin sheet "
                            "on each court\nThere are 3 courts and 4 round robin sheets\n1 round "
                            "robin sheets will be dispersed over multible courts"));
    QCOMPARE(gridLines(r, 3),
             (QStringList{"1| S1-1v2 S2-1v2 S3-1v2", "2| S4-1v2 S4-3v4", "3| S1-3v4 S2-3v4 S3-3v4",
                          "4| S4-1v3 S4-4v2", "5| S1-1v3 S2-1v3 S3-1v3", "6| S4-1v4 S4-2v3",
                          "7| S1-4v2 S2-4v2 S3-4v2", "9| S1-1v4 S2-1v4 S3-1v4",
                          "11| S1-2v3 S2-2v3 S3-2v3"}));
}

void TestPlacement::oneCourtPassesOverTakenCells() {
    PlacementFixture p;
    p.draws(QStringLiteral("rr6"));
    p.snap.courts = 2;
    p.snap.rows = 20;
    p.snap.oneCourt = true;
    // A kept match in court 1, slot 4: the sheet goes down court 1 around it.
    p.snap.taken.take(4, 1);
    // Six entries make 15 matches. With slot 4 taken they fill rows 1 to 3 and 5 to 16, which is 3
    // + 12 cells of court 1.
    const Result r = Placement::place(p.snap);
    QCOMPARE(int(r.placed.size()), 15);
    std::vector<int> rows;
    for (const auto& m : r.placed) {
        QCOMPARE(m.court, 1);
        rows.push_back(m.row);
    }
    // The rows are compared in the order of the placed list, so this also requires the matches to
    // be placed from top to bottom.
    std::vector<int> expected = {1, 2, 3};
    for (int row = 5; row <= 16; ++row)
        expected.push_back(row);
    QCOMPARE(rows, expected);
    QVERIFY(r.leftOver.empty());
}

void TestPlacement::oneCourtWithoutACourtFallsBackToTheOrdinaryRule() {
    PlacementFixture p;
    p.draws(QStringLiteral("rr6"));
    p.snap.courts = 2;
    p.snap.rows = 20;
    p.snap.oneCourt = true;
    // No court has its first slot free.
    p.snap.taken.take(1, 1);
    p.snap.taken.take(1, 2);
    const Result r = Placement::place(p.snap);
    QCOMPARE(int(r.placed.size()), 15);
    QVERIFY(r.leftOver.empty());
    // Both cells of row 1 are taken, so a match there would have overwritten a kept one.
    for (const auto& m : r.placed)
        QVERIFY(m.court >= 1 && m.court <= 2 && m.row >= 2);
    // The ordinary rule on two courts for rounds of three: the full first
    // slot costs its gap, and each round is split over two slots.
    QCOMPARE(gridLines(r, 2).mid(0, 2), (QStringList{"3| S1-1v2 S1-3v4", "5| S1-5v6"}));
}

void TestPlacement::matchesThatFindNoCellAreNamed() {
    PlacementFixture p;
    p.draws(QStringLiteral("rr3;ko8"));
    p.snap.courts = 1;
    p.snap.rows = 20;
    p.snap.startRow = 296;
    // One court from row 296 to 300 has five cells for the ten matches, three of the sheet and
    // seven of the knock-out. The five that do not fit must be named in leftOver and not dropped
    // silently.
    const Result r = Placement::place(p.snap);
    QStringList left;
    for (const auto& c : r.leftOver)
        left << MatchCodes::text(c);
    // The sheet takes 296, 298 and 300; the knock-out fits 297 and 299.
    QCOMPARE(left,
             (QStringList{"E02-R4-M03", "E02-R4-M04", "E02-R5-M01", "E02-R5-M02", "E02-R6-M01"}));
    for (const auto& m : r.placed)
        QVERIFY(m.row <= Placement::LastRow);
    // Normally a grown grid gets one row below its lowest match; here it stops at the last row
    // allowed.
    QCOMPARE(r.gridRows, Placement::LastRow);
}

void TestPlacement::growsOnlyWhenTheLastSlotIsReached() {
    PlacementFixture p;
    p.draws(QStringLiteral("ko8"));
    p.snap.courts = 4;
    p.snap.rows = 6;
    // The draw uses rows 1, 3 and 5. Six rows leave one spare below the last match, so nothing
    // grows; with five rows the match in row 5 reaches the last slot and one row is added.
    Result r = Placement::place(p.snap);
    QVERIFY(!r.grew);
    QCOMPARE(r.gridRows, 6);
    p.snap.rows = 5;
    r = Placement::place(p.snap);
    QVERIFY(r.grew);
    QCOMPARE(r.gridRows, 6);
    // A grid sized to its last slot and full there does not grow.
    p.snap.courts = 1;
    p.snap.rows = Placement::LastRow;
    // Starting one row above the end leaves two cells on a single court for seven matches, so the
    // lowest match sits in the last row and the others are left over.
    p.snap.startRow = Placement::LastRow - 1;
    r = Placement::place(p.snap);
    QCOMPARE(r.lowest, Placement::LastRow);
    QVERIFY(!r.leftOver.empty());
    QVERIFY(!r.grew);
    QCOMPARE(r.gridRows, Placement::LastRow);
}

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
