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
#include "tournament/schedule/ScheduledMatches.h"
#include "tournament/store/ClockText.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/MatchesToPlay.h"
#include "tournament/store/SettingsFields.h"

#include <QTest>
#include <algorithm>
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

// The players who may still stand in a knock-out match, from the draw: on
// the match's lines, each player in a box of its round or an earlier one
// whose match has no winner yet (a player who won stands in the next box,
// one who lost under another), with his partner.
std::set<int> mayReachKnockout(const Table& events, const MatchCodes::MatchCode& code) {
    std::set<int> out;
    const int span = 1 << code.round;
    const int top = span * (code.match - 1);
    for (int round = 1; round <= code.round; ++round) {
        const int step = 1 << (round - 1);
        const int base = Rows::koGroupBase(KoBracket::codeOf(round));
        for (int line = top; line < top + span; line += step) {
            const int player =
                events.toInt(Rows::koLineRow(code.event, line), base + EV::KoPlayerNumber);
            if (player == 0)
                continue;
            if (round < code.round) {
                const int winnerLine = line - line % (2 * step);
                const int next = Rows::koGroupBase(KoBracket::codeOf(round + 1));
                if (events.toInt(Rows::koLineRow(code.event, winnerLine),
                                 next + EV::KoPlayerNumber) != 0)
                    continue;
            }
            // A missing member of a pair (-1) is no one.
            for (int n : {player, events.toInt(Rows::koLineRow(code.event, line),
                                               base + EV::KoPartnerNumber)})
                if (n > 0)
                    out.insert(n);
        }
    }
    return out;
}

// Whether a knock-out match waits on an earlier result: a box of its round
// holds no one yet.
bool waiting(const Table& events, const MatchCodes::MatchCode& code) {
    if (code.kind != MatchCodes::MatchCode::Knockout)
        return false;
    const int base = Rows::koGroupBase(KoBracket::codeOf(code.round));
    const int top = (1 << code.round) * (code.match - 1);
    for (int line : {top, top + (1 << (code.round - 1))})
        if (events.toInt(Rows::koLineRow(code.event, line), base + EV::KoPlayerNumber) == 0)
            return true;
    return false;
}

// Each pair of matches of two events in one slot or two slots side by side,
// one of them waiting on an earlier result, that share a player who may
// still stand in both, as "slot code and slot code: players".
QStringList dueInTwoPlaces(const Table& events, const std::vector<Placed>& cells) {
    struct Cell {
        const Placed* match;
        std::set<int> mayPlay;
        bool waits;
    };
    std::map<int, std::vector<Cell>> bySlot;
    for (const Placed& c : cells) {
        Cell cell{&c, {}, waiting(events, c.code)};
        if (cell.waits)
            cell.mayPlay = mayReachKnockout(events, c.code);
        else
            for (int n : GridCells::numbersOf(c.players))
                if (n > 0)
                    cell.mayPlay.insert(n);
        bySlot[c.row].push_back(cell);
    }
    QStringList out;
    for (const auto& [slot, here] : bySlot)
        for (int other : {slot, slot + 1}) {
            const auto there = bySlot.find(other);
            if (there == bySlot.end())
                continue;
            for (size_t i = 0; i < here.size(); ++i)
                for (size_t j = other == slot ? i + 1 : 0; j < there->second.size(); ++j) {
                    const Cell& a = here[i];
                    const Cell& b = there->second[j];
                    if (!(a.waits || b.waits) || a.match->code.event == b.match->code.event)
                        continue;
                    QStringList shared;
                    for (int n : a.mayPlay)
                        if (b.mayPlay.count(n))
                            shared << QString::number(n);
                    if (!shared.isEmpty())
                        out << QStringLiteral("%1 %2 and %3 %4: %5")
                                   .arg(slot)
                                   .arg(MatchCodes::text(a.match->code))
                                   .arg(other)
                                   .arg(MatchCodes::text(b.match->code))
                                   .arg(shared.join(QLatin1Char(' ')));
                }
        }
    return out;
}
// Each placed match whose players, as the grid names them, are not those
// the draws hold, as the schedules read them (a missing member of a pair is
// written "000").
QStringList playersNotAsTheDrawsHold(const Table& events, const std::vector<Placed>& cells) {
    QStringList out;
    for (const Placed& c : cells) {
        const QString held = MatchCodes::playersText(ScheduledMatches::playersOf(events, c.code));
        if (MatchCodes::playersText(c.players) != held)
            out << MatchCodes::text(c.code) + QStringLiteral(": ") +
                       MatchCodes::playersText(c.players) + QStringLiteral(", not ") + held;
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
    void aClubDayTakesWhatItsBusiestPlayersNeed();
    void aFinalKeptFromThoseWhoMayReachIt_data();
    void aFinalKeptFromThoseWhoMayReachIt();
    void theGeneratedDrawsHoldTheirEntries();
    void theGeneratedTournamentOnThirtyCourts();
    void theGeneratedTournamentFillsTenCourts();

private:
    // Opens a copy of the generated tournament under `name`; false when it
    // cannot be copied.
    bool openCopy(Session& s, const QString& name);

    QTemporaryDir dir_;
    QString generated_;
};

bool TestSeparatePlayers::openCopy(Session& s, const QString& name) {
    const QString path = dir_.filePath(name);
    if (!QFile::copy(generated_, path))
        return false;
    s.dbFile = path;
    s.layoutDir = dir_.path();
    s.open();
    return true;
}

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
    QCOMPARE(dueInTwoPlaces(s.events(), apart.cells), QStringList());
    // The day is longer for it, since a player in two events also waits out
    // the knock-out matches he may still reach: on draws this small, the
    // few players in two events bear the whole of it.
    QVERIFY2(
        apart.lastSlot * 100 <= plain.lastSlot * 150,
        qPrintable(
            QStringLiteral("%1 slots apart, %2 plain").arg(apart.lastSlot).arg(plain.lastSlot)));
}

// A club's day: 31 players (men 1 to 16, women 17 to 31) in six events, 60
// matches, the draws made from the entries: every player in two or three
// events (a singles, a doubles, the mixed or the men's plate). With the
// option, on 8 courts and both rest gaps of one slot, every player apart,
// those who may still reach a match included, the schedule takes hardly
// more slots than its busiest players need: the matches a player may still
// play, each in a slot of its own with a free slot between (a man in three
// knock-out draws may play ten matches, nineteen slots: more than the day
// holds).
void TestSeparatePlayers::aClubDayTakesWhatItsBusiestPlayersNeed() {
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
            DrawMaking::makeDraw(s, fx.random, e, {true, true, false}, made);
        }));
    }

    const Compiled apart = compileAsTheWindowDoes(s, 6, {8, true, {}, 1, 1});
    QCOMPARE(apart.estimate.total, 60);
    QCOMPARE(apart.outcome.placed, 60);
    QVERIFY(apart.outcome.leftOver.empty());
    QCOMPARE(clashMarks(s), 0);
    QCOMPARE(dueInTwoPlaces(s.events(), apart.cells), QStringList());
    std::map<int, int> matchesOf;
    for (const Placed& c : apart.cells) {
        std::set<int> mayPlay;
        if (waiting(s.events(), c.code))
            mayPlay = mayReachKnockout(s.events(), c.code);
        for (int n : GridCells::numbersOf(c.players))
            mayPlay.insert(n);
        for (int n : mayPlay)
            if (n > 0)
                ++matchesOf[n];
    }
    int most = 0;
    for (const auto& [player, matches] : matchesOf)
        most = std::max(most, matches);
    QVERIFY2(apart.lastSlot <= 2 * most,
             qPrintable(QStringLiteral("%1 slots for at most %2 matches a player")
                            .arg(apart.lastSlot)
                            .arg(most)));
    // The days told are those of the last match's slot.
    QCOMPARE(apart.outcome.days, QString::number(labelOf(s, apart.lastSlot).mid(4, 2).toInt()));
}

void TestSeparatePlayers::aFinalKeptFromThoseWhoMayReachIt_data() {
    QTest::addColumn<int>("courts");
    QTest::newRow("2 courts") << 2;
    QTest::newRow("8 courts") << 8;
}

// A club's knock-out event 1 (a draw of 8, players 101 to 108) with its
// quarter-finals played: the semi-finalists 101, 103, 105 and 107 wait on
// their semi-finals, and the final on both. Each semi-finalist also plays
// round-robin event 2, on a sheet of 4 of his own with three others. With
// the option, whoever wins a semi-final is due nowhere else in the final's
// slot or the slots beside it, on 2 courts as on 8; the knock-out event,
// given the priority, goes first.
void TestSeparatePlayers::aFinalKeptFromThoseWhoMayReachIt() {
    QFETCH(int, courts);
    TournamentFixture fx;
    defineEvents(fx, {{1, "Club Singles", 0, 1}, {2, "Club Round Robin", 0, 0}});
    Session& s = fx.session;
    const std::vector<int> semiFinalists{101, 103, 105, 107};
    addPlayers(s, {entrant(101, "Abbott", "Al", "", 0, "Open", {1, 2}),
                   entrant(103, "Adams", "Bo", "", 0, "Open", {1, 2}),
                   entrant(105, "Allen", "Cy", "", 0, "Open", {1, 2}),
                   entrant(107, "Archer", "Di", "", 0, "Open", {1, 2})});
    koDraw(s, 1, 4, {{4, 1}, {4, 2}, {4, 3}, {4, 4}});
    for (int sheet = 1; sheet <= 4; ++sheet)
        rrSheet(s, 2, sheet, 4);
    QVERIFY(action(s, [&] {
        for (int sheet = 1; sheet <= 4; ++sheet)
            s.events().set(Rows::rrEntryRow(2, sheet, sheet), EV::RrPlayerNumber,
                           semiFinalists[size_t(sheet - 1)]);
        storeToPlay(s, 1, true);
        storeToPlay(s, 2, false);
    }));

    const Compiled apart = compileAsTheWindowDoes(s, fx.eventCount, {courts, true, {1}, 1, 1});
    QCOMPARE(apart.outcome.placed, 3 + 4 * 6);
    QVERIFY(apart.outcome.leftOver.empty());
    const auto isFinal = [](const Placed& c) { return c.code.event == 1 && c.code.round == 6; };
    const auto final = std::find_if(apart.cells.begin(), apart.cells.end(), isFinal);
    QVERIFY(final != apart.cells.end());
    const std::set<int> mayReach = mayReachKnockout(s.events(), final->code);
    QCOMPARE(mayReach, (std::set<int>(semiFinalists.begin(), semiFinalists.end())));
    QStringList beside;
    for (const Placed& c : apart.cells) {
        if (isFinal(c) || c.row < final->row - 1 || c.row > final->row + 1)
            continue;
        for (int n : GridCells::numbersOf(c.players))
            if (mayReach.count(n))
                beside
                    << QStringLiteral("%1 %2: %3").arg(c.row).arg(MatchCodes::text(c.code)).arg(n);
    }
    QCOMPARE(beside, QStringList());
    QCOMPARE(dueInTwoPlaces(s.events(), apart.cells), QStringList());
    QCOMPARE(inConsecutiveSlots(apart.cells), QStringList());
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
    Session s;
    QVERIFY(openCopy(s, QStringLiteral("Thirty.mdb")));
    const int events = s.entryFees().toInt(Rows::Settings, EF::NumberOfEvents);

    const Compiled plain = compileAsTheWindowDoes(s, events, {30, false, {5, 12}});
    QVERIFY(plain.cells.size() > 4000);
    QCOMPARE(placedTwice(plain.cells), QStringList());
    // Every cell names its match's players as the draws hold them: doubles,
    // byes and the missing member of a mixed pair among them.
    QCOMPARE(playersNotAsTheDrawsHold(s.events(), plain.cells), QStringList());
    QCOMPARE(plain.firstSlotOf.at(5), 1);
    QCOMPARE(plain.firstSlotOf.at(12), 2);
    // The days and the last finish follow the grid, which runs past the
    // playing time's slots: told once, and kept as the sizing's own.
    const auto lastSlot =
        ClockText::slotTimes(plain.lastSlot, 540, 1080, plain.estimate.averageMinutes).back();
    const int estimatedDays = plain.estimate.days.toInt();
    QVERIFY2(lastSlot.day > estimatedDays ||
                 (lastSlot.day == estimatedDays &&
                  lastSlot.minutes + plain.estimate.averageMinutes >
                      ClockText::parse(plain.estimate.finish).value_or(24 * 60)),
             qPrintable(QStringLiteral("slot %1 on day %2 at %3; the estimate's %4 days end %5")
                            .arg(plain.lastSlot)
                            .arg(lastSlot.day)
                            .arg(ClockText::hhmm(lastSlot.minutes))
                            .arg(plain.estimate.days, plain.estimate.finish)));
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
    // Nor anyone who may still win through to a match waiting on an earlier
    // result in that match's slot or the slots beside it.
    QCOMPARE(dueInTwoPlaces(s.events(), apart.cells), QStringList());
    QCOMPARE(clashMarks(s), 0);
    QCOMPARE(apart.outcome.playersPlacedTwice, 0);
    QCOMPARE(playersNotAsTheDrawsHold(s.events(), apart.cells), QStringList());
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

// The generated tournament on 10 courts: more matches than the grid's 300
// slots hold. The grid is full at its last slot, not grown: no "Extra
// Added", and the days stay those the matches to play need, which the box
// of the matches not placed tells.
void TestSeparatePlayers::theGeneratedTournamentFillsTenCourts() {
    Session s;
    QVERIFY(openCopy(s, QStringLiteral("Ten.mdb")));
    const int events = s.entryFees().toInt(Rows::Settings, EF::NumberOfEvents);
    const Compiled plain = compileAsTheWindowDoes(s, events, {10, false, {5, 12}});
    QCOMPARE(plain.lastSlot, Placement::LastRow);
    QVERIFY(plain.estimate.total > 3000);
    QCOMPARE(plain.outcome.placed + int(plain.outcome.leftOver.size()), plain.estimate.total);
    QVERIFY(plain.estimate.days.toInt() >
            ClockText::slotTimes(300, 540, 1080, plain.estimate.averageMinutes).back().day);
    QCOMPARE(plain.outcome.days, plain.estimate.days);
    QCOMPARE(plain.outcome.lastFinish, plain.estimate.finish);
    QVERIFY(!plain.outcome.extraSlots);
    QCOMPARE(s.schedule().toInt(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots), 0);
    QStringList titles;
    for (const Notice& n : plain.outcome.notices) {
        titles << n.title;
        if (n.title == QStringLiteral("Matches Not Placed"))
            QVERIFY2(n.text.contains(QStringLiteral("All 300 time slots of the schedule are taken: "
                                                    "the matches to play need %1\u00A0days.")
                                         .arg(plain.estimate.days)),
                     qPrintable(n.text));
    }
    QVERIFY(!titles.contains(QStringLiteral("Extra Added")));
    QVERIFY(titles.contains(QStringLiteral("Matches Not Placed")));
}

QTEST_GUILESS_MAIN(TestSeparatePlayers)
#include "tst_separateplayers.moc"
