#include "support/OutOfReach.h"
#include "support/ScheduleFixtures.h"
#include "support/TestSupport.h"
#include "tournament/schedule/ScheduleColours.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/LossQuestion.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/GridEditor.h"
#include "windows/schedule/HighlightListModel.h"
#include "windows/schedule/ManualScheduleTab.h"
#include "windows/schedule/ManualSelectionDialog.h"
#include "windows/schedule/ScheduleGrid.h"
#include "windows/schedule/ScheduleGridModel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace TestSupport;
using namespace ScheduleFixtures;

namespace {

std::vector<std::vector<QVariant>> records(const Table& t, int first, int last) {
    std::vector<std::vector<QVariant>> out;
    for (int r = first; r <= last; ++r)
        out.push_back(t.rowValues(r));
    return out;
}

void put(Table& sch, int record, int court, const QString& code, const QString& players) {
    sch.set(record, Rows::schCourtField(court), code);
    sch.set(record, Rows::schPlayersField(court), players);
}

// Drags with the left button from one cell of a grid to another.
void drag(ScheduleGrid* grid, int fromRow, int fromColumn, int toRow, int toColumn) {
    const QPoint from = grid->centreOf(fromRow, fromColumn);
    const QPoint to = grid->centreOf(toRow, toColumn);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(grid->viewport(), to);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, to);
}

// Drags a match of the list onto a cell of the manual grid: the list holds
// the mouse until the release, wherever the pointer is.
void dropFromList(ManualSelectionDialog* list, int row, int column, ScheduleGrid* grid, int toRow,
                  int toColumn) {
    QWidget* port = list->list->viewport();
    QTest::mousePress(port, Qt::LeftButton, {}, list->list->centreOf(row, column));
    const QPoint target =
        port->mapFromGlobal(grid->viewport()->mapToGlobal(grid->centreOf(toRow, toColumn)));
    QTest::mouseRelease(port, Qt::LeftButton, {}, target);
}

int itemOf(const HighlightListModel* model, HighlightLists::Item::Kind kind, int number) {
    for (int i = 0; i < int(model->items().size()); ++i) {
        const HighlightLists::Item& item = model->items()[static_cast<size_t>(i)];
        if (item.kind == kind && (kind != HighlightLists::Item::Event || item.event == number) &&
            (kind != HighlightLists::Item::Player || item.player == number))
            return i;
    }
    return -1;
}

int itemOfPlayer(const HighlightListModel* model, int number) {
    for (int i = 0; i < int(model->items().size()); ++i)
        if (model->items()[static_cast<size_t>(i)].player == number)
            return i;
    return -1;
}

} // namespace

// The schedule grids driven as a director drives them: a player
// highlighted with his later rounds, the clash and waiting marks, the
// played marks hidden and shown, matches exchanged with the knock-out order
// checked, matches placed by hand from the list, the details of a match,
// and CLEAR.
class TestScheduleGrids : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void highlightAPlayerWithClashesAndWaiting();
    void marksAreThereWhenTheTabIsClicked_data();
    void marksAreThereWhenTheTabIsClicked();
    void playedMarksHiddenAndShown();
    void movesInTheAutomaticGrid();
    void orderCheckFollowsTheTickedOption_data();
    void orderCheckFollowsTheTickedOption();
    void placingByHand();
    void aClickInTheListPlacesNothing();
    void aGreyedListPlacesNothing();
    void enterOnAListOutOfReachPlacesNothing_data();
    void enterOnAListOutOfReachPlacesNothing();
    void highlightShowsItsFirstMatch_data();
    void highlightShowsItsFirstMatch();
    void detailsOnADoubleClick();
    void detailsGoWhenTheTabChanges_data();
    void detailsGoWhenTheTabChanges();
    void clearAndItsCancel();
    void aGridFilledOutOfSightShowsAsOneFilledInSight();

private:
    ScheduleWindow* show();
    // The window on its manual tab, event 1 chosen for the list of matches
    // to place by hand; null when the list does not show its second round
    // match "M02" of round 3.
    ManualSelectionDialog* manualListOfEvent1(ScheduleWindow* w);
    Table& sch() { return fx_->app->session.schedule(); }

    std::unique_ptr<Fixture> fx_;
};

// Event 1, a knock-out men's singles draw of 16 whose first match is won;
// event 2, a round-robin sheet of 4. The automatic grid of 5 slots on 3
// courts holds their matches; 211 plays in slots 2 and 3.
void TestScheduleGrids::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{1, "Open", 0, 1}, {2, "Plate", 0, 0}});
    addPlayers(app, {entrant(101, "Able", "Al", "", 0, "Open", {1}),
                     entrant(102, "Baker", "Bo", "", 0, "Open", {1}),
                     entrant(103, "Cole", "Cy", "", 0, "Open", {1}),
                     entrant(104, "Dunn", "Di", "", 0, "Open", {1}),
                     entrant(211, "Eve", "Ed", "", 0, "Open", {2}),
                     entrant(212, "Ford", "Fi", "", 0, "Open", {2})});
    QVERIFY(loadWindows(*fx_));
    Session& s = app.session;
    koDraw(s, 1, 3, {{3, 1}});
    storeToPlay(s, 1, true);
    rrSheet(s, 2, 1, 4);
    storeToPlay(s, 2, false);
    TransactionGuard tx(s.db);
    Table& t = s.schedule();
    t.set(ScheduleSettings::GridCourtsRecord, SC::GridCourts, 3);
    t.set(ScheduleSettings::GridRowsRecord, SC::GridRows, 5);
    t.set(ScheduleSettings::ManualRowsRecord, SC::ManualRows, 5);
    put(t, 1, 1, "E01-R3-M01", "101 000 v 102 000");
    put(t, 1, 2, "E01-R3-M02", "103 000 v 104 000");
    put(t, 2, 1, "E01-R4-M01", "101 000 v 000 000");
    put(t, 2, 2, "E02-S1-1v2", "211 000 v 212 000");
    put(t, 3, 2, "E02-S1-1v3", "211 000 v 213 000");
    put(t, 4, 1, "E01-R5-M01", "000 000 v 000 000");
    put(t, 5, 1, "E01-R6-M01", "000 000 v 000 000");
    s.entryFees().set(Rows::optionRow(4), EF::OptionFlag, 1);
    tx.commit();
    fx_->dialogs.clear();
}

void TestScheduleGrids::cleanup() {
    fx_.reset();
}

ScheduleWindow* TestScheduleGrids::show() {
    ScheduleWindow* w = showScheduleWindow(*fx_->app);
    if (!w)
        return nullptr;
    w->resize(1600, 900);
    w->show();
    w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
    if (w->setup->categoryBoxes[0]->checkState() != Qt::Checked)
        tick(w->setup->categoryBoxes[0]);
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    fx_->dialogs.clear();
    return w;
}

ManualSelectionDialog* TestScheduleGrids::manualListOfEvent1(ScheduleWindow* w) {
    w->tabs->setCurrentIndex(ScheduleWindow::ManualPage);
    fx_->dialogs.clear();
    ManualSelectionDialog* list = w->manualSelection();
    if (!list->isVisible())
        return nullptr;
    choose(w->manualTab->eventChoice, 1);
    return list->list->cells()->text(2, 2) == QLatin1String("M02") ? list : nullptr;
}

void TestScheduleGrids::highlightAPlayerWithClashesAndWaiting() {
    ScheduleWindow* w = show();
    QVERIFY(w);
    ScheduleGridModel* cells = w->autoTab->grid->cells();
    // 211 in slots 2 and 3: both cells in red and bold.
    QCOMPARE(cells->style(2, 2).text, ScheduleColours::ClashText);
    QVERIFY(cells->style(3, 2).bold);
    // Round 3 match 2 is followed at once by its next round.
    QVERIFY(cells->style(1, 2).bold);
    QVERIFY(cells->style(2, 1).bold);
    QVERIFY(!cells->style(3, 3).bold);

    const int cole = itemOfPlayer(w->highlightItems, 103);
    QVERIFY(cole > 1);
    choose(w->autoTab->highlightList, cole);
    QCOMPARE(cells->style(1, 2).back, ScheduleColours::Mark);
    // His later rounds, flooded thinly; round 4 waits on an earlier result.
    for (int r : {2, 4, 5}) {
        QCOMPARE(cells->style(r, 1).flood, ScheduleColours::MarkFlood);
        QCOMPARE(cells->style(r, 1).floodPercent, 10);
    }
    QCOMPARE(cells->style(2, 1).back, ScheduleColours::ClashBack);
    QCOMPARE(cells->style(1, 1).back, ScheduleColours::CellBack);
    QCOMPARE(w->autoTab->countLabel->text(), QStringLiteral("4 MATCHES"));
    QCOMPARE(w->autoTab->playerEventsLabel->text(), QStringLiteral("In Event : 1"));
    QCOMPARE(w->autoTab->highlightList->boxText(), QStringLiteral("Cy  Cole"));
    QVERIFY(cells->style(2, 2).bold);

    // The same player in the manual grid's list: his open match in the
    // draws, still to place, and its later rounds.
    choose(w->autoTab->highlightList, 0);
    QCOMPARE(cells->style(1, 2).back, ScheduleColours::CellBack);
    QCOMPARE(w->autoTab->countLabel->text(), QString());
    QVERIFY(fx_->dialogs.titles().isEmpty());
}

// The window opens on its set-up tab; the clash and waiting marks of a
// grid are there when the director clicks its tab, as they are in a grid
// shown from the start.
void TestScheduleGrids::marksAreThereWhenTheTabIsClicked_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("automatic") << int(ScheduleWindow::AutoPage);
    QTest::newRow("manual") << int(ScheduleWindow::ManualPage);
}

void TestScheduleGrids::marksAreThereWhenTheTabIsClicked() {
    QFETCH(int, page);
    {
        // The manual grid holds what the automatic one holds.
        TransactionGuard tx(fx_->app->session.db);
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 3; ++c)
                put(sch(), Rows::schManualRow(r), c,
                    sch().text(Rows::schAutoRow(r), Rows::schCourtField(c)),
                    sch().text(Rows::schAutoRow(r), Rows::schPlayersField(c)));
        tx.commit();
    }
    ScheduleWindow* w = showScheduleWindow(*fx_->app);
    QVERIFY(w);
    w->resize(1600, 900);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->tabs->currentIndex(), int(ScheduleWindow::SetupPage));
    if (w->setup->categoryBoxes[0]->checkState() != Qt::Checked)
        tick(w->setup->categoryBoxes[0]);
    QTabBar* bar = w->tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    QCOMPARE(w->tabs->currentIndex(), page);
    ScheduleGrid* grid = page == ScheduleWindow::AutoPage ? w->autoTab->grid : w->manualTab->grid;
    QVERIFY(grid->isVisible());
    const ScheduleGridModel* cells = grid->cells();
    // 211 in slots 2 and 3: both cells in red and bold.
    for (int r : {2, 3}) {
        QCOMPARE(cells->style(r, 2).text, ScheduleColours::ClashText);
        QVERIFY(cells->style(r, 2).bold);
    }
    QVERIFY(!cells->style(3, 3).bold);
    // Round 4 waits on an earlier result.
    QCOMPARE(cells->style(2, 1).back, ScheduleColours::ClashBack);
    QCOMPARE(cells->style(1, 1).back, ScheduleColours::CellBack);
    // The list of matches to place by hand comes up with the manual tab,
    // and shows the event chosen in it (whose matches the grid holds).
    if (page != ScheduleWindow::ManualPage)
        return;
    ManualSelectionDialog* list = w->manualSelection();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(w->manualTab->selectionButton->text(), QStringLiteral("Hide Selection"));
    choose(w->manualTab->eventChoice, 1);
    QVERIFY(list->caption->text().startsWith(QStringLiteral("Event No.  01  Knock Out")));
    QCOMPARE(list->list->cells()->text(0, 2), QStringLiteral("R3"));
}

void TestScheduleGrids::playedMarksHiddenAndShown() {
    ScheduleWindow* w = show();
    QVERIFY(w);
    ScheduleGridModel* cells = w->autoTab->grid->cells();
    // The window's start marked the won match.
    QCOMPARE(sch().text(1, 1), QStringLiteral("E01-R3-M01 p"));
    QCOMPARE(cells->text(1, 1), QStringLiteral("E01-R3-M01 p"));
    // A second update writes nothing.
    const QByteArray file = fileBytes(fx_->dbPath());
    w->editor->updatePlayedMarks();
    QCOMPARE(fileBytes(fx_->dbPath()), file);

    QTest::mouseClick(w->autoTab->playedButton, Qt::LeftButton);
    QCOMPARE(w->autoTab->playedButton->text(), QStringLiteral("Show Played"));
    QCOMPARE(cells->text(1, 1), QString());
    QCOMPARE(cells->text(1, 2), QStringLiteral("E01-R3-M02"));
    QCOMPARE(fileBytes(fx_->dbPath()), file);
    // Nothing moves while played matches are hidden.
    drag(w->autoTab->grid, 1, 2, 3, 3);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Not Allowed"});
    QCOMPARE(fileBytes(fx_->dbPath()), file);
    QCOMPARE(cells->text(1, 2), QStringLiteral("E01-R3-M02"));

    QTest::mouseClick(w->autoTab->playedButton, Qt::LeftButton);
    QCOMPARE(w->autoTab->playedButton->text(), QStringLiteral("Hide Played"));
    QCOMPARE(cells->text(1, 1), QStringLiteral("E01-R3-M01 p"));

    // The result taken back: the mark goes at the next visit.
    const QVariant winner =
        fx_->app->session.events().value(Rows::koLineRow(1, 0), koPlayerField(4));
    fx_->app->session.events().set(Rows::koLineRow(1, 0), koPlayerField(4), 0);
    fx_->app->windows().enter(WinId::PreShed, WinId::Player);
    QCOMPARE(sch().text(1, 1), QStringLiteral("E01-R3-M01"));
    QCOMPARE(cells->text(1, 1), QStringLiteral("E01-R3-M01"));
    // A visit with nothing changed writes nothing; the match won again, and
    // the cell marked by hand meanwhile unmarked, the next visit marks both.
    const QByteArray unmarked = fileBytes(fx_->dbPath());
    fx_->app->windows().enter(WinId::PreShed, WinId::Player);
    QCOMPARE(fileBytes(fx_->dbPath()), unmarked);
    fx_->app->session.events().set(Rows::koLineRow(1, 0), koPlayerField(4), winner);
    fx_->app->windows().enter(WinId::PreShed, WinId::Player);
    QCOMPARE(sch().text(1, 1), QStringLiteral("E01-R3-M01 p"));
    QCOMPARE(cells->text(1, 1), QStringLiteral("E01-R3-M01 p"));
    sch().set(1, Rows::schCourtField(1), QStringLiteral("E01-R3-M01"));
    fx_->app->windows().enter(WinId::PreShed, WinId::Player);
    QCOMPARE(sch().text(1, 1), QStringLiteral("E01-R3-M01 p"));
}

void TestScheduleGrids::movesInTheAutomaticGrid() {
    ScheduleWindow* w = show();
    QVERIFY(w);
    ScheduleGrid* grid = w->autoTab->grid;
    ScheduleGridModel* cells = grid->cells();
    const auto before = records(sch(), 1, 5);
    // Round 4 match 1 into slot 1, exchanged with its feeder match 2 and
    // beside feeder match 1: refused before anything is written, the last
    // conflict named.
    drag(grid, 2, 1, 1, 2);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Not Allowed"});
    QVERIFY(fx_->dialogs.messages().back().text.contains(
        QStringLiteral("Conflicting Matches include   E01-R4-M01   and   E01-R3-M02   in RED")));
    QVERIFY(records(sch(), 1, 5) == before);
    QCOMPARE(cells->text(2, 1), QStringLiteral("E01-R4-M01"));
    QCOMPARE(cells->text(1, 2), QStringLiteral("E01-R3-M02"));

    // A round-robin match onto a free cell: moved in the grid and the table,
    // and the clash of 211 in slots 2 and 3 is gone.
    fx_->dialogs.clear();
    drag(grid, 3, 2, 4, 3);
    QVERIFY(fx_->dialogs.titles().isEmpty());
    QCOMPARE(sch().text(4, 3), QStringLiteral("E02-S1-1v3"));
    QCOMPARE(sch().text(4, 123), QStringLiteral("211 000 v 213 000"));
    QVERIFY(sch().isEmpty(3, 2) && sch().isEmpty(3, 122));
    QCOMPARE(cells->text(4, 3), QStringLiteral("E02-S1-1v3"));
    QCOMPARE(cells->text(3, 2), QString());
    QVERIFY(!cells->style(2, 2).bold);

    // An exchange within one slot is never checked.
    drag(grid, 1, 2, 1, 1);
    QVERIFY(fx_->dialogs.titles().isEmpty());
    QCOMPARE(sch().text(1, 1), QStringLiteral("E01-R3-M02"));
    QCOMPARE(sch().text(1, 122), QStringLiteral("101 000 v 102 000"));

    // The option off: an out-of-order move stands.
    fx_->app->session.entryFees().set(Rows::optionRow(4), EF::OptionFlag, 0);
    drag(grid, 5, 1, 3, 1);
    QVERIFY(fx_->dialogs.titles().isEmpty());
    QCOMPARE(sch().text(3, 1), QStringLiteral("E01-R6-M01"));
    // A release on the time-slot column moves nothing.
    const auto now = records(sch(), 1, 5);
    drag(grid, 3, 1, 4, 0);
    QVERIFY(records(sch(), 1, 5) == now);
}

// The order check of moved knock-out matches runs whenever the set-up
// window shows its option ticked: any number but 0.
void TestScheduleGrids::orderCheckFollowsTheTickedOption_data() {
    QTest::addColumn<QVariant>("flag");
    QTest::addColumn<bool>("checked");
    QTest::newRow("1") << QVariant(1) << true;
    QTest::newRow("\"1\"") << QVariant("1") << true;
    QTest::newRow("-1") << QVariant(-1) << true;
    QTest::newRow("2") << QVariant(2) << true;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("\"0\"") << QVariant("0") << false;
    QTest::newRow("empty") << QVariant("") << false;
    QTest::newRow("not a number") << QVariant("yes") << false;
}

void TestScheduleGrids::orderCheckFollowsTheTickedOption() {
    QFETCH(QVariant, flag);
    QFETCH(bool, checked);
    ScheduleWindow* w = show();
    QVERIFY(w);
    fx_->app->session.entryFees().set(Rows::optionRow(4), EF::OptionFlag, flag);
    QCOMPARE(fx_->app->session.settings().allowed(TournamentSettings::OrderCheckOnMoves), checked);
    // The final into slot 3, before its semi-final in slot 4.
    drag(w->autoTab->grid, 5, 1, 3, 1);
    QCOMPARE(fx_->dialogs.titles(), checked ? QStringList{"Not Allowed"} : QStringList{});
    QCOMPARE(sch().text(3, 1), checked ? QString() : QStringLiteral("E01-R6-M01"));
    QCOMPARE(sch().text(5, 1), checked ? QStringLiteral("E01-R6-M01") : QString());
}

void TestScheduleGrids::placingByHand() {
    ScheduleWindow* w = show();
    QVERIFY(w);
    w->tabs->setCurrentIndex(ScheduleWindow::ManualPage);
    fx_->dialogs.clear(); // the set-up changed since the manual schedule
    ManualSelectionDialog* list = w->manualSelection();
    QVERIFY(list->isVisible());
    QCOMPARE(w->manualTab->selectionButton->text(), QStringLiteral("Hide Selection"));
    QCOMPARE(w->manualTab->eventChoice->itemText(1), QStringLiteral("Event No.  01"));
    choose(w->manualTab->eventChoice, 1);
    QCOMPARE(sch().toInt(620, SC::ChoiceIndex), 1);
    QVERIFY(list->caption->text().startsWith(QStringLiteral("Event No.  01  Knock Out")));
    ScheduleGridModel* items = list->list->cells();
    QCOMPARE(items->text(1, 2), QString()); // won
    QCOMPARE(items->text(2, 2), QStringLiteral("M02"));
    QCOMPARE(items->text(1, 3), QStringLiteral("M01"));
    ScheduleGrid* grid = w->manualTab->grid;

    // Round 3 match 2 into slot 2; then round 4 match 1 (its next match)
    // into slot 1 is refused.
    dropFromList(list, 2, 2, grid, 2, 1);
    QCOMPARE(sch().text(Rows::schManualRow(2), 1), QStringLiteral("E01-R3-M02"));
    QCOMPARE(sch().text(Rows::schManualRow(2), 121), QStringLiteral("103 000 v 104 000"));
    QCOMPARE(sch().text(622, 2), QString());
    QCOMPARE(items->text(2, 2), QString());
    QCOMPARE(grid->cells()->text(2, 1), QStringLiteral("E01-R3-M02"));
    const auto before = records(sch(), 311, 653);
    dropFromList(list, 1, 3, grid, 1, 2);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Not Allowed"});
    QVERIFY(records(sch(), 311, 653) == before);
    QCOMPARE(items->text(1, 3), QStringLiteral("M01"));
    // Onto a taken cell or the time-slot column: nothing, said or written.
    fx_->dialogs.clear();
    dropFromList(list, 1, 3, grid, 2, 1);
    dropFromList(list, 1, 3, grid, 3, 0);
    QVERIFY(fx_->dialogs.titles().isEmpty());
    QVERIFY(records(sch(), 311, 653) == before);
    // In slot 3 it is placed.
    dropFromList(list, 1, 3, grid, 3, 2);
    QCOMPARE(sch().text(Rows::schManualRow(3), 2), QStringLiteral("E01-R4-M01"));
    QCOMPARE(sch().text(Rows::schManualRow(3), 122), QStringLiteral("101 000 v 000 000"));
    // It waits on an earlier result.
    QCOMPARE(grid->cells()->style(3, 2).back, ScheduleColours::ClashBack);

    // A cell whose played match is hidden is taken all the same.
    put(sch(), Rows::schManualRow(5), 3, "E02-S1-1v2 p", "211 000 v 212 000");
    w->showGrids();
    QTest::mouseClick(w->manualTab->playedButton, Qt::LeftButton);
    QCOMPARE(grid->cells()->text(5, 3), QString());
    const auto hidden = records(sch(), 311, 653);
    dropFromList(list, 3, 2, grid, 5, 3);
    QVERIFY(records(sch(), 311, 653) == hidden);
    QVERIFY(fx_->dialogs.titles().isEmpty());

    // The list's own button hides and shows it.
    QTest::mouseClick(w->manualTab->selectionButton, Qt::LeftButton);
    QVERIFY(!list->isVisible());
    QCOMPARE(w->manualTab->selectionButton->text(), QStringLiteral("Show Selection"));
    QTest::mouseClick(w->manualTab->selectionButton, Qt::LeftButton);
    QVERIFY(list->isVisible());
    // Another tab hides it.
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    QVERIFY(!list->isVisible());

    // Back on the tab it stands at the right end of the grid's room, as
    // high as the grid, covering none of it; hidden, the grid takes its
    // room.
    w->tabs->setCurrentIndex(ScheduleWindow::ManualPage);
    QVERIFY(list->isVisible());
    QCOMPARE(list->parentWidget(), static_cast<QWidget*>(w->manualTab));
    QCOMPARE(list->geometry().top(), grid->geometry().top());
    QCOMPARE(list->geometry().height(), grid->geometry().height());
    QVERIFY(list->geometry().left() > grid->geometry().right());
    QVERIFY(w->manualTab->rect().contains(list->geometry()));
    const int besideList = grid->width();
    QTest::mouseClick(w->manualTab->selectionButton, Qt::LeftButton);
    QVERIFY(!list->isVisible());
    QVERIFY(grid->width() >= besideList + list->width());
    QTest::mouseClick(w->manualTab->selectionButton, Qt::LeftButton);
    QVERIFY(list->isVisible());
    QCOMPARE(grid->width(), besideList);
}

// A click on a match in the list picks the match and places nothing;
// dragged to a cell of the grid, it is placed there.
void TestScheduleGrids::aClickInTheListPlacesNothing() {
    ScheduleWindow* w = show();
    QVERIFY(w);
    ManualSelectionDialog* list = manualListOfEvent1(w);
    QVERIFY(list);
    ScheduleGridModel* items = list->list->cells();
    ScheduleGrid* grid = w->manualTab->grid;
    QWidget* port = list->list->viewport();
    const auto before = records(sch(), 311, 653);
    QTest::mouseClick(port, Qt::LeftButton, {}, list->list->centreOf(2, 2));
    QVERIFY(records(sch(), 311, 653) == before);
    QCOMPARE(items->text(2, 2), QStringLiteral("M02"));
    QCOMPARE(list->list->currentIndex(), items->cellIndex(2, 2));
    QVERIFY(fx_->dialogs.titles().isEmpty());

    // Onto an empty cell of the grid, it is placed.
    QCOMPARE(grid->cells()->text(2, 1), QString());
    dropFromList(list, 2, 2, grid, 2, 1);
    QCOMPARE(sch().text(Rows::schManualRow(2), 1), QStringLiteral("E01-R3-M02"));
    QCOMPARE(items->text(2, 2), QString());
}

// The window greys its tabs when it could not read what it shows: a match
// dragged from the greyed list to the greyed grid is placed nowhere.
void TestScheduleGrids::aGreyedListPlacesNothing() {
    ScheduleWindow* w = show();
    QVERIFY(w);
    ManualSelectionDialog* list = manualListOfEvent1(w);
    QVERIFY(list);
    ScheduleGridModel* items = list->list->cells();
    w->tabs->setEnabled(false);
    QVERIFY(!list->list->viewport()->isEnabled());
    const auto before = records(sch(), 311, 653);
    dropFromList(list, 2, 2, w->manualTab->grid, 2, 1);
    QVERIFY(records(sch(), 311, 653) == before);
    QCOMPARE(items->text(2, 2), QStringLiteral("M02"));
    QVERIFY(fx_->dialogs.titles().isEmpty());
}

void TestScheduleGrids::enterOnAListOutOfReachPlacesNothing_data() {
    QTest::addColumn<OutOfReach::How>("how");
    for (const OutOfReach::How how :
         {OutOfReach::How::Greyed, OutOfReach::How::HolderGreyed, OutOfReach::How::Covered})
        QTest::newRow(OutOfReach::name(how)) << how;
}

// Enter on the list of matches to place by hand, out of reach, places
// nothing; within reach again, it places the list's current match in the
// grid's current cell.
void TestScheduleGrids::enterOnAListOutOfReachPlacesNothing() {
    QFETCH(OutOfReach::How, how);
    ScheduleWindow* w = show();
    QVERIFY(w);
    ManualSelectionDialog* list = manualListOfEvent1(w);
    QVERIFY(list);
    ScheduleGrid* grid = w->manualTab->grid;
    grid->setCurrentIndex(grid->cells()->cellIndex(2, 1));
    list->list->setCurrentIndex(list->list->cells()->cellIndex(2, 2));
    QCOMPARE(grid->cells()->text(2, 1), QString());
    const auto before = records(sch(), 311, 653);
    {
        OutOfReach outOfReach(list->list, how);
        QTest::keyClick(list->list, Qt::Key_Return);
        QVERIFY(records(sch(), 311, 653) == before);
        QCOMPARE(list->list->cells()->text(2, 2), QStringLiteral("M02"));
        QVERIFY(fx_->dialogs.titles().isEmpty());
    }
    QTest::keyClick(list->list, Qt::Key_Return);
    QCOMPARE(sch().text(Rows::schManualRow(2), 1), QStringLiteral("E01-R3-M02"));
}

void TestScheduleGrids::detailsOnADoubleClick() {
    ScheduleWindow* w = show();
    QVERIFY(w);
    ScheduleGrid* grid = w->autoTab->grid;
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QPoint at = grid->centreOf(1, 2);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(w->detailsBox()->isVisible());
    QCOMPARE(w->detailsBox()->toPlainText(),
             QStringLiteral("Event No 01  Open\n\nCy  Cole\nVerses\nDi  Dunn"));
    // Made at the first double-click, it stands where it stood when made
    // with the window: below the bar, read only, in front of the tabs.
    QPlainTextEdit* details = w->detailsBox();
    QCOMPARE(details->parentWidget(), w);
    QCOMPARE(details->geometry(), QRect(FormLayout::tw(6840), FormLayout::tw(480),
                                        FormLayout::tw(4155), FormLayout::tw(1275)));
    QVERIFY(details->isReadOnly());
    const QWidget* front = w->childAt(details->geometry().center());
    QVERIFY(front == details || details->isAncestorOf(front));
    // A click hides it; an empty cell shows nothing.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->centreOf(3, 3));
    QVERIFY(!w->detailsBox()->isVisible());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->centreOf(3, 3));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->centreOf(3, 3));
    QVERIFY(!w->detailsBox()->isVisible());
    // Two seconds after a double-click it goes by itself.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->centreOf(2, 1));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->centreOf(2, 1));
    QVERIFY(w->detailsBox()->isVisible());
    QVERIFY(
        w->detailsBox()->toPlainText().endsWith(QStringLiteral("Al  Able\nVerses\nTo be Played")));
    QTRY_VERIFY_WITH_TIMEOUT(!w->detailsBox()->isVisible(), 4000);
}

void TestScheduleGrids::highlightShowsItsFirstMatch_data() {
    QTest::addColumn<bool>("manual");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("court");
    QTest::newRow("an event far down")
        << false << int(HighlightLists::Item::Event) << 2 << 147 << 3;
    QTest::newRow("a player far down")
        << false << int(HighlightLists::Item::Player) << 212 << 147 << 3;
    QTest::newRow("all events, from the bottom")
        << false << int(HighlightLists::Item::AllEvents) << 0 << 1 << 1;
    QTest::newRow("an event far down the manual grid")
        << true << int(HighlightLists::Item::Event) << 2 << 147 << 3;
}

void TestScheduleGrids::highlightShowsItsFirstMatch() {
    QFETCH(bool, manual);
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(int, row);
    QFETCH(int, court);
    // The round-robin sheet's matches moved far down both grids: from slot
    // 147 on.
    {
        Table& t = sch();
        TransactionGuard tx(fx_->app->session.db);
        t.set(ScheduleSettings::GridRowsRecord, SC::GridRows, 200);
        t.set(ScheduleSettings::ManualRowsRecord, SC::ManualRows, 200);
        for (int r : {2, 3})
            put(t, r, 2, QString(), QString());
        const int first = manual ? Rows::schManualRow(0) : Rows::schAutoRow(0);
        put(t, first + 147, 3, "E02-S1-1v2", "211 000 v 212 000");
        put(t, first + 160, 1, "E02-S1-1v3", "211 000 v 213 000");
        if (manual)
            put(t, Rows::schManualRow(1), 1, "E01-R3-M02", "103 000 v 104 000");
        tx.commit();
    }
    ScheduleWindow* w = show();
    QVERIFY(w);
    if (manual)
        w->tabs->setCurrentIndex(ScheduleWindow::ManualPage);
    fx_->dialogs.clear();
    ScheduleGridTab* tab = manual ? static_cast<ScheduleGridTab*>(w->manualTab)
                                  : static_cast<ScheduleGridTab*>(w->autoTab);
    ScheduleGrid* grid = tab->grid;
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(grid->cells()->gridRows(), 201);
    QScrollBar* bar = grid->verticalScrollBar();
    if (row < 10)
        bar->setValue(bar->maximum());
    auto inSight = [&](int r, int c) {
        return grid->viewport()->rect().contains(grid->visualRect(grid->cells()->cellIndex(r, c)));
    };
    QVERIFY(!inSight(row, court));
    const int item = itemOf(w->highlightItems, HighlightLists::Item::Kind(kind), number);
    QVERIFY(item > 0);
    choose(tab->highlightList, item);
    QVERIFY(grid->cells()->style(row, court).back != ScheduleColours::CellBack);
    QVERIFY(inSight(row, court));
    // Picking again what is in sight leaves the grid where it is.
    const int shown = bar->value();
    choose(tab->highlightList, item);
    QCOMPARE(bar->value(), shown);
    QVERIFY(fx_->dialogs.titles().isEmpty());
}

void TestScheduleGrids::detailsGoWhenTheTabChanges_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("set-up") << int(ScheduleWindow::SetupPage);
    QTest::newRow("manual schedule") << int(ScheduleWindow::ManualPage);
    QTest::newRow("colour information") << int(ScheduleWindow::ColourPage);
}

void TestScheduleGrids::detailsGoWhenTheTabChanges() {
    QFETCH(int, page);
    ScheduleWindow* w = show();
    QVERIFY(w);
    ScheduleGrid* grid = w->autoTab->grid;
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QPoint at = grid->centreOf(1, 2);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(w->detailsBox()->isVisible());
    QTabBar* tabs = w->tabs->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    QCOMPARE(w->tabs->currentIndex(), page);
    QVERIFY(!w->detailsBox()->isVisible());
}

void TestScheduleGrids::clearAndItsCancel() {
    ScheduleWindow* w = show();
    QVERIFY(w);
    w->tabs->setCurrentIndex(ScheduleWindow::ManualPage);
    fx_->dialogs.clear();
    choose(w->manualTab->eventChoice, 1);
    ManualSelectionDialog* list = w->manualSelection();
    dropFromList(list, 2, 2, w->manualTab->grid, 2, 1);
    QCOMPARE(sch().text(Rows::schManualRow(2), 1), QStringLiteral("E01-R3-M02"));
    const auto before = records(sch(), 310, 660);
    fx_->dialogs.answers = {Dialogs::Answer::Cancel};
    QTest::mouseClick(w->manualTab->clearButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Clear Schedules"});
    QCOMPARE(fx_->dialogs.messages()[0].text.section(QLatin1Char('\n'), 3),
             LossQuestion::fileLine(fx_->dbPath()) +
                 QStringLiteral("\nIt clears the manual schedule and its list of matches to "
                                "place by hand; the automatic schedule and the saved schedules "
                                "stay."));
    QVERIFY(records(sch(), 310, 660) == before);

    QTest::mouseClick(w->manualTab->clearButton, Qt::LeftButton);
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 3; ++c) {
            QVERIFY(sch().isEmpty(Rows::schManualRow(r), c));
            QVERIFY(sch().isEmpty(Rows::schManualRow(r), c + 120));
        }
    QCOMPARE(w->manualTab->eventChoice->currentIndex(), 0);
    QCOMPARE(sch().text(620, SC::ChoiceText), QStringLiteral("None"));
    QCOMPARE(sch().text(621, SC::ChoiceText), QStringLiteral("Event No.  01"));
    QCOMPARE(list->caption->text(), QStringLiteral("None"));
    QCOMPARE(list->list->cells()->text(2, 2), QString());
    QVERIFY(list->isVisible());
    QCOMPARE(w->manualTab->grid->cells()->gridColumns(), 4);
    QCOMPARE(fx_->dialogs.titles(), (QStringList{"Clear Schedules", "Clear Schedules"}));
}

// A grid filled while its page is out of sight lays out its heading row and
// scroll bars when the page shows: it then looks and scrolls as a grid
// filled in sight, also after a second fill of another size out of sight.
void TestScheduleGrids::aGridFilledOutOfSightShowsAsOneFilledInSight() {
    QStackedWidget pages;
    pages.resize(700, 400);
    auto* seen = new ScheduleGrid;
    auto* unseen = new ScheduleGrid;
    // The layout is compared, not where the keyboard is: neither grid takes
    // it (the one with it would show it, as every window does).
    for (ScheduleGrid* grid : {seen, unseen})
        grid->setFocusPolicy(Qt::NoFocus);
    pages.addWidget(seen);
    pages.addWidget(unseen);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    auto fill = [](ScheduleGrid* grid, int rows, int courts) {
        ScheduleGridModel* cells = grid->cells();
        cells->setSize(rows + 1, courts + 1);
        cells->setText(0, 0, QStringLiteral("Day & Time"));
        for (int c = 1; c <= courts; ++c)
            cells->setText(0, c, QStringLiteral("Event/Match %1").arg(c));
        for (int r = 1; r <= rows; ++r) {
            cells->setText(r, 0, QStringLiteral("Day %1").arg(r));
            for (int c = 1; c <= courts; c += 3)
                cells->setText(r, c, QStringLiteral("E%1-R1-M%2").arg(r % 9 + 1).arg(c));
        }
        grid->sizeColumns(2000, 1750);
    };
    for (const auto& size : {std::pair{300, 20}, std::pair{4, 3}, std::pair{40, 12}}) {
        pages.setCurrentWidget(seen);
        fill(seen, size.first, size.second);
        fill(unseen, size.first, size.second);
        QVERIFY(!unseen->isVisible());
        QCoreApplication::processEvents();
        const QImage inSight = seen->grab().toImage();
        pages.setCurrentWidget(unseen);
        QCoreApplication::processEvents();
        QVERIFY(unseen->isVisible());
        QCOMPARE(unseen->viewport()->geometry(), seen->viewport()->geometry());
        QVERIFY(unseen->viewport()->geometry().top() > 0);
        QCOMPARE(unseen->horizontalHeader()->geometry(), seen->horizontalHeader()->geometry());
        QCOMPARE(unseen->verticalScrollBar()->maximum(), seen->verticalScrollBar()->maximum());
        QCOMPARE(unseen->horizontalScrollBar()->maximum(), seen->horizontalScrollBar()->maximum());
        QCOMPARE(unseen->verticalScrollBar()->isVisibleTo(unseen),
                 seen->verticalScrollBar()->isVisibleTo(seen));
        QCOMPARE(unseen->horizontalScrollBar()->isVisibleTo(unseen),
                 seen->horizontalScrollBar()->isVisibleTo(seen));
        QVERIFY(unseen->grab().toImage() == inSight);
    }
}

CORVANE_TEST_MAIN(TestScheduleGrids)
#include "tst_schedulegrids.moc"
