/*
 * Drives a running main frame through one data-driven test: each row opens a different panel by
 * clicks and keys, presses Escape once on the widget that has the focus, and checks what is left.
 * init() stores a small tournament and starts the frame on it, and cleanup() takes both down, so
 * no row sees what another changed. The test body first runs a switch that opens the panel and
 * records which window it belongs to, how to tell that it is open, and what its closing must
 * leave. The steps after the switch are shared: snapshot, Escape, then the recorded checks. Panels
 * that differ from the common pattern say so by replacing one of those recorded values.
 */
#include "app/MainWindow.h"
#include "shell/NavBar.h"
#include "shell/WindowStack.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "windows/courts/CourtTab.h"
#include "windows/courts/CourtsWindow.h"
#include "windows/courts/FillBoxPanel.h"
#include "windows/courts/LayoutEditDialog.h"
#include "windows/courts/PaneMenu.h"
#include "windows/courts/PaneSlot.h"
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
#include "windows/draws/KnockoutMatchBoxes.h"
#include "windows/draws/KnockoutSheetView.h"
#include "windows/draws/PlayerFinderPanel.h"
#include "windows/draws/PreviewFrame.h"
#include "windows/draws/ResultPanel.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/draws/SheetButtons.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/ClearingPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/players/StartupPanel.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/IndividualEventsPanel.h"
#include "windows/schedule/ManualScheduleTab.h"
#include "windows/schedule/ManualSelectionDialog.h"
#include "windows/schedule/PrintPanel.h"
#include "windows/schedule/PriorityPanel.h"
#include "windows/schedule/SavedSchedulesPanel.h"
#include "windows/schedule/ScheduleGrid.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"
#include "windows/setup/ClubPanel.h"
#include "windows/setup/SetupWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// Escape in every panel and box that has a Cancel or a close, pressed as a
// director presses it: on the control that has the keyboard in the frame
// as it is shown. The panel goes as its Cancel (or close) makes it go,
// nothing is written, and the keyboard stays in the window, off its bar.
class TestEscapeKey : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each data row, so every panel is tried on a
    // fresh fixture and frame.
    void init();
    void cleanup();
    // Qt Test finds the rows by the "_data" suffix, so the two names have to change together.
    void escapeCancelsThePanel_data();
    void escapeCancelsThePanel();

private:
    // Valid between init() and cleanup(), while fx_ is set.
    App& app() { return *fx_->app; }
    // Brings the window up by the player window's bar, as the director does.
    void enter(WinId id);
    // Called after enter(WinId::Draws), which brings the window up.
    DrawsWindow* draws();
    // Every stored value of the tournament.
    std::vector<std::vector<QVariant>> stored();

    // Declared before frame_ so that, with members destroyed in reverse order, the frame would go
    // before the fixture whose app it runs on, as it does in cleanup().
    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
    // Not owned: it belongs to frame_ and is set again from it in each init().
    PlayerWindow* player_ = nullptr;
};

namespace {
// Event numbers, used both to define the events and to enter, draw and show them.
constexpr int MensSingles = 1, WomensRoundRobin = 2;

// One value for each data row. A new value needs a row in the _data function and a case in the
// switch; without a case, window stays null and the test fails at QVERIFY(window).
enum class Panel {
    Result,
    Call,
    LateEntry,
    DeleteEntry,
    DrawSetup,
    FinderPreview,
    KnockoutInformation,
    IndividualEventsGrid,
    AddClub,
    Clearing,
    AddCountry,
    SavedSchedules,
    SchedulePrint,
    ScheduleIndividualEvents,
    SchedulePriorities,
    ManualSelection,
    FillBox,
    NewPlayer,
    NewPlayerAtStartUp,
    AllEventsBoard,
};

// Tells whether a widget is a NavBar or lies anywhere inside one, by walking up its parents from
// the widget itself. Null gives false.
bool onABar(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<const NavBar*>(w))
            return true;
    return false;
}
} // namespace

// Lets addColumn and QFETCH carry the enum as test data. The macro has to stand at global scope,
// so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Panel)

// Four men in a knock-out on 8 lines (lines 0, 8, 16, 24), checked in;
// three women on a round-robin sheet and a fourth entered late; two courts
// and an empty pane on the courts' first tab.
void TestEscapeKey::init() {
    fx_ = std::make_unique<Fixture>();
    defineEvents(app(),
                 {{MensSingles, "Mens Singles", 0, 1}, {WomensRoundRobin, "Womens RR", 1, 0}});
    // With this option set, events are listed whether or not they have matches to play, so both
    // can be chosen in the draws window.
    app().session.entryFees().set(Rows::optionRow(3), EF::OptionFlag, 1);
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 4; ++n)
        people.push_back(
            entrant(n, QStringLiteral("Man%1").arg(n), "Al", "", 0, "Multiple", {MensSingles}));
    // Players 5 to 8. The sheet below takes three of them, which leaves number 8 entered but not
    // drawn.
    for (int n = 5; n <= 8; ++n)
        people.push_back(entrant(n, QStringLiteral("Woman%1").arg(n), "Bea", "", 1, "Multiple",
                                 {WomensRoundRobin}));
    for (PlayerSpec& p : people)
        p.more.push_back({PD::CheckedIn, 1});
    addPlayers(app(), people);
    Table& events = app().session.events();
    {
        // The draw rows of both events are written as one transaction, ended by the commit()
        // below.
        TransactionGuard tx(app().session.db);
        makeKoDraw(events, MensSingles, 8, 0, 4);
        for (int n = 1; n <= 4; ++n)
            putKoBox(events, MensSingles, 8, 8 * (n - 1), {QStringLiteral("Al  Man%1").arg(n), n});
        makeRrSheet(events, WomensRoundRobin, 1, 3, 0);
        // Position p holds player p + 4: position 1 is Woman5 and position 3 is Woman7, so Woman8
        // is on no sheet.
        for (int p = 1; p <= 3; ++p)
            putRrEntry(events, WomensRoundRobin, 1, p,
                       {QStringLiteral("Bea Woman%1").arg(p + 4), p + 4});
        tx.commit();
    }
    // The third pane, without a court, is the one the Fill Box case right-clicks as pane "3".
    layOutCourts(app(), {{{1}, {2}, {0, "", 0, false}}});

    // Started after the data is stored, so that the windows come up on a complete tournament.
    startFrame(*fx_, frame_);
    // A check that fails inside a helper returns from the helper alone, so the failure has to be
    // asked for here before the frame is used.
    QVERIFY(frame_ && !QTest::currentTestFailed());
    player_ = frame_->player();
    fx_->dialogs.clear();
}

// The frame goes first because it works on the fixture's app; player_ is cleared because it
// pointed into that frame.
void TestEscapeKey::cleanup() {
    frame_.reset();
    player_ = nullptr;
    fx_.reset();
}

// The click goes to the player window's own bar, so this is for use while that window is in front,
// as at the start of a row.
void TestEscapeKey::enter(WinId id) {
    QTest::mouseClick(player_->navBar->button(id), Qt::LeftButton);
}

DrawsWindow* TestEscapeKey::draws() {
    return drawsWindow(app());
}

// Appends the rows of four tables in a fixed order, so two results are equal only if no value
// changed and no row was added or removed. It reads the session's tables, not the file on disk.
std::vector<std::vector<QVariant>> TestEscapeKey::stored() {
    std::vector<std::vector<QVariant>> out;
    Session& s = app().session;
    for (const Table* t : {&s.players(), &s.entryFees(), &s.events(), &s.schedule()})
        for (int r = 0; r < t->rowCount(); ++r)
            out.push_back(t->rowValues(r));
    return out;
}

// The column name must match the variable in QFETCH. The row names appear in the results and can
// be given on the command line to run one panel alone.
void TestEscapeKey::escapeCancelsThePanel_data() {
    QTest::addColumn<Panel>("panel");
    QTest::newRow("draws: result panel") << Panel::Result;
    QTest::newRow("draws: call panel") << Panel::Call;
    QTest::newRow("draws: late entry (add panel)") << Panel::LateEntry;
    QTest::newRow("draws: delete panel") << Panel::DeleteEntry;
    QTest::newRow("draws: draw set-up") << Panel::DrawSetup;
    QTest::newRow("draws: finder's preview") << Panel::FinderPreview;
    QTest::newRow("draws: knock-out information") << Panel::KnockoutInformation;
    QTest::newRow("draws: individual events grid") << Panel::IndividualEventsGrid;
    QTest::newRow("player: ADD CLUB") << Panel::AddClub;
    QTest::newRow("player: clearing panel") << Panel::Clearing;
    QTest::newRow("setup: add a country") << Panel::AddCountry;
    QTest::newRow("schedule: saved schedules") << Panel::SavedSchedules;
    QTest::newRow("schedule: print panel") << Panel::SchedulePrint;
    QTest::newRow("schedule: individual events") << Panel::ScheduleIndividualEvents;
    QTest::newRow("schedule: priorities") << Panel::SchedulePriorities;
    QTest::newRow("schedule: manual selection list") << Panel::ManualSelection;
    QTest::newRow("courts: Fill Box") << Panel::FillBox;
    QTest::newRow("player: F5 Add a New Player, a surname typed") << Panel::NewPlayer;
    QTest::newRow("player: F5 Add a New Player beside the start-up panel")
        << Panel::NewPlayerAtStartUp;
    QTest::newRow("draws: the all-events board") << Panel::AllEventsBoard;
}

// The switch opens the panel and fills in the variables below; everything after it is the same for
// all panels. A failed check inside one of the lambdas leaves just that lambda, but it is still
// recorded and fails the row.
void TestEscapeKey::escapeCancelsThePanel() {
    QFETCH(Panel, panel);
    // The window the panel is in, the panel, and what its closing leaves.
    QWidget* window = nullptr;
    // A guarded pointer, because closing may delete the panel: it then turns null and open()
    // reports it closed instead of touching a dead widget. open() holds it by reference and so
    // sees what the switch assigns.
    QPointer<QWidget> shown;
    std::function<void()> leftAsCancelLeavesIt = [] {};
    // Cleared by cases whose Escape is meant to change stored values; the general comparison is
    // then skipped.
    bool writesNothing = true;
    // Whether what Escape is to close is open; by default the panel shown.
    std::function<bool()> open = [&shown] { return shown && shown->isVisible(); };
    // The window the keyboard is in afterwards, when not the panel's.
    QWidget* windowAfter = nullptr;

    switch (panel) {
    case Panel::Result:
    case Panel::Call:
    case Panel::DrawSetup:
    case Panel::FinderPreview:
    case Panel::KnockoutInformation:
    case Panel::IndividualEventsGrid: {
        enter(WinId::Draws);
        DrawsWindow* w = draws();
        window = w;
        // The men's sheet has to be the one shown before its boxes can be located and clicked.
        showEvent(*w, MensSingles);
        KnockoutSheetView* sheet = w->drawArea->knockoutSheet;
        // In the sheet's own coordinates, which is what mouseClick() on the sheet expects.
        const QPoint semiFinal = sheet->box(400)->rect.center();
        if (panel == Panel::Result) {
            // "Not Playing": OK goes on to the result.
            fx_->dialogs.answers = {Dialogs::Answer::Ok};
            // The answer is set before the click because the question comes up while the click is
            // being handled.
            QTest::mouseClick(sheet, Qt::LeftButton, {}, semiFinal);
            shown = w->matchBoxes->resultPanel;
            // Beyond the panel being hidden, the event chooser must be usable and no winner may
            // stay chosen in the panel.
            leftAsCancelLeavesIt = [w] {
                QVERIFY(w->chooserPanel->isEnabled());
                QCOMPARE(w->matchBoxes->resultPanel->winner(), ResultPanel::Winner::None);
            };
        } else if (panel == Panel::Call) {
            // Stands in for the popup menu: it returns the "next" action at once, as if picked, so
            // the test does not wait on a real menu.
            w->matchBoxes->callMenu->popup = [](CallMenu& menu, QPoint) { return menu.nextAction; };
            QTest::mouseClick(sheet, Qt::RightButton, {}, semiFinal);
            shown = w->matchBoxes->callPanel;
            leftAsCancelLeavesIt = [w] { QVERIFY(!w->matchBoxes->callPanelOpen()); };
        } else if (panel == Panel::DrawSetup) {
            // The draw is made: asked before it is made again.
            fx_->dialogs.answers = {Dialogs::Answer::Ok};
            QTest::mouseClick(w->summaryPanel->setupDrawButton, Qt::LeftButton);
            shown = w->setupPanel;
        } else if (panel == Panel::FinderPreview) {
            QTest::mouseClick(w->finderPanel->previewButton, Qt::LeftButton);
            shown = w->previewFrame;
            // The button's text follows the preview's state. If Escape hid the frame without going
            // through the usual closing, the text would be left wrong; the information and saved
            // schedules cases check their buttons for the same reason.
            leftAsCancelLeavesIt = [w] {
                QCOMPARE(w->finderPanel->previewButton->text(), QStringLiteral("Preview All"));
            };
        } else if (panel == Panel::KnockoutInformation) {
            QTest::mouseClick(w->drawArea->showInformationButton, Qt::LeftButton);
            shown = w->drawArea->knockoutInformation;
            leftAsCancelLeavesIt = [w] {
                QCOMPARE(w->drawArea->showInformationButton->text(),
                         QStringLiteral("Show Information"));
            };
        } else {
            QTest::mouseClick(w->chooserPanel->individualEventsButton, Qt::LeftButton);
            shown = w->grid;
            // The chooser keeps its own idea of whether the grid is open, which has to agree with
            // the hidden grid.
            leftAsCancelLeavesIt = [w] { QVERIFY(!w->chooserPanel->gridButtonOpen()); };
        }
        break;
    }
    case Panel::LateEntry:
    case Panel::DeleteEntry: {
        enter(WinId::Draws);
        DrawsWindow* w = draws();
        window = w;
        showEvent(*w, WomensRoundRobin);
        // Sheet 1 is the one round-robin sheet that init() makes.
        SheetButtons* buttons = w->drawArea->sheet(1)->buttons;
        const bool adding = panel == Panel::LateEntry;
        QTest::mouseClick(adding ? buttons->addEntryButton : buttons->deleteEntryButton,
                          Qt::LeftButton);
        // The two panels have different types, so one branch is cast to give the conditional a
        // common pointer type.
        shown = adding ? static_cast<QWidget*>(w->addPanel) : w->deletePanel;
        leftAsCancelLeavesIt = [w] { QVERIFY(!w->lateChangePanelOpen()); };
        break;
    }
    case Panel::AddClub:
        window = player_;
        QTest::mouseClick(player_->details->addClubButton, Qt::LeftButton);
        shown = player_->details->addClubFrame;
        // Something is typed first so that Escape has a half-made entry to abandon, not just an
        // empty box.
        QTest::keyClicks(player_->details->newClubEdit, "Riverside");
        // As its Cancel: the focus in the club list.
        leftAsCancelLeavesIt = [this] {
            QCOMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(player_->details->clubCombo));
        };
        break;
    case Panel::Clearing:
        window = player_;
        QTest::mouseClick(player_->checkIn->resetAndClearButton, Qt::LeftButton);
        shown = player_->clearingPanel();
        break;
    case Panel::AddCountry: {
        enter(WinId::Setup);
        SetupWindow* setup = setupWindow(app());
        window = setup;
        // Keeps handling events until the loading flag is down, so that the tab and button are
        // used on a window that has finished loading.
        QTRY_VERIFY(!app().shared.loading);
        // The button must be on the visible page before it is clicked.
        setup->tabs->setCurrentWidget(setup->clubPanel);
        QTest::mouseClick(setup->clubPanel->addCountryButton, Qt::LeftButton);
        shown = setup->clubPanel->nameEntryBox;
        break;
    }
    case Panel::SavedSchedules:
    case Panel::SchedulePrint:
    case Panel::ScheduleIndividualEvents:
    case Panel::SchedulePriorities:
    case Panel::ManualSelection: {
        enter(WinId::PreShed);
        ScheduleWindow* w = scheduleWindow(app());
        window = w;
        if (panel == Panel::SavedSchedules) {
            w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
            QTest::mouseClick(w->autoTab->selectScheduleButton, Qt::LeftButton);
            shown = w->savedSchedules;
            leftAsCancelLeavesIt = [w] {
                QCOMPARE(w->autoTab->selectScheduleButton->text(),
                         QStringLiteral("Select Schedule"));
            };
        } else if (panel == Panel::SchedulePrint) {
            w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
            QTest::mouseClick(w->autoTab->printButton, Qt::LeftButton);
            shown = w->printPanel();
        } else if (panel == Panel::ScheduleIndividualEvents) {
            w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
            QTest::mouseClick(w->setup->individualEventsButton, Qt::LeftButton);
            shown = w->setup->individualEvents();
        } else if (panel == Panel::SchedulePriorities) {
            w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
            QTest::mouseClick(w->setup->priorityButton, Qt::LeftButton);
            shown = w->setup->priorityPanel();
            // Its close fixes the priorities chosen, as the button does.
            writesNothing = false;
        } else {
            w->tabs->setCurrentIndex(ScheduleWindow::ManualPage);
            // No button is pressed for this list: it is expected to be up as soon as the manual
            // page is shown.
            ManualSelectionDialog* list = w->manualSelection();
            QVERIFY(list->isVisible());
            // The director works in the list, reached by Tab from the grid
            // beside it.
            ScheduleGrid* grid = w->manualTab->grid;
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->centreOf(1, 1));
            // The focus is checked after the click and again after Tab, so that the Escape below
            // is known to go to the list and not to the grid.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
            QTest::keyClick(grid, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list->list));
            shown = list;
            // Hidden as by "Hide Selection", the keyboard back on the grid.
            leftAsCancelLeavesIt = [w, grid] {
                QCOMPARE(w->manualTab->selectionButton->text(), QStringLiteral("Show Selection"));
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
            };
        }
        break;
    }
    case Panel::NewPlayer:
    case Panel::NewPlayerAtStartUp: {
        window = player_;
        // The start-up panel, still up, goes first; or stays beside the
        // new player, and the first Escape takes the new player back.
        if (panel == Panel::NewPlayer && player_->startup->isVisible())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Makes sure the two rows really differ: the start-up panel gone in one, still showing in
        // the other.
        QCOMPARE(player_->startup->isVisible(), panel == Panel::NewPlayerAtStartUp);
        const int shownBefore = app().shared.shownPlayerNumber;
        // Taken before F5, since adding and typing already write to the tables. The shared
        // snapshot further down would come too late to show that the new player is gone.
        const auto beforeAdding = stored();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QVERIFY(player_->addingNew());
        // Typed wherever F5 put the keyboard, so this also relies on the new record taking the
        // focus by itself.
        QTest::keyClicks(QApplication::focusWidget(), "Smith");
        QVERIFY(player_->saveButton->isEnabled());
        // There is no panel to watch here: shown stays null, and the default test would report
        // closed from the start. The adding mode itself is what Escape has to end.
        open = [this] { return player_->addingNew(); };
        // Written as the new player was added and typed: compared with the
        // file before the adding instead.
        writesNothing = false;
        // The list and the buttons work again, the player shown before is
        // shown, and nobody is half added: the file as before the adding.
        leftAsCancelLeavesIt = [this, shownBefore, beforeAdding] {
            QVERIFY(stored() == beforeAdding);
            QVERIFY(player_->search->shownList()->isEnabled());
            QVERIFY(player_->newButton->isEnabled());
            QVERIFY(player_->deleteButton->isEnabled());
            QVERIFY(!player_->saveButton->isEnabled());
            QCOMPARE(app().shared.shownPlayerNumber, shownBefore);
        };
        break;
    }
    case Panel::AllEventsBoard: {
        enter(WinId::Draws);
        DrawsWindow* w = draws();
        QTest::mouseClick(w->summaryPanel->allEventsButton, Qt::LeftButton);
        QWidget* board = app().windows().loaded(WinId::Board);
        QVERIFY(board && board->isVisible());
        window = board;
        shown = board;
        // The board is unloaded by Escape, so window must not be used after the key press; the
        // focus check looks in the draws window instead.
        windowAfter = w;
        // As its "Close": unloaded, the draws window in front.
        leftAsCancelLeavesIt = [this, w] {
            QVERIFY(!app().windows().isLoaded(WinId::Board));
            QCOMPARE(frame_->stack()->currentWindow(), static_cast<QWidget*>(w));
        };
        break;
    }
    case Panel::FillBox: {
        enter(WinId::Courts);
        CourtsWindow* courts = courtsWindow(app());
        // Starts the layout editing that the pane menu belongs to; Escape in the dialog must not
        // end it.
        QTest::mouseClick(courts->layoutButton, Qt::LeftButton);
        courts->paneMenu->popup = [](PaneMenu& menu, QPoint) { return menu.fillBoxAction; };
        // Counted before the pane is filled. Opening the dialog adds one box at once and Escape
        // must remove it: n before, n + 1 while open, n again afterwards.
        const int boxesBefore = static_cast<int>(courts->courtTabs[0]->boxes().size());
        QTest::mouseClick(courts->courtTabs[0]->pane(QStringLiteral("3")), Qt::RightButton, {},
                          QPoint(5, 5));
        QVERIFY(courts->dialog);
        // The dialog is a window of its own, and the focus widget is looked up in the active
        // window. Without the wait, Escape could be sent to the courts window.
        QVERIFY(QTest::qWaitForWindowActive(courts->dialog));
        window = courts->dialog;
        shown = courts->dialog->fillPanel;
        QCOMPARE(static_cast<int>(courts->courtTabs[0]->boxes().size()), boxesBefore + 1);
        // The box is taken out again: the pane as it was, the layout
        // editing going on in the courts window.
        leftAsCancelLeavesIt = [this, courts, boxesBefore] {
            QCOMPARE(courtsWindow(app()), courts);
            QVERIFY(!courts->dialog);
            QVERIFY(courts->isEnabled());
            QVERIFY(courts->isEditing());
            QCOMPARE(static_cast<int>(courts->courtTabs[0]->boxes().size()), boxesBefore);
            QVERIFY(courts->tabNamesButton->isEnabled());
            QVERIFY(courts->coloursButton->isEnabled());
        };
        break;
    }
    }
    QVERIFY(window);
    // Without this, a panel that never opened would pass the "closed" check after Escape.
    QVERIFY(open());
    // Questions answered while opening the panel are already in this list, so a difference later
    // means that Escape itself raised a box.
    const QStringList titlesBefore = fx_->dialogs.titles();
    // Taken with the panel open, so that what opening it wrote is not blamed on Escape.
    const auto before = stored();

    // Escape where the keyboard is.
    QCoreApplication::processEvents();
    // Asked after pending events are handled, so that focus changes still queued by the opening
    // have taken effect. With no focus widget, the active window gets the key, as Qt itself would
    // deliver it.
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus ? focus : QApplication::activeWindow();
    QVERIFY(target);
    // isAncestorOf() holds within one window only, so focus left in some other window fails here,
    // and the message names the class of the widget that had it.
    QVERIFY2(target == window || window->isAncestorOf(target),
             qPrintable(target->metaObject()->className()));
    QTest::keyClick(target, Qt::Key_Escape);
    // Lets work that the closing posted to the event loop run before the state is checked.
    QCoreApplication::processEvents();

    QVERIFY(!open());
    leftAsCancelLeavesIt();
    QCOMPARE(fx_->dialogs.titles(), titlesBefore);
    if (writesNothing)
        QVERIFY(stored() == before);
    // For Fill Box, window is the dialog that has just closed, so there is nothing to look for the
    // focus in; its own lambda checks the courts window instead.
    if (panel != Panel::FillBox) {
        QWidget* now = QApplication::focusWidget();
        QWidget* after = windowAfter ? windowAfter : window;
        QVERIFY(now && (now == after || after->isAncestorOf(now)));
        QVERIFY(!onABar(now));
    }
}

// The test class is declared in a .cpp, so its moc output has to be included here, after the
// class, for the slots to be found.
CORVANE_TEST_MAIN(TestEscapeKey)
#include "tst_escapekey.moc"
