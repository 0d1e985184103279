#include "app/MainWindow.h"
#include "shell/NavBar.h"
#include "support/DrawFixtures.h"
#include "support/KeyPresses.h"
#include "support/TestSupport.h"
#include "tournament/schedule/Priorities.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "windows/draws/AvailabilityGrid.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/ClearingPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/IndividualEventsPanel.h"
#include "windows/schedule/MultiEventPanel.h"
#include "windows/schedule/PriorityPanel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"
#include "windows/schedule/TickGrid.h"
#include "windows/setup/ClearingButtons.h"
#include "windows/setup/SetupWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// The panels of the schedule's set-up and compile, and the clearings, worked
// by keys alone on the frame shown as the director sees it: each panel takes
// the keyboard where its work is, Space and Enter do what a click does, and
// the keyboard goes back to the button that opened the panel, never to a
// control that one more key would change. The keys of each step are counted
// and told.
class TestPanelsByKeys : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eventGridsTickedByKeys_data();
    void eventGridsTickedByKeys();
    void drawsSingleEventsTickedByKeys();
    void playersInSeveralEventsMarkedByKeys_data();
    void playersInSeveralEventsMarkedByKeys();
    void clearingsReachedByKeys_data();
    void clearingsReachedByKeys();

private:
    void start();
    // The schedule window brought up by its bar button, on its set-up tab,
    // the keyboard in it.
    ScheduleWindow* scheduleOnItsSetup();

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
    PlayerWindow* player_ = nullptr;
};

namespace {
// Men 1 to 4 in the men's singles knock-out, men 1 to 3 also on the sheet
// of the men's round robin; women 5 and 6 in the women's knock-out final;
// man 7 in no event; all checked in. Two courts.
constexpr int MensKo = 1, MensRr = 2, WomensKo = 3;

QWidget* focus() {
    return QApplication::focusWidget();
}

// Whether the control is what the window shows at its middle and corners:
// nothing lies over it.
bool inSight(QWidget* control, const QWidget* window) {
    const QRect r = control->rect().adjusted(2, 2, -3, -3);
    for (const QPoint p :
         {r.center(), r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        const QWidget* seen = window->childAt(control->mapTo(window, p));
        if (seen != control && !control->isAncestorOf(seen))
            return false;
    }
    return true;
}

enum class Grid { Priorities, SingleEvents };
enum class Closing { Escape, Button };
enum class Clearing { SetupAll, SetupEntries, SetupNotInEvent, CheckIns, ResetAll, Court };
} // namespace

void TestPanelsByKeys::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{MensKo, "Mens Singles", 0, 1},
                       {MensRr, "Mens Robin", 0, 0},
                       {WomensKo, "Womens Singles", 1, 1}});
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 4; ++n)
        people.push_back(entrant(n, QStringLiteral("Man%1").arg(n), "Al", "", 0, "Multiple",
                                 n <= 3 ? QList<int>{MensKo, MensRr} : QList<int>{MensKo}));
    for (int n = 5; n <= 6; ++n)
        people.push_back(
            entrant(n, QStringLiteral("Woman%1").arg(n), "Bea", "", 1, "Multiple", {WomensKo}));
    // And one who entered nothing.
    people.push_back(entrant(7, QStringLiteral("Nobody7"), "Cy", "", 0, "Multiple", {}));
    for (PlayerSpec& p : people)
        p.more.push_back({PD::CheckedIn, 1});
    addPlayers(app, people);
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        makeKoDraw(events, MensKo, 4, 0, 4);
        for (int n = 1; n <= 4; ++n)
            putKoBox(events, MensKo, 4, 16 * (n - 1), {QStringLiteral("Al  Man%1").arg(n), n});
        events.set(Rows::koBlockRow(MensKo), EV::KoToPlay, 3);
        makeKoDraw(events, WomensKo, 2, 0, 2);
        putKoBox(events, WomensKo, 2, 0, {"Bea  Woman5", 5});
        putKoBox(events, WomensKo, 2, 32, {"Bea  Woman6", 6});
        events.set(Rows::koBlockRow(WomensKo), EV::KoToPlay, 1);
        makeRrSheet(events, MensRr, 1, 3, 0);
        for (int p = 1; p <= 3; ++p)
            putRrEntry(events, MensRr, 1, p, {QStringLiteral("Al  Man%1").arg(p), p});
        events.set(Rows::rrSheetRow(MensRr, 1), EV::RrSheetToPlay, 3);
        events.set(Rows::rrSheetRow(MensRr, 1), EV::RrEventToPlay, 3);
        tx.commit();
    }
    layOutCourts(app, {{{1}, {2}}});
}

void TestPanelsByKeys::cleanup() {
    frame_.reset();
    player_ = nullptr;
    fx_.reset();
}

void TestPanelsByKeys::start() {
    startFrame(*fx_, frame_);
    player_ = frame_ ? frame_->player() : nullptr;
}

ScheduleWindow* TestPanelsByKeys::scheduleOnItsSetup() {
    ScheduleWindow* schedule =
        scheduleOnItsSetupTab(*fx_->app, player_->navBar->button(WinId::PreShed));
    if (!schedule)
        return nullptr;
    return schedule->tabs->currentIndex() == ScheduleWindow::SetupPage &&
                   schedule->isAncestorOf(focus())
               ? schedule
               : nullptr;
}

void TestPanelsByKeys::eventGridsTickedByKeys_data() {
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<Closing>("closing");
    QTest::newRow("priorities, closed by Escape") << Grid::Priorities << Closing::Escape;
    QTest::newRow("priorities, closed by Finish Priority Select")
        << Grid::Priorities << Closing::Button;
    QTest::newRow("single events, closed by Escape") << Grid::SingleEvents << Closing::Escape;
    QTest::newRow("single events, closed by its button") << Grid::SingleEvents << Closing::Button;
}

// The priorities and the single events of the schedule's set-up, by keys:
// the opening button by Tab and Space, the panel takes the keyboard on its
// grid's first row; Space and Enter tick and untick the current row, Down
// and Up move it; closed by Escape or by its button, the panel gives the
// keyboard back to the button that opened it, where Space changes nothing
// but opens the panel again.
void TestPanelsByKeys::eventGridsTickedByKeys() {
    QFETCH(Grid, grid);
    QFETCH(Closing, closing);
    const bool priorities = grid == Grid::Priorities;
    start();
    ScheduleWindow* schedule = scheduleOnItsSetup();
    QVERIFY(schedule);
    SetupTab* setup = schedule->setup;
    Table& sch = fx_->app->session.schedule();
    // The priorities are given among the events chosen: the men's and the
    // women's singles by their boxes (by the mouse, not counted).
    if (priorities)
        for (int k : {0, 1})
            tick(setup->categoryBoxes[static_cast<size_t>(k)]);
    QPushButton* opener = priorities ? setup->priorityButton : setup->individualEventsButton;
    QVERIFY(opener->isVisible());

    KeyPresses keys;
    QVERIFY(keys.until(Qt::Key_Tab, opener));
    keys.press(Qt::Key_Space);
    EventTickPanel* panel = priorities ? static_cast<EventTickPanel*>(setup->priorityPanel())
                                       : setup->individualEvents();
    QVERIFY(panel->isVisible());
    TickGrid* ticks = panel->grid;
    QCOMPARE(focus(), static_cast<QWidget*>(ticks));
    QCOMPARE(ticks->currentRow(), 0);

    // Event 1 ticked by Space, event 2 by Enter, event 3 by Space; event 2
    // unticked by Enter.
    const auto ticked = [&](int event) {
        return priorities ? Priorities::holds(sch, event)
                          : sch.toInt(event, SC::EventSelected) == -1;
    };
    keys.press(Qt::Key_Space);
    QVERIFY(ticked(MensKo));
    QVERIFY(ticks->isTicked(MensKo));
    keys.press(Qt::Key_Down);
    keys.press(Qt::Key_Return);
    QVERIFY(ticked(MensRr));
    keys.press(Qt::Key_Down);
    keys.press(Qt::Key_Space);
    QVERIFY(ticked(WomensKo));
    const int keysToTick = keys.count;
    if (priorities) {
        QCOMPARE(Priorities::numberText(sch, MensKo), QStringLiteral("1"));
        QCOMPARE(Priorities::numberText(sch, MensRr), QStringLiteral("2"));
        QCOMPARE(Priorities::numberText(sch, WomensKo), QStringLiteral("3"));
    }
    keys.press(Qt::Key_Up);
    keys.press(Qt::Key_Enter);
    QVERIFY(!ticked(MensRr));
    QVERIFY(ticked(MensKo) && ticked(WomensKo));
    if (priorities)
        QCOMPARE(Priorities::numberText(sch, WomensKo), QStringLiteral("2"));
    // The grid keeps the keyboard through every tick; Tab goes on to the
    // panel's own controls in sight, while it is open not to the tab's
    // controls beneath it nor to the bar, and Shift+Tab back.
    QCOMPARE(focus(), static_cast<QWidget*>(ticks));
    QTest::keyClick(ticks, Qt::Key_Tab);
    QVERIFY(setup->isAncestorOf(focus()));
    QVERIFY(panel->isAncestorOf(focus()));
    QVERIFY(focus() != ticks);
    QVERIFY(focus()->isVisible());
    QVERIFY(inSight(focus(), schedule));
    QTest::keyClick(focus(), Qt::Key_Backtab);
    QCOMPARE(focus(), static_cast<QWidget*>(ticks));

    if (closing == Closing::Escape) {
        keys.press(Qt::Key_Escape);
    } else {
        QVERIFY(keys.until(Qt::Key_Backtab, panel->closeButton));
        keys.press(Qt::Key_Space);
    }
    QVERIFY(!panel->isVisible());
    QCOMPARE(focus(), static_cast<QWidget*>(opener));
    qInfo().noquote() << QStringLiteral("%1: %2 keys to open the panel and tick three events, %3 "
                                        "in all with one unticked and the panel closed")
                             .arg(priorities ? QStringLiteral("priority events")
                                             : QStringLiteral("single events"))
                             .arg(keysToTick)
                             .arg(keys.count);
    // Space where the keyboard was left opens the panel again and changes
    // no choice of events.
    const std::array<bool, 3> before = {ticked(MensKo), ticked(MensRr), ticked(WomensKo)};
    std::array<Qt::CheckState, 5> categories{};
    for (size_t k = 0; k < 5; ++k)
        categories[k] = setup->categoryBoxes[k]->checkState();
    QTest::keyClick(focus(), Qt::Key_Space);
    QVERIFY(panel->isVisible());
    QCOMPARE(focus(), static_cast<QWidget*>(ticks));
    for (size_t k = 0; k < 5; ++k)
        QCOMPARE(setup->categoryBoxes[k]->checkState(), categories[k]);
    if (!priorities)
        QCOMPARE((std::array<bool, 3>{ticked(MensKo), ticked(MensRr), ticked(WomensKo)}), before);
    QTest::keyClick(focus(), Qt::Key_Escape);
    QCOMPARE(focus(), static_cast<QWidget*>(opener));
    QVERIFY(fx_->dialogs.titles().isEmpty());
}

// The draws window's grid of single events to list, by keys: its button by
// Tab and Space, the grid takes the keyboard on its first row shown; Space
// and Enter tick and untick the current row, each tick stored at once; the
// grid keeps the keyboard; Escape closes it, the keyboard back on its
// button.
void TestPanelsByKeys::drawsSingleEventsTickedByKeys() {
    start();
    QTest::mouseClick(player_->navBar->button(WinId::Draws), Qt::LeftButton);
    DrawsWindow* draws = drawsWindow(*fx_->app);
    QVERIFY(draws && draws->isVisible());
    // The women's singles offered one by one (its box unticked by the
    // mouse, not counted): the grid shows its event.
    QCheckBox* womens = draws->chooserPanel->categoryBoxes[1];
    if (womens->isChecked())
        tick(womens);
    QVERIFY(!womens->isChecked());
    QVERIFY(draws->isAncestorOf(focus()));
    QPushButton* opener = draws->chooserPanel->individualEventsButton;
    KeyPresses keys;
    QVERIFY(keys.until(Qt::Key_Tab, opener));
    keys.press(Qt::Key_Space);
    AvailabilityGrid* grid = draws->grid;
    QVERIFY(grid->isVisible());
    QCOMPARE(focus(), static_cast<QWidget*>(grid));
    QVERIFY(grid->currentRow() >= 0);
    QVERIFY(!grid->isRowHidden(grid->currentRow()));
    const int event = AvailabilityGrid::eventOfRow(grid->currentRow());
    const Table& fees = fx_->app->session.entryFees();
    const bool was = grid->isTicked(event);
    keys.press(Qt::Key_Space);
    QCOMPARE(grid->isTicked(event), !was);
    QCOMPARE(fees.toInt(Rows::eventRow(event), EF::EventIndSelected), was ? 0 : -1);
    QCOMPARE(focus(), static_cast<QWidget*>(grid));
    keys.press(Qt::Key_Return);
    QCOMPARE(grid->isTicked(event), was);
    QCOMPARE(fees.toInt(Rows::eventRow(event), EF::EventIndSelected), was ? -1 : 0);
    QCOMPARE(focus(), static_cast<QWidget*>(grid));
    keys.press(Qt::Key_Escape);
    QVERIFY(!grid->isVisible());
    QCOMPARE(focus(), static_cast<QWidget*>(opener));
    qInfo().noquote() << QStringLiteral("draws' single events: %1 keys to open the grid, tick and "
                                        "untick an event and close it")
                             .arg(keys.count);
}

void TestPanelsByKeys::playersInSeveralEventsMarkedByKeys_data() {
    QTest::addColumn<Closing>("closing");
    QTest::newRow("cancelled by Escape") << Closing::Escape;
    QTest::newRow("compiled by Close and Compile") << Closing::Button;
}

// The list of players in several events that a compile shows: it takes the
// keyboard on its first row's first code; Space and Enter mark the codes of
// the current code's event or sheet as a click does; Escape cancels and
// Close and Compile compiles, the keyboard back on COMPILE either way.
void TestPanelsByKeys::playersInSeveralEventsMarkedByKeys() {
    QFETCH(Closing, closing);
    start();
    ScheduleWindow* schedule = scheduleOnItsSetup();
    QVERIFY(schedule);
    for (int k : {0, 1})
        tick(schedule->setup->categoryBoxes[static_cast<size_t>(k)]);
    choose(schedule->setup->courtsList, 1);
    QTabBar* pages = schedule->tabs->tabBar();
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(ScheduleWindow::AutoPage).center());
    tick(schedule->autoTab->separateBox);
    QPushButton* compile = schedule->autoTab->compileButton;

    KeyPresses keys;
    QVERIFY(keys.until(Qt::Key_Backtab, compile));
    keys.press(Qt::Key_Space);
    QVERIFY(schedule->multiEventListShown());
    MultiEventPanel* list = schedule->autoTab->multiEventPanel();
    QVERIFY(list->isVisible());
    QCOMPARE(focus(), static_cast<QWidget*>(list->grid));
    QCOMPARE(list->grid->currentRow(), 0);
    const int first = list->grid->currentColumn();
    QVERIFY(!list->codeAt(0, first).isEmpty());
    QVERIFY(!list->isMarked(0, first));
    keys.press(Qt::Key_Space);
    QVERIFY(list->isMarked(0, first));
    // The other code of the first man, by Right and Enter: its event's codes
    // marked, the first event's no longer.
    keys.press(Qt::Key_Right);
    keys.press(Qt::Key_Return);
    QVERIFY(list->isMarked(0, first + 1));
    QVERIFY(!list->isMarked(0, first));
    QVERIFY(list->isMarked(1, first + 1));
    QCOMPARE(focus(), static_cast<QWidget*>(list->grid));
    QVERIFY(schedule->multiEventListShown());

    if (closing == Closing::Escape) {
        keys.press(Qt::Key_Escape);
    } else {
        QVERIFY(keys.until(Qt::Key_Backtab, list->closeAndCompileButton));
        keys.press(Qt::Key_Space);
    }
    QVERIFY(!schedule->multiEventListShown());
    QVERIFY(!list->isVisible());
    QCOMPARE(focus(), static_cast<QWidget*>(compile));
    QCOMPARE(!fx_->app->session.schedule().isEmpty(Rows::schAutoRow(1), Rows::schCourtField(1)),
             closing == Closing::Button);
    qInfo().noquote() << QStringLiteral("players in several events: %1 keys from COMPILE to the "
                                        "list closed, two events marked")
                             .arg(keys.count);
}

void TestPanelsByKeys::clearingsReachedByKeys_data() {
    QTest::addColumn<Clearing>("clearing");
    QTest::newRow("set-up: Clear all Players & all Entries") << Clearing::SetupAll;
    QTest::newRow("set-up: Clear all Entries & Keep Players") << Clearing::SetupEntries;
    QTest::newRow("set-up: Clear all Players Not in an Event") << Clearing::SetupNotInEvent;
    QTest::newRow("player: Clear all Checkin") << Clearing::CheckIns;
    QTest::newRow("player: Reset All") << Clearing::ResetAll;
    QTest::newRow("player: Clear the Court") << Clearing::Court;
}

// Each clearing button is reached by Tab from the window it stands in; the
// question it asks first stands on Cancel, so Space and then Enter clear
// nothing; the director moves to OK, and the clearing is done.
void TestPanelsByKeys::clearingsReachedByKeys() {
    QFETCH(Clearing, clearing);
    putOnCourt(*fx_->app, 1,
               {MensKo, QStringLiteral("Al  Man1"), QString(), QStringLiteral("Al  Man2")});
    start();
    App& app = *fx_->app;
    const bool setupButton = clearing == Clearing::SetupAll || clearing == Clearing::SetupEntries ||
                             clearing == Clearing::SetupNotInEvent;
    KeyPresses keys;
    // The keys to the control the clearing starts from: the clearing
    // button, or the player window's "Reset && Clear".
    int toStart = -1;
    QPushButton* button = nullptr;
    // Brings the button within reach of Tab: the player window's clearing
    // panel opened from its button by Space, as each of its buttons closes
    // it.
    std::function<bool()> reach = [] { return true; };
    if (setupButton) {
        QTest::mouseClick(player_->navBar->button(WinId::Setup), Qt::LeftButton);
        SetupWindow* setup = setupWindow(app);
        QVERIFY(setup && setup->isVisible());
        QVERIFY(setup->isAncestorOf(focus()));
        ClearingButtons* row = setup->clearingButtons;
        button = clearing == Clearing::SetupAll       ? row->clearAllButton
                 : clearing == Clearing::SetupEntries ? row->clearEntriesButton
                                                      : row->clearNotInEventButton;
    } else {
        QTest::keyClick(focus(), Qt::Key_Escape);
        QVERIFY(player_->isAncestorOf(focus()));
        QPushButton* opener = player_->checkIn->resetAndClearButton;
        ClearingPanel* panel = player_->clearingPanel();
        button = panel->buttons[clearing == Clearing::CheckIns ? ClearingPanel::ClearCheckInsButton
                                : clearing == Clearing::ResetAll ? ClearingPanel::ResetAllButton
                                                                 : ClearingPanel::ClearCourtButton];
        reach = [&keys, &toStart, panel, opener] {
            if (panel->isVisible())
                return true;
            if (!keys.until(Qt::Key_Tab, opener))
                return false;
            if (toStart < 0)
                toStart = keys.count;
            keys.press(Qt::Key_Space);
            return panel->isVisible() && panel->isAncestorOf(focus());
        };
    }
    // What the clearings change: the players, the first one's check-in and
    // first entry, the first court's match.
    const auto stored = [&app] {
        const Table& players = app.session.players();
        const bool any = players.rowCount() > 0;
        return std::tuple{players.rowCount(), any ? players.toInt(0, PD::CheckedIn) : 0,
                          any ? players.toInt(0, PD::EnteredEvent1) : 0,
                          app.session.entryFees().text(0, EF::OnCourtEvent)};
    };
    const auto before = stored();

    QVERIFY(reach());
    QVERIFY(keys.until(Qt::Key_Backtab, button));
    if (toStart < 0)
        toStart = keys.count;
    // Space asks; Enter answers the question's default, Cancel.
    fx_->dialogs.answerAsEnter = true;
    keys.press(Qt::Key_Space);
    // The keys of a clearing: to the button, Space, and the question's OK
    // (one key to move to it, Enter).
    const int clearingKeys = keys.count + 2;
    QCOMPARE(fx_->dialogs.titles().size(), qsizetype(1));
    QVERIFY(stored() == before);
    // Asked again, the director moves to OK and presses Enter.
    fx_->dialogs.clear();
    fx_->dialogs.answerAsEnter = false;
    fx_->dialogs.answers = {Dialogs::Answer::Ok};
    QVERIFY(reach());
    QVERIFY(keys.until(Qt::Key_Backtab, button));
    keys.press(Qt::Key_Space);
    QVERIFY(!fx_->dialogs.titles().isEmpty());
    QVERIFY(stored() != before);
    qInfo().noquote() << QStringLiteral("%1: %2 keys for the clearing, its question answered, "
                                        "after %3 Tabs from where the window put the keyboard")
                             .arg(QString::fromLatin1(QTest::currentDataTag()))
                             .arg(clearingKeys - toStart)
                             .arg(toStart);
}

CORVANE_TEST_MAIN(TestPanelsByKeys)
#include "tst_panelsbykeys.moc"
