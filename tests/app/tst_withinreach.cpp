#include "app/MainWindow.h"
#include "support/TestSupport.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/players/PlayerWindow.h"
#include "windows/schedule/ScheduleWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

using namespace TestSupport;

// Every control of every window the bar opens within reach on a frame
// smaller than the windows' design, as on a director's small screen: what
// the frame cannot show scrolls into sight, and the keyboard moving onto a
// control out of sight brings it there. The frame starts no larger than
// the screen.
class TestWithinReach : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyButtonIsScrolledIntoSightAndPressed_data();
    void everyButtonIsScrolledIntoSightAndPressed();
    void theKeyboardBringsWhatItReachesIntoSight_data();
    void theKeyboardBringsWhatItReachesIntoSight();
    void aFrameTooLargeForTheScreenStartsMaximised_data();
    void aFrameTooLargeForTheScreenStartsMaximised();
    void theFrameStartsNoLargerThanTheScreen();

private:
    // The frame started at the small size, and the window brought up as
    // its bar button brings it, with an event shown in the draws window;
    // null when it did not come.
    QWidget* bringUp(WinId id);

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
};

namespace {

constexpr int MensSingles = 1;
// The frame's size on a small screen: smaller than the windows' design
// (1343 by 692 pixels) both ways.
const QSize SmallFrame(1000, 640);

// What of the widget shows inside the views that hold it, in the frame's
// coordinates.
QRect shownPart(const QWidget* w, const QWidget* frame) {
    QRect shown(w->mapTo(frame, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != frame; p = p->parentWidget())
        shown &= QRect(p->mapTo(frame, QPoint(0, 0)), p->size());
    return shown;
}

QString describe(const QWidget* w) {
    if (!w)
        return QStringLiteral("nothing");
    QString text = w->property("text").toString();
    if (text.isEmpty())
        text = w->toolTip().left(30);
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), text);
}

// Takes the presses (and their releases) that reach the widget, and counts
// them: the press proves the widget within reach, and sets nothing going.
class PressTaker : public QObject {
public:
    explicit PressTaker(QWidget* target) : target_(target) { target_->installEventFilter(this); }
    ~PressTaker() override { target_->removeEventFilter(this); }
    PressTaker(const PressTaker&) = delete;
    PressTaker& operator=(const PressTaker&) = delete;
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != target_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            ++presses;
            return true;
        case QEvent::MouseButtonRelease:
            return true;
        default:
            return false;
        }
    }

private:
    QWidget* target_;
};

} // namespace

// A men's singles knock-out of four with its draw, all checked in; two
// courts.
void TestWithinReach::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{MensSingles, "Mens Singles", 0, 1}});
    fourMenOnAKnockout(app, MensSingles);
    layOutCourts(app, {{{1}, {2}}});
}

void TestWithinReach::cleanup() {
    frame_.reset();
    fx_.reset();
}

QWidget* TestWithinReach::bringUp(WinId id) {
    startFrame(*fx_, frame_, SmallFrame);
    if (QTest::currentTestFailed())
        return nullptr;
    App& app = *fx_->app;
    app.windows().enter(id, WinId::Player);
    QWidget* window = app.windows().loaded(id);
    if (!window || !window->isVisible())
        return nullptr;
    if (!QTest::qWaitFor([&app] { return !app.shared.loading; }))
        return nullptr;
    if (auto* schedule = qobject_cast<ScheduleWindow*>(window);
        schedule && schedule->finishTimer.isActive())
        schedule->finishStartUp();
    if (auto* draws = qobject_cast<DrawsWindow*>(window))
        showEvent(*draws, MensSingles);
    QCoreApplication::processEvents();
    return window;
}

void TestWithinReach::everyButtonIsScrolledIntoSightAndPressed_data() {
    QTest::addColumn<WinId>("window");
    QTest::newRow("player") << WinId::Player;
    QTest::newRow("lists") << WinId::Report;
    QTest::newRow("draws, a knock-out shown") << WinId::Draws;
    QTest::newRow("times") << WinId::Times;
    QTest::newRow("courts") << WinId::Courts;
    QTest::newRow("setup") << WinId::Setup;
    QTest::newRow("schedule") << WinId::PreShed;
}

// Every button shown and enabled, on every page of the window's tabs, is
// scrolled into sight by the views that hold it (the window's page among
// them), as they do for the keyboard, and then pressed where it shows,
// through the frame's window as the desktop delivers a click: the press
// lands on the button, inside the frame's small size. (The press is taken
// there, so that it opens, clears or leaves nothing: what each button does
// is its own window's tests'.) A button that lies under another part of its
// window is none of this walk's business (the tests of covers have it).
void TestWithinReach::everyButtonIsScrolledIntoSightAndPressed() {
    QFETCH(WinId, window);
    QWidget* w = bringUp(window);
    QVERIFY(w);
    const QRect reach(QPoint(0, 0), SmallFrame);
    QStringList faults;
    int pressed = 0;
    onEveryTabPage(w, [&](const QString& page) {
        const QList<QAbstractButton*> buttons = w->findChildren<QAbstractButton*>();
        for (QAbstractButton* b : buttons) {
            if (!b->isVisible() || !b->isEnabled())
                continue;
            const QRect inWindow(b->mapTo(w, QPoint(0, 0)), b->size());
            if (QWidget* seen = w->childAt(inWindow.center()); seen != b && !b->isAncestorOf(seen))
                continue;
            // Each view around the button, the innermost first.
            for (QWidget* p = b->parentWidget(); p; p = p->parentWidget())
                if (auto* view = qobject_cast<QScrollArea*>(p); view && view->widget())
                    view->ensureWidgetVisible(b);
            const QRect shown = shownPart(b, frame_.get());
            const QPoint at = shown.center();
            const QString where = page + QStringLiteral(": ") + describe(b);
            if (shown.isEmpty() || !reach.contains(at)) {
                faults << where + QStringLiteral(" out of reach at (%1, %2)")
                                      .arg(b->mapTo(frame_.get(), b->rect().center()).x())
                                      .arg(b->mapTo(frame_.get(), b->rect().center()).y());
                continue;
            }
            PressTaker taker(b);
            QTest::mouseClick(frame_->windowHandle(), Qt::LeftButton, {}, at);
            if (taker.presses == 0) {
                const QWidget* got = frame_->childAt(at);
                faults << where + QStringLiteral(" not pressed: the press went to ") +
                              describe(got);
                continue;
            }
            ++pressed;
        }
    });
    qInfo("%d pressed", pressed);
    QVERIFY(pressed > 0);
    const QString failure = toldFaults(faults, QStringLiteral("out of reach"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The frame kept the small size: nothing of it lay past the screen.
    QCOMPARE(frame_->size(), SmallFrame);
}

void TestWithinReach::theKeyboardBringsWhatItReachesIntoSight_data() {
    everyButtonIsScrolledIntoSightAndPressed_data();
}

// The keyboard's home on arrival, and every control Tab then reaches round
// the window, shows inside the frame's small size: the window's page
// scrolls to each as the keyboard moves onto it.
void TestWithinReach::theKeyboardBringsWhatItReachesIntoSight() {
    QFETCH(WinId, window);
    QWidget* w = bringUp(window);
    QVERIFY(w);
    const QRect reach(QPoint(0, 0), SmallFrame);
    QStringList faults;
    const auto inSight = [&](const QString& step) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !w->isAncestorOf(focus))
            return false;
        const QRect shown = shownPart(focus, frame_.get());
        if (shown.isEmpty() || !reach.contains(shown.center()))
            faults << step + QStringLiteral(": ") + describe(focus);
        return true;
    };
    QVERIFY(inSight(QStringLiteral("on arrival")));
    QSet<QWidget*> seen{QApplication::focusWidget()};
    for (int presses = 0; presses < 400; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* at = QApplication::focusWidget();
        if (seen.contains(at))
            break;
        seen.insert(at);
        QVERIFY(inSight(QStringLiteral("by Tab")));
    }
    QVERIFY(seen.size() > 1);
    const QString failure = toldFaults(faults, QStringLiteral("out of sight"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestWithinReach::aFrameTooLargeForTheScreenStartsMaximised_data() {
    QTest::addColumn<QSize>("design");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<bool>("maximised");
    // The design at 96 dots an inch is 1366 by 730 pixels, at 120 (text at
    // 125 %) 1708 by 913.
    QTest::newRow("1024 x 768") << QSize(1366, 730) << QSize(1024, 738) << true;
    QTest::newRow("1366 x 768, text at 125 %") << QSize(1708, 913) << QSize(1366, 738) << true;
    QTest::newRow("1366 x 768: no room for its border")
        << QSize(1366, 730) << QSize(1366, 768) << true;
    QTest::newRow("1440 x 770, a panel of 40 below: no room for its title")
        << QSize(1366, 730) << QSize(1440, 730) << true;
    QTest::newRow("1600 x 900") << QSize(1366, 730) << QSize(1600, 860) << false;
    QTest::newRow("1920 x 1080") << QSize(1366, 730) << QSize(1920, 1050) << false;
}

void TestWithinReach::aFrameTooLargeForTheScreenStartsMaximised() {
    QFETCH(QSize, design);
    QFETCH(QSize, room);
    QFETCH(bool, maximised);
    QCOMPARE(MainWindow::overflows(design, room), maximised);
}

// The tests' screen is smaller than the design: the frame starts maximised
// on it, inside the room the screen gives windows, and its windows scroll.
void TestWithinReach::theFrameStartsNoLargerThanTheScreen() {
    App& app = *fx_->app;
    app.session.close();
    frame_ = std::make_unique<MainWindow>(app);
    QVERIFY(frame_->start());
    const QRect room = frame_->screen()->availableGeometry();
    QVERIFY(MainWindow::overflows(MainWindow::designSize(), room.size()));
    QVERIFY(frame_->windowState() & Qt::WindowMaximized);
    frame_->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    QVERIFY(room.contains(frame_->frameGeometry()));
    QWidget* player = frame_->player();
    QVERIFY(player);
    QVERIFY(player->width() > frame_->width());
}

CORVANE_TEST_MAIN(TestWithinReach)
#include "tst_withinreach.moc"
