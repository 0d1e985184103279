/*
 * Checks two routines that work on the tournament's tables: one gathers the matches left to play
 * for each event, the other adds a minute to the courts in use. Each test builds its own fixture,
 * writes the cells it needs, runs the routine and reads the result, so no test depends on another.
 */
#include "platform/Cell.h"
#include "support/TournamentSupport.h"
#include "tournament/courts/CourtClock.h"
#include "tournament/store/Fields.h"
#include "tournament/store/MatchesToPlay.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <QTest>

using namespace TestSupport;

// The matches-to-play counters and the one-minute court clock.
class TestCounters : public QObject {
    Q_OBJECT
private slots:
    void matchesToPlay();
    void matchesToPlayWithNoEvents();
    void courtClockTicks();
    void courtClockStopsAtItsLimit();
};

void TestCounters::matchesToPlay() {
    TournamentFixture fx;
    Session& session = fx.session;
    Table& ev = session.events();
    Table& ef = session.entryFees();
    // Event 1: round robin, sheets 1 unused, 2 and 3 used (only the first used sheet counts).
    // Event 2: knock-out with a draw. Event 3: knock-out without a draw.
    // Event 4: draw type 2 counts as knock-out. Event 5: round robin, no sheet used.
    defineEvents(fx, {{1, "RR", 0, 0},
                      {2, "KO", 0, 1},
                      {3, "KO no draw", 0, 1},
                      {4, "Odd type", 0, 1},
                      {5, "RR empty", 0, 0}});
    ef.set(4, EF::EventKoRr, 2);
    // This sheet has a count but no used mark, so 99 must not turn up in the result.
    ev.set(Rows::rrSheetRow(1, 1), EV::RrEventToPlay, 99);
    // The mark is stored as text here and as a number on sheet 3; both forms have to be
    // understood.
    ev.set(Rows::rrSheetRow(1, 2), EV::RrSheetUsed, QStringLiteral("1"));
    ev.set(Rows::rrSheetRow(1, 2), EV::RrEventToPlay, 12);
    ev.set(Rows::rrSheetRow(1, 3), EV::RrSheetUsed, 1);
    ev.set(Rows::rrSheetRow(1, 3), EV::RrEventToPlay, 77);
    ev.set(Rows::koBlockRow(2), EV::KoDrawMade, 1);
    ev.set(Rows::koBlockRow(2), EV::KoToPlay, 31);
    // A count without the draw-made mark is ignored, so event 3 gives 0 and not 5.
    ev.set(Rows::koBlockRow(3), EV::KoToPlay, 5);
    ev.set(Rows::koBlockRow(4), EV::KoDrawMade, QStringLiteral("1"));
    ev.set(Rows::koBlockRow(4), EV::KoToPlay, 3);
    // A knock-out block of event 6 beyond NumEvents is not read.
    ev.set(Rows::koBlockRow(6), EV::KoDrawMade, 1);
    ev.set(Rows::koBlockRow(6), EV::KoToPlay, 8);
    // Filled with a value no event has, so that an entry the call fails to overwrite shows up,
    // even those past the last event.
    fx.matchesToPlay.fill(55);

    gatherMatchesToPlay(session, fx.eventCount, fx.matchesToPlay);
    // Events count from 1 and the array from 0, so event 1 is read at index 0.
    QCOMPARE(fx.matchesToPlay[0], 12);
    QCOMPARE(fx.matchesToPlay[1], 31);
    QCOMPARE(fx.matchesToPlay[2], 0);
    QCOMPARE(fx.matchesToPlay[3], 3);
    QCOMPARE(fx.matchesToPlay[4], 0);
    QCOMPARE(fx.matchesToPlay[5], 0);
    QCOMPARE(fx.matchesToPlay[60], 0);
}

void TestCounters::matchesToPlayWithNoEvents() {
    TournamentFixture fx;
    fx.eventCount = 0;
    fx.matchesToPlay.fill(4);
    gatherMatchesToPlay(fx.session, fx.eventCount, fx.matchesToPlay);
    for (int v : fx.matchesToPlay)
        QCOMPARE(v, 0);
}

void TestCounters::courtClockTicks() {
    TournamentFixture fx;
    Table& t = fx.session.entryFees();
    // The first tick turns empty minutes into 0, and only the second makes them 1.
    t.set(0, EF::OnCourtEvent, 3); // empty minutes
    t.set(7, EF::OnCourtEvent, QStringLiteral("12"));
    t.set(7, EF::OnCourtMinutes, 41);
    t.set(9, EF::OnCourtMinutes, 5); // nothing on court
    t.set(199, EF::OnCourtEvent, 1);
    t.set(199, EF::OnCourtMinutes, QStringLiteral(""));

    courtClockTick(t);
    QCOMPARE(t.value(0, EF::OnCourtMinutes).toInt(), 0);
    // Shows that the 0 was really stored and is not just how an empty cell reads.
    QVERIFY(!t.isEmpty(0, EF::OnCourtMinutes));
    QCOMPARE(t.toInt(7, EF::OnCourtMinutes), 42);
    QCOMPARE(t.toInt(9, EF::OnCourtMinutes), 5);
    QCOMPARE(t.toInt(199, EF::OnCourtMinutes), 0);
    QVERIFY(t.isEmpty(1, EF::OnCourtMinutes));

    courtClockTick(t);
    QCOMPARE(t.toInt(0, EF::OnCourtMinutes), 1);
    QCOMPARE(t.toInt(9, EF::OnCourtMinutes), 5);
    // The table is fetched again from the session after reopening, not read through t, to show
    // that the ticks were kept: 41 has become 43.
    fx.reopen();
    QCOMPARE(fx.session.entryFees().toInt(0, EF::OnCourtMinutes), 1);
    QCOMPARE(fx.session.entryFees().toInt(7, EF::OnCourtMinutes), 43);
}

void TestCounters::courtClockStopsAtItsLimit() {
    TournamentFixture fx;
    Table& t = fx.session.entryFees();
    t.set(2, EF::OnCourtEvent, 1);
    // The largest signed 16-bit value; the tick must leave it there, not go on to 32768 or wrap to
    // a negative number.
    t.set(2, EF::OnCourtMinutes, 32767);
    courtClockTick(t);
    QCOMPARE(t.toInt(2, EF::OnCourtMinutes), 32767);
}

QTEST_GUILESS_MAIN(TestCounters)
#include "tst_counters.moc"
