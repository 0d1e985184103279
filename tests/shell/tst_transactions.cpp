#include "platform/Cell.h"
#include "platform/DbError.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/ErrorGuard.h"

#include <QTest>
#include <stdexcept>

using namespace TestSupport;

// One action, one transaction: an action interrupted by an error leaves the
// file and the in-memory tables as they were, and says so once.
class TestTransactions : public QObject {
    Q_OBJECT
private slots:
    void interruptedActionLeavesFileAsItWas();
    void completedActionIsKept();
    void failedInnerStepIsUndoneAndOuterGoesOn();
    void stepsWaitForTheCommit();
    void quietGuardShowsNothing();
    void guardWithoutDatabaseStillReports();
};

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

QTEST_GUILESS_MAIN(TestTransactions)
#include "tst_transactions.moc"
