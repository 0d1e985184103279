/*
 * Drives the start-up steps against a real database: a test writes cells of the EntryFees table,
 * calls one step, and compares what comes back with the expected value. Where a step repairs a
 * cell, the test also reads that cell straight from the database file, so a repair made only in
 * memory would fail. Table-driven tests reuse fixtures held by the class, so the cells left by one
 * data row are still there for the next, and a row must write whatever its result depends on.
 * Tests that check a whole column build a fixture of their own.
 */
#include "platform/Cell.h"
#include "shell/StartupSteps.h"
#include "support/TestSupport.h"
#include "tournament/setup/NameLists.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <QTest>

using namespace TestSupport;
using StartupSteps::NewDay;

// The start-up steps that repair settings in the file, build the fixed lists,
// and decide whether a new day begins (the settings as read are
// TournamentSettings', tst_tournamentsettings).
class TestStartupSteps : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // QTest pairs a slot with the one of the same name ending in _data and runs it once for each
    // row that one adds, so the two names must change together.
    void optionFlag_data();
    void optionFlag();
    void everyEmptyFlagWrittenAndNoOther();

    void listStyle_data();
    void listStyle();
    void listColumn();

    void clubList_data();
    void clubList();

    void gradeList_data();
    void gradeList();

    void newDayCheck_data();
    void newDayCheck();

private:
    // Reads one cell from the database file by its path, not through the session's table, and so
    // sees only what has been stored. The column name is built from the field number: field 12
    // would be read from "Field12", in the record whose RowPos equals row.
    QVariant entryFeesFileCell(Fixture& fx, int row, int field) {
        return fileCell(fx.dbPath(), QStringLiteral("EntryFees"), QStringLiteral("RowPos"), row,
                        QStringLiteral("Field%1").arg(field));
    }
    // Shared by rows that each write the cells they read.
    std::unique_ptr<Fixture> fx_;
    // For the new-day rows: one database without players, one with.
    std::unique_ptr<Fixture> empty_;
    std::unique_ptr<Fixture> withPlayers_;
};

// Only the general fixture is made up front; the two for the new-day rows are made by the first
// row that needs them.
void TestStartupSteps::initTestCase() {
    fx_ = std::make_unique<Fixture>();
}

// Resetting an empty pointer does nothing, so this also holds when newDayCheck was not among the
// tests run and its two fixtures were never made.
void TestStartupSteps::cleanupTestCase() {
    fx_.reset();
    empty_.reset();
    withPlayers_.reset();
}

// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// Option flags

void TestStartupSteps::optionFlag_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QVariant>("flag");
    QTest::addColumn<bool>("allowance");
    QTest::addColumn<QString>("stored");
    QTest::newRow("first, empty") << 0 << QVariant("") << false << "0";
    // A null QVariant stands for a cell without a value, as against the empty string of the row
    // above; both must end as a stored 0.
    QTest::newRow("never written") << 4 << QVariant() << false << "0";
    QTest::newRow("ticked") << 1 << QVariant(1) << true << "1";
    // Any whole number other than 0 need not be normalised: -1 counts as ticked and stays -1 in
    // the file, while the text "yes" further down is not a number and is replaced by 0.
    QTest::newRow("ticked as -1") << 3 << QVariant(-1) << true << "-1";
    QTest::newRow("not ticked, as text") << 2 << QVariant("0") << false << "0";
    QTest::newRow("ticked, as text") << 12 << QVariant("1") << true << "1";
    QTest::newRow("last, ticked") << 19 << QVariant(1) << true << "1";
    QTest::newRow("last, empty") << 19 << QVariant("") << false << "0";
    QTest::newRow("not a number") << 5 << QVariant("yes") << false << "0";
}

void TestStartupSteps::optionFlag() {
    QFETCH(int, option);
    QFETCH(QVariant, flag);
    QFETCH(bool, allowance);
    QFETCH(QString, stored);
    App& app = *fx_->app;
    app.session.entryFees().set(Rows::optionRow(option), EF::OptionFlag, flag);
    // The repair takes no option number, so it goes over the other options of the shared fixture
    // as well; only the option of this row is checked here.
    StartupSteps::repairOptionFlags(app);
    QCOMPARE(app.session.settings().allowed(option), allowance);
    const QVariant inFile = entryFeesFileCell(*fx_, Rows::optionRow(option), EF::OptionFlag);
    // Checked apart from the text below, so that a flag left empty is reported as such.
    QVERIFY(!Cell::isEmpty(inFile));
    QCOMPARE(Cell::text(inFile), stored);
}

// optionFlag looks at one option at a time; here all of them start empty, which shows that the
// repair covers the full range and stops at its end.
void TestStartupSteps::everyEmptyFlagWrittenAndNoOther() {
    Fixture fx;
    App& app = *fx.app;
    Table& ef = app.session.entryFees();
    for (int k = 0; k < Rows::OptionRows; ++k)
        ef.set(Rows::optionRow(k), EF::OptionFlag, QStringLiteral(""));
    // An empty flag in a row that belongs to no option: it must still be empty after the repair,
    // or the repair has run past the options.
    ef.set(Rows::OptionRows, EF::OptionFlag, QStringLiteral(""));
    StartupSteps::repairOptionFlags(app);
    // The flags are compared after a reopen, so they must have been stored. The reference app is
    // used again afterwards, which relies on reopen keeping the same App object; the table is
    // fetched anew instead of through ef.
    fx.reopen();
    for (int k = 0; k < Rows::OptionRows; ++k) {
        QCOMPARE(app.session.settings().allowed(k), false);
        // A flag that was never repaired could also read as not allowed, so the cell itself must
        // be shown to hold something.
        QVERIFY(!app.session.entryFees().isEmpty(Rows::optionRow(k), EF::OptionFlag));
        QCOMPARE(app.session.entryFees().toInt(Rows::optionRow(k), EF::OptionFlag, -9), 0);
    }
    QVERIFY(app.session.entryFees().isEmpty(Rows::OptionRows, EF::OptionFlag));
}

// ---------------------------------------------------------------------------
// List style, list columns, number of events

void TestStartupSteps::listStyle_data() {
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("stored");
    QTest::newRow("0") << QVariant(0) << 0 << "0";
    QTest::newRow("3") << QVariant(3) << 3 << "3";
    QTest::newRow("2 as text kept as written") << QVariant("2") << 2 << "2";
    QTest::newRow("empty") << QVariant("") << 0 << "0";
    QTest::newRow("never written") << QVariant() << 0 << "0";
    QTest::newRow("not a number") << QVariant("wide") << 0 << "0";
    // The accepted styles are the whole numbers 0 to 3. 4 and -1 lie just outside either end, and
    // 2.5 lies inside the range but is not whole; each falls back to 0, which is also written to
    // the file.
    QTest::newRow("4 is out of range") << QVariant(4) << 0 << "0";
    QTest::newRow("-1 is out of range") << QVariant(-1) << 0 << "0";
    QTest::newRow("not whole") << QVariant(2.5) << 0 << "0";
}

void TestStartupSteps::listStyle() {
    QFETCH(QVariant, before);
    QFETCH(int, style);
    QFETCH(QString, stored);
    App& app = *fx_->app;
    app.session.entryFees().set(Rows::ListStyleRow, EF::PlayerListStyle, before);
    // The repair returns the style it settled on; the settings, asked afterwards, must agree with
    // it, and so must the file.
    QCOMPARE(StartupSteps::repairListStyle(app), style);
    QCOMPARE(app.session.settings().listStyle(), style);
    const QVariant inFile = entryFeesFileCell(*fx_, Rows::ListStyleRow, EF::PlayerListStyle);
    QVERIFY(!Cell::isEmpty(inFile));
    QCOMPARE(Cell::text(inFile), stored);
}

// Every non-empty cell of the column, in row order down to the last row.
void TestStartupSteps::listColumn() {
    Fixture fx;
    Table& ef = fx.app->session.entryFees();
    // Row 5 is empty and leaves no gap in the list, and row 199 shows that the reading does not
    // stop early.
    ef.set(3, EF::StateListName, QStringLiteral("NSW"));
    ef.set(5, EF::StateListName, QStringLiteral(""));
    ef.set(150, EF::StateListName, QStringLiteral("VIC"));
    ef.set(199, EF::StateListName, QStringLiteral("WA"));
    ef.set(7, EF::CountryListName, QStringLiteral("Fiji"));
    // Written after Fiji but in a lower row: the list follows the row numbers, 2 before 7, not the
    // order of writing.
    ef.set(2, EF::CountryListName, QStringLiteral("Samoa"));
    QCOMPARE(NameLists::listColumn(ef, EF::StateListName),
             (QStringList{"--------", "NSW", "VIC", "WA"}));
    QCOMPARE(NameLists::listColumn(ef, EF::CountryListName),
             (QStringList{"--------", "Samoa", "Fiji"}));
}

// ---------------------------------------------------------------------------
// Club list

void TestStartupSteps::clubList_data() {
    QTest::addColumn<QVariant>("row0");
    QTest::newRow("row 0 empty") << QVariant("");
    QTest::newRow("row 0 never written") << QVariant();
    QTest::newRow("row 0 holding another name") << QVariant("Riverside");
}

// Row 0 becomes "--------"; the names of rows 0 to 40 make the club list,
// without gaps.
void TestStartupSteps::clubList() {
    QFETCH(QVariant, row0);
    App& app = *fx_->app;
    Table& ef = app.session.entryFees();
    // Empties the column first, so that no name already in the shared fixture can slip into the
    // expected list. Row 0 is emptied too, which is why the value under test is set after this
    // loop.
    for (int r = 0; r <= Rows::ClubRows; ++r)
        ef.set(r, EF::ClubListName, QStringLiteral(""));
    ef.set(0, EF::ClubListName, row0);
    ef.set(3, EF::ClubListName, QStringLiteral("Alpha"));
    ef.set(7, EF::ClubListName, QStringLiteral("Beta"));
    ef.set(40, EF::ClubListName, QStringLiteral("Omega"));
    // One row past the last that counts: Omega in row 40 is listed, Beyond in row 41 is not.
    ef.set(41, EF::ClubListName, QStringLiteral("Beyond"));

    const QStringList expected{"--------", "Alpha", "Beta", "Omega"};
    // Must run before the two checks below, since it is this call that replaces row 0. With
    // "Riverside" there, that name is lost from the list as well as from the file.
    QCOMPARE(StartupSteps::loadClubList(app), expected);
    QCOMPARE(app.session.settings().clubNames(), expected);
    QCOMPARE(entryFeesFileCell(*fx_, 0, EF::ClubListName).toString(), QStringLiteral("--------"));
}

// ---------------------------------------------------------------------------
// Grades

void TestStartupSteps::gradeList_data() {
    QTest::addColumn<QStringList>("grades"); // of events 1, 2, ...
    QTest::addColumn<int>("numEvents");
    QTest::addColumn<QStringList>("expected");
    // "Multiple" heads the list even when there are no events; event 1 has grade A here, but with
    // the number of events at 0 it is not looked at.
    QTest::newRow("no events") << QStringList{"A"} << 0 << QStringList{"Multiple"};
    QTest::newRow("distinct, in event order")
        << QStringList{"B", "A", "B", "Open"} << 4 << QStringList{"Multiple", "B", "A", "Open"};
    QTest::newRow("case differs: both listed")
        << QStringList{"Open", "open", "Open"} << 3 << QStringList{"Multiple", "Open", "open"};
    QTest::newRow("events beyond the number not read")
        << QStringList{"A", "B", "C"} << 2 << QStringList{"Multiple", "A", "B"};
    QTest::newRow("empty grade not listed")
        << QStringList{"", "A"} << 2 << QStringList{"Multiple", "A"};
    // An event graded "Multiple" adds nothing, because the fixed first entry already counts as
    // that grade.
    QTest::newRow("Multiple listed once")
        << QStringList{"Multiple", "A"} << 2 << QStringList{"Multiple", "A"};
    QTest::newRow("trailing blank is another grade")
        << QStringList{"A", "A "} << 2 << QStringList{"Multiple", "A", "A "};
}

void TestStartupSteps::gradeList() {
    QFETCH(QStringList, grades);
    QFETCH(int, numEvents);
    QFETCH(QStringList, expected);
    App& app = *fx_->app;
    Table& ef = app.session.entryFees();
    // Grades of earlier rows remain in the shared fixture, so each row gives at least as many
    // grades as its numEvents. After the row with four events, event 4 still holds "Open", but the
    // next row reads only three. Events count from 1, the list from 0, hence i + 1.
    for (int i = 0; i < grades.size(); ++i)
        ef.set(Rows::eventRow(i + 1), EF::EventGrade, grades[i]);
    ef.set(Rows::Settings, EF::NumberOfEvents, numEvents);
    QCOMPARE(StartupSteps::gradeList(app), expected);
}

// ---------------------------------------------------------------------------
// New day

void TestStartupSteps::newDayCheck_data() {
    QTest::addColumn<bool>("players");
    QTest::addColumn<QVariant>("lastUse");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("storedAfter");

    // The results travel through the table as int, the type of its column, and are compared as int
    // in the test.
    const int noPlayers = int(NewDay::NoPlayers), written = int(NewDay::DateWritten),
              ask = int(NewDay::Ask);
    QTest::newRow("no players, earlier date")
        << false << QVariant("1/12/2026") << noPlayers << "1/12/2026";
    QTest::newRow("no players, empty date") << false << QVariant("") << noPlayers << "";
    QTest::newRow("no players, later date")
        << false << QVariant("20/12/2026") << noPlayers << "20/12/2026";
    QTest::newRow("empty date") << true << QVariant("") << written << "14/12/2026";
    QTest::newRow("date never written") << true << QVariant() << written << "14/12/2026";
    QTest::newRow("today, written again in the usual form")
        << true << QVariant("14-12-2026") << written << "14/12/2026";
    QTest::newRow("later date") << true << QVariant("20/12/2026") << written << "14/12/2026";
    // Today is 14/12/2026 in these rows. 1/01/2027 has a lower day and month yet is later, and
    // 20/11/2026 below has a higher day yet is earlier, so comparing day numbers or text would
    // give the wrong answer.
    QTest::newRow("next year") << true << QVariant("1/01/2027") << written << "14/12/2026";
    // An earlier date is the only case that asks, and the old date stays in the file; the check
    // itself does not move it to today.
    QTest::newRow("yesterday") << true << QVariant("13/12/2026") << ask << "13/12/2026";
    QTest::newRow("last year") << true << QVariant("31/12/2025") << ask << "31/12/2025";
    QTest::newRow("a month ago, day number higher")
        << true << QVariant("20/11/2026") << ask << "20/11/2026";
}

void TestStartupSteps::newDayCheck() {
    QFETCH(bool, players);
    QFETCH(QVariant, lastUse);
    QFETCH(int, result);
    QFETCH(QString, storedAfter);
    // A reference to the member, not a copy, so that the fixture made below is kept for later
    // rows. The players flag also goes to newDayCheck, so it must match what the chosen database
    // holds.
    std::unique_ptr<Fixture>& fx = players ? withPlayers_ : empty_;
    if (!fx) {
        fx = std::make_unique<Fixture>();
        if (players)
            addPlayers(*fx->app, {{"Smith", "Ann"}});
    }
    App& app = *fx->app;
    app.session.entryFees().set(Rows::Settings, EF::LastUseDate, lastUse);
    QCOMPARE(int(StartupSteps::newDayCheck(app, players)), result);
    QCOMPARE(Cell::text(entryFeesFileCell(*fx, Rows::Settings, EF::LastUseDate)), storedAfter);
    QCOMPARE(app.session.entryFees().text(Rows::Settings, EF::LastUseDate), storedAfter);
}

// Runs under a QCoreApplication, so the tests need no display and must not create widgets.
QTEST_GUILESS_MAIN(TestStartupSteps)
#include "tst_startupsteps.moc"
