/*
 * Checks that event priorities stay the same in the schedule table and in the State kept in
 * memory. The tests give, take back and clear priorities, and after a step call checkInvariant
 * with the expected events in order of place. That helper reads both sides, so a change made to
 * just one of them fails. The last test also reopens the file and builds the state again from what
 * was stored.
 */
#include "platform/Cell.h"
#include "support/TournamentSupport.h"
#include "tournament/schedule/Priorities.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/store/Fields.h"

#include <QTest>

using namespace TestSupport;

namespace {
// The tests give these in the order C, A, B, which is 3, 2, 5. That differs from the numeric
// order, so an order sorted by event number would be noticed.
constexpr int A = 2;
constexpr int B = 5;
constexpr int C = 3;

// The priorities of the table and of the state agree, place by place: the
// places name their events without a gap, each event's own record holds
// its place and its mark, the next number follows the last place; every
// other event holds none.
void checkInvariant(const Table& sch, const Priorities::State& state, int eventCount,
                    const std::vector<int>& places) {
    const int n = static_cast<int>(places.size());
    // Places and events count from 1, table rows from 0. With C first, row 0 names event 3 in
    // PriOrder, and row 2, the record of event 3, holds place 1.
    for (int p = 1; p <= n; ++p) {
        const int e = places[static_cast<size_t>(p - 1)];
        QCOMPARE(sch.toInt(p - 1, SC::PriOrder), e);
        QCOMPARE(state.order[static_cast<size_t>(p - 1)], e);
        QCOMPARE(sch.toInt(e - 1, SC::PriNumber), p);
        QCOMPARE(sch.toInt(e - 1, SC::PriMarked), -1);
        QCOMPARE(sch.text(e - 1, SC::PriEventNo), QString::number(e));
    }
    // The place after the last must hold a stored 0; the default of -1 keeps an unreadable cell
    // from passing as one.
    QCOMPARE(sch.toInt(n, SC::PriOrder, -1), 0);
    QCOMPARE(state.order[static_cast<size_t>(n)], 0);
    QCOMPARE(state.next, n + 1);
    QCOMPARE(sch.toInt(0, SC::NextPriority), n + 1);
    for (int e = 1; e <= eventCount; ++e) {
        if (std::find(places.begin(), places.end(), e) != places.end())
            continue;
        // An event without a priority shows a blank as its number, not 0.
        QCOMPARE(sch.text(e - 1, SC::PriNumber), QStringLiteral(" "));
        QCOMPARE(sch.toInt(e - 1, SC::PriMarked), 0);
        QVERIFY(!Priorities::holds(sch, e));
    }
}
} // namespace

// The event priorities: giving, taking back and clearing keep the table and
// the order in memory in step.
class TestPriorities : public QObject {
    Q_OBJECT
private slots:
    void giveAndTakeBackKeepTheOrder();
    void takingBackTheLastRenumbersNothing();
    void clearingEmptiesEveryPlace();
    void theOrderIsStored();
};

void TestPriorities::giveAndTakeBackKeepTheOrder() {
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    Priorities::State state;
    Priorities::give(sch, state, C);
    checkInvariant(sch, state, 8, {C});
    Priorities::give(sch, state, A);
    Priorities::give(sch, state, B);
    checkInvariant(sch, state, 8, {C, A, B});
    QCOMPARE(Priorities::numberText(sch, B), QStringLiteral("3"));
    // A leaves place 2, so B moves up from 3 to 2. Given again, A goes to the end and does not get
    // its old place back.
    Priorities::takeBack(sch, state, A);
    checkInvariant(sch, state, 8, {C, B});
    QCOMPARE(Priorities::numberText(sch, A), QStringLiteral(" "));
    Priorities::give(sch, state, A);
    checkInvariant(sch, state, 8, {C, B, A});
}

void TestPriorities::takingBackTheLastRenumbersNothing() {
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    Priorities::State state;
    for (int e : {C, A, B})
        Priorities::give(sch, state, e);
    Priorities::takeBack(sch, state, B);
    checkInvariant(sch, state, 8, {C, A});
    // C is first of the two left, so here A does move, from place 2 to 1. Taking A back afterwards
    // leaves an empty order.
    Priorities::takeBack(sch, state, C);
    checkInvariant(sch, state, 8, {A});
    Priorities::takeBack(sch, state, A);
    checkInvariant(sch, state, 8, {});
}

void TestPriorities::clearingEmptiesEveryPlace() {
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    Priorities::State state;
    for (int e : {C, A, B})
        Priorities::give(sch, state, e);
    Priorities::clear(sch, state, 8);
    checkInvariant(sch, state, 8, {});
    // Clearing also resets the event numbers in rows 0 to 9, which taking back is not checked for.
    for (int r = 0; r <= 9; ++r)
        QCOMPARE(sch.text(r, SC::PriEventNo), QStringLiteral("0"));
    // Numbering starts again at 1 after a clear, so B gets the first place.
    Priorities::give(sch, state, B);
    checkInvariant(sch, state, 8, {B});
}

void TestPriorities::theOrderIsStored() {
    TournamentFixture fx;
    Priorities::State state;
    // The changes run as one action and must reach the file, because the fixture is reopened
    // before they are read.
    QVERIFY(action(fx.session, [&] {
        for (int e : {C, A, B})
            Priorities::give(fx.session.schedule(), state, e);
        Priorities::takeBack(fx.session.schedule(), state, A);
    }));
    fx.reopen();
    ScheduleSettings::PriorityOrder order{};
    ScheduleSettings::restore(fx.session.schedule(), 8, order);
    // The state is put together from two stored parts, the restored order and the next number. The
    // old state in memory is not used, so the check rests on the file alone.
    Priorities::State read{order, ScheduleSettings::nextPriority(fx.session.schedule())};
    checkInvariant(fx.session.schedule(), read, 8, {C, B});
}

QTEST_GUILESS_MAIN(TestPriorities)
#include "tst_priorities.moc"
