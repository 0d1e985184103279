#include "platform/Cell.h"
#include "platform/DbError.h"
#include "support/FailingSync.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/ErrorGuard.h"

#include <QDir>
#include <QTest>
#include <stdexcept>

using namespace TestSupport;

Q_DECLARE_METATYPE(FailingSync::Point)
Q_DECLARE_METATYPE(FailingSync::Failure)

// One action, one transaction: an action interrupted by an error leaves the
// file and the in-memory tables as they were, and says so once.
class TestTransactions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void interruptedActionLeavesFileAsItWas();
    void completedActionIsKept();
    void failedInnerStepIsUndoneAndOuterGoesOn();
    void stepsWaitForTheCommit();
    void quietGuardShowsNothing();
    void guardWithoutDatabaseStillReports();
    void aFailedCommitIsToldAsWhatItIs_data();
    void aFailedCommitIsToldAsWhatItIs();
    void aFileThatIsGoneIsToldAsGone_data();
    void aFileThatIsGoneIsToldAsGone();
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
                                                    "an error: ")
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

QTEST_GUILESS_MAIN(TestTransactions)
#include "tst_transactions.moc"
