#include "app/GuardedApplication.h"
#include "platform/Database.h"
#include "platform/DbError.h"
#include "shell/NavBar.h"
#include "shell/Windows.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Session.h"
#include "ui/ControlReach.h"
#include "ui/Dialogs.h"
#include "ui/ErrorGuard.h"
#include "ui/OverlayPanel.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cerrno>
#include <functional>
#include <map>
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
    void aPanelHoldingItsWindowIsAllThatAnswers_data();
    void aPanelHoldingItsWindowIsAllThatAnswers();
    void aKeyTypedBesideAHoldingPanelBringsTheKeyboardBack();
    void aKeyAControlCannotTakeGoesOnToItsWindow_data();
    void aKeyAControlCannotTakeGoesOnToItsWindow();
    void theWheelAControlCannotTakeScrollsThePage_data();
    void theWheelAControlCannotTakeScrollsThePage();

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

// What each watched object was sent of the director's input, by kind.
class InputSeen : public QObject {
public:
    void watch(QObject* o) { o->installEventFilter(this); }
    bool saw(const QObject* o, QEvent::Type type) const {
        const auto it = seen_.find(o);
        return it != seen_.end() && it->second.contains(type);
    }
    bool sawAny(const QObject* o) const {
        const auto it = seen_.find(o);
        return it != seen_.end() && !it->second.isEmpty();
    }
    void clear() { seen_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (ControlReach::inputOf(*event) != ControlReach::Input::None)
            seen_[watched] << event->type();
        return false;
    }

private:
    std::map<const QObject*, QList<QEvent::Type>> seen_;
};

// A main window of the frame on its scrolling page, with its bar, a box
// beside a panel that holds the window while it shows (a box and a Cancel
// in it), a shortcut, and a panel the director works beside that covers
// only when shown.
struct GatedWindow {
    explicit GatedWindow(const Windows& windows) {
        page.resize(500, 300);
        window = new QWidget;
        window->setProperty(OverlayPanel::WindowMark, true);
        window->setFixedSize(700, 600);
        window->setFocusPolicy(Qt::ClickFocus);
        page.setWidget(window);
        bar = new NavBar(windows, window);
        bar->setGeometry(0, 0, 700, 30);
        beside = new QLineEdit(window);
        beside->setGeometry(20, 60, 120, 24);
        besideButton = new QPushButton(QStringLiteral("Beside"), window);
        besideButton->setGeometry(20, 100, 120, 24);
        QObject::connect(besideButton, &QPushButton::clicked, besideButton,
                         [this] { ++besidePressed; });
        panel = new QFrame(window);
        panel->setAutoFillBackground(true);
        panel->setGeometry(200, 60, 250, 150);
        inPanel = new QLineEdit(panel);
        inPanel->setGeometry(10, 10, 120, 24);
        cancel = new QPushButton(QStringLiteral("Cancel"), panel);
        cancel->setGeometry(10, 60, 100, 24);
        QObject::connect(cancel, &QPushButton::clicked, panel, [this] { panel->hide(); });
        panel->hide();
        new OverlayPanel(panel, {.cancel = OverlayPanel::clicks(cancel)});
        cover = new QFrame(window);
        cover->setAutoFillBackground(true);
        cover->setGeometry(10, 50, 150, 90);
        cover->hide();
        new OverlayPanel(cover, {.holds = false, .cancel = [this] {
                                     cover->hide();
                                     return true;
                                 }});
        shortcut = new QShortcut(QKeySequence(Qt::Key_F5), window);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, [this] { ++shortcuts; });
        page.show();
    }

    QScrollArea page;
    QWidget* window = nullptr;
    NavBar* bar = nullptr;
    QLineEdit* beside = nullptr;
    QPushButton* besideButton = nullptr;
    QFrame* panel = nullptr;
    QLineEdit* inPanel = nullptr;
    QPushButton* cancel = nullptr;
    QFrame* cover = nullptr;
    QShortcut* shortcut = nullptr;
    int shortcuts = 0;
    int besidePressed = 0;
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

void TestGuardedApplication::aPanelHoldingItsWindowIsAllThatAnswers_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("reaches");
    for (const char* input :
         {"press", "release", "double-click", "move", "menu", "wheel", "key", "key release"}) {
        QTest::addRow("a box beside it: %s", input) << "beside" << input << true << false;
        QTest::addRow("a box in it: %s", input) << "in panel" << input << true << true;
        QTest::addRow("a box beside it, closed: %s", input) << "beside" << input << false << true;
    }
    QTest::newRow("the window itself: press") << "window"
                                              << "press" << true << false;
    QTest::newRow("the window's shortcut") << "window"
                                           << "shortcut" << true << false;
    QTest::newRow("the window's shortcut, closed") << "window"
                                                   << "shortcut" << false << true;
    // The bar keeps its own rule: its press closes the panel, or is refused.
    QTest::newRow("a bar button: press") << "bar"
                                         << "press" << true << true;
    QTest::newRow("a bar button: key") << "bar"
                                       << "key" << true << true;
    // A window of its own: a message box, a drop-down list, a menu.
    QTest::newRow("another window: press") << "other"
                                           << "press" << true << true;
    QTest::newRow("another window: key") << "other"
                                         << "key" << true << true;
}

// While a panel holds its window, no press, key, wheel or shortcut beside it
// reaches a control: neither its filters nor its handlers see it. What lies
// in the panel, the bar and the other windows go on as they were; closed, the
// panel holds nothing.
void TestGuardedApplication::aPanelHoldingItsWindowIsAllThatAnswers() {
    QFETCH(QString, control);
    QFETCH(QString, input);
    QFETCH(bool, held);
    QFETCH(bool, reaches);
    GatedWindow gated(fx_->app->windows());
    QWidget other;
    auto* otherBox = new QLineEdit(&other);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    gated.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&gated.page));
    gated.beside->setFocus();
    if (held) {
        gated.panel->show();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(gated.inPanel));
    }
    QWidget* target = control == QLatin1String("beside")     ? static_cast<QWidget*>(gated.beside)
                      : control == QLatin1String("in panel") ? gated.inPanel
                      : control == QLatin1String("bar")      ? gated.bar->button(WinId::Player)
                      : control == QLatin1String("other")    ? otherBox
                                                             : gated.window;
    InputSeen seen;
    seen.watch(target);
    const QWidget* focus = QApplication::focusWidget();
    const QPoint at = target->rect().center();
    const QPoint global = target->mapToGlobal(at);
    if (input == QLatin1String("press"))
        QTest::mousePress(target, Qt::LeftButton, {}, at);
    else if (input == QLatin1String("release"))
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    else if (input == QLatin1String("double-click"))
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    else if (input == QLatin1String("move")) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(global), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    } else if (input == QLatin1String("menu")) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, global);
        QApplication::sendEvent(target, &menu);
    } else if (input == QLatin1String("wheel")) {
        QWheelEvent wheel(QPointF(at), QPointF(global), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    } else if (input == QLatin1String("key"))
        QTest::keyClick(target, Qt::Key_A);
    else if (input == QLatin1String("key release"))
        QTest::keyRelease(target, Qt::Key_A);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    if (input == QLatin1String("shortcut"))
        QCOMPARE(gated.shortcuts, reaches ? 1 : 0);
    else
        QCOMPARE(seen.sawAny(target), reaches);
    if (control == QLatin1String("beside") && !reaches) {
        QVERIFY(gated.beside->text().isEmpty());
        // The keyboard stays in the panel.
        QCOMPARE(QApplication::focusWidget(), focus);
    }
    if (held)
        QVERIFY(gated.panel->isVisible());
}

// The keyboard put beside a panel that holds its window (by the program): a
// key typed there reaches nothing and brings the keyboard back into the
// panel, where the next key goes.
void TestGuardedApplication::aKeyTypedBesideAHoldingPanelBringsTheKeyboardBack() {
    GatedWindow gated(fx_->app->windows());
    gated.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&gated.page));
    gated.besideButton->setFocus();
    gated.panel->show();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(gated.inPanel));
    gated.besideButton->setFocus();
    QTest::keyClick(gated.besideButton, Qt::Key_Space);
    QTest::keyClick(gated.besideButton, Qt::Key_Return);
    QCOMPARE(gated.besidePressed, 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(gated.inPanel));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ok"));
    QCOMPARE(gated.inPanel->text(), QStringLiteral("ok"));
    // Escape cancels the panel; the keyboard goes back where it was taken.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!gated.panel->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(gated.besidePressed, 1);
}

void TestGuardedApplication::aKeyAControlCannotTakeGoesOnToItsWindow_data() {
    QTest::addColumn<QString>("outOfReach");
    QTest::newRow("covered") << "covered";
    QTest::newRow("greyed") << "greyed";
    QTest::newRow("its holder greyed") << "holder greyed";
}

// A key sent to a control that cannot take it (wholly under a panel laid
// over it while it kept the keyboard, or greyed) reaches neither its filters
// nor its handlers, and goes on to the window as a key the control leaves:
// Escape there puts the covering panel away.
void TestGuardedApplication::aKeyAControlCannotTakeGoesOnToItsWindow() {
    QFETCH(QString, outOfReach);
    GatedWindow gated(fx_->app->windows());
    gated.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&gated.page));
    auto* holder = new QWidget(gated.window);
    holder->setGeometry(20, 60, 120, 70);
    gated.beside->setParent(holder);
    gated.beside->setGeometry(0, 0, 120, 24);
    holder->show();
    gated.beside->show();
    gated.beside->setFocus();
    gated.cover->show();
    gated.cover->raise();
    if (outOfReach == QLatin1String("covered"))
        QVERIFY(ControlReach::isCovered(gated.beside));
    else
        gated.cover->hide();
    if (outOfReach == QLatin1String("greyed"))
        gated.beside->setEnabled(false);
    else if (outOfReach == QLatin1String("holder greyed"))
        holder->setEnabled(false);
    InputSeen seen;
    seen.watch(gated.beside);
    seen.watch(gated.window);
    QTest::keyClicks(gated.beside, QStringLiteral("typed"));
    QVERIFY(gated.beside->text().isEmpty());
    QVERIFY(!seen.sawAny(gated.beside));
    QVERIFY(seen.saw(gated.window, QEvent::KeyPress));
    if (outOfReach == QLatin1String("covered")) {
        QTest::keyClick(gated.beside, Qt::Key_Escape);
        QVERIFY(gated.cover->isHidden());
        QTest::keyClicks(gated.beside, QStringLiteral("typed"));
        QCOMPARE(gated.beside->text(), QStringLiteral("typed"));
    }
}

void TestGuardedApplication::theWheelAControlCannotTakeScrollsThePage_data() {
    QTest::addColumn<bool>("held");
    QTest::newRow("a greyed list") << false;
    QTest::newRow("a list beside a panel that holds the window") << true;
}

// The wheel turned over a control that cannot take it scrolls the page the
// window stands on, as Qt hands on what a greyed control leaves: the
// control's filters and handlers see none of it.
void TestGuardedApplication::theWheelAControlCannotTakeScrollsThePage() {
    QFETCH(bool, held);
    GatedWindow gated(fx_->app->windows());
    gated.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&gated.page));
    auto* list = new QListWidget(gated.window);
    list->setGeometry(20, 300, 150, 80);
    for (int i = 0; i < 40; ++i)
        list->addItem(QString::number(i));
    list->show();
    if (held)
        gated.panel->show();
    else
        list->setEnabled(false);
    QScrollBar* down = gated.page.verticalScrollBar();
    QVERIFY(down->maximum() > 0);
    QCOMPARE(down->value(), 0);
    InputSeen seen;
    seen.watch(list->viewport());
    const QPoint at = list->viewport()->rect().center();
    QWheelEvent wheel(QPointF(at), QPointF(list->viewport()->mapToGlobal(at)), {}, {0, -120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    QVERIFY(!seen.sawAny(list->viewport()));
    QCOMPARE(list->verticalScrollBar()->value(), 0);
    QVERIFY(down->value() > 0);
}

int main(int argc, char* argv[]) {
    GuardedApplication app(argc, argv);
    TestSupport::failTestsAtTheLastGuard(app);
    TestGuardedApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guardedapplication.moc"
