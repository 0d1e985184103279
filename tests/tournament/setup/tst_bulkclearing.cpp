/*
 * Checks the bulk clearings of a tournament: blanking the draws, clearing the players or their
 * entries, and deleting players entered in no event. Each test fills a temporary tournament
 * through the support helpers, runs one clearing inside an action, then reopens the fixture or
 * reads cells by the file's path, so that what is compared is what was stored and not what memory
 * still holds. Values that must survive are checked beside those that must go. Two data-driven
 * tests use the numbers 0, 1 and 2 to pick the clearing, and these must match the if chains in
 * their bodies.
 */
#include "platform/Cell.h"
#include "platform/Database.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/DrawRecords.h"
#include "tournament/schedule/SavedSchedules.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/schedule/SelectionList.h"
#include "tournament/setup/BulkClearing.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"

#include <QTest>

using namespace TestSupport;

// Clearing players, entries and draws in bulk, checked in the file.
class TestBulkClearing : public QObject {
    Q_OBJECT
private slots:
    void blankingEveryDrawWritesWhatClearingEachEventWrites();
    void clearAllPlayers();
    void clearAllEntriesKeepsThePlayers();
    void playersNotInEvent();
    void everyPlayerInAnEventDeletesNobody();
    // Qt Test pairs this slot with the next by name: the one ending in _data builds the rows, and
    // the other runs once for each row. Renaming one without the other breaks the pairing.
    void refusedHalfWayLeavesTheFileUnchanged_data();
    void refusedHalfWayLeavesTheFileUnchanged();
    void schedulesGoWithTheDraws_data();
    void schedulesGoWithTheDraws();
};

namespace {

// Every cell of the draws set to a value no clearing writes.
void fillDraws(Session& s) {
    // The value carries the column's index, so column 26 holds x26 in every row. A later check can
    // then tell a cell that was left alone from one that was blanked, and also sees which column
    // it came from.
    QStringList sets;
    for (int f = 0; f < s.events().columnCount(); ++f)
        sets << QStringLiteral("\"%1\" = 'x%2'").arg(s.events().columns()[f].name).arg(f);
    s.db.exec(QStringLiteral("UPDATE \"Events\" SET ") + sets.join(QStringLiteral(", ")));
    // The UPDATE goes straight to the database, past the table held in memory, so the table has to
    // be read again before a clearing works on it.
    s.events().load();
}

// Flattens the table row by row into one list. Two lists are equal only if they have the same
// length and the same values in the same order, so a missing row shows up as well as a changed
// cell.
std::vector<QVariant> allCells(const Table& t) {
    std::vector<QVariant> cells;
    for (int r = 0; r < t.rowCount(); ++r)
        for (const QVariant& v : t.rowValues(r))
            cells.push_back(v);
    return cells;
}

// Courts with a match on court and one called next, and the court fields
// filled on a row that holds no court.
void courtsInUse(Session& s) {
    layOutCourts(s, {{{1}, {2}}});
    putOnCourt(s, 1, {1, QStringLiteral("Able"), QString(), QStringLiteral("Best")});
    callNext(s, 2, {1, QStringLiteral("Cole"), QString(), QStringLiteral("Dunn")});
    s.entryFees().set(150, EF::NextCourtLine1, QStringLiteral("left over"));
}

// Looks in the file at rows 0 and 1 and at row 150, where courtsInUse leaves a value although no
// court is there. A clearing that went only through the courts in the layout would miss that last
// row. The message names the row and field because the loop makes 18 checks (3 rows by 6 fields).
void verifyCourtsEmpty(const TournamentFixture& fx) {
    for (int row : {0, 1, 150})
        for (int f : {int(EF::OnCourtEvent), int(EF::NextCourtEvent), int(EF::OnCourtLine1),
                      int(EF::NextCourtLine1), int(EF::OnCourtStartTime), int(EF::OnCourtMinutes)})
            QVERIFY2(Cell::isEmpty(fileCell(fx.dbPath(), QStringLiteral("EntryFees"),
                                            QStringLiteral("RowPos"), row,
                                            fx.session.entryFees().columns()[f].name)),
                     qPrintable(QStringLiteral("row %1 field %2").arg(row).arg(f)));
}

// The last number issued is kept in row 0 of EntryFees, a row whose court fields the clearings
// empty. Reading it from the file shows that emptying them did not take the counter along.
int storedLastNumber(const TournamentFixture& fx) {
    return fileCell(fx.dbPath(), QStringLiteral("EntryFees"), QStringLiteral("RowPos"), 0,
                    fx.session.entryFees().columns()[EF::LastPlayerNumber].name)
        .toInt();
}

} // namespace

// Two tournaments start from the same marked cells; one is blanked in bulk and the other event by
// event. A cell that only one way reaches keeps its x value there and makes the lists differ. The
// single checks further down are needed because both ways could agree and still blank too much or
// too little.
void TestBulkClearing::blankingEveryDrawWritesWhatClearingEachEventWrites() {
    TournamentFixture bulk;
    TournamentFixture oneByOne;
    for (TournamentFixture* fx : {&bulk, &oneByOne})
        fillDraws(fx->session);
    QVERIFY(action(bulk.session, [&] { BulkClearing::blankAllDraws(bulk.session); }));
    QVERIFY(action(oneByOne.session, [&] {
        for (int e = 1; e <= Rows::MaxEvents; ++e) {
            DrawRecords::clearKnockout(oneByOne.session.events(), e);
            DrawRecords::clearRoundRobin(oneByOne.session.events(), e);
        }
    }));
    bulk.reopen();
    oneByOne.reopen();
    QVERIFY(allCells(bulk.session.events()) == allCells(oneByOne.session.events()));
    // What stays: the games in a set, the matches to play, rows past the
    // draws' blocks.
    const Table& ev = bulk.session.events();
    // The expected text is the field's own column index: RrSheetGameSet is column 26, so its
    // untouched value is x26.
    QCOMPARE(ev.text(0, EV::RrSheetGameSet), QStringLiteral("x26"));
    QCOMPARE(ev.text(0, EV::KoGameSet), QStringLiteral("x84"));
    QCOMPARE(ev.text(9, EV::RrSheetToPlay), QStringLiteral("x22"));
    // Column 29 is blanked at offset 63 of the block and keeps x29 at offset 64, which pins the
    // last row the blanking may reach. An error of one row either way fails one of these two
    // lines.
    QCOMPARE(ev.text(Rows::koBlockRow(40) + 63, EV::KoEntryName + 29), QStringLiteral(""));
    QCOMPARE(ev.text(Rows::koBlockRow(40) + 64, EV::KoEntryName + 29), QStringLiteral("x29"));
    // A group's fields off its round's rows keep their values.
    QCOMPARE(ev.text(Rows::koBlockRow(3) + 1, 35), QStringLiteral("x35"));
    // Clearing does not only empty cells; here it writes 22. The row matters as much as the
    // column: column 45 gets 22 at offset 4 but keeps x45 at offset 2.
    QCOMPARE(ev.text(Rows::koBlockRow(3) + 2, 39), QStringLiteral("22"));
    QCOMPARE(ev.text(Rows::koBlockRow(3) + 4, 45), QStringLiteral("22"));
    QCOMPARE(ev.text(Rows::koBlockRow(3) + 2, 45), QStringLiteral("x45"));
    // On a totals row the first column stays as it was while the games field is emptied. Knockout
    // entry names and round robin player names both begin at column 0, so the row decides what a
    // cell means.
    QCOMPARE(ev.text(Rows::rrTotalsRow(2, 8), EV::RrPlayerName), QStringLiteral("x0"));
    QCOMPARE(ev.text(Rows::rrTotalsRow(2, 8), Rows::rrGamesField(8)), QStringLiteral(""));
}

void TestBulkClearing::clearAllPlayers() {
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}, {"Best", "Bo"}, {"Cole", "Cy"}});
    const int last = fx.session.entryFees().toInt(0, EF::LastPlayerNumber);
    // Makes sure the counter has moved with the three players; otherwise the comparison at the end
    // could pass by matching 0 with 0.
    QVERIFY(last >= 3);
    makeKnockoutDraw(fx.session, 2, 3, 5);
    courtsInUse(fx.session);
    QVERIFY(action(fx.session, [&] { BulkClearing::clearAllPlayers(fx.session); }));
    // Checked once before the reopening and once after it: first the table in memory must be
    // empty, then the one read from the file.
    QCOMPARE(fx.session.players().rowCount(), 0);
    fx.reopen();
    QCOMPARE(fx.session.players().rowCount(), 0);
    // Numbers are never issued twice.
    QCOMPARE(storedLastNumber(fx), last);
    QVERIFY(fx.session.events().isEmpty(Rows::koBlockRow(2), EV::KoDrawMade));
    verifyCourtsEmpty(fx);
}

void TestBulkClearing::clearAllEntriesKeepsThePlayers() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "Singles"}, {2, "Doubles", 2}});
    // The two players are linked to each other for doubles, and the second also has a link to
    // number 7, which belongs to no player added here. Every link must go, whether or not it leads
    // to a player.
    addPlayers(fx.session, {entrant(1, "Able", "Al", "", 0, "Open", {1, 2}, 2),
                            entrant(2, "Best", "Bo", "", 0, "Open", {2}, 1, 7)});
    Table& p = fx.session.players();
    QVERIFY(action(fx.session, [&] {
        const int r = rowOfPlayer(fx.session, 1);
        // The three fees agree with each other (30 less 10 paid leaves 20 owing) and none is 0, so
        // the zeros expected later can only come from the clearing.
        p.set(r, PD::FeesEntries, 30);
        p.set(r, PD::FeesPaid, 10);
        p.set(r, PD::FeesOwing, 20);
        p.set(r, PD::CheckedIn, 1);
        p.set(r, PD::CheckInTime, QStringLiteral("09:15:00 AM"));
        p.set(r, PD::TimeAvailable, QStringLiteral("01:00:00 PM"));
        p.set(r, Rows::matchTimeField(1), QStringLiteral("10:00:00 AM"));
        p.set(r, Rows::matchPlayedField(1), QStringLiteral("1,1,0,2,0"));
        p.set(r, Rows::eventFinishedField(1), 1);
    }));
    // Player 1 starts from a status other than the 400000 expected afterwards, so a clearing that
    // left the status alone would fail.
    setPlayerStatus(fx.session, 1, QStringLiteral("101001"));
    makeKnockoutDraw(fx.session, 1, 4, 1);
    courtsInUse(fx.session);
    const int last = fx.session.entryFees().toInt(0, EF::LastPlayerNumber);
    QVERIFY(action(fx.session, [&] { BulkClearing::clearAllEntries(fx.session); }));
    fx.reopen();
    QCOMPARE(fx.session.players().rowCount(), 2);
    for (int number : {1, 2}) {
        for (int slot = 1; slot <= 6; ++slot)
            QVERIFY(Cell::same(storedPlayerCell(fx.dbPath(), number, Rows::enteredEventField(slot)),
                               0));
        QCOMPARE(storedPartners(fx.dbPath(), number), PartnerFields{});
        QCOMPARE(playerStatus(fx.session, number), QStringLiteral("400000"));
        // Runs over the field numbers from FeesEntries to FeesOwing, so a field placed between
        // these two in the table must be zeroed by the clearing as well.
        for (int f = PD::FeesEntries; f <= PD::FeesOwing; ++f)
            QVERIFY(Cell::same(storedPlayerCell(fx.dbPath(), number, f), 0));
    }
    // What the player keeps.
    QCOMPARE(storedPlayerCell(fx.dbPath(), 1, PD::PlayersSurnameName).toString(),
             QStringLiteral("Able"));
    QVERIFY(Cell::same(storedPlayerCell(fx.dbPath(), 1, PD::CheckedIn), 1));
    QCOMPARE(storedPlayerCell(fx.dbPath(), 1, PD::CheckInTime).toString(),
             QStringLiteral("09:15:00 AM"));
    QCOMPARE(storedPlayerCell(fx.dbPath(), 1, PD::TimeAvailable).toString(),
             QStringLiteral("01:00:00 PM"));
    QCOMPARE(storedPlayerCell(fx.dbPath(), 1, Rows::matchPlayedField(1)).toString(),
             QStringLiteral("1,1,0,2,0"));
    QVERIFY(Cell::same(storedPlayerCell(fx.dbPath(), 1, Rows::eventFinishedField(1)), 1));
    QCOMPARE(storedLastNumber(fx), last);
    QVERIFY(fx.session.events().isEmpty(Rows::koBlockRow(1), EV::KoDrawMade));
    verifyCourtsEmpty(fx);
}

void TestBulkClearing::playersNotInEvent() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "Singles"}, {2, "Doubles", 2}, {3, "Mixed", 4}});
    // Players 1 and 4 are each in an event; 2, 3 and 5 are in none, which gives the 3 deletions
    // expected. Both who stay have links only to players who go: 1 to 2 and 3, and 4 to 2.
    addPlayers(fx.session, {entrant(1, "Able", "Al", "", 0, "Open", {1}, 2, 3),
                            entrant(2, "Best", "Bo", "", 0, "Open", {}),
                            entrant(3, "Cole", "Cy", "", 1, "Open", {}),
                            entrant(4, "Dunn", "Di", "", 1, "Open", {3}, 0, 2),
                            // Empty slots count as no event.
                            {"Eve", "Em", "", 1, 5, {{PD::EnteredEvent1, QString()}}}});
    makeKnockoutDraw(fx.session, 1, 4, 1);
    const int last = fx.session.entryFees().toInt(0, EF::LastPlayerNumber);
    // Starts at -1 so that a count never assigned cannot be taken for a true count of 0.
    int deleted = -1;
    QVERIFY(
        action(fx.session, [&] { deleted = BulkClearing::clearPlayersNotInEvent(fx.session); }));
    QCOMPARE(deleted, 3);
    fx.reopen();
    QCOMPARE(fx.session.players().rowCount(), 2);
    QVERIFY(rowOfPlayer(fx.session, 1) >= 0);
    QVERIFY(rowOfPlayer(fx.session, 4) >= 0);
    // The links to the deleted players are gone; no other link is touched.
    QCOMPARE(storedPartners(fx.dbPath(), 1), PartnerFields{});
    QCOMPARE(storedPartners(fx.dbPath(), 4), PartnerFields{});
    QCOMPARE(storedLastNumber(fx), last);
    // Unlike the clearings of all players and of all entries, this one keeps the draws.
    QVERIFY(!fx.session.events().isEmpty(Rows::koBlockRow(1), EV::KoDrawMade));
}

void TestBulkClearing::everyPlayerInAnEventDeletesNobody() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "Singles"}, {2, "Doubles", 2}});
    // The second player's only event is in the sixth slot, after five zeros. A search that stopped
    // at the first empty slot would delete this player and, with that, the first player's doubles
    // link.
    addPlayers(fx.session, {entrant(1, "Able", "Al", "", 0, "Open", {2}, 2),
                            entrant(2, "Best", "Bo", "", 0, "Open", {0, 0, 0, 0, 0, 1}, 1)});
    int deleted = -1;
    QVERIFY(
        action(fx.session, [&] { deleted = BulkClearing::clearPlayersNotInEvent(fx.session); }));
    QCOMPARE(deleted, 0);
    fx.reopen();
    QCOMPARE(fx.session.players().rowCount(), 2);
    QCOMPARE(storedPartners(fx.dbPath(), 1).doubles, 2);
}

void TestBulkClearing::refusedHalfWayLeavesTheFileUnchanged_data() {
    QTest::addColumn<int>("clearing"); // 0 all players, 1 all entries, 2 not in an event
    QTest::addColumn<QString>("trigger");
    // SQLite's RAISE(ABORT) undoes only the statement that fired the trigger and leaves the
    // transaction open. Anything the clearing wrote before that must therefore be rolled back by
    // the action itself, which is what the test is after.
    const QString courts = QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON EntryFees BEGIN "
                                          "SELECT RAISE(ABORT, 'locked'); END");
    QTest::newRow("all players, courts refused") << 0 << courts;
    QTest::newRow("all entries, courts refused") << 1 << courts;
    QTest::newRow("not in an event, deleting refused")
        << 2
        << QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON PlayerData BEGIN SELECT "
                          "RAISE(ABORT, 'locked'); END");
}

void TestBulkClearing::refusedHalfWayLeavesTheFileUnchanged() {
    QFETCH(int, clearing);
    QFETCH(QString, trigger);
    TournamentFixture fx;
    defineEvents(fx, {{1, "Singles"}, {2, "Doubles", 2}});
    // The second player is in no event, so the third clearing has a row to delete. SQLite triggers
    // fire per row, and with nobody to delete the refusal would never happen.
    addPlayers(fx.session, {entrant(1, "Able", "Al", "", 0, "Open", {1, 2}, 2),
                            entrant(2, "Best", "Bo", "", 0, "Open", {}, 1)});
    makeKnockoutDraw(fx.session, 1, 4, 1);
    courtsInUse(fx.session);
    // The order matters. The trigger would refuse updates of EntryFees made while the courts are
    // filled, and creating it changes the file, so it comes after the courts and before the bytes
    // are read.
    fx.session.db.exec(trigger);
    const std::vector<QVariant> players = allCells(fx.session.players());
    const std::vector<QVariant> events = allCells(fx.session.events());
    const QByteArray before = fileBytes(fx.dbPath());
    const QString error = actionError(fx.session, [&] {
        if (clearing == 0)
            BulkClearing::clearAllPlayers(fx.session);
        else if (clearing == 1)
            BulkClearing::clearAllEntries(fx.session);
        else
            BulkClearing::clearPlayersNotInEvent(fx.session);
    });
    // The trigger's own word shows that the clearing got as far as the refused statement and did
    // not fail earlier for another reason.
    QVERIFY(error.contains(QStringLiteral("locked")));
    // Comparing the bytes also covers what is not compared cell by cell here, such as the courts
    // and the schedules.
    QCOMPARE(fileBytes(fx.dbPath()), before);
    // The tables read again hold what the file holds.
    QVERIFY(allCells(fx.session.players()) == players);
    QVERIFY(allCells(fx.session.events()) == events);
}

void TestBulkClearing::schedulesGoWithTheDraws_data() {
    QTest::addColumn<int>("clearing"); // 0 all players, 1 all entries, 2 not in an event
    QTest::addColumn<bool>("savedShown");
    QTest::newRow("all players") << 0 << false;
    QTest::newRow("all players, a saved schedule shown") << 0 << true;
    QTest::newRow("all entries") << 1 << false;
    QTest::newRow("all entries, a saved schedule shown") << 1 << true;
    // The only row where everything must stay. It guards against a clearing that drops the
    // schedules whenever it deletes a player.
    QTest::newRow("players in no event keep the schedules") << 2 << false;
}

void TestBulkClearing::schedulesGoWithTheDraws() {
    QFETCH(int, clearing);
    QFETCH(bool, savedShown);
    TournamentFixture fx;
    defineEvents(fx, {{1, "Singles"}, {2, "Plate", 0, 0}});
    // The third player has no event, so the clearing of players in no event does delete someone
    // here and the schedules still have to stay.
    addPlayers(fx.session, {entrant(1, "Able", "Al", "", 0, "Open", {1, 2}),
                            entrant(2, "Best", "Bo", "", 0, "Open", {1, 2}),
                            entrant(3, "Cole", "Cy", "", 0, "Open", {})});
    makeKnockoutDraw(fx.session, 1, 4, 3);
    makeRoundRobinSheets(fx.session, 2, {{{1}, {2}, {3}}}, 3);
    Table& ev = fx.session.events();
    Table& sch = fx.session.schedule();
    const QString label = QStringLiteral("Day 01 --  09:00 AM");
    QVERIFY(action(fx.session, [&] {
        ev.set(Rows::rrSheetRow(2, 1), EV::RrSheetToPlay, 3);
        // A compiled schedule, a match placed by hand, the list of matches
        // to place by hand, and days a compile stored.
        sch.set(1, SC::DayAndTime, label);
        // Matches are placed in several separate areas of the table: rows 1 and 300 of the time
        // slots, the rows for placing by hand and the selection list. A clearing that handled only
        // one of them would leave a match of a draw that is gone.
        sch.set(1, Rows::schCourtField(1), QStringLiteral("E01-R4-M01"));
        sch.set(1, Rows::schPlayersField(1), QStringLiteral("001 000 v 002 000"));
        sch.set(300, Rows::schCourtField(100), QStringLiteral("E02-S1-1v2"));
        sch.set(300, Rows::schPlayersField(100), QStringLiteral("001 000 v 002 000"));
        sch.set(Rows::schManualRow(1), SC::DayAndTime, label);
        sch.set(Rows::schManualRow(4), Rows::schCourtField(2), QStringLiteral("E02-S1-2v3"));
        sch.set(Rows::schManualRow(4), Rows::schPlayersField(2),
                QStringLiteral("002 000 v 003 000"));
        sch.set(SelectionList::record(1), 0, QStringLiteral("E01-R4-M02"));
        sch.set(SelectionList::record(1), SelectionList::PlayersOffset,
                QStringLiteral("000 000 v 000 000"));
        sch.set(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots, 1);
        sch.set(0, SC::DayStart, 600);
        // Saved after the cells are set and within the same action, so there are two named
        // schedules for the clearing to remove along with the working one.
        SavedSchedules::save(fx.session.db, QStringLiteral("Saturday"));
        SavedSchedules::save(fx.session.db, QStringLiteral("Sunday"));
    }));
    // With a saved schedule shown, the session works on a table that the clearing is about to
    // remove. It must be back on sch afterwards, before any reopening, which the check of
    // scheduleTable tests.
    if (savedShown)
        fx.session.showSchedule(QStringLiteral("Sunday"));
    QVERIFY(action(fx.session, [&] {
        if (clearing == 0)
            BulkClearing::clearAllPlayers(fx.session);
        else if (clearing == 1)
            BulkClearing::clearAllEntries(fx.session);
        else
            BulkClearing::clearPlayersNotInEvent(fx.session);
    }));
    // One flag turns the expectations round: isEmpty must equal it, so the same lines demand empty
    // cells after clearings 0 and 1 and filled ones after clearing 2.
    const bool cleared = clearing != 2;
    QCOMPARE(fx.session.scheduleTable, QStringLiteral("sch"));
    fx.reopen();
    const Table& stored = fx.session.schedule();
    QCOMPARE(stored.name(), QStringLiteral("sch"));
    QCOMPARE(stored.isEmpty(1, Rows::schCourtField(1)), cleared);
    QCOMPARE(stored.isEmpty(1, Rows::schPlayersField(1)), cleared);
    QCOMPARE(stored.isEmpty(300, Rows::schCourtField(100)), cleared);
    QCOMPARE(stored.isEmpty(Rows::schManualRow(4), Rows::schCourtField(2)), cleared);
    QCOMPARE(stored.isEmpty(Rows::schManualRow(4), Rows::schPlayersField(2)), cleared);
    QCOMPARE(stored.isEmpty(SelectionList::record(1), 0), cleared);
    QCOMPARE(stored.isEmpty(SelectionList::record(1), SelectionList::PlayersOffset), cleared);
    QCOMPARE(stored.toInt(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots), cleared ? 0 : 1);
    QCOMPARE(SavedSchedules::list(fx.session.db),
             cleared ? QStringList{} : (QStringList{"Saturday", "Sunday"}));
    // The time slots, the headings and the set-up stay.
    QCOMPARE(stored.text(1, SC::DayAndTime), label);
    QCOMPARE(stored.text(Rows::schManualRow(1), SC::DayAndTime), label);
    // Row 0 holds both the column headings and set-up values such as the day's start, so emptying
    // the matches must not run over it.
    QCOMPARE(stored.text(0, 1), QStringLiteral("Event/Match 1"));
    QCOMPARE(stored.toInt(0, SC::DayStart), 600);
    // No count describes the cleared draws.
    const Table& draws = fx.session.events();
    // Each count is 3 beforehand, as the row that keeps the draws confirms. The first of them is
    // set by this test, the other two by the helpers that make the draws.
    QCOMPARE(draws.toInt(Rows::rrSheetRow(2, 1), EV::RrSheetToPlay), cleared ? 0 : 3);
    QCOMPARE(draws.toInt(Rows::rrSheetRow(2, 1), EV::RrEventToPlay), cleared ? 0 : 3);
    QCOMPARE(draws.toInt(Rows::koBlockRow(1), EV::KoToPlay), cleared ? 0 : 3);
}

// Makes a main with a QCoreApplication, so the tests need no display. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBulkClearing)
#include "tst_bulkclearing.moc"
