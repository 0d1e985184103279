#include "platform/Cell.h"
#include "support/ScheduleFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/reports/EventMatchesReport.h"
#include "tournament/reports/PlayerMatchesReport.h"
#include "tournament/schedule/EventChoice.h"
#include "tournament/schedule/GridSizing.h"
#include "tournament/schedule/ManualGrid.h"
#include "tournament/schedule/Placement.h"
#include "tournament/schedule/PlayedMarks.h"
#include "tournament/schedule/ScheduleCompile.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/schedule/SelectionList.h"
#include "tournament/schedule/UnplacedMatches.h"

#include <QTest>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

using namespace TestSupport;
using namespace ScheduleFixtures;

namespace {

// Every cell of the schedule table as the file holds it.
QStringList storedSchedule(const QString& path) {
    // Read without a lock: the session holds the file for itself.
    QStringList out;
    for (const QVariantList& row :
         fileRows(path, QStringLiteral("SELECT * FROM sch ORDER BY \"242\""))) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << v.toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

ScheduleCompile::Settings settingsFor(const TournamentFixture& fx,
                                      const std::vector<std::array<int, 8>>& rows, int courts,
                                      int toPlay) {
    ScheduleCompile::Settings s;
    s.sizing.list = SchedulingList::List{};
    for (size_t i = 0; i < rows.size(); ++i)
        s.sizing.list[i] = rows[i];
    s.sizing.eventCount = fx.eventCount;
    s.sizing.courts = courts;
    s.sizing.averageMinutes = 30;
    s.sizing.dayStart = 540;
    s.sizing.dayFinish = 1080;
    s.sizing.matchMinutes[0] = toPlay * 30;
    s.sizing.timePerCourt = toPlay * 30 / courts;
    for (int k = 0; k < 12; ++k)
        s.figures[size_t(k)] = QStringLiteral("figure %1").arg(k);
    return s;
}

using GridCell = Placement::PlacedMatch;

// The compile as one action commits it.
ScheduleCompile::Outcome compiled(Session& session, const ScheduleCompile::Settings& s) {
    ScheduleCompile::Outcome out;
    if (!action(session, [&] { out = ScheduleCompile::compile(session, s); }))
        qFatal("the compile failed");
    return out;
}

} // namespace

// The compile as one action: the sizing, the placement and the writes, the
// manual schedule kept, a failure undoing everything, and a checker run on
// generated tournaments.
class TestScheduleCompile : public QObject {
    Q_OBJECT
private slots:
    void aPlainCompileWritesTheGrid();
    void growingKeepsAManualScheduleThatHoldsMatches();
    void aFailedCompileLeavesThePreviousSchedule();
    void playersKeptApartFromTheSlotsBeside_data();
    void playersKeptApartFromTheSlotsBeside();
    void theDaysFollowAGrownGrid_data();
    void theDaysFollowAGrownGrid();
    void extraAddedOnlyWhenTheGridGrows_data();
    void extraAddedOnlyWhenTheGridGrows();
    void generatedTournamentsKeepTheRules();
    void leftOverMatchesAreNamedOnce();
    void leftOverNoticeStaysShort_data();
    void leftOverNoticeStaysShort();
    void aPlayerInTwoEventsWaitsForAnotherSlot_data();
    void aPlayerInTwoEventsWaitsForAnotherSlot();
    void playersPlacedTwiceNoticeFollowsTheOption_data();
    void playersPlacedTwiceNoticeFollowsTheOption();
    void theFileHoldsEveryCellOfTheCompiledSchedule();
    void aHalfScoredRoundRobinMatchStaysToPlay_data();
    void aHalfScoredRoundRobinMatchStaysToPlay();
};

void TestScheduleCompile::aPlainCompileWritesTheGrid() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "Plate", 0, 0}, {2, "Open", 0, 1}});
    rrSheet(fx.session, 1, 1, 4);
    koDraw(fx.session, 2, 4);
    auto s = settingsFor(fx, {listRow(fx.session, 1, false), listRow(fx.session, 2, true)}, 4, 13);
    s.categories = {1, 0, 0, 0, 2};
    int progress = 0;
    s.progress = [&](int v) { progress = v; };
    const auto out = compiled(fx.session, s);
    const Table& sch = fx.session.schedule();
    QCOMPARE(out.placed, 13);
    QVERIFY(out.leftOver.empty());
    QCOMPARE(progress, 2 * fx.eventCount);
    QCOMPARE(sch.toInt(0, SC::GridCourts), 4);
    // 13 matches of 30 minutes on 4 courts give 98 / 30 + 1 slots, 4; the
    // draw of 8 needs 6: extra slots.
    QCOMPARE(sch.toInt(1, SC::GridRows), 7);
    QCOMPARE(out.notices.front().title, QStringLiteral("Extra Added"));
    QCOMPARE(sch.text(0, 1), QStringLiteral("Event/Match 1"));
    QCOMPARE(sch.text(1, 0), QStringLiteral("Day 01 --  09:00 AM"));
    QCOMPARE(sch.text(7, 0), QStringLiteral("Day 01 --  12:00 PM"));
    QVERIFY(sch.isEmpty(8, 0));
    QCOMPARE(sch.text(1, 1), QStringLiteral("E01-S1-1v2"));
    QCOMPARE(sch.text(1, 121), QStringLiteral("111 000 v 112 000"));
    QCOMPARE(sch.text(1, 3), QStringLiteral("E02-R4-M01"));
    QCOMPARE(sch.text(1, 123), QStringLiteral("201 000 v 202 000"));
    QCOMPARE(sch.text(6, 1), QStringLiteral("E02-R6-M01"));
    QCOMPARE(sch.text(6, 121), QStringLiteral("000 000 v 000 000"));
    // The set-up recorded beside it.
    QCOMPARE(sch.text(0, SC::CompiledTypes), QStringLiteral("1"));
    QCOMPARE(sch.text(4, SC::CompiledTypes), QStringLiteral("2"));
    QCOMPARE(sch.text(5, SC::CompiledFigures), QStringLiteral("figure 0"));
    QCOMPARE(sch.text(17, SC::CompiledFigures), out.days);
    // The grid grew to one slot below the lowest match: the manual grid was
    // empty, so it was set up again.
    QCOMPARE(out.lastFilledRow, 6);
    QVERIFY(out.manualSetUp);
    QCOMPARE(sch.text(Rows::schManualRow(1), 0), QStringLiteral("Day 01 --  09:00 AM"));
    // What the file holds is what the table holds.
    QCOMPARE(fileCell(fx.dbPath(), "sch", "\"242\"", sch.rowKey(1), "Field1").toString(),
             QStringLiteral("E01-S1-1v2"));
}

void TestScheduleCompile::growingKeepsAManualScheduleThatHoldsMatches() {
    TournamentFixture fx;
    defineEvents(fx, {{2, "Open", 0, 1}});
    koDraw(fx.session, 2, 3);
    Table& sch = fx.session.schedule();
    sch.set(Rows::schManualRow(3), 2, QStringLiteral("E02-R3-M01"));
    sch.set(Rows::schManualRow(3), 122, QStringLiteral("201 000 v 202 000"));
    const auto before = sch.rowValues(Rows::schManualRow(3));
    auto s = settingsFor(fx, {listRow(fx.session, 2, true)}, 1, 15);
    const auto out = compiled(fx.session, s);
    QCOMPARE(out.placed, 15);
    QVERIFY(!out.manualSetUp);
    QVERIFY(sch.rowValues(Rows::schManualRow(3)) == before);
    QVERIFY(ManualGrid::holdsMatches(sch));
}

void TestScheduleCompile::aFailedCompileLeavesThePreviousSchedule() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "Plate", 0, 0}, {2, "Open", 0, 1}});
    rrSheet(fx.session, 1, 1, 8);
    koDraw(fx.session, 2, 2);
    const auto rows = std::vector<std::array<int, 8>>{listRow(fx.session, 2, true),
                                                      listRow(fx.session, 1, false)};
    QVERIFY(action(fx.session,
                   [&] { ScheduleCompile::compile(fx.session, settingsFor(fx, rows, 6, 59)); }));
    const QStringList before = storedSchedule(fx.dbPath());
    QVERIFY(!before.isEmpty());
    const auto inMemory = fx.session.schedule().rowValues(3);
    // The next compile (on 2 courts) writes record 0, then cannot write
    // record 1.
    fx.session.db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON sch WHEN "
                                      "OLD.\"242\" = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                           .arg(fx.session.schedule().rowKey(1)));
    const QString error = actionError(
        fx.session, [&] { ScheduleCompile::compile(fx.session, settingsFor(fx, rows, 2, 59)); });
    QVERIFY(error.contains(QStringLiteral("refused")));
    QCOMPARE(storedSchedule(fx.dbPath()), before);
    QVERIFY(fx.session.schedule().rowValues(3) == inMemory);
}

void TestScheduleCompile::playersKeptApartFromTheSlotsBeside_data() {
    QTest::addColumn<bool>("apart");
    QTest::newRow("plain") << false;
    QTest::newRow("players kept apart") << true;
}

// Round-robin event 12 (three sheets of 3: players 1211 to 1233), then
// knock-out event 5 (a draw of 4: 501 to 504) on four courts, the round
// robin with a rest gap of two. Player 501 also holds the first place of
// sheet 3. Kept apart, the set-up option gives the events of the players in
// several events (sheet 3 and event 5) a rest gap of one.
void TestScheduleCompile::playersKeptApartFromTheSlotsBeside() {
    QFETCH(bool, apart);
    TournamentFixture fx;
    defineEvents(fx, {{5, "Open", 0, 1}, {12, "Plate", 0, 0}});
    koDraw(fx.session, 5, 5);
    for (int sheet = 1; sheet <= 3; ++sheet)
        rrSheet(fx.session, 12, sheet, 3);
    fx.session.events().set(Rows::rrEntryRow(12, 3, 1), EV::RrPlayerNumber, 501);
    auto s = settingsFor(fx, {listRow(fx.session, 12, false), listRow(fx.session, 5, true)}, 4, 12);
    s.gapRr = 2;
    s.separateMulti = apart;
    if (apart)
        s.gapOfOne = {{12, 3}, {5, 0}};
    const auto out = compiled(fx.session, s);
    QCOMPARE(out.placed, 9 + 3);
    std::map<QString, std::pair<int, int>> cellOf;
    for (const GridCell& c : storedGrid(fx.session.schedule()))
        cellOf[MatchCodes::text(c.code)] = {c.row, c.court};
    // Sheets 1 and 2 keep the gap of two.
    for (int sheet : {1, 2}) {
        QCOMPARE(cellOf[QStringLiteral("E12-S%1-1v2").arg(sheet)].first, 1);
        QCOMPARE(cellOf[QStringLiteral("E12-S%1-2v3").arg(sheet)].first, 4);
        QCOMPARE(cellOf[QStringLiteral("E12-S%1-1v3").arg(sheet)].first, 7);
    }
    // Player 501 plays sheet 3's first and third matches.
    const int third = apart ? 5 : 7;
    QCOMPARE(cellOf["E12-S3-1v2"].first, 1);
    QCOMPARE(cellOf["E12-S3-1v3"].first, third);
    if (!apart) {
        // Only his own slot is refused: the semi-final with him and the one
        // below it take the next slot, in their order.
        QCOMPARE(cellOf["E05-R5-M01"], std::pair(2, 1));
        QCOMPARE(cellOf["E05-R5-M02"], std::pair(2, 2));
        QCOMPARE(cellOf["E05-R6-M01"].first, 4);
        return;
    }
    // The slots beside his matches are refused too: the other semi-final
    // goes first, into slot 1, and his takes the first slot clear of his
    // matches on both sides. The final, which he may still reach, is kept
    // from his third match in slot 5 as well: not there nor beside it.
    QCOMPARE(cellOf["E05-R5-M02"], std::pair(1, 4));
    QCOMPARE(cellOf["E05-R5-M01"].first, 3);
    QCOMPARE(cellOf["E05-R6-M01"].first, 7);
    QCOMPARE(out.lastFilledRow, 7);
}

void TestScheduleCompile::theDaysFollowAGrownGrid_data() {
    QTest::addColumn<int>("dayFinish");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("finish");
    QTest::addColumn<QString>("lastLabel");
    // Seventeen slots a day: the grid grows to slot 11 of the first day.
    QTest::newRow("one day") << 1080 << "1"
                             << "02:00 PM"
                             << "Day 01 --  01:30 PM";
    // Five slots a day (the sixth, at 11:30 AM, would end on the finish):
    // the estimate's two days end at 10:00 AM, the grid's last match starts
    // at 11:00 AM on the second.
    QTest::newRow("two days") << 720 << "2"
                              << "11:30 AM"
                              << "Day 02 --  11:00 AM";
}

// Two knock-out draws of 8 on two courts with a rest gap of two: the
// playing time gives 8 slots and the draws ask for no more, but the rest
// gaps take the second draw's final to slot 10, and the grid grows. The
// days and the last finish then follow the grid, not the playing time, and
// the growth is told as added slots are.
void TestScheduleCompile::theDaysFollowAGrownGrid() {
    QFETCH(int, dayFinish);
    QFETCH(QString, days);
    QFETCH(QString, finish);
    QFETCH(QString, lastLabel);
    TournamentFixture fx;
    defineEvents(fx, {{1, "Open", 0, 1}, {2, "Cup", 0, 1}});
    koDraw(fx.session, 1, 4);
    koDraw(fx.session, 2, 4);
    auto s = settingsFor(fx, {listRow(fx.session, 1, true), listRow(fx.session, 2, true)}, 2, 14);
    s.sizing.matchMinutes[1] = 7 * 30;
    s.sizing.matchMinutes[0] = 7 * 30;
    s.sizing.dayFinish = dayFinish;
    s.gapKo = 2;
    QCOMPARE(GridSizing::size(fx.session.events(), s.sizing).rows, 8);
    QVERIFY(!GridSizing::size(fx.session.events(), s.sizing).extra);
    const auto out = compiled(fx.session, s);
    QCOMPARE(out.placed, 14);
    const Table& sch = fx.session.schedule();
    QCOMPARE(sch.toInt(ScheduleSettings::GridRowsRecord, SC::GridRows), 11);
    QCOMPARE(sch.text(10, Rows::schCourtField(1)), QStringLiteral("E02-R6-M01"));
    QCOMPARE(sch.text(10, 0), lastLabel);
    QCOMPARE(out.days, days);
    QCOMPARE(out.lastFinish, finish);
    QVERIFY(out.extraSlots);
    QCOMPARE(
        std::count_if(out.notices.begin(), out.notices.end(),
                      [](const Notice& n) { return n.title == QStringLiteral("Extra Added"); }),
        1);
    // Kept as the sizing's own, for the set-up tab and the statistics.
    QCOMPARE(sch.toInt(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots), 1);
    QCOMPARE(sch.text(ScheduleSettings::ScheduleDaysRecord, SC::ScheduleDays), days);
    QCOMPARE(sch.text(ScheduleSettings::ScheduleFinishRecord, SC::ScheduleFinish), finish);
    QCOMPARE(sch.text(17, SC::CompiledFigures), days);
    QCOMPARE(sch.text(18, SC::CompiledFigures), finish);
}

void TestScheduleCompile::extraAddedOnlyWhenTheGridGrows_data() {
    QTest::addColumn<int>("draws");
    QTest::addColumn<int>("timePerCourt");
    QTest::addColumn<int>("gridRows");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("finish");
    QTest::addColumn<bool>("full");
    // Five draws of 64 on one court: 315 matches for the grid's 300 slots,
    // its last slot taken. The grid is full, not grown: 9,450 minutes make
    // 19 days of 17 slots (09:00 AM to 05:00 PM, each ending before 06:00
    // PM), the 315th match the 9th of day 19.
    QTest::newRow("the grid full") << 5 << 315 * 30 << 300 << "19"
                                   << "02:00 PM" << true;
    // A draw of 64 on one court: the final in slot 68 of the 69 the 2,040
    // minutes give, the 17th and last slot of the 4th day, which the playing
    // time also ends on.
    QTest::newRow("the last match late on the last day") << 1 << 2040 << 69 << "4"
                                                         << "06:00 PM" << false;
}

// The grid that does not grow keeps the days the playing time gives, told
// by no "Extra Added" box, however late on the last day its last match
// stands and when the grid is full; the matches not placed say the grid is
// full.
void TestScheduleCompile::extraAddedOnlyWhenTheGridGrows() {
    QFETCH(int, draws);
    QFETCH(int, timePerCourt);
    QFETCH(int, gridRows);
    QFETCH(QString, days);
    QFETCH(QString, finish);
    QFETCH(bool, full);
    TournamentFixture fx;
    std::vector<EventSpec> specs;
    for (int e = 1; e <= draws; ++e)
        specs.push_back({e, QStringLiteral("Open %1").arg(e), 0, 1});
    defineEvents(fx, specs);
    std::vector<std::array<int, 8>> list;
    for (int e = 1; e <= draws; ++e) {
        koDraw(fx.session, e, 1);
        list.push_back(listRow(fx.session, e, true));
    }
    auto s = settingsFor(fx, list, 1, 0);
    s.sizing.timePerCourt = timePerCourt;
    s.sizing.matchMinutes[0] = timePerCourt;
    QVERIFY(!GridSizing::size(fx.session.events(), s.sizing).extra);
    const auto out = compiled(fx.session, s);
    const Table& sch = fx.session.schedule();
    QCOMPARE(sch.toInt(ScheduleSettings::GridRowsRecord, SC::GridRows), gridRows);
    QCOMPARE(out.leftOver.empty(), !full);
    int lowest = 0;
    for (const GridCell& c : storedGrid(sch))
        lowest = std::max(lowest, c.row);
    QCOMPARE(lowest, full ? Placement::LastRow : 68);
    QCOMPARE(out.days, days);
    QCOMPARE(out.lastFinish, finish);
    QVERIFY(!out.extraSlots);
    QCOMPARE(sch.toInt(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots), 0);
    QCOMPARE(sch.text(17, SC::CompiledFigures), days);
    QStringList titles;
    for (const Notice& n : out.notices) {
        titles << n.title;
        if (n.title == QStringLiteral("Matches Not Placed"))
            QVERIFY2(n.text.contains(QStringLiteral("All 300 time slots of the schedule are "
                                                    "taken: the matches to play need %1\u00A0days.")
                                         .arg(days)),
                     qPrintable(n.text));
    }
    QVERIFY(!titles.contains(QStringLiteral("Extra Added")));
    QCOMPARE(titles.contains(QStringLiteral("Matches Not Placed")), full);
}

void TestScheduleCompile::generatedTournamentsKeepTheRules() {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 random(seed);
        auto pick = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        TournamentFixture fx;
        std::vector<EventSpec> specs;
        const int events = pick(2, 6);
        std::vector<bool> knockout;
        for (int e = 1; e <= events; ++e) {
            knockout.push_back(pick(0, 1) == 1);
            specs.push_back({e, QStringLiteral("Event %1").arg(e), 0, knockout.back() ? 1 : 0});
        }
        defineEvents(fx, specs);
        std::vector<std::array<int, 8>> list;
        for (int e = 1; e <= events; ++e) {
            if (knockout[size_t(e - 1)]) {
                const int first = pick(1, 6);
                std::vector<std::pair<int, int>> played;
                for (int m = 1; m <= (64 >> first); ++m)
                    if (pick(0, 3) == 0)
                        played.push_back({first, m});
                koDraw(fx.session, e, first, played);
            } else {
                for (int sheet = 1, sheets = pick(1, 4); sheet <= sheets; ++sheet) {
                    const int entries = pick(3, 8);
                    std::vector<std::pair<int, int>> results;
                    for (const auto& m : RrMatchOrder::matches(entries))
                        if (pick(0, 4) == 0)
                            results.push_back({m.first, m.second});
                    if (int(results.size()) == RrMatchOrder::matchCount(entries))
                        results.pop_back();
                    rrSheet(fx.session, e, sheet, entries, results);
                }
            }
            list.push_back(listRow(fx.session, e, knockout[size_t(e - 1)]));
        }
        // The matches due: the knock-out matches to place and every
        // round-robin pair without a result.
        std::set<QString> due;
        for (int e = 1; e <= events; ++e) {
            if (knockout[size_t(e - 1)]) {
                for (const auto& m : Placement::knockoutMatches(fx.session.events(), e))
                    due.insert(MatchCodes::text(m.code));
                continue;
            }
            for (int sheet = 1; sheet <= 8; ++sheet) {
                const int top = Rows::rrSheetRow(e, sheet);
                if (!Cell::same(fx.session.events().value(top, EV::RrSheetUsed), 1))
                    continue;
                const int entries = fx.session.events().toInt(top, EV::RrSheetEntries);
                for (const auto& m : RrMatchOrder::matches(entries))
                    if (fx.session.events().isEmpty(Rows::rrEntryRow(e, sheet, m.first),
                                                    Rows::rrGamesField(m.second)))
                        due.insert(
                            MatchCodes::text(MatchCodes::roundRobin(e, sheet, m.first, m.second)));
            }
        }
        auto s = settingsFor(fx, list, pick(1, 12), int(due.size()));
        s.gapRr = pick(1, 2);
        s.gapKo = pick(1, 2);
        const auto out = compiled(fx.session, s);
        const auto cells = storedGrid(fx.session.schedule());
        QCOMPARE(int(cells.size()), out.placed);
        // Every match due placed once or named.
        std::multiset<QString> seen;
        for (const GridCell& c : cells)
            seen.insert(MatchCodes::text(c.code));
        for (const auto& c : out.leftOver)
            seen.insert(MatchCodes::text(c));
        QCOMPARE(seen.size(), due.size());
        QVERIFY(std::set<QString>(seen.begin(), seen.end()) == due);
        // No player twice in a slot within an event.
        std::map<std::pair<int, int>, std::multiset<int>> inSlot;
        for (const GridCell& c : cells)
            for (int n : {c.players.one.player, c.players.one.partner, c.players.two.player,
                          c.players.two.partner})
                if (n > 0)
                    inSlot[{c.row, c.code.event}].insert(n);
        for (const auto& [slot, numbers] : inSlot)
            QCOMPARE(int(std::set<int>(numbers.begin(), numbers.end()).size()),
                     int(numbers.size()));
        // A round-robin player rests the gap between two matches of a sheet;
        // knock-out rounds follow one another with the gap between.
        std::map<std::pair<int, int>, std::vector<int>> playerRows;
        std::map<std::pair<int, int>, std::pair<int, int>> roundRows;
        for (const GridCell& c : cells) {
            if (c.code.kind == MatchCodes::MatchCode::RoundRobin) {
                for (int n : {c.players.one.player, c.players.two.player})
                    playerRows[{c.code.event, n}].push_back(c.row);
                continue;
            }
            auto [it, fresh] =
                roundRows.try_emplace({c.code.event, c.code.round}, std::pair{c.row, c.row});
            if (!fresh)
                it->second = {std::min(it->second.first, c.row),
                              std::max(it->second.second, c.row)};
        }
        for (auto& [player, rows] : playerRows) {
            std::sort(rows.begin(), rows.end());
            for (size_t i = 1; i < rows.size(); ++i)
                QVERIFY2(
                    rows[i] - rows[i - 1] >= s.gapRr + 1,
                    qPrintable(QStringLiteral("seed %1 player %2").arg(seed).arg(player.second)));
        }
        for (const auto& [round, span] : roundRows) {
            const auto next = roundRows.find({round.first, round.second + 1});
            if (next != roundRows.end())
                QVERIFY(next->second.first >= span.second + s.gapKo + 1);
        }
    }
}

void TestScheduleCompile::leftOverMatchesAreNamedOnce() {
    TournamentFixture fx;
    std::vector<EventSpec> specs;
    std::vector<std::array<int, 8>> list;
    for (int e = 1; e <= 5; ++e)
        specs.push_back({e, QStringLiteral("Open %1").arg(e), 0, 1});
    defineEvents(fx, specs);
    for (int e = 1; e <= 5; ++e) {
        koDraw(fx.session, e, 1);
        list.push_back(listRow(fx.session, e, true));
    }
    // Five draws of 64 on one court: 315 matches for 300 slots.
    const auto out = compiled(fx.session, settingsFor(fx, list, 1, 315));
    QCOMPARE(out.placed + int(out.leftOver.size()), 315);
    QVERIFY(out.leftOver.size() >= 15);
    int told = 0;
    for (const Notice& n : out.notices)
        if (n.title == QStringLiteral("Matches Not Placed")) {
            ++told;
            // The box tells how many; its details name every match.
            QVERIFY(n.text.startsWith(
                QStringLiteral(
                    "These matches found no free court and time slot in the schedule and have not "
                    "been placed: %1 matches of ")
                    .arg(out.leftOver.size())));
            for (const auto& code : out.leftOver) {
                QVERIFY(n.details.contains(MatchCodes::text(code)));
                QVERIFY(!n.text.contains(MatchCodes::text(code)));
            }
            std::map<int, int> perEvent;
            for (const auto& code : out.leftOver)
                ++perEvent[code.event];
            for (const auto& [event, count] : perEvent)
                QVERIFY(n.text.contains(QStringLiteral("Event\u00A0%1:\u00A0%2")
                                            .arg(event, 2, 10, QLatin1Char('0'))
                                            .arg(count)));
        }
    QCOMPARE(told, 1);
    QCOMPARE(fx.session.schedule().toInt(1, SC::GridRows), Placement::LastRow);
    QCOMPARE(int(storedGrid(fx.session.schedule()).size()), out.placed);
    // Nothing past the automatic grid's last slot.
    for (int r = Placement::LastRow + 1; r < Rows::schManualRow(0); ++r)
        for (int f = 0; f <= 100; ++f)
            QVERIFY(fx.session.schedule().isEmpty(r, f));
}

void TestScheduleCompile::leftOverNoticeStaysShort_data() {
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("perEvent");
    QTest::addColumn<QString>("opening");
    QTest::newRow("one match") << 1 << 1 << "1 match of 1 event.";
    QTest::newRow("one event") << 1 << 120 << "120 matches of 1 event.";
    QTest::newRow("forty events, 2,700 matches") << 40 << 68 << "2720 matches of 40 events.";
}

void TestScheduleCompile::leftOverNoticeStaysShort() {
    QFETCH(int, events);
    QFETCH(int, perEvent);
    QFETCH(QString, opening);
    std::vector<MatchCodes::MatchCode> leftOver;
    for (int e = 1; e <= events; ++e)
        for (int m = 1; m <= perEvent; ++m) {
            MatchCodes::MatchCode code;
            code.kind = MatchCodes::MatchCode::Knockout;
            code.event = e;
            code.round = 1 + (m - 1) / 32;
            code.match = 1 + (m - 1) % 32;
            leftOver.push_back(code);
        }
    const Notice n = ScheduleCompile::leftOverNotice(leftOver);
    QCOMPARE(n.title, QStringLiteral("Matches Not Placed"));
    const QStringList lines = n.text.split(QLatin1Char('\n'));
    QVERIFY(lines.first().endsWith(opening));
    // The opening, the counts a few events a line, the pointer to the
    // details: a box of a few lines however many matches are left.
    const int countLines = (events + ScheduleCompile::LeftOverEventsPerLine - 1) /
                           ScheduleCompile::LeftOverEventsPerLine;
    QCOMPARE(lines.size(), 1 + countLines + 1);
    QVERIFY(lines.size() <= 10);
    QVERIFY(n.text.contains(QStringLiteral("Event\u00A0%1:\u00A0%2")
                                .arg(events, 2, 10, QLatin1Char('0'))
                                .arg(perEvent)));
    // The details: one line per event, every code in it.
    const QStringList details = n.details.split(QLatin1Char('\n'));
    QCOMPARE(details.size(), events);
    for (const MatchCodes::MatchCode& code : leftOver)
        QVERIFY(details[code.event - 1].contains(MatchCodes::text(code)));
    QCOMPARE(details.last().count(QStringLiteral("E%1-").arg(events, 2, 10, QLatin1Char('0'))),
             perEvent);
}

void TestScheduleCompile::aPlayerInTwoEventsWaitsForAnotherSlot_data() {
    QTest::addColumn<QList<int>>("alsoInKnockout");
    QTest::addColumn<int>("firstRoundSlot");
    QTest::newRow("nobody in both events") << QList<int>{} << 1;
    QTest::newRow("one player") << QList<int>{111} << 2;
    QTest::newRow("two players") << QList<int>{111, 113} << 2;
}

void TestScheduleCompile::aPlayerInTwoEventsWaitsForAnotherSlot() {
    QFETCH(QList<int>, alsoInKnockout);
    QFETCH(int, firstRoundSlot);
    TournamentFixture fx;
    defineEvents(fx, {{1, "Plate", 0, 0}, {2, "Open", 0, 1}});
    // A sheet of 4 (players 111 to 114) and a draw of 8 whose first boxes
    // hold players of the sheet: on six courts both first rounds would
    // share the first slot.
    rrSheet(fx.session, 1, 1, 4);
    koDraw(fx.session, 2, 4);
    for (qsizetype i = 0; i < alsoInKnockout.size(); ++i)
        fx.session.events().set(Rows::koLineRow(2, koFirstLine(4, int(i) + 1)), koPlayerField(4),
                                alsoInKnockout[i]);
    const auto out = compiled(
        fx.session,
        settingsFor(fx, {listRow(fx.session, 1, false), listRow(fx.session, 2, true)}, 6, 13));
    QCOMPARE(out.placed, 13);
    QCOMPARE(out.playersPlacedTwice, 0);
    for (const Notice& n : out.notices)
        QVERIFY(n.title != QStringLiteral("Players Placed Twice"));
    // The sheet's first round takes slot 1; the draw's first round, in its
    // order, the first slot that holds none of its players, and the next
    // round the rest gap below.
    std::map<QString, std::pair<int, int>> cellOf;
    for (const GridCell& c : storedGrid(fx.session.schedule()))
        cellOf[MatchCodes::text(c.code)] = {c.row, c.court};
    QCOMPARE(cellOf["E01-S1-1v2"], std::pair(1, 1));
    QCOMPARE(cellOf["E01-S1-3v4"], std::pair(1, 2));
    const int firstCourt = firstRoundSlot == 1 ? 3 : 1;
    for (int m = 1; m <= 4; ++m)
        QCOMPARE(cellOf[QStringLiteral("E02-R4-M0%1").arg(m)],
                 std::pair(firstRoundSlot, firstCourt + m - 1));
    QCOMPARE(cellOf["E02-R5-M01"].first, firstRoundSlot + 2);
}

void TestScheduleCompile::playersPlacedTwiceNoticeFollowsTheOption_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("separateMulti");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("advice");
    QTest::newRow("one player, the option clear")
        << 1 << false << "1 player has been placed"
        << "Tick \"Separate Players in more than 1 event\" and compile again";
    QTest::newRow("two players, the option clear")
        << 2 << false << "2 players have been placed"
        << "Tick \"Separate Players in more than 1 event\" and compile again";
    QTest::newRow("two players, the option ticked")
        << 2 << true << "2 players have been placed"
        << "Drag one of each such player's matches to a free time slot.";
}

void TestScheduleCompile::playersPlacedTwiceNoticeFollowsTheOption() {
    QFETCH(int, players);
    QFETCH(bool, separateMulti);
    QFETCH(QString, told);
    QFETCH(QString, advice);
    const Notice n = ScheduleCompile::playersPlacedTwiceNotice(players, separateMulti);
    QCOMPARE(n.title, QStringLiteral("Players Placed Twice"));
    QVERIFY(n.text.startsWith(told));
    QVERIFY(n.text.contains(QStringLiteral("their matches show in red")));
    QVERIFY(n.text.contains(advice));
    // Ticked, the box does not send the director to the box already ticked.
    QCOMPARE(n.text.contains(QStringLiteral("Tick")), !separateMulti);
}

void TestScheduleCompile::theFileHoldsEveryCellOfTheCompiledSchedule() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "Plate", 0, 0}, {2, "Open", 0, 1}, {3, "Mixed", 0, 1}});
    rrSheet(fx.session, 1, 1, 6, {{1, 2}});
    rrSheet(fx.session, 1, 2, 4);
    koDraw(fx.session, 2, 3, {{3, 1}});
    koDraw(fx.session, 3, 4);
    const auto list = std::vector<std::array<int, 8>>{
        listRow(fx.session, 1, false), listRow(fx.session, 2, true), listRow(fx.session, 3, true)};
    Table& sch = fx.session.schedule();
    // A first compile on six courts, then one on three with other gaps over
    // it: the second empties what the first placed where it places nothing,
    // grows the grid and sets up the manual grid again.
    auto wide = settingsFor(fx, list, 6, 40);
    compiled(fx.session, wide);
    auto narrow = settingsFor(fx, list, 3, 40);
    narrow.gapRr = 2;
    narrow.gapKo = 1;
    const auto out = compiled(fx.session, narrow);
    QVERIFY(out.placed > 0);
    const std::vector<std::vector<QVariant>> inMemory = rowsOf(sch);
    // Each placed match is in its cell, every other court cell of the grid
    // is empty.
    std::set<std::pair<int, int>> placed;
    for (const GridCell& c : storedGrid(sch))
        placed.insert({c.row, c.court});
    QCOMPARE(int(placed.size()), out.placed);
    for (int r = 1; r <= sch.toInt(1, SC::GridRows); ++r)
        for (int c = 1; c <= 100; ++c)
            QCOMPARE(sch.isEmpty(r, Rows::schCourtField(c)), !placed.count({r, c}));
    // The file holds every cell the copy holds, value and type alike.
    fx.reopen();
    QCOMPARE(firstDifference(fx.session.schedule(), inMemory), QString());
}

void TestScheduleCompile::aHalfScoredRoundRobinMatchStaysToPlay_data() {
    QTest::addColumn<QString>("games2v3");
    QTest::addColumn<QString>("games3v2");
    QTest::addColumn<bool>("played");
    // 0 typed for one entry, the same 0 refused in the mirror cell: the
    // first stays alone.
    QTest::newRow("the first entry's cell alone") << "0"
                                                  << "" << false;
    QTest::newRow("the mirror cell alone") << ""
                                           << "0" << false;
    QTest::newRow("both cells") << "6"
                                << "2" << true;
}

// Whether a round-robin match is played is read one way by every reader:
// a match whose result is not whole is counted to play by the sheet, left
// without a played mark, due to a compile and placed by it, listed for
// placing by hand and counted to play by both times reports.
void TestScheduleCompile::aHalfScoredRoundRobinMatchStaysToPlay() {
    QFETCH(QString, games2v3);
    QFETCH(QString, games3v2);
    QFETCH(bool, played);
    TournamentFixture fx;
    Session& s = fx.session;
    defineEvents(fx, {{1, "Juniors", 0, 0}});
    addPlayers(s, {entrant(112, "Two", "Second", "S", 0, "Open", {1}),
                   entrant(113, "Three", "Third", "T", 0, "Open", {1})});
    rrSheet(s, 1, 1, 4);
    {
        TransactionGuard tx(s.db);
        Table& ev = s.events();
        ev.set(Rows::rrEntryRow(1, 1, 2), Rows::rrGamesField(3), games2v3);
        ev.set(Rows::rrEntryRow(1, 1, 3), Rows::rrGamesField(2), games3v2);
        tx.commit();
    }
    const Table& ev = s.events();
    const int toPlay = played ? 5 : 6;
    const MatchCodes::MatchCode code = MatchCodes::roundRobin(1, 1, 2, 3);
    const QString text = MatchCodes::text(code);

    // The sheet.
    const RrEventStatus status = rrEventStatus(ev, PlayerIndex(s.players()), 1);
    QCOMPARE(status.sheets[0].toPlay, toPlay);
    // The played marks.
    QCOMPARE(PlayedMarks::isPlayed(ev, code), played);
    // The matches a compile is to place, as the stale schedule's check
    // counts them.
    bool due = false;
    for (const MatchCodes::MatchCode& c : UnplacedMatches::toPlay(s.entryFees(), ev, 1))
        due = due || MatchCodes::text(c) == text;
    QCOMPARE(due, !played);

    // A compile places the match unless it is played, and the marks that
    // follow it leave it unmarked.
    const auto out = compiled(s, settingsFor(fx, {listRow(s, 1, false)}, 2, toPlay));
    QCOMPARE(out.placed, toPlay);
    QVERIFY(out.leftOver.empty());
    bool placed = false;
    for (const GridCell& cell : storedGrid(s.schedule()))
        placed = placed || MatchCodes::text(cell.code) == text;
    QCOMPARE(placed, !played);
    PlayedMarks::update(s.schedule(), ev, 0, Placement::LastRow, 2);
    for (const GridCell& cell : storedGrid(s.schedule()))
        QVERIFY2(!cell.code.played, qPrintable(MatchCodes::text(cell.code)));

    // The list of matches to place by hand.
    std::array<bool, 61> selected{};
    SchedulingList::EventTable table{};
    selected[0] = true;
    table[0][SchedulingList::EventColumn] = 1;
    EventChoice::fill(s.schedule(), fx.eventCount, selected, table);
    const SelectionList::Shown list = SelectionList::fill(s.schedule(), s.entryFees(), ev, 1);
    bool listed = false;
    for (const auto& row : list.entries)
        for (const SelectionList::Entry& e : row)
            listed = listed || e.text == text;
    QCOMPARE(listed, !played);

    // The times reports: the event's matches, and each player's.
    const EventMatchesReport::Count count = EventMatchesReport::roundRobinSheet(ev, 1, 1);
    QCOMPARE(count.played, played ? 1 : 0);
    QCOMPARE(count.toPlay, toPlay);
    const ListContent players =
        PlayerMatchesReport::build(s.players(), s.entryFees(), ev, fx.eventCount,
                                   {true, true, true}, TimesChoices::AllPlayers);
    QCOMPARE(players.rows.size(), size_t(2));
    for (const QStringList& row : players.rows) {
        QCOMPARE(row[2], played ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(row[3], played ? QStringLiteral("2") : QStringLiteral("3"));
    }
}

QTEST_GUILESS_MAIN(TestScheduleCompile)
#include "tst_schedulecompile.moc"
