#include "shell/App.h"
#include "shell/ChildWindow.h"
#include "shell/WindowTeardown.h"
#include "shell/Windows.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace TestSupport;

namespace {

// What the window's handlers did: how often each ran, and which ran once
// the window's teardown had begun (its own destructor entered).
struct Log {
    bool tornDown = false;
    QStringList ran;
    QStringList late;
    void note(const QString& what) {
        ran << what;
        if (tornDown)
            late << what;
    }
};

// A panel that watches a box's focus, as the game-set boxes do.
class FocusWatcher : public QObject {
public:
    FocusWatcher(Log& log, QLineEdit* box, QObject* parent) : QObject(parent), log_(log) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            log_.note(QStringLiteral("a panel saw the focus leave"));
        return QObject::eventFilter(watched, event);
    }

private:
    Log& log_;
};

// A part that lets the events run as it goes, as a dialog closed with its
// window does.
class Lingering : public QObject {
public:
    using QObject::QObject;
    ~Lingering() override {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

// A window whose handlers note when they run: an edit finished, a panel's
// view of the focus, a timer's tick.
class ProbeWindow : public ChildWindow {
public:
    explicit ProbeWindow(Log& log) : log_(log) {
        resize(400, 200);
        new Lingering(this);
        box = new QLineEdit(this);
        box->setGeometry(10, 10, 200, 24);
        other = new QLineEdit(this);
        other->setGeometry(10, 50, 200, 24);
        new FocusWatcher(log, box, this);
        ticker = new QTimer(this);
        ticker->setInterval(0);
        Log* noted = &log;
        connect(box, &QLineEdit::editingFinished, this,
                [noted] { noted->note(QStringLiteral("the edit finished")); });
        connect(ticker, &QTimer::timeout, this,
                [noted] { noted->note(QStringLiteral("the timer ticked")); });
    }
    ~ProbeWindow() override { log_.tornDown = true; }

    QLineEdit* box = nullptr;
    QLineEdit* other = nullptr;
    QTimer* ticker = nullptr;

private:
    Log& log_;
};

enum class Ending { Deleted, ClosedWithTheProgram, Unloaded };

} // namespace

Q_DECLARE_METATYPE(Ending)

// Once a window's teardown begins, none of its handlers, timers or focus
// events reach its parts, whichever way the window goes.
class TestChildWindow : public QObject {
    Q_OBJECT
private slots:
    void nothingReachesATornDownWindow_data();
    void nothingReachesATornDownWindow();
    void heldBackEventsAreTold_data();
    void heldBackEventsAreTold();
};

void TestChildWindow::nothingReachesATornDownWindow_data() {
    QTest::addColumn<Ending>("ending");
    // Whether the edit under way is finished before the window goes.
    QTest::addColumn<bool>("finishedFirst");
    QTest::newRow("deleted while a box has the keyboard") << Ending::Deleted << false;
    QTest::newRow("closed with the program by the registry")
        << Ending::ClosedWithTheProgram << false;
    QTest::newRow("unloaded by the registry") << Ending::Unloaded << true;
}

void TestChildWindow::nothingReachesATornDownWindow() {
    QFETCH(Ending, ending);
    QFETCH(bool, finishedFirst);
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    auto app = std::make_unique<App>(folder.path(), &dialogs);
    Log log;
    app->windows().registerWindow(WinId::Times,
                                  [&log](App&) -> ChildWindow* { return new ProbeWindow(log); });
    QVERIFY(app->windows().show(WinId::Times));
    QPointer<ProbeWindow> w = static_cast<ProbeWindow*>(app->windows().loaded(WinId::Times));
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));

    // A score half typed into the box, the timer running.
    QTest::mouseClick(w->box, Qt::LeftButton);
    QVERIFY(w->box->hasFocus());
    QTest::keyClicks(w->box, QStringLiteral("6"));
    w->ticker->start();
    QVERIFY(log.ran.isEmpty());

    switch (ending) {
    case Ending::Deleted:
        delete w.data();
        break;
    case Ending::ClosedWithTheProgram:
        app.reset();
        break;
    case Ending::Unloaded:
        app->windows().unload(WinId::Times);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
    }
    QVERIFY(!w);
    QVERIFY(log.tornDown);
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QCOMPARE(log.late, QStringList());
    // The registry puts a window away whole: the edit under way finishes
    // while the window can still take it.
    QCOMPARE(log.ran.contains(QStringLiteral("the edit finished")), finishedFirst);
    QVERIFY(dialogs.shown.empty());
}

// In a debug build the teardown tells of each focus, timer or queued-call
// event it holds back, naming the class of the part it was meant for; in a
// release build it holds them back in silence.
void TestChildWindow::heldBackEventsAreTold_data() {
    QTest::addColumn<bool>("told");
    QTest::newRow("debug build") << true;
    QTest::newRow("release build") << false;
}

void TestChildWindow::heldBackEventsAreTold() {
    QFETCH(bool, told);
    const bool before = WindowTeardown::warnsOfHeldEvents();
    WindowTeardown::setWarnsOfHeldEvents(told);
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    App app(folder.path(), &dialogs);
    Log log;
    app.windows().registerWindow(WinId::Times,
                                 [&log](App&) -> ChildWindow* { return new ProbeWindow(log); });
    QVERIFY(app.windows().show(WinId::Times));
    QPointer<ProbeWindow> w = static_cast<ProbeWindow*>(app.windows().loaded(WinId::Times));
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));

    // The box has the keyboard, the timer runs, and a call waits in the
    // queue for the other box.
    QTest::mouseClick(w->box, Qt::LeftButton);
    QVERIFY(w->box->hasFocus());
    w->ticker->start();
    Log* noted = &log;
    QMetaObject::invokeMethod(
        w->other, [noted] { noted->note(QStringLiteral("the queued call ran")); },
        Qt::QueuedConnection);

    // Each told once at least; a timer that ticks again is told again.
    auto expect = [](const char* kind, const char* className) {
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^A window's teardown held back a %1 event for a %2$")
                                   .arg(QLatin1String(kind), QLatin1String(className))));
    };
    if (told) {
        expect("focus", "QLineEdit");
        expect("timer", "QTimer");
        expect("queued call", "QLineEdit");
    } else {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("teardown held back")));
    }
    delete w.data();
    WindowTeardown::setWarnsOfHeldEvents(before);
    QVERIFY(!w);
    QCOMPARE(log.late, QStringList());
    QVERIFY(log.ran.isEmpty());
}

CORVANE_TEST_MAIN(TestChildWindow)
#include "tst_childwindow.moc"
