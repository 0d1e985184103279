/*
 * Checks saving, listing, opening and dropping named copies of the schedule table sch in the
 * tournament's own database. Before each test init builds a fresh tournament with a little
 * schedule data. Snapshot then keeps a copy of the file, against which the program's own tables
 * are compared after the calls under test. Names are tried both as refused input and as odd but
 * allowed text, and the last tests cover a failed open and a failed save.
 */
#include "platform/DbError.h"
#include "support/TournamentSupport.h"
#include "tournament/schedule/SavedSchedules.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace TestSupport;

namespace {

// The order matters: tables() lists by creation and one test compares its whole result with this
// list.
const QStringList kOwnTables = {"EntryFees", "Events", "PlayerData", "sch"};

// Whether two tables hold the same rows (the database compares them).
bool sameRows(Database& db, const QString& a, const QString& b) {
    // Adds up three differences, so the sum is 0 just when all of them are. EXCEPT works on
    // distinct rows, so {x, x} and {x} show no difference in either direction; the row counts
    // catch that case. The names go into the SQL as they are, so the caller has to quote them
    // where needed.
    const auto differences =
        db.rows(QStringLiteral("SELECT (SELECT count(*) FROM (SELECT * FROM %1 EXCEPT "
                               "SELECT * FROM %2)) + (SELECT count(*) FROM (SELECT * "
                               "FROM %2 EXCEPT SELECT * FROM %1)) + abs((SELECT "
                               "count(*) FROM %1) - (SELECT count(*) FROM %2))")
                    .arg(a, b));
    return !differences.empty() && differences.front().value(0).toInt() == 0;
}

// A copy of the file as it is now, to show later that the program's own
// tables were not changed.
struct Snapshot {
    // The counter gives each snapshot its own file name, because QFile::copy does not overwrite an
    // existing file. The copy shows what is in the file at this moment, so a snapshot has to be
    // taken before the calls it is to check.
    explicit Snapshot(TournamentFixture& fx)
        : path(QDir(fx.folder()).filePath(QStringLiteral("snapshot-%1.mdb").arg(++count))) {
        QFile::copy(fx.dbPath(), path);
    }
    bool ownTablesUnchanged(Database& db) const {
        // Attaches the copy to the open connection, so one query can compare main and snap.
        db.exec(QStringLiteral("ATTACH DATABASE ? AS snap"), {path});
        // After the first difference the remaining tables are not compared, but the loop still
        // runs on to the DETACH, which frees the name snap for the next call.
        bool same = true;
        for (const QString& t : kOwnTables)
            same = same && sameRows(db, QStringLiteral("main.\"%1\"").arg(t),
                                    QStringLiteral("snap.\"%1\"").arg(t));
        db.exec(QStringLiteral("DETACH DATABASE snap"));
        return same;
    }
    QString path;
    static inline int count = 0;
};

// The names come in the order of creation and without a filter on the type, so the engine's own
// tables and any index would show up too. That makes it a strict test for things left behind.
QStringList tables(Database& db) {
    QStringList out;
    for (const QVariantList& row :
         db.rows(QStringLiteral("SELECT name FROM sqlite_master ORDER BY rowid")))
        out << row.value(0).toString();
    return out;
}

} // namespace

// Saved schedules: the naming rule, saving a copy of sch under a hostile
// or a plain name, the list, opening one in sch's place and dropping one.
class TestSavedSchedules : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void refusedNames_data();
    void refusedNames();
    void hostileButAllowedNamesAreSavedAsTyped_data();
    void hostileButAllowedNamesAreSavedAsTyped();
    void theListShowsOnlySavedSchedules();
    void onlyAListedNameIsDropped_data();
    void onlyAListedNameIsDropped();
    void openingAndReturningLeavesSchAsItWas();
    void aTableThatCannotBeReadLeavesTheShownOne();
    void savingIsOneAction();

private:
    std::unique_ptr<TournamentFixture> fx_;
};

// Qt Test runs this before each test function and each of its data rows, so no saved schedule
// carries over. The match code and the day start of 480 are looked for later to tell which table
// is shown.
void TestSavedSchedules::init() {
    fx_ = std::make_unique<TournamentFixture>();
    Table& sch = fx_->session.schedule();
    sch.set(Rows::schAutoRow(1), 0, QStringLiteral("Day 01 --  09:00 AM"));
    sch.set(Rows::schAutoRow(1), Rows::schCourtField(1), QStringLiteral("E01-R3-M01"));
    sch.set(Rows::schAutoRow(1), Rows::schPlayersField(1), QStringLiteral("001,002,000,000,0"));
    sch.set(0, SC::DayStart, 480);
}

void TestSavedSchedules::cleanup() {
    fx_.reset();
}

void TestSavedSchedules::refusedNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstLine");
    const QString exists = QStringLiteral("You cannot use that name, it already exists.");
    const QString kept =
        QStringLiteral("You cannot use that name, it is kept for the program's own tables.");
    QTest::newRow("empty") << ""
                           << "No Name"
                           << "There is no schedule name to save.";
    QTest::newRow("blanks") << "   "
                            << "No Name"
                            << "There is no schedule name to save.";
    QTest::newRow("players") << "PlayerData"
                             << "Not Allowed" << exists;
    QTest::newRow("players in other case") << "playerDATA"
                                           << "Not Allowed" << exists;
    QTest::newRow("schedule") << "SCH"
                              << "Not Allowed" << exists;
    // Relies on refusedNames saving "Saturday" first; letter case does not make a name new.
    QTest::newRow("a saved one in other case") << "saturday"
                                               << "Not Allowed" << exists;
    QTest::newRow("engine table") << "sqlite_master"
                                  << "Not Allowed" << kept;
    QTest::newRow("engine prefix") << "SQLite_mine"
                                   << "Not Allowed" << kept;
    // This name is refused although the file has no such table, so the check cannot rest on
    // existing tables alone.
    QTest::newRow("reserved not in the file") << "MSysObjects"
                                              << "Not Allowed" << kept;
    QTest::newRow("tab") << "Sat\tday"
                         << "Not Allowed"
                         << "A schedule name cannot hold tabs, line breaks or other control "
                            "characters.";
    QTest::newRow("line break") << "Sat\nday"
                                << "Not Allowed"
                                << "A schedule name cannot hold tabs, line breaks or other "
                                   "control characters.";
    // One character above the limit; a name of 64 is among the allowed ones.
    QTest::newRow("too long") << QString(65, QLatin1Char('x')) << "Not Allowed"
                              << "A schedule name can be at most 64 characters long.";
}

void TestSavedSchedules::refusedNames() {
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, firstLine);
    Database& db = fx_->session.db;
    // Saved before the list of tables and the snapshot are taken, so that it belongs to the
    // expected state.
    SavedSchedules::save(db, QStringLiteral("Saturday"));
    const QStringList before = tables(db);
    const Snapshot snapshot(*fx_);
    const auto refused = SavedSchedules::refusal(db, name);
    QVERIFY(refused);
    QCOMPARE(refused->title, title);
    // Just the first line differs from case to case; the hint about the button is checked for all
    // of them below.
    QCOMPARE(refused->text.section(QLatin1Char('\n'), 0, 0), firstLine);
    QVERIFY(refused->text.contains(QLatin1String("press \"Save Schedule\".")));
    // Saving makes the same check itself, so a caller that did not ask for the refusal first still
    // cannot create the table.
    QVERIFY_THROWS_EXCEPTION(DbError, SavedSchedules::save(db, name));
    QCOMPARE(tables(db), before);
    QVERIFY(snapshot.ownTablesUnchanged(db));
}

void TestSavedSchedules::hostileButAllowedNamesAreSavedAsTyped_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Saturday";
    QTest::newRow("quotes") << "Sat\"urday";
    // The quote would end a quoted name and let the rest run as SQL, unless the name is escaped
    // where it enters a statement.
    QTest::newRow("statement") << "x\"; DROP TABLE PlayerData; --";
    QTest::newRow("brackets and semicolon") << "[sch]; DELETE FROM sch";
    // The schedule's key column is also called 242, so a name must not be mistaken for a column or
    // a number.
    QTest::newRow("digits like the key") << "242";
    QTest::newRow("sixty-four") << QString(64, QLatin1Char('y'));
    // SQLite ignores letter case in names just for ASCII letters. The upper-case check on this
    // name also needs é and É to be taken as equal.
    QTest::newRow("accents") << "Samedi été";
}

// Takes a name through its whole life: not refused, saved, listed, compared with sch, refused a
// second time, opened and dropped.
void TestSavedSchedules::hostileButAllowedNamesAreSavedAsTyped() {
    QFETCH(QString, name);
    Database& db = fx_->session.db;
    const Snapshot snapshot(*fx_);
    QVERIFY(!SavedSchedules::refusal(db, name));
    QVERIFY(action(fx_->session, [&] { SavedSchedules::save(db, name); }));
    QCOMPARE(SavedSchedules::list(db), QStringList{name});
    // The copy holds sch row for row; the program's own tables are as they were.
    QVERIFY(sameRows(db, Database::quoted(name), QStringLiteral("sch")));
    QVERIFY(snapshot.ownTablesUnchanged(db));
    // The name is taken now, in any letter case.
    QVERIFY(SavedSchedules::refusal(db, name.toUpper()));
    // It opens in sch's place and is dropped again.
    fx_->session.showSchedule(name);
    QCOMPARE(fx_->session.schedule().text(Rows::schAutoRow(1), 1), QStringLiteral("E01-R3-M01"));
    // Goes back to sch first, so that the copy is not the shown schedule when it is dropped.
    fx_->session.showSchedule(QStringLiteral("sch"));
    QVERIFY(action(fx_->session, [&] { SavedSchedules::remove(db, name.toLower()); }));
    QVERIFY(SavedSchedules::list(db).isEmpty());
    // Nothing but the program's own tables may remain, which also shows that the statement hidden
    // in a name did not drop PlayerData.
    QCOMPARE(tables(db), kOwnTables);
}

void TestSavedSchedules::theListShowsOnlySavedSchedules() {
    Database& db = fx_->session.db;
    for (const QString& n : {QStringLiteral("Friday"), QStringLiteral("Saturday")})
        SavedSchedules::save(db, n);
    // Tables of another layout, and of the engine, are not listed.
    db.exec(QStringLiteral("CREATE TABLE \"Notes\" (\"242\" INTEGER, \"Field0\" TEXT)"));
    // AUTOINCREMENT makes SQLite create its sqlite_sequence table, so the list has an engine table
    // to leave out.
    db.exec(QStringLiteral("CREATE TABLE \"Counted\" (id INTEGER PRIMARY KEY AUTOINCREMENT)"));
    db.exec(QStringLiteral("INSERT INTO \"Counted\" DEFAULT VALUES"));
    QVERIFY(tables(db).contains(QStringLiteral("sqlite_sequence")));
    QCOMPARE(SavedSchedules::list(db), (QStringList{"Friday", "Saturday"}));
    // The look-up ignores letter case and gives back the name as it was saved; an empty result
    // means that the name is not in the list, as for sch.
    QCOMPARE(SavedSchedules::listedName(SavedSchedules::list(db), QStringLiteral("FRIDAY")),
             QStringLiteral("Friday"));
    QVERIFY(SavedSchedules::listedName(SavedSchedules::list(db), QStringLiteral("sch")).isEmpty());
}

void TestSavedSchedules::onlyAListedNameIsDropped_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("players") << "PlayerData";
    QTest::newRow("schedule") << "sch";
    QTest::newRow("schedule in capitals") << "SCH";
    QTest::newRow("engine") << "sqlite_master";
    QTest::newRow("no such table") << "Sunday";
    // Begins with a saved name, but the whole text has to match, and it must not run as SQL.
    QTest::newRow("statement") << "Saturday\"; DROP TABLE Events; --";
}

void TestSavedSchedules::onlyAListedNameIsDropped() {
    QFETCH(QString, name);
    Database& db = fx_->session.db;
    SavedSchedules::save(db, QStringLiteral("Saturday"));
    const QStringList before = tables(db);
    // actionError returns the message of the failed action, so an empty text would mean that the
    // drop went through.
    QVERIFY(!actionError(fx_->session, [&] { SavedSchedules::remove(db, name); }).isEmpty());
    QCOMPARE(tables(db), before);
}

void TestSavedSchedules::openingAndReturningLeavesSchAsItWas() {
    Session& s = fx_->session;
    SavedSchedules::save(s.db, QStringLiteral("Saturday"));
    // Changed in sch after saving: the copy keeps what it had.
    s.schedule().set(Rows::schAutoRow(1), 1, QStringLiteral("E02-R3-M01"));
    // Makes sure the two tables differ, E01 in the copy and E02 in sch; otherwise the checks below
    // could not tell which one is shown.
    QVERIFY(!sameRows(s.db, QStringLiteral("Saturday"), QStringLiteral("sch")));
    // Taken after the change to sch, so that E02 is part of the state sch must still have at the
    // end.
    const Snapshot changed(*fx_);
    s.showSchedule(QStringLiteral("Saturday"));
    QCOMPARE(s.scheduleTable, QStringLiteral("Saturday"));
    QCOMPARE(s.schedule().text(Rows::schAutoRow(1), 1), QStringLiteral("E01-R3-M01"));
    QCOMPARE(s.schedule().toInt(0, SC::DayStart), 480);
    // A write while it is shown goes into the copy.
    s.schedule().set(Rows::schAutoRow(2), 1, QStringLiteral("E01-R3-M02"));
    s.showSchedule(QStringLiteral("sch"));
    QCOMPARE(s.scheduleTable, QStringLiteral("sch"));
    // The write to row 2 was made while the copy was shown, so sch must equal the snapshot and its
    // own row 2 must be empty.
    QVERIFY(changed.ownTablesUnchanged(s.db));
    QCOMPARE(s.schedule().text(Rows::schAutoRow(1), 1), QStringLiteral("E02-R3-M01"));
    QVERIFY(s.schedule().isEmpty(Rows::schAutoRow(2), 1));
    QCOMPARE(s.schedule().rowCount(), Rows::ScheduleRows);
}

void TestSavedSchedules::aTableThatCannotBeReadLeavesTheShownOne() {
    Session& s = fx_->session;
    // There is no table "Sunday", so opening it throws. The session must keep its old table and
    // name, as if the call had not been made.
    QVERIFY_THROWS_EXCEPTION(DbError, s.showSchedule(QStringLiteral("Sunday")));
    QCOMPARE(s.scheduleTable, QStringLiteral("sch"));
    QCOMPARE(s.schedule().name(), QStringLiteral("sch"));
    QCOMPARE(s.schedule().text(Rows::schAutoRow(1), 1), QStringLiteral("E01-R3-M01"));
    // Still written through to sch.
    s.schedule().set(Rows::schAutoRow(1), 2, QStringLiteral("E01-R3-M02"));
    // Reads the cell from the file and not from the table in memory, to show that the session
    // still writes to sch.
    QCOMPARE(fileCell(fx_->dbPath(), "sch", "\"242\"", 1, "Field2").toString(),
             QStringLiteral("E01-R3-M02"));
}

// Creating a table belongs to the transaction in SQLite, so undoing the action must remove the
// whole copy, not just its rows.
void TestSavedSchedules::savingIsOneAction() {
    Session& s = fx_->session;
    // The action fails after the copy was made: nothing of it stays.
    const QString error = actionError(s, [&] {
        SavedSchedules::save(s.db, QStringLiteral("Saturday"));
        throw DbError(QStringLiteral("the disk is full"));
    });
    // The message of the error comes out of the action unchanged.
    QCOMPARE(error, QStringLiteral("the disk is full"));
    QVERIFY(SavedSchedules::list(s.db).isEmpty());
    QVERIFY(!tables(s.db).contains(QStringLiteral("Saturday")));
}

QTEST_GUILESS_MAIN(TestSavedSchedules)
#include "tst_savedschedules.moc"
