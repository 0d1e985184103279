#include "app/MainWindow.h"
#include "shell/NavBar.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/GameSetBoxes.h"
#include "windows/draws/KnockoutGameSetPanel.h"
#include "windows/draws/RoundRobinGrid.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/draws/SheetButtons.h"
#include "windows/players/PlayerWindow.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/ManualScheduleTab.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"
#include "windows/setup/SetupWindow.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace TestSupport;
using namespace DrawFixtures;

namespace {
enum class Where {
    Player,
    Lists,
    DrawsKnockout,
    DrawsRoundRobin,
    DrawsOneSheetAlone,
    Times,
    Courts,
    Setup,
    Schedule,
    Board
};
} // namespace

// Tab and Shift+Tab walked round every window of the frame, shown as a
// director sees it on a small club day: every stop is a control the
// director can see and work (shown, not read-only, not lying wholly under a
// panel or sheet over it), the control the keyboard is on shows it, and the
// stops follow one another as the screen reads.
class TestTabStops : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theWalkSeesWhatCannotBeSeenOrWorked();
    void everyStopCanBeSeenAndWorked_data();
    void everyStopCanBeSeenAndWorked();
    void tabGoesAsTheScreenReads_data();
    void tabGoesAsTheScreenReads();
    void tabThroughTheBoxesWritesNothing_data();
    void tabThroughTheBoxesWritesNothing();

private:
    void start();
    // The window brought up by its bar button as the day stands (an event
    // shown in the draws, a schedule compiled); null when it did not come.
    QWidget* bringUp(Where where);
    // Runs `visit` on the window as brought up, then on each other page of
    // its tabs, chosen by a press on the page's tab, the keyboard in the
    // window.
    void onEveryPage(QWidget* window, const std::function<void(const QString&)>& visit);

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
};

namespace {

constexpr int MensSingles = 1, WomensRoundRobin = 2, MensDoubles = 3, Mixed = 4;

// The control a user sees for the widget that has the keyboard: the spin
// box or list whose inner box holds it.
QWidget* controlOf(QWidget* w) {
    while (w->parentWidget() && w->parentWidget()->focusProxy() == w)
        w = w->parentWidget();
    return w;
}

// A read-only box is no stop, but for one worked by keys as a button is (a
// match box of a draw, whose keys the tests of the draws prove).
bool readOnly(const QWidget* w) {
    if (w->property("workedByKeys").toBool())
        return false;
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return s->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(w))
        return t->isReadOnly();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->isReadOnly();
    return false;
}

// What lies over the control where it is seen at none of its corners nor
// its middle: the widget seen at its middle; null when the control shows at
// any of them (a control of which a part shows is in sight). A box typed
// into must show its middle, where what is typed stands: a sliver of it
// beside a panel laid over the rest shows nothing of the keyboard.
QWidget* coveringWidget(QWidget* control, const QWidget* window) {
    const QRect r = control->rect();
    const bool typedInto = qobject_cast<QLineEdit*>(control) != nullptr;
    QWidget* overMiddle = nullptr;
    for (const QPoint p :
         {r.center(), r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        QWidget* seen = window->childAt(control->mapTo(window, p));
        if (seen == control || control->isAncestorOf(seen))
            return nullptr;
        if (!overMiddle)
            overMiddle = seen ? seen : const_cast<QWidget*>(window);
        if (typedInto)
            break;
    }
    return overMiddle;
}

QString describe(const QWidget* w) {
    if (!w)
        return QStringLiteral("nothing");
    QString text = w->property("text").toString();
    if (text.isEmpty())
        text = w->accessibleName();
    QString holders;
    for (const QWidget* p = w->parentWidget(); p && !p->inherits("ChildWindow") && !p->isWindow();
         p = p->parentWidget())
        holders += QStringLiteral(" in ") + QString::fromLatin1(p->metaObject()->className());
    return QStringLiteral("%1 \"%2\"%3")
        .arg(QString::fromLatin1(w->metaObject()->className()), text.left(30), holders);
}

// The control's looks, as painted in the window.
// The window, or its bar where the widget stands on it: the bar stands
// outside the window, above its page; null when neither holds the widget.
QWidget* holderIn(QWidget* window, const QWidget* w) {
    if (!w)
        return nullptr;
    if (window->isAncestorOf(w))
        return window;
    NavBar* bar = NavBar::of(window);
    return bar && bar->isAncestorOf(w) ? bar : nullptr;
}

QImage looks(QWidget* window, QWidget* control) {
    QWidget* holder = holderIn(window, control);
    return holder->grab(QRect(control->mapTo(holder, QPoint(0, 0)), control->size())).toImage();
}

// Whether `b` stands before `a` as the screen is read, as the two parts
// that hold them within their nearest common holder stand: in the same row
// to the left, or in a row above, unless in a column to the right (a form
// of two columns is read down the first, then down the second). A part
// whose top lies below the middle of the other stands in a row below it.
bool standsBefore(QWidget* b, QWidget* a) {
    QWidget* common = b;
    while (common && common != a && !common->isAncestorOf(a))
        common = common->parentWidget();
    if (!common || common == a || common == b)
        return false;
    auto partOf = [common](QWidget* w) {
        while (w->parentWidget() != common)
            w = w->parentWidget();
        return w;
    };
    const QRect ra = partOf(a)->geometry();
    const QRect rb = partOf(b)->geometry();
    if (rb.top() > ra.center().y())
        return false;
    if (ra.top() > rb.center().y())
        return rb.left() <= ra.right();
    return rb.left() < ra.left();
}

// Presses Tab (or Shift+Tab) round the window from the control that has the
// keyboard until a stop comes round again, and tells every fault met:
// a stop outside the window or not shown, read-only or lying wholly under
// another widget, and a control that looks the same with the keyboard as
// without it. `stops` gets the controls stopped on.
QStringList walk(QWidget* window, Qt::Key key, QList<QWidget*>* stops = nullptr) {
    QStringList faults;
    // From the stop the key reaches first: the control the walk begins on
    // may have got the keyboard otherwise than by a key.
    if (QWidget* from = QApplication::focusWidget())
        QTest::keyClick(from, key);
    QWidget* at = QApplication::focusWidget();
    if (!holderIn(window, at))
        return {QStringLiteral("the keyboard is not in the window but on ") + describe(at)};
    QSet<QWidget*> seen{at};
    for (int presses = 0; presses < 800; ++presses) {
        QWidget* control = controlOf(at);
        const QImage withKeyboard = looks(window, control);
        QTest::keyClick(at, key);
        QWidget* next = QApplication::focusWidget();
        if (next != at && looks(window, control) == withKeyboard)
            faults << QStringLiteral("shows no focus: ") + describe(control);
        if (!holderIn(window, next))
            return faults << QStringLiteral("left the window for ") + describe(next);
        QWidget* nextControl = controlOf(next);
        if (stops)
            stops->append(nextControl);
        if (seen.contains(next))
            return faults;
        seen.insert(next);
        if (!nextControl->isVisible())
            faults << QStringLiteral("hidden: ") + describe(nextControl);
        else if (readOnly(nextControl) || readOnly(next))
            faults << QStringLiteral("read-only: ") + describe(nextControl);
        else if (QWidget* over = coveringWidget(nextControl, holderIn(window, nextControl)))
            faults << QStringLiteral("covered: ") + describe(nextControl) + QStringLiteral(" by ") +
                          describe(over);
        at = next;
    }
    return faults << QStringLiteral("Tab never came round");
}

WinId windowOf(Where where) {
    switch (where) {
    case Where::Player:
        return WinId::Player;
    case Where::Lists:
        return WinId::Report;
    case Where::DrawsKnockout:
    case Where::DrawsRoundRobin:
    case Where::DrawsOneSheetAlone:
        return WinId::Draws;
    case Where::Times:
        return WinId::Times;
    case Where::Courts:
        return WinId::Courts;
    case Where::Setup:
        return WinId::Setup;
    case Where::Schedule:
        return WinId::PreShed;
    case Where::Board:
        return WinId::Board;
    }
    return WinId::Player;
}

} // namespace

void TestTabStops::initTestCase() {
    // The text cursor stays lit: a box with the keyboard shows it at any moment.
    QApplication::setCursorFlashTime(0);
}

// A small club day: a men's singles knock-out of four, a women's round
// robin on two sheets of three, a men's doubles knock-out of two pairs and
// a mixed event not yet drawn; sixteen players, all checked in; two courts.
void TestTabStops::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{MensSingles, "Mens Singles", 0, 1},
                       {WomensRoundRobin, "Womens RR", 1, 0},
                       {MensDoubles, "Mens Doubles", 2, 1},
                       {Mixed, "Mixed Doubles", 4, 1}});
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 4; ++n)
        people.push_back(entrant(n, QStringLiteral("Man%1").arg(n), "Al", "", 0, "Multiple",
                                 {MensSingles, Mixed}, 0, n + 4));
    for (int n = 5; n <= 10; ++n)
        people.push_back(
            entrant(n, QStringLiteral("Woman%1").arg(n), "Bea", "", 1, "Multiple",
                    n <= 8 ? QList<int>{WomensRoundRobin, Mixed} : QList<int>{WomensRoundRobin}, 0,
                    n <= 8 ? n - 4 : 0));
    for (int n = 11; n <= 16; ++n)
        people.push_back(entrant(n, QStringLiteral("Man%1").arg(n), "Cy", "", 0, "Multiple",
                                 {MensDoubles}, n % 2 ? n + 1 : n - 1));
    for (PlayerSpec& p : people)
        p.more.push_back({PD::CheckedIn, 1});
    addPlayers(app, people);
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        makeKoDraw(events, MensSingles, 8, 0, 4);
        for (int n = 1; n <= 4; ++n)
            putKoBox(events, MensSingles, 8, 8 * (n - 1), {QStringLiteral("Al  Man%1").arg(n), n});
        events.set(Rows::koBlockRow(MensSingles), EV::KoToPlay, 3);
        makeKoDraw(events, MensDoubles, 4, 1, 2);
        putKoBox(events, MensDoubles, 4, 0, {"Cy  Man11", 11, "Cy  Man12", 12});
        putKoBox(events, MensDoubles, 4, 16, {"Cy  Man13", 13, "Cy  Man14", 14});
        events.set(Rows::koBlockRow(MensDoubles), EV::KoToPlay, 1);
        for (int s = 1; s <= 2; ++s) {
            makeRrSheet(events, WomensRoundRobin, s, 3, 0);
            for (int p = 1; p <= 3; ++p) {
                const int n = 4 + 3 * (s - 1) + p;
                putRrEntry(events, WomensRoundRobin, s, p,
                           {QStringLiteral("Bea  Woman%1").arg(n), n});
            }
        }
        events.set(Rows::rrSheetRow(WomensRoundRobin, 1), EV::RrEventToPlay, 6);
        tx.commit();
    }
    layOutCourts(app, {{{1}, {2}}});
}

void TestTabStops::cleanup() {
    frame_.reset();
    fx_.reset();
}

void TestTabStops::start() {
    startFrame(*fx_, frame_);
}

// The walk itself, on a window made for it: a read-only box, a box under a
// panel laid over it, a scrolling view that takes the keyboard and shows
// nothing, and a hidden box are each told; the box and the button in view
// are not.
void TestTabStops::theWalkSeesWhatCannotBeSeenOrWorked() {
    QWidget window;
    window.resize(500, 300);
    auto* typed = new QLineEdit(&window);
    typed->setGeometry(10, 10, 120, 24);
    auto* worked = new QLineEdit(QStringLiteral("read only"), &window);
    worked->setReadOnly(true);
    worked->setGeometry(10, 40, 120, 24);
    auto* under = new QLineEdit(&window);
    under->setGeometry(70, 70, 120, 24);
    auto* panel = new QFrame(&window);
    panel->setAutoFillBackground(true);
    panel->setGeometry(60, 60, 200, 60);
    auto* view = new QScrollArea(&window);
    view->setGeometry(10, 130, 200, 100);
    auto* hidden = new QLineEdit(&window);
    hidden->setGeometry(300, 10, 120, 24);
    auto* press = new QPushButton(QStringLiteral("OK"), &window);
    press->setGeometry(300, 40, 80, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Hidden once shown: the widget Tab would stop on only if the walk let it.
    hidden->setVisible(false);
    press->setFocus(Qt::TabFocusReason);
    QList<QWidget*> stops;
    const QStringList faults = walk(&window, Qt::Key_Tab, &stops);
    QCOMPARE(faults.size(), 4);
    QVERIFY(faults[0].startsWith(QStringLiteral("read-only: QLineEdit \"read only\"")));
    QVERIFY(faults[1].startsWith(QStringLiteral("covered: QLineEdit")));
    QVERIFY(faults[1].endsWith(QStringLiteral("by QFrame \"\"")));
    // Wholly under the panel, the box cannot show it has the keyboard.
    QVERIFY(faults[2].startsWith(QStringLiteral("shows no focus: QLineEdit")));
    QVERIFY(faults[3].startsWith(QStringLiteral("shows no focus: QScrollArea")));
    QCOMPARE(stops, (QList<QWidget*>{worked, under, view, press, typed}));
    // Under the panel but for its left two pixels, a button is in sight (a
    // press reaches it) and a box is not: what is typed stands at its middle.
    under->move(58, 70);
    QCOMPARE(coveringWidget(under, &window), static_cast<QWidget*>(panel));
    press->move(58, 95);
    press->stackUnder(panel);
    QVERIFY(!coveringWidget(press, &window));
    press->move(300, 40);
    // The same window with the box out from under the panel and the view
    // passed over: nothing is told.
    under->move(300, 70);
    view->setFocusPolicy(Qt::NoFocus);
    worked->setFocusPolicy(Qt::ClickFocus);
    worked->setFocus(Qt::OtherFocusReason);
    const QStringList none = walk(&window, Qt::Key_Backtab);
    QVERIFY2(none.isEmpty(), qPrintable(none.join(QLatin1Char('\n'))));
}

void TestTabStops::everyStopCanBeSeenAndWorked_data() {
    QTest::addColumn<Where>("where");
    QTest::newRow("player") << Where::Player;
    QTest::newRow("lists") << Where::Lists;
    QTest::newRow("draws: a knock-out sheet") << Where::DrawsKnockout;
    QTest::newRow("draws: a round robin on two sheets") << Where::DrawsRoundRobin;
    QTest::newRow("draws: the first of two sheets shown alone") << Where::DrawsOneSheetAlone;
    QTest::newRow("times") << Where::Times;
    QTest::newRow("courts") << Where::Courts;
    QTest::newRow("setup") << Where::Setup;
    QTest::newRow("schedule") << Where::Schedule;
    QTest::newRow("all-events board") << Where::Board;
}

QWidget* TestTabStops::bringUp(Where where) {
    start();
    App& app = *fx_->app;
    const WinId id = windowOf(where);
    app.windows().enter(id, WinId::Player);
    QWidget* window = app.windows().loaded(id);
    if (!window || !window->isVisible())
        return nullptr;
    if (!QTest::qWaitFor([&app] { return !app.shared.loading; }))
        return nullptr;
    if (auto* schedule = qobject_cast<ScheduleWindow*>(window);
        schedule && schedule->finishTimer.isActive())
        schedule->finishStartUp();

    if (auto* draws = qobject_cast<DrawsWindow*>(window)) {
        showEvent(*draws, where == Where::DrawsKnockout ? MensSingles : WomensRoundRobin);
        if (where == Where::DrawsOneSheetAlone) {
            QTest::mouseClick(draws->drawArea->sheet(1)->buttons->showButton, Qt::LeftButton);
            if (draws->drawArea->sheet(1)->buttons->showButton->text() !=
                QStringLiteral("Show All"))
                return nullptr;
        }
    }
    if (auto* schedule = qobject_cast<ScheduleWindow*>(window)) {
        // A compiled schedule in the grid.
        QTabBar* tabs = schedule->tabs->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(ScheduleWindow::SetupPage).center());
        for (QCheckBox* box : schedule->setup->categoryBoxes)
            if (box->isEnabled() && !box->isChecked())
                tick(box);
        choose(schedule->setup->courtsList, 1);
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(ScheduleWindow::AutoPage).center());
        QTest::mouseClick(schedule->autoTab->compileButton, Qt::LeftButton);
    }
    QCoreApplication::processEvents();
    return window;
}

void TestTabStops::onEveryPage(QWidget* window, const std::function<void(const QString&)>& visit) {
    // The window as it stands, then each other page of its tabs, chosen by
    // a press on the page's tab; on each the keyboard in the window.
    auto onPage = [&](const QString& page) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() != frame_.get()) {
            // A window of its own took the keyboard (the list of matches to
            // place by hand, shown with the manual schedule): Escape puts it
            // away, and the desktop gives the frame the keyboard again.
            QTest::keyClick(focus, Qt::Key_Escape);
            QTRY_VERIFY(!focus->window()->isVisible());
            frame_->activateWindow();
            QTRY_VERIFY(QApplication::activeWindow() == frame_.get());
            focus = QApplication::focusWidget();
        }
        if (!focus || !window->isAncestorOf(focus))
            window->setFocus(Qt::TabFocusReason);
        if (!window->isAncestorOf(QApplication::focusWidget()))
            QTest::keyClick(window, Qt::Key_Tab);
        visit(page);
    };
    onEveryTabPage(window, onPage);
}

// Each window brought up by its bar button, then every page of its tabs in
// turn, walked by Tab and by Shift+Tab.
void TestTabStops::everyStopCanBeSeenAndWorked() {
    QFETCH(Where, where);
    QWidget* window = bringUp(where);
    QVERIFY(window);

    QList<QWidget*> stops;
    QStringList faults;
    onEveryPage(window, [&](const QString& page) {
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab})
            for (const QString& fault : walk(window, key, &stops))
                faults << page +
                              (key == Qt::Key_Tab ? QStringLiteral(", Tab: ")
                                                  : QStringLiteral(", Shift+Tab: ")) +
                              fault;
    });
    const QString failure = toldFaults(faults);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    if (where == Where::DrawsRoundRobin) {
        // The walk went through the sheet in front.
        auto* draws = static_cast<DrawsWindow*>(window);
        RoundRobinSheetPanel* front = draws->drawArea->sheet(2);
        QVERIFY(std::any_of(stops.begin(), stops.end(),
                            [front](QWidget* w) { return front->isAncestorOf(w); }));
        // The first sheet's "Delete Player/Entry", in sight beside the
        // second sheet laid over its edge, is a stop too.
        QPushButton* deleteEntry = draws->drawArea->sheet(1)->buttons->deleteEntryButton;
        QVERIFY(deleteEntry->isVisible());
        QVERIFY(stops.contains(deleteEntry));
        // Tab from it goes on to what shows: to no cell of the first sheet's
        // grid, of which a sliver at most shows beside the second sheet.
        deleteEntry->setFocus(Qt::TabFocusReason);
        QTest::keyClick(deleteEntry, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next && next != deleteEntry);
        QVERIFY2(!draws->drawArea->sheet(1)->grid->cellAt(next), qPrintable(describe(next)));
    }
}

void TestTabStops::tabGoesAsTheScreenReads_data() {
    everyStopCanBeSeenAndWorked_data();
}

// Tab goes round each window and page as the director reads it: row by
// row from the top, left to right in a row, through a panel's controls
// where the panel stands; going round, it goes back up once only, from the
// last control to the first.
void TestTabStops::tabGoesAsTheScreenReads() {
    QFETCH(Where, where);
    QWidget* window = bringUp(where);
    QVERIFY(window);

    QStringList faults;
    std::vector<QList<QWidget*>> walks;
    onEveryPage(window, [&](const QString& page) {
        QList<QWidget*> stops;
        walk(window, Qt::Key_Tab, &stops);
        walks.push_back(stops);
        QStringList back;
        for (qsizetype i = 1; i < stops.size(); ++i)
            if (standsBefore(stops[i], stops[i - 1]))
                back << QStringLiteral("%1 to %2").arg(describe(stops[i - 1]), describe(stops[i]));
        if (back.size() > 1)
            for (const QString& step : back)
                faults << page + QStringLiteral(", back up from ") + step;
    });
    // Where the order was seen to go astray: the draws window's category
    // boxes row by row, after the event list and its button; a round-robin
    // sheet's game set after "Show Sheet"; on the manual schedule, Tab from
    // "Hide Selection" to "PRINT", not off the page.
    const auto inTurn = [&walks](QList<QWidget*> expected) {
        // A control that cannot take the keyboard here (a category with no
        // event) is no stop. Hidden is asked of the control itself: the
        // page it stands on may no longer be in front.
        expected.removeIf([](const QWidget* w) { return w->isHidden() || !w->isEnabled(); });
        if (expected.isEmpty())
            return false;
        // The walk goes round: it may begin anywhere. The stops are compared
        // one by one: QList's == hands memcmp the null data of an empty list.
        for (const QList<QWidget*>& stops : walks) {
            const QList<QWidget*> round = stops + stops;
            for (qsizetype i = 0; i < stops.size(); ++i) {
                const QList<QWidget*> part = round.mid(i, expected.size());
                if (std::equal(part.begin(), part.end(), expected.begin(), expected.end()))
                    return true;
            }
        }
        return false;
    };
    if (auto* draws = qobject_cast<DrawsWindow*>(window)) {
        EventChooserPanel* chooser = draws->chooserPanel;
        const auto& boxes = chooser->categoryBoxes;
        QVERIFY(inTurn({chooser->chooser, chooser->individualEventsButton, boxes[0], boxes[1],
                        boxes[4], boxes[2], boxes[3]}));
        if (where != Where::DrawsKnockout) {
            // The sheet in front: the second of two, or the first alone.
            RoundRobinSheetPanel* sheet =
                draws->drawArea->sheet(where == Where::DrawsRoundRobin ? 2 : 1);
            QVERIFY(inTurn({sheet->buttons->showButton, sheet->gameSet->gameSetBox,
                            sheet->gameSet->tieBreakBox, sheet->buttons->deleteEntryButton}));
        }
    }
    if (auto* schedule = qobject_cast<ScheduleWindow*>(window)) {
        ManualScheduleTab* manual = schedule->manualTab;
        QVERIFY(inTurn({manual->eventChoice, manual->selectionButton, manual->printButton}));
    }
    const QString failure = toldFaults(faults);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

namespace {
// The game-set box Tab starts from in the draws, or none: the set-up's page.
enum class GameSet { None, RoundRobinSheet1, Knockout };
} // namespace

void TestTabStops::tabThroughTheBoxesWritesNothing_data() {
    QTest::addColumn<Where>("where");
    QTest::addColumn<int>("page");
    QTest::addColumn<GameSet>("gameSet");
    QTest::newRow("set-up: events") << Where::Setup << 0 << GameSet::None;
    QTest::newRow("set-up: defaults and allowances") << Where::Setup << 1 << GameSet::None;
    QTest::newRow("set-up: club details") << Where::Setup << 2 << GameSet::None;
    QTest::newRow("set-up: database utilities") << Where::Setup << 3 << GameSet::None;
    QTest::newRow("draws: the first round-robin sheet's game set")
        << Where::DrawsRoundRobin << 0 << GameSet::RoundRobinSheet1;
    QTest::newRow("draws: the knock-out's game set")
        << Where::DrawsKnockout << 0 << GameSet::Knockout;
}

// What the director only passes through writes nothing: from the first box
// of each set-up page, and from a game-set box of the draws, 40 Tabs, each
// let go where it arrived as on a keyboard, leave every cell of the file as
// it was, its value and its type (a number never turned into text), and
// show no box.
void TestTabStops::tabThroughTheBoxesWritesNothing() {
    QFETCH(Where, where);
    QFETCH(int, page);
    QFETCH(GameSet, gameSet);
    QWidget* window = bringUp(where);
    QVERIFY(window);
    waitForTheHandlersEnd();
    const FileCells before = fileCells(fx_->dbPath());
    fx_->dialogs.clear();

    if (auto* setup = qobject_cast<SetupWindow*>(window)) {
        // The page's tab pressed, the keyboard on the tab bar, then Tab into
        // the page's first box.
        QTabBar* tabs = setup->tabs->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        QCOMPARE(setup->tabs->currentIndex(), page);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tabs));
    } else {
        auto* draws = qobject_cast<DrawsWindow*>(window);
        QVERIFY(draws);
        QLineEdit* box = gameSet == GameSet::Knockout
                             ? draws->drawArea->gameSetPanel->gameSet->gameSetBox
                             : draws->drawArea->sheet(1)->gameSet->gameSetBox;
        QVERIFY(box->isVisible());
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    }
    for (int tabs = 0; tabs < 40; ++tabs) {
        QWidget* at = QApplication::focusWidget();
        QVERIFY(at);
        QTest::keyPress(at, Qt::Key_Tab);
        QWidget* arrived = QApplication::focusWidget();
        QVERIFY(arrived);
        QTest::keyRelease(arrived, Qt::Key_Tab);
    }
    waitForTheHandlersEnd();
    QVERIFY2(fx_->dialogs.shown.empty(), qPrintable(boxesShown(fx_->dialogs)));
    const QString difference = firstDifference(before, fileCells(fx_->dbPath()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

CORVANE_TEST_MAIN(TestTabStops)
#include "tst_tabstops.moc"
