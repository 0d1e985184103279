/*
 * Drives the Pre Scheduling window with simulated clicks and typing, then checks its captions
 * against the session's tables. Qt Test runs init() and cleanup() around a test function or data
 * row, so a test starts from a fresh Fixture holding six events, four players and made draws. A
 * test may first change the tables, then calls show(), acts through the helpers and reads the
 * messages logged in fx_->dialogs. That log grows in order, so tests clear it before the step they
 * examine. A window pointer holds good until its window is unloaded or the database is switched.
 */
#include "platform/Cell.h"
#include "shell/DatabaseSwitch.h"
#include "shell/NavBar.h"
#include "support/OutOfReach.h"
#include "support/TestSupport.h"
#include "tournament/schedule/ScheduleColours.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/LossQuestion.h"
#include "ui/WidgetColours.h"
#include "windows/draws/DrawSetupPanel.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/EventSummaryPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/ClockTimeBox.h"
#include "windows/schedule/ColourTab.h"
#include "windows/schedule/EventListModel.h"
#include "windows/schedule/EventTickPanel.h"
#include "windows/schedule/HighlightListModel.h"
#include "windows/schedule/IndividualEventsPanel.h"
#include "windows/schedule/ManualScheduleTab.h"
#include "windows/schedule/PriorityPanel.h"
#include "windows/schedule/SavedSchedulesPanel.h"
#include "windows/schedule/ScheduleGrid.h"
#include "windows/schedule/ScheduleGridModel.h"
#include "windows/schedule/ScheduleGridTab.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SchedulingListPanel.h"
#include "windows/schedule/SetupTab.h"
#include "windows/schedule/TickGrid.h"
#include "windows/setup/ClearingButtons.h"
#include "windows/setup/EventsPanel.h"
#include "windows/setup/OptionsPanel.h"
#include "windows/setup/SetupWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace TestSupport;
using ScheduleSettings::Option;

namespace {

// The texts of the scheduling list's grids, entry by entry: "number name
// matches".
QStringList schedulingOrder(ScheduleWindow* w) {
    // Forty is the capacity of the scheduling list, four grids of ten rows. The loop stops at the
    // first entry without a number, so a gap in the list would hide the entries after it.
    QStringList out;
    for (int n = 1; n <= 40; ++n) {
        // An entry past the end comes back as empty texts, and value(0) also copes with an empty
        // list, so the test for the end cannot index out of range.
        const QStringList e = w->setup->schedulingLists->orderEntry(n);
        if (e.value(0).isEmpty())
            break;
        out << e.join(QLatin1Char(' '));
    }
    return out;
}

// Gives the highlight list's captions by the model's own textOf(), so a test can compare the whole
// list, order included, with one expected list.
QStringList listItems(const HighlightListModel* model) {
    QStringList out;
    for (const auto& item : model->items())
        out << HighlightListModel::textOf(item);
    return out;
}

// Events are numbered from 1 and grid rows from 0, so event 3 is clicked in row 2. The QVERIFY
// checks leave this helper when they fail, but not the test that called it: the failure is
// recorded and the caller goes on.
void clickTick(TickGrid* grid, int event) {
    QTableWidgetItem* cell = grid->item(event - 1, grid->tickColumn());
    QVERIFY(cell);
    // A hidden row stands for an event the panel does not offer. It has no place on the screen to
    // click, so the helper fails here instead of clicking somewhere else.
    QVERIFY(!grid->isRowHidden(event - 1));
    // The row must be scrolled into view before its rectangle is taken, since the rectangle is in
    // viewport coordinates and would otherwise lie outside the area that can be clicked.
    grid->scrollToItem(cell);
    const QPoint at = grid->visualItemRect(cell).center();
    // The click goes to the viewport, not the grid: item views take their mouse events there, and
    // visualItemRect() measures from its corner.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// Types a time into a box and ends the typing with Enter.
void typeTime(ClockTimeBox* box, const QString& text) {
    // The box needs the focus because its typing ends as an edit by the user would, with Enter.
    // Ctrl+A then selects the old time so that the new text replaces it and is not added to it.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

// The pre-scheduling window driven as a director drives it: the events,
// priorities, times and courts of the set-up tab with the estimate and the
// scheduling list, the options, the tabs and their warnings, and the saved
// schedules.
class TestScheduleWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this pair by name around a test function, and again for a further data row, so
    // nothing a test stores reaches the next one.
    void init();
    void cleanup();

    void firstShowingOfANewFile();
    void aCategoryTicked();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for a row of the table it fills.
    void theEstimateTakesTheDrawTypeAsTheDrawsDo_data();
    void theEstimateTakesTheDrawTypeAsTheDrawsDo();
    void singleEventsChosenOnTheirPanel();
    void prioritiesGivenAndTakenBack();
    void dayTimesTypedAndRefused();
    void courtsChosen();
    void theCourtsListFollowsTheSetUp();
    void everyDayCountedWithATimeOfDay();
    void aStoredCourtsPositionBeyondTheList();
    void theOptionsExcludeEachOther();
    void restGapsAndTheOneCourtMode();
    void multiEventListsWithoutSuchPlayers();
    void multiEventListsAndNamesakes();
    void staleScheduleWarnedOncePerChange();
    void theLineOfMatchesInNoGridBreaksBetweenEvents();
    void theHighlightCountsFitTheirBoxes();
    void theSavedSchedulesTextsFitTheirBoxes();
    void savedScheduleNamesRefusedInThePanel_data();
    void savedScheduleNamesRefusedInThePanel();
    void saveOpenReturnAndDelete();
    void deletingTheShownScheduleInAnotherCase();
    void aScheduleThatCannotBeOpenedLeavesTheShownOne();
    void enterInTheListOpens();
    void doubleClickInTheListOpens_data();
    void doubleClickInTheListOpens();
    void clearingTheTournamentLeavesNoSchedule_data();
    void clearingTheTournamentLeavesNoSchedule();
    void clearingOneDrawTakesItsMatchesOutOfTheWindow();
    void aDrawMadeAfterItsTypeChangedIsCountedByItsNewType();
    void databaseSwitchWithASavedScheduleOpen();
    void setUpOptionRestartsTheWindow();
    void aFailedActionReadsTheWindowAgain();
    void theBarLeavesAndReturns();
    void directorsSaturday();
    void fortyEventsFillTheListsFourGrids();
    void theSchedulingListsGridsAreMadeWhenShown();
    void theColourInformationIsMadeWhenItsTabFirstShows();
    void theEventPanelsAreMadeWhenFirstAskedFor();

private:
    ScheduleWindow* show();
    // Looks the window up afresh and gives null when none is loaded. Tests use it to see whether
    // the window was kept, by comparing it with an earlier pointer, or was taken down.
    ScheduleWindow* current() { return scheduleWindow(*fx_->app); }
    // Asks the session at the time of the call, because the table behind it changes when a saved
    // schedule is opened and again on the return to sch.
    Table& sch() { return fx_->app->session.schedule(); }
    void tickCategory(ScheduleWindow* w, int category);
    void chooseSingleEvents(ScheduleWindow* w, const std::vector<int>& events);
    void givePriorities(ScheduleWindow* w, const std::vector<int>& events);
    void saveAs(ScheduleWindow* w, const QString& name);
    void chooseSaved(ScheduleWindow* w, const QString& name);
    // Grids of two courts and three slots, holding these matches.
    struct Placed {
        // The record is the table row of the time slot: 1 and up for the automatic grid, or
        // Rows::schManualRow() of a slot for the manual one.
        int record;
        // Courts count from 1, so with the two courts placeMatches() stores, 1 and 2 are the valid
        // values.
        int court;
        // The match code starts with the event number, as in E02-S1-1v2, and this lets the matches
        // of one event be taken out while those of another stay.
        QString code;
        QString players;
    };
    void placeMatches(const std::vector<Placed>& matches);

    // Owns the application, its windows, the scripted dialogs and the database of the running
    // test. It is replaced in init() and released in cleanup(), so pointers into it must not be
    // kept between tests.
    std::unique_ptr<Fixture> fx_;
};

// The order matters: events come before the players entered in them, both before the windows are
// loaded, and the draws after that.
void TestScheduleWindow::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    // An event is given by its number, name, category and draw type. Categories 0 to 4 are men's
    // singles, women's singles, men's doubles, women's doubles and mixed, and draw type 0 is a
    // round robin, 1 a knock-out.
    defineEvents(app, {{1, "Mens Open", 0, 1},
                       {2, "Mens Plate", 0, 0},
                       {3, "Womens Open", 1, 1},
                       {4, "Mens Doubles", 2, 1},
                       {5, "Womens Doubles", 3, 0},
                       {6, "Mixed", 4, 1}});
    // The tests lean on these entries: players 1 and 2 share a name, and only player 1 is in two
    // men's singles events. Player 3 is in events 3 and 5, which belong to different categories.
    addPlayers(app, {entrant(1, "Smith", "John", "", 0, "Open", {1, 2}),
                     entrant(2, "Smith", "John", "", 0, "Open", {1}),
                     entrant(3, "Ames", "Ann", "", 1, "Open", {3, 5}),
                     entrant(4, "Bell", "Bob", "", 0, "Open", {4})});
    QVERIFY(loadWindows(*fx_));
    // The draws, made once the draws window is loaded. The draws window
    // counts the matches of the event it shows when it is next brought up:
    // the first event's sheet of 16 lines has its 15 still to play.
    makeKnockoutDraw(app, 1, 1, 15);
    // Three entries meeting once give three matches, 1 v 2, 1 v 3 and 2 v 3. Together with the 15
    // of event 1 they make the 18 matches of men's singles that many tests expect.
    makeRoundRobinSheets(app, 2, {{{1}, {2}, {11}}}, 3);
    makeKnockoutDraw(app, 3, 1, 7);
    makeKnockoutDraw(app, 4, 8, 3);
    makeRoundRobinSheets(app, 5, {{{3, 12}, {13, 14}, {15, 16}}}, 3);
    // This draw has nothing left to play, so event 6 stays out of the scheduling list until the
    // set-up option for such events is turned on.
    makeKnockoutDraw(app, 6, 4, 0);
    // The number still to play is written to the sheet's own row, where the round robins of events
    // 2 and 5 keep it, and not to a knock-out block.
    for (int e : {2, 5})
        app.session.events().set(Rows::rrSheetRow(e, 1), EV::RrSheetToPlay, 3);
    // Messages logged while loading would otherwise count against the tests that expect an empty
    // log after the first showing.
    fx_->dialogs.clear();
}

// Releasing the fixture ends the application and the windows it holds before the next init()
// builds another.
void TestScheduleWindow::cleanup() {
    fx_.reset();
}

// Brings the window up through the application, as the program does, and gives it a fixed size so
// that clicks and width checks do not depend on the screen. The result may be null, and the
// application keeps the ownership.
ScheduleWindow* TestScheduleWindow::show() {
    ScheduleWindow* w = showScheduleWindow(*fx_->app);
    if (w)
        w->resize(1600, 900);
    return w;
}

// The category counts from 0, the order of the boxes on the set-up tab. A second call for the same
// category unticks it, because the box is clicked and not set to a state.
void TestScheduleWindow::tickCategory(ScheduleWindow* w, int category) {
    tick(w->setup->categoryBoxes[size_t(category)]);
}

// Opens the panel, clicks the events' ticks and closes it again. The closing is part of the work:
// the estimate and the scheduling list are brought up to date then and not at the single ticks.
void TestScheduleWindow::chooseSingleEvents(ScheduleWindow* w, const std::vector<int>& events) {
    QTest::mouseClick(w->setup->individualEventsButton, Qt::LeftButton);
    // individualEvents() makes the panel on first use, so the check is that the button opened it,
    // not merely that it exists.
    QVERIFY(w->setup->individualEvents()->isVisible());
    for (int e : events)
        clickTick(w->setup->individualEvents()->grid, e);
    QTest::mouseClick(w->setup->individualEvents()->closeButton, Qt::LeftButton);
    QVERIFY(!w->setup->individualEvents()->isVisible());
}

// The order of the events given is the order of their priorities: {9, 3} makes event 9 the first
// and event 3 the second. The events must already be chosen, otherwise their rows are hidden and
// clickTick() fails.
void TestScheduleWindow::givePriorities(ScheduleWindow* w, const std::vector<int>& events) {
    QTest::mouseClick(w->setup->priorityButton, Qt::LeftButton);
    QVERIFY(w->setup->priorityPanel()->isVisible());
    for (int e : events)
        clickTick(w->setup->priorityPanel()->grid, e);
    QTest::mouseClick(w->setup->priorityPanel()->closeButton, Qt::LeftButton);
    QVERIFY(!w->setup->priorityPanel()->isVisible());
}

// Types the name and presses Save without checking the outcome, so the same helper serves the
// names that are refused.
void TestScheduleWindow::saveAs(ScheduleWindow* w, const QString& name) {
    // The same button opens and closes the panel, so pressing it while the panel is open would
    // shut the panel just before it is needed.
    if (!w->savedSchedulesOpen())
        QTest::mouseClick(w->autoTab->selectScheduleButton, Qt::LeftButton);
    retype(w->savedSchedules->nameEdit, name);
    QTest::mouseClick(w->savedSchedules->saveButton, Qt::LeftButton);
}

// Writes a small schedule straight into the session's tables. The tests call it before show(), so
// that the window finds the matches when it first reads the table.
void TestScheduleWindow::placeMatches(const std::vector<Placed>& matches) {
    // The grid sizes and the matches are written in one transaction and take effect together at
    // the commit.
    TransactionGuard tx(fx_->app->session.db);
    Table& t = sch();
    // The sizes go in with the matches because a grid is built to the stored number of courts and
    // slots; a match beyond them would have no cell.
    t.set(ScheduleSettings::GridCourtsRecord, SC::GridCourts, 2);
    t.set(ScheduleSettings::GridRowsRecord, SC::GridRows, 3);
    for (const Placed& m : matches) {
        t.set(m.record, Rows::schCourtField(m.court), m.code);
        t.set(m.record, Rows::schPlayersField(m.court), m.players);
    }
    tx.commit();
}

// Chooses a name in the list without opening it, which leaves the test free to press Open, Delete
// or Enter, or to double-click.
void TestScheduleWindow::chooseSaved(ScheduleWindow* w, const QString& name) {
    if (!w->savedSchedulesOpen())
        QTest::mouseClick(w->autoTab->selectScheduleButton, Qt::LeftButton);
    QComboBox* list = w->savedSchedules->scheduleList;
    // The search is exact and minds upper and lower case, so the name must be written as the list
    // shows it.
    const int i = list->findText(name);
    QVERIFY(i >= 0);
    choose(list, i);
}

// ---------------------------------------------------------------------------

void TestScheduleWindow::firstShowingOfANewFile() {
    // Nothing is chosen or typed in this test: what it reads are the defaults of a file the window
    // has not been shown for before.
    ScheduleWindow* w = show();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(fx_->dialogs.messages().empty());
    QCOMPARE(w->windowTitle(), QStringLiteral("Pre Scheduling"));
    QCOMPARE(w->tabs->tabText(0), QStringLiteral("Select Events to Schedule."));
    QCOMPARE(w->tabs->tabText(3), QStringLiteral("Colour Information."));
    SetupTab* s = w->setup;
    QCOMPARE(s->dayStartBox->text(), QStringLiteral("09:00 AM"));
    QCOMPARE(s->dayFinishBox->text(), QStringLiteral("06:00 PM"));
    // Ten is the number of courts the new file holds. The list offers one entry per court.
    QCOMPARE(items(s->courtsList).size(), 10);
    // Positions count from 0 and the texts from 1, so the default position 1 reads "2". The stored
    // value is the position, and the number of courts is one more.
    QCOMPARE(s->courtsList->currentText(), QStringLiteral("2"));
    for (QCheckBox* box : s->categoryBoxes)
        QVERIFY(!box->isChecked());
    QCOMPARE(s->categoryBoxes[0]->text(), QStringLiteral("Mens Singles"));
    QCOMPARE(s->categoryMatches[0]->text(), QStringLiteral("0   Matches"));
    QCOMPARE(s->totalBox->text(), QStringLiteral("0"));
    QCOMPARE(s->daysBox->text(), QStringLiteral("1"));
    // With no matches chosen the finish is the day's start itself.
    QCOMPARE(s->finishBox->text(), QStringLiteral("09:00 AM"));
    QVERIFY(schedulingOrder(w).isEmpty());
    // Both grids: no courts and no slots yet, ten manual slots.
    QCOMPARE(w->autoTab->grid->cells()->gridRows(), 1);
    QCOMPARE(w->autoTab->grid->cells()->gridColumns(), 1);
    QCOMPARE(w->autoTab->grid->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Day & Time"));
    // Ten slots and the title row make 11 rows, while the box on the tab counts the slots alone.
    QCOMPARE(w->manualTab->grid->cells()->gridRows(), 11);
    QCOMPARE(w->manualTab->manualRowsBox->value(), 10);
    QCOMPARE(w->autoTab->scheduleName->text(), QStringLiteral("Schedule Name : sch"));
    // These two entries head the list whatever is chosen. Events, sheets and players follow them
    // once something is ticked.
    QCOMPARE(listItems(w->highlightItems), (QStringList{"No Highlight", "All Events"}));
    QVERIFY(!w->autoTab->selectScheduleButton->text().isEmpty());
    // Its own button on the bar in the info colour, the others in their own.
    QCOMPARE(WidgetColours::backColour(w->navBar->buttons[6]), ScheduleColours::Info);
    QCOMPARE(WidgetColours::backColour(w->navBar->buttons[2]), ScheduleColours::NavButton);
    QVERIFY(w->navBar->lines[6]->isVisible());
    QVERIFY(!w->noStaleMark());
    // The first showing wrote nothing but the courts default: 1 stored.
    QCOMPARE(fx_->app->session.entryFees().text(Rows::Settings, EF::ScheduleCourts),
             QStringLiteral("1"));
}

// Ticks men's singles, follows the choice through the captions, the estimate, the scheduling list,
// the highlight list and the stored value, and then takes it back.
void TestScheduleWindow::aCategoryTicked() {
    ScheduleWindow* w = show();
    SetupTab* s = w->setup;
    tickCategory(w, 0);
    QVERIFY(fx_->dialogs.messages().empty());
    QCOMPARE(s->categoryBoxes[0]->text(), QStringLiteral("Mens Singles (ALL)"));
    // Event 1 brings 15 matches and event 2 brings 3. The boxes below split the same 18 into
    // knock-out and round robin.
    QCOMPARE(s->categoryMatches[0]->text(), QStringLiteral("18   Matches"));
    QCOMPARE(s->knockoutBox->text(), QStringLiteral("15"));
    QCOMPARE(s->roundRobinBox->text(), QStringLiteral("3"));
    QCOMPARE(s->totalBox->text(), QStringLiteral("18"));
    // A match counts 30 minutes: 18 of them are 540 minutes, or 9:00, and two courts share that as
    // 4:30 each.
    QCOMPARE(s->totalTimeBox->text(), QStringLiteral("9:00"));
    QCOMPARE(s->perCourtBox->text(), QStringLiteral("4:30"));
    // The expected finish is one slot of 30 minutes past the start plus the time per court: 09:00
    // AM and 4:30 give 01:30 PM, and the further slot 02:00 PM.
    QCOMPARE(s->finishBox->text(), QStringLiteral("02:00 PM"));
    // Player 1 is entered in both events and still counts once, so the two players make two. The
    // player entered in the men's doubles alone is not counted.
    QCOMPARE(s->menBox->text(), QStringLiteral("2"));
    QCOMPARE(s->allPlayersBox->text(), QStringLiteral("2"));
    QCOMPARE(schedulingOrder(w), (QStringList{"1 Mens Open 15", "2 Mens Plate 3"}));
    QCOMPARE(sch().text(0, SC::TypeSelected), QStringLiteral("1"));
    // Its events' rows are not offered on the panel of single events.
    QVERIFY(s->individualEvents()->grid->isRowHidden(0));
    QVERIFY(!s->individualEvents()->grid->isRowHidden(2));
    // The round robin of event 2 adds an entry for its sheet, which the knock-out has not. The
    // player's number in the caption tells the two players of one name apart.
    QCOMPARE(listItems(w->highlightItems),
             (QStringList{"No Highlight", "All Events", "Event No.  01", "Event No.  02",
                          "Event No.  02    Sheet 1", "Smith    John (No. 1)",
                          "Smith    John (No. 2)"}));
    // Unticked again: nothing chosen.
    tickCategory(w, 0);
    QCOMPARE(s->categoryBoxes[0]->text(), QStringLiteral("Mens Singles"));
    QCOMPARE(s->totalBox->text(), QStringLiteral("0"));
    QVERIFY(schedulingOrder(w).isEmpty());
}

// The knock-out draw of event 1 is counted as a knock-out whatever draw
// type but 0 is stored, an empty one too, as the draws window shows it.
void TestScheduleWindow::theEstimateTakesTheDrawTypeAsTheDrawsDo_data() {
    QTest::addColumn<QVariant>("drawType");
    // The stored types differ, yet the expected counts are the same for all four rows: a value
    // other than 0 must not move the 15 matches to the round robins.
    QTest::newRow("1") << QVariant(1);
    QTest::newRow("2") << QVariant(2);
    QTest::newRow("empty") << QVariant("");
    QTest::newRow("text") << QVariant("KO");
}

void TestScheduleWindow::theEstimateTakesTheDrawTypeAsTheDrawsDo() {
    QFETCH(QVariant, drawType);
    // The type is changed before the window is shown, so the first reading of the file already
    // meets the unusual value.
    fx_->app->session.entryFees().set(Rows::eventRow(1), EF::EventKoRr, drawType);
    ScheduleWindow* w = show();
    QVERIFY(w);
    SetupTab* s = w->setup;
    tickCategory(w, 0);
    // Event 2 keeps its stored type 0, so its three matches show that the two kinds are still told
    // apart.
    QCOMPARE(s->knockoutBox->text(), QStringLiteral("15"));
    QCOMPARE(s->roundRobinBox->text(), QStringLiteral("3"));
    QCOMPARE(s->totalBox->text(), QStringLiteral("18"));
}

// Presses the panel's buttons itself instead of using chooseSingleEvents(), because it has to look
// at the table and the estimate while the panel is still open.
void TestScheduleWindow::singleEventsChosenOnTheirPanel() {
    ScheduleWindow* w = show();
    SetupTab* s = w->setup;
    QTest::mouseClick(s->individualEventsButton, Qt::LeftButton);
    clickTick(s->individualEvents()->grid, 3);
    // The tick is stored at once; the estimate waits for the panel to close.
    QCOMPARE(sch().text(3, SC::EventSelected), QStringLiteral("-1"));
    QCOMPARE(s->totalBox->text(), QStringLiteral("0"));
    // A click beside the tick column changes nothing.
    QTableWidgetItem* name =
        s->individualEvents()->grid->item(4, IndividualEventsPanel::NameColumn);
    QTest::mouseClick(s->individualEvents()->grid->viewport(), Qt::LeftButton, {},
                      s->individualEvents()->grid->visualItemRect(name).center());
    QVERIFY(sch().isEmpty(5, SC::EventSelected));
    clickTick(s->individualEvents()->grid, 5);
    QTest::mouseClick(s->individualEvents()->closeButton, Qt::LeftButton);
    // Event 3 has 7 matches and event 5 has 3.
    QCOMPARE(s->totalBox->text(), QStringLiteral("10"));
    // Events 3 and 5 are the sole events of their categories here, yet the captions say NOT ALL,
    // because they were chosen singly. ALL goes with a ticked category, and a category with
    // nothing chosen has neither.
    QCOMPARE(s->categoryBoxes[1]->text(), QStringLiteral("Womens Singles (NOT ALL)"));
    QCOMPARE(s->categoryBoxes[3]->text(), QStringLiteral("Womens Doubles (NOT ALL)"));
    QCOMPARE(s->categoryBoxes[2]->text(), QStringLiteral("Mens Doubles"));
    // Player 3 is in both chosen events and is counted once.
    QCOMPARE(s->womenBox->text(), QStringLiteral("1"));
    QCOMPARE(schedulingOrder(w), (QStringList{"3 Womens Open 7", "5 Womens Doubles 3"}));
    // The priority panel offers exactly the chosen events.
    QTest::mouseClick(s->priorityButton, Qt::LeftButton);
    // Rows that are not hidden are gathered as event numbers, so one comparison shows both that
    // the chosen events are offered and that the others are not.
    std::vector<int> offered;
    for (int e = 1; e <= 6; ++e)
        if (!s->priorityPanel()->grid->isRowHidden(e - 1))
            offered.push_back(e);
    QCOMPARE(offered, (std::vector<int>{3, 5}));
}

// Follows the priorities through the panel's cells, the table and the scheduling list while they
// are given, taken back, cleared by the button and cleared by a change of category.
void TestScheduleWindow::prioritiesGivenAndTakenBack() {
    ScheduleWindow* w = show();
    SetupTab* s = w->setup;
    tickCategory(w, 0);
    chooseSingleEvents(w, {3, 5});
    // Without priorities the events are expected by falling number of matches: 15, 7, 3 and 3,
    // with event 5 ahead of event 2 where the numbers are equal.
    QCOMPARE(schedulingOrder(w), (QStringList{"1 Mens Open 15", "3 Womens Open 7",
                                              "5 Womens Doubles 3", "2 Mens Plate 3"}));
    // C, A, B, then A taken back and given again.
    const int a = 2, b = 5, c = 3;
    // The panel is opened here and not through givePriorities(), which would close it before a
    // tick could be taken back.
    QTest::mouseClick(s->priorityButton, Qt::LeftButton);
    TickGrid* grid = s->priorityPanel()->grid;
    for (int e : {c, a, b})
        clickTick(grid, e);
    QCOMPARE(grid->cellText(c, PriorityPanel::PriorityColumn), QStringLiteral("1"));
    QCOMPARE(grid->cellText(a, PriorityPanel::PriorityColumn), QStringLiteral("2"));
    QCOMPARE(grid->cellText(b, PriorityPanel::PriorityColumn), QStringLiteral("3"));
    // Taking back the middle one closes the gap: event 5 moves from 3 to 2, and the number 3 is
    // free again.
    clickTick(grid, a);
    // A priority taken back leaves a single blank in the cell and in the table, not an empty text.
    QCOMPARE(grid->cellText(a, PriorityPanel::PriorityColumn), QStringLiteral(" "));
    QVERIFY(!grid->isTicked(a));
    QCOMPARE(grid->cellText(b, PriorityPanel::PriorityColumn), QStringLiteral("2"));
    // Given again, event 2 goes to the end with 3 and does not get its earlier 2 back.
    clickTick(grid, a);
    QCOMPARE(grid->cellText(a, PriorityPanel::PriorityColumn), QStringLiteral("3"));
    // The order is stored by priority: record 0 holds the event with priority 1, here 3, then come
    // 5 and 2. The 0 in record 3 ends the list.
    for (int p = 1; p <= 3; ++p)
        QCOMPARE(sch().toInt(p - 1, SC::PriOrder), (std::array<int, 3>{c, b, a})[size_t(p - 1)]);
    QCOMPARE(sch().toInt(3, SC::PriOrder), 0);
    // The next free priority is one more than the number given, so three priorities leave 4. The
    // tab holds the same state in priorities().
    QCOMPARE(sch().toInt(0, SC::NextPriority), 4);
    QCOMPARE(s->priorities().next, 4);
    QCOMPARE(s->priorities().order[0], c);
    QTest::mouseClick(s->priorityPanel()->closeButton, Qt::LeftButton);
    // The three events with a priority come first, in that order. Event 1 has none and follows,
    // although it has the most matches.
    QCOMPARE(schedulingOrder(w), (QStringList{"3 Womens Open 7", "5 Womens Doubles 3",
                                              "2 Mens Plate 3", "1 Mens Open 15"}));
    // The clearing button takes them all back.
    QTest::mouseClick(s->clearPrioritiesButton, Qt::LeftButton);
    QCOMPARE(sch().toInt(0, SC::NextPriority), 1);
    // Priority numbers lie in the record one below the event's number, so record 2 is event 3,
    // which had priority 1 before the clearing.
    QCOMPARE(sch().text(2, SC::PriNumber), QStringLiteral(" "));
    QCOMPARE(schedulingOrder(w).first(), QStringLiteral("1 Mens Open 15"));
    // A category change clears them too.
    givePriorities(w, {2});
    QCOMPARE(schedulingOrder(w).first(), QStringLiteral("2 Mens Plate 3"));
    // Ticking mixed brings no match, since event 6 has none left. The change of category alone is
    // what clears the priority and puts event 1 in front again.
    tickCategory(w, 4);
    QCOMPARE(sch().toInt(0, SC::PriOrder), 0);
    QCOMPARE(schedulingOrder(w).first(), QStringLiteral("1 Mens Open 15"));
    QVERIFY(fx_->dialogs.messages().empty());
}

// Types valid times first, then one refused time for either box. A refused time must leave both
// the box and the table at the last valid value.
void TestScheduleWindow::dayTimesTypedAndRefused() {
    ScheduleWindow* w = show();
    SetupTab* s = w->setup;
    tickCategory(w, 0);
    // A mark left over from earlier is put in by hand, so that the later 0 shows that the change
    // of time cleared it and that it was not simply unset.
    sch().set(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots, 1);
    typeTime(s->dayStartBox, QStringLiteral("08:30 AM"));
    // Times are held as minutes after midnight: 8 times 60 plus 30 is 510.
    QCOMPARE(s->dayStartBox->value(), 510);
    QCOMPARE(sch().toInt(0, SC::DayStart), 510);
    QCOMPARE(sch().toInt(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots), 0);
    // 08:30 AM with 4:30 per court is 01:00 PM, and the further slot gives 01:30 PM.
    QCOMPARE(s->finishBox->text(), QStringLiteral("01:30 PM"));
    // Minutes typed as a number are a time too.
    typeTime(s->dayFinishBox, QStringLiteral("1020"));
    // 1020 minutes are 17 hours, so the box rewrites the typed number as a time of day.
    QCOMPARE(s->dayFinishBox->text(), QStringLiteral("05:00 PM"));
    QCOMPARE(sch().toInt(0, SC::DayFinish), 1020);
    // A finish not after the start is refused; the stored time comes back.
    fx_->dialogs.clear();
    // This is exactly the stored start, 510, and so tests the boundary: a finish equal to the
    // start is refused like an earlier one.
    typeTime(s->dayFinishBox, QStringLiteral("08:30 AM"));
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Not Allowed"});
    QCOMPARE(s->dayFinishBox->value(), 1020);
    QCOMPARE(sch().toInt(0, SC::DayFinish), 1020);
    // The rule is held from the other side too: a start of 1080 minutes lies after the stored
    // finish of 1020.
    typeTime(s->dayStartBox, QStringLiteral("06:00 PM"));
    QCOMPARE(fx_->dialogs.titles(), (QStringList{"Not Allowed", "Not Allowed"}));
    QCOMPARE(s->dayStartBox->value(), 510);
    QCOMPARE(sch().toInt(0, SC::DayStart), 510);
}

void TestScheduleWindow::courtsChosen() {
    ScheduleWindow* w = show();
    SetupTab* s = w->setup;
    tickCategory(w, 0);
    QCOMPARE(s->perCourtBox->text(), QStringLiteral("4:30"));
    // Set by hand so that the 0 read after the choice proves that a change of courts clears it, as
    // a change of the times does.
    sch().set(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots, 1);
    // Position 5 is six courts. The position itself is what gets stored, hence the 5 in the next
    // check.
    choose(s->courtsList, 5);
    QCOMPARE(fx_->app->session.entryFees().toInt(Rows::Settings, EF::ScheduleCourts), 5);
    QCOMPARE(sch().toInt(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots), 0);
    // 18 matches on six courts are three slots, or 1:30. From 09:00 AM that is 10:30 AM, and the
    // further slot makes it 11:00 AM.
    QCOMPARE(s->perCourtBox->text(), QStringLiteral("1:30"));
    QCOMPARE(s->finishBox->text(), QStringLiteral("11:00 AM"));
    // The estimate's days and finish are kept for the compiler.
    QCOMPARE(sch().text(ScheduleSettings::ScheduleFinishRecord, SC::ScheduleFinish),
             QStringLiteral("11:00 AM"));
}

// Changes the number of courts in the other window and returns by the bar, so that the refresh on
// return is tested and not a fresh load.
void TestScheduleWindow::theCourtsListFollowsTheSetUp() {
    ScheduleWindow* w = show();
    SetupTab* s = w->setup;
    tickCategory(w, 0);
    choose(s->courtsList, 5);
    QCOMPARE(s->perCourtBox->text(), QStringLiteral("1:30"));
    // The set-up window's number of courts, changed as a director does.
    auto courtsInSetUp = [&](const QString& courts) {
        QTest::mouseClick(current()->navBar->button(WinId::Setup), Qt::LeftButton);
        SetupWindow* setup = setupWindow(*fx_->app);
        QVERIFY(setup && setup->isVisible());
        enter(setup->eventsPanel->numberOfCourtsEdit, courts);
        QCOMPARE(fx_->app->session.settings().courtCount(), courts.toInt());
        QTest::mouseClick(setup->navBar->button(WinId::PreShed), Qt::LeftButton);
        // The same window object must come back. A window made anew would read the new number of
        // courts anyway and would prove nothing about the refresh.
        QCOMPARE(current(), w);
        QVERIFY(w->isVisible());
    };
    courtsInSetUp(QStringLiteral("30"));
    QCOMPARE(items(s->courtsList).size(), 30);
    QCOMPARE(items(s->courtsList).last(), QStringLiteral("30"));
    // A longer list leaves the choice at six courts, so the time per court stays as it was.
    QCOMPARE(s->courtsList->currentText(), QStringLiteral("6"));
    QCOMPARE(s->perCourtBox->text(), QStringLiteral("1:30"));
    // Fewer courts than those chosen: the last one, and the estimate with it.
    courtsInSetUp(QStringLiteral("4"));
    QCOMPARE(items(s->courtsList), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(s->courtsToUse(), 4);
    // Four courts share 540 minutes as 135 each, which is 2:15. The result need not be a whole
    // number of slots.
    QCOMPARE(s->perCourtBox->text(), QStringLiteral("2:15"));
    QVERIFY(fx_->dialogs.titles().isEmpty());
}

void TestScheduleWindow::everyDayCountedWithATimeOfDay() {
    // 2,997 matches of event 1 and 3 of event 2, 30 minutes each, on one
    // court: 90,000 minutes, 177 days of 17 slots (09:00 AM to 05:00 PM),
    // the last match the 8th of its day.
    fx_->app->session.events().set(Rows::koBlockRow(1), EV::KoToPlay, 2997);
    ScheduleWindow* w = show();
    SetupTab* s = w->setup;
    // Position 0 is one court, so the number of slots equals the number of matches.
    choose(s->courtsList, 0);
    tickCategory(w, 0);
    QCOMPARE(s->totalBox->text(), QStringLiteral("3000"));
    // 176 full days of 17 matches hold 2992. The remaining 8 fall on day 177.
    QCOMPARE(s->daysBox->text(), QStringLiteral("177"));
    // The eighth slot begins at 12:30 PM and ends at 01:00 PM, and the finish stands one slot
    // later. It must remain a time of day however many days have gone before.
    QCOMPARE(s->finishBox->text(), QStringLiteral("01:30 PM"));
    QVERIFY(s->leftOverLabel->isVisible());
    // One court gives one match per slot, so 300 slots hold 300 of the 3000 matches and 2700
    // remain.
    QCOMPARE(s->leftOverLabel->text(),
             QStringLiteral("300 time slots hold 300 matches: 2700 or more left over"));
    QCOMPARE(sch().text(ScheduleSettings::ScheduleDaysRecord, SC::ScheduleDays),
             QStringLiteral("177"));
    // Ten courts: 18 days, the last match the 11th of its day, and the
    // slots hold every match.
    choose(s->courtsList, 9);
    // Ten courts need 300 slots. Seventeen days hold 289 of them, and the other 11 fall on day 18.
    QCOMPARE(s->daysBox->text(), QStringLiteral("18"));
    QCOMPARE(s->finishBox->text(), QStringLiteral("03:00 PM"));
    // 300 slots on ten courts hold exactly 3000 matches, the boundary at which the label must go
    // away.
    QVERIFY(!s->leftOverLabel->isVisible());
}

void TestScheduleWindow::aStoredCourtsPositionBeyondTheList() {
    // Position 12 would be the thirteenth court, while the file has ten. The window must settle on
    // the last entry without a message.
    fx_->app->session.entryFees().set(Rows::Settings, EF::ScheduleCourts, 12);
    ScheduleWindow* w = show();
    QCOMPARE(w->setup->courtsList->currentText(), QStringLiteral("10"));
    QCOMPARE(w->setup->courtsToUse(), 10);
    QVERIFY(fx_->dialogs.messages().empty());
}

// Ticks one of the two options and then the other, in both directions. The newly ticked one wins,
// and the box, the table and the dependent controls of the loser must all follow.
void TestScheduleWindow::theOptionsExcludeEachOther() {
    ScheduleWindow* w = show();
    QCheckBox* separate = w->autoTab->separateBox;
    QCheckBox* oneCourt = w->setup->oneCourtBox;
    // The separation ticked, then the one-court mode: the separation goes.
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    tick(separate);
    QCOMPARE(sch().toInt(ScheduleSettings::SeparateMultiRecord, SC::SeparateMulti), 1);
    w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
    // Cleared just before the tick, so that the title found afterwards can come from nothing but
    // the conflict.
    fx_->dialogs.clear();
    tick(oneCourt);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Not Allowed"});
    QVERIFY(fx_->dialogs.messages()[0].text.startsWith(
        QStringLiteral("You cannot have \"Separate Players in more than 1 event\"")));
    // The box is on a tab that is not in front at this moment, so the check also shows that the
    // two tabs keep in step.
    QVERIFY(!separate->isChecked());
    QCOMPARE(sch().toInt(ScheduleSettings::SeparateMultiRecord, SC::SeparateMulti), 0);
    QVERIFY(oneCourt->isChecked());
    QCOMPARE(sch().toInt(Option::RrOneCourtOption, SC::SchOption), 1);
    QVERIFY(w->setup->oneSheetPerCourtBox->isEnabled());
    // The button for priorities goes while the one-court mode is on and comes back with its end
    // below.
    QVERIFY(!w->setup->priorityButton->isVisibleTo(w->setup));
    QVERIFY(w->roundRobinOnOneCourt());
    // And the other way: the one-court mode goes, with its refinement.
    tick(w->setup->oneSheetPerCourtBox);
    QCOMPARE(sch().toInt(Option::OneSheetPerCourtOption, SC::SchOption), 1);
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    fx_->dialogs.clear();
    tick(separate);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Not Allowed"});
    QVERIFY(fx_->dialogs.messages()[0].text.startsWith(
        QStringLiteral("You cannot have \"RR sheets on one court only.\"")));
    QVERIFY(separate->isChecked());
    QCOMPARE(sch().toInt(ScheduleSettings::SeparateMultiRecord, SC::SeparateMulti), 1);
    QVERIFY(!oneCourt->isChecked());
    QCOMPARE(sch().toInt(Option::RrOneCourtOption, SC::SchOption), 0);
    QVERIFY(!w->setup->oneSheetPerCourtBox->isChecked());
    QVERIFY(!w->setup->oneSheetPerCourtBox->isEnabled());
    QCOMPARE(sch().toInt(Option::OneSheetPerCourtOption, SC::SchOption), 0);
    // isVisibleTo() asks whether the button would show if its tab did. The automatic tab is in
    // front here, so isVisible() would be false in either case.
    QVERIFY(w->setup->priorityButton->isVisibleTo(w->setup));
    QVERIFY(!w->roundRobinOnOneCourt());
}

void TestScheduleWindow::restGapsAndTheOneCourtMode() {
    ScheduleWindow* w = show();
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    QCheckBox* rr = w->autoTab->rrGapBox;
    QCOMPARE(rr->text(), QStringLiteral("1 Match Gap R-R"));
    tick(rr);
    // The caption names the gap now in force, while the tool tip names what the next click gives.
    // The two therefore change together, in opposite ways.
    QCOMPARE(rr->text(), QStringLiteral("2 Match Gap R-R"));
    QCOMPARE(rr->toolTip(),
             QStringLiteral("Left mouse click for a 1 match rest period between matches."));
    // The stored option is 1 for a gap of two matches and 0 for one, so the window's number is one
    // more than the stored value.
    QCOMPARE(w->restGapRoundRobin(), 2);
    QCOMPARE(sch().toInt(Option::RrGapOption, SC::SchOption), 1);
    tick(w->autoTab->koGapBox);
    QCOMPARE(w->autoTab->koGapBox->text(), QStringLiteral("2 Match Gap K-O"));
    QCOMPARE(w->restGapKnockout(), 2);
    // The one-court mode keeps the round-robin gap at one match.
    w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
    tick(w->setup->oneCourtBox);
    // The one-court mode unticks and greys the round-robin box. The knock-out gap has nothing to
    // do with it and stays at two.
    QVERIFY(!rr->isChecked());
    QVERIFY(!rr->isEnabled());
    QCOMPARE(rr->text(), QStringLiteral("1 Match Gap R-R"));
    QCOMPARE(w->restGapRoundRobin(), 1);
    QCOMPARE(sch().toInt(Option::RrGapOption, SC::SchOption), 0);
    QCOMPARE(w->restGapKnockout(), 2);
    // Shown again from the table as it was left.
    fx_->app->windows().unload(WinId::PreShed);
    // Deferred deletion waits for the event loop, which does not run here, so the old window is
    // destroyed by hand. From here on w points to nothing until show() gives the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = show();
    // The new window had nothing to go by but the stored options, so these checks show that the
    // greyed and hidden controls are worked out again on loading.
    QVERIFY(w->setup->oneCourtBox->isChecked());
    QVERIFY(!w->autoTab->rrGapBox->isEnabled());
    QVERIFY(w->autoTab->koGapBox->isChecked());
    QCOMPARE(w->restGapKnockout(), 2);
    QVERIFY(w->setup->oneSheetPerCourtBox->isEnabled());
    QVERIFY(!w->setup->clearPrioritiesButton->isVisibleTo(w->setup));
}

void TestScheduleWindow::multiEventListsWithoutSuchPlayers() {
    ScheduleWindow* w = show();
    // Women's singles holds event 3 alone. Player 3 is also in event 5, but that event is not
    // chosen, so no player is in two chosen events.
    tickCategory(w, 1);
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    // Opening the tab after a change of the events can log the warning about an old schedule,
    // which has no place in the comparison below.
    fx_->dialogs.clear();
    tick(w->autoTab->multiEventBox);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"No Players"});
    // The box ticks itself on the click, so the refusal has to untick it again, on both schedule
    // tabs and in the stored mode.
    QVERIFY(!w->autoTab->multiEventBox->isChecked());
    QVERIFY(!w->manualTab->multiEventBox->isChecked());
    QVERIFY(!w->doingMulti());
    QCOMPARE(sch().toInt(ScheduleSettings::MultiModeRecord, SC::MultiMode), 0);
    // The two lists take turns in the same role: the ordinary one stays when the mode is refused.
    QVERIFY(w->autoTab->highlightList->isVisibleTo(w->autoTab));
    QVERIFY(!w->autoTab->multiHighlightList->isVisibleTo(w->autoTab));
}

void TestScheduleWindow::multiEventListsAndNamesakes() {
    ScheduleWindow* w = show();
    tickCategory(w, 0);
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    fx_->dialogs.clear();
    tick(w->autoTab->multiEventBox);
    QVERIFY(fx_->dialogs.messages().empty());
    QVERIFY(w->manualTab->multiEventBox->isChecked());
    QVERIFY(w->doingMulti());
    // The mode is stored once for the window and again as an option for either tab. The four
    // values must agree, so the test reads them all.
    QCOMPARE(sch().toInt(ScheduleSettings::MultiModeRecord, SC::MultiMode), 1);
    QCOMPARE(sch().toInt(Option::MultiAutoOption, SC::SchOption), 1);
    QCOMPARE(sch().toInt(Option::MultiManualOption, SC::SchOption), 1);
    QVERIFY(w->autoTab->multiHighlightList->isVisibleTo(w->autoTab));
    QVERIFY(!w->autoTab->highlightList->isVisibleTo(w->autoTab));
    // The two John Smiths stay apart by their numbers; only the first is in
    // two chosen events.
    QComboBox* multi = w->autoTab->multiHighlightList;
    // The entry at position 0 names no player, and the second is player 1, who is in events 1 and
    // 2. Player 2, of the same name, is in event 1 alone and is left out.
    QCOMPARE(multi->count(), 2);
    QCOMPARE(multi->itemData(1, HighlightListModel::PlayerRole).toInt(), 1);
    QCOMPARE(multi->currentIndex(), 0);
    QComboBox* all = w->autoTab->highlightList;
    // The players close the list, so positions are taken from its end here. The number kept in the
    // role tells the two apart without reading their captions.
    QCOMPARE(all->itemData(all->count() - 2, HighlightListModel::PlayerRole).toInt(), 1);
    QCOMPARE(all->itemData(all->count() - 1, HighlightListModel::PlayerRole).toInt(), 2);
    // Position 2 follows the two fixed entries and is event 1. Position 4 is sheet 1 of event 2,
    // whose own entry comes before it.
    QCOMPARE(all->itemData(2, HighlightListModel::EventRole).toInt(), 1);
    QCOMPARE(all->itemData(4, HighlightListModel::SheetRole).toInt(), 1);
    // The manual tab's box follows, and no schedule is marked out of date.
    QVERIFY(!w->autoStale());
    // The mode is switched off from the other tab, to show that the boxes lead each other in both
    // directions.
    tick(w->manualTab->multiEventBox);
    QVERIFY(!w->autoTab->multiEventBox->isChecked());
    QCOMPARE(sch().toInt(ScheduleSettings::MultiModeRecord, SC::MultiMode), 0);
    QCOMPARE(sch().toInt(Option::MultiAutoOption, SC::SchOption), 0);
    QCOMPARE(sch().toInt(Option::MultiManualOption, SC::SchOption), 0);
    QVERIFY(w->autoTab->highlightList->isVisibleTo(w->autoTab));
}

// The automatic and the manual tab have a warning each. A change of the events arms both, and
// showing a tab uses up its own warning alone.
void TestScheduleWindow::staleScheduleWarnedOncePerChange() {
    ScheduleWindow* w = show();
    tickCategory(w, 0);
    // Two changes come before the tab is opened, and still one warning is expected: it is the
    // state that is remembered, not the number of changes.
    tickCategory(w, 2);
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"No Player Found"});
    QVERIFY(fx_->dialogs.messages()[0].text.contains(QLatin1String("re compile the auto")));
    w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    QCOMPARE(fx_->dialogs.titles().size(), 1);
    // The manual tab still warns, once.
    w->tabs->setCurrentIndex(ScheduleWindow::ManualPage);
    QCOMPARE(fx_->dialogs.titles(), (QStringList{"No Player Found", "No Player Found"}));
    QVERIFY(fx_->dialogs.messages()[1].text.contains(QLatin1String("re do the manual")));
    // The manual tab has to be left first, as choosing the page already in front would not show it
    // again.
    w->tabs->setCurrentIndex(ScheduleWindow::ColourPage);
    w->tabs->setCurrentIndex(ScheduleWindow::ManualPage);
    QCOMPARE(fx_->dialogs.titles().size(), 2);
}

// Every category chosen and no schedule compiled yet: at its first showing
// the window finds the chosen events' matches in no grid, and the automatic
// tab's box names them. Shown as a real box, each line fits the box's
// width, so that no event's count is broken from its event.
void TestScheduleWindow::theLineOfMatchesInNoGridBreaksBetweenEvents() {
    // Four round robins more, of a sheet of three each.
    defineEvents(*fx_->app, {{7, "Mens RR A", 0, 0},
                             {8, "Mens RR B", 0, 0},
                             {9, "Mens RR C", 0, 0},
                             {10, "Mens RR D", 0, 0}});
    // Sheets of three entries have three matches each, so these four events add four short pieces
    // to the text of the box and make it long enough to need several lines.
    for (int e = 7; e <= 10; ++e)
        makeRoundRobinSheets(*fx_->app, e, {{{21}, {22}, {23}}}, 3);
    // The category rows are written directly, before the window exists, so that its first reading
    // meets the full choice without a click.
    for (int category = 0; category < 5; ++category)
        sch().set(category, SC::TypeSelected, 1);
    // The scripted dialogs only log a text. A real message box is needed to learn how wide its
    // label is laid out.
    QtDialogs real;
    QStringList lines;
    QStringList overflowing;
    // Called by the scripted dialogs while a message is being shown. The function refers to local
    // variables of this test, so it is taken out again as soon as the message has been seen.
    fx_->dialogs.whileMessageShown = [&] {
        // The timer has to be started before the real box, because showing that box blocks. With a
        // delay of 0 the function runs inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // A label has its final width once the box is laid out and on the screen, so the
            // measuring waits for that.
            if (QTest::qWaitForWindowExposed(box))
                if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                    for (const QString& line : label->text().split(QLatin1Char('\n'))) {
                        lines << line;
                        if (label->fontMetrics().horizontalAdvance(line) >
                            label->contentsRect().width())
                            overflowing << line;
                    }
            // Accepted whether or not the lines could be measured; without it the blocking call
            // below would not return and the test would hang.
            box->accept();
        });
        // The newest entry of the log is the message being shown, and its own title, text and icon
        // go to the real box.
        const ScriptedDialogs::Shown& shown = fx_->dialogs.shown.back();
        real.message(shown.title, shown.text, Dialogs::Buttons::Ok, shown.icon);
    };
    ScheduleWindow* w = show();
    QVERIFY(w);
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    fx_->dialogs.whileMessageShown = nullptr;
    QCOMPARE(fx_->dialogs.titles(), QStringList{"No Player Found"});
    const QString text = fx_->dialogs.messages()[0].text;
    // A minimum of four events and of four line breaks makes sure the text was long enough to test
    // the breaking at all.
    QVERIFY2(text.count(QStringLiteral(" of event ")) >= 4, qPrintable(text));
    QVERIFY2(text.count(QLatin1Char('\n')) > 3, qPrintable(text));
    // Shows that the real box was opened and read. If the function had not run, the list of
    // overflowing lines would be empty as well and the last check would pass for nothing.
    QCOMPARE(lines, text.split(QLatin1Char('\n')));
    QCOMPARE(overflowing, QStringList());
}

// Every caption of the saved schedules' panel fits its box: each button is
// as wide as the style asks for its caption, each label's lines fit it, and
// no two of its controls touch.
void TestScheduleWindow::theSavedSchedulesTextsFitTheirBoxes() {
    ScheduleWindow* w = show();
    QVERIFY(w);
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    QTest::mouseClick(w->autoTab->selectScheduleButton, Qt::LeftButton);
    SavedSchedulesPanel* panel = w->savedSchedules;
    QVERIFY(panel->isVisible());
    // Faults are collected and reported together at the end, so one run names each caption that
    // does not fit and not just the first.
    QStringList faults;
    QList<QWidget*> controls;
    // Direct children alone, since a control's inner parts naturally overlap it. Leaving out
    // widgets that take no focus keeps the labels from counting as controls.
    for (QWidget* c : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (c->isVisible() && c->focusPolicy() != Qt::NoFocus)
            controls << c;
    // The size hint includes the style's margins around the caption, so it is the stricter measure
    // compared with the width of the text.
    for (QPushButton* b : panel->findChildren<QPushButton*>())
        if (b->sizeHint().width() > b->width())
            faults << QStringLiteral("%1: %2 pixels in %3")
                          .arg(b->text())
                          .arg(b->sizeHint().width())
                          .arg(b->width());
    for (QLabel* l : panel->findChildren<QLabel*>()) {
        const QRect room = l->contentsRect();
        // Measured with the label's own alignment and with word wrap inside its width. What can go
        // wrong is then the height, so the height is compared.
        const QRect needed =
            l->fontMetrics().boundingRect(room, l->alignment() | Qt::TextWordWrap, l->text());
        if (needed.height() > room.height())
            faults << QStringLiteral("%1: %2 pixels high in %3")
                          .arg(l->text().left(30))
                          .arg(needed.height())
                          .arg(room.height());
    }
    // Comparing the addresses takes a pair once and never a control with itself. One rectangle is
    // grown by a pixel on each side, so controls that lie edge to edge count as touching too.
    for (QWidget* a : controls)
        for (QWidget* b : controls)
            if (a < b && a->geometry().adjusted(-1, -1, 1, 1).intersects(b->geometry()))
                faults << QStringLiteral("%1 touches %2")
                              .arg(a->property("text").toString(), b->property("text").toString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// The widest counts the highlight gives ("223 of 224 MATCHES": all but one
// match of an event of eight sheets of eight) and a player in six chosen
// events each fit their boxes on both schedule tabs, beside each other.
void TestScheduleWindow::theHighlightCountsFitTheirBoxes() {
    ScheduleWindow* w = show();
    QVERIFY(w);
    w->activateWindow();
    // The window must be up and laid out before the widths of its labels mean anything.
    QVERIFY(QTest::qWaitForWindowActive(w));
    for (const int page : {ScheduleWindow::AutoPage, ScheduleWindow::ManualPage}) {
        w->tabs->setCurrentIndex(page);
        // The two tabs have different types and share this base, so one loop body can check the
        // same labels on both.
        ScheduleGridTab* tab = page == ScheduleWindow::AutoPage
                                   ? static_cast<ScheduleGridTab*>(w->autoTab)
                                   : static_cast<ScheduleGridTab*>(w->manualTab);
        // Set directly, without such a draw: a sheet of eight has 8 times 7 halved, or 28 matches,
        // and eight sheets have 224.
        tab->showHighlightInfo(QStringLiteral("223 of 224 MATCHES"),
                               QStringLiteral("In Events : 34, 35, 36, 37, 38, 40"));
        for (QLabel* label : {tab->countLabel, tab->playerEventsLabel}) {
            QVERIFY(label->isVisible());
            // The width of the text is compared with the inside of the label, so a frame or margin
            // of the label counts against the room.
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(needed <= label->contentsRect().width(),
                     qPrintable(QStringLiteral("%1: %2 pixels in %3")
                                    .arg(label->text())
                                    .arg(needed)
                                    .arg(label->contentsRect().width())));
        }
        // These checks fix the order from left to right: the highlight list, the count, the
        // player's events, then the button. Strictly less means that no two share a column of
        // pixels.
        QVERIFY(tab->countLabel->geometry().right() < tab->playerEventsLabel->geometry().left());
        QVERIFY(tab->playerEventsLabel->geometry().right() < tab->playedButton->geometry().left());
        QVERIFY(tab->highlightList->geometry().right() < tab->countLabel->geometry().left());
    }
}

void TestScheduleWindow::savedScheduleNamesRefusedInThePanel_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    // An empty name and one of blanks get the same title, so blanks do not count as a name.
    QTest::newRow("empty") << ""
                           << "No Name";
    QTest::newRow("blanks") << "   "
                            << "No Name";
    // A saved schedule is a table of its own in the database file, so the name of a table already
    // there cannot be taken.
    QTest::newRow("players") << "PlayerData"
                             << "Not Allowed";
    // Table names do not mind upper and lower case in SQLite: SCH would be the working table sch,
    // and FRIDAY the schedule the test saves first.
    QTest::newRow("schedule in capitals") << "SCH"
                                          << "Not Allowed";
    QTest::newRow("saved in other case") << "FRIDAY"
                                         << "Not Allowed";
    // SQLite keeps names beginning with sqlite_ for itself.
    QTest::newRow("engine") << "sqlite_master"
                            << "Not Allowed";
    QTest::newRow("too long") << QString(70, QLatin1Char('z')) << "Not Allowed";
}

void TestScheduleWindow::savedScheduleNamesRefusedInThePanel() {
    QFETCH(QString, name);
    QFETCH(QString, title);
    ScheduleWindow* w = show();
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    // Saved for each row, so that the refused name has a list to leave unchanged, and so that the
    // row with FRIDAY has something to clash with.
    saveAs(w, QStringLiteral("Friday"));
    fx_->dialogs.clear();
    saveAs(w, name);
    QCOMPARE(fx_->dialogs.titles(), QStringList{title});
    QCOMPARE(fx_->dialogs.messages()[0].icon, Dialogs::Icon::Exclamation);
    // After the refusal the list still holds the one good name, and the panel stays open for
    // another try.
    QCOMPARE(items(w->savedSchedules->scheduleList), QStringList{"Friday"});
    QVERIFY(w->savedSchedulesOpen());
}

// Takes one saved schedule through its whole life. The steps build on each other: the copy is
// saved, opened, left again and deleted, and the last part needs the list to be empty.
void TestScheduleWindow::saveOpenReturnAndDelete() {
    ScheduleWindow* w = show();
    tickCategory(w, 0);
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    fx_->dialogs.clear();
    QTest::mouseClick(w->autoTab->selectScheduleButton, Qt::LeftButton);
    QVERIFY(w->savedSchedulesOpen());
    QCOMPARE(w->autoTab->selectScheduleButton->text(), QStringLiteral("Close Select"));
    // A name with quotes and a statement in it is a name like any other.
    const QString name = QStringLiteral("Sat\"; DROP TABLE PlayerData; --");
    saveAs(w, name);
    QVERIFY(fx_->dialogs.messages().empty());
    QCOMPARE(items(w->savedSchedules->scheduleList), QStringList{name});
    // Saving adds the name to the list without choosing it; the name stays in the edit box.
    QCOMPARE(w->savedSchedules->scheduleList->currentIndex(), -1);
    QCOMPARE(w->savedSchedules->nameEdit->text(), name);
    // The four players are still there, so the second statement in the name was not run. The same
    // count is taken again after the deletion, where the name goes into SQL once more.
    QCOMPARE(fx_->app->session.players().rowCount(), 4);
    // Every value of sch, to show that opening and returning leave it so.
    std::vector<QString> before;
    for (int r = 0; r < sch().rowCount(); ++r)
        for (int f = 0; f < sch().columnCount(); ++f)
            before.push_back(sch().text(r, f));
    // Open it: set-up and compile not available, the name on grey.
    chooseSaved(w, name);
    QTest::mouseClick(w->savedSchedules->openButton, Qt::LeftButton);
    QVERIFY(fx_->dialogs.messages().empty());
    // The session is switched to the copy's table, and from here on sch() reads that copy and not
    // the working table.
    QCOMPARE(fx_->app->session.scheduleTable, name);
    QVERIFY(w->showingSaved());
    QVERIFY(!w->savedSchedulesOpen());
    QCOMPARE(w->autoTab->selectScheduleButton->text(), QStringLiteral("Select Schedule"));
    QCOMPARE(w->autoTab->scheduleName->text(), QStringLiteral("Saved Schedule : ") + name);
    QCOMPARE(WidgetColours::backColour(w->autoTab->scheduleName), ScheduleColours::SavedBack);
    QVERIFY(!w->tabs->isTabEnabled(ScheduleWindow::SetupPage));
    QVERIFY(!w->autoTab->compileButton->isEnabled());
    QVERIFY(!w->autoTab->rrGapBox->isEnabled());
    QVERIFY(!w->autoTab->koGapBox->isEnabled());
    QVERIFY(!w->manualTab->clearButton->isEnabled());
    QVERIFY(!w->manualTab->manualRowsBox->isEnabled());
    // A saved schedule cannot be saved again while it is shown, but it can be deleted or left for
    // the current one.
    QVERIFY(!w->savedSchedules->saveButton->isEnabled());
    QVERIFY(w->savedSchedules->deleteButton->isEnabled());
    QVERIFY(w->savedSchedules->currentButton->isEnabled());
    // The separation and the categories remain readable, so the copy carries the set-up it was
    // made with.
    QVERIFY(w->autoTab->separateBox->isEnabled());
    QVERIFY(w->setup->categoryBoxes[0]->isChecked());
    // A change while it is shown goes into the copy, not into sch.
    QTest::mouseClick(w->autoTab->selectScheduleButton, Qt::LeftButton);
    QTest::mouseClick(w->savedSchedules->currentButton, Qt::LeftButton);
    QCOMPARE(fx_->app->session.scheduleTable, QStringLiteral("sch"));
    QVERIFY(!w->showingSaved());
    std::vector<QString> after;
    for (int r = 0; r < sch().rowCount(); ++r)
        for (int f = 0; f < sch().columnCount(); ++f)
            after.push_back(sch().text(r, f));
    // Opening, showing and leaving the copy wrote nothing to the working table.
    QVERIFY(after == before);
    // The caption differs from the one of the first showing, "Schedule Name : sch", because the
    // window has come back from a saved schedule.
    QCOMPARE(w->autoTab->scheduleName->text(), QStringLiteral("Current Schedule : sch"));
    QVERIFY(w->tabs->isTabEnabled(ScheduleWindow::SetupPage));
    QVERIFY(w->autoTab->compileButton->isEnabled());
    QVERIFY(w->savedSchedules->saveButton->isEnabled());
    QVERIFY(!w->savedSchedulesOpen());
    // Delete it: asked first; Cancel keeps it.
    QTest::mouseClick(w->autoTab->selectScheduleButton, Qt::LeftButton);
    chooseSaved(w, name);
    // A scripted answer is used up by the question it meets. The second press of Delete finds none
    // waiting and goes through, as the empty list then shows.
    fx_->dialogs.answers.push_back(Dialogs::Answer::Cancel);
    QTest::mouseClick(w->savedSchedules->deleteButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Delete"});
    // The question names the schedule and the file it is in, so the user can see what would be
    // lost and where.
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("Are you sure you want to delete this saved schedule.\n") + name +
                 QStringLiteral("\n") + LossQuestion::fileLine(fx_->dbPath()));
    QCOMPARE(items(w->savedSchedules->scheduleList), QStringList{name});
    QTest::mouseClick(w->savedSchedules->deleteButton, Qt::LeftButton);
    QVERIFY(items(w->savedSchedules->scheduleList).isEmpty());
    QVERIFY(w->savedSchedulesOpen());
    QCOMPARE(fx_->app->session.players().rowCount(), 4);
    // With nothing chosen: told, nothing done.
    fx_->dialogs.clear();
    QTest::mouseClick(w->savedSchedules->deleteButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"None Selected"});
    QTest::mouseClick(w->savedSchedules->openButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles(), (QStringList{"None Selected", "None Selected"}));
    // Open closes the panel even when nothing was chosen, whereas Delete leaves it open.
    QVERIFY(!w->savedSchedulesOpen());
    QCOMPARE(fx_->app->session.scheduleTable, QStringLiteral("sch"));
}

void TestScheduleWindow::deletingTheShownScheduleInAnotherCase() {
    ScheduleWindow* w = show();
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    saveAs(w, QStringLiteral("Sunday"));
    chooseSaved(w, QStringLiteral("Sunday"));
    QTest::mouseClick(w->savedSchedules->openButton, Qt::LeftButton);
    QVERIFY(w->showingSaved());
    // The session names it as it was typed; the user deletes it by its
    // listed name while it is shown: the window goes back to sch first.
    fx_->app->session.scheduleTable = QStringLiteral("SUNDAY");
    QTest::mouseClick(w->autoTab->selectScheduleButton, Qt::LeftButton);
    chooseSaved(w, QStringLiteral("Sunday"));
    fx_->dialogs.clear();
    QTest::mouseClick(w->savedSchedules->deleteButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Delete"});
    QCOMPARE(fx_->app->session.scheduleTable, QStringLiteral("sch"));
    // The name in the session and the table object it hands out are checked separately, as either
    // could be left pointing at the deleted table.
    QCOMPARE(fx_->app->session.schedule().name(), QStringLiteral("sch"));
    QVERIFY(!w->showingSaved());
    QVERIFY(w->tabs->isTabEnabled(ScheduleWindow::SetupPage));
    QVERIFY(!w->savedSchedulesOpen());
    // The session's record of the tables has to lose the name too, not just the panel's list.
    QVERIFY(!fx_->app->session.db.inLayout(QStringLiteral("Sunday")));
}

void TestScheduleWindow::aScheduleThatCannotBeOpenedLeavesTheShownOne() {
    ScheduleWindow* w = show();
    tickCategory(w, 0);
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    saveAs(w, QStringLiteral("Monday"));
    chooseSaved(w, QStringLiteral("Monday"));
    // The table goes behind the window's back before it is opened.
    fx_->app->session.db.exec(QStringLiteral("DROP TABLE \"Monday\""));
    fx_->dialogs.clear();
    QTest::mouseClick(w->savedSchedules->openButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Application Error"});
    // The end of the text names the routine that failed, which tells this error from one raised
    // elsewhere with the same title.
    QVERIFY(
        fx_->dialogs.messages()[0].text.endsWith(QLatin1String("PreShed OpenSch Click Routine.")));
    QCOMPARE(fx_->app->session.scheduleTable, QStringLiteral("sch"));
    QVERIFY(!w->showingSaved());
    QVERIFY(w->tabs->isTabEnabled(ScheduleWindow::SetupPage));
    QVERIFY(w->setup->categoryBoxes[0]->isChecked());
    // The caption is still that of a window which never left sch. After a return from an opened
    // copy it would read "Current Schedule : sch".
    QCOMPARE(w->autoTab->scheduleName->text(), QStringLiteral("Schedule Name : sch"));
}

void TestScheduleWindow::enterInTheListOpens() {
    ScheduleWindow* w = show();
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    saveAs(w, QStringLiteral("Tuesday"));
    chooseSaved(w, QStringLiteral("Tuesday"));
    w->savedSchedules->scheduleList->setFocus();
    // Enter goes to the list box itself while a name is chosen and has the same effect as the Open
    // button.
    QTest::keyClick(w->savedSchedules->scheduleList, Qt::Key_Return);
    QCOMPARE(fx_->app->session.scheduleTable, QStringLiteral("Tuesday"));
    QVERIFY(w->showingSaved());
    QVERIFY(!w->savedSchedulesOpen());
}

void TestScheduleWindow::doubleClickInTheListOpens_data() {
    QTest::addColumn<bool>("inOpenList");
    // Whether the box is first out of reach, greyed or its holder greyed:
    // a double-click there opens nothing.
    QTest::addColumn<bool>("greyedFirst");
    QTest::addColumn<OutOfReach::How>("how");
    // Where greyedFirst is false the last column is not used, and its value merely fills the row.
    QTest::newRow("on the list's box") << false << false << OutOfReach::How::Greyed;
    QTest::newRow("a name clicked in the open list") << true << false << OutOfReach::How::Greyed;
    QTest::newRow("on the list's box, greyed first") << false << true << OutOfReach::How::Greyed;
    QTest::newRow("on the list's box, its holder greyed first")
        << false << true << OutOfReach::How::HolderGreyed;
}

void TestScheduleWindow::doubleClickInTheListOpens() {
    QFETCH(bool, inOpenList);
    QFETCH(bool, greyedFirst);
    QFETCH(OutOfReach::How, how);
    ScheduleWindow* w = show();
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    saveAs(w, QStringLiteral("Tuesday"));
    // Two names are saved so that the second can be picked from the open list by its position, and
    // so that the wrong one would be noticed.
    saveAs(w, QStringLiteral("Wednesday"));
    // The set-up changed since, the panel closed by its button meanwhile: a
    // stale schedule.
    if (w->savedSchedulesOpen())
        QTest::mouseClick(w->autoTab->selectScheduleButton, Qt::LeftButton);
    QVERIFY(!w->savedSchedulesOpen());
    // Makes both schedule tabs out of date, so the later checks can show that opening a copy
    // clears this state instead of finding it never set.
    tickCategory(w, 0);
    QVERIFY(w->autoStale());
    if (!w->savedSchedulesOpen())
        QTest::mouseClick(w->autoTab->selectScheduleButton, Qt::LeftButton);
    QVERIFY(w->savedSchedulesOpen());
    fx_->dialogs.clear();
    QComboBox* list = w->savedSchedules->scheduleList;
    // The popup and the clicks need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (inOpenList) {
        // The first click on a name of the open list chooses it and closes
        // the list; the double-click ends on the list's box, showing it.
        list->showPopup();
        QAbstractItemView* names = list->view();
        QVERIFY(names->isVisible());
        // Position 1 is the second saved name. The click goes to the popup's viewport, at the
        // centre of that row.
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                          names->visualRect(names->model()->index(1, 0)).center());
        QVERIFY(!names->isVisible());
        QCOMPARE(list->currentText(), QStringLiteral("Wednesday"));
    } else {
        chooseSaved(w, QStringLiteral("Wednesday"));
    }
    const QPoint at = list->rect().center();
    // A double-click reaches a widget as press, release, double-click and release. The first press
    // on a combo box already opens its popup, so leaving it out would miss the case where the
    // popup is in the way.
    const auto doubleClick = [list, at] {
        QTest::mousePress(list, Qt::LeftButton, {}, at);
        QTest::mouseRelease(list, Qt::LeftButton, {}, at);
        QTest::mouseDClick(list, Qt::LeftButton, {}, at);
        QTest::mouseRelease(list, Qt::LeftButton, {}, at);
    };
    if (greyedFirst) {
        // Lives for this block alone: the list is usable again when the object goes out of scope,
        // and the second double-click then opens the schedule.
        OutOfReach outOfReach(list, how);
        doubleClick();
        // Nothing may have changed after the greyed attempt: still sch, the panel open and no
        // message.
        QCOMPARE(fx_->app->session.scheduleTable, QStringLiteral("sch"));
        QVERIFY(w->savedSchedulesOpen());
        QVERIFY(fx_->dialogs.titles().isEmpty());
    }
    doubleClick();
    // Opened as Enter opens it: the panel closed, no stale warning after.
    QCOMPARE(fx_->app->session.scheduleTable, QStringLiteral("Wednesday"));
    QVERIFY(w->showingSaved());
    QVERIFY(!w->savedSchedulesOpen());
    // The popup opened by the first press must be gone as well, or it would stay over the window.
    QVERIFY(!list->view()->isVisible());
    QVERIFY(!w->autoStale());
    QVERIFY(!w->manualStale());
    QVERIFY(fx_->dialogs.titles().isEmpty());
}

void TestScheduleWindow::clearingTheTournamentLeavesNoSchedule_data() {
    QTest::addColumn<bool>("allPlayers");
    QTest::addColumn<bool>("savedShown");
    // The case of all entries without a saved schedule on show is not among the rows. The others
    // cover both buttons and both states of the window.
    QTest::newRow("all players and entries") << true << false;
    QTest::newRow("all players, a saved schedule shown") << true << true;
    QTest::newRow("all entries, a saved schedule shown") << false << true;
}

void TestScheduleWindow::clearingTheTournamentLeavesNoSchedule() {
    QFETCH(bool, allPlayers);
    QFETCH(bool, savedShown);
    // Two matches go into the automatic grid, in slots 1 and 3, and one into the manual grid in
    // slot 2, so both grids have something to lose.
    placeMatches({{1, 1, "E02-S1-1v2", "001 000 v 002 000"},
                  {3, 2, "E02-S1-1v3", "001 000 v 011 000"},
                  {Rows::schManualRow(2), 1, "E02-S1-2v3", "002 000 v 011 000"}});
    ScheduleWindow* w = show();
    tickCategory(w, 0);
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    // Makes sure the match was on show before the clearing; otherwise the empty cells at the end
    // would prove nothing.
    QCOMPARE(w->autoTab->grid->cells()->text(1, 1), QStringLiteral("E02-S1-1v2"));
    // Saved in all three cases, so the list of saved schedules also has a name that must
    // disappear.
    saveAs(w, QStringLiteral("Saturday"));
    if (savedShown) {
        chooseSaved(w, QStringLiteral("Saturday"));
        QTest::mouseClick(w->savedSchedules->openButton, Qt::LeftButton);
        QVERIFY(w->showingSaved());
    }
    QTest::mouseClick(w->navBar->button(WinId::Setup), Qt::LeftButton);
    SetupWindow* setup = setupWindow(*fx_->app);
    QVERIFY(setup && setup->isVisible());
    fx_->dialogs.clear();
    QTest::mouseClick(allPlayers ? setup->clearingButtons->clearAllButton
                                 : setup->clearingButtons->clearEntriesButton,
                      Qt::LeftButton);
    // The question, then one box that says what was done.
    QCOMPARE(fx_->dialogs.titles(), (QStringList{"WARNING", "No Entries"}));
    // Kept to show at the end that the return to this window and the opening of its panel raise no
    // further message.
    const int told = int(fx_->dialogs.titles().size());
    // The set-up window stays in front.
    QVERIFY(setup->isVisible());
    // The window was not taken down by the clearing, so it has to bring its own display up to date
    // on the return.
    QCOMPARE(current(), w);
    // Nothing of the schedules is left: not in the file, not on show.
    QCOMPARE(fx_->app->session.scheduleTable, QStringLiteral("sch"));
    // Slots 1 and 3 on both courts cover the two automatic matches and the free cells beside them.
    // The manual slot is checked by itself.
    for (int r : {1, 3})
        for (int c : {1, 2})
            QVERIFY(sch().isEmpty(r, Rows::schCourtField(c)));
    QVERIFY(sch().isEmpty(Rows::schManualRow(2), Rows::schCourtField(1)));
    QTest::mouseClick(setup->navBar->button(WinId::PreShed), Qt::LeftButton);
    QVERIFY(w->isVisible());
    QVERIFY(!w->showingSaved());
    QVERIFY(w->tabs->isTabEnabled(ScheduleWindow::SetupPage));
    QVERIFY(w->autoTab->compileButton->isEnabled());
    QCOMPARE(w->autoTab->scheduleName->text(), QStringLiteral("Schedule Name : sch"));
    // Row 0 and column 0 hold the titles and times, which may stay, so the loops start at 1.
    for (int r = 1; r < w->autoTab->grid->cells()->gridRows(); ++r)
        for (int c = 1; c < w->autoTab->grid->cells()->gridColumns(); ++c)
            QVERIFY(w->autoTab->grid->cells()->text(r, c).isEmpty());
    QVERIFY(w->manualTab->grid->cells()->text(2, 1).isEmpty());
    // The categories count nothing any more, since the draws went with the entries.
    QCOMPARE(w->setup->totalBox->text(), QStringLiteral("0"));
    QTest::mouseClick(w->autoTab->selectScheduleButton, Qt::LeftButton);
    QVERIFY(items(w->savedSchedules->scheduleList).isEmpty());
    QCOMPARE(int(fx_->dialogs.titles().size()), told);
}

// "Mens Singles" chosen: events 1 (15 matches) and 2 (3), with matches of
// both in the compiled schedule. Event 2's draw is cleared in the draws
// window; back in this window neither its count nor its matches are left,
// and, the events to schedule having changed, the automatic tab the window
// shows says to compile again.
void TestScheduleWindow::clearingOneDrawTakesItsMatchesOutOfTheWindow() {
    // Both matches lie in slot 1, on neighbouring courts, so taking out one by its event number
    // must leave the cell beside it alone.
    placeMatches(
        {{1, 1, "E02-S1-1v2", "001 000 v 002 000"}, {1, 2, "E01-R3-M01", "000 000 v 000 000"}});
    ScheduleWindow* w = show();
    tickCategory(w, 0);
    QCOMPARE(w->setup->totalBox->text(), QStringLiteral("18"));
    QCOMPARE(schedulingOrder(w), (QStringList{"1 Mens Open 15", "2 Mens Plate 3"}));
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    QCOMPARE(w->autoTab->grid->cells()->text(1, 1), QStringLiteral("E02-S1-1v2"));

    QTest::mouseClick(w->navBar->button(WinId::Draws), Qt::LeftButton);
    DrawsWindow* draws = drawsWindow(*fx_->app);
    QVERIFY(draws && draws->isVisible());
    // The chooser's order is asked for and not assumed, and event 2 is then chosen by its place in
    // that list.
    const std::vector<int> listed = draws->chooserPanel->listedEvents();
    const auto plate = std::find(listed.begin(), listed.end(), 2);
    QVERIFY(plate != listed.end());
    choose(draws->chooserPanel->chooser, int(plate - listed.begin()));
    // The warning from the first showing of the automatic tab is wiped here, so the one at the end
    // must come from the clearing of the draw.
    fx_->dialogs.clear();
    // Answers the warning of the draws window in advance. It has to be in place before the button
    // is clicked, since the question is raised during the click.
    fx_->dialogs.answers = {Dialogs::Answer::Ok};
    QTest::mouseClick(draws->summaryPanel->setupDrawButton, Qt::LeftButton);
    QTest::mouseClick(draws->setupPanel->clearDrawButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Warning"});
    QVERIFY(draws->isVisible());

    QTest::mouseClick(draws->bar->button(WinId::PreShed), Qt::LeftButton);
    QCOMPARE(current(), w);
    QVERIFY(w->setup->categoryBoxes[0]->isChecked());
    // The three matches of event 2 are gone from the 18, while its category remains ticked.
    QCOMPARE(w->setup->totalBox->text(), QStringLiteral("15"));
    QCOMPARE(schedulingOrder(w), QStringList{"1 Mens Open 15"});
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    QVERIFY(w->autoTab->grid->cells()->text(1, 1).isEmpty());
    QCOMPARE(w->autoTab->grid->cells()->text(1, 2), QStringLiteral("E01-R3-M01"));
    // The tab had warned once already. That it warns again shows that the change made in the draws
    // window armed the warning anew.
    QCOMPARE(fx_->dialogs.titles(), (QStringList{"Warning", "No Player Found"}));
}

// "Mens Singles" chosen: event 1 (a knock-out, 15 matches) and event 2 (a
// round robin, 3). In the set-up window the director makes event 2 a
// knock-out, and in the draws window makes its draw of two entries. Back in
// this window the estimate counts event 2's one match as a knock-out one.
void TestScheduleWindow::aDrawMadeAfterItsTypeChangedIsCountedByItsNewType() {
    App& app = *fx_->app;
    // With player 1 already entered, this gives event 2 two entries, and a knock-out of two has a
    // single match.
    addPlayers(app, {entrant(5, "Cole", "Cy", "", 0, "Open", {2})});
    ScheduleWindow* w = show();
    tickCategory(w, 0);
    QCOMPARE(w->setup->knockoutBox->text(), QStringLiteral("15"));
    QCOMPARE(w->setup->roundRobinBox->text(), QStringLiteral("3"));
    QCOMPARE(w->setup->totalBox->text(), QStringLiteral("18"));

    QTest::mouseClick(w->navBar->button(WinId::Setup), Qt::LeftButton);
    SetupWindow* setup = setupWindow(app);
    QVERIFY(setup && setup->isVisible());
    // Position 1 is event 2, and the name in the next line confirms that the right event is being
    // changed. In the list of draw types position 1 is the knock-out.
    choose(setup->eventsPanel->eventSelector, 1);
    QCOMPARE(setup->eventsPanel->eventNameEdit->text(), QStringLiteral("Mens Plate"));
    choose(setup->eventsPanel->drawTypeList, 1);
    QVERIFY(app.session.settings().eventIsKnockout(2));

    QTest::mouseClick(setup->navBar->button(WinId::Draws), Qt::LeftButton);
    DrawsWindow* draws = drawsWindow(app);
    QVERIFY(draws && draws->isVisible());
    showEvent(*draws, 2);
    fx_->dialogs.clear();
    QTest::mouseClick(draws->summaryPanel->setupDrawButton, Qt::LeftButton);
    QVERIFY(draws->setupPanel->isVisible());
    QTest::mouseClick(draws->setupPanel->makeDrawButton, Qt::LeftButton);
    QVERIFY(!draws->setupPanel->isVisible());
    // The draw was made without a question or an error, so the counts below rest on a complete
    // draw.
    QVERIFY(fx_->dialogs.titles().isEmpty());

    QTest::mouseClick(draws->bar->button(WinId::PreShed), Qt::LeftButton);
    QCOMPARE(current(), w);
    // Event 1 as the draws window counted it when it showed it first.
    const int mensOpen = app.session.events().toInt(Rows::koBlockRow(1), EV::KoToPlay);
    QCOMPARE(w->setup->knockoutBox->text(), QString::number(mensOpen + 1));
    QCOMPARE(w->setup->roundRobinBox->text(), QStringLiteral("0"));
    QCOMPARE(w->setup->totalBox->text(), QString::number(mensOpen + 1));
    // value(1) gives an empty text if the list is too short, so the comparison fails in an orderly
    // way instead of reading past the end.
    QCOMPARE(schedulingOrder(w).value(1), QStringLiteral("2 Mens Plate 1"));
}

// Leaves for another file while a saved copy is open, and comes back. The name of the copy belongs
// to the session, and kept across the switch it would point to a table the other file does not
// have.
void TestScheduleWindow::databaseSwitchWithASavedScheduleOpen() {
    ScheduleWindow* w = show();
    tickCategory(w, 0);
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    saveAs(w, QStringLiteral("Saturday"));
    chooseSaved(w, QStringLiteral("Saturday"));
    QTest::mouseClick(w->savedSchedules->openButton, Qt::LeftButton);
    QCOMPARE(fx_->app->session.scheduleTable, QStringLiteral("Saturday"));
    // Another file, without saved schedules and with nothing chosen.
    const QString other = QDir(fx_->folder()).filePath(QStringLiteral("Other.mdb"));
    // The second file is made with the current layout and no tournament in it, so a ticked
    // category found there could come from nothing but the first file.
    Schema::create(other, QDate(2026, 12, 1));
    fx_->dialogs.clear();
    // The scripted file dialog hands out this path when the switch asks for a file.
    fx_->dialogs.files.push_back(other);
    openOtherDatabase(*fx_->app);
    // Carries out the pending deletion of the old windows now, so that the next check sees whether
    // the window was really taken down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!current());
    QCOMPARE(fx_->app->session.scheduleTable, QStringLiteral("sch"));
    fx_->dialogs.clear();
    w = show();
    QVERIFY(w);
    QVERIFY(fx_->dialogs.messages().empty());
    QVERIFY(!w->showingSaved());
    QVERIFY(!w->setup->categoryBoxes[0]->isChecked());
    QVERIFY(w->tabs->isTabEnabled(ScheduleWindow::SetupPage));
    QCOMPARE(w->autoTab->scheduleName->text(), QStringLiteral("Schedule Name : sch"));
    // Back to the default file: its sch as it was left, rebuilt.
    returnToDefaultDatabase(*fx_->app);
    // As the player window does once its first frame is painted.
    playerWindow(*fx_->app)->loadWindowsBehind();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!current());
    w = show();
    // The ticked category was stored in the default file's sch and is read back from there. The
    // saved schedule is not opened again: the return leads to sch.
    QVERIFY(w->setup->categoryBoxes[0]->isChecked());
    QCOMPARE(fx_->app->session.scheduleTable, QStringLiteral("sch"));
    QVERIFY(!w->showingSaved());
}

void TestScheduleWindow::setUpOptionRestartsTheWindow() {
    ScheduleWindow* w = show();
    tickCategory(w, 4);
    // Event 6 has no matches left: not listed until the set-up option says so.
    QVERIFY(schedulingOrder(w).isEmpty());
    SetupWindow* setup = setupWindow(*fx_->app);
    QVERIFY(setup);
    // The first name is the window to show and the second the one being left. The way back below
    // gives them in the opposite order.
    fx_->app->windows().enter(WinId::Setup, WinId::PreShed);
    setup->tabs->setCurrentIndex(1);
    tick(setup->optionsPanel->optionBoxes[OptionsPanel::EmptyEventsOption]);
    QVERIFY(fx_->app->session.settings().allowed(3));
    // Brought up again, the window lists it.
    fx_->app->windows().enter(WinId::PreShed, WinId::Setup);
    QCOMPARE(current(), w);
    // The same window now lists the event with its 0 matches, so the option is read again on the
    // return and the ticked category is kept.
    QCOMPARE(schedulingOrder(w), QStringList{"6 Mixed 0"});
    QVERIFY(w->setup->categoryBoxes[4]->isChecked());
}

// Shows what happens when a write fails halfway through a click: one message, and a window that
// again agrees with the file.
void TestScheduleWindow::aFailedActionReadsTheWindowAgain() {
    ScheduleWindow* w = show();
    // The file refuses every change of the category boxes' store.
    fx_->app->session.db.exec(QStringLiteral(
        "CREATE TRIGGER refuse_types BEFORE UPDATE OF \"Field224\" ON sch BEGIN SELECT "
        "RAISE(ABORT, 'sch is locked'); END"));
    tickCategory(w, 0);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Application Error"});
    QVERIFY(
        fx_->dialogs.messages()[0].text.endsWith(QLatin1String("PreShed Check2 Click  Routine.")));
    // The window shows what the file holds: the box unticked, nothing chosen.
    QVERIFY(!w->setup->categoryBoxes[0]->isChecked());
    QCOMPARE(w->setup->totalBox->text(), QStringLiteral("0"));
    QCOMPARE(sch().text(0, SC::TypeSelected), QStringLiteral("0"));
}

void TestScheduleWindow::theBarLeavesAndReturns() {
    ScheduleWindow* w = show();
    tickCategory(w, 0);
    // Its own button does nothing.
    QTest::mouseClick(w->navBar->buttons[6], Qt::LeftButton);
    QVERIFY(w->setup->categoryBoxes[0]->isChecked());
    QCOMPARE(current(), w);
    QTest::mouseClick(w->navBar->button(WinId::Draws), Qt::LeftButton);
    DrawsWindow* draws = drawsWindow(*fx_->app);
    QVERIFY(draws);
    // Back by the draws window's bar: the window is kept as it was left.
    QTest::mouseClick(draws->bar->button(WinId::PreShed), Qt::LeftButton);
    // The same object, with its tick and its count, so going to the draws and back does not
    // rebuild the window.
    QCOMPARE(current(), w);
    QVERIFY(w->isVisible());
    QVERIFY(w->setup->categoryBoxes[0]->isChecked());
    QCOMPARE(w->setup->totalBox->text(), QStringLiteral("18"));
}

// Twelve drawn events: "Mens Singles" and two single events chosen, two
// priorities, 09:00 AM to 06:00 PM on six courts; saved as "Saturday",
// opened, back to "Current", deleted; after a restart the set-up is as left.
void TestScheduleWindow::directorsSaturday() {
    App& app = *fx_->app;
    std::vector<EventSpec> more;
    // Categories go round by (e - 1) % 5: event 9 falls into 3, women's doubles, and event 11 into
    // 0, men's singles. That is why ticking men's singles takes in event 11 as well.
    for (int e = 7; e <= 12; ++e)
        more.push_back({e, QStringLiteral("Event %1").arg(e), (e - 1) % 5, 1});
    defineEvents(app, more);
    for (int e = 7; e <= 12; ++e)
        makeKnockoutDraw(app, e, 8, 7);
    QCOMPARE(app.session.settings().eventCount(), 12);
    ScheduleWindow* w = show();
    SetupTab* s = w->setup;
    tickCategory(w, 0);
    chooseSingleEvents(w, {3, 9});
    // Given against the order of the event numbers, so the list must follow the clicks: event 9
    // first, then event 3.
    givePriorities(w, {9, 3});
    typeTime(s->dayStartBox, QStringLiteral("09:00 AM"));
    typeTime(s->dayFinishBox, QStringLiteral("06:00 PM"));
    choose(s->courtsList, 5);
    QVERIFY(fx_->dialogs.messages().empty());
    // Events 1, 2 and 11 (men's singles), 3 and 9: 15 + 3 + 7 + 7 + 7.
    QCOMPARE(s->totalBox->text(), QStringLiteral("39"));
    // Event 2 is the one round robin among the five, with 3 matches, which leaves 36 of the 39 for
    // the knock-outs.
    QCOMPARE(s->knockoutBox->text(), QStringLiteral("36"));
    QCOMPARE(s->roundRobinBox->text(), QStringLiteral("3"));
    // 39 matches of 30 minutes are 1170 minutes, or 19:30, and six courts share them as 195
    // minutes each, or 3:15.
    QCOMPARE(s->totalTimeBox->text(), QStringLiteral("19:30"));
    QCOMPARE(s->perCourtBox->text(), QStringLiteral("3:15"));
    QCOMPARE(s->daysBox->text(), QStringLiteral("1"));
    // 09:00 AM plus 3:15 is 12:15 PM, and the further slot makes 12:45 PM.
    QCOMPARE(s->finishBox->text(), QStringLiteral("12:45 PM"));
    // The two priorities lead, and the others follow by falling number of matches: 15, 7 and 3.
    QCOMPARE(schedulingOrder(w), (QStringList{"9 Event 9 7", "3 Womens Open 7", "1 Mens Open 15",
                                              "11 Event 11 7", "2 Mens Plate 3"}));

    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    fx_->dialogs.clear();
    saveAs(w, QStringLiteral("Saturday"));
    chooseSaved(w, QStringLiteral("Saturday"));
    QTest::mouseClick(w->savedSchedules->openButton, Qt::LeftButton);
    QVERIFY(!w->tabs->isTabEnabled(ScheduleWindow::SetupPage));
    QCOMPARE(WidgetColours::backColour(w->autoTab->scheduleName), ScheduleColours::SavedBack);
    QTest::mouseClick(w->autoTab->selectScheduleButton, Qt::LeftButton);
    QTest::mouseClick(w->savedSchedules->currentButton, Qt::LeftButton);
    QVERIFY(w->tabs->isTabEnabled(ScheduleWindow::SetupPage));
    QTest::mouseClick(w->autoTab->selectScheduleButton, Qt::LeftButton);
    chooseSaved(w, QStringLiteral("Saturday"));
    QTest::mouseClick(w->savedSchedules->deleteButton, Qt::LeftButton);
    QVERIFY(items(w->savedSchedules->scheduleList).isEmpty());
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Delete"});

    // A restart: the program and its windows made afresh on the file.
    for (WinId id : {WinId::PreShed, WinId::Draws, WinId::Setup, WinId::Player})
        fx_->app->windows().unload(id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(loadWindows(*fx_));
    fx_->dialogs.clear();
    // The earlier pointers w and s belong to the destroyed window, so both are fetched again
    // before they are used.
    w = show();
    s = w->setup;
    QVERIFY(fx_->dialogs.messages().empty());
    QVERIFY(s->categoryBoxes[0]->isChecked());
    QCOMPARE(s->dayStartBox->text(), QStringLiteral("09:00 AM"));
    QCOMPARE(s->dayFinishBox->text(), QStringLiteral("06:00 PM"));
    QCOMPARE(s->courtsList->currentText(), QStringLiteral("6"));
    // (The draws window, loaded again, counted the event it shows afresh.)
    QCOMPARE(s->categoryBoxes[0]->text(), QStringLiteral("Mens Singles (ALL)"));
    // Only the first two entries are compared, since the later ones include an event whose count
    // the draws window may have renewed on loading.
    QCOMPARE(schedulingOrder(w).mid(0, 2), (QStringList{"9 Event 9 7", "3 Womens Open 7"}));
    QVERIFY(s->individualEvents()->grid->isTicked(3));
    QVERIFY(s->individualEvents()->grid->isTicked(9));
    QCOMPARE(s->priorityPanel()->grid->cellText(9, PriorityPanel::PriorityColumn),
             QStringLiteral("1"));
}

void TestScheduleWindow::fortyEventsFillTheListsFourGrids() {
    // The panel is used by itself, without a schedule window, because filling it needs no
    // database.
    SchedulingListPanel panel;
    std::vector<SchedulingListPanel::Entry> entries;
    for (int n = 1; n <= 40; ++n)
        entries.push_back({QString::number(n), QStringLiteral("Event %1").arg(n), "1"});
    // The result tells whether the list changed: true for the first filling, false when the same
    // entries are given again.
    QVERIFY(panel.showOrder(entries));
    QVERIFY(!panel.showOrder(entries));
    // Reads the list models and not the grids, as the panel has not been shown and its grids need
    // not exist.
    const auto shown = [&](int grid, int row, int column) {
        return panel.orderLists[size_t(grid)]->index(row, column).data().toString();
    };
    // Entry n stands in grid (n - 1) / 10 at row (n - 1) % 10: entry 10 closes grid 0, entry 11
    // opens grid 1, and entry 40 closes grid 3.
    QCOMPARE(shown(0, 9, 0), QStringLiteral("10"));
    QCOMPARE(shown(1, 0, 0), QStringLiteral("11"));
    QCOMPARE(shown(3, 9, 1), QStringLiteral("Event 40"));
    QCOMPARE(panel.orderEntry(40), (QStringList{"40", "Event 40", "1"}));
    // A shorter list empties the rows after it.
    entries.resize(12);
    QVERIFY(panel.showOrder(entries));
    // Entry 12 is row 1 of grid 1. The row below it and the last grid must be emptied, or the old
    // entries would remain on show.
    QCOMPARE(shown(1, 1, 0), QStringLiteral("12"));
    QVERIFY(shown(1, 2, 0).isEmpty());
    QVERIFY(shown(3, 9, 1).isEmpty());
    // An entry beyond the end is three empty texts and not an empty list, which is what
    // schedulingOrder() relies on to find the end.
    QCOMPARE(panel.orderEntry(13), (QStringList{"", "", ""}));
}

void TestScheduleWindow::theSchedulingListsGridsAreMadeWhenShown() {
    SchedulingListPanel panel;
    panel.resize(1300, 300);
    std::vector<SchedulingListPanel::Entry> entries;
    for (int n = 1; n <= 14; ++n)
        entries.push_back({QString::number(n), QStringLiteral("Event %1").arg(n), "2"});
    // Filled before anything is shown: the lists hold it.
    panel.showSelected(entries);
    QVERIFY(panel.showOrder(entries));
    QCOMPARE(panel.selectedEntry(14), (QStringList{"14", "Event 14", "2"}));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // The second page has not been looked at, so its grids are still null. Code that uses
    // orderGrids must allow for that, while orderLists can be read at any time.
    QVERIFY(!panel.orderGrids[0]);
    QVERIFY(panel.selectedGrids[1]->isVisible());
    // Each grid shows its ten rows a line high under the column titles, with
    // no row numbers, its columns at their widths.
    for (QTableView* grid : panel.selectedGrids) {
        QVERIFY(grid->verticalHeader()->isHidden());
        QVERIFY(grid->horizontalHeader()->isVisible());
        QCOMPARE(grid->model()->rowCount(), SchedulingListPanel::RowsPerGrid);
        // A line high: 255 twips, or the least height a row may take.
        const int line =
            std::max(FormLayout::tw(255), grid->verticalHeader()->minimumSectionSize());
        QCOMPARE(grid->verticalHeader()->defaultSectionSize(), line);
        for (int r = 0; r < SchedulingListPanel::RowsPerGrid; ++r) {
            QCOMPARE(grid->rowHeight(r), line);
            // Row r begins at r times the line height, so the rows follow each other without a gap
            // and the grid is not scrolled.
            QCOMPARE(grid->rowViewportPosition(r), r * line);
        }
        QCOMPARE(grid->columnWidth(0), FormLayout::tw(600));
        QCOMPARE(grid->columnWidth(1), FormLayout::tw(3300));
        QCOMPARE(grid->columnWidth(2), FormLayout::tw(600));
        // The rows begin on the pixel right under the titles, neither covered by them nor set
        // apart.
        QCOMPARE(grid->viewport()->mapTo(grid, QPoint(0, 0)).y(),
                 grid->horizontalHeader()->geometry().bottom() + 1);
    }
    // Entry 14 is row 3 of grid 1, since (14 - 1) / 10 is 1 and the remainder is 3.
    QCOMPARE(panel.selectedGrids[1]->model()->index(3, 1).data().toString(),
             QStringLiteral("Event 14"));
    // The scheduling list's page shows grids laid out as the first page's,
    // showing what was filled before.
    panel.setCurrentIndex(1);
    for (int g = 0; g < SchedulingListPanel::Grids; ++g) {
        QTableView* grid = panel.orderGrids[size_t(g)];
        QVERIFY(grid);
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->geometry(), panel.selectedGrids[size_t(g)]->geometry());
        QCOMPARE(grid->columnWidth(1), panel.selectedGrids[size_t(g)]->columnWidth(1));
        // The grid shows the very model that was filled earlier, so nothing is copied when it is
        // made and later changes reach it by themselves.
        QCOMPARE(grid->model(), panel.orderLists[size_t(g)]);
    }
    QCOMPARE(panel.orderGrids[1]->model()->index(3, 1).data().toString(),
             QStringLiteral("Event 14"));
    QCOMPARE(panel.orderGrids[0]->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("Event in Priority Order"));
    // Changes after it reach the grids shown.
    entries.resize(3);
    QVERIFY(panel.showOrder(entries));
    // With three entries left, the place of entry 14 is empty and entry 3 still stands in row 2 of
    // grid 0.
    QVERIFY(panel.orderGrids[1]->model()->index(3, 1).data().toString().isEmpty());
    QCOMPARE(panel.orderGrids[0]->model()->index(2, 0).data().toString(), QStringLiteral("3"));
}

void TestScheduleWindow::theColourInformationIsMadeWhenItsTabFirstShows() {
    ScheduleWindow* w = show();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The pointer stays null until the page is first shown, so other code has to check it before
    // use.
    QVERIFY(!w->colourTab);
    // The page's texts, in order, as a colour tab made on its own holds them.
    auto texts = [](const QWidget* tab) {
        QStringList out;
        for (const QLabel* l : tab->findChildren<QLabel*>())
            out << l->text() + QLatin1Char('@') + QString::number(l->x()) + QLatin1Char(',') +
                       QString::number(l->y());
        return out;
    };
    // A tab made without the window serves as the pattern for the one the window makes.
    const ColourTab alone;
    // Makes sure the pattern has labels at all; two empty lists would be equal and prove nothing.
    QVERIFY(texts(&alone).size() >= 8);
    // Chosen as a person does, on the tab bar.
    QTabBar* bar = w->tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(ScheduleWindow::ColourPage).center());
    QCOMPARE(w->tabs->currentIndex(), int(ScheduleWindow::ColourPage));
    ColourTab* made = w->colourTab;
    QVERIFY(made);
    QVERIFY(made->isVisible());
    // The tab is made late, after the page got its size, so it has to be fitted to the page at
    // that time.
    QCOMPARE(made->geometry(), w->tabs->currentWidget()->rect());
    QCOMPARE(texts(made), texts(&alone));
    for (const QLabel* l : made->findChildren<QLabel*>())
        QVERIFY(l->isVisible());
    // Made once: leaving and coming back shows the same one.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(ScheduleWindow::SetupPage).center());
    QVERIFY(!made->isVisible());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(ScheduleWindow::ColourPage).center());
    QCOMPARE(w->colourTab, made);
    QVERIFY(made->isVisible());
    // Counts the tabs on the page itself, which would also show a second one lying behind the
    // first that the pointer alone would not give away.
    QCOMPARE(w->tabs->currentWidget()->findChildren<ColourTab*>().size(), 1);
    QVERIFY(fx_->dialogs.titles().isEmpty());
}

void TestScheduleWindow::theEventPanelsAreMadeWhenFirstAskedFor() {
    ScheduleWindow* w = show();
    tickCategory(w, 0);
    chooseSingleEvents(w, {3, 5});
    // Event 5 gets priority 1 and event 3 priority 2. These are stored now and must appear in
    // panels made later.
    givePriorities(w, {5, 3});
    // The window made afresh: neither panel is made until asked for.
    fx_->app->windows().unload(WinId::PreShed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = show();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    SetupTab* s = w->setup;
    // Looks among the children, because a call to individualEvents() or priorityPanel() would
    // itself make the panel.
    QVERIFY(s->findChildren<EventTickPanel*>().isEmpty());
    // Asked for before they are opened, they stay closed and show what the
    // load read: the ticked category's events not offered, the single
    // events ticked, the priorities in their order.
    TickGrid* events = s->individualEvents()->grid;
    QVERIFY(!s->individualEvents()->isVisible());
    // Row 0 is event 1, whose category is ticked.
    QVERIFY(events->isRowHidden(0));
    QVERIFY(events->isTicked(3));
    QVERIFY(events->isTicked(5));
    QVERIFY(!events->isTicked(4));
    TickGrid* priorities = s->priorityPanel()->grid;
    QVERIFY(!s->priorityPanel()->isVisible());
    QCOMPARE(priorities->cellText(5, PriorityPanel::PriorityColumn), QStringLiteral("1"));
    QCOMPARE(priorities->cellText(3, PriorityPanel::PriorityColumn), QStringLiteral("2"));
    QVERIFY(priorities->isTicked(5));
    // Rows 2 and 3 are events 3 and 4. Event 3 is chosen and therefore offered, event 4 is not.
    QVERIFY(!priorities->isRowHidden(2));
    QVERIFY(priorities->isRowHidden(3));
    // Opened by its button, the same panel shows in front and takes ticks.
    QTest::mouseClick(s->priorityButton, Qt::LeftButton);
    QVERIFY(s->priorityPanel()->isVisible());
    // The button must open the panel already made by the call above, and not a second one.
    QCOMPARE(s->findChildren<PriorityPanel*>().size(), 1);
    clickTick(priorities, 5);
    QVERIFY(!priorities->isTicked(5));
    // With event 5 taken back, event 3 moves up from 2 to 1, in the cell and in record 2 of the
    // table, one below its event number.
    QCOMPARE(priorities->cellText(3, PriorityPanel::PriorityColumn), QStringLiteral("1"));
    QCOMPARE(sch().text(2, SC::PriNumber), QStringLiteral("1"));
    QVERIFY(fx_->dialogs.messages().empty());
}

// A class with Q_OBJECT that is defined in a .cpp needs its moc output compiled in the same place,
// so the include that follows must stay after the class.
CORVANE_TEST_MAIN(TestScheduleWindow)
#include "tst_schedulewindow.moc"
