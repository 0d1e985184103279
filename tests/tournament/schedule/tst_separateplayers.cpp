#include "LargeTournament.h"
#include "platform/RandomSource.h"
#include "support/ScheduleFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/DrawMaking.h"
#include "tournament/draws/EntryOrder.h"
#include "tournament/schedule/ClashCheck.h"
#include "tournament/schedule/Estimate.h"
#include "tournament/schedule/GridCells.h"
#include "tournament/schedule/MultiEventPlayers.h"
#include "tournament/schedule/ScheduleCompile.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/store/ClockText.h"
#include "tournament/store/KoBracket.h"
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
    // The matches of the stored grid.
    std::vector<Placed> cells;
    // The lowest slot holding a match.
    int lastSlot = 0;
    // The first slot of each event's matches.
    std::map<int, int> firstSlotOf;
    // The figures of the estimate before the compile.
    Estimate::Result estimate;
};

// The compile as the window makes it: the scheduling list and the estimate
// of the chosen events, then the compile; with the option, after the list
// of players in several events.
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
    Compiled out;
    out.estimate = Estimate::compute(session, est);

    ScheduleCompile::Settings s;
    s.sizing.list = list;
    s.sizing.eventCount = eventCount;
    s.sizing.courts = setUp.courts;
    s.sizing.timePerCourt = out.estimate.timePerCourt;
    s.sizing.matchMinutes = out.estimate.matchMinutes;
    s.sizing.averageMinutes = out.estimate.averageMinutes;
    s.sizing.dayStart = est.dayStart;
    s.sizing.dayFinish = est.dayFinish;
    s.gapRr = setUp.gapRr;
    s.gapKo = setUp.gapKo;
    s.separateMulti = setUp.separate;

    if (setUp.separate &&
        MultiEventPlayers::list(session.players(), session.entryFees(), session.events(),
                                eventCount, in.selected, SchedulingList::eventTable(session, in))
            .rows.empty())
        qFatal("nobody is in more than one event");
    if (!action(session, [&] { out.outcome = ScheduleCompile::compile(session, s); }))
        qFatal("the compile failed");
    out.cells = storedGrid(session.schedule());
    for (const Placed& c : out.cells) {
        out.lastSlot = std::max(out.lastSlot, c.row);
        auto [first, fresh] = out.firstSlotOf.try_emplace(c.code.event, c.row);
        if (!fresh)
            first->second = std::min(first->second, c.row);
    }
    return out;
}

// The players of each slot, by number.
std::map<int, std::multiset<int>> playersBySlot(const std::vector<Placed>& cells) {
    std::map<int, std::multiset<int>> inSlot;
    for (const Placed& c : cells)
        for (int n : GridCells::numbersOf(c.players))
            inSlot[c.row].insert(n);
    return inSlot;
}

// Each player standing in two matches of one time slot, as "slot: player".
QStringList placedTwice(const std::vector<Placed>& cells) {
    QStringList out;
    for (const auto& [slot, numbers] : playersBySlot(cells))
        for (int n : std::set<int>(numbers.begin(), numbers.end()))
            if (numbers.count(n) > 1)
                out << QStringLiteral("%1: %2").arg(slot).arg(n);
    return out;
}

// Each player standing in matches of two consecutive slots, as "slot and
// the next: player".
QStringList inConsecutiveSlots(const std::vector<Placed>& cells) {
    const auto inSlot = playersBySlot(cells);
    QStringList out;
    for (const auto& [slot, numbers] : inSlot) {
        const auto next = inSlot.find(slot + 1);
        if (next == inSlot.end())
            continue;
        for (int n : std::set<int>(numbers.begin(), numbers.end()))
            if (next->second.count(n))
                out << QStringLiteral("%1 and %2: %3").arg(slot).arg(slot + 1).arg(n);
    }
    return out;
}

// The cells the grids' clash check marks on the stored automatic grid.
int clashMarks(const Session& session) {
    const auto sizes = ScheduleSettings::gridSizes(session.schedule());
    return int(ClashCheck::check(
                   GridCells(session.schedule(), Rows::schAutoRow(0), sizes.autoRows, sizes.courts),
                   session.entryFees(), true)
                   .clashes.size());
}

// Which event's match stands in the first cell of the grid; 0 when none.
int firstEvent(const std::vector<Placed>& cells) {
    for (const Placed& c : cells)
        if (c.row == 1 && c.court == 1)
            return c.code.event;
    return 0;
}

// The label of a slot of the automatic grid.
QString labelOf(const Session& session, int slot) {
    return session.schedule().text(Rows::schAutoRow(slot), 0);
}

// The players of an event's draw, by number: the boxes of a knock-out
// draw's rounds (byes stand in the second, winners in the later ones), the
// entries of a round robin's sheets.
std::set<int> drawPlayers(const Table& events, int event, bool knockout) {
    std::set<int> out;
    auto take = [&](int n) {
        if (n > 0)
            out.insert(n);
    };
    if (knockout) {
        for (int line = 0; line < KoBracket::Lines; ++line)
            for (int round = 1; round <= KoBracket::FinalRound; ++round) {
                const int base = Rows::koGroupBase(KoBracket::codeOf(round));
                take(events.toInt(Rows::koLineRow(event, line), base + EV::KoPlayerNumber));
                take(events.toInt(Rows::koLineRow(event, line), base + EV::KoPartnerNumber));
            }
        return out;
    }
    for (int sheet = 1; sheet <= 8; ++sheet)
        for (int p = 1; p <= 8; ++p) {
            take(events.toInt(Rows::rrEntryRow(event, sheet, p), EV::RrPlayerNumber));
            take(events.toInt(Rows::rrEntryRow(event, sheet, p), EV::RrPartnerNumber));
        }
    return out;
}

} // namespace

// "Separate Players in more than 1 event" keeps every player out of the
// slot of his other matches and the slots beside them, whoever the draws
// name, while the events keep the scheduling list's order and the schedule
// its length; without the option no slot holds a player twice. The
// benchmark's generated tournament, on which the large compile is checked,
// holds draws made from each event's entries.
class TestSeparatePlayers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eventsSharingPlayers_data();
    void eventsSharingPlayers();
    void aClubDayFitsItsDay();
    void theGeneratedDrawsHoldTheirEntries();
    void theGeneratedTournamentOnThirtyCourts();

private:
    QTemporaryDir dir_;
    QString generated_;
};

void TestSeparatePlayers::initTestCase() {
    QVERIFY(dir_.isValid());
    generated_ = dir_.filePath(QStringLiteral("Corv.mdb"));
    makeLargeTournament(generated_);
}

void TestSeparatePlayers::eventsSharingPlayers_data() {
    QTest::addColumn<int>("courts");
    QTest::newRow("2 courts") << 2;
    QTest::newRow("10 courts") << 10;
}

// Round-robin event 1 (sheets of 4: players 111 to 114 and 121 to 124),
// knock-out events 2 (a draw of 8: 201 to 208) and 3 (a draw of 4: 301 to
// 304, the one priority), round-robin event 4 (a sheet of 5: 411 to 415).
// Able (111) is entered in events 1 and 2 and stands in both draws; Baker
// (901) is entered in events 3 and 4 and stands in both. Player 203 of
// event 2 also stands in event 4 without being entered in it, so that only
// the draws know him.
void TestSeparatePlayers::eventsSharingPlayers() {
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
        for (int e : {1, 4})
            storeToPlay(s, e, false);
        for (int e : {2, 3})
            storeToPlay(s, e, true);
    }));
    const int due = 2 * 6 + 7 + 3 + 10;

    const Compiled plain = compileAsTheWindowDoes(s, fx.eventCount, {courts, false, {3}});
    const Compiled apart = compileAsTheWindowDoes(s, fx.eventCount, {courts, true, {3}});
    for (const Compiled* c : {&plain, &apart}) {
        QCOMPARE(c->outcome.placed, due);
        QVERIFY(c->outcome.leftOver.empty());
        // No slot holds one player twice, and nothing needs telling.
        QCOMPARE(placedTwice(c->cells), QStringList());
        QCOMPARE(c->outcome.playersPlacedTwice, 0);
        for (const Notice& n : c->outcome.notices)
            QVERIFY(n.title != QStringLiteral("Players Placed Twice"));
        // The priority event takes the first cell.
        QCOMPARE(firstEvent(c->cells), 3);
    }
    // With the option no player stands in two consecutive slots either,
    // those only the draws name included, and the clash check marks
    // nothing.
    QCOMPARE(inConsecutiveSlots(apart.cells), QStringList());
    QCOMPARE(clashMarks(s), 0);
    // The day is hardly longer for it.
    QVERIFY2(
        apart.lastSlot * 100 <= plain.lastSlot * 115,
        qPrintable(
            QStringLiteral("%1 slots apart, %2 plain").arg(apart.lastSlot).arg(plain.lastSlot)));
}

// A club's day: 31 players (men 1 to 16, women 17 to 31) in six events, 60
// matches, the draws made from the entries: every player in two or three
// events (a singles, a doubles, the mixed or the men's plate). With the
// option, on 8 courts and both rest gaps of one slot, the whole schedule
// stands on its first day, every player apart.
void TestSeparatePlayers::aClubDayFitsItsDay() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "Mens Singles", 0, 1},
                      {2, "Womens Singles", 1, 1},
                      {3, "Mens Doubles", 2, 1},
                      {4, "Womens Doubles", 3, 0},
                      {5, "Mixed Doubles", 4, 1},
                      {6, "Mens Plate", 0, 0}});
    Session& s = fx.session;
    std::vector<PlayerSpec> players;
    for (int n = 1; n <= 16; ++n) {
        QList<int> events{1};
        if (n <= 14)
            events << 3;
        events << (n <= 8 ? 5 : 6);
        players.push_back(entrant(n, QStringLiteral("Man%1").arg(n), QStringLiteral("Al"), "", 0,
                                  "Open", events, n <= 14 ? (n % 2 ? n + 1 : n - 1) : 0,
                                  n <= 8 ? n + 23 : 0));
    }
    for (int n = 17; n <= 31; ++n) {
        QList<int> events{2};
        if (n <= 24)
            events << 4;
        if (n >= 24)
            events << 5;
        players.push_back(entrant(n, QStringLiteral("Woman%1").arg(n), QStringLiteral("Bo"), "", 1,
                                  "Open", events, n <= 24 ? (n % 2 ? n + 1 : n - 1) : 0,
                                  n >= 24 ? n - 23 : 0));
    }
    addPlayers(s, players);
    const std::map<int, RrPlacement::SheetSizes> sheets = {{4, {4, 0, 0, 0, 0, 0, 0, 0}},
                                                           {6, {4, 4, 0, 0, 0, 0, 0, 0}}};
    fx.random.seed(7);
    for (int e = 1; e <= 6; ++e) {
        const RrPlacement::SheetSizes made =
            sheets.count(e) ? sheets.at(e) : RrPlacement::SheetSizes{};
        QVERIFY(!DrawMaking::refusal(s, e, made));
        QVERIFY(action(s, [&] {
            DrawMaking::makeDraw(s, fx.matchesToPlay, fx.random, e, {true, true, false}, made);
        }));
    }

    const Compiled apart = compileAsTheWindowDoes(s, 6, {8, true, {}, 1, 1});
    QCOMPARE(apart.estimate.total, 60);
    QCOMPARE(apart.outcome.placed, 60);
    QVERIFY(apart.outcome.leftOver.empty());
    QCOMPARE(clashMarks(s), 0);
    QVERIFY2(labelOf(s, apart.lastSlot).startsWith(QStringLiteral("Day 01")),
             qPrintable(labelOf(s, apart.lastSlot)));
    QCOMPARE(apart.outcome.days, QStringLiteral("1"));
}

// Every draw of the generated tournament holds the event's entries and no
// one else, as making the draw from them leaves it.
void TestSeparatePlayers::theGeneratedDrawsHoldTheirEntries() {
    Session s;
    s.dbFile = generated_;
    s.layoutDir = dir_.path();
    s.open();
    const int events = s.entryFees().toInt(Rows::Settings, EF::NumberOfEvents);
    QCOMPARE(events, 40);
    for (int e = 1; e <= events; ++e) {
        const bool knockout = e % 2 == 1;
        QCOMPARE(s.entryFees().toInt(Rows::eventRow(e), EF::EventKoRr), knockout ? 1 : 0);
        std::set<int> entered;
        for (int row : EntryOrder::enteredRows(s.players(), e))
            entered.insert(s.players().toInt(row, PD::PlayerNumber));
        QVERIFY(!entered.empty());
        QCOMPARE(drawPlayers(s.events(), e, knockout), entered);
        const int entries =
            DrawMaking::entryCount(s.players(), e, DrawMaking::entryKindOf(s.entryFees(), e));
        QVERIFY(entries <= 64);
        if (knockout) {
            QCOMPARE(s.events().toInt(Rows::koBlockRow(e), EV::KoEntries), entries);
            continue;
        }
        int placed = 0;
        for (int sheet = 1; sheet <= 8; ++sheet)
            placed += s.events().toInt(Rows::rrSheetRow(e, sheet), EV::RrSheetEntries);
        QCOMPARE(placed, entries);
    }
    // The full draws the benchmark works on.
    QCOMPARE(s.events().toInt(Rows::koBlockRow(FullDrawEvent), EV::KoEntries), 64);
    for (int e : FullRoundRobinEvents)
        for (int sheet = 1; sheet <= 8; ++sheet)
            QCOMPARE(s.events().toInt(Rows::rrSheetRow(e, sheet), EV::RrSheetEntries), 8);
}

// The generated tournament on 30 courts, both rest gaps of two and
// priorities for events 5 and 12, as a director compiled it, without the
// option and with it.
void TestSeparatePlayers::theGeneratedTournamentOnThirtyCourts() {
    const QString path = dir_.filePath(QStringLiteral("Thirty.mdb"));
    QVERIFY(QFile::copy(generated_, path));
    Session s;
    s.dbFile = path;
    s.layoutDir = dir_.path();
    s.open();
    const int events = s.entryFees().toInt(Rows::Settings, EF::NumberOfEvents);

    const Compiled plain = compileAsTheWindowDoes(s, events, {30, false, {5, 12}});
    QVERIFY(plain.cells.size() > 4000);
    QCOMPARE(placedTwice(plain.cells), QStringList());
    QCOMPARE(plain.firstSlotOf.at(5), 1);
    QCOMPARE(plain.firstSlotOf.at(12), 2);
    // The days and the last finish follow the grid, which runs past the
    // playing time's slots: told once, and kept as the sizing's own.
    const auto lastSlot =
        ClockText::slotTimes(plain.lastSlot, 540, 1080, plain.estimate.averageMinutes).back();
    QVERIFY(lastSlot.day > plain.estimate.days.toInt());
    QCOMPARE(plain.outcome.days, QString::number(lastSlot.day));
    QCOMPARE(plain.outcome.lastFinish,
             ClockText::hhmm(lastSlot.minutes + plain.estimate.averageMinutes));
    QVERIFY(plain.outcome.extraSlots);
    QCOMPARE(
        std::count_if(plain.outcome.notices.begin(), plain.outcome.notices.end(),
                      [](const Notice& n) { return n.title == QStringLiteral("Extra Added"); }),
        1);
    const Table& sch = s.schedule();
    QCOMPARE(sch.toInt(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots), 1);
    QCOMPARE(sch.text(ScheduleSettings::ScheduleDaysRecord, SC::ScheduleDays), plain.outcome.days);
    QCOMPARE(sch.text(ScheduleSettings::ScheduleFinishRecord, SC::ScheduleFinish),
             plain.outcome.lastFinish);

    const Compiled apart = compileAsTheWindowDoes(s, events, {30, true, {5, 12}});
    QCOMPARE(placedTwice(apart.cells), QStringList());
    QCOMPARE(inConsecutiveSlots(apart.cells), QStringList());
    QCOMPARE(clashMarks(s), 0);
    QCOMPARE(apart.outcome.playersPlacedTwice, 0);
    // The priorities lead as in the plain compile.
    QCOMPARE(apart.firstSlotOf.at(5), 1);
    QCOMPARE(apart.firstSlotOf.at(12), 2);
    // As many matches placed, in hardly more slots.
    QCOMPARE(apart.outcome.placed, plain.outcome.placed);
    QVERIFY(apart.outcome.leftOver.empty());
    QVERIFY2(
        apart.lastSlot * 100 <= plain.lastSlot * 115,
        qPrintable(
            QStringLiteral("%1 slots apart, %2 plain").arg(apart.lastSlot).arg(plain.lastSlot)));
}

QTEST_GUILESS_MAIN(TestSeparatePlayers)
#include "tst_separateplayers.moc"
