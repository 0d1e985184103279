/*
 * Checks that a table's copy in memory and the SQLite file behind it agree cell by cell in value,
 * in type and in having no value. The tests write through a table by cell, by row, over many rows
 * or gathered, then compare with a direct read of the file, with the table after the fixture is
 * reopened, or with a twin row written cell by cell. Writes that stand or fall together run inside
 * an action; where one is refused, the tests look for earlier writes of the same action having
 * been undone. The tests build their own fixtures, so no rows pass from one to another.
 */
#include "platform/Cell.h"
#include "platform/Database.h"
#include "platform/DbError.h"
#include "platform/RowWrites.h"
#include "support/TournamentSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"
#include "tournament/store/SettingsFields.h"

#include <QTest>
#include <array>
#include <iterator>

using namespace TestSupport;

using Writes = std::vector<std::pair<int, QVariant>>;
// Lets this list of pairs be a column of a test data table, which QFETCH(Writes, ...) reads back
// by type. The alias is needed because the macro would take the comma inside the written-out type
// as the end of its argument.
Q_DECLARE_METATYPE(Writes)

// Row and field addressing of every row kind, written through the in-memory
// tables, read back from the file and after reopening.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs the private slots as tests. A slot whose name ends in _data is no test of its
    // own: it is called first to fill the data table, and the slot of the same name without the
    // ending then runs once for each row of it. A new test with data needs both names to match.
    void addressing_data();
    void addressing();
    void writesGoThroughAtOnce();
    void affinityKeepsMemoryEqualToFile_data();
    void affinityKeepsMemoryEqualToFile();
    void knockOutAndRoundRobinShareRowsNotFields();
    void appendAndRemovePlayers();
    void outOfRangeIsAnError();
    void courtRowFindsFirstRowOfTheCourt();
    void aWholeRowWrittenAtOnce();
    void replaceTextWritesEveryHolderOnce();
    void replaceTextRefusesWhatItCannotDo();
    void everyRowWrittenAtOnceEqualsTheFile();
    void everyRowWriteLeavesRowsHoldingItAndEqualsTheFile();
    void rowsWrittenAlikeAtOnce_data();
    void rowsWrittenAlikeAtOnce();
    void gatheredWritesEqualCellWrites();
    void manyRowsWrittenAtOnceEqualTheFile();
    void emptinessReadFromThePlaceAgreesWithTheValue_data();
    void emptinessReadFromThePlaceAgreesWithTheValue();
    void holdsReadsAsCellSame_data();
    void holdsReadsAsCellSame();
    void holdsStoredTellsAWriteThatChangesNothing_data();
    void holdsStoredTellsAWriteThatChangesNothing();
    void cellsVisitedReadAsTheTable_data();
    void cellsVisitedReadAsTheTable();
    void gatheredWritesOverHeldValues_data();
    void gatheredWritesOverHeldValues();
    void gatheredWriteToAMissingRowRefused();
    void changeStampFollowsEveryChange_data();
    void changeStampFollowsEveryChange();
    void changeStampsOfTwoTablesDiffer();
};

// The first column names the table as the file does, and addressing() picks the table object from
// that name. Rows and fields mostly come from the Rows helpers and the field enumerations, so a
// wrong formula there would send the write to another cell or out of range.
void TestTable::addressing_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("settings: number of courts")
        << "EntryFees" << Rows::Settings << int(EF::NumberOfCourts) << QVariant(12);
    QTest::newRow("event 40 name")
        << "EntryFees" << Rows::eventRow(40) << int(EF::EventName) << QVariant("Over 60s");
    QTest::newRow("club list row 40")
        << "EntryFees" << 40 << int(EF::ClubListName) << QVariant("Riverside");
    QTest::newRow("option flag 19")
        << "EntryFees" << Rows::optionRow(19) << int(EF::OptionFlag) << QVariant(1);
    QTest::newRow("list style row 30")
        << "EntryFees" << Rows::ListStyleRow << int(EF::PlayerListStyle) << QVariant(3);
    QTest::newRow("court row 199 minutes")
        << "EntryFees" << 199 << int(EF::OnCourtMinutes) << QVariant(17);
    QTest::newRow("ko line table 64, row 63")
        << "EntryFees" << 63 << int(EF::KoByeLine64) << QVariant(5);
    QTest::newRow("ko line of event 40")
        << "Events" << Rows::koLineRow(40, 63) << Rows::koGroupBase(6) + int(EV::KoEntryName)
        << QVariant("Ann  Smith");
    QTest::newRow("ko champion of event 1")
        << "Events" << Rows::koBlockRow(1) << int(EV::KoChampionNumber) << QVariant(7);
    QTest::newRow("ko settings of event 10")
        << "Events" << Rows::koBlockRow(10) << int(EV::KoSheetCode) << QVariant(3);
    QTest::newRow("rr last row of event 40")
        << "Events" << Rows::rrTotalsRow(40, 8) << Rows::rrGamesField(8) << QVariant("12");
    QTest::newRow("rr entry of event 9 sheet 3")
        << "Events" << Rows::rrEntryRow(9, 3, 5) << int(EV::RrPlayerNumber) << QVariant(42);
    QTest::newRow("rr sheet settings")
        << "Events" << Rows::rrSheetRow(9, 8) << int(EV::RrSheetGameSet) << QVariant(9);
    QTest::newRow("schedule last record") << "sch" << 660 << int(SC::ChoiceUsed) << QVariant(1);
    QTest::newRow("schedule manual court 100")
        << "sch" << Rows::schManualRow(300) << Rows::schPlayersField(100)
        << QVariant("001002000000");
    QTest::newRow("schedule setting") << "sch" << 0 << int(SC::PriOrder) << QVariant(4);
}

void TestTable::addressing() {
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(int, field);
    QFETCH(QVariant, value);
    TournamentFixture fx;
    Session& s = fx.session;
    // Two names are compared and anything else means the schedule, so a data row for the first two
    // tables has to spell the name exactly as here.
    Table& t = table == "EntryFees" ? s.entryFees() : table == "Events" ? s.events() : s.schedule();
    t.set(row, field, value);
    QVERIFY(Cell::same(t.value(row, field), value));

    // The key column of the schedule is named by digits. Without the double quotes SQLite would
    // read 242 as a number, not as a column.
    const QString key = table == "sch" ? QStringLiteral("\"242\"") : QStringLiteral("RowPos");
    // The file is read while the session is still open, so the value must have got there through
    // set() alone and not through closing. The column name is put together from the field number,
    // for example field 9 as Field9.
    QVERIFY(Cell::same(fileCell(fx.dbPath(), table, key, row, QStringLiteral("Field%1").arg(field)),
                       value));

    fx.reopen();
    Table& again = table == "EntryFees" ? s.entryFees()
                   : table == "Events"  ? s.events()
                                        : s.schedule();
    // The check after this one needs a following row and is left out at the end of a table. For
    // the court row 199 of EntryFees there is none, since row 200 is out of range there.
    QVERIFY(Cell::same(again.value(row, field), value));
    // The neighbours are untouched.
    if (row + 1 < again.rowCount())
        QVERIFY(!Cell::same(again.value(row + 1, field), value));
}

void TestTable::writesGoThroughAtOnce() {
    TournamentFixture fx;
    Table& t = fx.session.entryFees();
    t.set(Rows::Settings, EF::ClubName, QStringLiteral("Lakeside Tennis"));
    // No transaction was open: the write is in the file already.
    QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", 0, "Field9").toString(),
             QStringLiteral("Lakeside Tennis"));
}

// The third column is the text expected from the cell, both straight after the write and after a
// reload. The written value need not have the column's own type: a number goes into the status,
// which keeps text, and texts go into seed and fee, which keep numbers.
void TestTable::affinityKeepsMemoryEqualToFile_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QString>("storedText");
    QTest::newRow("status keeps its leading zero")
        << int(PD::PlayerStatus) << QVariant("005003") << "005003";
    QTest::newRow("status given as a number")
        << int(PD::PlayerStatus) << QVariant(400000) << "400000";
    QTest::newRow("seed typed as text is a number") << int(PD::Seed) << QVariant("7") << "7";
    QTest::newRow("fee typed as text") << int(PD::FeesPaid) << QVariant("32.5") << "32.5";
    QTest::newRow("surname stays text")
        << int(PD::PlayersSurnameName) << QVariant("Smith") << "Smith";
}

void TestTable::affinityKeepsMemoryEqualToFile() {
    QFETCH(int, field);
    QFETCH(QVariant, written);
    QFETCH(QString, storedText);
    TournamentFixture fx;
    addPlayers(fx.session, {{"Smith", "Ann"}});
    Table& t = fx.session.players();
    t.set(0, field, written);
    const QVariant inMemory = t.value(0, field);
    // The text alone does not tell the number 7 from the text "7". The comparison of type ids at
    // the end does: it fails if memory kept the type it was given while the file converted it.
    QCOMPARE(Cell::text(inMemory), storedText);
    fx.reopen();
    const QVariant fromFile = fx.session.players().value(0, field);
    QCOMPARE(Cell::text(fromFile), storedText);
    QCOMPARE(inMemory.typeId(), fromFile.typeId());
}

void TestTable::knockOutAndRoundRobinShareRowsNotFields() {
    TournamentFixture fx;
    Table& ev = fx.session.events();
    // Knock-out event 10 and round-robin event 9 share rows 576 to 639.
    QCOMPARE(Rows::koLineRow(10, 0), 576);
    // Both formulas give 576, so the two kinds of event meet in the same rows and can be told
    // apart by field alone.
    QCOMPARE(Rows::rrBlockRow(9), 576);
    // Row 600 lies within the shared range. The round-robin loop fills fields 0 to 26 and the
    // knock-out loop 29 to 84, leaving 27 and 28 untouched. Each text carries its own field
    // number, so a write that lands in a neighbouring field is noticed as well as one that lands
    // in the other kind's range.
    for (int f = 0; f <= 26; ++f)
        ev.set(600, f, QStringLiteral("rr%1").arg(f));
    for (int f = 29; f <= 84; ++f)
        ev.set(600, f, QStringLiteral("ko%1").arg(f));
    fx.reopen();
    Table& again = fx.session.events();
    for (int f = 0; f <= 26; ++f)
        QCOMPARE(again.text(600, f), QStringLiteral("rr%1").arg(f));
    for (int f = 29; f <= 84; ++f)
        QCOMPARE(again.text(600, f), QStringLiteral("ko%1").arg(f));
}

void TestTable::appendAndRemovePlayers() {
    TournamentFixture fx;
    addPlayers(fx.session, {{"Cole", "Cy"}, {"Baker", "Bo"}});
    Table& t = fx.session.players();
    // The players were added as Cole, Baker but stand in surname order, so Baker is row 0, Cole
    // row 1, and the appended row is number 2.
    QCOMPARE(t.text(0, PD::PlayersSurnameName), QStringLiteral("Baker"));
    const int row = t.appendRow();
    QCOMPARE(row, 2);
    t.set(row, PD::PlayersSurnameName, QStringLiteral("able"));
    // Appended rows stay at the end until the table is read again in order;
    // names sort without regard to case.
    QCOMPARE(t.text(2, PD::PlayersSurnameName), QStringLiteral("able"));
    // The table is read again in name order, and the reference t goes on serving afterwards. The
    // order is now able, Baker, Cole; sorted by plain character codes, the small "a" would have
    // put able last.
    fx.session.reopenPlayers();
    QCOMPARE(t.text(0, PD::PlayersSurnameName), QStringLiteral("able"));
    // Row 1 is Baker by now. With it gone, Cole moves up from row 2 to row 1, which is what the
    // reopened table is asked for.
    t.removeRow(1);
    fx.reopen();
    QCOMPARE(fx.session.players().rowCount(), 2);
    QCOMPARE(fx.session.players().text(1, PD::PlayersSurnameName), QStringLiteral("Cole"));
}

void TestTable::outOfRangeIsAnError() {
    TournamentFixture fx;
    Table& t = fx.session.entryFees();
    // The three calls fail for different reasons. EntryFees has no row 200; its row 0 exists, but
    // field 90 does not; and a new tournament has no players yet, so even row 0 of that table is
    // missing.
    QVERIFY_THROWS_EXCEPTION(DbError, t.value(200, 0));
    QVERIFY_THROWS_EXCEPTION(DbError, t.set(0, 90, 1));
    QVERIFY_THROWS_EXCEPTION(DbError, fx.session.players().set(0, 0, 1));
}

void TestTable::aWholeRowWrittenAtOnce() {
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    // rowValues() hands out a separate copy with one value per column. Editing it changes nothing
    // in the table until setRow() takes the whole vector back, and setRow() insists on exactly
    // that length.
    std::vector<QVariant> row = sch.rowValues(5);
    QCOMPARE(int(row.size()), sch.columnCount());
    row[0] = QStringLiteral("Day 01 --  11:00 AM");
    row[7] = QStringLiteral("E03-R4-M02");
    row[127] = QStringLiteral("005 000 v 009 000");
    row[103] = 12;
    sch.setRow(5, row);
    QCOMPARE(sch.text(5, 7), QStringLiteral("E03-R4-M02"));
    // The file holds the row, stored as a single write would store it.
    for (int field : {0, 7, 127, 103})
        QVERIFY(Cell::same(fileCell(fx.dbPath(), "sch", "\"242\"", sch.rowKey(5),
                                    QStringLiteral("Field%1").arg(field)),
                           row[size_t(field)]));
    // The value went in as an int, yet it is held as a 64-bit number, because that is how an
    // SQLite integer comes back through Qt. Without the conversion on writing, the cell would
    // change its type at the next reload.
    QCOMPARE(sch.value(5, 103).typeId(), QMetaType::LongLong);
    // A row of the wrong length is refused and changes nothing.
    row.pop_back();
    // The vector is now one value short, so the length is refused. The next call has the right
    // length but names row 700, which the schedule does not have. The text checked after them
    // shows that row 5 kept what it held.
    QVERIFY_THROWS_EXCEPTION(DbError, sch.setRow(5, row));
    QVERIFY_THROWS_EXCEPTION(DbError, sch.setRow(700, sch.rowValues(5)));
    QCOMPARE(sch.text(5, 7), QStringLiteral("E03-R4-M02"));
    // After a reload the row reads as written.
    fx.reopen();
    QCOMPARE(fx.session.schedule().text(5, 127), QStringLiteral("005 000 v 009 000"));
    // A row of a table with whole-number copies keeps them in step.
    Table& players = fx.session.players();
    const int p = players.appendRow();
    std::vector<QVariant> person = players.rowValues(p);
    // The values arrive in the other column's kind: a number for the status, which keeps text, and
    // the text "1" for CheckedIn, which keeps numbers. holds() must find the whole numbers 4 and 1
    // all the same.
    person[PD::PlayerStatus] = 4;
    person[PD::CheckedIn] = QStringLiteral("1");
    players.setRow(p, person);
    QVERIFY(players.holds(p, PD::PlayerStatus, 4));
    QVERIFY(players.holds(p, PD::CheckedIn, 1));
    // Writing a second status over the first shows that the old number is really replaced: holding
    // 2 is not enough, holding 4 must have ceased as well.
    person[PD::PlayerStatus] = 2;
    players.setRow(p, person);
    QVERIFY(players.holds(p, PD::PlayerStatus, 2));
    QVERIFY(!players.holds(p, PD::PlayerStatus, 4));
}

void TestTable::courtRowFindsFirstRowOfTheCourt() {
    TournamentFixture fx;
    Table& t = fx.session.entryFees();
    // Courts are stored as text with leading zeros and asked for as plain numbers, so 3 has to
    // match "003". Rows 5 and 9 both carry court 3 and the lower one is the answer; court 4 stands
    // nowhere and gives -1.
    t.set(5, EF::CourtNumber, QStringLiteral("003"));
    t.set(9, EF::CourtNumber, QStringLiteral("003"));
    t.set(2, EF::CourtNumber, QStringLiteral("012"));
    QCOMPARE(Rows::courtRow(t, 3), 5);
    QCOMPARE(Rows::courtRow(t, 12), 2);
    QCOMPARE(Rows::courtRow(t, 4), -1);
    // Free courts are offered in ascending court number.
    std::vector<int> order = fx.session.courtsQuery();
    std::vector<int> courts;
    // The query's rows are followed in the order given, and rows without a court number are passed
    // over before comparing. Row 2 comes first in the table but carries the highest court, so the
    // numbers must read 3, 3, 12 and not 12, 3, 3.
    for (int r : order)
        if (!t.isEmpty(r, EF::CourtNumber))
            courts.push_back(t.toInt(r, EF::CourtNumber));
    QCOMPARE(courts, (std::vector<int>{3, 3, 12}));
    // The file sorts its own column the same way.
    std::vector<int> fileOrder;
    // The condition drops empty texts and also cells without a value, because in SQL a comparison
    // with NULL is never true. RowPos as second sort key settles the tie between the two rows of
    // court 3, which gives 5, 9, 2.
    for (const QVariantList& row :
         fx.session.db.rows(QStringLiteral("SELECT RowPos FROM EntryFees WHERE Field46 <> '' ORDER "
                                           "BY tempscanchannumber, RowPos")))
        fileOrder.push_back(row.value(0).toInt());
    QCOMPARE(fileOrder, (std::vector<int>{5, 9, 2}));
}

void TestTable::replaceTextWritesEveryHolderOnce() {
    TournamentFixture fx;
    // No players yet: nothing to change.
    QCOMPARE(fx.session.players().replaceText(PD::PlayersState, QStringLiteral("North"),
                                              QStringLiteral("--------")),
             0);
    // addPlayers() returns the player numbers in the order of this list. The checks below pair
    // numbers[i] with expected[i], so the two lists must keep the same order and length.
    const std::vector<int> numbers =
        addPlayers(fx.session, {{"Ames", "Ann", QString(), 0, 0, {{PD::PlayersState, "North"}}},
                                {"Bell", "Bob", QString(), 0, 0, {{PD::PlayersState, "South"}}},
                                {"Cole", "Cat", QString(), 0, 0, {{PD::PlayersState, "North"}}},
                                {"Dunn", "Dan", QString(), 0, 0, {{PD::PlayersState, "north"}}}});
    Table& players = fx.session.players();
    // Starts at a value that replaceText() is not expected to return, so an action that never ran
    // its body cannot pass for one that changed nothing.
    int changed = -1;
    QVERIFY(action(fx.session, [&] {
        changed = players.replaceText(PD::PlayersState, QStringLiteral("North"),
                                      QStringLiteral("--------"));
    }));
    QCOMPARE(changed, 2);
    // Only the exact text changed, in memory and in the file alike.
    const QStringList expected = {"--------", "South", "--------", "north"};
    for (int i = 0; i < 4; ++i) {
        // The row is found through the player number, because positions in the table follow the
        // names and not the order in which the players were added.
        const int row = rowOfPlayer(fx.session, numbers[static_cast<size_t>(i)]);
        QCOMPARE(players.text(row, PD::PlayersState), expected[i]);
        QCOMPARE(storedPlayerCell(fx.dbPath(), numbers[static_cast<size_t>(i)], PD::PlayersState)
                     .toString(),
                 expected[i]);
    }
    // Nothing left to change: nothing written.
    QVERIFY(action(fx.session, [&] {
        // The first call left no exact "North", and "north" does not count because of its case.
        // The variable still holds 2 from before, so the 0 expected next must come from this call.
        changed = players.replaceText(PD::PlayersState, QStringLiteral("North"),
                                      QStringLiteral("--------"));
    }));
    QCOMPARE(changed, 0);
}

void TestTable::replaceTextRefusesWhatItCannotDo() {
    TournamentFixture fx;
    const std::vector<int> numbers =
        addPlayers(fx.session, {{"Ames", "Ann", QString(), 0, 0, {{PD::PlayersState, "North"}}},
                                {"Bell", "Bob", QString(), 0, 0, {{PD::PlayersState, "North"}}}});
    Table& players = fx.session.players();
    // A column that keeps numbers is no text column.
    QVERIFY(!actionError(fx.session, [&] {
                 // CheckedIn keeps numbers, so the call has to fail even though its search text
                 // consists of digits. actionError() returns a text that is not empty when the
                 // action was refused.
                 players.replaceText(PD::CheckedIn, QStringLiteral("1"), 0);
             }).isEmpty());
    // The file holds the text in another row than the copy: the action is
    // undone, and the copy is read again as the file holds it.
    letAnotherConnectionWrite(fx.session);
    {
        // A second connection changes Bell behind the session's back, so the copy still holds
        // "North" twice and the file once. The block closes the connection before the action
        // begins.
        Database other;
        other.open(fx.dbPath());
        other.exec(QStringLiteral("UPDATE PlayerData SET PlayersState = 'West' WHERE "
                                  "PlayerNumber = ?"),
                   {numbers[1]});
    }
    QVERIFY(!actionError(fx.session, [&] {
                 players.replaceText(PD::PlayersState, QStringLiteral("North"),
                                     QStringLiteral("--------"));
             }).isEmpty());
    // Ames matches in both the copy and the file, so that row could have been rewritten before the
    // mismatch was noticed. Finding "North" in the file shows that it was put back.
    QCOMPARE(storedPlayerCell(fx.dbPath(), numbers[0], PD::PlayersState).toString(),
             QStringLiteral("North"));
    // "West" was never written by this session. It can stand in the copy only because the rows
    // were read from the file again after the action was undone.
    QCOMPARE(players.text(rowOfPlayer(fx.session, numbers[1]), PD::PlayersState),
             QStringLiteral("West"));
}

void TestTable::everyRowWrittenAtOnceEqualsTheFile() {
    TournamentFixture fx;
    addPlayers(fx.session, {{"Ames", "Ann"}, {"Bell", "Bob"}, {"Cole", "Cat"}});
    Table& players = fx.session.players();
    const int added = players.appendRow(); // every field without a value
    QVERIFY(action(fx.session, [&] {
        // MatchTime1 is given four different starting states: a text, an empty text, a number, and
        // no value in the appended row. Emptying the column must treat the last differently from
        // the others.
        players.set(0, PD::MatchTime1, QStringLiteral("10:00:00 AM"));
        players.set(1, PD::MatchTime1, QStringLiteral(""));
        players.set(2, PD::MatchTime1, 5);
        players.set(0, PD::PlayerStatus, QStringLiteral("005003"));
    }));
    QVERIFY(players.isEmpty(added, PD::MatchTime1));
    const std::vector<int> fields = {PD::PlayerStatus, PD::CheckedIn, PD::CheckInTime,
                                     PD::MatchTime1, PD::MatchTime1 + 1};
    QVERIFY(action(fx.session, [&] {
        // The first list gives fields a value, the second names fields to be emptied. Two of the
        // values need converting on the way: the number 400000 goes into a text column, and the
        // text "1" into a column of numbers.
        players.setEveryRow({{PD::PlayerStatus, 400000},
                             {PD::CheckedIn, QStringLiteral("1")},
                             {PD::CheckInTime, QStringLiteral("9:05:00 AM")}},
                            {PD::MatchTime1, PD::MatchTime1 + 1});
    }));
    QCOMPARE(players.rowCount(), 4);
    // The cells are laid out row after row, five fields to a row, so CheckInTime of row 2 stands
    // at index 2 * 5 + 2 = 12. The loop over the reopened table counts through the list with one
    // index and so has to visit keys and fields in the same order.
    std::vector<QVariant> inMemory;
    for (int r = 0; r < players.rowCount(); ++r) {
        QVERIFY(players.holds(r, PD::PlayerStatus, 400000));
        QVERIFY(players.holds(r, PD::CheckedIn, 1));
        QCOMPARE(players.text(r, PD::CheckInTime), QStringLiteral("9:05:00 AM"));
        QVERIFY(players.isEmpty(r, PD::MatchTime1));
        for (int f : fields)
            inMemory.push_back(players.value(r, f));
    }
    // Emptied cells keep no value where they had none, and hold an empty
    // text where they held anything.
    QVERIFY(players.value(added, PD::MatchTime1).isNull());
    QVERIFY(!players.value(2, PD::MatchTime1).isNull());
    // The file holds exactly what the copy holds, value and type alike.
    std::vector<qint64> keys;
    for (int r = 0; r < players.rowCount(); ++r)
        keys.push_back(players.rowKey(r));
    fx.reopen();
    Table& reread = fx.session.players();
    size_t i = 0;
    for (qint64 key : keys) {
        const int r = reread.rowOfKey(key);
        QVERIFY(r >= 0);
        for (int f : fields) {
            const QVariant& fromFile = reread.value(r, f);
            // Three comparisons are needed because each misses something. An empty text and no
            // value read as the same text, and so do the number 1 and the text "1".
            QCOMPARE(fromFile.isNull(), inMemory[i].isNull());
            QCOMPARE(fromFile.typeId(), inMemory[i].typeId());
            QCOMPARE(Cell::text(fromFile), Cell::text(inMemory[i]));
            ++i;
        }
    }
    // A file with a row the copy lacks is refused and the action undone.
    fx.session.db.exec(QStringLiteral("INSERT INTO PlayerData DEFAULT VALUES"));
    // The file now has five rows while the copy still knows four. The value 0 differs from the 1
    // held so far, so a leftover of the refused write would show in the next check.
    QVERIFY(!action(fx.session, [&] { reread.setEveryRow({{PD::CheckedIn, 0}}); }));
    QVERIFY(reread.holds(reread.rowOfKey(keys[0]), PD::CheckedIn, 1));
}

// Some rows already hold what every row is given, others not: afterwards
// every row holds it, and the file holds exactly what the copy holds.
void TestTable::everyRowWriteLeavesRowsHoldingItAndEqualsTheFile() {
    TournamentFixture fx;
    addPlayers(fx.session, {{"Ames", "Ann"}, {"Bell", "Bob"}, {"Cole", "Cat"}, {"Dunn", "Dan"}});
    Table& players = fx.session.players();
    const int added = players.appendRow(); // every field without a value
    QVERIFY(action(fx.session, [&] {
        // Rows 0 and 2 already hold both values that every row is about to get. Row 1 holds
        // neither and also has a match time to lose. Row 3 gets the text "1", which the column
        // keeps as the number 1, so it lacks just the check-in time.
        for (int r : {0, 2}) {
            players.set(r, PD::CheckedIn, 1);
            players.set(r, PD::CheckInTime, QStringLiteral("9:05:00 AM"));
        }
        players.set(1, PD::MatchTime1, QStringLiteral("10:00:00 AM"));
        // Row 2 differs only in a cell to be emptied.
        players.set(2, PD::MatchTime1, QStringLiteral("11:00:00 AM"));
        players.set(3, PD::CheckedIn, QStringLiteral("1"));
    }));
    const std::vector<int> fields = {PD::CheckedIn, PD::CheckInTime, PD::MatchTime1};
    QVERIFY(action(fx.session, [&] {
        // The same values and the emptied field apply to all five rows, the appended one included,
        // however much of them a row holds already.
        players.setEveryRow({{PD::CheckedIn, 1}, {PD::CheckInTime, QStringLiteral("9:05:00 AM")}},
                            {PD::MatchTime1});
    }));
    std::vector<qint64> keys;
    std::vector<QVariant> inMemory;
    for (int r = 0; r < players.rowCount(); ++r) {
        QVERIFY(players.holds(r, PD::CheckedIn, 1));
        QCOMPARE(players.toInt(r, PD::CheckedIn), 1);
        QCOMPARE(players.text(r, PD::CheckInTime), QStringLiteral("9:05:00 AM"));
        QVERIFY(players.isEmpty(r, PD::MatchTime1));
        keys.push_back(players.rowKey(r));
        for (int f : fields)
            inMemory.push_back(players.value(r, f));
    }
    // The appended row never had a match time and keeps no value, while row 1 lost "10:00:00 AM"
    // and is left with an empty text. Both count as empty for isEmpty(), so the difference has to
    // be asked for through the value.
    QVERIFY(players.value(added, PD::MatchTime1).isNull());
    QVERIFY(!players.value(1, PD::MatchTime1).isNull());
    for (size_t k = 0; k < keys.size(); ++k)
        for (size_t f = 0; f < fields.size(); ++f) {
            // This reads the file directly by key, without reopening, so the result cannot come
            // from the copy.
            const QVariant fromFile =
                fileCell(fx.dbPath(), QStringLiteral("PlayerData"), Schema::playerDataKey(),
                         keys[k], players.columns()[static_cast<size_t>(fields[f])].name);
            // The list holds three fields to a row: the second field of row 2 stands at 2 * 3 + 1
            // = 7.
            const QVariant& held = inMemory[k * fields.size() + f];
            QCOMPARE(fromFile.isNull(), held.isNull());
            // The type is compared for real values only; where there is no value, the type
            // attached to it says nothing about the cell.
            if (!held.isNull())
                QCOMPARE(fromFile.typeId(), held.typeId());
            QCOMPARE(Cell::text(fromFile), Cell::text(held));
        }
    // A row to be written that the file no longer holds: refused, and the
    // whole action undone, the rows written before it included.
    QVERIFY(action(fx.session, [&] { players.set(1, PD::CheckedIn, 0); }));
    fx.session.db.exec(
        QStringLiteral("DELETE FROM PlayerData WHERE %1 = ?").arg(Schema::playerDataKey()),
        {keys[1]});
    QVERIFY(!action(fx.session, [&] {
        // This write succeeds by itself and comes before the failing one. The checks after the
        // action look for its text in the copy and in the file, and must find it in neither.
        players.set(0, PD::PlayersAddress1, QStringLiteral("written first"));
        players.setEveryRow({{PD::CheckedIn, 1}});
    }));
    // The position is looked up again by key, since the refused action may have caused the rows to
    // be read anew.
    const int first = players.rowOfKey(keys[0]);
    QVERIFY(first >= 0);
    QVERIFY(players.text(first, PD::PlayersAddress1) != QStringLiteral("written first"));
    QVERIFY(fileCell(fx.dbPath(), QStringLiteral("PlayerData"), Schema::playerDataKey(), keys[0],
                     players.columns()[PD::PlayersAddress1].name)
                .toString() != QStringLiteral("written first"));
}

void TestTable::rowsWrittenAlikeAtOnce_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<Writes>("writes");
    // A field of one of the knock-out groups: the group's base plus the field's place within the
    // group. In a data row that names it twice, the first value must not survive.
    const int state = Rows::koGroupBase(6) + EV::KoEntryState;
    // This row mixes whole numbers, a real, texts, an empty text and no value in one call. The
    // empty text and the missing value must stay distinguishable afterwards.
    QTest::newRow("draw cells of every kind")
        << "Events"
        << Writes{{EV::RrPlayerState, 1},
                  {EV::RrCourtNow, 0},
                  {EV::RrPlayerName, QStringLiteral("Ann  Ames")},
                  {EV::RrPartnerName, QStringLiteral("")},
                  {EV::RrOpponentNow, QVariant()},
                  {EV::RrGamesTotal, 2.5},
                  {state, QStringLiteral("21")},
                  {EV::KoReserved, QStringLiteral("7")}};
    QTest::newRow("a field named twice takes its last value")
        << "Events"
        << Writes{
               {state, QStringLiteral("12")}, {EV::RrCourtNext, 3}, {state, QStringLiteral("22")}};
    QTest::newRow("bytes go cell by cell")
        << "Events" << Writes{{EV::RrCourtNow, 4}, {EV::RrSheetKind, QByteArray("\x01\x02")}};
    QTest::newRow("player fields of each affinity")
        << "PlayerData"
        << Writes{{PD::PlayerStatus, QStringLiteral("005003")},
                  {PD::CheckedIn, QStringLiteral("1")},
                  {PD::Seed, QStringLiteral("7")},
                  {PD::FeesPaid, QStringLiteral("32.5")},
                  {PD::CheckInTime, QStringLiteral("")},
                  {PD::TimeAvailable, QVariant()},
                  {PD::EnteredEvent1 + 1, 12}};
    QTest::newRow("one field") << "PlayerData" << Writes{{PD::CheckedIn, 1}};
}

// Rows written alike with one statement hold what the same values written
// cell by cell into another row hold, in the copy and in the file, value,
// type and no value alike; a row already holding them is left as it is.
void TestTable::rowsWrittenAlikeAtOnce() {
    QFETCH(QString, table);
    QFETCH(Writes, writes);
    TournamentFixture fx;
    addPlayers(fx.session, {{"Ames", "Ann"}, {"Bell", "Bob"}, {"Cole", "Cat"}});
    Table& t = table == "Events" ? fx.session.events() : fx.session.players();
    // The three rows play fixed parts. Row 0 holds the values before the common write, row 1
    // receives them through it, and row 2 gets them cell by cell and serves as the measure for the
    // other two.
    const int holding = 0, fresh = 1, apart = 2;
    QVERIFY(action(fx.session, [&] {
        // The first field of the two other rows is filled with something else, so the writes that
        // follow really have to change that cell.
        for (int r : {fresh, apart})
            t.set(r, writes.front().first, QStringLiteral("before"));
        for (const auto& [field, value] : writes)
            t.set(holding, field, value);
    }));
    QVERIFY(action(fx.session, [&] {
        // The row numbers are neither sorted nor unique: row 1 stands before and after row 0.
        // Naming a row twice must neither fail nor count as a missing row.
        t.setInRows({fresh, holding, fresh}, writes);
        for (const auto& [field, value] : writes)
            t.set(apart, field, value);
    }));
    for (int r : {holding, fresh})
        for (const auto& [f, value] : writes) {
            const QVariant& a = t.value(r, f);
            const QVariant& b = t.value(apart, f);
            QCOMPARE(a.isNull(), b.isNull());
            QCOMPARE(a.typeId(), b.typeId());
            QCOMPARE(Cell::text(a), Cell::text(b));
            // Besides the value itself, holds() must agree with it for several numbers. It would
            // not if the common write changed the value but left an older whole number behind for
            // quick comparison.
            for (int n : {0, 1, 7, 12, 5003})
                QCOMPARE(t.holds(r, f, n), Cell::same(a, n));
        }
    const qint64 keys[] = {t.rowKey(holding), t.rowKey(fresh)};
    std::vector<std::vector<QVariant>> inMemory(2);
    // All columns are kept, not just the written ones, so a statement that changed some other
    // column of the file would be noticed after reopening.
    for (int i = 0; i < 2; ++i)
        for (int f = 0; f < t.columnCount(); ++f)
            inMemory[static_cast<size_t>(i)].push_back(t.value(i == 0 ? holding : fresh, f));
    fx.reopen();
    Table& reread = table == "Events" ? fx.session.events() : fx.session.players();
    for (int i = 0; i < 2; ++i) {
        const int r = reread.rowOfKey(keys[i]);
        QVERIFY(r >= 0);
        for (int f = 0; f < reread.columnCount(); ++f) {
            const QVariant& fromFile = reread.value(r, f);
            const QVariant& held = inMemory[static_cast<size_t>(i)][static_cast<size_t>(f)];
            QCOMPARE(fromFile.isNull(), held.isNull());
            QCOMPARE(fromFile.typeId(), held.typeId());
            QCOMPARE(Cell::text(fromFile), Cell::text(held));
        }
    }
    // A row the file no longer holds: refused, and the action's earlier
    // write undone with it.
    const int field = writes.back().first;
    // The row that stays, and its present text, are noted before anything is broken: the last
    // check expects exactly this text in the copy and in the file.
    const int kept = reread.rowOfKey(keys[0]);
    const QString before = reread.text(kept, field);
    const QString key = table == "Events" ? Schema::eventsKey() : Schema::playerDataKey();
    // The row is deleted in the file alone. The copy still lists it, so rowOfKey() below finds a
    // position for it and the refusal must come from the write.
    fx.session.db.exec(QStringLiteral("DELETE FROM \"%1\" WHERE %2 = ?").arg(table, key),
                       {keys[1]});
    QVERIFY(!action(fx.session, [&] {
        // For the Events table the two address constants serve as plain field numbers. This write
        // would succeed by itself, so finding its text afterwards would mean that the action was
        // undone only in part.
        reread.set(kept, PD::PlayersAddress1, QStringLiteral("after"));
        reread.setInRows({kept, reread.rowOfKey(keys[1])},
                         {{field, QStringLiteral("after")}, {PD::PlayersAddress2, 99}});
    }));
    QCOMPARE(reread.text(reread.rowOfKey(keys[0]), field), before);
    QVERIFY(reread.text(reread.rowOfKey(keys[0]), PD::PlayersAddress1) != QStringLiteral("after"));
    QCOMPARE(fileCell(fx.dbPath(), table, key, keys[0],
                      reread.columns()[static_cast<size_t>(field)].name)
                 .toString(),
             before);
}

// Writes gathered over many rows, some alike, some not, some made twice,
// leave the rows as the same writes made cell by cell leave others, and the
// file as the copy.
void TestTable::gatheredWritesEqualCellWrites() {
    TournamentFixture fx;
    Table& t = fx.session.events();
    const int state = Rows::koGroupBase(6) + EV::KoEntryState;
    const int rows = 30;
    // Describes the writes for one row without saying how they are made, so the same list can go
    // to the gathered writes and to set(). Row 10, for example, gets "99" and then "12" in the
    // state, 2 as player state, no value in RrCourtNow, and "Partner 10".
    auto pattern = [&](int r, const std::function<void(int, const QVariant&)>& write) {
        // The state is written twice in each row. The first value differs from both possible
        // second ones, so it would be seen if the earlier write won.
        write(state, QStringLiteral("99"));
        write(state, r % 3 == 0 ? QStringLiteral("11") : QStringLiteral("12"));
        if (r % 2 == 0)
            write(EV::RrPlayerState, r % 4);
        if (r % 5 == 0)
            write(EV::RrCourtNow, r % 10 == 0 ? QVariant() : QVariant(2.5));
        if (r == 7)
            write(EV::RrPlayerName, QStringLiteral(""));
        // Values of their own row, some shared by a few rows.
        if (r % 3 == 1)
            write(EV::RrPartnerName, QStringLiteral("Partner %1").arg(r));
        // Rows 1, 9, 17 and 25 get 0 to 3 as 64-bit numbers, and rows 5, 13, 21 and 29 get the
        // same 0 to 3 as int. Writes may be grouped by equal value, but the stored type must come
        // out as it does cell by cell.
        if (r % 4 == 1)
            write(EV::RrGamesTotal, r % 8 == 1 ? QVariant(qlonglong(r / 8)) : QVariant(r / 8));
    };
    QVERIFY(action(fx.session, [&] {
        RowWrites gathered;
        for (int r = 0; r < rows; ++r)
            pattern(r, [&](int f, const QVariant& v) { gathered.add(r, f, v); });
        // Nothing reaches the table until this call. Afterwards the collection is empty, so the
        // same writes cannot be carried out a second time from it.
        gathered.writeTo(t);
        QVERIFY(gathered.isEmpty());
        // The cell-by-cell twins stand 30 rows further down: row 7 is measured against row 37.
        for (int r = 0; r < rows; ++r)
            pattern(r, [&](int f, const QVariant& v) { t.set(rows + r, f, v); });
    }));
    std::vector<QVariant> inMemory;
    for (int r = 0; r < rows; ++r)
        for (int f = 0; f < t.columnCount(); ++f) {
            const QVariant& a = t.value(r, f);
            const QVariant& b = t.value(rows + r, f);
            QCOMPARE(a.isNull(), b.isNull());
            QCOMPARE(a.typeId(), b.typeId());
            QCOMPARE(Cell::text(a), Cell::text(b));
            inMemory.push_back(a);
        }
    fx.reopen();
    size_t i = 0;
    // The running index follows the order in which the cells were collected, row by row and column
    // by column, so both loops must keep the same bounds.
    for (int r = 0; r < rows; ++r)
        for (int f = 0; f < t.columnCount(); ++f, ++i) {
            const QVariant& fromFile = fx.session.events().value(r, f);
            QCOMPARE(fromFile.isNull(), inMemory[i].isNull());
            QCOMPARE(fromFile.typeId(), inMemory[i].typeId());
            QCOMPARE(Cell::text(fromFile), Cell::text(inMemory[i]));
        }
}

void TestTable::manyRowsWrittenAtOnceEqualTheFile() {
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    QVERIFY(action(fx.session, [&] {
        // These two cells are filled first, so that taking one value away and emptying the other
        // below are real changes.
        sch.set(3, 9, QStringLiteral("E01-R5-M01"));
        sch.set(4, 129, QStringLiteral("001 000 v 002 000"));
    }));
    // Rows with text, numbers, reals, empty texts and values taken away,
    // one row unchanged and one written twice.
    std::vector<QVariant> three = sch.rowValues(3);
    three[0] = QStringLiteral("Day 01 --  09:00 AM");
    // No value is not the same as the empty text given to row 4 below. The checks after the write
    // expect the first cell to be null and the second not to be.
    three[9] = QVariant();
    three[103] = 12;
    three[104] = 2.5;
    std::vector<QVariant> four = sch.rowValues(4);
    four[129] = QStringLiteral("");
    four[7] = QStringLiteral("E03-R4-M02");
    const std::vector<QVariant> five = sch.rowValues(5);
    std::vector<QVariant> six = sch.rowValues(6);
    six[1] = QStringLiteral("E02-S1-1v2");
    six[121] = QStringLiteral("210 000 v 220 000");
    std::vector<QVariant> sixAgain = six;
    sixAgain[1] = QStringLiteral("E02-S1-1v3");
    QVERIFY(action(fx.session, [&] {
        // The rows are passed as pointers, so the vectors must live until the call returns. Row 6
        // comes twice and the later entry wins, which leaves "E02-S1-1v3" in its field 1.
        sch.setRows({{3, &three}, {4, &four}, {5, &five}, {6, &six}, {6, &sixAgain}});
    }));
    QVERIFY(sch.value(3, 9).isNull());
    QCOMPARE(sch.value(3, 103).typeId(), QMetaType::LongLong);
    // An empty and a null QString compare equal, so this line alone would also accept a cell
    // without a value; the next one rules that out.
    QCOMPARE(sch.text(4, 129), QString());
    QVERIFY(!sch.value(4, 129).isNull());
    QCOMPARE(sch.text(6, 1), QStringLiteral("E02-S1-1v3"));
    // The file holds exactly what the copy holds, every cell of every row,
    // value and type alike.
    std::vector<std::vector<QVariant>> inMemory;
    for (int r = 0; r < sch.rowCount(); ++r)
        inMemory.push_back(sch.rowValues(r));
    fx.reopen();
    Table& reread = fx.session.schedule();
    QCOMPARE(reread.rowCount(), int(inMemory.size()));
    for (int r = 0; r < reread.rowCount(); ++r)
        for (int f = 0; f < reread.columnCount(); ++f) {
            // Equality of two QVariants is generous with numbers, 2 and 2.0 being equal, so the
            // null state and the type are compared before the value.
            const QVariant& fromFile = reread.value(r, f);
            const QVariant& held = inMemory[size_t(r)][size_t(f)];
            QCOMPARE(fromFile.isNull(), held.isNull());
            QCOMPARE(fromFile.typeId(), held.typeId());
            QCOMPARE(fromFile, held);
        }
    // A row the file no longer holds undoes the whole action, the rows
    // written before it included.
    const qint64 gone = reread.rowKey(8);
    fx.session.db.exec(QStringLiteral("DELETE FROM sch WHERE \"242\" = ?"), {gone});
    std::vector<QVariant> seven = reread.rowValues(7);
    seven[2] = QStringLiteral("E04-R6-M01");
    std::vector<QVariant> eight = reread.rowValues(8);
    eight[2] = QStringLiteral("E04-R5-M01");
    // Row 7 is still in the file and comes first; row 8 is gone. Field 2 of row 7 must be without
    // a value in the file afterwards, so its new text was undone along with the failure.
    QVERIFY(!action(fx.session, [&] { reread.setRows({{7, &seven}, {8, &eight}}); }));
    QVERIFY(fileCell(fx.dbPath(), "sch", "\"242\"", reread.rowKey(7), "Field2").isNull());
    // A row of the wrong length is refused.
    seven.pop_back();
    QVERIFY_THROWS_EXCEPTION(DbError, reread.setRows({{7, &seven}}));
}

void TestTable::emptinessReadFromThePlaceAgreesWithTheValue_data() {
    QTest::addColumn<bool>("schedule");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<bool>("empty");
    // This column keeps text, so the zero written into it below becomes a text of one character
    // and is not empty. Empty means no value, in any form of null, or a text of length zero; a
    // single space already counts as content.
    const int court = Rows::schCourtField(3);
    QTest::newRow("no value") << true << court << QVariant() << true;
    QTest::newRow("null text") << true << court << QVariant(QString()) << true;
    QTest::newRow("typed null") << true << court << QVariant(QMetaType::fromType<QString>())
                                << true;
    QTest::newRow("empty text") << true << court << QVariant(QStringLiteral("")) << true;
    QTest::newRow("a space") << true << court << QVariant(QStringLiteral(" ")) << false;
    QTest::newRow("a code") << true << court << QVariant(QStringLiteral("E01-R1-M01")) << false;
    QTest::newRow("zero in a text column") << true << court << QVariant(0) << false;
    QTest::newRow("players of a cell")
        << true << Rows::schPlayersField(3) << QVariant(QStringLiteral("1,2,000,000,0")) << false;
    QTest::newRow("zero seed") << false << int(PD::Seed) << QVariant(0) << false;
    // An empty text cannot be turned into a number, so the seed column keeps it as text, and it
    // has to count as empty just like a seed that was never given.
    QTest::newRow("seed emptied") << false << int(PD::Seed) << QVariant(QStringLiteral("")) << true;
    QTest::newRow("no seed") << false << int(PD::Seed) << QVariant() << true;
    QTest::newRow("zero fee") << false << int(PD::FeesPaid) << QVariant(0.0) << false;
    QTest::newRow("surname") << false << int(PD::PlayersSurnameName) << QVariant("Smith") << false;
}

void TestTable::emptinessReadFromThePlaceAgreesWithTheValue() {
    QFETCH(bool, schedule);
    QFETCH(int, field);
    QFETCH(QVariant, written);
    QFETCH(bool, empty);
    TournamentFixture fx;
    addPlayers(fx.session, {{"Smith", "Ann"}});
    // The table is fetched anew at each use, so the lines after reopening ask the same way as
    // those before it.
    auto table = [&]() -> Table& {
        return schedule ? fx.session.schedule() : fx.session.players();
    };
    const int row = schedule ? Rows::schAutoRow(2) : 0;
    // From a value held before, so that every write changes the cell.
    table().set(row, field, QStringLiteral("x"));
    QVERIFY(!table().isEmpty(row, field));
    table().set(row, field, written);
    QCOMPARE(table().isEmpty(row, field), empty);
    QCOMPARE(Cell::isEmpty(table().value(row, field)), empty);
    // A whole row written, and the cell as read from the file.
    std::vector<QVariant> values = table().rowValues(row);
    // The same question is put again after a whole-row write. The cell is first filled through
    // setRow() and then given the tested value through setRows(), so both paths have to bring the
    // quick answer up to date.
    values[size_t(field)] = QStringLiteral("y");
    table().setRow(row, values);
    QVERIFY(!table().isEmpty(row, field));
    values[size_t(field)] = written;
    table().setRows({{row, &values}});
    QCOMPARE(table().isEmpty(row, field), empty);
    fx.reopen();
    QCOMPARE(table().isEmpty(row, field), empty);
    QCOMPARE(Cell::isEmpty(table().value(row, field)), empty);
    // The neighbouring field is asked as well, so an emptiness read from the wrong place in the
    // row has a chance to show.
    QCOMPARE(table().isEmpty(row, field + 1), Cell::isEmpty(table().value(row, field + 1)));
}

void TestTable::holdsReadsAsCellSame_data() {
    QTest::addColumn<bool>("wholeColumn");
    QTest::addColumn<QVariant>("written");
    // The numbers lie on both sides of 255, below zero and beyond the range of int. The texts
    // include digits with spaces around them and with a decimal part, where it is not obvious
    // whether they count as a whole number.
    const QVariant values[] = {QVariant(),
                               QVariant(QStringLiteral("")),
                               QVariant(0),
                               QVariant(2),
                               QVariant(255),
                               QVariant(256),
                               QVariant(5003),
                               QVariant(-1),
                               QVariant(qlonglong(1) << 40),
                               QVariant(2.0),
                               QVariant(2.5),
                               QVariant(QStringLiteral("0")),
                               QVariant(QStringLiteral(" 7 ")),
                               QVariant(QStringLiteral("7.0")),
                               QVariant(QStringLiteral("-1")),
                               QVariant(QStringLiteral("22")),
                               QVariant(QStringLiteral("x"))};
    // Seventeen values for each of two columns give 34 runs. The name of a run includes the type,
    // which keeps the number 0 and the text "0" apart in the output.
    for (bool whole : {false, true})
        for (const QVariant& v : values)
            QTest::addRow("%s %s %s", whole ? "player number" : "draw cell",
                          v.isNull() ? "none" : v.metaType().name(), qPrintable(Cell::text(v)))
                << whole << v;
}

// Whether a cell holds a whole number reads as Cell::same reads the value,
// in a column kept as whole numbers and in one that is not, written and as
// read from the file.
void TestTable::holdsReadsAsCellSame() {
    QFETCH(bool, wholeColumn);
    QFETCH(QVariant, written);
    TournamentFixture fx;
    addPlayers(fx.session, {{"Ames", "Ann"}});
    const auto table = [&]() -> Table& {
        return wholeColumn ? fx.session.players() : fx.session.events();
    };
    // The player number is a column kept as whole numbers; the field of the knock-out draw is not.
    // The expected answer is the same for both: what Cell::same says of the held value.
    const int field =
        wholeColumn ? int(PD::PlayerNumber) : Rows::koGroupBase(6) + EV::KoPlayerNumber;
    const int row = 0;
    table().set(row, field, QStringLiteral("before"));
    table().set(row, field, written);
    // Table::NoWhole is among the numbers, so holds() must give the right answer even when asked
    // for that constant itself, and must not mistake it for a cell without a whole number.
    const int numbers[] = {0, 1, 2, 7, -1, 22, 255, 256, 5003, INT_MAX, Table::NoWhole};
    // The first pass tests the cell as written, the second as read from the file after reopening.
    // The value is fetched inside the loop, because a reference from before the reopening must not
    // be used after it.
    for (int pass = 0; pass < 2; ++pass) {
        const QVariant& held = table().value(row, field);
        for (int n : numbers)
            QVERIFY2(table().holds(row, field, n) == Cell::same(held, n),
                     qPrintable(QStringLiteral("%1 against %2").arg(Cell::text(held)).arg(n)));
        fx.reopen();
    }
}

void TestTable::cellsVisitedReadAsTheTable_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("stored");
    const QVariant values[] = {QVariant(),
                               QVariant(QStringLiteral("")),
                               QVariant(QStringLiteral(" ")),
                               QVariant(QStringLiteral("x")),
                               QVariant(QStringLiteral("7")),
                               QVariant(QStringLiteral(" 7 ")),
                               QVariant(QStringLiteral("7.5")),
                               QVariant(QStringLiteral("1e3")),
                               QVariant(QStringLiteral("\u00c9mile")),
                               QVariant(0),
                               QVariant(1),
                               QVariant(-1),
                               QVariant(qlonglong(1) << 40),
                               QVariant(2.0),
                               QVariant(2.5),
                               QVariant(QByteArray("ab")),
                               QVariant(QByteArray(""))};
    // Each of the 17 values goes into four kinds of column, 68 runs in all. SQLite converts a
    // value where the column's affinity allows it and otherwise keeps it as it came, so a text or
    // bytes can also stand in a column of numbers.
    const std::pair<const char*, int> fields[] = {{"whole number", PD::PlayersSex},
                                                  {"real", PD::FeesPaid},
                                                  {"text", PD::PlayersSurnameName},
                                                  {"any", PD::Spare20}};
    for (const auto& [kind, field] : fields)
        for (const QVariant& v : values)
            QTest::addRow("%s %s %s", kind, v.isNull() ? "none" : v.metaType().name(),
                          qPrintable(v.toString()))
                << field << v;
}

// A pass over every row answers of each cell what the table answers of it,
// whatever SQLite keeps there (a file written elsewhere keeps anything): from
// the file, while the rows are not read, and from memory.
void TestTable::cellsVisitedReadAsTheTable() {
    QFETCH(int, field);
    QFETCH(QVariant, stored);
    TournamentFixture fx;
    addPlayers(fx.session, {{"Ames", "Ann"}});
    Table& players = fx.session.players();
    // The statement goes past the table, so nothing brings the value into shape beforehand and the
    // cell holds whatever SQLite makes of it. It has no condition on the row, which is enough here
    // with a single player.
    fx.session.db.exec(QStringLiteral("UPDATE \"PlayerData\" SET %1 = ?")
                           .arg(Database::quoted(players.columns()[size_t(field)].name)),
                       {stored});
    const std::array<int, 1> fields{field};
    // The 1000 meets the text "1e3" of the data, which SQLite turns into that number in a numeric
    // column.
    const int numbers[] = {0, 1, 7, -1, 1000};
    // Collects the answers for the cell in a fixed order: seven general ones at positions 0 to 6,
    // then one for each of the five numbers from position 7 on. With one player this makes 12
    // entries, and the checks at the end rely on these positions.
    auto answers = [&] {
        QVariantList out;
        players.visitRows(fields, [&](const Table::RowCells& cells) {
            const Table::RowCells::TextView view = cells.textView(0);
            // The view offers the text in one of two encodings. Where the UTF-8 part is empty, the
            // UTF-16 part is taken, which also covers an empty text.
            out << cells.value(0) << cells.isEmpty(0) << cells.isNumber(0)
                << cells.toNumber(0, -2.5) << cells.toInt(0, -3) << cells.text(0)
                << (view.utf8.isEmpty() ? view.utf16.toString() : view.utf8.toString());
            for (int n : numbers)
                out << cells.holdsNumber(0, n);
        });
        return out;
    };
    // No row read: the cells come from the file.
    players.clear();
    // The rows have just been dropped, so this pass has to get its answers from the file. It must
    // not load the table on the way, which the next line confirms.
    const QVariantList fromFile = answers();
    QVERIFY(!players.isLoaded());
    players.load();
    const QVariantList fromMemory = answers();
    QCOMPARE(fromFile.size(), fromMemory.size());
    for (qsizetype i = 0; i < fromFile.size(); ++i) {
        // The types are compared separately because equal numbers of different types pass as equal
        // QVariants.
        QCOMPARE(fromFile[i].typeId(), fromMemory[i].typeId());
        QCOMPARE(fromFile[i], fromMemory[i]);
    }
    const QVariant& held = players.value(0, field);
    QCOMPARE(fromMemory[0].typeId(), held.typeId());
    QCOMPARE(fromMemory[0], held);
    QCOMPARE(fromMemory[1].toBool(), players.isEmpty(0, field));
    QCOMPARE(fromMemory[2].toBool(), Cell::isNumber(held));
    // The fallbacks -2.5 and -3 must be the ones given when the answers were collected. They tell
    // a cell that is no number from one that holds 0.
    QCOMPARE(fromMemory[3].toDouble(), Cell::toNumber(held, -2.5));
    QCOMPARE(fromMemory[4].toInt(), Cell::toInt(held, -3));
    QCOMPARE(fromMemory[5].toString(), Cell::text(held));
    QCOMPARE(fromMemory[6].toString(), Cell::text(held));
    for (size_t i = 0; i < std::size(numbers); ++i)
        QCOMPARE(fromMemory[7 + qsizetype(i)].toBool(), players.holds(0, field, numbers[i]));
}

void TestTable::holdsStoredTellsAWriteThatChangesNothing_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("held");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<bool>("holds");
    // This column keeps a value in the type it was given, so 0 and "0" are different contents, and
    // so are 2.0 and 2. The last two rows of the data use player columns that convert, where "1"
    // and 1 end up as the same content.
    const int draw = Rows::koGroupBase(6) + EV::KoEntryState;
    const QVariant none, empty(QStringLiteral(""));
    QTest::newRow("small number again") << draw << QVariant(0) << QVariant(0) << true;
    QTest::newRow("small number over its text") << draw << QVariant("0") << QVariant(0) << false;
    QTest::newRow("text over its small number") << draw << QVariant(0) << QVariant("0") << false;
    QTest::newRow("whole number over a real") << draw << QVariant(2.0) << QVariant(2) << false;
    QTest::newRow("another small number") << draw << QVariant(2) << QVariant(4) << false;
    QTest::newRow("last small number") << draw << QVariant(255) << QVariant(255) << true;
    QTest::newRow("first large number") << draw << QVariant(256) << QVariant(256) << true;
    QTest::newRow("large number") << draw << QVariant(300) << QVariant(301) << false;
    QTest::newRow("negative number") << draw << QVariant(-1) << QVariant(-1) << true;
    QTest::newRow("same text") << draw << QVariant("22") << QVariant("22") << true;
    QTest::newRow("other text") << draw << QVariant("22") << QVariant("42") << false;
    QTest::newRow("real again") << draw << QVariant(2.5) << QVariant(2.5) << true;
    QTest::newRow("no value again") << draw << none << none << true;
    QTest::newRow("no value over empty text") << draw << empty << none << false;
    QTest::newRow("empty text over no value") << draw << none << empty << false;
    QTest::newRow("number into a number column as text")
        << int(PD::CheckedIn) << QVariant(1) << QVariant("1") << true;
    QTest::newRow("digits into a text column as a number")
        << int(PD::CheckInTime) << QVariant("5") << QVariant(5) << true;
}

// True exactly when writing the value would leave the cell as it is, value
// and type alike, written and as read from the file.
void TestTable::holdsStoredTellsAWriteThatChangesNothing() {
    QFETCH(int, field);
    QFETCH(QVariant, held);
    QFETCH(QVariant, written);
    QFETCH(bool, holds);
    TournamentFixture fx;
    addPlayers(fx.session, {{"Ames", "Ann"}});
    // These two fields are looked up among the players and any other field among the events. A
    // data row for a further player field has to be named here as well.
    const bool players = field == PD::CheckedIn || field == PD::CheckInTime;
    const auto table = [&]() -> Table& {
        return players ? fx.session.players() : fx.session.events();
    };
    const int row = 0;
    table().set(row, field, QStringLiteral("before"));
    table().set(row, field, held);
    const Affinity affinity = table().columns()[static_cast<size_t>(field)].affinity;
    // holdsStored() is given the value in the form the column would keep, so the written value
    // first goes through normalise(). For CheckedIn, the text "1" becomes the number 1 and matches
    // what is held.
    QCOMPARE(table().holdsStored(row, field, Table::normalise(affinity, written)), holds);
    fx.reopen();
    QCOMPARE(table().holdsStored(row, field, Table::normalise(affinity, written)), holds);
    // This has to be a copy. The write below changes the very cell, and a reference would then
    // show the new value on both sides of the comparison.
    const QVariant before = table().value(row, field);
    table().set(row, field, written);
    const QVariant& after = table().value(row, field);
    // Carries out the write and looks whether it really left the cell alone, so the expected
    // answer in the data is itself tested and not merely compared with holdsStored().
    QCOMPARE(before.isNull() == after.isNull() && before.typeId() == after.typeId() &&
                 Cell::text(before) == Cell::text(after),
             holds);
}

void TestTable::gatheredWritesOverHeldValues_data() {
    QTest::addColumn<QVariant>("held");
    // The writes are made one after the other to the same cell. No result is given, because the
    // twin row written cell by cell provides it; "changed, then back" thus has to end at the value
    // held from the start.
    QTest::addColumn<QVariantList>("writes");
    const QVariant none, empty(QStringLiteral(""));
    QTest::newRow("small number again") << QVariant(0) << QVariantList{0};
    QTest::newRow("small number over its text") << QVariant("0") << QVariantList{0};
    QTest::newRow("text over its small number") << QVariant(0) << QVariantList{"0"};
    QTest::newRow("whole number over a real") << QVariant(2.0) << QVariantList{2};
    QTest::newRow("int over the same long long") << QVariant(qlonglong(2)) << QVariantList{2};
    QTest::newRow("changed, then back") << QVariant("22") << QVariantList{"42", "22"};
    QTest::newRow("same, then changed") << QVariant("22") << QVariantList{"22", "42"};
    QTest::newRow("number, then back") << QVariant(2) << QVariantList{4, 2};
    QTest::newRow("number, then its text") << QVariant(2) << QVariantList{2, "2"};
    QTest::newRow("large number again") << QVariant(300) << QVariantList{300};
    QTest::newRow("no value over empty text") << empty << QVariantList{none};
    QTest::newRow("empty text over no value") << none << QVariantList{empty};
    QTest::newRow("no value again") << none << QVariantList{none};
}

// Gathered writes onto cells holding a value already, some of them the very
// value: each row ends as the same writes made cell by cell leave a twin of
// it, alone or beside a cell of the row that changes, and the file as the
// copy.
void TestTable::gatheredWritesOverHeldValues() {
    QFETCH(QVariant, held);
    QFETCH(QVariantList, writes);
    TournamentFixture fx;
    Table& t = fx.session.events();
    const int field = Rows::koGroupBase(3) + EV::KoEntryState;
    const int beside = EV::RrCourtNow;
    // Rows 0 and 1 take the gathered writes, 2 and 3 the same cell by cell;
    // rows 1 and 3 also have a cell that changes.
    QVERIFY(action(fx.session, [&] {
        // All four rows start out alike, so the later difference between a row and its twin can
        // come only from the way the writes were made.
        for (int r = 0; r < 4; ++r) {
            t.set(r, field, QStringLiteral("before"));
            t.set(r, field, held);
            t.set(r, beside, 1);
        }
    }));
    QVERIFY(action(fx.session, [&] {
        RowWrites gathered;
        for (const QVariant& v : writes)
            for (int r : {0, 1})
                gathered.add(r, field, v);
        // Row 1 gets a real change beside the tested cell, from 1 to 5, while row 0 gets the 1 it
        // already holds. Row 0 may therefore have nothing to write at all, and row 1 has something
        // in each case.
        gathered.add(1, beside, 5);
        gathered.add(0, beside, 1);
        gathered.writeTo(t);
        for (const QVariant& v : writes)
            for (int r : {2, 3})
                t.set(r, field, v);
        // Only row 3 needs this write. Row 2, the twin of row 0, already holds the 1 that row 0
        // was given again.
        t.set(3, beside, 5);
    }));
    const auto sameCell = [](const QVariant& a, const QVariant& b) {
        return a.isNull() == b.isNull() && a.typeId() == b.typeId() &&
               Cell::text(a) == Cell::text(b);
    };
    for (int pass = 0; pass < 2; ++pass) {
        Table& read = fx.session.events();
        for (int r : {0, 1}) {
            // Rows 0 and 1 are measured against their twins two rows further down, first in memory
            // and, in the second pass, as read from the file.
            QVERIFY2(sameCell(read.value(r, field), read.value(r + 2, field)),
                     qPrintable(QStringLiteral("row %1 holds \"%2\"")
                                    .arg(r)
                                    .arg(Cell::text(read.value(r, field)))));
            QVERIFY(sameCell(read.value(r, beside), read.value(r + 2, beside)));
        }
        // Two rows that are wrong in the same way would still agree, so row 0 is also compared
        // with the last value of the list, brought into the form the column keeps.
        QVERIFY(sameCell(read.value(0, field), Table::normalise(Affinity::Any, writes.back())));
        fx.reopen();
    }
}

// A write to a row the table does not have is refused, the action's other
// writes undone with it.
void TestTable::gatheredWriteToAMissingRowRefused() {
    TournamentFixture fx;
    Table& t = fx.session.events();
    const int field = Rows::koGroupBase(6) + EV::KoEntryState;
    // The two numbers lie just outside the table at either end: the last valid row is rowCount() -
    // 1.
    for (int row : {-1, t.rowCount()}) {
        QVERIFY(!action(fx.session, [&] {
            RowWrites gathered;
            // This write is valid and is gathered before the refused one, so its text in row 0
            // would betray an action that was carried out in part.
            gathered.add(0, field, QStringLiteral("44"));
            gathered.add(row, field, QStringLiteral("44"));
            gathered.writeTo(t);
        }));
        QVERIFY(t.text(0, field) != QStringLiteral("44"));
    }
    QVERIFY(!action(fx.session, [&] {
        RowWrites gathered;
        gathered.add(0, field, QStringLiteral("44"));
        // Here the row exists and the field is the one just past the last column. It has to be
        // refused in the same way, with the write to row 0 undone again.
        gathered.add(1, t.columnCount(), 1);
        gathered.writeTo(t);
    }));
    QVERIFY(t.text(0, field) != QStringLiteral("44"));
}

namespace {
// One entry for each way a table's contents can change or be read anew. A new way of writing needs
// an entry here, a row in the data below and a case in the switch.
enum class Change {
    SetOfTheField,
    SetOfAnotherField,
    SetOfTheSameValue,
    EveryRow,
    EveryRowEmptied,
    EveryRowOfAnotherField,
    RowsAlike,
    WholeRow,
    WholeRows,
    ReplacedText,
    Appended,
    Removed,
    ReadAgain,
    RolledBack,
    Cleared,
};
} // namespace
// The macro specialises a Qt template and therefore has to stand outside the unnamed namespace. It
// lets the enumeration serve as a column of the test data.
Q_DECLARE_METATYPE(Change)

// The stamp of the surnames changes at every change that may reach them,
// whatever way it is written, and stays when none does.
void TestTable::changeStampFollowsEveryChange_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("changes");
    QTest::newRow("a surname written") << Change::SetOfTheField << true;
    QTest::newRow("another field written") << Change::SetOfAnotherField << false;
    QTest::newRow("a surname written as it stands") << Change::SetOfTheSameValue << false;
    QTest::newRow("every row's surname") << Change::EveryRow << true;
    QTest::newRow("every row's surname emptied") << Change::EveryRowEmptied << true;
    QTest::newRow("every row's state") << Change::EveryRowOfAnotherField << false;
    QTest::newRow("rows written alike") << Change::RowsAlike << true;
    QTest::newRow("a whole row") << Change::WholeRow << true;
    QTest::newRow("whole rows") << Change::WholeRows << true;
    QTest::newRow("a text replaced") << Change::ReplacedText << true;
    QTest::newRow("a row added") << Change::Appended << true;
    QTest::newRow("a row removed") << Change::Removed << true;
    // Reading again counts as a change even if the rows come back the same: the stamp may change
    // without need, but it must not stay when the surnames could be different.
    QTest::newRow("read again") << Change::ReadAgain << true;
    QTest::newRow("an action undone") << Change::RolledBack << true;
    QTest::newRow("cleared") << Change::Cleared << true;
}

void TestTable::changeStampFollowsEveryChange() {
    QFETCH(Change, change);
    QFETCH(bool, changes);
    TournamentFixture fx;
    addPlayers(fx.session, {{"Ames", "Ann"}, {"Bell", "Bob"}});
    Table& t = fx.session.players();
    const std::array<int, 1> surnames = {PD::PlayersSurnameName};
    // Asking for the stamp must not change it, which the second call shows. Otherwise the
    // comparison at the end would report a change in all cases.
    const quint64 before = t.changeStamp(surnames);
    QCOMPARE(t.changeStamp(surnames), before);
    // A full copy of row 0 with a new surname, prepared before the action for the two cases that
    // write whole rows. The values other than the surname stay as they were.
    std::vector<QVariant> row = t.rowValues(0);
    row[PD::PlayersSurnameName] = QStringLiteral("Abel");
    const bool done = action(fx.session, [&] {
        switch (change) {
        case Change::SetOfTheField:
            t.set(0, PD::PlayersSurnameName, QStringLiteral("Abel"));
            break;
        case Change::SetOfAnotherField:
            t.set(0, PD::PlayersState, QStringLiteral("North"));
            break;
        case Change::SetOfTheSameValue:
            // Row 0 is Ames, as the rows stand in name order, so this writes the surname already
            // there and the stamp has to stay.
            t.set(0, PD::PlayersSurnameName, QStringLiteral("Ames"));
            break;
        case Change::EveryRow:
            t.setEveryRow({{PD::PlayersSurnameName, QStringLiteral("Abel")}});
            break;
        case Change::EveryRowEmptied:
            t.setEveryRow({}, {PD::PlayersSurnameName});
            break;
        case Change::EveryRowOfAnotherField:
            t.setEveryRow({{PD::PlayersState, QStringLiteral("North")}});
            break;
        case Change::RowsAlike:
            t.setInRows({0, 1}, {{PD::PlayersSurnameName, QStringLiteral("Abel")}});
            break;
        case Change::WholeRow:
            t.setRow(0, row);
            break;
        case Change::WholeRows:
            t.setRows({{0, &row}});
            break;
        case Change::ReplacedText:
            t.replaceText(PD::PlayersSurnameName, QStringLiteral("Bell"), QStringLiteral("Abel"));
            break;
        case Change::Appended:
            t.appendRow();
            break;
        case Change::Removed:
            t.removeRow(1);
            break;
        case Change::ReadAgain:
            t.load();
            break;
        // Only the state is written before the exception, not a surname. The stamp must change
        // nevertheless, because undoing the action may bring in the rows anew. The exception ends
        // the action, which then returns false, so no break is needed.
        case Change::RolledBack:
            t.set(0, PD::PlayersState, QStringLiteral("North"));
            throw std::runtime_error("undone");
        case Change::Cleared:
            t.loadOnFirstUse();
            break;
        }
    });
    // Makes sure the action went the way the case intends. Without it, a write that was refused
    // could pass for one that changed the stamp.
    QCOMPARE(done, change != Change::RolledBack);
    QCOMPARE(t.changeStamp(surnames) != before, changes);
}

// Tables of two sessions holding the same rows never share a stamp.
void TestTable::changeStampsOfTwoTablesDiffer() {
    TournamentFixture one, two;
    const std::array<int, 1> surnames = {PD::PlayersSurnameName};
    // Stamps that merely counted the changes of their own table would be equal for two new
    // tournaments, and something worked out for one could be taken as valid for the other.
    QVERIFY(one.session.players().changeStamp(surnames) !=
            two.session.players().changeStamp(surnames));
    // Closing a session must not set its table's stamp back to a value that the other table has.
    two.session.close();
    QVERIFY(one.session.players().changeStamp(surnames) !=
            two.session.players().changeStamp(surnames));
}

// Provides a main() with a core application and no graphical one, so the tests need no display.
// The moc file included after it is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestTable)
#include "tst_table.moc"
