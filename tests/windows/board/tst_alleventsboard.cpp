#include "app/MainWindow.h"
#include "shell/DatabaseSwitch.h"
#include "shell/NavBar.h"
#include "shell/WindowStack.h"
#include "support/DrawFixtures.h"
#include "support/KeyPresses.h"
#include "support/TestSupport.h"
#include "tournament/board/BoardLayout.h"
#include "tournament/draws/EventFilters.h"
#include "tournament/store/SettingsFields.h"
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"
#include "windows/board/AllEventsBoard.h"
#include "windows/board/BoardView.h"
#include "windows/draws/CallMenu.h"
#include "windows/draws/CallPanel.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/EventSummaryPanel.h"
#include "windows/draws/OrderOfPlayBoxes.h"
#include "windows/draws/RoundRobinGrid.h"
#include "windows/draws/RoundRobinMatchBoxes.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/draws/SheetButtons.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QToolTip>

using namespace TestSupport;
using namespace DrawFixtures;

Q_DECLARE_METATYPE(BoardView::Hit)

// The all-events board in the frame, as a director uses it: opened from the
// draws window, read, left and closed; double-clicks that open an event or
// a round-robin sheet alone in the draws window; and every change that
// makes its next opening build it afresh.
class TestAllEventsBoard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensFromTheDrawsWindow();
    void backKeepsTheBoardCloseBuildsItAgain();
    void doubleClicksOpenTheEvent_data();
    void doubleClicksOpenTheEvent();
    void aMatchOpensItsSheetAlone();
    void anUnlistedEventOpensNothing();
    void aCallShowsOnTheNextOpening();
    void aCheckInShowsOnTheNextOpening();
    void aScoreShowsOnTheNextOpeningAnotherFileClosesIt();
    void aFailureIsToldOnceTheRestBuilt();
    void hoverTexts();
    void arrowsAndEnterOpenADraw_data();
    void arrowsAndEnterOpenADraw();
    void leavingTheBoardGivesTheKeyboardBackToAllEvents_data();
    void leavingTheBoardGivesTheKeyboardBackToAllEvents();

private:
    App& app() { return *fx_->app; }
    void start();
    // From the draws window in front, the board opened by keys: Tab to "All
    // Events" and Space, the keys counted.
    AllEventsBoard* openBoardByKeys(KeyPresses& keys);
    AllEventsBoard* openBoard();
    AllEventsBoard* board() {
        return qobject_cast<AllEventsBoard*>(app().windows().loaded(WinId::Board));
    }
    QWidget* inFront() const;
    QPoint pointOf(AllEventsBoard* b, const BoardView::Hit& element);
    void doubleClick(AllEventsBoard* b, const BoardView::Hit& element);
    DrawStatus matchStatus(AllEventsBoard* b, int event, int sheet, int match);
    DrawStatus koStatus(AllEventsBoard* b, int event, int box);

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
    PlayerWindow* player_ = nullptr;
    DrawsWindow* draws_ = nullptr;
    MenuAnswers menu_;
};

namespace {
// Three knock-out and two round-robin events; the last event is 40.
constexpr int MensKo = 1, WomensKo = 2, WomensRr = 3, MensRr = 4, LastKo = 40;
PlayerSpec person(int number, int sex, int event) {
    return {(sex == 0 ? QStringLiteral("Man%1") : QStringLiteral("Woman%1"))
                .arg(number, 2, 10, QChar('0')),
            "Al",
            "A",
            sex,
            number,
            {{PD::CheckedIn, number == 1 ? 0 : 1}, {PD::EnteredEvent1, event}}};
}
} // namespace

// Men 1 to 6 and women 7 to 12, all checked in but man 1. Men's knock-out
// (1 to 4 in the quarter-finals), women's knock-out final (7 and 8), the
// women's round robin of two sheets of three, the men's of one, and the
// knock-out final of event 40 (2 and 3). Two courts.
void TestAllEventsBoard::init() {
    fx_ = std::make_unique<Fixture>();
    defineEvents(
        app(),
        {{MensKo, "Mens Singles", 0, 1},
         {WomensKo, "Womens Singles", 1, 1},
         {.number = WomensRr, .name = "Womens Robin", .type = 1, .koRr = 0, .roundFormat = 0},
         {MensRr, "Mens Robin", 0, 0},
         {LastKo, "Last Event", 0, 1}});
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 6; ++n)
        people.push_back(person(n, 0, n <= 4 ? MensKo : MensRr));
    for (int n = 7; n <= 12; ++n)
        people.push_back(person(n, 1, n <= 8 ? WomensKo : WomensRr));
    addPlayers(app(), people);
    app().session.entryFees().set(Rows::optionRow(3), EF::OptionFlag, 1);
    Table& ev = app().session.events();
    {
        TransactionGuard tx(app().session.db);
        makeKoDraw(ev, MensKo, 8, 0, 4);
        for (int n = 1; n <= 4; ++n)
            putKoBox(ev, MensKo, 8, 8 * (n - 1), {QStringLiteral("Man%1").arg(n), n});
        makeKoDraw(ev, WomensKo, 2, 0, 2);
        putKoBox(ev, WomensKo, 2, 0, {"Woman07", 7});
        putKoBox(ev, WomensKo, 2, 32, {"Woman08", 8});
        for (int s = 1; s <= 2; ++s) {
            makeRrSheet(ev, WomensRr, s, 3, 0);
            const std::vector<int> who =
                s == 1 ? std::vector<int>{9, 10, 11} : std::vector<int>{7, 8, 12};
            for (int p = 1; p <= 3; ++p)
                putRrEntry(ev, WomensRr, s, p, {QStringLiteral("W%1").arg(who[p - 1]), who[p - 1]});
        }
        makeRrSheet(ev, MensRr, 1, 3, 0);
        for (int p = 1; p <= 3; ++p)
            putRrEntry(ev, MensRr, 1, p, {QStringLiteral("M%1").arg(4 + p), 4 + p});
        makeKoDraw(ev, LastKo, 2, 0, 2);
        putKoBox(ev, LastKo, 2, 0, {"Man02", 2});
        putKoBox(ev, LastKo, 2, 32, {"Man03", 3});
        tx.commit();
    }
    layOutCourts(app(), {{{1}, {2}}});
}

void TestAllEventsBoard::cleanup() {
    frame_.reset();
    player_ = nullptr;
    draws_ = nullptr;
    menu_ = {};
    fx_.reset();
}

void TestAllEventsBoard::start() {
    startFrame(*fx_, frame_, QSize(1500, 900));
    QVERIFY(frame_ && !QTest::currentTestFailed());
    player_ = frame_->player();
    QTest::mouseClick(player_->navBar->button(WinId::Draws), Qt::LeftButton);
    draws_ = drawsWindow(app());
    QVERIFY(draws_);
    QCOMPARE(inFront(), static_cast<QWidget*>(draws_));
}

AllEventsBoard* TestAllEventsBoard::openBoard() {
    QPushButton* button = draws_->summaryPanel->allEventsButton;
    if (!button->isEnabled())
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    return board();
}

AllEventsBoard* TestAllEventsBoard::openBoardByKeys(KeyPresses& keys) {
    if (!keys.until(Qt::Key_Tab, draws_->summaryPanel->allEventsButton))
        return nullptr;
    keys.press(Qt::Key_Space);
    return board();
}

QWidget* TestAllEventsBoard::inFront() const {
    return frame_->stack()->currentWindow();
}

QPoint TestAllEventsBoard::pointOf(AllEventsBoard* b, const BoardView::Hit& element) {
    const QRect r = b->view->rectOf(element);
    if (r.isEmpty())
        return {-1, -1};
    // Scrolled into sight first, as the user scrolls to it.
    b->boardArea->ensureVisible(r.center().x(), r.center().y(), r.width(), r.height());
    return r.center();
}

void TestAllEventsBoard::doubleClick(AllEventsBoard* b, const BoardView::Hit& element) {
    const QPoint at = pointOf(b, element);
    QVERIFY(at.x() >= 0);
    QCOMPARE(b->view->hitAt(at), element);
    QWidget* v = b->view;
    QTest::mousePress(v, Qt::LeftButton, {}, at);
    QTest::mouseRelease(v, Qt::LeftButton, {}, at);
    QTest::mouseDClick(v, Qt::LeftButton, {}, at);
    QTest::mouseRelease(v, Qt::LeftButton, {}, at);
}

DrawStatus TestAllEventsBoard::matchStatus(AllEventsBoard* b, int event, int sheet, int match) {
    const BoardPanel* p = b->view->content().panelOf(event);
    if (!p)
        return DrawStatus::Normal;
    for (const BoardSheet& s : p->sheets)
        if (s.sheet == sheet)
            return s.matches.at(static_cast<size_t>(match - 1)).status;
    return DrawStatus::Normal;
}

DrawStatus TestAllEventsBoard::koStatus(AllEventsBoard* b, int event, int box) {
    const BoardPanel* p = b->view->content().panelOf(event);
    return p && !p->koBoxes.empty() ? p->koBoxes.at(static_cast<size_t>(box)).status
                                    : DrawStatus::Normal;
}

// ---------------------------------------------------------------------------

void TestAllEventsBoard::opensFromTheDrawsWindow() {
    start();
    QVERIFY(app().shared.allEventsBoardOff);
    AllEventsBoard* b = openBoard();
    QVERIFY(b);
    QCOMPARE(inFront(), static_cast<QWidget*>(b));
    // The page's scroll bars follow the window's size once the page is laid
    // out (Qt shows or hides them a step later).
    QTRY_VERIFY(fillsItsPage(*frame_->stack(), b));
    QVERIFY(!app().shared.allEventsBoardOff);
    QVERIFY(draws_->summaryPanel->boardProgress->isHidden());
    // The bar went through every step of the build, painted or not.
    QVERIFY(draws_->summaryPanel->boardProgress->maximum() > 0);
    QCOMPARE(draws_->summaryPanel->boardProgress->value(),
             draws_->summaryPanel->boardProgress->maximum());
    QVERIFY(fx_->dialogs.messages().empty());
    QCOMPARE(b->windowTitle(), QStringLiteral("All Events"));

    // Every listed event, in the list's order.
    const std::vector<int> listed = draws_->chooserPanel->listedEvents();
    QVERIFY(listed.size() >= 5);
    const BoardContent& content = b->view->content();
    QCOMPARE(content.panels.size(), listed.size());
    for (size_t i = 0; i < listed.size(); ++i)
        QCOMPARE(content.panels[i].event, listed[i]);
    QCOMPARE(content.panelOf(LastKo)->koBoxes.size(), size_t(127));
    QCOMPARE(content.panelOf(WomensRr)->sheets.size(), size_t(2));
    QCOMPARE(content.panelOf(WomensRr)->sheets[1].matches[0].text, QStringLiteral("1 v 2"));
    // Man 1 is not checked in; man 2 is.
    QCOMPARE(koStatus(b, MensKo, 112), DrawStatus::Unavailable);
    QCOMPARE(koStatus(b, MensKo, 113), DrawStatus::Available);
    QCOMPARE(matchStatus(b, MensRr, 1, 1), DrawStatus::Available);

    // The legend: each text followed by its swatch, in the state colours.
    const QStringList texts = {"Sheduled Next", "Playing", "Unavailable", "Played", "Available"};
    const std::array<qint64, 5> colours = {StatusColours::Next, StatusColours::Playing,
                                           StatusColours::Unavailable, StatusColours::Played,
                                           StatusColours::Available};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(b->legendLabels[size_t(i)]->text(), texts[i]);
        QCOMPARE(WidgetColours::backColour(b->swatches[size_t(i)]), colours[size_t(i)]);
        QVERIFY(b->legendLabels[size_t(i)]->geometry().right() <
                b->swatches[size_t(i)]->geometry().left());
        if (i > 0)
            QVERIFY(b->swatches[size_t(i - 1)]->geometry().right() <
                    b->legendLabels[size_t(i)]->geometry().left());
    }
    // The board area under the legend takes the rest of the window, never
    // less than its design's size.
    const QRect area = b->boardArea->geometry();
    QCOMPARE(area.topLeft(), QPoint(FormLayout::tw(120), FormLayout::tw(540)));
    QVERIFY(area.width() >= FormLayout::tw(19935) && area.height() >= FormLayout::tw(9375));
    QCOMPARE(area.right(), std::max(b->width() - 5, area.left() + FormLayout::tw(19935) - 1));
    QCOMPARE(area.bottom(), std::max(b->height() - 5, area.top() + FormLayout::tw(9375) - 1));
}

void TestAllEventsBoard::backKeepsTheBoardCloseBuildsItAgain() {
    start();
    QPointer<AllEventsBoard> first = openBoard();
    QVERIFY(first);
    QTest::mouseClick(first->backButton, Qt::LeftButton);
    QCOMPARE(inFront(), static_cast<QWidget*>(draws_));
    QVERIFY(board() == first);
    // Shown again as it was while nothing it shows changed, not built
    // again, the progress bar hidden.
    QCOMPARE(openBoard(), first.data());
    QCOMPARE(inFront(), static_cast<QWidget*>(first.data()));
    QVERIFY(draws_->summaryPanel->boardProgress->isHidden());
    QCOMPARE(koStatus(first, MensKo, 112), DrawStatus::Unavailable);
    // A check-in written since, by whatever writer: built again as it is
    // shown, showing it.
    QTest::mouseClick(first->backButton, Qt::LeftButton);
    app().session.players().set(rowOfPlayer(app(), 1), PD::CheckedIn, 1);
    QPointer<AllEventsBoard> anew = openBoard();
    QVERIFY(anew);
    QCOMPARE(inFront(), static_cast<QWidget*>(anew.data()));
    QCOMPARE(koStatus(anew, MensKo, 112), DrawStatus::Available);

    QTest::mouseClick(anew->closeButton, Qt::LeftButton);
    QCOMPARE(inFront(), static_cast<QWidget*>(draws_));
    QVERIFY(!board());
    QVERIFY(app().shared.allEventsBoardOff);
    QTRY_VERIFY(!anew);
    AllEventsBoard* again = openBoard();
    QVERIFY(again);
    QCOMPARE(koStatus(again, MensKo, 112), DrawStatus::Available);

    // Closed otherwise than by its button, it is unloaded too.
    again->close();
    QVERIFY(!board());
    QVERIFY(app().shared.allEventsBoardOff);
}

void TestAllEventsBoard::doubleClicksOpenTheEvent_data() {
    using K = BoardView::Kind;
    QTest::addColumn<BoardView::Hit>("element");
    QTest::newRow("a knock-out event's panel") << BoardView::Hit{K::Panel, WomensKo, 0, 0, 0};
    QTest::newRow("an event's label") << BoardView::Hit{K::EventLabel, WomensRr, 0, 0, 0};
    QTest::newRow("a knock-out box of event 40") << BoardView::Hit{K::KoBox, LastKo, 0, 0, 124};
    QTest::newRow("an empty knock-out box") << BoardView::Hit{K::KoBox, MensKo, 0, 0, 3};
    QTest::newRow("a round-robin sheet") << BoardView::Hit{K::Sheet, WomensRr, 2, 0, 0};
    QTest::newRow("a round-robin sheet's label") << BoardView::Hit{K::SheetLabel, MensRr, 1, 0, 0};
}

void TestAllEventsBoard::doubleClicksOpenTheEvent() {
    QFETCH(BoardView::Hit, element);
    start();
    AllEventsBoard* b = openBoard();
    QVERIFY(b);
    QCOMPARE(draws_->shownEvent(), MensKo);
    doubleClick(b, element);
    QCOMPARE(draws_->shownEvent(), element.event);
    QCOMPARE(draws_->chooserPanel->chosenEvent(), element.event);
    QCOMPARE(inFront(), static_cast<QWidget*>(draws_));
    // The board stays loaded behind, and no sheet is shown alone.
    QCOMPARE(board(), b);
    // Once the board's delayed step has run (if one was set), still no
    // sheet is shown alone.
    QTRY_VERIFY(!b->sheetTimer.isActive());
    for (int s : draws_->drawArea->shownSheets())
        QCOMPARE(draws_->drawArea->sheet(s)->buttons->showButton->text(),
                 QStringLiteral("Show Sheet"));
    QVERIFY(fx_->dialogs.messages().empty());
}

void TestAllEventsBoard::aMatchOpensItsSheetAlone() {
    start();
    AllEventsBoard* b = openBoard();
    QVERIFY(b);
    doubleClick(b, {BoardView::Kind::Match, WomensRr, 2, 3, 0});
    // The event at once, its sheet alone a moment later.
    QCOMPARE(draws_->shownEvent(), WomensRr);
    QCOMPARE(inFront(), static_cast<QWidget*>(b));
    QTRY_COMPARE(draws_->drawArea->sheet(2)->buttons->showButton->text(),
                 QStringLiteral("Show All"));
    QCOMPARE(draws_->drawArea->sheet(1)->buttons->showButton->text(), QStringLiteral("Show Sheet"));
    QCOMPARE(draws_->drawArea->sheet(1)->x(), draws_->drawArea->sheet(2)->x());
    QCOMPARE(inFront(), static_cast<QWidget*>(draws_));

    // Opened again from the board, the event is laid out afresh and the
    // sheet shown alone again.
    b = openBoard();
    QVERIFY(b);
    QCOMPARE(inFront(), static_cast<QWidget*>(b));
    doubleClick(b, {BoardView::Kind::Match, WomensRr, 2, 1, 0});
    QTRY_VERIFY(!b->sheetTimer.isActive());
    QCOMPARE(draws_->drawArea->sheet(2)->buttons->showButton->text(), QStringLiteral("Show All"));
    QCOMPARE(inFront(), static_cast<QWidget*>(draws_));
}

void TestAllEventsBoard::anUnlistedEventOpensNothing() {
    start();
    AllEventsBoard* b = openBoard();
    QVERIFY(b);
    const int shown = draws_->shownEvent();
    // The list loses the men's events while the board, in front, stays as
    // it was.
    std::vector<EventFilters::EventInfo> kept;
    for (int e : draws_->chooserPanel->listedEvents())
        if (e == WomensKo || e == WomensRr) {
            EventFilters::EventInfo info;
            info.number = e;
            info.knockout = e == WomensKo;
            kept.push_back(info);
        }
    draws_->chooserPanel->setEvents(kept);
    QCOMPARE(board(), b);
    QCOMPARE(inFront(), static_cast<QWidget*>(b));

    for (const BoardView::Hit& h : {BoardView::Hit{BoardView::Kind::KoBox, LastKo, 0, 0, 124},
                                    BoardView::Hit{BoardView::Kind::Panel, MensKo, 0, 0, 0},
                                    BoardView::Hit{BoardView::Kind::Match, MensRr, 1, 2, 0}}) {
        doubleClick(b, h);
        QTRY_VERIFY(!b->sheetTimer.isActive());
        // Nothing of another event, no sheet brought forward, the board
        // still in front.
        QCOMPARE(draws_->shownEvent(), shown);
        QCOMPARE(inFront(), static_cast<QWidget*>(b));
    }
    // A listed event's match opens its sheet alone.
    doubleClick(b, {BoardView::Kind::Match, WomensRr, 1, 1, 0});
    QTRY_COMPARE(draws_->drawArea->sheet(1)->buttons->showButton->text(),
                 QStringLiteral("Show All"));
    QCOMPARE(draws_->drawArea->sheet(2)->buttons->showButton->text(), QStringLiteral("Show Sheet"));
    // Opened again, the board is built anew from the list as it now stands
    // (as the file has it again, once the draws window has been shown).
    const std::vector<int> listed = draws_->listedEvents();
    AllEventsBoard* anew = openBoard();
    QVERIFY(anew);
    for (const int e : {MensKo, WomensKo, WomensRr, MensRr, LastKo})
        QCOMPARE(anew->view->content().panelOf(e) != nullptr,
                 std::find(listed.begin(), listed.end(), e) != listed.end());
    QVERIFY(fx_->dialogs.messages().empty());
}

void TestAllEventsBoard::aCallShowsOnTheNextOpening() {
    start();
    QPointer<AllEventsBoard> b = openBoard();
    QVERIFY(b);
    QCOMPARE(matchStatus(b, MensRr, 1, 1), DrawStatus::Available);
    doubleClick(b, {BoardView::Kind::Match, MensRr, 1, 1, 0});
    QTRY_COMPARE(inFront(), static_cast<QWidget*>(draws_));
    // Match 1 of the men's sheet called next to court 2, from its box.
    answerMenu(*draws_->roundRobinBoxes->callMenu, menu_, &CallMenu::nextAction);
    QTest::mouseClick(draws_->drawArea->sheet(1)->orderOfPlay->box(1), Qt::RightButton);
    CallPanel* panel = draws_->roundRobinBoxes->callPanel;
    QVERIFY(draws_->roundRobinBoxes->callPanelOpen());
    choose(panel->courtList, panel->courtList->findData(2));
    QTest::mouseClick(panel->callButton, Qt::LeftButton);
    // The call leaves the board as it was built until it is opened again.
    QCOMPARE(board(), b.data());
    AllEventsBoard* again = openBoard();
    QVERIFY(again);
    QCOMPARE(matchStatus(again, MensRr, 1, 1), DrawStatus::Next);
    QCOMPARE(matchStatus(again, MensRr, 1, 2), DrawStatus::Unavailable);
}

void TestAllEventsBoard::aCheckInShowsOnTheNextOpening() {
    start();
    QPointer<AllEventsBoard> b = openBoard();
    QVERIFY(b);
    QCOMPARE(koStatus(b, MensKo, 112), DrawStatus::Unavailable);
    // Man 1 picked in the player window's list and checked in.
    QTest::mouseClick(draws_->bar->button(WinId::Player), Qt::LeftButton);
    QCOMPARE(inFront(), static_cast<QWidget*>(player_));
    QTableView* list = player_->search->typeAheadView;
    const QRect cell = list->visualRect(player_->search->listModel->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCheckBox* box = player_->checkIn->checkInBox;
    QVERIFY(!box->isChecked());
    QVERIFY(board());
    tick(box);
    QVERIFY(box->isChecked());
    QCOMPARE(board(), b.data());
    QCOMPARE(inFront(), static_cast<QWidget*>(player_));
    QTest::mouseClick(player_->navBar->button(WinId::Draws), Qt::LeftButton);
    AllEventsBoard* again = openBoard();
    QVERIFY(again);
    QCOMPARE(koStatus(again, MensKo, 112), DrawStatus::Available);
}

void TestAllEventsBoard::aScoreShowsOnTheNextOpeningAnotherFileClosesIt() {
    start();
    QVERIFY(openBoard());
    doubleClick(board(), {BoardView::Kind::Match, WomensRr, 1, 1, 0});
    QTRY_COMPARE(inFront(), static_cast<QWidget*>(draws_));
    // The scores of match 1 (1 v 2) of sheet 1 typed, both ways.
    RoundRobinSheetPanel* sheet = draws_->drawArea->sheet(1);
    for (auto [row, column, games] : {std::tuple{1, 3, "6"}, std::tuple{2, 2, "4"}}) {
        QLineEdit* cell = sheet->grid->scoreCell(row, column);
        QTest::mouseClick(cell, Qt::LeftButton);
        QTest::keyClicks(cell, games);
    }
    QVERIFY(board());
    AllEventsBoard* again = openBoard();
    QVERIFY(again);
    QCOMPARE(matchStatus(again, WomensRr, 1, 1), DrawStatus::Played);

    // Another database opened: the board goes with the draws window.
    const QString copy = QDir(fx_->folder()).filePath(QStringLiteral("Copy.mdb"));
    QVERIFY(QFile::copy(fx_->dbPath(), copy));
    fx_->dialogs.files.push_back(copy);
    openOtherDatabase(app());
    QVERIFY(!board());
    QVERIFY(app().shared.allEventsBoardOff);
}

void TestAllEventsBoard::aFailureIsToldOnceTheRestBuilt() {
    start();
    // The round-robin rows of the last event are gone from the draws.
    Table& ev = app().session.events();
    app().session.entryFees().set(Rows::eventRow(LastKo), EF::EventKoRr, 0);
    while (ev.rowCount() > Rows::rrBlockRow(LastKo))
        ev.removeRow(ev.rowCount() - 1);
    AllEventsBoard* b = openBoard();
    QVERIFY(b);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Application Error"});
    QVERIFY(
        fx_->dialogs.messages()[0].text.endsWith(QStringLiteral("\nAEvent popevents Routine.")));
    QCOMPARE(inFront(), static_cast<QWidget*>(b));
    QCOMPARE(b->view->content().panelOf(MensKo)->koBoxes.size(), size_t(127));
    QCOMPARE(b->view->content().panelOf(WomensRr)->sheets.size(), size_t(2));
    QVERIFY(b->view->content().panelOf(LastKo)->sheets.empty());
    QVERIFY(draws_->summaryPanel->boardProgress->isHidden());
}

void TestAllEventsBoard::hoverTexts() {
    start();
    AllEventsBoard* b = openBoard();
    QVERIFY(b);
    auto hover = [&](const BoardView::Hit& element) {
        const QPoint at = pointOf(b, element);
        QHelpEvent help(QEvent::ToolTip, at, b->view->mapToGlobal(at));
        QCoreApplication::sendEvent(b->view, &help);
        return QToolTip::text();
    };
    QCOMPARE(hover({BoardView::Kind::EventLabel, WomensRr, 0, 0, 0}),
             QStringLiteral("Event No. 3  Womens Robin"));
    QCOMPARE(hover({BoardView::Kind::SheetLabel, WomensRr, 2, 0, 0}),
             QStringLiteral("Sheet No. 2"));
    QCOMPARE(hover({BoardView::Kind::KoBox, MensKo, 0, 0, 112}),
             QStringLiteral("Al Man01 is not available."));
    QCOMPARE(hover({BoardView::Kind::KoBox, WomensKo, 0, 0, 125}),
             QStringLiteral("Al Woman08 is available."));
}

void TestAllEventsBoard::arrowsAndEnterOpenADraw_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("sheet");
    QTest::newRow("a knock-out event") << int(WomensKo) << 0;
    QTest::newRow("a round-robin sheet") << int(WomensRr) << 2;
    QTest::newRow("a round robin's first sheet") << int(WomensRr) << 1;
}

// The board opened by keys and its draw opened by keys: Tab reaches the
// board with its first event current, told by the event label's hover
// text; Right moves through the events and each round-robin event's
// sheets (told by the sheet label's), Left back; Enter on an event opens
// it in the draws window, as a double-click on it does, and Enter on a
// sheet shows that sheet alone there, as a double-click on one of its
// match boxes does.
void TestAllEventsBoard::arrowsAndEnterOpenADraw() {
    QFETCH(int, event);
    QFETCH(int, sheet);
    start();
    KeyPresses keys;
    AllEventsBoard* b = openBoardByKeys(keys);
    QVERIFY(b);
    QCOMPARE(inFront(), static_cast<QWidget*>(b));
    BoardView* view = b->view;
    QVERIFY(keys.until(Qt::Key_Tab, view));
    const QString firstTip = BoardBuild::eventToolTip(app().session.entryFees(),
                                                      draws_->chooserPanel->listedEvents().front());
    QCOMPARE(QToolTip::text(), firstTip);
    // Right to the event; Left and Right again on the way.
    const QString eventTip = BoardBuild::eventToolTip(app().session.entryFees(), event);
    for (int presses = 0; presses < 20 && QToolTip::text() != eventTip; ++presses)
        keys.press(Qt::Key_Right);
    QCOMPARE(QToolTip::text(), eventTip);
    QTest::keyClick(view, Qt::Key_Left);
    QVERIFY(QToolTip::text() != eventTip);
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(QToolTip::text(), eventTip);
    for (int s = 1; s <= sheet; ++s) {
        keys.press(Qt::Key_Right);
        QCOMPARE(QToolTip::text(), BoardBuild::sheetToolTip(s));
    }
    keys.press(Qt::Key_Return);
    QCOMPARE(draws_->shownEvent(), event);
    if (sheet > 0) {
        // The sheet alone once the board's delayed step has run; the
        // event's other sheets behind it.
        QTRY_COMPARE(draws_->drawArea->sheet(sheet)->buttons->showButton->text(),
                     QStringLiteral("Show All"));
        QVERIFY(!b->sheetTimer.isActive());
        for (int s : draws_->drawArea->shownSheets())
            if (s != sheet)
                QCOMPARE(draws_->drawArea->sheet(s)->buttons->showButton->text(),
                         QStringLiteral("Show Sheet"));
    }
    QCOMPARE(inFront(), static_cast<QWidget*>(draws_));
    QVERIFY(draws_->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(board(), b);
    QVERIFY(!b->sheetTimer.isActive());
    QVERIFY(fx_->dialogs.messages().empty());
    qInfo().noquote()
        << QStringLiteral("the board's draw opened: %1 keys from the draws window").arg(keys.count);
}

void TestAllEventsBoard::leavingTheBoardGivesTheKeyboardBackToAllEvents_data() {
    QTest::addColumn<QString>("leaving");
    QTest::newRow("Escape") << QStringLiteral("Escape");
    QTest::newRow("Close") << QStringLiteral("Close");
    QTest::newRow("Back to Draws") << QStringLiteral("Back to Draws");
}

// Opened by keys from "All Events", the board left by Escape, "Close" or
// "Back to Draws" gives the keyboard back to "All Events".
void TestAllEventsBoard::leavingTheBoardGivesTheKeyboardBackToAllEvents() {
    QFETCH(QString, leaving);
    start();
    KeyPresses keys;
    AllEventsBoard* b = openBoardByKeys(keys);
    QVERIFY(b);
    QCOMPARE(inFront(), static_cast<QWidget*>(b));
    QVERIFY(b->isAncestorOf(QApplication::focusWidget()));
    if (leaving == QStringLiteral("Escape")) {
        keys.press(Qt::Key_Escape);
    } else {
        QVERIFY(keys.until(Qt::Key_Tab,
                           leaving == QStringLiteral("Close") ? b->closeButton : b->backButton));
        keys.press(Qt::Key_Space);
    }
    QCOMPARE(inFront(), static_cast<QWidget*>(draws_));
    QCOMPARE(board() != nullptr, leaving == QStringLiteral("Back to Draws"));
    QTRY_COMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(draws_->summaryPanel->allEventsButton));
}

CORVANE_TEST_MAIN(TestAllEventsBoard)
#include "tst_alleventsboard.moc"
