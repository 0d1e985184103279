/*
 * Checks what is left in the player and court tables after one event's calls are cleared, with a
 * new TournamentFixture for each data row. The first test writes status strings into player rows,
 * frees the event's players and reads the cells back through the database path. The second fills
 * both halves of a court row, clears event 7 and reopens the fixture before reading. Both tables
 * of data include look-alike numbers, so that a match on part of a number would show.
 */
#include "platform/Table.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/DrawClearing.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;

// Clearing an event's draw: the players called in it freed, its halves of
// the court rows emptied and the other events' calls kept.
class TestDrawClearing : public QObject {
    Q_OBJECT
private slots:
    void playersCalledInTheEventAreFreed_data();
    void playersCalledInTheEventAreFreed();
    void courtRowsLoseOnlyTheEventsHalf_data();
    void courtRowsLoseOnlyTheEventsHalf();
};

// In a status the first digit is 1 for playing and 0 for next, the next two are the event and the
// last three the court: 105012 is playing in event 5 on court 12, and 400000 is free. The event
// counts only in its own two digits: 003001 contains "30" but belongs to event 3, and 006005 ends
// in 05 because of court 5.
void TestDrawClearing::playersCalledInTheEventAreFreed_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("after");
    QTest::newRow("next in the event") << 5 << "005003"
                                       << "400000";
    QTest::newRow("playing in the event") << 5 << "105012"
                                          << "400000";
    QTest::newRow("event 3, not 30") << 3 << "030001"
                                     << "030001";
    QTest::newRow("event 30, not 3") << 30 << "003001"
                                     << "003001";
    QTest::newRow("event 30") << 30 << "130101"
                              << "400000";
    QTest::newRow("free") << 5 << "400000"
                          << "400000";
    QTest::newRow("next in another event") << 5 << "006005"
                                           << "006005";
}

void TestDrawClearing::playersCalledInTheEventAreFreed() {
    QFETCH(int, event);
    QFETCH(QString, status);
    TournamentFixture fx;
    addPlayers(fx.session, {entrant(1, "Ames", "A", "", 0, "Multiple", {event}),
                            entrant(2, "Bell", "B", "", 0, "Multiple", {})});
    Table& players = fx.session.players();
    players.set(rowOfPlayer(fx.session, 1), PD::PlayerStatus, status);
    // Player 2 is playing in event 1, which no data row clears, so this status has to survive.
    players.set(rowOfPlayer(fx.session, 2), PD::PlayerStatus, QStringLiteral("101001"));
    DrawClearing::freePlayers(players, event);
    QTEST(storedPlayerCell(fx.dbPath(), 1, PD::PlayerStatus).toString(), "after");
    QCOMPARE(storedPlayerCell(fx.dbPath(), 2, PD::PlayerStatus).toString(),
             QStringLiteral("101001"));
}

void TestDrawClearing::courtRowsLoseOnlyTheEventsHalf_data() {
    // The events of the match on court now and of the match called next
    // ("" none), and which halves are empty afterwards.
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("nowEmptied");
    QTest::addColumn<bool>("nextEmptied");
    // A half without an event is emptied together with the event's half, but it is left alone when
    // the row holds nothing of the event, as with "12" and "" below.
    QTest::newRow("now the event's, nothing next") << "7"
                                                   << "" << true << true;
    QTest::newRow("nothing now, next the event's") << ""
                                                   << "7" << true << true;
    QTest::newRow("both the event's") << "7"
                                      << "7" << true << true;
    QTest::newRow("now the event's, next another's") << "7"
                                                     << "12" << true << false;
    QTest::newRow("now another's, next the event's") << "12"
                                                     << "7" << false << true;
    QTest::newRow("another event's only") << "12"
                                          << "" << false << false;
    QTest::newRow("event 70 is not 7") << "70"
                                       << "17" << false << false;
}

void TestDrawClearing::courtRowsLoseOnlyTheEventsHalf() {
    QFETCH(QString, now);
    QFETCH(QString, next);
    QFETCH(bool, nowEmptied);
    QFETCH(bool, nextEmptied);
    TournamentFixture fx;
    Table& fees = fx.session.entryFees();
    layOutCourts(fx.session, {{{1}, {2}, {3}, {4}}});
    const int row = Rows::courtRow(fees, 4);
    fees.set(row, EF::OnCourtEvent, now);
    fees.set(row, EF::NextCourtEvent, next);
    // Each cell gets its own field number in three digits, so both halves hold text to lose, even
    // a half whose event is "".
    for (int f = EF::OnCourtLine1; f <= EF::NextCourtPartner2; ++f)
        fees.set(row, f, QStringLiteral("%1").arg(f, 3, 10, QLatin1Char('0')));
    fees.set(row, EF::OnCourtStartTime, QStringLiteral("9:30:00 AM"));
    fees.set(row, EF::OnCourtMinutes, 25);
    DrawClearing::clearCourts(fees, 7);
    fx.reopen();
    // An event cell that began empty is still empty whatever happens to its half, hence the second
    // condition.
    QCOMPARE(fees.isEmpty(row, EF::OnCourtEvent), nowEmptied || now.isEmpty());
    QCOMPARE(fees.isEmpty(row, EF::NextCourtEvent), nextEmptied || next.isEmpty());
    for (int f = EF::OnCourtLine1; f <= EF::OnCourtPartner2; ++f)
        QCOMPARE(fees.isEmpty(row, f), nowEmptied);
    for (int f = EF::NextCourtLine1; f <= EF::NextCourtPartner2; ++f)
        QCOMPARE(fees.isEmpty(row, f), nextEmptied);
    // The court's number and clock fields belong to neither half and stay even when both are
    // emptied.
    QCOMPARE(fees.text(row, EF::CourtNumber), QStringLiteral("004"));
    QCOMPARE(fees.text(row, EF::OnCourtStartTime), QStringLiteral("9:30:00 AM"));
    QCOMPARE(fees.toInt(row, EF::OnCourtMinutes), 25);
}

QTEST_GUILESS_MAIN(TestDrawClearing)
#include "tst_drawclearing.moc"
