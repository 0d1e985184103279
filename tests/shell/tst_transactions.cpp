#include "platform/Cell.h"
#include "platform/DbError.h"
#include "support/FailingSync.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"
#include "tournament/store/SettingsFields.h"
#include "ui/ErrorGuard.h"

#include <QDir>
#include <QTest>
#include <sqlite3.h>
#include <stdexcept>

using namespace TestSupport;

Q_DECLARE_METATYPE(FailingSync::Point)
Q_DECLARE_METATYPE(FailingSync::Failure)
Q_DECLARE_METATYPE(FailingSync::Call)

// One action, one transaction: an action interrupted by an error leaves the
// file and the in-memory tables as they were, and says so once.
class TestTransactions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void interruptedActionLeavesFileAsItWas();
    void completedActionIsKept();
    void failedInnerStepIsUndoneAndOuterGoesOn();
    void aFailureReadsAgainOnlyWhatWasWritten_data();
    void aFailureReadsAgainOnlyWhatWasWritten();
    void stepsWaitForTheCommit();
    void quietGuardShowsNothing();
    void guardWithoutDatabaseStillReports();
    void aFailedCommitIsToldAsWhatItIs_data();
    void aFailedCommitIsToldAsWhatItIs();
    void aFileThatIsGoneIsToldAsGone_data();
    void aFileThatIsGoneIsToldAsGone();
    void anActionTheDiskFailsIsWholeOrNotAtAll_data();
    void anActionTheDiskFailsIsWholeOrNotAtAll();
    void aDiskFailureOnceInAnActionIsToldByItsCause_data();
    void aDiskFailureOnceInAnActionIsToldByItsCause();
};

void TestTransactions::initTestCase() {
    // Every file of the tests is reached through a way that can fail a sync.
    FailingSync::install();
}

void TestTransactions::interruptedActionLeavesFileAsItWas() {
    Fixture fx;
    addPlayers(*fx.app, {{"Smith", "Ann"}});
    App& app = *fx.app;
    const QByteArray before = fileBytes(fx.dbPath());
    const bool ok = app.guard(QStringLiteral("Player Test Routine."), [&] {
        app.session.entryFees().set(Rows::Settings, EF::ClubName, QStringLiteral("Changed"));
        app.session.players().set(0, PD::PlayersSurnameName, QStringLiteral("Jones"));
        app.session.players().appendRow();
        throw std::runtime_error("Disk on fire");
    });
    QVERIFY(!ok);
    QCOMPARE(fileBytes(fx.dbPath()), before);
    // The copies were read back from the file.
    QVERIFY(app.session.entryFees().isEmpty(Rows::Settings, EF::ClubName));
    QCOMPARE(app.session.players().rowCount(), 1);
    QCOMPARE(app.session.players().text(0, PD::PlayersSurnameName), QStringLiteral("Smith"));
    // Shown once, with the description and the routine's text.
    const auto shown = fx.dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    QCOMPARE(shown[0].text, QStringLiteral("Disk on fire\nPlayer Test Routine."));
    QCOMPARE(shown[0].icon, Dialogs::Icon::Exclamation);
}

void TestTransactions::completedActionIsKept() {
    Fixture fx;
    App& app = *fx.app;
    QVERIFY(app.guard(QStringLiteral("x"), [&] {
        app.session.entryFees().set(Rows::Settings, EF::ClubName, QStringLiteral("Kept"));
    }));
    QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", 0, "Field9").toString(),
             QStringLiteral("Kept"));
    QVERIFY(fx.dialogs.messages().empty());
}

void TestTransactions::failedInnerStepIsUndoneAndOuterGoesOn() {
    Fixture fx;
    App& app = *fx.app;
    QVERIFY(app.guard(QStringLiteral("Outer Routine."), [&] {
        app.session.entryFees().set(Rows::Settings, EF::ClubName, QStringLiteral("Outer"));
        const bool inner = app.guard(QStringLiteral("Inner Routine."), [&] {
            app.session.entryFees().set(Rows::Settings, EF::ClubTown, QStringLiteral("Inner"));
            throw DbError(QStringLiteral("No such row"));
        });
        QVERIFY(!inner);
        app.session.entryFees().set(Rows::Settings, EF::ClubPhone, QStringLiteral("After"));
    }));
    fx.reopen();
    Table& t = app.session.entryFees();
    QCOMPARE(t.text(0, EF::ClubName), QStringLiteral("Outer"));
    QVERIFY(t.isEmpty(0, EF::ClubTown));
    QCOMPARE(t.text(0, EF::ClubPhone), QStringLiteral("After"));
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Application Error")});
    QVERIFY(fx.dialogs.messages()[0].text.endsWith(QStringLiteral("Inner Routine.")));
}

void TestTransactions::aFailureReadsAgainOnlyWhatWasWritten_data() {
    QTest::addColumn<bool>("step");
    QTest::addColumn<bool>("writes");
    QTest::newRow("an action that wrote nothing") << false << false;
    QTest::newRow("a step that wrote nothing") << true << false;
    QTest::newRow("an action that wrote") << false << true;
    QTest::newRow("a step that wrote") << true << true;
}

// An action, or a step of one, that fails having written nothing has
// nothing to undo: no table is read again, so none looks changed, and what
// shows the file is not told of a change. One that wrote is undone, its
// tables read back, and what shows the file told.
void TestTransactions::aFailureReadsAgainOnlyWhatWasWritten() {
    QFETCH(bool, step);
    QFETCH(bool, writes);
    Fixture fx;
    App& app = *fx.app;
    addPlayers(app, {{"Smith", "Ann"}});
    Session& s = app.session;
    Table* tables[] = {&s.entryFees(), &s.events(), &s.players(), &s.schedule()};
    const auto stamps = [&] {
        std::vector<quint64> out;
        for (const Table* t : tables)
            out.push_back(t->changeStamp());
        return out;
    };
    int reloads = 0, told = 0;
    const int hook = s.db.addReloadHook([&] { ++reloads; });
    const int changeHook = s.db.addChangeHook([&](Database::Change) { ++told; });
    // The failing body reads the players, and writes a name when it writes.
    const auto failing = [&] {
        QCOMPARE(s.players().text(0, PD::PlayersSurnameName), QStringLiteral("Smith"));
        if (writes)
            s.players().set(0, PD::PlayersSurnameName, QStringLiteral("Jones"));
        throw std::runtime_error("failed");
    };
    // The action around a step writes before the step.
    bool outerKept = false;
    if (step)
        outerKept = app.guard(QStringLiteral("Outer Routine."), [&] {
            s.entryFees().set(Rows::Settings, EF::ClubName, QStringLiteral("Outer"));
            const std::vector<quint64> before = stamps();
            QVERIFY(!app.guard(QStringLiteral("Step Routine."), failing));
            QCOMPARE(stamps() != before, writes);
        });
    else {
        const std::vector<quint64> before = stamps();
        QVERIFY(!app.guard(QStringLiteral("Action Routine."), failing));
        QCOMPARE(stamps() != before, writes);
    }
    s.db.removeReloadHook(hook);
    s.db.removeChangeHook(changeHook);
    QCOMPARE(outerKept, step);
    QCOMPARE(reloads, writes ? 1 : 0);
    // What shows the file is told of the undoing only when something was
    // undone (and of the action around a step, which wrote, at its commit).
    QCOMPARE(told, (writes ? 1 : 0) + (step ? 1 : 0));
    QCOMPARE(s.players().text(0, PD::PlayersSurnameName), QStringLiteral("Smith"));
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Application Error")});
}

// Work that must follow the writes into the file (putting files in place)
// runs once the action is committed, and not at all when it is undone.
void TestTransactions::stepsWaitForTheCommit() {
    Fixture fx;
    App& app = *fx.app;
    Database& db = app.session.db;
    QStringList ran;
    db.whenCommitted([&] { ran << "at once"; });
    QCOMPARE(ran, QStringList{"at once"});
    QVERIFY(app.guard(QStringLiteral("Outer Routine."), [&] {
        db.whenCommitted([&] { ran << "outer"; });
        app.guard(QStringLiteral("Kept Step Routine."),
                  [&] { db.whenCommitted([&] { ran << "kept step"; }); });
        app.guard(QStringLiteral("Failed Step Routine."), [&] {
            db.whenCommitted([&] { ran << "failed step"; });
            throw std::runtime_error("undone");
        });
        // Nothing runs before the action's own commit.
        QCOMPARE(ran, QStringList{"at once"});
    }));
    QCOMPARE(ran, (QStringList{"at once", "outer", "kept step"}));
    QVERIFY(!app.guard(QStringLiteral("Undone Routine."), [&] {
        db.whenCommitted([&] { ran << "undone"; });
        throw std::runtime_error("undone");
    }));
    QCOMPARE(ran.size(), 3);
}

void TestTransactions::quietGuardShowsNothing() {
    Fixture fx;
    App& app = *fx.app;
    QVERIFY(!app.quietly([&] {
        app.session.entryFees().set(0, EF::ClubName, QStringLiteral("x"));
        throw std::runtime_error("ignored");
    }));
    QVERIFY(fx.dialogs.shown.empty());
    QVERIFY(app.session.entryFees().isEmpty(0, EF::ClubName));
}

void TestTransactions::guardWithoutDatabaseStillReports() {
    Fixture fx(false);
    QVERIFY(!fx.app->guard(QStringLiteral("Main MDI Form Load Routine."),
                           [] { throw std::runtime_error("bad"); }));
    QCOMPARE(fx.dialogs.messages().size(), size_t(1));
}

void TestTransactions::aFailedCommitIsToldAsWhatItIs_data() {
    QTest::addColumn<FailingSync::Point>("point");
    QTest::addColumn<FailingSync::Failure>("failure");
    QTest::addColumn<bool>("saved");
    using FailingSync::Failure;
    using FailingSync::Point;
    QTest::newRow("journal's first sync") << Point::JournalFirstSync << Failure::Io << false;
    QTest::newRow("file's sync") << Point::DatabaseSync << Failure::Io << false;
    QTest::newRow("file's sync, disk full") << Point::DatabaseSync << Failure::Full << false;
    // The journal's header is cleared once the file holds the whole action.
    QTest::newRow("last sync") << Point::JournalClearedSync << Failure::Io << true;
    QTest::newRow("last sync, disk full") << Point::JournalClearedSync << Failure::Full << true;
}

// A commit whose sync fails: the director is told whether the change is in
// the file, as the file itself shows once the program has let it go, and
// the window's tables agree with the file.
void TestTransactions::aFailedCommitIsToldAsWhatItIs() {
    QFETCH(FailingSync::Point, point);
    QFETCH(FailingSync::Failure, failure);
    QFETCH(bool, saved);
    Fixture fx;
    App& app = *fx.app;
    addPlayers(app, {{"Smith", "Ann"}});
    QVERIFY(app.guard(QStringLiteral("x"), [&] {
        app.session.entryFees().set(Rows::Settings, EF::ClubTown, QStringLiteral("Before"));
    }));
    bool stepRan = false;
    FailingSync::failNext(point, failure);
    const bool ok = app.guard(QStringLiteral("Setup Club Routine."), [&] {
        app.session.entryFees().set(Rows::Settings, EF::ClubName, QStringLiteral("Riverside"));
        app.session.players().set(0, PD::PlayersSurnameName, QStringLiteral("Jones"));
        app.session.db.whenCommitted([&] { stepRan = true; });
    });
    QVERIFY(FailingSync::fired());
    QCOMPARE(ok, saved);
    QCOMPARE(stepRan, saved);
    const auto shown = fx.dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    const QString told = shown[0].text;
    QVERIFY2(told.startsWith(saved ? QStringLiteral("The change was saved, but the disk reported "
                                                    "an error")
                                   : QStringLiteral("The database could not save the change: ")),
             qPrintable(told));
    QVERIFY2(told.endsWith(QStringLiteral("\nSetup Club Routine.")), qPrintable(told));
    Table& fees = app.session.entryFees();
    QCOMPARE(fees.text(Rows::Settings, EF::ClubName), saved ? QStringLiteral("Riverside") : "");
    QCOMPARE(app.session.players().text(0, PD::PlayersSurnameName),
             saved ? QStringLiteral("Jones") : QStringLiteral("Smith"));

    // The next action builds on what the file holds.
    QVERIFY(app.guard(QStringLiteral("x"),
                      [&] { fees.set(Rows::Settings, EF::ClubPhone, QStringLiteral("After")); }));
    app.session.close();
    const auto stored = [&](int field) {
        return fileCell(fx.dbPath(), QStringLiteral("EntryFees"), QStringLiteral("RowPos"), 0,
                        QStringLiteral("Field%1").arg(field))
            .toString();
    };
    QCOMPARE(stored(EF::ClubName), saved ? QStringLiteral("Riverside") : QString());
    QCOMPARE(stored(EF::ClubTown), QStringLiteral("Before"));
    QCOMPARE(stored(EF::ClubPhone), QStringLiteral("After"));
    QCOMPARE(fileCell(fx.dbPath(), QStringLiteral("PlayerData"), QStringLiteral("PlayerNumber"), 1,
                      QStringLiteral("PlayersSurnameName"))
                 .toString(),
             saved ? QStringLiteral("Jones") : QStringLiteral("Smith"));
}

void TestTransactions::aFileThatIsGoneIsToldAsGone_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("folder deleted") << "folder deleted";
    QTest::newRow("folder renamed") << "folder renamed";
    QTest::newRow("file deleted") << "file deleted";
}

// The file, or its folder, goes while the program runs: every later action
// is refused, saying so and naming the file, and nothing is written
// anywhere.
void TestTransactions::aFileThatIsGoneIsToldAsGone() {
    QFETCH(QString, how);
    QTemporaryDir outer;
    const QString folder = QDir(outer.path()).filePath(QStringLiteral("Club"));
    QVERIFY(QDir().mkpath(folder));
    Fixture fx(false);
    App& app = *fx.app;
    const QString path = QDir(folder).filePath(QStringLiteral("Corv.mdb"));
    QVERIFY(QFile::copy(fx.dbPath(), path));
    app.session.dbFile = path;
    app.session.open();
    QVERIFY(app.guard(QStringLiteral("x"), [&] {
        app.session.entryFees().set(Rows::Settings, EF::ClubName, QStringLiteral("Kept"));
    }));
    const QString moved = folder + QStringLiteral(" moved");
    if (how == "folder deleted")
        QVERIFY(QDir(folder).removeRecursively());
    else if (how == "folder renamed")
        QVERIFY(QDir().rename(folder, moved));
    else
        QVERIFY(QFile::remove(path));

    for (const QString& value : {QStringLiteral("Lost"), QStringLiteral("Lost again")}) {
        QVERIFY(!app.guard(QStringLiteral("Setup Club Routine."), [&] {
            app.session.entryFees().set(Rows::Settings, EF::ClubName, value);
        }));
        QCOMPARE(app.session.entryFees().text(Rows::Settings, EF::ClubName),
                 QStringLiteral("Kept"));
    }
    const auto shown = fx.dialogs.messages();
    QCOMPARE(shown.size(), size_t(2));
    for (const auto& message : shown)
        QCOMPARE(message.text,
                 QStringLiteral("The database file \"%1\" is no longer there: the file or its "
                                "folder has been moved or deleted. The change was not saved.\n"
                                "Setup Club Routine.")
                     .arg(path));
    app.session.close();
    if (how == "folder renamed")
        QCOMPARE(fileCell(QDir(moved).filePath(QStringLiteral("Corv.mdb")),
                          QStringLiteral("EntryFees"), QStringLiteral("RowPos"), 0,
                          QStringLiteral("Field%1").arg(EF::ClubName))
                     .toString(),
                 QStringLiteral("Kept"));
}

namespace {

// The draws' rows an action below writes: pages apart in the file.
constexpr int DrawRows[] = {0, 700, 1400, 2100, 2879};
constexpr int Players = 40;

// The cells the action below writes, as the file holds them when it is next
// opened: read by SQLite alone, on a connection that may write, which first
// undoes an action its journal holds.
QStringList cellsAsOpenedNext(const QString& path) {
    sqlite3* db = nullptr;
    QStringList cells;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return {QStringLiteral("(the file cannot be opened)")};
    }
    auto read = [&](const QString& sql) {
        sqlite3_stmt* st = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr) != SQLITE_OK) {
            cells << QStringLiteral("(unreadable: %1)").arg(QString::fromUtf8(sqlite3_errmsg(db)));
            return;
        }
        while (sqlite3_step(st) == SQLITE_ROW)
            cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    };
    read(QStringLiteral("SELECT \"Field%1\" FROM \"EntryFees\" WHERE \"RowPos\" = 0")
             .arg(EF::ClubName));
    read(QStringLiteral("SELECT \"%1\" FROM \"PlayerData\" ORDER BY \"PlayerNumber\"")
             .arg(Schema::playerDataColumns()[PD::PlayersAddress1].name));
    for (int row : DrawRows)
        read(QStringLiteral("SELECT \"Field1\" FROM \"Events\" WHERE \"RowPos\" = %1").arg(row));
    read(QStringLiteral("SELECT \"Field%1\" FROM \"EntryFees\" WHERE \"RowPos\" = 0")
             .arg(EF::ClubTown));
    sqlite3_close(db);
    return cells;
}

// The same cells as the session's tables hold them.
QStringList cellsAsShown(Session& s) {
    QStringList cells{s.entryFees().text(Rows::Settings, EF::ClubName)};
    for (int number = 1; number <= Players; ++number) {
        for (int r = 0; r < s.players().rowCount(); ++r)
            if (s.players().toInt(r, PD::PlayerNumber) == number)
                cells << s.players().text(r, PD::PlayersAddress1);
    }
    for (int row : DrawRows)
        cells << s.events().text(row, 1);
    cells << s.entryFees().text(Rows::Settings, EF::ClubTown);
    return cells;
}

// The players the action below writes added, and `held` written in every
// cell it writes; false when the writing failed.
bool holdEverywhere(App& app, const QString& held) {
    std::vector<PlayerSpec> players;
    for (int i = 0; i < Players; ++i)
        players.push_back(
            {QStringLiteral("Player%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Ann")});
    addPlayers(app, players);
    Session& s = app.session;
    return app.guard(QStringLiteral("x"), [&] {
        s.entryFees().set(Rows::Settings, EF::ClubName, held);
        for (int r = 0; r < s.players().rowCount(); ++r)
            s.players().set(r, PD::PlayersAddress1, held);
        for (int row : DrawRows)
            s.events().set(row, 1, held);
        s.entryFees().set(Rows::Settings, EF::ClubTown, held);
    });
}

QStringList allCells(const QString& value) {
    return QStringList(2 + Players + int(std::size(DrawRows)), value);
}

} // namespace

void TestTransactions::anActionTheDiskFailsIsWholeOrNotAtAll_data() {
    QTest::addColumn<FailingSync::Call>("call");
    QTest::addColumn<bool>("sticky");
    QTest::addColumn<FailingSync::Failure>("failure");
    QTest::addColumn<bool>("goesOn");
    using FailingSync::Call;
    using FailingSync::Failure;
    QTest::newRow("every write from the nth") << Call::Write << true << Failure::Io << false;
    QTest::newRow("every write from the nth, disk full")
        << Call::Write << true << Failure::Full << false;
    QTest::newRow("the nth write alone") << Call::Write << false << Failure::Io << false;
    QTest::newRow("every sync from the nth") << Call::Sync << true << Failure::Io << false;
    QTest::newRow("the nth sync alone") << Call::Sync << false << Failure::Io << false;
    QTest::newRow("every write from the nth, then the disk mends")
        << Call::Write << true << Failure::Io << true;
    QTest::newRow("every sync from the nth, then the disk mends")
        << Call::Sync << true << Failure::Io << true;
}

// An action whose writes or syncs the disk fails, from one of them on or
// that one alone, through its commit and the closing of the file: the file
// as it is next opened holds the whole action or none of it, and the box
// says which. When the program goes on once the disk mends, the next
// action is saved and the tables show what the file holds.
void TestTransactions::anActionTheDiskFailsIsWholeOrNotAtAll() {
    QFETCH(FailingSync::Call, call);
    QFETCH(bool, sticky);
    QFETCH(FailingSync::Failure, failure);
    QFETCH(bool, goesOn);
    Fixture fx;
    App& app = *fx.app;
    Session& s = app.session;
    QString held = QStringLiteral("first");
    QVERIFY(holdEverywhere(app, held));
    bool failedOnce = true;
    for (int nth = 1; failedOnce; ++nth) {
        QVERIFY2(nth < 400, "the action never got past the failures");
        const QString value = QStringLiteral("value %1").arg(nth);
        fx.dialogs.clear();
        FailingSync::failFrom(call, nth, sticky, failure);
        app.guard(QStringLiteral("Player Check In Routine."), [&] {
            s.entryFees().set(Rows::Settings, EF::ClubName, value);
            for (int r = 0; r < s.players().rowCount(); ++r)
                s.players().set(r, PD::PlayersAddress1, value);
            // A step of its own inside the action, as a window's loading has.
            app.guard(QStringLiteral("Draws Step Routine."), [&] {
                for (int row : DrawRows)
                    s.events().set(row, 1, value);
            });
            s.entryFees().set(Rows::Settings, EF::ClubTown, value);
        });
        // What the window showed once the action had failed.
        const QStringList shownAfterFailure = cellsAsShown(s);
        if (goesOn) {
            FailingSync::stopFailing();
            const auto toldBefore = fx.dialogs.messages().size();
            QVERIFY(app.guard(QStringLiteral("x"),
                              [&] { s.entryFees().set(Rows::Settings, EF::ClubPhone, value); }));
            QCOMPARE(fx.dialogs.messages().size(), toldBefore);
            QCOMPARE(s.entryFees().text(Rows::Settings, EF::ClubPhone), value);
        }
        const QStringList shown = goesOn ? cellsAsShown(s) : QStringList();
        s.close();
        failedOnce = FailingSync::failedAny();
        FailingSync::stopFailing();
        const QStringList stored = cellsAsOpenedNext(fx.dbPath());
        const bool saved = stored == allCells(value);
        const QString at = QStringLiteral(" (failing from call %1)").arg(nth);
        QVERIFY2(saved || stored == allCells(held),
                 qPrintable(QStringLiteral("part of the action is in the file") + at +
                            QStringLiteral(": ") + stored.join(QLatin1Char('|'))));
        QStringList told;
        for (const auto& m : fx.dialogs.messages())
            told << m.text;
        if (saved) {
            for (const QString& text : told)
                QVERIFY2(text.startsWith(QStringLiteral("The change was saved, but the disk "
                                                        "reported an error")),
                         qPrintable(text + at));
            held = value;
        } else {
            QVERIFY2(!told.isEmpty(), qPrintable(QStringLiteral("nothing was told") + at));
            for (const QString& text : told)
                QVERIFY2(!text.contains(QStringLiteral("was saved")), qPrintable(text + at));
            QVERIFY2(told.last().startsWith(QStringLiteral("The database could not")),
                     qPrintable(told.last() + at));
        }
        // A window that showed what the file does not hold said so.
        if (shownAfterFailure != stored)
            QVERIFY2(told.join(QLatin1Char('\n')).contains(Database::undoPendingText()),
                     qPrintable(QStringLiteral("the window showed what was not saved") + at));
        if (goesOn)
            QVERIFY2(shown == stored, qPrintable(QStringLiteral("the tables show ") +
                                                 shown.join(QLatin1Char('|')) + at));
        s.open();
    }
}

void TestTransactions::aDiskFailureOnceInAnActionIsToldByItsCause_data() {
    QTest::addColumn<FailingSync::Call>("call");
    QTest::addColumn<QString>("shape");
    // The cause the box tells.
    QTest::addColumn<QString>("cause");
    using FailingSync::Call;
    // A read or a write the disk refused (EIO): one cause, one wording.
    const QString refused = QStringLiteral("the disk reported an error");
    const QString written = refused;
    QTest::newRow("a read refused in a quiet step inside a step")
        << Call::Read << "quiet step inside a step" << refused;
    QTest::newRow("a read refused as a quiet step is undone")
        << Call::Read << "quiet step undone" << refused;
    QTest::newRow("a write refused in a quiet step inside a step")
        << Call::Write << "quiet step inside a step" << written;
    QTest::newRow("a write refused in a told step inside a step")
        << Call::Write << "told step inside a step" << written;
    QTest::newRow("a write refused in a reading the action passes over")
        << Call::Write << "passed over" << written;
}

// An action that writes, the disk refusing one of its readings or writes
// (each in turn, the nth alone) inside a step of it, a step inside a step or
// a reading whose failure the action passes over. A failure of the disk may
// have SQLite undo the whole transaction, savepoints and all: the file then
// holds none of the action (no write after it reaches the file alone), and
// the director is told once, by the disk's own cause, never by what the
// undone transaction made of the steps that followed ("no such savepoint:
// s1", "cannot commit - no transaction is active"). The tables show what
// the file holds.
void TestTransactions::aDiskFailureOnceInAnActionIsToldByItsCause() {
    QFETCH(FailingSync::Call, call);
    QFETCH(QString, shape);
    QFETCH(QString, cause);
    Fixture fx;
    App& app = *fx.app;
    Session& s = app.session;
    const QString held = QStringLiteral("first");
    QVERIFY(holdEverywhere(app, held));
    // The draws' part of the action, with a step of its own that reads the
    // schedule and writes it.
    const auto drawsPart = [&](const QString& value) {
        const auto scheduleStep = [&] {
            s.schedule().load();
            s.schedule().set(0, 1, value);
        };
        if (shape == QLatin1String("passed over")) {
            try {
                scheduleStep();
            } catch (const DbError&) {
            }
        } else if (shape == QLatin1String("quiet step undone")) {
            app.quietly([&] {
                s.events().set(DrawRows[0], 2, value);
                throw std::runtime_error("The step is refused.");
            });
            app.quietly(scheduleStep);
        } else {
            app.guard(QStringLiteral("Draws Step Routine."), [&] {
                if (shape.startsWith(QLatin1String("quiet")))
                    app.quietly(scheduleStep);
                else
                    app.guard(QStringLiteral("Schedule Step Routine."), scheduleStep);
                for (int row : DrawRows)
                    s.events().set(row, 1, value);
            });
            return;
        }
        for (int row : DrawRows)
            s.events().set(row, 1, value);
    };
    bool failedOnce = true;
    int failures = 0;
    for (int nth = 1; failedOnce; ++nth) {
        QVERIFY2(nth < 400, "the action never got past the failures");
        const QString value = QStringLiteral("value %1").arg(nth);
        fx.dialogs.clear();
        // Nothing of the file is held in memory: the action reads it.
        s.db.releaseMemory();
        FailingSync::failFrom(call, nth, false);
        app.guard(QStringLiteral("Player Check In Routine."), [&] {
            s.entryFees().set(Rows::Settings, EF::ClubName, value);
            for (int r = 0; r < s.players().rowCount(); ++r)
                s.players().set(r, PD::PlayersAddress1, value);
            drawsPart(value);
            s.entryFees().set(Rows::Settings, EF::ClubTown, value);
        });
        failedOnce = FailingSync::failedAny();
        FailingSync::stopFailing();
        const QStringList shown = cellsAsShown(s);
        s.close();
        const QStringList stored = cellsAsOpenedNext(fx.dbPath());
        const QString at = QStringLiteral(" (the %1th call refused)").arg(nth);
        QStringList told;
        for (const auto& m : fx.dialogs.messages())
            told << m.text;
        if (failedOnce) {
            ++failures;
            QVERIFY2(stored == allCells(held), qPrintable(QStringLiteral("the file holds ") +
                                                          stored.join(QLatin1Char('|')) + at));
            QVERIFY2(told.size() == 1,
                     qPrintable(QStringLiteral("told: ") + told.join(QLatin1String(" / ")) + at));
            QVERIFY2(told[0].contains(QStringLiteral(": ") + cause + QLatin1Char('\n')),
                     qPrintable(told[0] + at));
        } else {
            QVERIFY2(stored == allCells(value), qPrintable(QStringLiteral("the file holds ") +
                                                           stored.join(QLatin1Char('|')) + at));
            QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1String(" / ")) + at));
        }
        QVERIFY2(shown == stored, qPrintable(QStringLiteral("the tables show ") +
                                             shown.join(QLatin1Char('|')) + at));
        s.open();
    }
    QVERIFY(failures > 10);
}

QTEST_GUILESS_MAIN(TestTransactions)
#include "tst_transactions.moc"
