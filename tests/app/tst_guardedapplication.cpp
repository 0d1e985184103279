#include "app/GuardedApplication.h"
#include "platform/Database.h"
#include "platform/DbError.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Session.h"
#include "ui/Dialogs.h"
#include "ui/ErrorGuard.h"

#include <QFile>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <cerrno>
#include <functional>
#include <sqlite3.h>

using namespace TestSupport;

// The program's application object as the last guard: an error that gets
// past every handler (a fault: each handler guards its own body) went
// through Qt's own code without its clean-up, so the run ends there, cleanly:
// logged, the action under way undone and the file closed, told in one box
// that the program must close and every saved action is kept. A test build
// has the running test fail instead, and goes on. The test runs on that
// application object.
class TestGuardedApplication : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aFaultEndsTheRunCleanly_data();
    void aFaultEndsTheRunCleanly();
    void theActionUnderWayIsUndone();
    void aFaultWhileTheRunEndsIsLoggedAlone();
    void aTestBuildFailsTheRunningTest();

private:
    GuardedApplication& application() {
        return *static_cast<GuardedApplication*>(QCoreApplication::instance());
    }
    // Whether the run is closed as a fault closes it: one box telling so,
    // the file closed and its lock let go, the end asked for once.
    void checkEnded(const QString& description);

    std::unique_ptr<Fixture> fx_;
    int ended_ = 0;
};

namespace {

// A failure a handler meets, worded where the program words it: a read of
// the players the disk refused.
QString failure() {
    Database::Failure refused;
    refused.code = SQLITE_IOERR_CORRUPTFS;
    refused.systemError = EIO;
    refused.words = QString::fromUtf8(sqlite3_errstr(refused.code));
    return Database().readFailureText(QStringLiteral("The table PlayerData"), refused);
}

const QString Failure = failure();

// A window whose handlers fail as the test says, beside a button that works.
class FailingWindow : public QWidget {
public:
    FailingWindow() {
        auto* layout = new QVBoxLayout(this);
        failing = new QPushButton(QStringLiteral("Fails"), this);
        working = new QPushButton(QStringLiteral("Works"), this);
        layout->addWidget(failing);
        layout->addWidget(working);
        QObject::connect(failing, &QPushButton::clicked, failing, [] { throw DbError(Failure); });
        QObject::connect(working, &QPushButton::clicked, working, [this] { ++worked; });
        resize(200, 120);
    }
    QPushButton* failing = nullptr;
    QPushButton* working = nullptr;
    int worked = 0;
    bool paintFails = false;
    bool keyFails = false;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (paintFails)
            throw DbError(Failure);
        QWidget::paintEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (keyFails)
            throw DbError(Failure);
        QWidget::keyPressEvent(event);
    }
};

QByteArray logged(const QString& description) {
    return (description + QLatin1Char('\n') + GuardedApplication::routine()).toUtf8();
}

} // namespace

void TestGuardedApplication::init() {
    fx_ = std::make_unique<Fixture>();
    ended_ = 0;
    // The run's end is noted here: the test program goes on.
    application().failTestsBy(nullptr);
    application().guardRun(fx_->app.get());
    application().endThrough([this] { ++ended_; });
}

void TestGuardedApplication::cleanup() {
    failTestsAtTheLastGuard(application());
    application().guardRun(nullptr);
    application().endThrough(nullptr);
    fx_.reset();
}

void TestGuardedApplication::checkEnded(const QString& description) {
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    QCOMPARE(shown[0].text,
             ErrorGuard::text(description + QLatin1Char('\n') + GuardedApplication::closingText(),
                              GuardedApplication::routine()));
    QCOMPARE(shown[0].icon, Dialogs::Icon::Exclamation);
    QCOMPARE(ended_, 1);
    QVERIFY(!fx_->app->session.isOpen());
    QVERIFY(!QFile::exists(Session::lockFileOf(fx_->dbPath())));
}

void TestGuardedApplication::aFaultEndsTheRunCleanly_data() {
    QTest::addColumn<QString>("handler");
    for (const char* h : {"click", "key", "paint", "timer"})
        QTest::newRow(h) << QString::fromLatin1(h);
}

// An action saved before the fault is kept in the file.
void TestGuardedApplication::aFaultEndsTheRunCleanly() {
    QFETCH(QString, handler);
    App& app = *fx_->app;
    addPlayers(app, {{"Able", "Al"}});
    QVERIFY(app.guard(QStringLiteral("Saved"), [&] {
        app.session.players().set(0, PD::PlayersChristianName, QStringLiteral("Alan"));
    }));
    FailingWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::ignoreMessage(QtCriticalMsg, logged(Failure).constData());
    if (handler == QLatin1String("click")) {
        QTest::mouseClick(window.failing, Qt::LeftButton);
    } else if (handler == QLatin1String("key")) {
        window.keyFails = true;
        QTest::keyClick(&window, Qt::Key_A);
        window.keyFails = false;
    } else if (handler == QLatin1String("paint")) {
        window.paintFails = true;
        window.repaint();
        window.paintFails = false;
    } else {
        QTimer::singleShot(0, &window, [] { throw DbError(Failure); });
        QTRY_COMPARE(ended_, 1);
    }
    checkEnded(Failure);
    QCOMPARE(storedPlayerCell(*fx_, 1, PD::PlayersChristianName).toString(),
             QStringLiteral("Alan"));
    // Nothing of the run goes on: no guarded step runs, nothing more is told.
    bool ran = false;
    QVERIFY(!app.guard(QStringLiteral("After"), [&] { ran = true; }));
    QVERIFY(!ran);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(1));
}

// A fault in the middle of an action (a handler it sent an event to threw
// past every guard): the action's writes are undone in the file.
void TestGuardedApplication::theActionUnderWayIsUndone() {
    App& app = *fx_->app;
    addPlayers(app, {{"Able", "Al"}});
    FailingWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.keyFails = true;
    QTest::ignoreMessage(QtCriticalMsg, logged(Failure).constData());
    app.guard(QStringLiteral("Player Save Routine."), [&] {
        app.session.players().set(0, PD::PlayersChristianName, QStringLiteral("Alan"));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&window, &key);
    });
    checkEnded(Failure);
    QCOMPARE(storedPlayerCell(*fx_, 1, PD::PlayersChristianName).toString(), QStringLiteral("Al"));
}

// A second fault while the run ends (the box's own events, say) is logged,
// and neither told nor ended again.
void TestGuardedApplication::aFaultWhileTheRunEndsIsLoggedAlone() {
    FailingWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString second = QStringLiteral("A second fault");
    QTest::ignoreMessage(QtCriticalMsg, logged(Failure).constData());
    QTest::ignoreMessage(QtCriticalMsg, logged(second).constData());
    fx_->dialogs.whileMessageShown = [&] {
        QTimer::singleShot(0, &window, [second] { throw DbError(second); });
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    QTest::mouseClick(window.failing, Qt::LeftButton);
    fx_->dialogs.whileMessageShown = nullptr;
    checkEnded(Failure);
}

// In a test build the fault fails the running test (expected here) and the
// test program goes on: no box, the file still open, the next click handled.
void TestGuardedApplication::aTestBuildFailsTheRunningTest() {
    failTestsAtTheLastGuard(application());
    FailingWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::ignoreMessage(QtCriticalMsg, logged(Failure).constData());
    QEXPECT_FAIL("", "a fault got past every handler", Continue);
    QTest::mouseClick(window.failing, Qt::LeftButton);
    QCOMPARE(ended_, 0);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
    QVERIFY(fx_->app->session.isOpen());
    QTest::mouseClick(window.working, Qt::LeftButton);
    QCOMPARE(window.worked, 1);
}

int main(int argc, char* argv[]) {
    GuardedApplication app(argc, argv);
    TestSupport::failTestsAtTheLastGuard(app);
    TestGuardedApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guardedapplication.moc"
