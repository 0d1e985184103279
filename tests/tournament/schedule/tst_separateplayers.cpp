#include "LargeTournament.h"
#include "support/ScheduleFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/schedule/CompileBands.h"
#include "tournament/schedule/Estimate.h"
#include "tournament/schedule/GridCells.h"
#include "tournament/schedule/MultiEventPlayers.h"
#include "tournament/schedule/ScheduleCompile.h"
#include "tournament/store/MatchesToPlay.h"

#include <QTest>
#include <map>
#include <set>

using namespace TestSupport;
using namespace ScheduleFixtures;

namespace {

using Placed = Placement::PlacedMatch;

// The set-up of the pre-scheduling window at a compile: every event chosen,
// the courts, both rest gaps, "Separate Players in more than 1 event" and
// the events given a priority.
struct SetUp {
    int courts = 10;
    bool separate = false;
    std::vector<int> priorities;
    int gapRr = 2;
    int gapKo = 2;
};

struct Compiled {
    ScheduleCompile::Outcome outcome;
    // The band of each event or sheet the bands placed: event, sheet (0
    // for a knock-out event) and the band from 0.
    std::map<std::pair<int, int>, int> bandOf;
};

// The compile as the window makes it: the scheduling list and the estimate
// of the chosen events, then the plain compile or, with the option, the
// list of players in several events and its bands.
Compiled compileAsTheWindowDoes(Session& session, int eventCount, const SetUp& setUp) {
    SchedulingList::Inputs in;
    in.eventCount = eventCount;
    for (int e = 1; e <= eventCount; ++e)
        in.selected[size_t(e - 1)] = true;
    for (size_t p = 0; p < setUp.priorities.size(); ++p)
        in.priorities[p] = setUp.priorities[p];
    gatherMatchesToPlay(session, eventCount, in.toPlay);
    const SchedulingList::List list = SchedulingList::build(session, in);

    Estimate::Inputs est;
    est.eventCount = eventCount;
    est.selected = in.selected;
    for (int e = 1; e <= eventCount; ++e)
        est.knockout[size_t(e - 1)] =
            session.entryFees().toInt(Rows::eventRow(e), EF::EventKoRr) == 1;
    est.categoryTicked.fill(true);
    est.courts = setUp.courts;
    est.dayStart = 540;
    est.dayFinish = 1080;
    const Estimate::Result estimate = Estimate::compute(session, est);

    ScheduleCompile::Settings s;
    s.sizing.list = list;
    s.sizing.eventCount = eventCount;
    s.sizing.courts = setUp.courts;
    s.sizing.timePerCourt = estimate.timePerCourt;
    s.sizing.matchMinutes = estimate.matchMinutes;
    s.sizing.averageMinutes = estimate.averageMinutes;
    s.sizing.dayStart = est.dayStart;
    s.sizing.dayFinish = est.dayFinish;
    s.gapRr = setUp.gapRr;
    s.gapKo = setUp.gapKo;
    s.separateMulti = setUp.separate;

    Compiled out;
    const bool done = action(session, [&] {
        if (!setUp.separate) {
            out.outcome = ScheduleCompile::compile(session, s);
            return;
        }
        MultiEventPlayers::Listing listing = MultiEventPlayers::list(
            session.players(), session.entryFees(), session.events(), eventCount, in.selected,
            SchedulingList::eventTable(session, in));
        if (listing.rows.empty())
            qFatal("nobody is in more than one event");
        const CompileBands::Plan plan = CompileBands::plan(listing.rows, listing.maxOrder, list);
        for (size_t b = 0; b < plan.bands.size(); ++b)
            for (const SchedulingList::List& pass : plan.bands[b].passes)
                for (const auto& row : pass) {
                    const int e = row[SchedulingList::EventColumn];
                    if (e == 0)
                        continue;
                    if (row[SchedulingList::DrawTypeColumn] != 0) {
                        out.bandOf[{e, 0}] = int(b);
                        continue;
                    }
                    for (int sheet = 1; sheet <= 8; ++sheet)
                        if (SchedulingList::codeHasSheet(row[SchedulingList::SheetsColumn], sheet))
                            out.bandOf[{e, sheet}] = int(b);
                }
        out.outcome = ScheduleCompile::compileInBands(session, s, plan);
    });
    if (!done)
        qFatal("the compile failed");
    return out;
}

// Each player standing in two matches of one time slot, as "slot: player".
QStringList placedTwice(const std::vector<Placed>& cells) {
    std::map<int, std::multiset<int>> inSlot;
    for (const Placed& c : cells)
        for (int n : GridCells::numbersOf(c.players))
            inSlot[c.row].insert(n);
    QStringList out;
    for (const auto& [slot, numbers] : inSlot)
        for (int n : std::set<int>(numbers.begin(), numbers.end()))
            if (numbers.count(n) > 1)
                out << QStringLiteral("%1: %2").arg(slot).arg(n);
    return out;
}

// The first and last slot of each band's matches, over every court.
std::map<int, std::pair<int, int>> bandSpans(const std::vector<Placed>& cells,
                                             const std::map<std::pair<int, int>, int>& bandOf) {
    std::map<int, std::pair<int, int>> spans;
    for (const Placed& c : cells) {
        const bool knockout = c.code.kind == MatchCodes::MatchCode::Knockout;
        const auto it = bandOf.find({c.code.event, knockout ? 0 : c.code.sheet});
        if (it == bandOf.end())
            continue;
        auto [span, fresh] = spans.try_emplace(it->second, std::pair{c.row, c.row});
        if (!fresh)
            span->second = {std::min(span->second.first, c.row),
                            std::max(span->second.second, c.row)};
    }
    return spans;
}

// Which event's match stands in the first cell of the grid; 0 when none.
int firstEvent(const std::vector<Placed>& cells) {
    for (const Placed& c : cells)
        if (c.row == 1 && c.court == 1)
            return c.code.event;
    return 0;
}

} // namespace

// A compile never puts a player in two matches of one time slot, whatever
// its options; with "Separate Players in more than 1 event" its bands follow
// one another on every court, and the events given a priority lead.
class TestSeparatePlayers : public QObject {
    Q_OBJECT
private slots:
    void eventsSharingPlayers_data();
    void eventsSharingPlayers();
    void theGeneratedTournamentOnTenCourts();
};

void TestSeparatePlayers::eventsSharingPlayers_data() {
    QTest::addColumn<bool>("separate");
    QTest::addColumn<int>("courts");
    for (const bool separate : {false, true})
        for (const int courts : {2, 10})
            QTest::addRow("%s, %d courts", separate ? "separated" : "plain", courts)
                << separate << courts;
}

// Round-robin event 1 (sheets of 4: players 111 to 114 and 121 to 124),
// knock-out events 2 (a draw of 8: 201 to 208) and 3 (a draw of 4: 301 to
// 304, the one priority), round-robin event 4 (a sheet of 5: 411 to 415).
// Able (111) is entered in events 1 and 2 and stands in both draws; Baker
// (901) is entered in events 3 and 4 and stands in both. Players 122 and 203
// also stand in event 4 without being entered in it, so that only the draws
// know them. The list of players numbers event 1's sheet 1 and event 3 as
// band 1, Able's row first, and events 2 and 4 as band 2.
void TestSeparatePlayers::eventsSharingPlayers() {
    QFETCH(bool, separate);
    QFETCH(int, courts);
    TournamentFixture fx;
    defineEvents(fx,
                 {{1, "Plate", 0, 0}, {2, "Open", 0, 1}, {3, "Cup", 0, 1}, {4, "Veterans", 0, 0}});
    Session& s = fx.session;
    addPlayers(s, {entrant(111, "Able", "Al", "", 0, "Open", {1, 2}),
                   entrant(901, "Baker", "Bo", "", 0, "Open", {3, 4})});
    rrSheet(s, 1, 1, 4);
    rrSheet(s, 1, 2, 4);
    koDraw(s, 2, 4);
    koDraw(s, 3, 5);
    rrSheet(s, 4, 1, 5);
    QVERIFY(action(s, [&] {
        Table& ev = s.events();
        ev.set(Rows::koLineRow(2, koFirstLine(4, 1)), koPlayerField(4), 111);
        ev.set(Rows::koLineRow(3, koFirstLine(5, 1)), koPlayerField(5), 901);
        ev.set(Rows::rrEntryRow(4, 1, 1), EV::RrPlayerNumber, 901);
        ev.set(Rows::rrEntryRow(4, 1, 2), EV::RrPlayerNumber, 203);
        ev.set(Rows::rrEntryRow(4, 1, 3), EV::RrPlayerNumber, 122);
        for (int e : {1, 4})
            storeToPlay(s, e, false);
        for (int e : {2, 3})
            storeToPlay(s, e, true);
    }));
    const int due = 2 * 6 + 7 + 3 + 10;

    const Compiled compiled = compileAsTheWindowDoes(s, fx.eventCount, {courts, separate, {3}});
    const ScheduleCompile::Outcome& out = compiled.outcome;
    const std::vector<Placed> cells = storedGrid(s.schedule());
    QCOMPARE(out.placed + int(out.leftOver.size()), due);
    QCOMPARE(int(cells.size()), out.placed);

    // No slot holds one player twice, and nothing needs telling.
    QCOMPARE(placedTwice(cells), QStringList());
    QCOMPARE(out.playersPlacedTwice, 0);
    for (const Notice& n : out.notices)
        QVERIFY(n.title != QStringLiteral("Players Placed Twice"));

    // The priority event takes the first cell.
    QCOMPARE(firstEvent(cells), 3);

    if (!separate)
        return;
    // Each band begins below the last slot of the band before, on every
    // court, one slot free between them.
    const auto spans = bandSpans(cells, compiled.bandOf);
    QCOMPARE(int(spans.size()), 2);
    QCOMPARE(spans.at(0).first, 1);
    QVERIFY2(spans.at(1).first == spans.at(0).second + 2,
             qPrintable(QStringLiteral("band 1 takes slots %1 to %2, band 2 from %3")
                            .arg(spans.at(0).first)
                            .arg(spans.at(0).second)
                            .arg(spans.at(1).first)));
    // Within band 1 the priority event goes first: both its semi-finals
    // share slot 1.
    for (const Placed& c : cells)
        if (c.code.event == 3 && c.code.round == 5)
            QCOMPARE(c.row, 1);
}

// The generated tournament of 1,000 players and 40 events (its draws take
// players whatever events they entered) on ten courts, both rest gaps of
// two and priorities for events 5 and 9, as a director compiled it.
void TestSeparatePlayers::theGeneratedTournamentOnTenCourts() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Corv.mdb"));
    makeLargeTournament(path);
    Session s;
    s.dbFile = path;
    s.layoutDir = dir.path();
    s.open();
    const int events = s.entryFees().toInt(Rows::Settings, EF::NumberOfEvents);
    QCOMPARE(events, 40);

    const Compiled compiled = compileAsTheWindowDoes(s, events, {10, true, {5, 9}});
    const std::vector<Placed> cells = storedGrid(s.schedule());
    QVERIFY(cells.size() > 2500);
    QCOMPARE(placedTwice(cells), QStringList());
    QCOMPARE(compiled.outcome.playersPlacedTwice, 0);
    // The bands follow one another, one slot free between them.
    const auto spans = bandSpans(cells, compiled.bandOf);
    QVERIFY(spans.size() > 1);
    for (auto it = spans.begin(); std::next(it) != spans.end(); ++it)
        QVERIFY(std::next(it)->second.first >= it->second.second + 2);
    // Each priority event leads its band: the band's first cell is its.
    for (const int priority : {5, 9}) {
        const int band = compiled.bandOf.at({priority, 0});
        const int start = spans.at(band).first;
        int leading = 0;
        for (const Placed& c : cells)
            if (c.row == start && c.court == 1)
                leading = c.code.event;
        QCOMPARE(leading, priority);
    }
}

QTEST_GUILESS_MAIN(TestSeparatePlayers)
#include "tst_separateplayers.moc"
