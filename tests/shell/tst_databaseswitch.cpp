/*
 * Runs the player and set-up windows of a real App on temporary tournament files, switches the
 * session from one file to another and back, and checks what the windows, the settings and the
 * files hold afterwards. Most tests follow one path: a Fixture with its default file and windows,
 * a second file prepared through SQL or a session of its own, a path queued in the scripted
 * dialogs, then the opening by button or by direct call. The queued path has to be in place before
 * the opening, because the open dialog takes its answer from there. Opening keeps the player
 * window and closes the set-up window, while returning to the default file builds a new player
 * window, so pointers to windows have to be fetched again after a switch. Some work waits for the
 * first painted frame, and the tests either let events run until it is done or call
 * loadWindowsBehind themselves.
 */
#include "platform/Cell.h"
#include "shell/DatabaseSwitch.h"
#include "shell/NavBar.h"
#include "support/FileFixtures.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"
#include "tournament/store/SettingsFields.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/setup/ClubPanel.h"
#include "windows/setup/DatabasePanel.h"
#include "windows/setup/EventsPanel.h"
#include "windows/setup/OptionsPanel.h"
#include "windows/setup/SetupWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace TestSupport;

namespace {

// Changes cells of another tournament file through a session of its own.
void editFile(const QString& path, const std::function<void(App&)>& edit) {
    // The edit runs in a second App with dialogs of its own, so nothing it shows is counted among
    // the dialogs of the fixture under test.
    ScriptedDialogs dialogs;
    App other(QFileInfo(path).absolutePath(), &dialogs);
    other.session.dbFile = path;
    other.session.open();
    {
        // The inner braces end the guard's life before the session closes, so the transaction
        // never outlives the connection it belongs to.
        TransactionGuard tx(other.session.db);
        edit(other);
        tx.commit();
    }
    // An open session keeps others out of its file, as the "held by another copy" case shows, so
    // the file has to be let go here before the App under test can open it.
    other.session.close();
}

// SQLITE_OPEN_CREATE makes the file when it is missing, which the "empty" case relies on. A
// failing QVERIFY returns from this helper only: the test is marked as failed, but its caller goes
// on to the next line.
void runSql(const QString& path, const QString& sql) {
    const SqliteConnection db(path.toUtf8(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    QVERIFY(db.isOpen());
    QVERIFY2(sqlite3_exec(db.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) ==
                 SQLITE_OK,
             sqlite3_errmsg(db.get()));
}

} // namespace

// Opening another tournament database file and returning to the default one.
class TestDatabaseSwitch : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: a slot ending in _data fills the table, and the slot of
    // the same name without the ending then runs once for each row. Renaming one of a pair without
    // the other breaks the link.
    void baseName_data();
    void baseName();
    void switchToACopyAndBack();
    void anotherFileOpensAsTheStartUpOpens();
    void refusedFileIsLeftUnchanged_data();
    void refusedFileIsLeftUnchanged();
    void fileRefusedWithItsCause_data();
    void fileRefusedWithItsCause();
    void fileOfAnActionCutShortOpensAsBefore_data();
    void fileOfAnActionCutShortOpensAsBefore();
    void theOpenFileChosenAgain_data();
    void theOpenFileChosenAgain();
    void cancelChangesNothing();
    void fileWithoutPlayers();
    void newPlayerBegunIsKeptInItsFile();
    void searchBoxSpeaksOfTheFileOpen_data();
    void searchBoxSpeaksOfTheFileOpen();
};

void TestDatabaseSwitch::baseName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    QTest::newRow("saved tournament") << "/clubs/Spring.mdb"
                                      << "Spring";
    // The folder and the extension are dropped whatever the extension's case, and a space in the
    // name stays: "/clubs/Autumn Cup.MDB" gives "Autumn Cup".
    QTest::newRow("capital extension") << "/clubs/Autumn Cup.MDB"
                                       << "Autumn Cup";
    QTest::newRow("the default file") << "/data/Corv.mdb"
                                      << "Corv";
}

void TestDatabaseSwitch::baseName() {
    QFETCH(QString, path);
    QFETCH(QString, base);
    QCOMPARE(baseNameOf(path), base);
}

// Gives the default file and its copy different values for the same settings, so that each check
// after a switch tells which file was read: 12 events against 3, 8 courts against 4, two players
// against three.
void TestDatabaseSwitch::switchToACopyAndBack() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "Al", "", 0}, {"Best", "Bo", "", 1}});
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    // This reference and the settings one below are taken once and read after both switches. The
    // test thereby relies on the App refilling the same objects for a new file instead of
    // replacing them.
    SharedState& shared = fx.app->shared;
    const TournamentSettings& settings = fx.app->session.settings();

    // A club with 12 events and 8 courts, set up through the set-up window.
    SetupWindow* s = setupWindow(*fx.app);
    enter(s->eventsPanel->numberOfEventsEdit, QStringLiteral("12"));
    // The selector counts from 0, so index 2 is the third entry. The choices made here are read
    // back at the end of the test: type 2 is "Mens Doubles" and draw type 1 is "Knockout".
    choose(s->eventsPanel->eventSelector, 2);
    retype(s->eventsPanel->eventNameEdit, QStringLiteral("Open Doubles"));
    choose(s->eventsPanel->eventTypeList, 2);
    choose(s->eventsPanel->drawTypeList, 1);
    retype(s->eventsPanel->eventGradeEdit, QStringLiteral("Open"));
    enter(s->eventsPanel->numberOfCourtsEdit, QStringLiteral("8"));
    retype(s->clubPanel->clubNameEdit, QStringLiteral("Riverside TC"));
    // This option is what settings.allowed(2) reports, and it also runs the player window's
    // check-in timer: the timer is found stopped in the copy, where the flag is 0, and active
    // again after the return.
    tick(s->optionsPanel->optionBoxes[OptionsPanel::TimedCheckInOption]);
    QTest::mouseClick(s->clubPanel->addStateButton, Qt::LeftButton);
    QTest::keyClicks(s->clubPanel->newNameEdit, QStringLiteral("Victoria"));
    QTest::mouseClick(s->clubPanel->nameEntryOkButton, Qt::LeftButton);
    tick(s->optionsPanel->listStyleButtons[2]);
    QCOMPARE(settings.eventCount(), 12);
    QCOMPARE(settings.courtCount(), 8);

    // A copy of it, changed afterwards.
    const QString folder = QDir(fx.folder()).filePath(QStringLiteral("saved"));
    // The copy goes into a folder of its own, because session.layoutDir follows the folder of the
    // open file; beside the default file, the two would have the same layoutDir and the check
    // would prove nothing.
    QVERIFY(QDir().mkpath(folder));
    const QString copy = QDir(folder).filePath(QStringLiteral("Spring.mdb"));
    // The file is copied while the session is still open, so what was entered above must already
    // be on disk. "Victoria" in the copy's state list later confirms it, since the edit below adds
    // only "Tasmania".
    QVERIFY(QFile::copy(fx.dbPath(), copy));
    editFile(copy, [](App& other) {
        Table& ef = other.session.entryFees();
        ef.set(0, EF::NumberOfEvents, 3);
        ef.set(0, EF::NumberOfCourts, 4);
        // Each option has a row of its own: clearing the flag for option 2 makes allowed(2) false
        // and stops the check-in timer, and setting the one for option 7 makes helpInBrowser()
        // return 1.
        ef.set(Rows::optionRow(2), EF::OptionFlag, 0);
        ef.set(Rows::optionRow(7), EF::OptionFlag, 1);
        ef.set(Rows::ListStyleRow, EF::PlayerListStyle, 1);
        ef.set(1, EF::ClubListName, QStringLiteral("Hilltop"));
        ef.set(3, EF::EventKoRr, 0);
        ef.set(3, EF::EventGrade, QStringLiteral("Juniors"));
        // Row 2 comes after the row that took "Victoria", so the state list of the copy reads
        // "--------", "Victoria", "Tasmania".
        ef.set(2, EF::StateListName, QStringLiteral("Tasmania"));
    });
    {
        ScriptedDialogs d;
        App other(folder, &d);
        other.session.dbFile = copy;
        other.session.open();
        // With a third player the copy counts 3 where the default file counts 2. Able still comes
        // first by surname, so the record shown after the opening is the first one in either file.
        addPlayers(other, {{"Young", "Yo", "", 0}});
        other.session.close();
    }

    // Clearing first makes the counts below start from this click; the path pushed next is the
    // open dialog's answer.
    fx.dialogs.clear();
    fx.dialogs.files.push_back(copy);
    // The button clicked below sits in the very window that the opening closes. The guarded
    // pointer shows later that the window was destroyed, and s must not be used once events have
    // run.
    const QPointer<SetupWindow> setupBefore = s;
    QTest::mouseClick(s->databasePanel->openDatabaseButton, Qt::LeftButton);
    QCOMPARE(fx.dialogs.shown.size(), size_t(1));
    QCOMPARE(fx.dialogs.shown[0].kind, QStringLiteral("open"));
    QCOMPARE(fx.dialogs.shown[0].title, QStringLiteral("Select the data base file to open"));
    Session& session = fx.app->session;
    QCOMPARE(session.dbFile, QFileInfo(copy).absoluteFilePath());
    QCOMPARE(session.baseName, QStringLiteral("Spring"));
    QCOMPARE(session.layoutDir, QFileInfo(copy).absolutePath());
    QCOMPARE(session.scheduleTable, QStringLiteral("sch"));
    QCOMPARE(session.db.path(), copy);

    // Every setting comes from the file now open.
    QCOMPARE(settings.eventCount(), 3);
    QCOMPARE(settings.courtCount(), 4);
    QCOMPARE(settings.allowed(2), false);
    // The timer has to follow the option of the file now open; left running, it would go on
    // checking players in under a rule that this file has switched off.
    QVERIFY(!p->autoCheckInTimer.isActive());
    QCOMPARE(settings.helpInBrowser(), 1);
    QCOMPARE(settings.listStyle(), 1);
    // isVisibleTo asks whether the list would show if the player window did, so the check tests
    // the list style and does not depend on the window being on the screen.
    QVERIFY(p->search->dropDownList->isVisibleTo(p));
    QCOMPARE(settings.eventIsKnockout(3), false);
    QCOMPARE(settings.clubNames().value(1), QStringLiteral("Hilltop"));
    QCOMPARE(items(p->details->clubCombo), (QStringList{"--------", "Hilltop"}));
    QVERIFY(items(p->details->gradeCombo).contains(QStringLiteral("Juniors")));
    QCOMPARE(items(p->details->stateCombo), (QStringList{"--------", "Victoria", "Tasmania"}));
    QCOMPARE(p->checkIn->totalCountEdit->text(), QStringLiteral("3"));
    QVERIFY(!shared.loading);
    QCOMPARE(shared.shownPlayerRow, 0);
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Able"));

    // The set-up window is built again from the file once the player
    // window's first frame is painted.
    QVERIFY(!setupWindow(*fx.app));
    // QTRY_VERIFY keeps the event loop turning while it waits, which the painting needs. A plain
    // QVERIFY would fail here, as the line before has just found no set-up window.
    QTRY_VERIFY(setupWindow(*fx.app));
    SetupWindow* s2 = setupWindow(*fx.app);
    QVERIFY(s2);
    QVERIFY(!setupBefore);
    QCOMPARE(s2->databasePanel->databaseInUseLabel->text(),
             QStringLiteral("Database in use is -  ") + QFileInfo(copy).absoluteFilePath());
    QCOMPARE(s2->eventsPanel->numberOfEventsEdit->text(), QStringLiteral("3"));
    QCOMPARE(s2->eventsPanel->numberOfCourtsEdit->text(), QStringLiteral("4"));
    QCOMPARE(s2->eventsPanel->eventSelector->count(), 3);
    QVERIFY(s2->optionsPanel->optionBoxes[OptionsPanel::HelpInBrowserOption]->isChecked());
    // A change now goes into the copy only.
    retype(s2->clubPanel->clubNameEdit, QStringLiteral("Spring Open"));
    // Field9 of row 0 holds the club name. It is read from both files by path, past the session,
    // so a write that went to the wrong file would show up in one of the two checks.
    QCOMPARE(fileCell(copy, "EntryFees", "RowPos", 0, "Field9").toString(),
             QStringLiteral("Spring Open"));
    QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", 0, "Field9").toString(),
             QStringLiteral("Riverside TC"));

    // Back to the default file, where everything is as it was left.
    fx.dialogs.clear();
    // Returning to the default file builds a new player window, whereas opening another file kept
    // the old one. From here on p may point to a destroyed window, so p2 is used instead.
    const QPointer<PlayerWindow> old = p;
    QTest::mouseClick(s2->databasePanel->returnToDefaultButton, Qt::LeftButton);
    QVERIFY(fx.dialogs.shown.empty());
    PlayerWindow* p2 = playerWindow(*fx.app);
    QVERIFY(p2);
    // If the old window has been deleted, the guarded pointer is null and the comparison still
    // holds, even when the new window happens to get the same address.
    QVERIFY(p2 != old);
    // The old player window is closed, its timers stopped.
    QVERIFY(!old || (!old->isVisible() && !old->autoCheckInTimer.isActive()));
    QCOMPARE(session.dbFile, fx.dbPath());
    QCOMPARE(session.baseName, QStringLiteral("Corv"));
    QCOMPARE(session.layoutDir, fx.folder());
    QCOMPARE(session.db.path(), fx.dbPath());
    QCOMPARE(settings.eventCount(), 12);
    QCOMPARE(settings.courtCount(), 8);
    QCOMPARE(settings.allowed(2), true);
    QVERIFY(p2->autoCheckInTimer.isActive());
    QCOMPARE(settings.helpInBrowser(), 0);
    QCOMPARE(settings.listStyle(), 2);
    QCOMPARE(settings.eventIsKnockout(3), true);
    QCOMPARE(items(p2->details->clubCombo), QStringList{"--------"});
    // "Tasmania" was added to the copy alone, so its absence shows that the list was built afresh
    // and not added to.
    QCOMPARE(items(p2->details->stateCombo), (QStringList{"--------", "Victoria"}));
    QVERIFY(items(p2->details->gradeCombo).contains(QStringLiteral("Open")));
    QCOMPARE(p2->checkIn->totalCountEdit->text(), QStringLiteral("2"));
    QVERIFY(p2->startup->isHidden());
    QVERIFY(!shared.loading);

    // As the new player window does once its first frame is painted.
    p2->loadWindowsBehind();
    SetupWindow* s3 = setupWindow(*fx.app);
    QVERIFY(s3);
    QCOMPARE(s3->databasePanel->databaseInUseLabel->text(),
             QStringLiteral("Database in use is -  ") + fx.dbPath());
    QCOMPARE(s3->eventsPanel->numberOfEventsEdit->text(), QStringLiteral("12"));
    QCOMPARE(s3->eventsPanel->numberOfCourtsEdit->text(), QStringLiteral("8"));
    QCOMPARE(s3->clubPanel->clubNameEdit->text(), QStringLiteral("Riverside TC"));
    QVERIFY(s3->optionsPanel->optionBoxes[OptionsPanel::TimedCheckInOption]->isChecked());
    QVERIFY(s3->optionsPanel->listStyleButtons[2]->isChecked());
    // The new set-up window starts with its own choice of event, so the third entry is picked
    // again before its name, type and draw are read.
    choose(s3->eventsPanel->eventSelector, 2);
    QCOMPARE(s3->eventsPanel->eventNameEdit->text(), QStringLiteral("Open Doubles"));
    QCOMPARE(s3->eventsPanel->eventTypeList->currentText(), QStringLiteral("Mens Doubles"));
    QCOMPARE(s3->eventsPanel->drawTypeList->currentText(), QStringLiteral("Knockout"));
}

// Another file of more players than the first frame lists is opened as the
// start-up opens one: the first frame shows the first players, every player
// counted and the first one's record, without reading the players; they are
// read whole once that frame is painted, and the lists show them all.
void TestDatabaseSwitch::anotherFileOpensAsTheStartUpOpens() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "Al", "", 0}});
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    const QString other = QDir(fx.folder()).filePath(QStringLiteral("Club.mdb"));
    Schema::create(other, QDate(2026, 12, 1));
    // Seventy players exceed the 64 that the first frame lists. Numbers above 50 get a 1 as the
    // last value, which gives 50 men and 20 women, and the padding to two digits keeps the order
    // by name the same as the order by number: Player02 comes before Player10.
    editFile(other, [](App& a) {
        std::vector<PlayerSpec> players;
        for (int n = 1; n <= 70; ++n)
            players.push_back({QStringLiteral("Player%1").arg(n, 2, 10, QLatin1Char('0')),
                               QStringLiteral("Al"), QString(), n > 50 ? 1 : 0});
        addPlayers(a, players);
    });
    fx.dialogs.clear();
    fx.dialogs.files.push_back(other);
    openOtherDatabase(*fx.app);
    QCOMPARE(fx.dialogs.messages().size(), size_t(0));
    Session& session = fx.app->session;
    QCOMPARE(session.dbFile, other);
    // These checks have to come before anything lets events run, since the painting of the first
    // frame starts the full read. The 64 rows beside counts of 50 and 20 show that the counts
    // cover all 70 players and not just the listed ones.
    QVERIFY(!session.players().isLoaded());
    QCOMPARE(p->search->listModel->rowCount(), 64);
    QCOMPARE(p->checkIn->menCountEdit->text(), QStringLiteral("50"));
    QCOMPARE(p->checkIn->womenCountEdit->text(), QStringLiteral("20"));
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Player01"));
    QCOMPARE(fx.app->shared.shownPlayerNumber, 1);

    // Waiting here runs the events that paint the frame and read the players; the list then grows
    // from 64 rows to 70 while the record shown stays the same.
    QTRY_VERIFY(session.players().isLoaded());
    QCOMPARE(session.players().rowCount(), 70);
    QCOMPARE(p->search->listModel->rowCount(), 70);
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Player01"));
    QCOMPARE(fx.dialogs.messages().size(), size_t(0));
}

void TestDatabaseSwitch::refusedFileIsLeftUnchanged_data() {
    QTest::addColumn<QString>("kind");
    // What the box says of the file, as the opening found it.
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a database") << "text"
                                    << "\"Odd.mdb\" is not a tournament database.";
    // The file made for this case has a single table, Notes, so PlayerData is missing as well. The
    // message names EntryFees, which makes the order of the table checks part of what is expected.
    QTest::newRow("a database without tables")
        << "empty"
        << "\"Odd.mdb\" is not a tournament database: it has no table EntryFees.";
    QTest::newRow("a tournament file without its players table")
        << "noPlayers"
        << "\"Odd.mdb\" is not a tournament database: it has no table PlayerData.";
    QTest::newRow("a tournament file with a column missing")
        << "noColumn"
        << "\"Odd.mdb\" is not a tournament database: its table EntryFees lacks the column "
           "Field12.";
    QTest::newRow("a tournament file without a player's column")
        << "noAddress"
        << "\"Odd.mdb\" is not a tournament database: its table PlayerData lacks the column "
           "PlayersAddress1.";
}

void TestDatabaseSwitch::refusedFileIsLeftUnchanged() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "Al", "", 0}});
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    const QString path = QDir(fx.folder()).filePath(QStringLiteral("Odd.mdb"));
    if (kind == QLatin1String("text")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("results, written by hand\n");
    } else if (kind == QLatin1String("empty")) {
        // The file does not exist yet; opening it to run the statement creates it, as a proper
        // SQLite database that simply has none of the tournament tables.
        runSql(path, QStringLiteral("CREATE TABLE Notes (x TEXT)"));
    } else {
        // The remaining kinds begin as a complete tournament file and lose exactly one thing, so
        // the refusal can have no other cause. "noColumn" is not named in the chain and falls to
        // the last branch.
        Schema::create(path, QDate(2026, 12, 1));
        runSql(path, kind == QLatin1String("noPlayers") ? QStringLiteral("DROP TABLE PlayerData")
                     : kind == QLatin1String("noAddress")
                         ? QStringLiteral("ALTER TABLE PlayerData DROP COLUMN PlayersAddress1")
                         : QStringLiteral("ALTER TABLE EntryFees DROP COLUMN Field12"));
    }
    // The bytes are taken after the file is prepared and before it is opened, so the later
    // comparison catches any write at all, even one that leaves the tables looking the same.
    const QByteArray before = fileBytes(path);
    fx.dialogs.clear();
    fx.dialogs.files.push_back(path);
    QTest::mouseClick(setupWindow(*fx.app)->databasePanel->openDatabaseButton, Qt::LeftButton);

    // messages() holds the message boxes and leaves out the file dialog, so one entry is expected
    // although the click also brought up the open dialog.
    const auto shown = fx.dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Not a Valid File"));
    QCOMPARE(shown[0].text, QStringLiteral("This is not a valid tournament database file\r\n") +
                                reason +
                                QStringLiteral("\r\nThe current data base file (Corv.mdb) will "
                                               "be re opened."));
    QCOMPARE(shown[0].icon, Dialogs::Icon::Exclamation);
    QCOMPARE(fileBytes(path), before);
    // The database open until then stays open, as it was.
    Session& session = fx.app->session;
    QVERIFY(session.isOpen());
    QCOMPARE(session.dbFile, fx.dbPath());
    QCOMPARE(session.baseName, QStringLiteral("Corv"));
    QCOMPARE(session.layoutDir, fx.folder());
    QCOMPARE(session.players().rowCount(), 1);
    // A refusal must not rebuild the player window: the same pointer is expected, still showing
    // the same record.
    QCOMPARE(playerWindow(*fx.app), p);
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Able"));
    // The set-up window, closed by the opening, is built when next shown.
    QVERIFY(!setupWindow(*fx.app));
    QTest::mouseClick(p->navBar->buttons[5], Qt::LeftButton);
    QVERIFY(setupWindow(*fx.app));
}

void TestDatabaseSwitch::fileRefusedWithItsCause_data() {
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("title");
    QTest::newRow("held by another copy") << "held"
                                          << "File In Use";
    QTest::newRow("damaged") << "damaged"
                             << "Damaged Database";
}

// A tournament file that another copy holds, or that is damaged, is refused
// with its own cause named, and stays as it was.
void TestDatabaseSwitch::fileRefusedWithItsCause() {
    QFETCH(QString, cause);
    QFETCH(QString, title);
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "Al", "", 0}});
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    const QString path = QDir(fx.folder()).filePath(QStringLiteral("Club.mdb"));
    Schema::create(path, QDate(2026, 12, 1));
    // The session is declared outside the branch so that it still holds the file when the button
    // is clicked; inside the braces it would be gone before the opening was tried.
    Session other;
    if (cause == "held") {
        other.dbFile = path;
        other.open();
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Half of the file is cut away. The start of it is kept, so it still looks like a database
        // at first sight and has to be reported as damaged, not as some other kind of file.
        QVERIFY(f.resize(f.size() / 2));
    }
    const QByteArray before = fileBytes(path);
    fx.dialogs.clear();
    fx.dialogs.files.push_back(path);
    QTest::mouseClick(setupWindow(*fx.app)->databasePanel->openDatabaseButton, Qt::LeftButton);
    QCOMPARE(fx.dialogs.titles(), QStringList{title});
    // Here the message gives the full path of the file, while the current database is named
    // without its folder.
    QVERIFY(fx.dialogs.messages()[0].text.contains(path));
    QVERIFY(fx.dialogs.messages()[0].text.contains(
        QStringLiteral("The current data base file (Corv.mdb) will be re opened.")));
    QCOMPARE(fileBytes(path), before);
    QVERIFY(fx.app->session.isOpen());
    QCOMPARE(fx.app->session.dbFile, fx.dbPath());
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Able"));
}

// Another tournament file left with an action cut short by a killed copy
// of the program opens as it was before that action: a copy on this
// computer, or on another one whose lock is left, which the user is asked
// about once.
void TestDatabaseSwitch::fileOfAnActionCutShortOpensAsBefore_data() {
    QTest::addColumn<QString>("killed"); // "here", or the user's answer
    QTest::newRow("here") << "here";
    QTest::newRow("on another computer, done with it") << "done";
    QTest::newRow("on another computer, still open there") << "still open";
}

void TestDatabaseSwitch::fileOfAnActionCutShortOpensAsBefore() {
    QFETCH(QString, killed);
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "Al", "", 0}});
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    const QString path = QDir(fx.folder()).filePath(QStringLiteral("Club.mdb"));
    Schema::create(path, QDate(2026, 12, 1));
    // This is the state the file must come back to: 7 events and the one player Young, committed
    // before the action that is cut short.
    editFile(path, [](App& other) {
        other.session.entryFees().set(0, EF::NumberOfEvents, 7);
        addPlayers(other, {{"Young", "Yo", "", 0}});
    });
    QVERIFY(FileFixtures::cutShortAnAction(path));
    if (killed != "here")
        FileFixtures::lockAsAnotherComputer(path, "DESK-2");
    // Both copies are taken after the action is cut short and the lock is left, so they show the
    // file just as the opening finds it, with its journal beside it.
    const QByteArray before = fileBytes(path);
    const QByteArray journal = fileBytes(path + QStringLiteral("-journal"));
    fx.dialogs.clear();
    fx.dialogs.files.push_back(path);
    // Answering No lets the opening go on and answering Yes refuses it. The "here" case queues no
    // answer, because no question is expected there.
    if (killed != "here")
        fx.dialogs.answers.push_back(killed == "done" ? Dialogs::Answer::No : Dialogs::Answer::Yes);
    openOtherDatabase(*fx.app);
    const auto shown = fx.dialogs.messages();
    if (killed != "here") {
        // The check guards the indexing below: with no message shown, shown[0] would read past the
        // end of an empty list.
        QVERIFY(!shown.empty());
        QCOMPARE(shown[0].title, QStringLiteral("File In Use"));
        QCOMPARE(shown[0].buttons, Dialogs::Buttons::YesNo);
        QVERIFY(shown[0].text.contains(QStringLiteral("\"DESK-2\"")));
    }
    if (killed == "still open") {
        // Refused, the file and its journal as they were.
        QCOMPARE(shown.size(), size_t(2));
        QVERIFY(shown[1].text.contains(QStringLiteral("\"DESK-2\"")));
        QCOMPARE(fx.app->session.dbFile, fx.dbPath());
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(fileBytes(path + QStringLiteral("-journal")), journal);
        // The checks after this point describe a file that was opened, so the refused case ends
        // here.
        return;
    }
    QCOMPARE(shown.size(), size_t(killed == "here" ? 0 : 1));
    QCOMPARE(fx.app->session.dbFile, path);
    QCOMPARE(fx.app->session.settings().eventCount(), 7);
    // The values from before the action are back: 7 events, an empty first cell in the events
    // table, and Young on the screen. SQLite undoes an unfinished transaction from the journal and
    // then removes it, which is why the journal must be gone at the end.
    QCOMPARE(fx.app->session.events().text(0, 0), QString());
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Young"));
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
}

void TestDatabaseSwitch::theOpenFileChosenAgain_data() {
    QTest::addColumn<bool>("defaultFile");
    QTest::newRow("the default file") << true;
    QTest::newRow("another file") << false;
}

// The file already open, chosen again in "Open a Database" (its folder is
// where the dialog starts): it is opened again, never called damaged, and
// no other program can read or write it afterwards.
void TestDatabaseSwitch::theOpenFileChosenAgain() {
    QFETCH(bool, defaultFile);
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "Al", "", 0}});
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    QString path = fx.dbPath();
    // The second case first has to make another file the open one, so that choosing it below is a
    // second choice of the same path. The default file is open from the start.
    if (!defaultFile) {
        path = QDir(fx.folder()).filePath(QStringLiteral("Club.mdb"));
        Schema::create(path, QDate(2026, 12, 1));
        editFile(path, [](App& other) { addPlayers(other, {{"Young", "Yo", "", 0}}); });
        fx.dialogs.files.push_back(path);
        openOtherDatabase(*fx.app);
        QCOMPARE(fx.app->session.dbFile, path);
    }
    // It has been written to since it was opened.
    QVERIFY(fx.app->guard(QStringLiteral("x"), [&] {
        fx.app->session.entryFees().set(Rows::Settings, EF::ClubName, QStringLiteral("Kept"));
    }));
    // Opening another file closes the set-up window, so it is shown again to have a button to
    // click in either case.
    fx.app->windows().show(WinId::Setup);
    SetupWindow* s = setupWindow(*fx.app);
    QVERIFY(s);
    fx.dialogs.clear();
    fx.dialogs.files.push_back(path);
    QTest::mouseClick(s->databasePanel->openDatabaseButton, Qt::LeftButton);
    QCOMPARE(fx.dialogs.titles(), QStringList());
    // The open dialog is the single thing shown; any warning or question about the file would add
    // an entry here and a title above.
    QCOMPARE(fx.dialogs.shown.size(), size_t(1));
    QCOMPARE(fx.dialogs.shown[0].kind, QStringLiteral("open"));
    Session& session = fx.app->session;
    QVERIFY(session.isOpen());
    QCOMPARE(session.dbFile, path);
    QCOMPARE(session.baseName, baseNameOf(path));
    QCOMPARE(session.entryFees().text(Rows::Settings, EF::ClubName), QStringLiteral("Kept"));
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(),
             defaultFile ? QStringLiteral("Able") : QStringLiteral("Young"));
    const FileFixtures::OtherProgramAccess access = FileFixtures::tryFromAnotherProgram(path);
    // This comes first because the two refusals below mean something only if the other program
    // really ran; had it failed to start, read and write would be false as well.
    QVERIFY(access.ran);
    QVERIFY(!access.read);
    QVERIFY(!access.write);
    // The file goes on taking the director's changes.
    QVERIFY(fx.app->guard(QStringLiteral("x"), [&] {
        session.entryFees().set(Rows::Settings, EF::ClubTown, QStringLiteral("Town"));
    }));
    // The session is closed before the file is read, so the town found in Field13 of row 0 is what
    // was left on disk and not something held by the open session.
    session.close();
    QCOMPARE(fileCell(path, "EntryFees", "RowPos", 0, "Field13").toString(),
             QStringLiteral("Town"));
}

void TestDatabaseSwitch::cancelChangesNothing() {
    Fixture fx;
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    // With no path queued, the open dialog comes back empty-handed, which is how a cancelled
    // choice is played. The set-up window is closed all the same, but the file and the player
    // window stay.
    fx.dialogs.clear();
    QTest::mouseClick(setupWindow(*fx.app)->databasePanel->openDatabaseButton, Qt::LeftButton);
    QCOMPARE(fx.dialogs.shown.size(), size_t(1));
    QCOMPARE(fx.dialogs.shown[0].kind, QStringLiteral("open"));
    QCOMPARE(fx.app->session.dbFile, fx.dbPath());
    QVERIFY(fx.app->session.isOpen());
    QVERIFY(!setupWindow(*fx.app));
    QCOMPARE(playerWindow(*fx.app), p);
}

void TestDatabaseSwitch::fileWithoutPlayers() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "Al", "", 0}});
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    const QString other = QDir(fx.folder()).filePath(QStringLiteral("Empty.mdb"));
    Schema::create(other, QDate(2026, 12, 1));
    editFile(other, [](App& a) {
        Table& ef = a.session.entryFees();
        // Rows 1 and 2 share the grade "A" and row 3 has none, so the list of grades must read
        // "Multiple", "A": a repeated grade appears once and an empty one is left out.
        ef.set(1, EF::EventGrade, QStringLiteral("A"));
        ef.set(2, EF::EventGrade, QStringLiteral("A"));
        ef.set(3, EF::EventGrade, QString());
        ef.set(0, EF::NumberOfEvents, 3);
        // The first club entry is emptied on purpose. The opening is expected to put "--------"
        // back, in the table itself as well as in the list on the screen.
        ef.set(0, EF::ClubListName, QString());
    });
    fx.dialogs.clear();
    fx.dialogs.files.push_back(other);
    openOtherDatabase(*fx.app);
    QCOMPARE(fx.dialogs.titles(), QStringList{"No Entries"});
    QVERIFY(p->details->detailEdits[Detail::Surname]->text().isEmpty());
    QCOMPARE(items(p->details->clubCombo), QStringList{"--------"});
    QCOMPARE(items(p->details->gradeCombo), (QStringList{"Multiple", "A"}));
    QCOMPARE(fx.app->session.entryFees().text(0, EF::ClubListName), QStringLiteral("--------"));
    QCOMPARE(fx.app->shared.playerNumberOnLeaving, 0);
}

void TestDatabaseSwitch::newPlayerBegunIsKeptInItsFile() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "Al", "", 0}});
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    const QString other = QDir(fx.folder()).filePath(QStringLiteral("Other.mdb"));
    // The copy is made before the new player is begun, so it holds Able alone. One row after the
    // opening then shows that Zane did not move across with the window.
    QVERIFY(QFile::copy(fx.dbPath(), other));
    QTest::mouseClick(p->newButton, Qt::LeftButton);
    QTest::keyClicks(p->details->detailEdits[Detail::Surname], QStringLiteral("Zane"));
    fx.dialogs.files.push_back(other);
    openOtherDatabase(*fx.app);
    // The window works on the file now open, out of adding mode.
    QVERIFY(p->newButton->isEnabled());
    QVERIFY(!p->saveButton->isEnabled());
    QVERIFY(!p->addingNew());
    QTRY_VERIFY(fx.app->session.players().isLoaded());
    QCOMPARE(fx.app->session.players().rowCount(), 1);
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Able"));
    // The player begun stays, as typed, in the file it was begun in.
    fx.dialogs.clear();
    returnToDefaultDatabase(*fx.app);
    // As the window does once its first frame is painted.
    playerWindow(*fx.app)->loadWindowsBehind();
    QCOMPARE(fx.app->session.players().rowCount(), 2);
    // A negative row means that no player has that number. Checking it first keeps the next line
    // from asking for the name in a row that does not exist.
    QVERIFY(rowOfPlayer(*fx.app, 2) >= 0);
    QCOMPARE(fx.app->session.players().text(rowOfPlayer(*fx.app, 2), PD::PlayersSurnameName),
             QStringLiteral("Zane"));
}

void TestDatabaseSwitch::searchBoxSpeaksOfTheFileOpen_data() {
    QTest::addColumn<bool>("copyHasPlayers");
    QTest::newRow("a copy with players") << true;
    QTest::newRow("a file without players") << false;
}

// "Za" typed into the search box shows Zane; then another file is opened.
// Its first player is shown, highlighted and named in the search box, or,
// without players, the box is empty: nothing speaks of the file left.
void TestDatabaseSwitch::searchBoxSpeaksOfTheFileOpen() {
    QFETCH(bool, copyHasPlayers);
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "Al", "", 0}, {"Zane", "Zo", "", 0}});
    // The style is set before the windows are loaded so that they start with the type-ahead box
    // showing; style 3 is the one that has it.
    fx.app->session.entryFees().set(Rows::ListStyleRow, EF::PlayerListStyle, 3);
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    QLineEdit* box = p->search->typeAheadEdit;
    QVERIFY(box->isVisibleTo(p));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Za"));
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Zane"));
    QCOMPARE(box->text(), QStringLiteral("Za"));

    const QString other = QDir(fx.folder()).filePath(QStringLiteral("Other.mdb"));
    if (copyHasPlayers) {
        QVERIFY(QFile::copy(fx.dbPath(), other));
        // Baker makes the copy differ from the default file without changing its first player: by
        // surname the order is Able, Baker, Zane, so Able with number 1 is expected.
        editFile(other, [](App& a) { addPlayers(a, {{"Baker", "Bo", "", 0}}); });
    } else {
        Schema::create(other, QDate(2026, 12, 1));
        editFile(other, [](App& a) {
            // The new file needs style 3 as well, or the box would be hidden after the opening and
            // its being empty would prove little.
            a.session.entryFees().set(Rows::ListStyleRow, EF::PlayerListStyle, 3);
        });
    }
    fx.dialogs.files.push_back(other);
    openOtherDatabase(*fx.app);
    QCOMPARE(fx.app->session.dbFile, QFileInfo(other).absoluteFilePath());
    QVERIFY(box->isVisibleTo(p));
    // The selection is read after the opening, so a highlight left on Zane's row would be caught:
    // row 0 is expected with players and no row without them.
    const QModelIndexList highlighted = p->search->typeAheadView->selectionModel()->selectedRows();
    if (copyHasPlayers) {
        QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Able"));
        QCOMPARE(box->text(), QStringLiteral("Able"));
        QCOMPARE(highlighted.size(), 1);
        QCOMPARE(highlighted.first().row(), 0);
        QCOMPARE(fx.app->shared.pickedPlayerNumber, 1);
    } else {
        QVERIFY(p->details->detailEdits[Detail::Surname]->text().isEmpty());
        QVERIFY(box->text().isEmpty());
        QVERIFY(highlighted.isEmpty());
    }
}

// The file has a main of its own so that the fixture receives the command line first, together
// with the test class and the application type it is to use.
int main(int argc, char* argv[]) {
    return FileFixtures::holdFileOrRun<TestDatabaseSwitch, QApplication>(argc, argv);
}
#include "tst_databaseswitch.moc"
