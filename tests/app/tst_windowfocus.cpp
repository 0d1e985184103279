#include "app/MainWindow.h"
#include "shell/Help.h"
#include "shell/NavBar.h"
#include "shell/WindowStack.h"
#include "support/DrawFixtures.h"
#include "support/OutOfReach.h"
#include "support/TestSupport.h"
#include "tournament/draws/CourtMark.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "windows/courts/ColourSwatches.h"
#include "windows/courts/CourtTab.h"
#include "windows/courts/CourtsWindow.h"
#include "windows/courts/FillBoxPanel.h"
#include "windows/courts/LayoutEditDialog.h"
#include "windows/courts/PaneMenu.h"
#include "windows/courts/PaneSlot.h"
#include "windows/courts/TabNamesPanel.h"
#include "windows/draws/AddPanel.h"
#include "windows/draws/AvailabilityGrid.h"
#include "windows/draws/CallMenu.h"
#include "windows/draws/CallPanel.h"
#include "windows/draws/DeletePanel.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawSetupPanel.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/EventSummaryPanel.h"
#include "windows/draws/GameSetBoxes.h"
#include "windows/draws/KnockoutMatchBoxes.h"
#include "windows/draws/KnockoutSheetView.h"
#include "windows/draws/OrderOfPlayBoxes.h"
#include "windows/draws/PanelList.h"
#include "windows/draws/PlayerFinderPanel.h"
#include "windows/draws/PreviewFrame.h"
#include "windows/draws/ResultPanel.h"
#include "windows/draws/RoundRobinGrid.h"
#include "windows/draws/RoundRobinMatchBoxes.h"
#include "windows/draws/RoundRobinScoreEntry.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/draws/SheetButtons.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/ClearingPanel.h"
#include "windows/players/EntriesPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/players/StartupPanel.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/ClockTimeBox.h"
#include "windows/schedule/EventTickPanel.h"
#include "windows/schedule/ManualScheduleTab.h"
#include "windows/schedule/ManualSelectionDialog.h"
#include "windows/schedule/MultiEventPanel.h"
#include "windows/schedule/PrintPanel.h"
#include "windows/schedule/SavedSchedulesPanel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"
#include "windows/setup/ClubPanel.h"
#include "windows/setup/DatabasePanel.h"
#include "windows/setup/EventsListPreview.h"
#include "windows/setup/EventsPanel.h"
#include "windows/setup/LabelsPreview.h"
#include "windows/setup/SetupWindow.h"

#include "ui/ControlReach.h"
#include "ui/DropCombo.h"
#include "ui/OverlayPanel.h"
#include "ui/PagePreview.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <stdexcept>

using namespace TestSupport;
using namespace DrawFixtures;

namespace {
enum class OpenPanel {
    KnockoutResult,
    Call,
    LateEntry,
    LateDeletion,
    DrawSetup,
    SingleEvents,
    FinderPreview,
    Clearing,
    AddClub,
    AddClubOverStartUp,
    SchedulePrint,
    SavedSchedules,
    Priorities,
    AddCountry,
    EventsList,
    Labels
};
} // namespace

// The keyboard focus and the window in front, with the frame shown as a
// director sees it: no action in one window hands the keyboard to another
// window or brings it to the front; a panel or dialog that closes gives the
// keyboard back to the control the user left.
class TestWindowFocus : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startsOnThePlayerWindowWithPlayersCheckedIn();
    void checkingPlayersInStaysInThePlayerWindow();
    void theDaysButtonsStayInThePlayerWindow();
    void fillingACourtBoxStaysInTheCourtsWindow();
    void tabNamesEndTheEditingInTheCourtsWindow();
    void escapeClosesTheStartUpPanelAndThePrints();
    void leavingTheCourtsWindowByItsBarGoesStraightThere();
    void refusedMakeDrawGivesTheKeyboardBack();
    void theWindowThatShowedABoxKeepsTheFront_data();
    void theWindowThatShowedABoxKeepsTheFront();
    void aLateEntryGivesTheKeyboardBackToItsSheet();
    void afterABoxTheKeyboardIsBackOffTheBar_data();
    void afterABoxTheKeyboardIsBackOffTheBar();
    void aWindowBroughtUpByTheBarTakesTheKeyboardOffItsBar();
    void theBarIsReachedByKeysFromEveryWindow_data();
    void theBarIsReachedByKeysFromEveryWindow();
    void thePlayerWindowsKeysWorkOnItsBar();
    void afterAPanelTheKeyboardIsBackOnTheSheet_data();
    void afterAPanelTheKeyboardIsBackOnTheSheet();
    void aKnockoutResultIsEnteredFromTheKeyboard_data();
    void aKnockoutResultIsEnteredFromTheKeyboard();
    void aMatchIsCalledFromTheKeyboard_data();
    void aMatchIsCalledFromTheKeyboard();
    void enterPressesTheButtonThatHasTheKeyboard_data();
    void enterPressesTheButtonThatHasTheKeyboard();
    void aPanelOpenedByKeysTakesTheKeyboardAndGivesItBack_data();
    void aPanelOpenedByKeysTakesTheKeyboardAndGivesItBack();
    void theFramesOwnWindowGesturesChangeNoWindow_data();
    void theFramesOwnWindowGesturesChangeNoWindow();
    void arrivalOnATabLeavesTheKeyboardWhereAStrayKeyStoresNothing_data();
    void arrivalOnATabLeavesTheKeyboardWhereAStrayKeyStoresNothing();
    void aWindowComeBackToTakesTheKeyboardOffItsBoxes_data();
    void aWindowComeBackToTakesTheKeyboardOffItsBoxes();
    void afterAnEntryIsDeletedAStrayKeyChangesNothing_data();
    void afterAnEntryIsDeletedAStrayKeyChangesNothing();
    void anOpenPanelKeepsTheKeyboardAndItsWindow_data();
    void anOpenPanelKeepsTheKeyboardAndItsWindow();
    void workStartedBehindTheDirectorGivesWayOnceHeActs_data();
    void workStartedBehindTheDirectorGivesWayOnceHeActs();
    void aBarPressClosesAPanelOrSaysWhyNot_data();
    void aBarPressClosesAPanelOrSaysWhyNot();
    void aPanelClosedByTheBarLeavesTheCaptionsEscapeLeaves_data();
    void aPanelClosedByTheBarLeavesTheCaptionsEscapeLeaves();
    void aPanelHoldingThePlayerWindowLetsNothingBesideItAct_data();
    void aPanelHoldingThePlayerWindowLetsNothingBesideItAct();
    void aControlOutOfReachAnswersNothingThroughItsFilter_data();
    void aControlOutOfReachAnswersNothingThroughItsFilter();

private:
    // Starts the frame on the tournament and waits until it is active and
    // its start-up work (the first record's follow-up, which makes the
    // draws window) has run.
    void start();
    // The window whose frame is in front of the frame's area.
    QWidget* inFront() const;
    // Whether the widget holding the keyboard lies in the window or its bar.
    static bool focusIn(const QWidget* window);
    // Clicks a row of the player window's type-ahead list.
    void pickListRow(int listRow);
    // From now on each message shows as a real box, as the director sees
    // it, and is closed by Enter on its default button; the desktop gives
    // the frame the front back once the handler that showed the box has run
    // on (a handler goes on at once when its box closes).
    void answerWithRealBoxes();
    // Shows the event in the draws window by its event list.
    void chooseEvent(DrawsWindow* draws, int event);
    // Whether the widget is a button of a window's bar.
    static bool onABar(const QWidget* w);
    // Presses the key on the control that has the keyboard until the
    // keyboard is on the widget; false when it does not get there.
    static bool keyUntil(Qt::Key key, const std::function<bool(QWidget*)>& there);
    // Before the frame starts: a men's doubles knock-out (pair 9 & 10,
    // player 11 alone, player 12 entered without a partner) and the women's
    // round robin on one sheet of four, everybody checked in.
    void addPairsAndAFullSheet();
    // The draws window brought up by the bar, showing the event.
    DrawsWindow* drawsShowing(int event);
    // Before the frame starts: the tournament the panels are opened on.
    void prepareForPanels();
    // Opens the panel as the director does, in the window that holds it.
    void openPanel(OpenPanel kind, QWidget*& window, QWidget*& panel);
    // The settings, the schedule and the players as the file holds them.
    std::vector<QVariantList> storedSettings() const;

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
    QtDialogs realBoxes_;
    PlayerWindow* player_ = nullptr;
    // What the start-up did to the keyboard and the front.
    QPointer<QWidget> startStray_;
    QList<QWidget*> startFronts_;
};

namespace {
constexpr int MensSingles = 1, WomensRoundRobin = 2, MensPairs = 3;

// While it lives: every widget that takes the keyboard and every window the
// frame brings to the front, however briefly.
class FocusWatch {
public:
    explicit FocusWatch(WindowStack* stack) {
        focus_ =
            QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) {
                if (now)
                    took_.emplace_back(now);
            });
        front_ = QObject::connect(stack, &QStackedWidget::currentChanged, [this, stack] {
            // The frame's own background between two windows is no window.
            if (QWidget* w = stack->currentWindow();
                w && w->property(OverlayPanel::WindowMark).toBool())
                fronts_.emplace_back(w);
        });
    }
    ~FocusWatch() {
        QObject::disconnect(focus_);
        QObject::disconnect(front_);
    }
    FocusWatch(const FocusWatch&) = delete;
    FocusWatch& operator=(const FocusWatch&) = delete;

    // The first widget that took the keyboard outside these windows (and
    // dialogs); null when none did. Widgets gone since are passed over.
    QWidget* strayFocus(std::initializer_list<const QWidget*> windows) const {
        for (const QPointer<QWidget>& w : took_) {
            if (!w)
                continue;
            bool inside = false;
            // A window and what it holds, its bar's buttons among them.
            for (const QWidget* window : windows)
                inside = inside || (window && (w == window || window->isAncestorOf(w)));
            if (const NavBar* bar = NavBar::holding(w.data()); bar && !inside)
                for (const QWidget* window : windows)
                    inside = inside || (window && bar->owner() == window);
            if (!inside)
                return w;
        }
        return nullptr;
    }
    // The windows brought to the front, in order.
    QList<QWidget*> fronts() const {
        QList<QWidget*> out;
        for (const QPointer<QWidget>& w : fronts_)
            out << w.data();
        return out;
    }

private:
    QMetaObject::Connection focus_, front_;
    std::vector<QPointer<QWidget>> took_;
    std::vector<QPointer<QWidget>> fronts_;
};
} // namespace

// Four men entered in a knock-out men's singles with its draw made, the
// first of them checked in; three women on two sheets of a round robin;
// two courts and an empty pane on the courts' first tab.
void TestWindowFocus::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{MensSingles, "Mens Singles", 0, 1}, {WomensRoundRobin, "Womens RR", 1, 0}});
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 4; ++n)
        people.push_back(
            entrant(n, QStringLiteral("Man%1").arg(n), "Al", "", 0, "Multiple", {MensSingles}));
    for (int n = 5; n <= 7; ++n)
        people.push_back(entrant(n, QStringLiteral("Woman%1").arg(n), "Bea", "", 1, "Multiple",
                                 {WomensRoundRobin}));
    people[0].more.push_back({PD::CheckedIn, 1});
    addPlayers(app, people);
    makeKnockoutDraw(app, MensSingles, 8, 3);
    makeRoundRobinSheets(app, WomensRoundRobin, {{{5}, {6}}, {{7}}}, 1);
    layOutCourts(app, {{{1}, {2}, {0, "", 0, false}}});
}

void TestWindowFocus::cleanup() {
    frame_.reset();
    player_ = nullptr;
    fx_.reset();
}

void TestWindowFocus::start() {
    fx_->app->session.close();
    frame_ = std::make_unique<MainWindow>(*fx_->app);
    QVERIFY(frame_->start());
    frame_->show();
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    player_ = frame_->player();
    QVERIFY(player_);
    // The first record's follow-up makes the draws window, behind.
    FocusWatch watch(frame_->stack());
    QTRY_VERIFY(fx_->app->windows().isLoaded(WinId::Draws));
    player_->startupPickTimer.stop();
    QCoreApplication::processEvents();
    startStray_ = watch.strayFocus({player_});
    startFronts_ = watch.fronts();
}

QWidget* TestWindowFocus::inFront() const {
    return frame_->stack()->currentWindow();
}

bool TestWindowFocus::focusIn(const QWidget* window) {
    const QWidget* focus = QApplication::focusWidget();
    // The window's bar, standing above its page, is the window's.
    const NavBar* bar = NavBar::of(window);
    return focus &&
           (focus == window || window->isAncestorOf(focus) || (bar && bar->isAncestorOf(focus)));
}

void TestWindowFocus::pickListRow(int listRow) {
    QTableView* list = player_->search->typeAheadView;
    const QRect cell = list->visualRect(player_->search->listModel->index(listRow, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void TestWindowFocus::answerWithRealBoxes() {
    fx_->dialogs.whileMessageShown = [this] {
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            if (box && QTest::qWaitForWindowActive(box))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        const ScriptedDialogs::Shown& shown = fx_->dialogs.shown.back();
        realBoxes_.message(shown.title, shown.text, Dialogs::Buttons::Ok, shown.icon);
        QTimer::singleShot(0, frame_.get(), [this] { frame_->activateWindow(); });
    };
}

bool TestWindowFocus::onABar(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<const NavBar*>(w))
            return true;
    return false;
}

bool TestWindowFocus::keyUntil(Qt::Key key, const std::function<bool(QWidget*)>& there) {
    for (int presses = 0; presses < 400; ++presses) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return false;
        if (there(focus))
            return true;
        QTest::keyClick(focus, key);
    }
    return there(QApplication::focusWidget());
}

void TestWindowFocus::addPairsAndAFullSheet() {
    App& app = *fx_->app;
    defineEvents(app, {{MensPairs, "Mens Pairs", 2, 1}});
    std::vector<PlayerSpec> people;
    for (int n = 8; n <= 12; ++n) {
        const bool woman = n == 8;
        const int partner = n == 9 ? 10 : n == 10 ? 9 : 0;
        people.push_back(entrant(n, QStringLiteral("%1%2").arg(woman ? "Woman" : "Man").arg(n),
                                 woman ? "Bea" : "Al", "", woman ? 1 : 0, "Multiple",
                                 {woman ? WomensRoundRobin : MensPairs}, partner));
    }
    addPlayers(app, people);
    Table& players = app.session.players();
    for (int n = 1; n <= 12; ++n)
        players.set(rowOfPlayer(app, n), PD::CheckedIn, 1);
    Table& events = app.session.events();
    TransactionGuard tx(app.session.db);
    makeKoDraw(events, MensPairs, 4, 1, 2);
    events.set(Rows::koBlockRow(MensPairs), EV::KoToPlay, 1);
    putKoBox(events, MensPairs, 4, 0, {"Al  Man9", 9, "Al  Man10", 10});
    putKoBox(events, MensPairs, 4, 16, {"Al  Man11", 11, "----------", 0});
    makeRrSheet(events, WomensRoundRobin, 1, 4, 0);
    for (int p = 1; p <= 4; ++p)
        putRrEntry(events, WomensRoundRobin, 1, p,
                   {QStringLiteral("Bea Woman%1").arg(p + 4), p + 4});
    events.set(Rows::rrSheetRow(WomensRoundRobin, 2), EV::RrSheetUsed, 0);
    tx.commit();
}

DrawsWindow* TestWindowFocus::drawsShowing(int event) {
    QTest::mouseClick(player_->navBar->button(WinId::Draws), Qt::LeftButton);
    DrawsWindow* draws = drawsWindow(*fx_->app);
    if (!draws || inFront() != draws)
        return nullptr;
    // The event's category is listed.
    const std::vector<int> listed = draws->chooserPanel->listedEvents();
    if (std::find(listed.begin(), listed.end(), event) == listed.end())
        tick(draws->chooserPanel->categoryBoxes[event == MensPairs ? 2 : 1]);
    chooseEvent(draws, event);
    return draws->shownEvent() == event ? draws : nullptr;
}

void TestWindowFocus::chooseEvent(DrawsWindow* draws, int event) {
    const std::vector<int> listed = draws->chooserPanel->listedEvents();
    const auto item = std::find(listed.begin(), listed.end(), event);
    QVERIFY(item != listed.end());
    choose(draws->chooserPanel->chooser, static_cast<int>(item - listed.begin()));
}

void TestWindowFocus::startsOnThePlayerWindowWithPlayersCheckedIn() {
    start();
    QCOMPARE(startStray_.data(), nullptr);
    for (QWidget* w : startFronts_)
        QCOMPARE(w, static_cast<QWidget*>(player_));
    // The finder of the draws window lists the man checked in; the player
    // window stays in front with the keyboard.
    QCOMPARE(inFront(), static_cast<QWidget*>(player_));
    QCOMPARE(frame_->stack()->currentWindow(), static_cast<QWidget*>(player_));
    QVERIFY(focusIn(player_));
    QVERIFY(!focusIn(drawsWindow(*fx_->app)));
}

void TestWindowFocus::checkingPlayersInStaysInThePlayerWindow() {
    start();
    QCheckBox* box = player_->checkIn->checkInBox;
    // Men 2 to 4, one after the other, each picked and checked in.
    for (int listRow = 1; listRow <= 3; ++listRow) {
        pickListRow(listRow);
        QVERIFY(!box->isChecked());
        FocusWatch watch(frame_->stack());
        tick(box);
        QVERIFY(box->isChecked());
        QCOMPARE(watch.strayFocus({player_}), nullptr);
        QVERIFY(watch.fronts().isEmpty());
        QCOMPARE(inFront(), static_cast<QWidget*>(player_));
        QCOMPARE(frame_->stack()->currentWindow(), static_cast<QWidget*>(player_));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    }
    const Table& players = fx_->app->session.players();
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(players.toInt(rowOfPlayer(*fx_->app, n), PD::CheckedIn), 1);
}

// "Check All In" and the clearing panel's buttons redraw the draws window
// behind the player window, which keeps the front and the keyboard.
void TestWindowFocus::theDaysButtonsStayInThePlayerWindow() {
    start();
    putOnCourt(*fx_->app, 1, {MensSingles, "Man1  Al", "", "Man2  Al"});
    QAbstractButton* openPanel = player_->checkIn->resetAndClearButton;
    const QList<QAbstractButton*> presses = {
        player_->checkIn->checkAllInButton,
        openPanel,
        player_->clearingPanel()->buttons[ClearingPanel::ClearCourtButton],
        openPanel,
        player_->clearingPanel()->buttons[ClearingPanel::ClearCheckInsButton],
        openPanel,
        player_->clearingPanel()->buttons[ClearingPanel::ExitButton]};
    for (QAbstractButton* button : presses) {
        FocusWatch watch(frame_->stack());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(watch.fronts().isEmpty());
        QCOMPARE(watch.strayFocus({player_}), nullptr);
        QCOMPARE(inFront(), static_cast<QWidget*>(player_));
        QVERIFY(!focusIn(drawsWindow(*fx_->app)));
    }
    QVERIFY(fx_->app->session.entryFees().isEmpty(Rows::courtRow(fx_->app->session.entryFees(), 1),
                                                  EF::OnCourtEvent));
    QVERIFY(!player_->clearingPanel()->isVisible());
}

void TestWindowFocus::fillingACourtBoxStaysInTheCourtsWindow() {
    start();
    SetupWindow* setup = setupWindow(*fx_->app);
    QVERIFY(setup && frame_->stack()->holds(setup));
    QTest::mouseClick(player_->navBar->button(WinId::Courts), Qt::LeftButton);
    CourtsWindow* courts = courtsWindow(*fx_->app);
    QVERIFY(courts);
    QCOMPARE(inFront(), static_cast<QWidget*>(courts));
    QTest::mouseClick(courts->layoutButton, Qt::LeftButton);
    QVERIFY(courts->isEditing());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(courts->layoutButton));

    // "Fill Box with Court Number or Other" on the empty pane.
    FocusWatch watch(frame_->stack());
    courts->paneMenu->popup = [](PaneMenu& menu, QPoint) { return menu.fillBoxAction; };
    QTest::mouseClick(courts->courtTabs[0]->pane(QStringLiteral("3")), Qt::RightButton, {},
                      QPoint(5, 5));
    QPointer<LayoutEditDialog> dialog = courts->dialog;
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(!courts->isEnabled());
    QCoreApplication::processEvents();
    // The keyboard went to no other window of the frame, nor did its front.
    QCOMPARE(inFront(), static_cast<QWidget*>(courts));
    QCOMPARE(watch.strayFocus({courts, dialog}), nullptr);
    QVERIFY(watch.fronts().isEmpty());

    FillBoxPanel* fill = dialog->fillPanel;
    QTest::mouseClick(fill->swatches->swatches[3], Qt::LeftButton);
    QTest::mouseClick(fill->courtChoice, Qt::LeftButton);
    fill->courtNumberEdit->clear();
    QTest::keyClicks(fill->courtNumberEdit, "9");
    QTest::mouseClick(fill->okButton, Qt::LeftButton);
    QVERIFY(!courts->dialog);
    QVERIFY(fx_->dialogs.messages().empty());
    QCoreApplication::processEvents();

    // Still editing the layout, in front, the keyboard back on the button
    // the user left.
    QCOMPARE(courtsWindow(*fx_->app), courts);
    QVERIFY(courts->isEditing());
    QVERIFY(courts->isEnabled());
    QCOMPARE(inFront(), static_cast<QWidget*>(courts));
    QTRY_VERIFY(frame_->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(courts->layoutButton));
    QCOMPARE(watch.strayFocus({courts, dialog}), nullptr);
    QVERIFY(watch.fronts().isEmpty());
    const Table& rows = fx_->app->session.entryFees();
    bool stored = false;
    for (int r = 0; r < rows.rowCount() && !stored; ++r)
        stored = rows.text(r, EF::CourtNumber) == QLatin1String("009");
    QVERIFY(stored);
}

// OK in the tab-names dialog ends the editing and builds the courts window
// again: the new one is in front with the keyboard, the frame active.
void TestWindowFocus::tabNamesEndTheEditingInTheCourtsWindow() {
    start();
    QTest::mouseClick(player_->navBar->button(WinId::Courts), Qt::LeftButton);
    // The old window is deleted once the editing ends: held weakly.
    QPointer<CourtsWindow> courts = courtsWindow(*fx_->app);
    QVERIFY(courts);
    QTest::mouseClick(courts->layoutButton, Qt::LeftButton);
    FocusWatch watch(frame_->stack());
    QTest::mouseClick(courts->tabNamesButton, Qt::LeftButton);
    QPointer<LayoutEditDialog> dialog = courts->dialog;
    QVERIFY(dialog && dialog->isVisible());
    QTest::mouseClick(dialog->tabNamesPanel->okButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CourtsWindow* rebuilt = courtsWindow(*fx_->app);
    QVERIFY(rebuilt && rebuilt != courts);
    QVERIFY(!rebuilt->isEditing());
    QCOMPARE(inFront(), static_cast<QWidget*>(rebuilt));
    QTRY_VERIFY(frame_->isActiveWindow());
    QVERIFY(focusIn(rebuilt));
    QCOMPARE(watch.strayFocus({courts.data(), dialog.data(), rebuilt}), nullptr);
    for (QWidget* w : watch.fronts())
        QCOMPARE(w, static_cast<QWidget*>(rebuilt));
}

// In the frame as the director has it: Escape, pressed where the keyboard
// is, closes the start-up panel, the events list and the mailing labels,
// each as its close button does, and the keyboard stays in the window.
void TestWindowFocus::escapeClosesTheStartUpPanelAndThePrints() {
    start();
    StartupPanel* panel = player_->startup;
    QVERIFY(panel->isVisible());
    QVERIFY(focusIn(player_));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(panel->isHidden());
    QVERIFY(focusIn(player_));

    fx_->app->session.players().set(rowOfPlayer(*fx_->app, 1), PD::MailingList, 1);
    QTest::mouseClick(player_->navBar->button(WinId::Setup), Qt::LeftButton);
    SetupWindow* setup = setupWindow(*fx_->app);
    QCOMPARE(inFront(), static_cast<QWidget*>(setup));
    // The set-up window's buttons act once its loading has ended.
    QTRY_VERIFY(!fx_->app->shared.loading);
    const std::vector<PrintPreview*> panes = {setup->eventsListPreview, setup->labelsPreview};
    for (PrintPreview* pane : panes) {
        const bool labels = pane == setup->labelsPreview;
        setup->tabs->setCurrentWidget(labels ? static_cast<QWidget*>(setup->databasePanel)
                                             : setup->eventsPanel);
        QTest::mouseClick(labels ? setup->databasePanel->previewLabelsButton
                                 : setup->eventsPanel->eventsListButton,
                          Qt::LeftButton);
        QVERIFY(pane->isVisible());
        QVERIFY(focusIn(setup));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(pane->isHidden());
        QVERIFY(focusIn(setup));
        QCOMPARE(inFront(), static_cast<QWidget*>(setup));
    }
    QVERIFY(fx_->dialogs.messages().empty());
    QVERIFY(fx_->printed.empty());
}

// The courts window is unloaded at every press of a bar button: the window
// pressed comes to the front, and no other takes the keyboard meanwhile.
void TestWindowFocus::leavingTheCourtsWindowByItsBarGoesStraightThere() {
    start();
    QTest::mouseClick(player_->navBar->button(WinId::Courts), Qt::LeftButton);
    CourtsWindow* courts = courtsWindow(*fx_->app);
    QVERIFY(courts);
    QTest::mouseClick(courts->navBar->button(WinId::Draws), Qt::LeftButton);
    DrawsWindow* draws = drawsWindow(*fx_->app);
    FocusWatch watch(frame_->stack());
    QTest::mouseClick(draws->bar->button(WinId::Courts), Qt::LeftButton);
    courts = courtsWindow(*fx_->app);
    QVERIFY(courts);
    QTest::mouseClick(courts->navBar->button(WinId::Player), Qt::LeftButton);
    QCOMPARE(inFront(), static_cast<QWidget*>(player_));
    QVERIFY(focusIn(player_));
    QCOMPARE(watch.fronts(), (QList<QWidget*>{courts, player_}));
    QCOMPARE(watch.strayFocus({draws, courts, player_}), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWindowFocus::refusedMakeDrawGivesTheKeyboardBack() {
    start();
    QTest::mouseClick(player_->navBar->button(WinId::Draws), Qt::LeftButton);
    DrawsWindow* draws = drawsWindow(*fx_->app);
    QCOMPARE(inFront(), static_cast<QWidget*>(draws));
    const std::vector<int> listed = draws->chooserPanel->listedEvents();
    const auto item = std::find(listed.begin(), listed.end(), WomensRoundRobin);
    QVERIFY(item != listed.end());
    choose(draws->chooserPanel->chooser, static_cast<int>(item - listed.begin()));
    QCOMPARE(draws->drawArea->shownSheets(), (std::vector<int>{1, 2}));

    // The draw is to be made again; Make Draw with no entries on the sheets
    // is refused and the panel closes.
    fx_->dialogs.answers = {Dialogs::Answer::Ok};
    FocusWatch watch(frame_->stack());
    QPushButton* setupDraw = draws->summaryPanel->setupDrawButton;
    QTest::mouseClick(setupDraw, Qt::LeftButton);
    QVERIFY(!draws->setupPanel->isHidden());
    QTest::mouseClick(draws->setupPanel->makeDrawButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles(), (QStringList{"Warning", "Entries"}));
    QVERIFY(draws->setupPanel->isHidden());
    QCoreApplication::processEvents();

    QCOMPARE(inFront(), static_cast<QWidget*>(draws));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(setupDraw));
    QCOMPARE(watch.strayFocus({draws->chooserPanel, draws->summaryPanel, draws->setupPanel}),
             nullptr);
    QVERIFY(watch.fronts().isEmpty());
    // No game-set box takes the digits typed next.
    const QString games = draws->drawArea->sheet(1)->gameSet->gameSetBox->text();
    QTest::keyClicks(QApplication::focusWidget(), "4");
    QCOMPARE(draws->drawArea->sheet(1)->gameSet->gameSetBox->text(), games);
}

namespace {
enum class BoxCase {
    SchedulePrintRefused,
    SchedulePrintSavedAsPdf,
    DrawsPreviewPrintRefused,
    DrawsPreviewSavedAsPdf,
    ShownSavedScheduleDeleted,
    MakeDrawRefused
};
} // namespace

void TestWindowFocus::theWindowThatShowedABoxKeepsTheFront_data() {
    QTest::addColumn<BoxCase>("boxCase");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("schedule's Print Report, printer refuses")
        << BoxCase::SchedulePrintRefused << QStringList{"Application Error"};
    QTest::newRow("schedule's Print Report, no printer")
        << BoxCase::SchedulePrintSavedAsPdf << QStringList{Printing::NoPrinterTitle};
    QTest::newRow("draws preview's Print, printer refuses")
        << BoxCase::DrawsPreviewPrintRefused << QStringList{"Application Error"};
    QTest::newRow("draws preview's Print, no printer")
        << BoxCase::DrawsPreviewSavedAsPdf << QStringList{Printing::NoPrinterTitle};
    QTest::newRow("deleting the saved schedule on show")
        << BoxCase::ShownSavedScheduleDeleted << QStringList{"Delete"};
    QTest::newRow("Make Draw refused, boxes closed by Enter")
        << BoxCase::MakeDrawRefused << QStringList{"Warning", "Entries"};
}

// A box shown from the schedule or the draws window, closed as the director
// closes it, leaves that window in front with the keyboard, whatever its
// handler hid or rebuilt once the box had closed.
void TestWindowFocus::theWindowThatShowedABoxKeepsTheFront() {
    QFETCH(BoxCase, boxCase);
    QFETCH(QStringList, titles);
    start();
    App& app = *fx_->app;
    const bool pdf =
        boxCase == BoxCase::SchedulePrintSavedAsPdf || boxCase == BoxCase::DrawsPreviewSavedAsPdf;
    if (pdf)
        app.printing.printerInstalled = [] { return false; };
    else
        app.printing.sendPages = [](const PageDocument&) {
            throw std::runtime_error("The printer did not take the pages.");
        };
    const bool inSchedule = boxCase == BoxCase::SchedulePrintRefused ||
                            boxCase == BoxCase::SchedulePrintSavedAsPdf ||
                            boxCase == BoxCase::ShownSavedScheduleDeleted;
    QTest::mouseClick(player_->navBar->button(inSchedule ? WinId::PreShed : WinId::Draws),
                      Qt::LeftButton);
    ScheduleWindow* schedule = inSchedule ? scheduleWindow(app) : nullptr;
    DrawsWindow* draws = inSchedule ? nullptr : drawsWindow(app);
    QWidget* working = inSchedule ? static_cast<QWidget*>(schedule) : draws;
    QVERIFY(working);
    QCOMPARE(inFront(), working);
    answerWithRealBoxes();

    // The steps up to the button whose press shows the box.
    QAbstractButton* press = nullptr;
    switch (boxCase) {
    case BoxCase::SchedulePrintRefused:
    case BoxCase::SchedulePrintSavedAsPdf:
        QTest::mouseClick(schedule->autoTab->printButton, Qt::LeftButton);
        QVERIFY(schedule->printPanel()->isVisible());
        press = schedule->printPanel()->printButton;
        break;
    case BoxCase::DrawsPreviewPrintRefused:
    case BoxCase::DrawsPreviewSavedAsPdf:
        QTest::mouseClick(draws->finderPanel->previewButton, Qt::LeftButton);
        QVERIFY(draws->previewFrame->isVisible());
        press = draws->previewFrame->printButton;
        break;
    case BoxCase::ShownSavedScheduleDeleted: {
        QTabBar* tabs = schedule->tabs->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(ScheduleWindow::AutoPage).center());
        QTest::mouseClick(schedule->autoTab->selectScheduleButton, Qt::LeftButton);
        retype(schedule->savedSchedules->nameEdit, QStringLiteral("Sunday"));
        QTest::mouseClick(schedule->savedSchedules->saveButton, Qt::LeftButton);
        QComboBox* list = schedule->savedSchedules->scheduleList;
        choose(list, list->findText(QStringLiteral("Sunday")));
        QTest::mouseClick(schedule->savedSchedules->openButton, Qt::LeftButton);
        QVERIFY(schedule->showingSaved());
        QTest::mouseClick(schedule->autoTab->selectScheduleButton, Qt::LeftButton);
        choose(list, list->findText(QStringLiteral("Sunday")));
        press = schedule->savedSchedules->deleteButton;
        break;
    }
    case BoxCase::MakeDrawRefused:
        chooseEvent(draws, WomensRoundRobin);
        // The draw is to be made again: asked first.
        QTest::mouseClick(draws->summaryPanel->setupDrawButton, Qt::LeftButton);
        QCOMPARE(fx_->dialogs.titles(), QStringList{"Warning"});
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
        QVERIFY(!draws->setupPanel->isHidden());
        press = draws->setupPanel->makeDrawButton;
        break;
    }
    QVERIFY(press && press->isVisible());
    QCOMPARE(inFront(), working);

    FocusWatch watch(frame_->stack());
    QTest::mouseClick(press, Qt::LeftButton);
    fx_->dialogs.whileMessageShown = nullptr;
    QCOMPARE(fx_->dialogs.titles(), titles);
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    QCoreApplication::processEvents();

    // The box's work was done.
    switch (boxCase) {
    case BoxCase::SchedulePrintSavedAsPdf:
    case BoxCase::DrawsPreviewSavedAsPdf:
        QCOMPARE(QDir(fx_->pdfFolder()).entryList({"*.pdf"}).size(), 1);
        break;
    case BoxCase::ShownSavedScheduleDeleted:
        QVERIFY(!schedule->showingSaved());
        QCOMPARE(app.session.scheduleTable, QStringLiteral("sch"));
        break;
    default:
        break;
    }
    // The window the director works in is in front with the keyboard; no
    // other window came to the front or took the keyboard meanwhile.
    QCOMPARE(inFront(), working);
    QCOMPARE(frame_->stack()->currentWindow(), working);
    QVERIFY(focusIn(working));
    QVERIFY(!focusIn(player_));
    QCOMPARE(watch.strayFocus({working}), nullptr);
    for (QWidget* w : watch.fronts())
        QCOMPARE(w, working);
    if (boxCase == BoxCase::MakeDrawRefused)
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(draws->summaryPanel->setupDrawButton));
}

// A late entry added to the second sheet of a round robin: the keyboard
// goes back to that sheet's button, not into the first sheet's boxes.
void TestWindowFocus::aLateEntryGivesTheKeyboardBackToItsSheet() {
    addPlayers(*fx_->app, {entrant(8, "Woman8", "Bea", "", 1, "Multiple", {WomensRoundRobin})});
    start();
    QTest::mouseClick(player_->navBar->button(WinId::Draws), Qt::LeftButton);
    DrawsWindow* draws = drawsWindow(*fx_->app);
    QVERIFY(draws);
    chooseEvent(draws, WomensRoundRobin);
    QPushButton* add = draws->drawArea->sheet(2)->buttons->addEntryButton;
    QTest::mouseClick(add, Qt::LeftButton);
    QVERIFY(draws->addPanel->isVisible());
    QCOMPARE(draws->addPanel->entryList->combo->currentData().toInt(), 8);
    FocusWatch watch(frame_->stack());
    QTest::mouseClick(draws->addPanel->changeButton, Qt::LeftButton);
    QVERIFY(!draws->addPanel->isVisible());
    QVERIFY(fx_->dialogs.messages().empty());
    bool onSheet2 = false;
    for (int position = 1; position <= 8; ++position)
        onSheet2 = onSheet2 ||
                   fx_->app->session.events().toInt(Rows::rrEntryRow(WomensRoundRobin, 2, position),
                                                    EV::RrPlayerNumber) == 8;
    QVERIFY(onSheet2);
    QCoreApplication::processEvents();
    QCOMPARE(inFront(), static_cast<QWidget*>(draws));
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget*>(draws->drawArea->sheet(2)->buttons->addEntryButton));
    QCOMPARE(watch.strayFocus({draws->drawArea->sheet(2), draws->addPanel}), nullptr);
    // The digits typed next go into no game-set box.
    const QString games = draws->drawArea->sheet(1)->gameSet->gameSetBox->text();
    QTest::keyClicks(QApplication::focusWidget(), "4");
    QCOMPARE(draws->drawArea->sheet(1)->gameSet->gameSetBox->text(), games);
}

namespace {
enum class AfterBox {
    CompileAnswered,
    ScheduleNameRefused,
    SavedThenPanelClosed,
    ResultWithoutWinner,
    ClubWithoutName,
    ClubDeletionCancelled
};
} // namespace

void TestWindowFocus::afterABoxTheKeyboardIsBackOffTheBar_data() {
    QTest::addColumn<AfterBox>("afterBox");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("schedule: COMPILE, its question answered")
        << AfterBox::CompileAnswered << QStringList{"New Schedule"};
    QTest::newRow("schedule: a schedule saved without a name")
        << AfterBox::ScheduleNameRefused << QStringList{"No Name"};
    QTest::newRow("schedule: a schedule saved, its panel closed")
        << AfterBox::SavedThenPanelClosed << QStringList{};
    QTest::newRow("draws: UPDATE with no winner marked")
        << AfterBox::ResultWithoutWinner << QStringList{"No Winner"};
    QTest::newRow("player: ADD CLUB with no name")
        << AfterBox::ClubWithoutName << QStringList{"No Name"};
    QTest::newRow("player: deleting a club, cancelled")
        << AfterBox::ClubDeletionCancelled << QStringList{"Warning"};
}

// A box closed by Enter, or a panel closed by its own button: the keyboard
// is back on the control the director was working in or, where that went
// with the panel, on a control of the window; never on its bar, where a
// stray Enter or Space would change window.
void TestWindowFocus::afterABoxTheKeyboardIsBackOffTheBar() {
    QFETCH(AfterBox, afterBox);
    QFETCH(QStringList, titles);
    fx_->app->session.entryFees().set(1, EF::ClubListName, "Riverside");
    start();
    App& app = *fx_->app;
    const bool inSchedule = afterBox == AfterBox::CompileAnswered ||
                            afterBox == AfterBox::ScheduleNameRefused ||
                            afterBox == AfterBox::SavedThenPanelClosed;
    const bool inDraws = afterBox == AfterBox::ResultWithoutWinner;
    QWidget* working = player_;
    if (inSchedule || inDraws) {
        QTest::mouseClick(player_->navBar->button(inSchedule ? WinId::PreShed : WinId::Draws),
                          Qt::LeftButton);
        working = inSchedule ? static_cast<QWidget*>(scheduleWindow(app)) : drawsWindow(app);
    }
    QVERIFY(working);
    QCOMPARE(inFront(), working);
    ScheduleWindow* schedule = inSchedule ? scheduleWindow(app) : nullptr;
    // The control whose press shows the box, and the one the keyboard is
    // back on after it (null: any control of the window off the bar).
    QAbstractButton* press = nullptr;
    QWidget* back = nullptr;
    switch (afterBox) {
    case AfterBox::CompileAnswered: {
        QTabBar* tabs = schedule->tabs->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(ScheduleWindow::SetupPage).center());
        tick(schedule->setup->categoryBoxes[0]);
        choose(schedule->setup->courtsList, 1);
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(ScheduleWindow::AutoPage).center());
        // A schedule there to replace: the compile asks first.
        app.session.schedule().set(Rows::schAutoRow(1), Rows::schCourtField(1),
                                   QStringLiteral("E01-R4-M01"));
        fx_->dialogs.answers = {Dialogs::Answer::Ok};
        press = schedule->autoTab->compileButton;
        back = press;
        break;
    }
    case AfterBox::ScheduleNameRefused:
    case AfterBox::SavedThenPanelClosed:
        schedule->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
        QTest::mouseClick(schedule->autoTab->selectScheduleButton, Qt::LeftButton);
        if (afterBox == AfterBox::ScheduleNameRefused) {
            press = schedule->savedSchedules->saveButton;
            back = press;
        } else {
            QTest::keyClicks(schedule->savedSchedules->nameEdit, "Sunday");
            QTest::mouseClick(schedule->savedSchedules->saveButton, Qt::LeftButton);
            press = schedule->savedSchedules->cancelButton;
        }
        break;
    case AfterBox::ResultWithoutWinner: {
        DrawsWindow* draws = drawsWindow(app);
        chooseEvent(draws, MensSingles);
        Table& events = app.session.events();
        for (int n = 1; n <= 2; ++n)
            putKoBox(events, MensSingles, 8, 8 * (n - 1), {QStringLiteral("Al  Man%1").arg(n), n});
        draws->showChosenEvent();
        fx_->dialogs.answers = {Dialogs::Answer::Ok};
        KnockoutSheetView* sheet = draws->drawArea->knockoutSheet;
        QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->box(400)->rect.center());
        QVERIFY(draws->matchBoxes->resultPanelOpen());
        press = draws->matchBoxes->resultPanel->updateButton;
        back = press;
        break;
    }
    case AfterBox::ClubWithoutName:
        QTest::mouseClick(player_->details->addClubButton, Qt::LeftButton);
        press = player_->details->addClubOkButton;
        break;
    case AfterBox::ClubDeletionCancelled:
        choose(player_->details->clubCombo, player_->details->clubCombo->findText("Riverside"));
        fx_->dialogs.answers = {Dialogs::Answer::Cancel};
        press = player_->details->deleteClubButton;
        back = press;
        break;
    }
    QVERIFY(press && press->isVisible());
    answerWithRealBoxes();
    fx_->dialogs.clear();
    QTest::mouseClick(press, Qt::LeftButton);
    fx_->dialogs.whileMessageShown = nullptr;
    QCOMPARE(fx_->dialogs.titles(), titles);
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    QCoreApplication::processEvents();

    QCOMPARE(inFront(), working);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY2(!onABar(focus), qPrintable(focus->property("text").toString()));
    QVERIFY(working->isAncestorOf(focus));
    if (back)
        QCOMPARE(focus, back);
}

// The window a bar button brings up takes the keyboard on one of its own
// controls, never on its bar.
void TestWindowFocus::aWindowBroughtUpByTheBarTakesTheKeyboardOffItsBar() {
    start();
    App& app = *fx_->app;
    NavBar* bar = player_->navBar;
    for (WinId id : {WinId::PreShed, WinId::Draws, WinId::Setup, WinId::Player, WinId::Courts,
                     WinId::Times, WinId::Report, WinId::Player}) {
        QTest::mouseClick(bar->button(id), Qt::LeftButton);
        QCoreApplication::processEvents();
        QWidget* window = app.windows().loaded(id);
        QVERIFY(window);
        QCOMPARE(inFront(), window);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY2(!onABar(focus), qPrintable(focus->property("text").toString()));
        QVERIFY(window->isAncestorOf(focus));
        bar = NavBar::of(window);
        QVERIFY(bar);
    }
}

void TestWindowFocus::theBarIsReachedByKeysFromEveryWindow_data() {
    QTest::addColumn<WinId>("window");
    QTest::addColumn<Qt::Key>("press");
    QTest::newRow("player, Space") << WinId::Player << Qt::Key_Space;
    QTest::newRow("draws, Enter") << WinId::Draws << Qt::Key_Return;
    QTest::newRow("schedule, Space") << WinId::PreShed << Qt::Key_Space;
    QTest::newRow("lists, Enter") << WinId::Report << Qt::Key_Return;
    QTest::newRow("times, Space") << WinId::Times << Qt::Key_Space;
    QTest::newRow("courts, Enter") << WinId::Courts << Qt::Key_Return;
    QTest::newRow("set-up, Space") << WinId::Setup << Qt::Key_Space;
}

// From the keyboard alone: Tab and Shift+Tab from where the window put the
// keyboard reach its bar, Shift+Tab along the bar reaches the button of
// another window, and Space or Enter there brings that window up.
void TestWindowFocus::theBarIsReachedByKeysFromEveryWindow() {
    QFETCH(WinId, window);
    QFETCH(Qt::Key, press);
    start();
    App& app = *fx_->app;
    if (window != WinId::Player)
        QTest::mouseClick(player_->navBar->button(window), Qt::LeftButton);
    QWidget* from = app.windows().loaded(window);
    QVERIFY(from);
    QCOMPARE(inFront(), from);
    // The set-up window's controls act once its loading has ended.
    QTRY_VERIFY(!app.shared.loading);
    QVERIFY(focusIn(from));
    QVERIFY(!onABar(QApplication::focusWidget()));

    const WinId to = window == WinId::Draws ? WinId::Player : WinId::Draws;
    NavBar* bar = NavBar::of(from);
    QVERIFY(bar);
    // Tab goes round the window's controls, out of its lists too, to its
    // bar, never into another window; Shift+Tab goes back off it.
    QVERIFY(keyUntil(Qt::Key_Tab, [&](QWidget* w) {
        return onABar(w) || !(from->isAncestorOf(w) || bar->isAncestorOf(w));
    }));
    QVERIFY(bar->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(bar->button(WinId::Player)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(!onABar(QApplication::focusWidget()));
    QVERIFY(keyUntil(Qt::Key_Backtab, [](QWidget* w) { return onABar(w); }));
    QVERIFY(bar->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(keyUntil(Qt::Key_Backtab, [&](QWidget* w) { return w == bar->button(to); }));
    QTest::keyClick(QApplication::focusWidget(), press);
    QCoreApplication::processEvents();
    QWidget* shown = app.windows().loaded(to);
    QVERIFY(shown);
    QCOMPARE(inFront(), shown);
    QVERIFY(focusIn(shown));
    QVERIFY(!onABar(QApplication::focusWidget()));
}

// The player window's F5, with the keyboard on a button of its bar (which
// stands above the window's page), begins a new player as from any of the
// window's own controls; F1 there opens the help.
void TestWindowFocus::thePlayerWindowsKeysWorkOnItsBar() {
    start();
    QList<QUrl> opened;
    fx_->app->openUrl = [&opened](const QUrl& url) {
        opened << url;
        return true;
    };
    installHelp(*fx_->app);
    NavBar* bar = NavBar::of(player_);
    QVERIFY(bar);
    QVERIFY(keyUntil(Qt::Key_Tab, [bar](QWidget* w) { return bar->isAncestorOf(w); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(opened.size(), 1);
    QVERIFY(keyUntil(Qt::Key_Tab, [bar](QWidget* w) { return bar->isAncestorOf(w); }));
    QVERIFY(!player_->addingNew());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QVERIFY(player_->addingNew());
    QCOMPARE(inFront(), static_cast<QWidget*>(player_));
}

namespace {
enum class PanelClose {
    ResultUpdated,
    ResultCancelled,
    ResultEscaped,
    KnockoutCallMade,
    KnockoutCallCancelled,
    RoundRobinCallMade,
    RoundRobinCallCancelled,
    PartnerAdded,
    PartnerDeletionCancelled,
    EntryDeleted,
    EntryDeletionCancelled,
};
} // namespace

void TestWindowFocus::afterAPanelTheKeyboardIsBackOnTheSheet_data() {
    QTest::addColumn<PanelClose>("close");
    QTest::newRow("result panel: UPDATE") << PanelClose::ResultUpdated;
    QTest::newRow("result panel: CANCEL") << PanelClose::ResultCancelled;
    QTest::newRow("result panel: Escape") << PanelClose::ResultEscaped;
    QTest::newRow("knock-out call: Call") << PanelClose::KnockoutCallMade;
    QTest::newRow("knock-out call: Cancel") << PanelClose::KnockoutCallCancelled;
    QTest::newRow("round-robin call: Call") << PanelClose::RoundRobinCallMade;
    QTest::newRow("round-robin call: Cancel") << PanelClose::RoundRobinCallCancelled;
    QTest::newRow("Add Partner: partner added") << PanelClose::PartnerAdded;
    QTest::newRow("Delete Partner: Cancel") << PanelClose::PartnerDeletionCancelled;
    QTest::newRow("Delete Player/Entry: deleted") << PanelClose::EntryDeleted;
    QTest::newRow("Delete Player/Entry: Cancel") << PanelClose::EntryDeletionCancelled;
}

// Each panel the draws window opens from its sheets gives the keyboard back,
// when it closes, to the match box, cell or button it was opened from: never
// to a filter of the event list, which the next Space would untick.
void TestWindowFocus::afterAPanelTheKeyboardIsBackOnTheSheet() {
    QFETCH(PanelClose, close);
    addPairsAndAFullSheet();
    start();
    App& app = *fx_->app;
    const bool result = close == PanelClose::ResultUpdated ||
                        close == PanelClose::ResultCancelled || close == PanelClose::ResultEscaped;
    const bool knockoutCall =
        close == PanelClose::KnockoutCallMade || close == PanelClose::KnockoutCallCancelled;
    const bool partner =
        close == PanelClose::PartnerAdded || close == PanelClose::PartnerDeletionCancelled;
    const int event = result || knockoutCall ? MensSingles : partner ? MensPairs : WomensRoundRobin;
    if (result || knockoutCall) {
        Table& events = app.session.events();
        for (int n = 1; n <= 2; ++n)
            putKoBox(events, MensSingles, 8, 8 * (n - 1), {QStringLiteral("Al  Man%1").arg(n), n});
    }
    DrawsWindow* draws = drawsShowing(event);
    QVERIFY(draws);
    QCheckBox* filter = draws->chooserPanel->categoryBoxes[0];
    QCOMPARE(filter->text(), QStringLiteral("Mens Singles"));
    const bool filterTicked = filter->isChecked();
    KnockoutSheetView* sheet = draws->drawArea->knockoutSheet;
    RoundRobinSheetPanel* rrSheet = draws->drawArea->sheet(1);

    // What the panel was opened from, which has the keyboard back.
    QWidget* back = nullptr;
    switch (close) {
    case PanelClose::ResultUpdated:
    case PanelClose::ResultCancelled:
    case PanelClose::ResultEscaped: {
        // "Not Playing": OK goes on to the result.
        fx_->dialogs.answers = {Dialogs::Answer::Ok};
        QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->box(400)->rect.center());
        ResultPanel* panel = draws->matchBoxes->resultPanel;
        QVERIFY(panel->isVisible());
        if (close == PanelClose::ResultUpdated) {
            QTest::mouseClick(panel->firstEntryBox, Qt::LeftButton);
            QTest::mouseClick(panel->updateButton, Qt::LeftButton);
            QCOMPARE(app.session.events().toInt(Rows::koLineRow(MensSingles, 0),
                                                Rows::koGroupBase(4) + EV::KoPlayerNumber),
                     1);
        } else if (close == PanelClose::ResultCancelled) {
            QTest::mouseClick(panel->cancelButton, Qt::LeftButton);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QVERIFY(!panel->isVisible());
        back = sheet;
        break;
    }
    case PanelClose::KnockoutCallMade:
    case PanelClose::KnockoutCallCancelled: {
        draws->matchBoxes->callMenu->popup = [](CallMenu& menu, QPoint) { return menu.nextAction; };
        QTest::mouseClick(sheet, Qt::RightButton, {}, sheet->box(400)->rect.center());
        CallPanel* panel = draws->matchBoxes->callPanel;
        QVERIFY(panel->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel->courtList));
        QTest::mouseClick(close == PanelClose::KnockoutCallMade ? panel->callButton
                                                                : panel->cancelButton,
                          Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QCOMPARE(CourtMark::isNext(sheet->box(400)->text), close == PanelClose::KnockoutCallMade);
        back = sheet;
        break;
    }
    case PanelClose::RoundRobinCallMade:
    case PanelClose::RoundRobinCallCancelled: {
        draws->roundRobinBoxes->callMenu->popup = [](CallMenu& menu, QPoint) {
            return menu.nextAction;
        };
        QLineEdit* order = rrSheet->orderOfPlay->box(1);
        QTest::mouseClick(order, Qt::RightButton);
        CallPanel* panel = draws->roundRobinBoxes->callPanel;
        QVERIFY(panel->isVisible());
        QTest::mouseClick(close == PanelClose::RoundRobinCallMade ? panel->callButton
                                                                  : panel->cancelButton,
                          Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QCOMPARE(app.session.events().toInt(Rows::rrEntryRow(WomensRoundRobin, 1, 1),
                                            EV::RrCourtNext) > 0,
                 close == PanelClose::RoundRobinCallMade);
        back = order;
        break;
    }
    case PanelClose::PartnerAdded: {
        QPushButton* add = draws->drawArea->addPartnerButton;
        QTest::mouseClick(add, Qt::LeftButton);
        AddPanel* panel = draws->addPanel;
        QVERIFY(panel->isVisible());
        // The panel takes the keyboard, on its first list.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel->pairList->combo));
        DropCombo* players = panel->playerList->combo;
        choose(players, players->findData(12));
        QTest::mouseClick(panel->changeButton, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QCOMPARE(app.session.events().toInt(Rows::koLineRow(MensPairs, 16),
                                            Rows::koGroupBase(4) + EV::KoPartnerNumber),
                 12);
        back = add;
        break;
    }
    case PanelClose::PartnerDeletionCancelled: {
        QPushButton* remove = draws->drawArea->deletePartnerButton;
        QTest::mouseClick(remove, Qt::LeftButton);
        QVERIFY(draws->deletePanel->isVisible());
        QTest::mouseClick(draws->deletePanel->cancelButton, Qt::LeftButton);
        QVERIFY(!draws->deletePanel->isVisible());
        back = remove;
        break;
    }
    case PanelClose::EntryDeleted:
    case PanelClose::EntryDeletionCancelled: {
        QPushButton* remove = rrSheet->buttons->deleteEntryButton;
        QTest::mouseClick(remove, Qt::LeftButton);
        DeletePanel* panel = draws->deletePanel;
        QVERIFY(panel->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel->entryList->combo));
        if (close == PanelClose::EntryDeleted) {
            DropCombo* entries = panel->entryList->combo;
            choose(entries, entries->findData(8));
            QTest::mouseClick(panel->changeButton, Qt::LeftButton);
            QCOMPARE(app.session.events().toInt(Rows::rrSheetRow(WomensRoundRobin, 1),
                                                EV::RrSheetEntries),
                     3);
        } else {
            QTest::mouseClick(panel->cancelButton, Qt::LeftButton);
        }
        QVERIFY(!panel->isVisible());
        back = remove;
        break;
    }
    }
    QVERIFY(fx_->dialogs.titles().isEmpty() || fx_->dialogs.titles() == QStringList{"Not Playing"});
    QCoreApplication::processEvents();

    QCOMPARE(inFront(), static_cast<QWidget*>(draws));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus == back,
             focus ? qPrintable(focus->metaObject()->className() +
                                (QStringLiteral(" ") + focus->property("text").toString()))
                   : "none");
    if (back == sheet)
        QCOMPARE(sheet->currentBox(), 400);
    QCOMPARE(filter->isChecked(), filterTicked);
    QCOMPARE(draws->shownEvent(), event);
}

void TestWindowFocus::aKnockoutResultIsEnteredFromTheKeyboard_data() {
    QTest::addColumn<bool>("firstWins");
    QTest::newRow("the first entry marked by Space") << true;
    QTest::newRow("the second entry marked by Enter") << false;
}

// Tab to the sheet, the arrow keys to the match's winner box, Enter opens
// the result panel; Shift+Tab reaches each entry and Space or Enter marks
// it the winner; the score typed and Enter update the draw.
void TestWindowFocus::aKnockoutResultIsEnteredFromTheKeyboard() {
    QFETCH(bool, firstWins);
    start();
    App& app = *fx_->app;
    Table& events = app.session.events();
    for (int n = 1; n <= 2; ++n)
        putKoBox(events, MensSingles, 8, 8 * (n - 1), {QStringLiteral("Al  Man%1").arg(n), n});
    DrawsWindow* draws = drawsShowing(MensSingles);
    QVERIFY(draws);
    KnockoutSheetView* sheet = draws->drawArea->knockoutSheet;
    QVERIFY(keyUntil(Qt::Key_Tab, [sheet](QWidget* w) { return w == sheet; }));
    // The first round's first box, then the box its winner goes into.
    QCOMPARE(sheet->currentBox(), 800);
    QTest::keyClick(sheet, Qt::Key_Right);
    QCOMPARE(sheet->currentBox(), 400);
    // "Not Playing": Enter answers OK.
    fx_->dialogs.answers = {Dialogs::Answer::Ok};
    QTest::keyClick(sheet, Qt::Key_Return);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Not Playing"});
    ResultPanel* panel = draws->matchBoxes->resultPanel;
    QVERIFY(panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel->scoreBox));

    QTest::keyClick(panel->scoreBox, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel->secondEntryBox));
    if (firstWins) {
        QTest::keyClick(panel->secondEntryBox, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel->firstEntryBox));
        QTest::keyClick(panel->firstEntryBox, Qt::Key_Space);
        QCOMPARE(panel->winner(), ResultPanel::Winner::First);
        QTest::keyClick(panel->firstEntryBox, Qt::Key_Tab);
    } else {
        QTest::keyClick(panel->secondEntryBox, Qt::Key_Return);
        QCOMPARE(panel->winner(), ResultPanel::Winner::Second);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel->scoreBox));
    QTest::keyClicks(panel->scoreBox, "6-3");
    QTest::keyClick(panel->scoreBox, Qt::Key_Return);

    QVERIFY(!panel->isVisible());
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Not Playing"});
    const int row = Rows::koLineRow(MensSingles, 0);
    QCOMPARE(events.toInt(row, Rows::koGroupBase(4) + EV::KoPlayerNumber), firstWins ? 1 : 2);
    QCOMPARE(events.text(row, Rows::koGroupBase(4) + EV::KoMatchScore), QStringLiteral("6-3"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(sheet));
    QCOMPARE(sheet->currentBox(), 400);
}

void TestWindowFocus::aMatchIsCalledFromTheKeyboard_data() {
    QTest::addColumn<bool>("knockout");
    QTest::newRow("knock-out: the menu key on the winner's box") << true;
    QTest::newRow("round robin: the menu key on the order-of-play box") << false;
}

// Shift+Tab to the match, the menu key for the call menu, the call panel
// worked by Tab and Enter: the match is called, and the keyboard is back on the
// box the call began on.
void TestWindowFocus::aMatchIsCalledFromTheKeyboard() {
    QFETCH(bool, knockout);
    addPairsAndAFullSheet();
    start();
    App& app = *fx_->app;
    Table& events = app.session.events();
    for (int n = 1; n <= 2; ++n)
        putKoBox(events, MensSingles, 8, 8 * (n - 1), {QStringLiteral("Al  Man%1").arg(n), n});
    DrawsWindow* draws = drawsShowing(knockout ? MensSingles : WomensRoundRobin);
    QVERIFY(draws);
    KnockoutSheetView* sheet = draws->drawArea->knockoutSheet;
    QLineEdit* order = knockout ? nullptr : draws->drawArea->sheet(1)->orderOfPlay->box(1);
    QWidget* box = knockout ? static_cast<QWidget*>(sheet) : order;
    if (!knockout) {
        // The first sheet lies under the second: its button shows it alone.
        QPushButton* show = draws->drawArea->sheet(1)->buttons->showButton;
        QVERIFY(keyUntil(Qt::Key_Backtab, [show](QWidget* w) { return w == show; }));
        QTest::keyClick(show, Qt::Key_Space);
    }
    // Shift+Tab, by the bar, from the window's last controls back.
    QVERIFY(keyUntil(Qt::Key_Backtab, [box](QWidget* w) { return w == box; }));
    if (knockout) {
        QTest::keyClick(sheet, Qt::Key_Right);
        QCOMPARE(sheet->currentBox(), 400);
    }
    CallMenu* menu = knockout ? draws->matchBoxes->callMenu : draws->roundRobinBoxes->callMenu;
    MenuAnswers answers;
    answerMenu(*menu, answers, &CallMenu::nextAction);
    QTest::keyClick(box, Qt::Key_Menu);
    QCOMPARE(answers.raised, 1);
    CallPanel* panel = knockout ? draws->matchBoxes->callPanel : draws->roundRobinBoxes->callPanel;
    QVERIFY(panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel->courtList));
    QVERIFY(keyUntil(Qt::Key_Tab, [panel](QWidget* w) { return w == panel->callButton; }));
    QTest::keyClick(panel->callButton, Qt::Key_Return);

    QVERIFY(!panel->isVisible());
    QVERIFY(fx_->dialogs.titles().isEmpty());
    if (knockout)
        QVERIFY(CourtMark::isNext(sheet->box(400)->text));
    else
        QVERIFY(events.toInt(Rows::rrEntryRow(WomensRoundRobin, 1, 1), EV::RrCourtNext) > 0);
    QCOMPARE(QApplication::focusWidget(), box);
    if (knockout)
        QCOMPARE(sheet->currentBox(), 400);
}

namespace {
enum class ButtonCase { Compile, CloseAndCompile, SaveAndSort };
} // namespace

void TestWindowFocus::enterPressesTheButtonThatHasTheKeyboard_data() {
    QTest::addColumn<ButtonCase>("button");
    QTest::newRow("schedule: COMPILE") << ButtonCase::Compile;
    QTest::newRow("schedule: Close and Compile") << ButtonCase::CloseAndCompile;
    QTest::newRow("player: Save Player & Sort") << ButtonCase::SaveAndSort;
}

// Enter presses the button that has the keyboard, as Space does.
void TestWindowFocus::enterPressesTheButtonThatHasTheKeyboard() {
    QFETCH(ButtonCase, button);
    App& app = *fx_->app;
    // Men 1 to 4 in the knock-out's first round; for the list of players in
    // several events, man 1 on the round robin's sheet too.
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        for (int n = 1; n <= 4; ++n)
            putKoBox(events, MensSingles, 8, 8 * (n - 1), {QStringLiteral("Al  Man%1").arg(n), n});
        tx.commit();
    }
    if (button == ButtonCase::CloseAndCompile) {
        app.session.players().set(rowOfPlayer(app, 1), Rows::enteredEventField(2),
                                  WomensRoundRobin);
        makeRoundRobinSheets(app, WomensRoundRobin, {{{5}, {6}, {1}}}, 3);
        app.session.events().set(Rows::rrSheetRow(WomensRoundRobin, 2), EV::RrSheetUsed, 0);
    }
    start();
    QPushButton* press = nullptr;
    std::function<bool()> pressed;
    if (button == ButtonCase::SaveAndSort) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QVERIFY(player_->addingNew());
        QTest::keyClicks(QApplication::focusWidget(), "Abbot");
        press = player_->saveButton;
        pressed = [this] { return !player_->addingNew(); };
    } else {
        QTest::mouseClick(player_->navBar->button(WinId::PreShed), Qt::LeftButton);
        ScheduleWindow* schedule = scheduleWindow(app);
        QVERIFY(schedule);
        QTabBar* tabs = schedule->tabs->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(ScheduleWindow::SetupPage).center());
        tick(schedule->setup->categoryBoxes[0]);
        tick(schedule->setup->categoryBoxes[1]);
        choose(schedule->setup->courtsList, 1);
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(ScheduleWindow::AutoPage).center());
        press = schedule->autoTab->compileButton;
        // The compile placed matches in the automatic grid.
        pressed = [this, schedule] {
            const Table& sch = fx_->app->session.schedule();
            bool placed = false;
            for (int slot = 1; slot <= 300 && !placed; ++slot)
                placed = !sch.isEmpty(Rows::schAutoRow(slot), Rows::schCourtField(1));
            return placed && !schedule->multiEventListShown();
        };
        if (button == ButtonCase::CloseAndCompile) {
            // The list of players in several events waits, its button
            // holding the keyboard.
            tick(schedule->autoTab->separateBox);
            QTest::mouseClick(press, Qt::LeftButton);
            QVERIFY(schedule->multiEventListShown());
            press = schedule->autoTab->multiEventPanel()->closeAndCompileButton;
        }
    }
    press->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(press));
    QVERIFY(!pressed());
    QTest::keyClick(press, Qt::Key_Return);
    QVERIFY(pressed());
}

namespace {
enum class Panel { AddClub, DrawSetup, SchedulePrint, StartUp };
enum class Opener { None, AddClub, SetupDraw, AutoPrint, ManualPrint, Statistics };
enum class Closing { Ok, Enter, Cancel, Escape, Press };
} // namespace

void TestWindowFocus::aPanelOpenedByKeysTakesTheKeyboardAndGivesItBack_data() {
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<Opener>("opener");
    // The event the draw is set up for.
    QTest::addColumn<int>("event");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<QStringList>("titles");
    const QStringList none;
    QTest::newRow("ADD CLUB: OK") << Panel::AddClub << Opener::AddClub << 0 << "Hillside"
                                  << Closing::Ok << none;
    QTest::newRow("ADD CLUB: Enter")
        << Panel::AddClub << Opener::AddClub << 0 << "Hillside" << Closing::Enter << none;
    QTest::newRow("ADD CLUB: OK with no name")
        << Panel::AddClub << Opener::AddClub << 0 << "" << Closing::Ok << QStringList{"No Name"};
    QTest::newRow("ADD CLUB: Cancel")
        << Panel::AddClub << Opener::AddClub << 0 << "Hillside" << Closing::Cancel << none;
    QTest::newRow("ADD CLUB: Escape")
        << Panel::AddClub << Opener::AddClub << 0 << "Hillside" << Closing::Escape << none;
    QTest::newRow("SETUP AN EVENT, knock-out: Make Draw")
        << Panel::DrawSetup << Opener::SetupDraw << MensSingles << "" << Closing::Press << none;
    QTest::newRow("SETUP AN EVENT, knock-out: Cancel")
        << Panel::DrawSetup << Opener::SetupDraw << MensSingles << "" << Closing::Cancel << none;
    // The round robin's draw is made: asked before it is set up again.
    QTest::newRow("SETUP AN EVENT, round robin: Escape")
        << Panel::DrawSetup << Opener::SetupDraw << WomensRoundRobin << "" << Closing::Escape
        << QStringList{"Warning"};
    QTest::newRow("schedule PRINT: Print Report")
        << Panel::SchedulePrint << Opener::AutoPrint << 0 << "" << Closing::Press << none;
    QTest::newRow("schedule PRINT: Cancel")
        << Panel::SchedulePrint << Opener::AutoPrint << 0 << "" << Closing::Cancel << none;
    QTest::newRow("schedule PRINT: Escape")
        << Panel::SchedulePrint << Opener::AutoPrint << 0 << "" << Closing::Escape << none;
    QTest::newRow("manual schedule PRINT: Escape")
        << Panel::SchedulePrint << Opener::ManualPrint << 0 << "" << Closing::Escape << none;
    QTest::newRow("Print Event Statistics: Cancel")
        << Panel::SchedulePrint << Opener::Statistics << 0 << "" << Closing::Cancel << none;
    QTest::newRow("start-up panel: CLOSE")
        << Panel::StartUp << Opener::None << 0 << "" << Closing::Press << none;
    QTest::newRow("start-up panel: Escape")
        << Panel::StartUp << Opener::None << 0 << "" << Closing::Escape << none;
}

// Each panel opened from the keyboard takes it, on its first control, where
// the director sees it; closed by its OK, Cancel or Escape it gives the
// keyboard back to the control it was opened from (ADD CLUB: to Club, where
// the club is chosen), in the same window, in front.
void TestWindowFocus::aPanelOpenedByKeysTakesTheKeyboardAndGivesItBack() {
    QFETCH(Panel, panel);
    QFETCH(Opener, opener);
    QFETCH(int, event);
    QFETCH(QString, typed);
    QFETCH(Closing, closing);
    QFETCH(QStringList, titles);
    const bool startUpPanel = panel == Panel::StartUp;
    if (startUpPanel)
        fx_->app->session.entryFees().set(Rows::Settings, EF::SplashAutoClose, 0);
    start();
    App& app = *fx_->app;
    fx_->dialogs.answers = {Dialogs::Answer::Ok};

    // The window, the control the panel opens from, the panel and the
    // control it takes the keyboard on.
    QWidget* working = player_;
    QWidget* from = nullptr;
    QWidget* shown = nullptr;
    QWidget* first = nullptr;
    QAbstractButton* ok = nullptr;
    QAbstractButton* cancel = nullptr;
    QWidget* back = nullptr;
    ScheduleWindow* schedule = nullptr;
    switch (panel) {
    case Panel::AddClub: {
        // The start-up panel, which lies over the ADD CLUB box, goes first,
        // as the director puts it away (its buttons are out of Tab's way
        // while it covers them).
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(player_->startup->isHidden());
        PlayerDetailsPanel* details = player_->details;
        from = details->addClubButton;
        shown = details->addClubFrame;
        first = details->newClubEdit;
        ok = details->addClubOkButton;
        cancel = details->addClubCancelButton;
        back = details->clubCombo;
        break;
    }
    case Panel::DrawSetup: {
        DrawsWindow* draws = drawsShowing(event);
        QVERIFY(draws);
        working = draws;
        DrawSetupPanel* setup = draws->setupPanel;
        from = draws->summaryPanel->setupDrawButton;
        shown = setup;
        first = event == MensSingles ? static_cast<QWidget*>(setup->separateSeeds)
                                     : setup->sheetEntries[0];
        ok = setup->makeDrawButton;
        cancel = setup->cancelButton;
        back = from;
        break;
    }
    case Panel::SchedulePrint: {
        QTest::mouseClick(player_->navBar->button(WinId::PreShed), Qt::LeftButton);
        schedule = scheduleWindow(app);
        QVERIFY(schedule);
        working = schedule;
        const ScheduleWindow::Page page = opener == Opener::AutoPrint ? ScheduleWindow::AutoPage
                                          : opener == Opener::ManualPrint
                                              ? ScheduleWindow::ManualPage
                                              : ScheduleWindow::SetupPage;
        QTabBar* tabs = schedule->tabs->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        QCOMPARE(schedule->tabs->currentIndex(), static_cast<int>(page));
        if (page == ScheduleWindow::ManualPage) {
            // The list of matches to place by hand comes up beside the grid.
            ManualSelectionDialog* list = schedule->manualSelection();
            QTRY_VERIFY(list->isVisible());
            QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(frame_.get()));
        }
        from = opener == Opener::AutoPrint     ? schedule->autoTab->printButton
               : opener == Opener::ManualPrint ? schedule->manualTab->printButton
                                               : schedule->setup->statisticsButton;
        PrintPanel* print = schedule->printPanel();
        shown = print;
        first = opener == Opener::Statistics ? static_cast<QWidget*>(print->duplexBox)
                                             : print->choiceList;
        ok = print->printButton;
        cancel = print->cancelButton;
        back = from;
        break;
    }
    case Panel::StartUp: {
        StartupPanel* startup = player_->startup;
        shown = startup;
        first = startup->closeButton;
        ok = startup->closeButton;
        break;
    }
    }
    QVERIFY(working->isVisible());
    QCOMPARE(inFront(), working);
    QTRY_VERIFY(!app.shared.loading);
    QWidget* before = QApplication::focusWidget();
    if (from) {
        // To the opener by Tab, and Space.
        QVERIFY(keyUntil(Qt::Key_Tab, [from](QWidget* w) { return w == from; }));
        QTest::keyClick(from, Qt::Key_Space);
    } else {
        // The start-up panel waits for CLOSE; the keyboard was in the window.
        QTRY_VERIFY(first->isVisible());
        QVERIFY(before && working->isAncestorOf(before));
    }
    QVERIFY(shown->isVisible());
    if (panel == Panel::SchedulePrint) {
        // The preview paints its pages once shown, and fits them to its
        // size as it is laid out: the first control keeps the keyboard
        // after that too.
        PagePreview* preview = schedule->printPanel()->preview();
        QTRY_VERIFY(preview->view && preview->view->isVisible());
        QTRY_VERIFY(preview->view->pageCount() > 0);
        QTRY_COMPARE(preview->pageBox->suffix(),
                     QStringLiteral(" of %1").arg(preview->view->pageCount()));
        QCoreApplication::processEvents();
    }
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus == first, focus ? focus->metaObject()->className() : "none");
    QVERIFY(first->isVisible());
    if (!from) {
        // The control the panel took the keyboard from has it back.
        back = before;
        QVERIFY(back != first);
    }

    if (!typed.isEmpty())
        QTest::keyClicks(first, typed);
    FocusWatch watch(frame_->stack());
    switch (closing) {
    case Closing::Ok:
        QVERIFY(keyUntil(Qt::Key_Tab, [ok](QWidget* w) { return w == ok; }));
        QTest::keyClick(ok, Qt::Key_Space);
        break;
    case Closing::Enter:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case Closing::Press:
        QVERIFY(keyUntil(Qt::Key_Tab, [ok](QWidget* w) { return w == ok; }));
        QTest::keyClick(ok, Qt::Key_Return);
        break;
    case Closing::Cancel:
        QVERIFY(keyUntil(Qt::Key_Tab, [cancel](QWidget* w) { return w == cancel; }));
        QTest::keyClick(cancel, Qt::Key_Space);
        break;
    case Closing::Escape:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    }
    QCoreApplication::processEvents();
    QVERIFY(shown->isHidden());
    if (opener == Opener::ManualPrint) {
        // The list of matches to place by hand, out of sight while the
        // panel was open, is back, the frame still in front.
        ManualSelectionDialog* list = schedule->manualSelection();
        QVERIFY(list->isVisible());
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(frame_.get()));
    }
    QCOMPARE(fx_->dialogs.titles(), titles);
    QCOMPARE(inFront(), working);
    QVERIFY(watch.fronts().isEmpty());
    focus = QApplication::focusWidget();
    QVERIFY2(focus == back,
             focus ? qPrintable(focus->metaObject()->className() +
                                (QStringLiteral(" ") + focus->property("text").toString()))
                   : "none");
    QVERIFY(back->isVisible());
    // What the closing did.
    if (panel == Panel::AddClub)
        QCOMPARE(player_->details->clubCombo->findText("Hillside") >= 0,
                 !typed.isEmpty() && (closing == Closing::Ok || closing == Closing::Enter));
    if (panel == Panel::SchedulePrint)
        QCOMPARE(fx_->printed.size(), closing == Closing::Press ? size_t(1) : size_t(0));
}

namespace {
enum class FrameGesture { CtrlTab, CtrlShiftTab, CtrlF4, CtrlW, TitleBarMenu, TitleBarDoubleClick };
} // namespace

void TestWindowFocus::theFramesOwnWindowGesturesChangeNoWindow_data() {
    QTest::addColumn<WinId>("window");
    QTest::addColumn<FrameGesture>("gesture");
    const std::pair<const char*, FrameGesture> gestures[] = {
        {"Ctrl+Tab", FrameGesture::CtrlTab},
        {"Ctrl+Shift+Tab", FrameGesture::CtrlShiftTab},
        {"Ctrl+F4", FrameGesture::CtrlF4},
        {"Ctrl+W", FrameGesture::CtrlW},
        {"the title bar's menu", FrameGesture::TitleBarMenu},
        {"a double-click on the title bar", FrameGesture::TitleBarDoubleClick}};
    for (const auto& [name, gesture] : gestures) {
        QTest::addRow("adding a player: %s", name) << WinId::Player << gesture;
        QTest::addRow("draws: %s", name) << WinId::Draws << gesture;
    }
}

// While a player is being added, or in another window, the frame's own ways
// of changing, closing or restoring a child window (its window-cycling
// keys, its close keys, the child's title bar) do nothing: a window changes
// only by the bar, which refuses to leave an unfinished player.
void TestWindowFocus::theFramesOwnWindowGesturesChangeNoWindow() {
    QFETCH(WinId, window);
    QFETCH(FrameGesture, gesture);
    start();
    // The draws window (made behind at start-up) and the set-up window are
    // loaded behind the window worked in.
    QTest::mouseClick(player_->navBar->button(WinId::Setup), Qt::LeftButton);
    SetupWindow* setup = setupWindow(*fx_->app);
    QVERIFY(setup);
    QCOMPARE(inFront(), static_cast<QWidget*>(setup));
    QTRY_VERIFY(!fx_->app->shared.loading);
    QTest::mouseClick(NavBar::of(setup)->button(window), Qt::LeftButton);
    QWidget* working = fx_->app->windows().loaded(window);
    QVERIFY(working);
    QCOMPARE(inFront(), working);
    // The windows stand in the frame's stack, each on a page of its own,
    // with no frame, title or buttons of their own; the window worked in
    // fills its page, at least at its designed size.
    QVERIFY(frame_->findChildren<QMdiSubWindow*>().isEmpty());
    const QList<QWidget*> windows =
        frame_->stack()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(windows.size() >= 4);

    // How each window stands.
    const auto states = [&windows] {
        QList<std::pair<Qt::WindowStates, bool>> out;
        for (QWidget* w : windows)
            out.push_back({w->windowState(), w->isVisible()});
        return out;
    };
    QTRY_VERIFY(fillsItsPage(*frame_->stack(), working));
    QVERIFY(focusIn(working));
    QWidget* typing = QApplication::focusWidget();
    if (window == WinId::Player) {
        QTest::keyClick(typing, Qt::Key_F5);
        QVERIFY(player_->addingNew());
        typing = QApplication::focusWidget();
        QVERIFY(focusIn(player_));
        QTest::keyClicks(typing, "Zed");
    }
    const auto before = states();

    FocusWatch watch(frame_->stack());
    // Where a child window's title bar would stand: the top edge of the
    // window's page, just below its bar, where no control is.
    const QPoint titleBar =
        working->mapFrom(frame_->stack()->pageOf(working)->viewport(), QPoint(2, 2));
    const QWidget* there = working->childAt(titleBar);
    QVERIFY(!there || there->focusPolicy() == Qt::NoFocus);
    switch (gesture) {
    case FrameGesture::CtrlTab:
        QTest::keyClick(typing, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyRelease(typing, Qt::Key_Control);
        break;
    case FrameGesture::CtrlShiftTab:
        QTest::keyClick(typing, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyRelease(typing, Qt::Key_Control);
        break;
    case FrameGesture::CtrlF4:
        QTest::keyClick(typing, Qt::Key_F4, Qt::ControlModifier);
        break;
    case FrameGesture::CtrlW:
        QTest::keyClick(typing, Qt::Key_W, Qt::ControlModifier);
        break;
    case FrameGesture::TitleBarMenu: {
        // A right-click there, through the desktop's window; a
        // menu that came up is noted and closed.
        bool menuShown = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&menuShown] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menuShown = true;
                popup->close();
            }
        });
        const QPoint at = working->mapTo(frame_.get(), titleBar);
        QTest::mouseMove(frame_->windowHandle(), at);
        // Each turn of the event loop, the menu's own included.
        closer.start(0);
        QTest::mouseClick(frame_->windowHandle(), Qt::RightButton, {}, at);
        QCoreApplication::processEvents();
        closer.stop();
        QVERIFY(!menuShown);
        QVERIFY(!QApplication::activePopupWidget());
        break;
    }
    case FrameGesture::TitleBarDoubleClick: {
        // Pointed at and double-clicked, through the desktop's window.
        const QPoint at = working->mapTo(frame_.get(), titleBar);
        QTest::mouseMove(frame_->windowHandle(), at);
        QTest::mouseClick(frame_->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(frame_->windowHandle(), Qt::LeftButton, {}, at);
        break;
    }
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Every window still there as it was, the window worked in in front
    // with the keyboard where it was.
    QCOMPARE(frame_->stack()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly),
             windows);
    QCOMPARE(states(), before);
    QCOMPARE(inFront(), working);
    QVERIFY(watch.fronts().isEmpty());
    QCOMPARE(watch.strayFocus({working}), nullptr);
    QCOMPARE(QApplication::focusWidget(), typing);
    QCOMPARE(player_->addingNew(), window == WinId::Player);
    QVERIFY(fx_->dialogs.messages().empty());
}

void TestWindowFocus::arrivalOnATabLeavesTheKeyboardWhereAStrayKeyStoresNothing_data() {
    QTest::addColumn<WinId>("window");
    QTest::addColumn<int>("tab");
    for (int tab = 0; tab < 4; ++tab) {
        QTest::addRow("schedule, tab %d", tab) << WinId::PreShed << tab;
        QTest::addRow("set-up, tab %d", tab) << WinId::Setup << tab;
    }
}

// From a player just added, the keyboard on Surname, the director brings a
// window up by its bar and clicks one of its tabs (another first, when the
// tab is in front already), then presses the arrows and Page Up and Down as
// a hand on the keyboard might: the keyboard is on a control where such a
// key stores nothing (the tab bar, a button, a list), and the file has not
// changed.
void TestWindowFocus::arrivalOnATabLeavesTheKeyboardWhereAStrayKeyStoresNothing() {
    QFETCH(WinId, window);
    QFETCH(int, tab);
    start();
    App& app = *fx_->app;
    QTest::mouseClick(player_->newButton, Qt::LeftButton);
    QLineEdit* surname = player_->details->detailEdits[Detail::Surname];
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(surname));
    QTest::keyClicks(surname, QStringLiteral("Newman"));
    QTest::keyClick(surname, Qt::Key_F6);
    QVERIFY(!player_->addingNew());
    QTest::mouseClick(player_->navBar->button(window), Qt::LeftButton);
    QWidget* shown = app.windows().loaded(window);
    QVERIFY(shown);
    QCOMPARE(inFront(), shown);
    QTabWidget* tabs = window == WinId::PreShed ? static_cast<ScheduleWindow*>(shown)->tabs
                                                : static_cast<SetupWindow*>(shown)->tabs;
    QTabBar* bar = tabs->tabBar();
    // Another tab first, the keyboard taken into it by Tab.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->tabRect((tab + 1) % tabs->count()).center());
    QTRY_VERIFY(!app.shared.loading);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
    QCOMPARE(tabs->currentIndex(), tab);
    QVERIFY(fx_->dialogs.messages().empty());
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && shown->isAncestorOf(focus));
    const QString where = QString::fromLatin1(focus->metaObject()->className());
    QVERIFY2(qobject_cast<QTabBar*>(focus) || qobject_cast<QAbstractButton*>(focus) ||
                 qobject_cast<QAbstractItemView*>(focus),
             qPrintable(where));
    const auto before = storedSettings();
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::keyClick(QApplication::focusWidget(), key);
    QVERIFY2(storedSettings() == before, qPrintable(where));
}

void TestWindowFocus::aWindowComeBackToTakesTheKeyboardOffItsBoxes_data() {
    QTest::addColumn<WinId>("window");
    QTest::newRow("schedule: Set The Start Time") << WinId::PreShed;
    QTest::newRow("set-up: the number of events") << WinId::Setup;
}

// The director worked in a box of a tabbed window (the day's start, the
// number of events), went to the player window by the bar and comes back
// by the bar: the keyboard is on the window's tabs, where the arrows store
// nothing, not in the box he left.
void TestWindowFocus::aWindowComeBackToTakesTheKeyboardOffItsBoxes() {
    QFETCH(WinId, window);
    start();
    App& app = *fx_->app;
    QTest::mouseClick(player_->navBar->button(window), Qt::LeftButton);
    QWidget* shown = app.windows().loaded(window);
    QVERIFY(shown);
    QTRY_VERIFY(!app.shared.loading);
    QWidget* box = nullptr;
    NavBar* bar = nullptr;
    QTabWidget* tabs = nullptr;
    if (window == WinId::PreShed) {
        auto* schedule = static_cast<ScheduleWindow*>(shown);
        box = schedule->setup->dayStartBox;
        bar = schedule->navBar;
        tabs = schedule->tabs;
    } else {
        auto* setup = static_cast<SetupWindow*>(shown);
        box = setup->eventsPanel->numberOfEventsEdit;
        bar = setup->navBar;
        tabs = setup->tabs;
    }
    tabs->setCurrentIndex(0);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::mouseClick(bar->button(WinId::Player), Qt::LeftButton);
    QCOMPARE(inFront(), static_cast<QWidget*>(player_));
    QTest::mouseClick(player_->navBar->button(window), Qt::LeftButton);
    QCOMPARE(inFront(), shown);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tabs->tabBar()));
    const auto before = storedSettings();
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::keyClick(QApplication::focusWidget(), key);
    QVERIFY(storedSettings() == before);
    QVERIFY(fx_->dialogs.messages().empty());
}

std::vector<QVariantList> TestWindowFocus::storedSettings() const {
    std::vector<QVariantList> rows;
    for (const char* table : {"EntryFees", "sch", "PlayerData"}) {
        const auto some =
            fileRows(fx_->dbPath(),
                     QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
        rows.insert(rows.end(), some.begin(), some.end());
    }
    return rows;
}

void TestWindowFocus::afterAnEntryIsDeletedAStrayKeyChangesNothing_data() {
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("slot");
    QTest::newRow("the only entry") << 1 << 0;
    QTest::newRow("the second of two entries") << 2 << 1;
    QTest::newRow("the first of two entries") << 2 << 0;
}

// Aaron's entry is deleted from the keyboard (Tab to its Delete, Space, the
// question answered): the keyboard is left where a stray key changes
// nothing, never on an event list, where an arrow would enter an event.
void TestWindowFocus::afterAnEntryIsDeletedAStrayKeyChangesNothing() {
    QFETCH(int, events);
    QFETCH(int, slot);
    App& app = *fx_->app;
    constexpr int Plate = 4, Veterans = 5, Aaron = 8;
    defineEvents(app, {{Plate, "Mens Plate", 0, 1}, {Veterans, "Mens Veterans", 0, 1}});
    const QList<int> entered = events == 1 ? QList<int>{Plate} : QList<int>{Plate, Veterans};
    addPlayers(app, {entrant(Aaron, "Aaron", "Al", "", 0, "Multiple", entered)});
    start();
    QTest::keyClicks(QApplication::focusWidget(), "aaron");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(app.shared.shownPlayerNumber, Aaron);
    EntriesPanel* entries = player_->entries;
    QPushButton* del = entries->withdrawButtons[size_t(slot)];
    QVERIFY(keyUntil(Qt::Key_Tab, [del](QWidget* w) { return w == del; }));
    fx_->dialogs.answers = {Dialogs::Answer::Yes};
    QTest::keyClick(del, Qt::Key_Space);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(1));
    int stillEntered = 0;
    for (int k = 1; k <= EntriesPanel::SlotCount; ++k)
        stillEntered += storedPlayerCell(*fx_, Aaron, Rows::enteredEventField(k)).toInt() != 0;
    QCOMPARE(stillEntered, events - 1);
    // The record shown again, its events listed once more by its follow-up.
    QTRY_VERIFY(!player_->recordFollowUpTimer.isActive());
    QVERIFY(!app.shared.recordLoading);

    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && focusIn(player_));
    for (size_t s = 0; s < EntriesPanel::SlotCount; ++s) {
        QVERIFY2(focus != entries->eventCombos[s], qPrintable(QString::number(s)));
        QVERIFY2(focus != entries->partnerCombos[s], qPrintable(QString::number(s)));
    }
    const std::vector<QVariantList> before = storedSettings();
    fx_->dialogs.clear();
    fx_->dialogs.answerAsEnter = true;
    for (const Qt::Key key :
         {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Return, Qt::Key_X})
        QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(storedSettings(), before);
    for (const ScriptedDialogs::Shown& asked : fx_->dialogs.messages())
        QCOMPARE(asked.enterAnswer, Dialogs::keepingAnswer(asked.buttons));
}

void TestWindowFocus::prepareForPanels() {
    App& app = *fx_->app;
    addPlayers(app, {entrant(8, "Woman8", "Bea", "", 1, "Multiple", {WomensRoundRobin})});
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        for (int n = 1; n <= 2; ++n)
            putKoBox(events, MensSingles, 8, 8 * (n - 1), {QStringLiteral("Al  Man%1").arg(n), n});
        // The first sheet's entries by name, to be deleted from.
        for (int p = 1; p <= 2; ++p)
            putRrEntry(events, WomensRoundRobin, 1, p,
                       {QStringLiteral("Bea Woman%1").arg(p + 4), p + 4});
        tx.commit();
    }
    // Both men of the first match here, to be called; one on the mailing
    // list, for its labels.
    Table& players = app.session.players();
    players.set(rowOfPlayer(app, 2), PD::CheckedIn, 1);
    players.set(rowOfPlayer(app, 1), PD::MailingList, 1);
    // The start-up panel waits for CLOSE, as the director may leave it.
    app.session.entryFees().set(Rows::Settings, EF::SplashAutoClose, 0);
}

void TestWindowFocus::openPanel(OpenPanel kind, QWidget*& window, QWidget*& panel) {
    App& app = *fx_->app;
    const auto openByClick = [](QWidget* opener) {
        QVERIFY(opener && opener->isVisible());
        QTest::mouseClick(opener, Qt::LeftButton);
    };
    switch (kind) {
    case OpenPanel::KnockoutResult:
    case OpenPanel::Call: {
        DrawsWindow* draws = drawsShowing(MensSingles);
        QVERIFY(draws);
        window = draws;
        KnockoutSheetView* sheet = draws->drawArea->knockoutSheet;
        QVERIFY(keyUntil(Qt::Key_Tab, [sheet](QWidget* w) { return w == sheet; }));
        QTest::keyClick(sheet, Qt::Key_Right);
        QCOMPARE(sheet->currentBox(), 400);
        if (kind == OpenPanel::KnockoutResult) {
            fx_->dialogs.answers = {Dialogs::Answer::Ok};
            QTest::keyClick(sheet, Qt::Key_Return);
            panel = draws->matchBoxes->resultPanel;
        } else {
            MenuAnswers answers;
            answerMenu(*draws->matchBoxes->callMenu, answers, &CallMenu::nextAction);
            QTest::keyClick(sheet, Qt::Key_Menu);
            panel = draws->matchBoxes->callPanel;
        }
        break;
    }
    case OpenPanel::LateEntry:
    case OpenPanel::LateDeletion: {
        DrawsWindow* draws = drawsShowing(WomensRoundRobin);
        QVERIFY(draws);
        window = draws;
        SheetButtons* buttons =
            draws->drawArea->sheet(kind == OpenPanel::LateEntry ? 2 : 1)->buttons;
        openByClick(kind == OpenPanel::LateEntry ? buttons->addEntryButton
                                                 : buttons->deleteEntryButton);
        panel = kind == OpenPanel::LateEntry ? static_cast<QWidget*>(draws->addPanel)
                                             : draws->deletePanel;
        break;
    }
    case OpenPanel::DrawSetup:
    case OpenPanel::SingleEvents:
    case OpenPanel::FinderPreview: {
        DrawsWindow* draws = drawsShowing(MensSingles);
        QVERIFY(draws);
        window = draws;
        if (kind == OpenPanel::DrawSetup) {
            openByClick(draws->summaryPanel->setupDrawButton);
            panel = draws->setupPanel;
        } else if (kind == OpenPanel::SingleEvents) {
            openByClick(draws->chooserPanel->individualEventsButton);
            panel = draws->grid;
        } else {
            openByClick(draws->finderPanel->previewButton);
            panel = draws->previewFrame;
        }
        break;
    }
    case OpenPanel::Clearing:
    case OpenPanel::AddClub:
    case OpenPanel::AddClubOverStartUp:
        window = player_;
        // The start-up panel, waiting for CLOSE over the controls.
        for (int tick = 0; tick < 20; ++tick)
            player_->startup->advanceProgress();
        QVERIFY(player_->startup->isVisible());
        // Put away first, but where ADD CLUB is opened beside it.
        if (kind != OpenPanel::AddClubOverStartUp) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(player_->startup->isHidden());
        }
        if (kind == OpenPanel::Clearing) {
            openByClick(player_->checkIn->resetAndClearButton);
            panel = player_->clearingIfMade();
        } else {
            openByClick(player_->details->addClubButton);
            panel = player_->details->addClubFrame;
        }
        break;
    case OpenPanel::SchedulePrint:
    case OpenPanel::SavedSchedules:
    case OpenPanel::Priorities: {
        QTest::mouseClick(player_->navBar->button(WinId::PreShed), Qt::LeftButton);
        ScheduleWindow* schedule = scheduleWindow(app);
        QVERIFY(schedule);
        window = schedule;
        QTRY_VERIFY(!app.shared.loading);
        const ScheduleWindow::Page page =
            kind == OpenPanel::Priorities ? ScheduleWindow::SetupPage : ScheduleWindow::AutoPage;
        QTabBar* tabs = schedule->tabs->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        if (kind == OpenPanel::SchedulePrint) {
            openByClick(schedule->autoTab->printButton);
            panel = schedule->printPanel();
        } else if (kind == OpenPanel::SavedSchedules) {
            openByClick(schedule->autoTab->selectScheduleButton);
            panel = schedule->savedSchedules;
        } else {
            openByClick(schedule->setup->priorityButton);
            for (EventTickPanel* ticks : schedule->findChildren<EventTickPanel*>())
                if (ticks->isVisible())
                    panel = ticks;
        }
        break;
    }
    case OpenPanel::AddCountry:
    case OpenPanel::EventsList:
    case OpenPanel::Labels: {
        QTest::mouseClick(player_->navBar->button(WinId::Setup), Qt::LeftButton);
        SetupWindow* setup = setupWindow(app);
        QVERIFY(setup);
        window = setup;
        QTRY_VERIFY(!app.shared.loading);
        QWidget* page = kind == OpenPanel::AddCountry   ? static_cast<QWidget*>(setup->clubPanel)
                        : kind == OpenPanel::EventsList ? static_cast<QWidget*>(setup->eventsPanel)
                                                        : setup->databasePanel;
        QTabBar* tabs = setup->tabs->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(setup->tabs->indexOf(page)).center());
        QCOMPARE(setup->tabs->currentWidget(), page);
        if (kind == OpenPanel::AddCountry) {
            openByClick(setup->clubPanel->addCountryButton);
            panel = setup->clubPanel->nameEntryBox;
        } else if (kind == OpenPanel::EventsList) {
            openByClick(setup->eventsPanel->eventsListButton);
            panel = setup->eventsListPreview;
        } else {
            openByClick(setup->databasePanel->previewLabelsButton);
            panel = setup->labelsPreview;
        }
        break;
    }
    }
    QVERIFY(window && panel);
    QCOMPARE(inFront(), window);
    QTRY_VERIFY(panel->isVisible());
}

void TestWindowFocus::anOpenPanelKeepsTheKeyboardAndItsWindow_data() {
    QTest::addColumn<OpenPanel>("kind");
    QTest::newRow("draws: knock-out result") << OpenPanel::KnockoutResult;
    QTest::newRow("draws: call") << OpenPanel::Call;
    QTest::newRow("draws: late entry") << OpenPanel::LateEntry;
    QTest::newRow("draws: late deletion") << OpenPanel::LateDeletion;
    QTest::newRow("draws: SETUP AN EVENT") << OpenPanel::DrawSetup;
    QTest::newRow("draws: single events") << OpenPanel::SingleEvents;
    QTest::newRow("draws: the finder's preview") << OpenPanel::FinderPreview;
    QTest::newRow("player: clearing") << OpenPanel::Clearing;
    QTest::newRow("player: ADD CLUB") << OpenPanel::AddClub;
    QTest::newRow("player: ADD CLUB beside the start-up panel") << OpenPanel::AddClubOverStartUp;
    QTest::newRow("schedule: PRINT") << OpenPanel::SchedulePrint;
    QTest::newRow("schedule: saved schedules") << OpenPanel::SavedSchedules;
    QTest::newRow("schedule: priorities") << OpenPanel::Priorities;
    QTest::newRow("setup: a country added") << OpenPanel::AddCountry;
    QTest::newRow("setup: the labels' preview") << OpenPanel::Labels;
}

// A panel opened over a window holds the director there until it closes:
// it stands in front of every other panel of the window, it takes the
// keyboard as it opens, and Tab and Shift+Tab go round its controls alone,
// each of them in sight, never to the bar or the window beneath. Closed by
// Escape, the bar goes on again.
void TestWindowFocus::anOpenPanelKeepsTheKeyboardAndItsWindow() {
    QFETCH(OpenPanel, kind);
    prepareForPanels();
    start();
    QWidget* window = nullptr;
    QWidget* panel = nullptr;
    openPanel(kind, window, panel);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(focusIn(panel));
    // The panel stands in front: each of its controls shows at its middle.
    const auto seen = [window](QWidget* w) {
        QWidget* there = window->childAt(w->mapTo(window, w->rect().center()));
        return there && (there == w || w->isAncestorOf(there));
    };
    const auto describe = [](QWidget* w) {
        return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
               w->property("text").toString();
    };
    for (QWidget* w : panel->findChildren<QWidget*>())
        if (w->isVisible() && w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
            QVERIFY2(seen(w), qPrintable(describe(w)));

    const auto describeFocus = [] {
        QWidget* w = QApplication::focusWidget();
        return w ? QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                       w->property("text").toString()
                 : QStringLiteral("none");
    };
    QSet<QWidget*> stops;
    for (const Qt::Key key : {Qt::Key_Backtab, Qt::Key_Tab})
        for (int press = 0; press < 30; ++press) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QVERIFY2(focusIn(panel), qPrintable(describeFocus()));
            stops.insert(QApplication::focusWidget());
        }
    QVERIFY(panel->isVisible());
    // Every control of the panel that Tab stops on is reached.
    for (QWidget* w : panel->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            QVERIFY2(stops.contains(w), qPrintable(describe(w)));

    // Closed by Escape, the window is left by the bar.
    NavBar* bar = NavBar::of(window);
    QVERIFY(bar && bar->isVisible());
    const WinId other = window == player_ ? WinId::Draws : WinId::Player;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!panel->isVisible());
    QTRY_VERIFY(!fx_->app->shared.loading);
    QTest::mouseClick(bar->button(other), Qt::LeftButton);
    QCOMPARE(inFront(), static_cast<QWidget*>(fx_->app->windows().loaded(other)));
}

namespace {
enum class BehindWork { SetupAfterASave, ScheduleAfterAReturn };

// A control an event filter acts for, and what the director does to it.
enum class Filtered {
    ChooserLetter,
    ResultEntryPress,
    ResultEntrySpace,
    GameSetTyped,
    RrCellTyped,
    RrNamePressed,
    OrderBoxPress,
    OrderBoxEnter,
    SearchListPress,
    SearchListKey,
    StartupLetter,
    NewPlayerEnter
};
} // namespace

void TestWindowFocus::workStartedBehindTheDirectorGivesWayOnceHeActs_data() {
    QTest::addColumn<BehindWork>("work");
    QTest::newRow("the set-up window brought forward after a save") << BehindWork::SetupAfterASave;
    QTest::newRow("the matches to place hidden after a return to the current schedule")
        << BehindWork::ScheduleAfterAReturn;
}

// A window's own timer, started by a step the director took, waits 100 ms
// to finish it (bring the set-up window forward after "Save Database", put
// away the list of matches to place by hand after a return to the current
// schedule). When the director has pressed on meanwhile (the bar's "Player
// & Entry", the manual schedule's tab, which shows that list), the timer
// leaves what he went to as it is.
void TestWindowFocus::workStartedBehindTheDirectorGivesWayOnceHeActs() {
    QFETCH(BehindWork, work);
    start();
    App& app = *fx_->app;
    switch (work) {
    case BehindWork::SetupAfterASave: {
        QTest::mouseClick(player_->navBar->button(WinId::Setup), Qt::LeftButton);
        SetupWindow* setup = setupWindow(app);
        QVERIFY(setup);
        QTRY_VERIFY(!setup->loading());
        setup->tabs->setCurrentWidget(setup->databasePanel);
        QTemporaryDir other;
        fx_->dialogs.files.push_back(QDir(other.path()).filePath(QStringLiteral("Spring")));
        QTest::mouseClick(setup->databasePanel->saveDatabaseButton, Qt::LeftButton);
        QCOMPARE(fx_->dialogs.titles(), QStringList{"Database Saved"});
        QVERIFY(setup->bringToFrontTimer.isActive());
        QTest::mouseClick(setup->navBar->button(WinId::Player), Qt::LeftButton);
        QCOMPARE(inFront(), static_cast<QWidget*>(player_));
        QTRY_VERIFY(!setup->bringToFrontTimer.isActive());
        QCOMPARE(inFront(), static_cast<QWidget*>(player_));
        QVERIFY(focusIn(player_));
        break;
    }
    case BehindWork::ScheduleAfterAReturn: {
        ScheduleWindow* schedule =
            scheduleOnItsSetupTab(app, player_->navBar->button(WinId::PreShed));
        QVERIFY(schedule);
        QTabBar* pages = schedule->tabs->tabBar();
        QTest::mouseClick(pages, Qt::LeftButton, {},
                          pages->tabRect(ScheduleWindow::AutoPage).center());
        QTest::mouseClick(schedule->autoTab->selectScheduleButton, Qt::LeftButton);
        QVERIFY(schedule->savedSchedulesOpen());
        QTest::mouseClick(schedule->savedSchedules->currentButton, Qt::LeftButton);
        QVERIFY(schedule->returnTimer.isActive());
        QTest::mouseClick(pages, Qt::LeftButton, {},
                          pages->tabRect(ScheduleWindow::ManualPage).center());
        ManualSelectionDialog* selection = schedule->manualSelection();
        QVERIFY(selection->isVisible());
        QTRY_VERIFY(!schedule->returnTimer.isActive());
        QVERIFY(selection->isVisible());
        QCOMPARE(schedule->manualTab->selectionButton->text(), QStringLiteral("Hide Selection"));
        break;
    }
    }
}

void TestWindowFocus::aBarPressClosesAPanelOrSaysWhyNot_data() {
    QTest::addColumn<OpenPanel>("kind");
    // What is typed into the panel's box before the press; none when empty.
    QTest::addColumn<QString>("typed");
    // The title of the box that refuses the press; none where the panel
    // closes as Escape closes it and the window pressed comes.
    QTest::addColumn<QString>("refusal");
    const QString none;
    QTest::newRow("draws: knock-out result, nothing marked")
        << OpenPanel::KnockoutResult << none << none;
    QTest::newRow("draws: knock-out result, a score typed")
        << OpenPanel::KnockoutResult << "6-4 6-3"
        << "Result Not Entered";
    QTest::newRow("draws: call") << OpenPanel::Call << none << none;
    QTest::newRow("draws: late entry") << OpenPanel::LateEntry << none << none;
    QTest::newRow("draws: late deletion") << OpenPanel::LateDeletion << none << none;
    QTest::newRow("draws: SETUP AN EVENT") << OpenPanel::DrawSetup << none << none;
    QTest::newRow("draws: single events") << OpenPanel::SingleEvents << none << none;
    QTest::newRow("draws: the finder's preview") << OpenPanel::FinderPreview << none << none;
    QTest::newRow("player: clearing") << OpenPanel::Clearing << none << none;
    QTest::newRow("player: ADD CLUB, no name typed") << OpenPanel::AddClub << none << none;
    QTest::newRow("player: ADD CLUB, a name typed") << OpenPanel::AddClub << "Hillside"
                                                    << "Club Not Added";
    QTest::newRow("schedule: PRINT") << OpenPanel::SchedulePrint << none << none;
    QTest::newRow("schedule: saved schedules") << OpenPanel::SavedSchedules << none << none;
    QTest::newRow("schedule: saved schedules, a name typed")
        << OpenPanel::SavedSchedules << "Sunday"
        << "Schedule Not Saved";
    QTest::newRow("schedule: priorities") << OpenPanel::Priorities << none << none;
    QTest::newRow("setup: a country to add, none typed") << OpenPanel::AddCountry << none << none;
    QTest::newRow("setup: a country typed") << OpenPanel::AddCountry << "Tasmania"
                                            << "Name Not Added";
    QTest::newRow("setup: the events list's preview") << OpenPanel::EventsList << none << none;
    QTest::newRow("setup: the labels' preview") << OpenPanel::Labels << none << none;
}

// A bar button pressed by the mouse while a panel holds the window: a panel
// that holds nothing the director would lose closes as Escape closes it
// and the window pressed comes; one that holds what he typed stays, the
// keyboard in it, and a box says why.
void TestWindowFocus::aBarPressClosesAPanelOrSaysWhyNot() {
    QFETCH(OpenPanel, kind);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    prepareForPanels();
    start();
    QWidget* window = nullptr;
    QWidget* panel = nullptr;
    openPanel(kind, window, panel);
    QVERIFY(!QTest::currentTestFailed());
    if (!typed.isEmpty()) {
        QLineEdit* box = nullptr;
        for (QLineEdit* e : panel->findChildren<QLineEdit*>())
            if (e->isVisible() && !e->isReadOnly() && !box)
                box = e;
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, typed);
    }
    NavBar* bar = NavBar::of(window);
    QVERIFY(bar && bar->isVisible());
    const WinId other = window == player_ ? WinId::Draws : WinId::Player;
    fx_->dialogs.clear();
    QTest::mouseClick(bar->button(other), Qt::LeftButton);
    QTRY_VERIFY(!fx_->app->shared.loading);
    if (refusal.isEmpty()) {
        QVERIFY(fx_->dialogs.titles().isEmpty());
        QVERIFY(!panel->isVisible());
        QCOMPARE(inFront(), static_cast<QWidget*>(fx_->app->windows().loaded(other)));
        return;
    }
    QCOMPARE(fx_->dialogs.titles(), QStringList{refusal});
    QVERIFY(fx_->dialogs.shown.back().text.endsWith(
        QStringLiteral("before opening a different window.")));
    QCOMPARE(inFront(), window);
    QVERIFY(panel->isVisible());
    QVERIFY(focusIn(panel));
    // What was typed is still there.
    bool kept = false;
    for (QLineEdit* e : panel->findChildren<QLineEdit*>())
        kept = kept || e->text() == typed;
    QVERIFY(kept);
}

void TestWindowFocus::aPanelClosedByTheBarLeavesTheCaptionsEscapeLeaves_data() {
    QTest::addColumn<OpenPanel>("kind");
    QTest::newRow("draws: knock-out result") << OpenPanel::KnockoutResult;
    QTest::newRow("draws: call") << OpenPanel::Call;
    QTest::newRow("draws: late entry") << OpenPanel::LateEntry;
    QTest::newRow("draws: late deletion") << OpenPanel::LateDeletion;
    QTest::newRow("draws: SETUP AN EVENT") << OpenPanel::DrawSetup;
    QTest::newRow("draws: single events") << OpenPanel::SingleEvents;
    QTest::newRow("draws: the finder's preview") << OpenPanel::FinderPreview;
    QTest::newRow("player: clearing") << OpenPanel::Clearing;
    QTest::newRow("player: ADD CLUB") << OpenPanel::AddClub;
    QTest::newRow("schedule: PRINT") << OpenPanel::SchedulePrint;
    QTest::newRow("schedule: saved schedules") << OpenPanel::SavedSchedules;
    QTest::newRow("schedule: priorities") << OpenPanel::Priorities;
    QTest::newRow("setup: a country to add") << OpenPanel::AddCountry;
    QTest::newRow("setup: the events list's preview") << OpenPanel::EventsList;
    QTest::newRow("setup: the labels' preview") << OpenPanel::Labels;
}

// A panel closed by a press of the bar is closed as Escape closes it: come
// back to its window by the bar, every caption and text the window shows is
// what it shows after Escape closed the panel and the same way there and
// back, each run on a fresh start of the same tournament.
void TestWindowFocus::aPanelClosedByTheBarLeavesTheCaptionsEscapeLeaves() {
    QFETCH(OpenPanel, kind);
    const auto pressBar = [&](WinId id) {
        NavBar* bar = nullptr;
        for (NavBar* b : frame_->findChildren<NavBar*>())
            if (b->isVisible())
                bar = b;
        QVERIFY(bar);
        QTest::mouseClick(bar->button(id), Qt::LeftButton);
        QTRY_VERIFY(inFront() == fx_->app->windows().loaded(id));
    };
    // What the window shows in words once the panel was closed, by Escape or
    // by the bar, and the director went to another window and came back.
    const auto shownAfterClosing = [&](bool byBar, QStringList& shown) {
        cleanup();
        init();
        prepareForPanels();
        start();
        QWidget* window = nullptr;
        QWidget* panel = nullptr;
        openPanel(kind, window, panel);
        if (QTest::currentTestFailed())
            return;
        WinId id = WinId::Player;
        for (int w = 0; w < WinCount; ++w)
            if (fx_->app->windows().loaded(static_cast<WinId>(w)) == window)
                id = static_cast<WinId>(w);
        const WinId other = window == player_ ? WinId::Draws : WinId::Player;
        if (!byBar) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!panel->isVisible());
        }
        pressBar(other);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!panel->isVisible());
        pressBar(id);
        waitForTheHandlersEnd();
        // Each run has a folder of its own.
        const auto inFolder = [&](QString text) {
            return text.replace(fx_->folder(), QStringLiteral("<folder>"));
        };
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window))
                continue;
            if (auto* label = qobject_cast<QLabel*>(w))
                shown << QStringLiteral("label: ") + inFolder(label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                shown << QStringLiteral("button: ") + button->text();
            else if (auto* box = qobject_cast<QLineEdit*>(w))
                shown << QStringLiteral("box: ") + box->text();
        }
    };
    QStringList escaped;
    shownAfterClosing(false, escaped);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!escaped.isEmpty());
    QStringList barred;
    shownAfterClosing(true, barred);
    QVERIFY(!QTest::currentTestFailed());
    QStringList differing;
    for (qsizetype i = 0; i < std::max(escaped.size(), barred.size()); ++i)
        if (escaped.value(i) != barred.value(i))
            differing << QStringLiteral("\"%1\" after Escape, \"%2\" after the bar")
                             .arg(escaped.value(i), barred.value(i));
    QVERIFY2(differing.isEmpty(), qPrintable(toldFaults(differing, QStringLiteral("captions"))));
}

void TestWindowFocus::aPanelHoldingThePlayerWindowLetsNothingBesideItAct_data() {
    QTest::addColumn<OpenPanel>("kind");
    // A new player begun (F5, a surname typed) before the panel opens.
    QTest::addColumn<bool>("adding");
    // What the director does beside the panel, one step after another.
    QTest::addColumn<QStringList>("steps");
    const QStringList f5f6{"F5", "F6"};
    QTest::newRow("ADD CLUB, a name typed: F5 then F6") << OpenPanel::AddClub << false << f5f6;
    QTest::newRow("ADD CLUB over a new player, a name typed: F6")
        << OpenPanel::AddClub << true << QStringList{"F6"};
    QTest::newRow("ADD CLUB, a name typed: F1") << OpenPanel::AddClub << false << QStringList{"F1"};
    QTest::newRow("RESETTING & CLEARING: F5 then F6") << OpenPanel::Clearing << false << f5f6;
    QTest::newRow("ADD CLUB, a name typed: a press on the players' list")
        << OpenPanel::AddClub << false << QStringList{"list"};
    QTest::newRow("ADD CLUB over a new player: a press on the players' list")
        << OpenPanel::AddClub << true << QStringList{"list"};
    QTest::newRow("ADD CLUB, a name typed: a click on \"Add a New Player\"")
        << OpenPanel::AddClub << false << QStringList{"new"};
    QTest::newRow("ADD CLUB over a new player: a click on \"Save Player & Sort\"")
        << OpenPanel::AddClub << true << QStringList{"save"};
    QTest::newRow("RESETTING & CLEARING: a press on the players' list")
        << OpenPanel::Clearing << false << QStringList{"list"};
}

// While a panel holds the player window (ADD CLUB with a club's name typed,
// RESETTING & CLEARING), nothing beside it acts: the window's function keys
// begin, save and open nothing, and a press on the players' list or on a
// button beside it shows no other record. The file is as it was, the panel
// still open with what was typed in it, the keyboard where it was, and the
// record shown the same.
void TestWindowFocus::aPanelHoldingThePlayerWindowLetsNothingBesideItAct() {
    QFETCH(OpenPanel, kind);
    QFETCH(bool, adding);
    QFETCH(QStringList, steps);
    prepareForPanels();
    start();
    App& app = *fx_->app;
    QWidget* window = nullptr;
    QWidget* panel = nullptr;
    if (adding) {
        // The start-up panel put away, a new player begun, then ADD CLUB.
        window = player_;
        for (int tick = 0; tick < 20; ++tick)
            player_->startup->advanceProgress();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(player_->startup->isHidden());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QVERIFY(player_->addingNew());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Newman"));
        QVERIFY(player_->saveButton->isEnabled());
        QTest::mouseClick(player_->details->addClubButton, Qt::LeftButton);
        panel = player_->details->addClubFrame;
    } else {
        openPanel(kind, window, panel);
        QVERIFY(!QTest::currentTestFailed());
    }
    QVERIFY(panel->isVisible());
    QVERIFY(focusIn(panel));
    QLineEdit* clubName = player_->details->newClubEdit;
    if (kind == OpenPanel::AddClub) {
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(clubName));
        QTest::keyClicks(clubName, QStringLiteral("Hillside"));
    }
    QWidget* keyboard = QApplication::focusWidget();
    const int shown = app.shared.shownPlayerNumber;
    const std::vector<QVariantList> before = storedSettings();
    fx_->dialogs.clear();
    const auto openedBefore = fx_->opened.size();

    for (const QString& step : steps) {
        if (step.startsWith(QLatin1Char('F'))) {
            const int key = Qt::Key_F1 + step.mid(1).toInt() - 1;
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        } else if (step == QLatin1String("list")) {
            // Another player's row, pressed where the director sees it.
            QTableView* list = player_->search->typeAheadView;
            QVERIFY(list->isVisible());
            const int other = player_->search->listModel->rowOfNumber(shown == 3 ? 4 : 3);
            QVERIFY(other >= 0);
            const QRect cell = list->visualRect(player_->search->listModel->index(other, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        } else {
            QPushButton* button =
                step == QLatin1String("new") ? player_->newButton : player_->saveButton;
            QVERIFY(button->isVisible() && button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    QCoreApplication::processEvents();
    QVERIFY2(fx_->dialogs.titles().isEmpty(), qPrintable(boxesShown(fx_->dialogs)));
    QCOMPARE(fx_->opened.size(), openedBefore);
    QVERIFY(storedSettings() == before);
    QCOMPARE(player_->addingNew(), adding);
    QCOMPARE(app.shared.shownPlayerNumber, shown);
    QCOMPARE(inFront(), window);
    QVERIFY(panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), keyboard);
    if (kind == OpenPanel::AddClub)
        QCOMPARE(clubName->text(), QStringLiteral("Hillside"));
}

void TestWindowFocus::aControlOutOfReachAnswersNothingThroughItsFilter_data() {
    QTest::addColumn<Filtered>("filtered");
    QTest::addColumn<OutOfReach::How>("how");
    const struct {
        const char* name;
        Filtered filtered;
        bool pointer;
    } controls[] = {
        {"the draws window's event list: a letter", Filtered::ChooserLetter, false},
        {"the result panel's first entry: a press", Filtered::ResultEntryPress, true},
        {"the result panel's first entry: Space", Filtered::ResultEntrySpace, false},
        {"a round-robin sheet's game set: typed", Filtered::GameSetTyped, false},
        {"a round-robin score cell: typed", Filtered::RrCellTyped, false},
        {"a round-robin name: pressed", Filtered::RrNamePressed, true},
        {"an order-of-play box: a press", Filtered::OrderBoxPress, true},
        {"an order-of-play box: Enter", Filtered::OrderBoxEnter, false},
        {"the players' list: a press", Filtered::SearchListPress, true},
        {"the players' list: Down", Filtered::SearchListKey, false},
        {"the start-up panel's CLOSE: a letter", Filtered::StartupLetter, false},
    };
    for (const auto& c : controls)
        for (const OutOfReach::How how :
             {OutOfReach::How::Greyed, OutOfReach::How::HolderGreyed, OutOfReach::How::Covered})
            // A press lands on what lies over the control: only a key meets it.
            if (!c.pointer || how != OutOfReach::How::Covered)
                QTest::addRow("%s, %s", c.name, OutOfReach::name(how)) << c.filtered << how;
    // Not a filter: the window presses the button that has the keyboard for
    // Enter, which the button leaves to it. (A greyed button has given the
    // keyboard up.)
    QTest::newRow("\"Add a New Player\" with the keyboard: Enter, covered")
        << Filtered::NewPlayerEnter << OutOfReach::How::Covered;
}

// A control an event filter acts for (on the control itself, on its list's
// view, or on its holder), out of reach: greyed, its holder greyed, or
// wholly under a panel laid over it while it kept the keyboard. The press
// or key it meets does nothing: the file is as it was, no box comes, the
// record, the draw and the panels shown stay. Within reach again, the same
// press or key acts.
void TestWindowFocus::aControlOutOfReachAnswersNothingThroughItsFilter() {
    QFETCH(Filtered, filtered);
    QFETCH(OutOfReach::How, how);
    addPairsAndAFullSheet();
    prepareForPanels();
    start();
    App& app = *fx_->app;
    QWidget* control = nullptr;
    std::function<void()> act;
    std::function<bool()> acted;
    DrawsWindow* draws = nullptr;
    const auto key = [&control](Qt::Key k) {
        return [&control, k] { QTest::keyClick(control, k); };
    };
    // Before it is worked on, what the director does first (a cell clicked).
    std::function<void()> arm = [] {};
    // The round robin's first sheet, brought in front of the second laid
    // over it.
    const auto firstSheet = [&]() -> RoundRobinSheetPanel* {
        draws = drawsShowing(WomensRoundRobin);
        if (!draws)
            return nullptr;
        RoundRobinSheetPanel* sheet = draws->drawArea->sheet(1);
        if (OverlayPanel::covered(sheet->orderOfPlay->box(1)))
            QTest::mouseClick(sheet->buttons->showButton, Qt::LeftButton);
        return OverlayPanel::covered(sheet->orderOfPlay->box(1)) ? nullptr : sheet;
    };
    switch (filtered) {
    case Filtered::ChooserLetter: {
        draws = drawsShowing(WomensRoundRobin);
        QVERIFY(draws);
        QVERIFY(draws->chooserPanel->listedEvents().size() > 1);
        control = draws->chooserPanel->chooser;
        // The list's first column is the event's number.
        act = [&control] { QTest::keyClicks(control, QString::number(MensSingles)); };
        acted = [draws] { return draws->shownEvent() == MensSingles; };
        break;
    }
    case Filtered::ResultEntryPress:
    case Filtered::ResultEntrySpace: {
        QWidget* window = nullptr;
        QWidget* panel = nullptr;
        openPanel(OpenPanel::KnockoutResult, window, panel);
        QVERIFY(!QTest::currentTestFailed());
        draws = static_cast<DrawsWindow*>(window);
        ResultPanel* result = draws->matchBoxes->resultPanel;
        control = result->firstEntryBox;
        if (filtered == Filtered::ResultEntryPress)
            act = [&control] { QTest::mouseClick(control, Qt::LeftButton); };
        else
            act = key(Qt::Key_Space);
        acted = [result] { return result->winner() != ResultPanel::Winner::None; };
        break;
    }
    case Filtered::GameSetTyped: {
        RoundRobinSheetPanel* sheet = firstSheet();
        QVERIFY(sheet);
        QLineEdit* box = sheet->gameSet->gameSetBox;
        control = box;
        arm = [box] {
            box->setFocus();
            box->clear();
        };
        act = [&control] { QTest::keyClicks(control, QStringLiteral("5")); };
        const Table& events = app.session.events();
        const QVariant stored =
            events.value(Rows::rrSheetRow(WomensRoundRobin, 1), EV::RrSheetGameSet);
        QVERIFY(stored != QVariant(5));
        acted = [&events, stored] {
            return events.value(Rows::rrSheetRow(WomensRoundRobin, 1), EV::RrSheetGameSet) !=
                   stored;
        };
        break;
    }
    case Filtered::RrCellTyped:
    case Filtered::OrderBoxPress:
    case Filtered::OrderBoxEnter: {
        RoundRobinSheetPanel* sheet = firstSheet();
        QVERIFY(sheet);
        if (filtered == Filtered::RrCellTyped) {
            control = sheet->grid->scoreCell(1, 3);
            // Clicked, it chooses its match and takes the keyboard.
            arm = [&control] { QTest::mouseClick(control, Qt::LeftButton); };
            act = [&control] {
                QTest::keyClicks(control, QStringLiteral("3"));
                QTest::keyClick(control, Qt::Key_Return);
            };
            acted = [this] {
                return !fx_->app->session.events().isEmpty(Rows::rrEntryRow(WomensRoundRobin, 1, 1),
                                                           Rows::rrGamesField(2));
            };
        } else {
            control = sheet->orderOfPlay->box(1);
            if (filtered == Filtered::OrderBoxPress)
                act = [&control] { QTest::mouseClick(control, Qt::LeftButton); };
            else {
                control->setFocus();
                act = key(Qt::Key_Return);
            }
            acted = [draws] { return draws->scoreEntry->chosen().has_value(); };
        }
        break;
    }
    case Filtered::RrNamePressed: {
        RoundRobinSheetPanel* sheet = firstSheet();
        QVERIFY(sheet);
        RoundRobinGrid* grid = sheet->grid;
        control = grid->nameCell(1);
        // A name pressed and let go over another changes the two places.
        act = [grid, &control] {
            QLabel* to = grid->nameCell(2);
            const QPoint start = control->rect().center();
            const QPoint end = control->mapFromGlobal(to->mapToGlobal(to->rect().center()));
            QTest::mousePress(control, Qt::LeftButton, {}, start);
            QMouseEvent move(QEvent::MouseMove, QPointF(end), QPointF(control->mapToGlobal(end)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(control, &move);
            QTest::mouseRelease(control, Qt::LeftButton, {}, end);
        };
        const QString first = grid->nameCell(1)->text();
        acted = [grid, first] { return grid->nameCell(1)->text() != first; };
        break;
    }
    case Filtered::NewPlayerEnter:
        for (int tick = 0; tick < 20; ++tick)
            player_->startup->advanceProgress();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(player_->startup->isHidden());
        control = player_->newButton;
        arm = [&control] { control->setFocus(); };
        act = key(Qt::Key_Return);
        acted = [this] { return player_->addingNew(); };
        break;
    case Filtered::SearchListPress:
    case Filtered::SearchListKey: {
        for (int tick = 0; tick < 20; ++tick)
            player_->startup->advanceProgress();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(player_->startup->isHidden());
        QTableView* list = player_->search->typeAheadView;
        const int shown = app.shared.shownPlayerNumber;
        if (filtered == Filtered::SearchListPress) {
            control = list->viewport();
            const int other = player_->search->listModel->rowOfNumber(shown == 3 ? 4 : 3);
            const QPoint at =
                list->visualRect(player_->search->listModel->index(other, 0)).center();
            act = [&control, at] { QTest::mouseClick(control, Qt::LeftButton, {}, at); };
        } else {
            control = list;
            list->setFocus();
            act = key(Qt::Key_Down);
        }
        acted = [&app, shown] { return app.shared.shownPlayerNumber != shown; };
        break;
    }
    case Filtered::StartupLetter: {
        for (int tick = 0; tick < 20; ++tick)
            player_->startup->advanceProgress();
        QVERIFY(player_->startup->isVisible());
        control = player_->startup->closeButton;
        QVERIFY(control->isVisible());
        control->setFocus();
        act = [&control] { QTest::keyClicks(control, QStringLiteral("W")); };
        acted = [this] { return player_->startup->isHidden(); };
        break;
    }
    }
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(control && control->isVisible());
    QVERIFY(!acted());
    arm();

    // Out of reach.
    OutOfReach outOfReach(control, how);
    QVERIFY(how != OutOfReach::How::Covered || ControlReach::isCovered(control));
    QWidget* front = inFront();
    QVector<QWidget*> panelsShown;
    for (QWidget* w : front->findChildren<QWidget*>())
        if (OverlayPanel::of(w) && w->isVisible())
            panelsShown << w;
    const int shown = app.shared.shownPlayerNumber;
    const int shownEvent = draws ? draws->shownEvent() : 0;
    const std::vector<QVariantList> before = storedSettings();
    const auto drawsBefore =
        fileRows(fx_->dbPath(), QStringLiteral("SELECT * FROM Events ORDER BY rowid"));
    fx_->dialogs.clear();
    act();
    QCoreApplication::processEvents();
    QVERIFY(!acted());
    QVERIFY2(fx_->dialogs.titles().isEmpty(), qPrintable(boxesShown(fx_->dialogs)));
    QVERIFY(storedSettings() == before);
    QVERIFY(fileRows(fx_->dbPath(), QStringLiteral("SELECT * FROM Events ORDER BY rowid")) ==
            drawsBefore);
    QCOMPARE(app.shared.shownPlayerNumber, shown);
    if (draws)
        QCOMPARE(draws->shownEvent(), shownEvent);
    QCOMPARE(inFront(), front);
    for (QWidget* w : panelsShown)
        QVERIFY(w->isVisible());

    // Within reach again, the same press or key acts.
    outOfReach.end();
    arm();
    act();
    QCoreApplication::processEvents();
    QVERIFY(acted());
}

CORVANE_TEST_MAIN(TestWindowFocus)
#include "tst_windowfocus.moc"
