#include "app/MainWindow.h"
#include "platform/Cell.h"
#include "shell/DatabaseSwitch.h"
#include "shell/NavBar.h"
#include "shell/WindowStack.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "tournament/players/PlayerRecords.h"
#include "tournament/reports/FinderPreview.h"
#include "tournament/store/Fields.h"
#include "tournament/store/MatchesToPlay.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "windows/board/AllEventsBoard.h"
#include "windows/board/BoardView.h"
#include "windows/draws/AvailabilityGrid.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawSetupPanel.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/EventSummaryPanel.h"
#include "windows/draws/GameSetBoxes.h"
#include "windows/draws/KnockoutGameSetPanel.h"
#include "windows/draws/PlayerFinderPanel.h"
#include "windows/draws/PreviewFrame.h"
#include "windows/draws/RoundRobinGrid.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/players/EntriesPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/setup/OptionsPanel.h"
#include "windows/setup/SetupWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

using namespace TestSupport;

// The draws window: its load, the event list and its filters, the grid of
// single events, showing events of each kind, the player finder, the
// game-set boxes of the sheets, the preview frame, and its place among the
// program's windows.
class TestDrawsWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void loadsWithNoEventsPlayersOrDraws();
    void loadRepairsStoredFilters();
    void loadListsByTheStoredMatchesToPlay();
    void aFailingStepOfTheLoadIsToldAndTheLoadGoesOn();
    void categoryBoxesFilterTheList_data();
    void categoryBoxesFilterTheList();
    void gridTicksSingleEvents();
    void choosingEventsOfEachKind_data();
    void choosingEventsOfEachKind();
    void eightSheetsAreReadInAMaximisedWindow();
    void knockoutWithoutDrawTwiceShowsNothing();
    void chooserShownEventAndDrawAgreeAfterRebuilds();
    void finderListsByTimeSinceLastMatch();
    void finderKeepsTheChosenPlayerByNumber();
    void unreadableMatchTimeIsToldOnce();
    void newTournamentOffersItsEventsForTheirFirstDraw();
    void firstDrawOfANewFileWithTheWindowMadeBehind();
    void arrivingKeepsTheChosenEventWhereStillListed();
    void setupDrawWithNoEventShownSaysSo();
    void gameSetBoxStoresWhatIsTyped_data();
    void gameSetBoxStoresWhatIsTyped();
    void gameSetBoxLeftEmptyShowsTheDefault();
    void gameSetBoxKeysThatTypeNothingStoreNothing_data();
    void gameSetBoxKeysThatTypeNothingStoreNothing();
    void previewOpensAndCloses();
    void printingClosesThePreview();
    void previewShowsTheEntriesOfTheTickedCategories();
    void barButtonOpensAndRecolours();
    void theFinderListsNobodyDeleted();
    void interfaceLoadsTheWindowBehind();
    void firstRecordMakesTheWindowBehind();
    void setupOptionRefreshesTheList();
    void refusedSetupOptionIsNotFollowed();
    void droppingTheListDownClosesTheGrid();
    void databaseSwitchWithTheWindowOpen();

private:
    DrawsWindow* open(Fixture& fx);
    void twelveEvents(Fixture& fx, bool showWithoutMatches);
    QStringList listed(DrawsWindow* w) const;
    int itemOf(DrawsWindow* w, int event) const;
};

namespace {
QStringList titles(const ScriptedDialogs& d, const QString& title) {
    QStringList out;
    for (const auto& m : d.messages())
        if (m.title == title)
            out << m.text;
    return out;
}
} // namespace

// Whatever a test does with the window, Qt has nothing to warn of: no size
// set out of range (a draw area fitted to no sheet at all).
void TestDrawsWindow::init() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Negative sizes")));
}

DrawsWindow* TestDrawsWindow::open(Fixture& fx) {
    DrawsWindow* w = loadDrawsWindow(fx);
    if (w)
        w->resize(1360, 700);
    return w;
}

// Twelve events of every kind; some have draws with matches to play.
void TestDrawsWindow::twelveEvents(Fixture& fx, bool showWithoutMatches) {
    App& app = *fx.app;
    defineEvents(app, {{1, "Mens Singles A", 0, 1},
                       {2, "Womens Singles RR", 1, 0},
                       {3, "Mens Doubles", 2, 1},
                       {4, "Womens Doubles RR", 3, 0},
                       {5, "Mixed Doubles", 4, 1},
                       {6, "Mens Singles RR", 0, 0, "0", "", "Open", 6},
                       {7, "Womens Singles B", 1, 1},
                       {8, "Mens Doubles B", 2, 1},
                       {9, "Womens Doubles KO", 3, 1},
                       {10, "Mixed RR", 4, 0, "0", "", "Open", 3},
                       {11, "Mens Singles C", 0, 1},
                       {12, "Womens Singles C", 1, 2}});
    makeKnockoutDraw(app, 1, 3, 10);
    makeRoundRobinSheets(app, 2, {{{1}, {2}, {3}}, {{4}, {5}, {6}}}, 6);
    makeKnockoutDraw(app, 5, 0, 3);
    std::vector<std::vector<SheetEntry>> eight(8, std::vector<SheetEntry>{{7}, {8}, {9}});
    makeRoundRobinSheets(app, 6, eight, 24);
    makeKnockoutDraw(app, 7, 8, 7);
    makeKnockoutDraw(app, 9, 4, 3);
    makeRoundRobinSheets(app, 10, {{{10, 11}, {12, 13}, {14, 15}}}, 3);
    makeKnockoutDraw(app, 11, 2, 1);
    makeKnockoutDraw(app, 12, 1, 15);
    app.session.entryFees().set(Rows::optionRow(3), EF::OptionFlag, showWithoutMatches ? 1 : 0);
}

QStringList TestDrawsWindow::listed(DrawsWindow* w) const {
    QStringList out;
    for (int e : w->chooserPanel->listedEvents())
        out << QString::number(e);
    return out;
}

int TestDrawsWindow::itemOf(DrawsWindow* w, int event) const {
    const std::vector<int> events = w->chooserPanel->listedEvents();
    const auto it = std::find(events.begin(), events.end(), event);
    return it == events.end() ? -1 : static_cast<int>(it - events.begin());
}

// ---------------------------------------------------------------------------
// Loading

void TestDrawsWindow::loadsWithNoEventsPlayersOrDraws() {
    Fixture fx;
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    QVERIFY(titles(fx.dialogs, "Application Error").isEmpty());
    QCOMPARE(w->windowTitle(), QStringLiteral("855"));
    QCOMPARE(w->chooserPanel->itemCount(), 0);
    QCOMPARE(w->shownEvent(), 0);
    QVERIFY(!w->drawArea->showsADraw());
    QCOMPARE(w->finderPanel->count(), 0);
    QCOMPARE(w->summaryPanel->eventCaption->text(), QStringLiteral("Event No. "));
    QCOMPARE(w->finderPanel->eventsCaption->text(), QStringLiteral("Event"));
    QVERIFY(w->grid->isHidden());
    QVERIFY(w->previewFrame->isHidden());
    QVERIFY(w->setupPanel->isHidden());
    for (QComboBox* list : w->setupPanel->sheetEntries) {
        QCOMPARE(items(list), (QStringList{"0", "3", "4", "5", "6", "7", "8"}));
        QCOMPARE(list->currentText(), QStringLiteral("0"));
    }
    // The window marks its own button on its bar.
    QVERIFY(!w->bar->lines[2]->isHidden());
    QVERIFY(w->bar->lines[0]->isHidden());
}

// The draws window made anew lists the events by their matches to play as
// their draws store them, whatever was read before.
void TestDrawsWindow::loadListsByTheStoredMatchesToPlay() {
    Fixture fx;
    twelveEvents(fx, false);
    QVERIFY(loadWindows(fx));
    MatchesToPlay stored{};
    gatherMatchesToPlay(fx.app->session, 12, stored);
    QCOMPARE(stored[0], 10);
    QCOMPARE(stored[11], 15);
    fx.app->windows().unload(WinId::Draws);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* w = static_cast<DrawsWindow*>(fx.app->windows().get(WinId::Draws));
    QVERIFY(w);
    QCOMPARE(listed(w), (QStringList{"1", "2", "5", "6", "7", "9", "10", "11", "12"}));
}

void TestDrawsWindow::loadRepairsStoredFilters() {
    Fixture fx;
    defineEvents(*fx.app, {{1, "One", 0}, {2, "Two", 1}});
    Table& ef = fx.app->session.entryFees();
    ef.set(0, EF::ShowEventType, 7);
    ef.set(1, EF::ShowEventType, 0);
    ef.set(2, EF::ShowEventType, QString());
    ef.set(3, EF::ShowEventType, 1);
    ef.set(4, EF::ShowEventType, QStringLiteral("x"));
    ef.set(1, EF::EventIndSelected, 3);
    ef.set(2, EF::EventIndSelected, -1);
    ef.set(7, EF::EventIndSelected, -2);
    ef.set(45, EF::EventIndSelected, QString());
    ef.set(50, EF::EventIndSelected, -1);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    const bool ticked[] = {true, false, true, true, true};
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(w->chooserPanel->categoryBoxes[static_cast<size_t>(k)]->isChecked(), ticked[k]);
        QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", k, "Field26").toInt(),
                 ticked[k] ? 1 : 0);
    }
    const std::pair<int, int> ticks[] = {{1, 0}, {2, -1}, {7, 0}, {45, 0}, {50, -1}};
    for (const auto& [row, value] : ticks)
        QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", row, "Field29").toInt(), value);
    QVERIFY(!Cell::isEmpty(fileCell(fx.dbPath(), "EntryFees", "RowPos", 45, "Field29")));
}

void TestDrawsWindow::aFailingStepOfTheLoadIsToldAndTheLoadGoesOn() {
    Fixture fx;
    twelveEvents(fx, true);
    fx.app->session.entryFees().set(0, EF::ShowEventType, QString());
    // Writing the category boxes' states fails; everything else works.
    fx.app->session.db.exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF Field26 ON EntryFees "
                       "BEGIN SELECT RAISE(ABORT, 'the filter cannot be stored'); END"));
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    const QStringList errors = titles(fx.dialogs, "Application Error");
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].contains(QStringLiteral("the filter cannot be stored")));
    QVERIFY(errors[0].endsWith(QStringLiteral("Draws Form Load Routine.")));
    // The steps after it ran.
    QCOMPARE(w->chooserPanel->itemCount(), 12);
    QCOMPARE(w->shownEvent(), 1);
    QCOMPARE(w->grid->rowCount(), 12);
    QCOMPARE(items(w->setupPanel->sheetEntries[7]).size(), 7);
    QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", 1, "Field39").toInt(), 1);
}

// ---------------------------------------------------------------------------
// Filters

void TestDrawsWindow::categoryBoxesFilterTheList_data() {
    QTest::addColumn<QList<int>>("clicked"); // category boxes clicked in turn
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("as loaded") << QList<int>{}
                               << QStringList{"1", "2", "5", "6", "7", "9", "10", "11", "12"};
    QTest::newRow("men's singles off")
        << QList<int>{0} << QStringList{"2", "5", "7", "9", "10", "12"};
    QTest::newRow("only mixed") << QList<int>{0, 1, 2, 3} << QStringList{"5", "10"};
    QTest::newRow("none") << QList<int>{0, 1, 2, 3, 4} << QStringList{};
    QTest::newRow("off and on again")
        << QList<int>{1, 1} << QStringList{"1", "2", "5", "6", "7", "9", "10", "11", "12"};
}

void TestDrawsWindow::categoryBoxesFilterTheList() {
    QFETCH(QList<int>, clicked);
    QFETCH(QStringList, expected);
    Fixture fx;
    twelveEvents(fx, false);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    for (int k : clicked)
        tick(w->chooserPanel->categoryBoxes[static_cast<size_t>(k)]);
    QCOMPARE(listed(w), expected);
    // The boxes are stored; the listed events are marked.
    for (int k = 0; k < 5; ++k)
        QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", k, "Field26").toInt(),
                 w->chooserPanel->categoryBoxes[static_cast<size_t>(k)]->isChecked() ? 1 : 0);
    for (int e = 1; e <= 40; ++e)
        QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", e, "Field39").toInt(),
                 expected.contains(QString::number(e)) ? e : 40000);
    // The first item is chosen and shown.
    const int first = expected.isEmpty() ? 0 : expected.first().toInt();
    QCOMPARE(w->chooserPanel->chosenEvent(), first);
    QCOMPARE(w->shownEvent(), first);
    QCOMPARE(w->chooserPanel->chooser->maxVisibleItems(), int(expected.size()));
    // The grid offers the events no ticked category offers, with matches to play.
    for (int e = 1; e <= 12; ++e) {
        const bool hasMatches = !QList<int>{3, 4, 8}.contains(e);
        const int type = (e - 1) % 5;
        const bool byCategory =
            w->chooserPanel->categoryBoxes[static_cast<size_t>(type)]->isChecked();
        QCOMPARE(w->grid->isRowHidden(e - 1), byCategory || !hasMatches);
    }
    QVERIFY(titles(fx.dialogs, "Application Error").isEmpty());
}

void TestDrawsWindow::gridTicksSingleEvents() {
    Fixture fx;
    twelveEvents(fx, false);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    tick(w->chooserPanel->categoryBoxes[1]); // women's singles off: 2, 7, 12 leave
    QVERIFY(!listed(w).contains("7"));
    QTest::mouseClick(w->chooserPanel->individualEventsButton, Qt::LeftButton);
    QVERIFY(w->grid->isVisible());
    QCOMPARE(w->chooserPanel->individualEventsButton->text(), QStringLiteral("Close"));
    QVERIFY(!w->grid->isRowHidden(6));
    QVERIFY(w->grid->isRowHidden(0)); // men's singles are offered by their box

    // Ticking event 7 in the grid lists it.
    w->grid->setCurrentCell(6, 2);
    QTest::keyClick(w->grid->viewport(), Qt::Key_Space);
    QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", 7, "Field29").toInt(), -1);
    QCOMPARE(listed(w), (QStringList{"1", "5", "6", "7", "9", "10", "11"}));
    QCOMPARE(w->shownEvent(), 1);

    // Ticking its category closes the grid and clears the tick; the event
    // stays listed by its category.
    tick(w->chooserPanel->categoryBoxes[1]);
    QVERIFY(w->grid->isHidden());
    QCOMPARE(w->chooserPanel->individualEventsButton->text(), QStringLiteral("Individual Events"));
    QVERIFY(!w->grid->isTicked(7));
    QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", 7, "Field29").toInt(), 0);
    QVERIFY(listed(w).contains("7"));
    // Unticking it again takes it off.
    tick(w->chooserPanel->categoryBoxes[1]);
    QVERIFY(!listed(w).contains("7"));
    QVERIFY(titles(fx.dialogs, "Application Error").isEmpty());
}

// ---------------------------------------------------------------------------
// Showing events

void TestDrawsWindow::choosingEventsOfEachKind_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("knockoutView");
    QTest::addColumn<QList<int>>("sheets");
    QTest::addColumn<QString>("kind");
    QTest::newRow("knock-out of 32") << 1 << true << QList<int>{} << "Knockout";
    QTest::newRow("knock-out, no size yet") << 5 << true << QList<int>{} << "Knockout";
    QTest::newRow("draw type 2") << 12 << true << QList<int>{} << "Knockout";
    QTest::newRow("two sheets") << 2 << false << QList<int>{1, 2} << "Round Robin";
    QTest::newRow("eight sheets") << 6 << false << QList<int>{1, 2, 3, 4, 5, 6, 7, 8}
                                  << "Round Robin";
    QTest::newRow("knock-out without draw") << 3 << false << QList<int>{} << "";
    QTest::newRow("round robin without draw") << 4 << false << QList<int>{} << "Round Robin";
}

void TestDrawsWindow::choosingEventsOfEachKind() {
    QFETCH(int, event);
    QFETCH(bool, knockoutView);
    QFETCH(QList<int>, sheets);
    QFETCH(QString, kind);
    Fixture fx;
    twelveEvents(fx, true);
    addPlayers(
        *fx.app,
        {{"Able", "Abe", "", 0, 0, {{PD::EnteredEvent1, event}}},
         {"Bond", "Bea", "", 1, 0, {{PD::EnteredEvent2, event}, {PD::EnteredEvent5, event}}}});
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    choose(w->chooserPanel->chooser, itemOf(w, event));
    QCOMPARE(w->shownEvent(), event);
    const QString name = fx.app->session.entryFees().text(event, EF::EventName);
    QCOMPARE(w->summaryPanel->eventCaption->text(),
             QStringLiteral("Event No. %1\n%2").arg(event).arg(name));
    QCOMPARE(w->drawArea->knockoutViewShown(), knockoutView);
    const std::vector<int> shown = w->drawArea->shownSheets();
    QCOMPARE(QList<int>(shown.begin(), shown.end()), sheets);
    if (knockoutView)
        QCOMPARE(w->drawArea->laidOutKnockoutEvent(), event);
    if (!kind.isEmpty()) {
        QCOMPARE(w->setupPanel->eventKindLabel->text(), "Type of Event is " + kind);
        // Bond holds the event in two slots: one entry, as in the draw.
        QCOMPARE(w->setupPanel->entriesLabel->text(), QStringLiteral("The Number of Entries = 2"));
        QVERIFY(w->setupPanel->randomOrder->isChecked());
        QVERIFY(w->setupPanel->separateClubs->isChecked());
    }
    if (event == 5) // an empty size is taken as 64 lines and stored
        QCOMPARE(fx.app->session.events().toInt(Rows::koBlockRow(5), EV::KoSheetCode), 6);
    if (sheets.size() == 8) {
        // Eight sheets stand 2700 twips apart, each over the one before.
        const int step = w->drawArea->sheet(2)->x() - w->drawArea->sheet(1)->x();
        QVERIFY(qAbs(step - FormLayout::tw(2700)) <= 1);
    }
    QVERIFY(!fx.app->shared.loading);
}

namespace {
// Whether the whole of a widget can be seen in its window once its scrolling
// views are scrolled to it, as the director scrolls: inside each of its
// parents, and nothing in front of it where its text stands.
bool seenWhole(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* view = qobject_cast<QScrollArea*>(p))
            view->ensureWidgetVisible(w, 0, 0);
    QWidget* window = w->window();
    QRect part = w->rect();
    for (QWidget* c = w; c != window; c = c->parentWidget()) {
        part.translate(c->pos());
        part &= c->parentWidget()->rect();
    }
    if (part.size() != w->size())
        return false;
    const QRect inner = w->rect().adjusted(2, 2, -2, -2);
    for (const QPoint& at : {inner.topLeft(), inner.topRight(), inner.center(), inner.bottomLeft(),
                             inner.bottomRight()}) {
        QWidget* top = window->childAt(w->mapTo(window, at));
        if (top != w && !w->isAncestorOf(top))
            return false;
    }
    return true;
}

// Whether a label's text fits it, line by line.
bool textFits(const QLabel* l) {
    const QFontMetrics metrics(l->font());
    const QStringList lines = l->text().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > l->contentsRect().width())
            return false;
    return metrics.lineSpacing() * lines.size() <= l->contentsRect().height() + 2;
}
} // namespace

// Eight sheets of eight players in the frame maximised on a wide screen:
// every name of every sheet can be read, the last sheet's too, scrolling
// where the window is narrower than the sheets; the all-events board takes
// the window's room as well.
void TestDrawsWindow::eightSheetsAreReadInAMaximisedWindow() {
    Fixture fx;
    defineEvents(*fx.app, {{.number = 1, .name = "Womens Robin", .type = 1, .koRr = 0}});
    const QStringList given = {"Alexandra", "Bernadette", "Catherine", "Dominique"};
    const QStringList surnames = {"Whitfield", "Montgomery", "Fitzgerald", "Hollingsworth"};
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 64; ++n)
        people.push_back({surnames[n % 4] + QString::number(n),
                          given[(n / 4) % 4],
                          "",
                          1,
                          n,
                          {{PD::EnteredEvent1, 1}}});
    addPlayers(*fx.app, people);
    // Listed whether or not its matches are counted yet.
    fx.app->session.entryFees().set(Rows::optionRow(3), EF::OptionFlag, 1);
    {
        Table& events = fx.app->session.events();
        TransactionGuard tx(fx.app->session.db);
        for (int s = 1; s <= 8; ++s) {
            DrawFixtures::makeRrSheet(events, 1, s, 8, 0);
            for (int p = 1; p <= 8; ++p) {
                const PlayerSpec& who = people[size_t(8 * (s - 1) + p - 1)];
                DrawFixtures::putRrEntry(events, 1, s, p,
                                         {who.given + "  " + who.surname, who.number});
            }
        }
        tx.commit();
    }
    std::unique_ptr<MainWindow> frame;
    startFrame(fx, frame, QSize(1920, 1050));
    QVERIFY(frame && !QTest::currentTestFailed());
    QTest::mouseClick(frame->player()->navBar->button(WinId::Draws), Qt::LeftButton);
    DrawsWindow* w = drawsWindow(*fx.app);
    QVERIFY(w && w->isVisible());
    QVERIFY(w->width() > 1800);
    showEvent(*w, 1);
    QCOMPARE(w->drawArea->shownSheets(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (int s = 1; s <= 8; ++s)
        for (int p = 1; p <= 8; ++p) {
            QLabel* name = w->drawArea->sheet(s)->grid->nameCell(p);
            const QString where = QStringLiteral("sheet %1, position %2").arg(s).arg(p);
            QVERIFY2(!name->text().isEmpty(), qPrintable(where));
            QVERIFY2(seenWhole(name), qPrintable(where));
            QVERIFY2(textFits(name), qPrintable(where + ": " + name->text()));
        }

    // The board: as wide and high as the window has room for.
    QTest::mouseClick(w->summaryPanel->allEventsButton, Qt::LeftButton);
    auto* board = qobject_cast<AllEventsBoard*>(fx.app->windows().loaded(WinId::Board));
    QVERIFY(board && board->isVisible());
    const QRect area = board->boardArea->geometry();
    QVERIFY2(area.right() >= board->width() - FormLayout::tw(240),
             qPrintable(QString::number(area.right())));
    QVERIFY2(area.bottom() >= board->height() - FormLayout::tw(240),
             qPrintable(QString::number(area.bottom())));
    // The board's one panel, eight sheets wide, is seen whole.
    QVERIFY(board->view->width() <= board->boardArea->viewport()->width());
    QVERIFY(board->view->height() <= board->boardArea->viewport()->height());
    QVERIFY(fx.dialogs.titles().isEmpty());
}

void TestDrawsWindow::knockoutWithoutDrawTwiceShowsNothing() {
    Fixture fx;
    twelveEvents(fx, true);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    choose(w->chooserPanel->chooser, itemOf(w, 1));
    QVERIFY(w->drawArea->knockoutViewShown());
    for (int round = 0; round < 2; ++round) {
        choose(w->chooserPanel->chooser, itemOf(w, 3));
        QCOMPARE(w->shownEvent(), 3);
        QVERIFY(!w->drawArea->showsADraw());
        QCOMPARE(w->summaryPanel->eventCaption->text(),
                 QStringLiteral("Event No. 3\nMens Doubles"));
    }
    // The sheet laid out before is still the one of event 1.
    QCOMPARE(w->drawArea->laidOutKnockoutEvent(), 1);
    choose(w->chooserPanel->chooser, itemOf(w, 1));
    QVERIFY(w->drawArea->knockoutViewShown());
    // A draw cleared since is not shown either, even though laid out.
    fx.app->session.events().set(Rows::koBlockRow(1), EV::KoDrawMade, 0);
    choose(w->chooserPanel->chooser, itemOf(w, 1));
    QVERIFY(!w->drawArea->showsADraw());
}

void TestDrawsWindow::chooserShownEventAndDrawAgreeAfterRebuilds() {
    Fixture fx;
    twelveEvents(fx, false);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    auto agree = [&](int expected) {
        QCOMPARE(w->chooserPanel->chosenEvent(), expected);
        QCOMPARE(w->shownEvent(), expected);
        QCOMPARE(fx.app->windows().drawsIfLoaded()->shownEvent(), expected);
        if (expected == 0)
            QCOMPARE(w->summaryPanel->eventCaption->text(), QStringLiteral("Event No. "));
        else
            QVERIFY(w->summaryPanel->eventCaption->text().startsWith(
                QStringLiteral("Event No. %1\n").arg(expected)));
    };
    choose(w->chooserPanel->chooser, itemOf(w, 6));
    QCOMPARE(w->drawArea->shownSheets().size(), size_t(8));
    // A category box: the men's singles go, event 2 is chosen and shown.
    tick(w->chooserPanel->categoryBoxes[0]);
    agree(2);
    QCOMPARE(w->drawArea->shownSheets(), (std::vector<int>{1, 2}));
    QVERIFY(!w->drawArea->knockoutViewShown());
    // A tick in the grid.
    choose(w->chooserPanel->chooser, itemOf(w, 9));
    QTest::mouseClick(w->chooserPanel->individualEventsButton, Qt::LeftButton);
    w->grid->setCurrentCell(10, 2);
    QTest::keyClick(w->grid->viewport(), Qt::Key_Space);
    agree(2);
    // An empty list shows no event and no draw.
    for (int k = 1; k < 5; ++k)
        tick(w->chooserPanel->categoryBoxes[static_cast<size_t>(k)]);
    QCOMPARE(listed(w), QStringList{"11"});
    // The grid, closed by the boxes, opened again on its first row; event
    // 11's row made current there.
    QTest::mouseClick(w->chooserPanel->individualEventsButton, Qt::LeftButton);
    w->grid->setCurrentCell(10, 2);
    QTest::keyClick(w->grid->viewport(), Qt::Key_Space);
    QCOMPARE(w->chooserPanel->itemCount(), 0);
    agree(0);
    QVERIFY(!w->drawArea->showsADraw());
}

// ---------------------------------------------------------------------------
// Player finder

namespace {
std::pair<int, QVariant> matchAt(int slot, const char* time) {
    return {Rows::matchTimeField(slot), QString::fromLatin1(time)};
}

PlayerSpec idle(const char* surname, const char* given, int sex, int event,
                std::vector<std::pair<int, QVariant>> history) {
    PlayerSpec p{surname, given};
    p.sex = sex;
    p.more = {{PD::CheckedIn, 1}, {PD::PlayerStatus, 400000}, {PD::EnteredEvent1, event}};
    p.more.insert(p.more.end(), history.begin(), history.end());
    return p;
}
} // namespace

void TestDrawsWindow::finderListsByTimeSinceLastMatch() {
    Fixture fx;
    twelveEvents(fx, false);
    // Two players of the same name stay two players.
    const std::vector<int> n =
        addPlayers(*fx.app, {idle("Able", "Ann", 1, 2, {matchAt(1, "11:30:00 PM")}),
                             idle("Bond", "Bob", 0, 6, {matchAt(4, "9:10:00 PM")}),
                             idle("Bond", "Bob", 0, 1, {}),
                             idle("Cole", "Cat", 1, 2, {matchAt(2, "12:15:00 AM")}),
                             idle("Dent", "Dan", 0, 3, {{PD::PlayerStatus, "101003"}})});
    // Half past midnight of the tournament's day (a later day would be a new day).
    fx.app->clock.set(QDateTime(QDate(2026, 12, 14), QTime(0, 30)));
    makeRoundRobinSheets(*fx.app, 6, {{{n[1]}}}, 3);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    PlayerFinderPanel* f = w->finderPanel;
    QCOMPARE(f->count(), 4); // Dent is playing
    // The namesakes, of no club, show their numbers beside the name.
    const QString bond1 = QStringLiteral("Bob (No. %1)").arg(n[2]);
    const QString bond2 = QStringLiteral("Bob (No. %1)").arg(n[1]);
    const QStringList expected[] = {{"Bond", bond1, "Not Played", QString::number(n[2])},
                                    {"Bond", bond2, "03--20", QString::number(n[1])},
                                    {"Able", "Ann", "01--00", QString::number(n[0])},
                                    {"Cole", "Cat", "00--15", QString::number(n[3])}};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f->row(i), expected[i]);
    QCOMPARE(f->finder->maxVisibleItems(), 4);
    // The first row is chosen when the window loads.
    QCOMPARE(f->chosenNumber(), n[2]);
    QCOMPARE(f->eventsCaption->text(), QStringLiteral("Events----1"));
    QCOMPARE(f->sheetsCaption->text(), QStringLiteral("Sheet ----N"));
    QCOMPARE(f->finder->boxText(), QStringLiteral("Bob  Bond (No. %1)").arg(n[2]));

    // The other Bob Bond, chosen by the user: his own events, and the
    // finder takes the keyboard.
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->chooserPanel->chooser->setFocus();
    // The drop-down shows the four columns under their headings; the user
    // clicks the second row in it.
    f->finder->showPopup();
    auto* view = qobject_cast<QTableView*>(f->finder->view());
    QVERIFY(view);
    QTRY_VERIFY(view->isVisible());
    const QStringList headings = {"Surname", "Given Name", "Time Hrs Min", "No."};
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(view->model()->headerData(c, Qt::Horizontal).toString(), headings[c]);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(view->model()->index(i, c).data().toString(), expected[i][c]);
    }
    const QPoint second = view->visualRect(view->model()->index(1, 1)).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, second);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(f->finder->currentIndex(), 1);
    QCOMPARE(f->chosenNumber(), n[1]);
    QCOMPARE(f->eventsCaption->text(), QStringLiteral("Events----6"));
    QCOMPARE(f->sheetsCaption->text(), QStringLiteral("Sheet ----1"));
    QVERIFY(f->hasFocus());
    // A refill, which other windows' actions run too, leaves the keyboard
    // where it is.
    w->chooserPanel->chooser->setFocus();
    w->recolourDraw();
    QVERIFY(w->chooserPanel->chooser->hasFocus());
    QCOMPARE(f->chosenNumber(), n[1]);
    QVERIFY(titles(fx.dialogs, "Application Error").isEmpty());
}

void TestDrawsWindow::finderKeepsTheChosenPlayerByNumber() {
    Fixture fx;
    twelveEvents(fx, false);
    const std::vector<int> n =
        addPlayers(*fx.app, {idle("Able", "Ann", 1, 2, {matchAt(1, "10:00:00 AM")}),
                             idle("Bond", "Bob", 0, 1, {matchAt(1, "9:00:00 AM")}),
                             idle("Cole", "Cat", 1, 2, {matchAt(1, "8:00:00 AM")})});
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    PlayerFinderPanel* f = w->finderPanel;
    choose(f->finder, 1); // Bond, second longest
    QCOMPARE(f->chosenNumber(), n[1]);
    // Able plays again long ago by the history: the order changes.
    fx.app->session.players().set(rowOfPlayer(*fx.app, n[0]), Rows::matchTimeField(1),
                                  QStringLiteral("7:00:00 AM"));
    w->recolourDraw();
    QCOMPARE(f->row(0)[0], QStringLiteral("Able"));
    QCOMPARE(f->chosenNumber(), n[1]);
    QCOMPARE(f->row(f->chosenRow())[3], QString::number(n[1]));
    // Bond is called to a court: he leaves the list and the row where he
    // stood is chosen.
    fx.app->session.players().set(rowOfPlayer(*fx.app, n[1]), PD::PlayerStatus, "001003");
    w->recolourDraw();
    QCOMPARE(f->count(), 2);
    QCOMPARE(f->chosenNumber(), n[2]);
    // Nobody left: the list and its box are empty.
    for (int p : {n[0], n[2]})
        fx.app->session.players().set(rowOfPlayer(*fx.app, p), PD::CheckedIn, 0);
    w->recolourDraw();
    QCOMPARE(f->count(), 0);
    QCOMPARE(f->finder->boxText(), QString());
    QCOMPARE(f->finder->maxVisibleItems(), 0);
}

// One match time that is no time of day: the player is listed with a blank
// time, the refill's repairs of finished flags stand, and the bad time is
// told once however often the finder is refilled.
void TestDrawsWindow::unreadableMatchTimeIsToldOnce() {
    Fixture fx;
    twelveEvents(fx, false);
    const std::vector<int> n =
        addPlayers(*fx.app, {idle("Able", "Ann", 1, 2, {matchAt(1, "10:00:00 AM")}),
                             idle("Bond", "Bob", 0, 1, {matchAt(2, "half past ten")}),
                             idle("Cole", "Cat", 1, 2, {})});
    // Empty finished flags, which every refill stores as 0.
    Table& players = fx.app->session.players();
    for (int p : n)
        players.set(rowOfPlayer(*fx.app, p), Rows::eventFinishedField(1), QString());
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    PlayerFinderPanel* f = w->finderPanel;
    QCOMPARE(f->count(), 3);
    QCOMPARE(f->row(2), (QStringList{"Bond", "Bob", "", QString::number(n[1])}));
    QCOMPARE(f->row(0)[2], QStringLiteral("Not Played"));
    for (int p : n) {
        const QVariant stored = fileCell(fx.dbPath(), "PlayerData", "PlayerNumber", p,
                                         QStringLiteral("EventFinished1"));
        QVERIFY(!stored.toString().isEmpty());
        QCOMPARE(stored.toInt(), 0);
    }
    // Every event shown, every draw recoloured: still the one message.
    for (int e : w->chooserPanel->listedEvents()) {
        choose(w->chooserPanel->chooser, itemOf(w, e));
        w->recolourDraw();
    }
    const QStringList errors = titles(fx.dialogs, "Application Error");
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].contains(QStringLiteral("\"half past ten\"")));
    QVERIFY(errors[0].endsWith(QStringLiteral("Draws Load Plist Routine.")));
    QCOMPARE(f->count(), 3);
}

// A new tournament: events with entries and no draw yet, so no match to
// play, and the option for events without matches not ticked.
void TestDrawsWindow::newTournamentOffersItsEventsForTheirFirstDraw() {
    Fixture fx;
    defineEvents(
        *fx.app,
        {{1, "Mens Singles", 0, 1}, {2, "Womens Singles RR", 1, 0}, {3, "Mixed Doubles", 4, 1}});
    std::vector<PlayerSpec> people;
    for (int i = 1; i <= 4; ++i)
        people.push_back(entrant(i, QStringLiteral("Man%1").arg(i), "Al", "", 0, "Multiple", {1}));
    people.push_back(entrant(5, "Woman5", "Bea", "", 1, "Multiple", {2}));
    addPlayers(*fx.app, people);
    QVERIFY(!fx.app->session.settings().allowed(3));
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    // The events awaiting their draw are offered; one nobody entered is not.
    QCOMPARE(listed(w), (QStringList{"1", "2"}));
    QCOMPARE(w->shownEvent(), 1);
    // Their categories unticked, the grid offers them one by one; the event
    // nobody entered not.
    tick(w->chooserPanel->categoryBoxes[0]);
    tick(w->chooserPanel->categoryBoxes[4]);
    QCOMPARE(listed(w), QStringList{"2"});
    QVERIFY(!w->grid->isRowHidden(0));
    QVERIFY(w->grid->isRowHidden(2));
    tick(w->chooserPanel->categoryBoxes[0]);
    tick(w->chooserPanel->categoryBoxes[4]);
    choose(w->chooserPanel->chooser, itemOf(w, 1));
    // Its first draw, without touching an option.
    QTest::mouseClick(w->summaryPanel->setupDrawButton, Qt::LeftButton);
    QVERIFY(!w->setupPanel->isHidden());
    QTest::mouseClick(w->setupPanel->makeDrawButton, Qt::LeftButton);
    QVERIFY(fx.dialogs.messages().empty());
    QVERIFY(w->setupPanel->isHidden());
    QVERIFY(w->drawArea->knockoutViewShown());
    QCOMPARE(w->shownEvent(), 1);
    QCOMPARE(fx.app->session.events().toInt(Rows::koBlockRow(1), EV::KoEntries), 4);
    // With its draw made it stays offered by its matches to play.
    QVERIFY(listed(w).contains("1"));
}

// A new file: the first player saved makes the draws window behind the
// player window, before any entry; entries made afterwards are in its list
// when it comes to the front, and the first draw can be set up at once.
void TestDrawsWindow::firstDrawOfANewFileWithTheWindowMadeBehind() {
    Fixture fx;
    defineEvents(*fx.app, {{1, "Club Singles", 0, 1}});
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    QVERIFY(!fx.app->windows().isLoaded(WinId::Draws));
    QTest::mouseClick(p->newButton, Qt::LeftButton);
    QTest::keyClicks(p->details->detailEdits[Detail::Surname], QStringLiteral("Able"));
    QTest::keyClicks(p->details->detailEdits[Detail::GivenName], QStringLiteral("Al"));
    QTest::mouseClick(p->saveButton, Qt::LeftButton);
    // The record's follow-up makes the window behind, with nothing to list.
    QTRY_VERIFY(fx.app->windows().isLoaded(WinId::Draws));
    DrawsWindow* w = drawsWindow(*fx.app);
    QCOMPARE(w->chooserPanel->itemCount(), 0);
    QCOMPARE(w->grid->rowCount(), 1);
    // The player enters event 1; then "Draws Results".
    DropCombo* slot = p->entries->eventCombos[0];
    choose(slot, slot->findText(QStringLiteral("1")));
    QCOMPARE(storedPlayerCell(fx, 1, PD::EnteredEvent1).toInt(), 1);
    fx.dialogs.clear();
    QTest::mouseClick(p->navBar->button(WinId::Draws), Qt::LeftButton);
    QCOMPARE(drawsWindow(*fx.app), w);
    QCOMPARE(listed(w), QStringList{"1"});
    QCOMPARE(w->shownEvent(), 1);
    QCOMPARE(w->summaryPanel->setupDrawButton->isEnabled(), true);
    QTest::mouseClick(w->summaryPanel->setupDrawButton, Qt::LeftButton);
    QVERIFY(fx.dialogs.messages().empty());
    QVERIFY(!w->setupPanel->isHidden());
    QCOMPARE(w->setupPanel->openedEvent(), 1);
}

// Coming to the front, the list is built again from the entries; the event
// chosen stays chosen while it is listed, and the first is chosen once it
// is not.
void TestDrawsWindow::arrivingKeepsTheChosenEventWhereStillListed() {
    Fixture fx;
    defineEvents(*fx.app,
                 {{1, "Mens Singles", 0, 1}, {2, "Womens Singles", 1, 1}, {3, "Mens Plate", 0, 1}});
    addPlayers(*fx.app, {entrant(1, "Able", "Al", "", 0, "Multiple", {1}),
                         entrant(2, "Baker", "Bea", "", 1, "Multiple", {2})});
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    QCOMPARE(listed(w), (QStringList{"1", "2"}));
    choose(w->chooserPanel->chooser, itemOf(w, 2));
    QCOMPARE(w->shownEvent(), 2);
    // Another entry, made elsewhere: listed on arrival, event 2 kept.
    Table& players = fx.app->session.players();
    players.set(rowOfPlayer(*fx.app, 1), PD::EnteredEvent2, 3);
    fx.app->windows().enter(WinId::Draws, WinId::Player);
    QCOMPARE(listed(w), (QStringList{"1", "2", "3"}));
    QCOMPARE(w->shownEvent(), 2);
    QCOMPARE(w->chooserPanel->chosenEvent(), 2);
    // Its only entry withdrawn: event 2 goes, the first event is shown.
    players.set(rowOfPlayer(*fx.app, 2), PD::EnteredEvent1, 0);
    fx.app->windows().enter(WinId::Draws, WinId::Player);
    QCOMPARE(listed(w), (QStringList{"1", "3"}));
    QCOMPARE(w->shownEvent(), 1);
}

void TestDrawsWindow::setupDrawWithNoEventShownSaysSo() {
    Fixture fx;
    twelveEvents(fx, false);
    addPlayers(*fx.app, {{"Able", "Ann"}});
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    for (QCheckBox* box : w->chooserPanel->categoryBoxes)
        tick(box);
    QCOMPARE(w->chooserPanel->itemCount(), 0);
    QCOMPARE(w->shownEvent(), 0);
    QTest::mouseClick(w->summaryPanel->setupDrawButton, Qt::LeftButton);
    QVERIFY(w->setupPanel->isHidden());
    QCOMPARE(fx.dialogs.titles(), QStringList{"No Event"});
    QVERIFY(fx.dialogs.messages()[0].text.contains(QStringLiteral("no event shown")));
}

// ---------------------------------------------------------------------------
// Game-set boxes

void TestDrawsWindow::gameSetBoxStoresWhatIsTyped_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("tieBreak");
    QTest::addColumn<int>("stored");
    // Event 10 is "7 Best of Games Set"-less: round format 3, default 6.
    QTest::newRow("12 on sheet 1") << 1 << "12"
                                   << "12"
                                   << "11" << 12;
    // A refused number brings back what the sheet held before the typing
    // (here the default), selected.
    QTest::newRow("125 refused") << 1 << "125"
                                 << "6"
                                 << "5" << 0;
    // A lone minus is refused; the 3 typed next replaces the default shown.
    QTest::newRow("-3") << 1 << "-3"
                        << "3"
                        << "2" << 3;
    QTest::newRow("a letter") << 1 << "a"
                              << "6"
                              << "5" << 0;
    QTest::newRow("0 shows the default") << 1 << "0"
                                         << "6"
                                         << "5" << 0;
    QTest::newRow("20") << 1 << "20"
                        << "20"
                        << "19" << 20;
    QTest::newRow("21") << 1 << "21"
                        << "6"
                        << "5" << 0;
}

void TestDrawsWindow::gameSetBoxStoresWhatIsTyped() {
    QFETCH(int, sheet);
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(QString, tieBreak);
    QFETCH(int, stored);
    Fixture fx;
    twelveEvents(fx, false);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    choose(w->chooserPanel->chooser, itemOf(w, 10));
    QCOMPARE(w->drawArea->shownSheets(), std::vector<int>{1});
    GameSetBoxes* g = w->drawArea->sheet(sheet)->gameSet;
    const Table& events = fx.app->session.events();
    const QVariant otherSheet = events.value(Rows::rrSheetRow(10, 2), EV::RrSheetGameSet);
    const QVariant otherEvent = events.value(Rows::rrSheetRow(6, sheet), EV::RrSheetGameSet);
    QCOMPARE(g->gameSetBox->text(), QStringLiteral("6"));
    QCOMPARE(g->tieBreakBox->text(), QStringLiteral("5"));
    retype(g->gameSetBox, typed);
    QCOMPARE(g->gameSetBox->text(), box);
    QCOMPARE(g->tieBreakBox->text(), tieBreak);
    QCOMPARE(fx.app->session.events().toInt(Rows::rrSheetRow(10, sheet), EV::RrSheetGameSet, -9),
             stored);
    // Only this sheet's row of the shown event is written.
    QCOMPARE(events.value(Rows::rrSheetRow(10, 2), EV::RrSheetGameSet), otherSheet);
    QCOMPARE(events.value(Rows::rrSheetRow(6, sheet), EV::RrSheetGameSet), otherEvent);
    // The stored number comes back when the sheet is shown again.
    if (stored > 0) {
        choose(w->chooserPanel->chooser, itemOf(w, 2));
        choose(w->chooserPanel->chooser, itemOf(w, 10));
        QCOMPARE(g->gameSetBox->text(), QString::number(stored));
    }
}

void TestDrawsWindow::gameSetBoxKeysThatTypeNothingStoreNothing_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("round robin: Tab arriving") << 10 << Qt::Key_Tab;
    QTest::newRow("round robin: Shift+Tab arriving") << 10 << Qt::Key_Backtab;
    QTest::newRow("round robin: an arrow") << 10 << Qt::Key_Right;
    QTest::newRow("round robin: Home") << 10 << Qt::Key_Home;
    QTest::newRow("round robin: Shift alone") << 10 << Qt::Key_Shift;
    QTest::newRow("knock-out: Tab arriving") << 1 << Qt::Key_Tab;
    QTest::newRow("knock-out: an arrow") << 1 << Qt::Key_Left;
}

// A key released in a game-set box that typed nothing into it stores
// nothing: the sheet or draw keeps no number of its own, and follows the
// event's round format changed afterwards.
void TestDrawsWindow::gameSetBoxKeysThatTypeNothingStoreNothing() {
    QFETCH(int, event);
    QFETCH(Qt::Key, key);
    Fixture fx;
    twelveEvents(fx, false);
    const bool knockout = event == 1;
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    choose(w->chooserPanel->chooser, itemOf(w, event));
    GameSetBoxes* g =
        knockout ? w->drawArea->gameSetPanel->gameSet : w->drawArea->sheet(1)->gameSet;
    const int row = knockout ? Rows::koBlockRow(event) : Rows::rrSheetRow(event, 1);
    const int field = knockout ? EV::KoGameSet : EV::RrSheetGameSet;
    const QString shown = knockout ? QStringLiteral("8") : QStringLiteral("6");
    QCOMPARE(g->gameSetBox->text(), shown);
    fx.dialogs.clear();
    QTest::mouseClick(g->gameSetBox, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g->gameSetBox));
    QTest::keyPress(g->gameSetBox, key);
    QTest::keyRelease(g->gameSetBox, key);
    QCOMPARE(g->gameSetBox->text(), shown);
    const QString column = QStringLiteral("Field%1").arg(field);
    QCOMPARE(
        fileRows(fx.dbPath(),
                 QStringLiteral("SELECT typeof(%1), %1 FROM Events WHERE RowPos = ?").arg(column),
                 {row})
            .front(),
        (QVariantList{QStringLiteral("integer"), qlonglong(0)}));
    QVERIFY2(fx.dialogs.shown.empty(), qPrintable(boxesShown(fx.dialogs)));
    // The event's format changes to "10 Game Set": the draw follows it.
    fx.app->session.entryFees().set(Rows::eventRow(event), EF::EventRoundFormat, 2);
    choose(w->chooserPanel->chooser, itemOf(w, 2));
    choose(w->chooserPanel->chooser, itemOf(w, event));
    QCOMPARE(g->gameSetBox->text(), QStringLiteral("10"));
}

void TestDrawsWindow::gameSetBoxLeftEmptyShowsTheDefault() {
    Fixture fx;
    twelveEvents(fx, false);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    choose(w->chooserPanel->chooser, itemOf(w, 6)); // round format 6: 7 games
    w->show();
    GameSetBoxes* g = w->drawArea->sheet(8)->gameSet;
    QCOMPARE(g->gameSetBox->text(), QStringLiteral("7"));
    g->gameSetBox->setFocus();
    g->gameSetBox->selectAll();
    QTest::keyClick(g->gameSetBox, Qt::Key_Backspace);
    QCOMPARE(g->gameSetBox->text(), QString());
    // Leaving the box: the event's default again, nothing more stored.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(g->gameSetBox, &out);
    QCOMPARE(g->gameSetBox->text(), QStringLiteral("7"));
    QCOMPARE(g->tieBreakBox->text(), QStringLiteral("6"));
    QCOMPARE(fx.app->session.events().toInt(Rows::rrSheetRow(6, 8), EV::RrSheetGameSet, -9), 0);
}

// ---------------------------------------------------------------------------
// Preview

void TestDrawsWindow::previewOpensAndCloses() {
    Fixture fx;
    twelveEvents(fx, false);
    addPlayers(*fx.app, {idle("Able", "Ann", 1, 2, {}), idle("Bond", "Bob", 0, 1, {})});
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QPushButton* b = w->finderPanel->previewButton;
    QVERIFY(!w->previewFrame->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(w->previewFrame->isVisible());
    QVERIFY(!w->previewFrame->isHidden());
    QCOMPARE(b->text(), QStringLiteral("Close"));
    const PageDocument& doc = w->previewFrame->document();
    QVERIFY(doc.find(FinderPreview::Heading));
    QVERIFY(doc.find(QStringLiteral("Able")));
    QVERIFY(doc.find(QStringLiteral("Bond")));
    // Right edge on the finder's right edge.
    QCOMPARE(w->previewFrame->geometry().right(), w->finderPanel->geometry().right());
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(w->previewFrame->isHidden());
    QCOMPARE(b->text(), QStringLiteral("Preview All"));
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(w->previewFrame->closeButton, Qt::LeftButton);
    QVERIFY(w->previewFrame->isHidden());
    QCOMPARE(b->text(), QStringLiteral("Preview All"));
}

void TestDrawsWindow::printingClosesThePreview() {
    Fixture fx;
    twelveEvents(fx, false);
    addPlayers(*fx.app, {idle("Able", "Ann", 1, 2, {})});
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    std::vector<int> printed;
    fx.app->printing.sendPages = [&](const PageDocument& doc) {
        printed.push_back(doc.pageCount());
    };
    QTest::mouseClick(w->finderPanel->previewButton, Qt::LeftButton);
    QTest::mouseClick(w->previewFrame->printButton, Qt::LeftButton);
    QCOMPARE(printed, std::vector<int>{1});
    QVERIFY(w->previewFrame->isHidden());
    QCOMPARE(w->finderPanel->previewButton->text(), QStringLiteral("Preview All"));
    // A print that fails is told and the frame closes all the same.
    fx.app->printing.sendPages = [](const PageDocument&) {
        throw std::runtime_error("No printer is installed.");
    };
    QTest::mouseClick(w->finderPanel->previewButton, Qt::LeftButton);
    QTest::mouseClick(w->previewFrame->printButton, Qt::LeftButton);
    const QStringList errors = titles(fx.dialogs, "Application Error");
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].endsWith(QStringLiteral("Draws PushButton3 Click Routine.")));
    QVERIFY(w->previewFrame->isHidden());
}

// Two categories ticked: each listed player's entries in them, with the
// round-robin sheet holding the player (a mixed pair found by its partner
// too); the list as previewed is what the print button prints.
void TestDrawsWindow::previewShowsTheEntriesOfTheTickedCategories() {
    Fixture fx;
    twelveEvents(fx, false);
    fx.app->session.entryFees().set(Rows::Settings, EF::ClubName,
                                    QStringLiteral("Riverside Tennis Club"));
    PlayerSpec able = idle("Able", "Ann", 1, 2, {});
    able.number = 5;
    PlayerSpec dunn = idle("Dunn", "Dan", 0, 10, {});
    dunn.number = 11;
    addPlayers(*fx.app, {able, dunn});
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Women's singles and mixed doubles ticked, the others not.
    for (int k = 0; k < 5; ++k) {
        QAbstractButton* box = w->chooserPanel->categoryBoxes[static_cast<size_t>(k)];
        if (box->isChecked() != (k == 1 || k == 4))
            tick(box);
    }
    QCOMPARE(w->finderPanel->count(), 2);
    QTest::mouseClick(w->finderPanel->previewButton, Qt::LeftButton);
    QVERIFY(w->previewFrame->isVisible());
    const PageDocument doc = w->previewFrame->document();
    QVERIFY(doc.find(QStringLiteral("Riverside Tennis Club")));
    QVERIFY(doc.find(FinderPreview::Explanation));
    QVERIFY(doc.find(QStringLiteral("Ev-Sh")));
    const PageText* ann = doc.find(QStringLiteral("Able"));
    const PageText* annEntry = doc.find(QStringLiteral("2 -- 2"));
    QVERIFY(ann && annEntry);
    QCOMPARE(annEntry->cm.top(), ann->cm.top());
    const PageText* dan = doc.find(QStringLiteral("Dunn"));
    const PageText* danEntry = doc.find(QStringLiteral("10 -- 1"));
    QVERIFY(dan && danEntry);
    QCOMPARE(danEntry->cm.top(), dan->cm.top());
    // Its first entry slot's column, right of the time.
    QVERIFY(danEntry->cm.left() > 9.75 && danEntry->cm.right() < 11.25);
    QTest::mouseClick(w->previewFrame->printButton, Qt::LeftButton);
    QCOMPARE(fx.printed.size(), size_t(1));
    QVERIFY(fx.printed[0].find(QStringLiteral("10 -- 1")));
    QVERIFY(w->previewFrame->isHidden());
}

// ---------------------------------------------------------------------------
// Among the windows

void TestDrawsWindow::barButtonOpensAndRecolours() {
    Fixture fx;
    twelveEvents(fx, false);
    const std::vector<int> n = addPlayers(*fx.app, {idle("Able", "Ann", 1, 2, {})});
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    QVERIFY(p->navBar->button(WinId::Draws)->isEnabled());
    // The first record's follow-up has made it already, behind the player window.
    QVERIFY(fx.app->windows().isLoaded(WinId::Draws));
    QTest::mouseClick(p->navBar->button(WinId::Draws), Qt::LeftButton);
    DrawsWindow* w = drawsWindow(*fx.app);
    QVERIFY(w);
    QCOMPARE(w->finderPanel->count(), 1);
    // Checked out elsewhere: coming back from whichever window, the finder
    // is worked out again as the file holds it; checked in again, likewise.
    fx.app->session.players().set(rowOfPlayer(*fx.app, n[0]), PD::CheckedIn, 0);
    fx.app->windows().enter(WinId::Draws, WinId::Times);
    QCOMPARE(w->finderPanel->count(), 0);
    fx.app->session.players().set(rowOfPlayer(*fx.app, n[0]), PD::CheckedIn, 1);
    fx.app->windows().enter(WinId::Draws, WinId::PreShed);
    QCOMPARE(w->finderPanel->count(), 1);
    // Its own button shows it again without working anything out.
    fx.app->session.players().set(rowOfPlayer(*fx.app, n[0]), PD::CheckedIn, 0);
    QTest::mouseClick(w->bar->button(WinId::Draws), Qt::LeftButton);
    QCOMPARE(w->finderPanel->count(), 1);
    QCOMPARE(drawsWindow(*fx.app), w);
}

// Two players checked in, free and in a draw, the draws window showing it:
// each deleted in the player window, the finder lists and previews the
// players left, and nobody once the last is gone (the draw keeps their
// names, as a deletion leaves it).
void TestDrawsWindow::theFinderListsNobodyDeleted() {
    Fixture fx;
    defineEvents(*fx.app, {{1, "Singles"}});
    const std::vector<int> n =
        addPlayers(*fx.app, {idle("Able", "Al", 0, 1, {}), idle("Best", "Bo", 0, 1, {})});
    makeKnockoutDraw(*fx.app, 1, 4, 1);
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    fx.app->windows().enter(WinId::Draws, WinId::Player);
    DrawsWindow* w = drawsWindow(*fx.app);
    QVERIFY(w);
    QCOMPARE(w->shownEvent(), 1);
    QCOMPARE(w->finderPanel->count(), 2);
    for (const int gone : n) {
        fx.app->windows().enter(WinId::Player, WinId::Draws);
        p->search->onTypeAheadClicked(p->search->listModel->rowOfNumber(gone), false);
        QCOMPARE(fx.app->shared.shownPlayerNumber, gone);
        fx.dialogs.clear();
        p->deletePlayer();
        QCOMPARE(PlayerRecords::rowOfNumber(fx.app->session.players(), gone), -1);
        fx.app->windows().enter(WinId::Draws, WinId::Player);
        const int left = fx.app->session.players().rowCount();
        QCOMPARE(w->finderPanel->count(), left);
        for (int i = 0; i < w->finderPanel->count(); ++i)
            QVERIFY(w->finderPanel->row(i).at(3).toInt() != gone);
        QTest::mouseClick(w->finderPanel->previewButton, Qt::LeftButton);
        QVERIFY(!w->previewFrame->document().find(gone == n[0] ? QStringLiteral("Able")
                                                               : QStringLiteral("Best")));
        QTest::mouseClick(w->finderPanel->previewButton, Qt::LeftButton);
    }
    QCOMPARE(w->finderPanel->count(), 0);
}

// The first player shown after start-up makes the draws window, behind the
// player window, which stays in front.
void TestDrawsWindow::firstRecordMakesTheWindowBehind() {
    Fixture fx;
    twelveEvents(fx, false);
    addPlayers(*fx.app, {idle("Able", "Ann", 1, 2, {})});
    WindowStack stack;
    stack.addWidget(new QWidget);
    fx.app->windows().setStack(&stack);
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    QVERIFY(fx.app->windows().drawsIfLoaded());
    QCOMPARE(stack.currentWindow(), static_cast<QWidget*>(p));
    fx.app->windows().setStack(nullptr);
    fx.app->windows().unload(WinId::Draws);
    fx.app->windows().unload(WinId::Setup);
    fx.app->windows().unload(WinId::Player);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDrawsWindow::interfaceLoadsTheWindowBehind() {
    Fixture fx;
    twelveEvents(fx, false);
    WindowStack stack;
    stack.addWidget(new QWidget);
    stack.resize(1400, 800);
    stack.show();
    QVERIFY(QTest::qWaitForWindowActive(&stack));
    fx.app->windows().setStack(&stack);
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    fx.app->windows().show(WinId::Player);
    QVERIFY(!fx.app->windows().drawsIfLoaded());
    DrawsWindowInterface* draws = fx.app->windows().draws();
    QVERIFY(draws);
    QCOMPARE(draws->shownEvent(), 1);
    QCOMPARE(stack.currentWindow(), static_cast<QWidget*>(p));
    // Placed behind the player window, which keeps the keyboard.
    QVERIFY(stack.holds(drawsWindow(*fx.app)));
    QVERIFY(!drawsWindow(*fx.app)->isVisible());
    QVERIFY(QApplication::focusWidget());
    QVERIFY(p->isAncestorOf(QApplication::focusWidget()));
    // Asked again, the same window: it is loaded once.
    QCOMPARE(fx.app->windows().draws(), draws);
    fx.app->windows().setStack(nullptr);
    fx.app->windows().unload(WinId::Draws);
    fx.app->windows().unload(WinId::Setup);
    fx.app->windows().unload(WinId::Player);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDrawsWindow::setupOptionRefreshesTheList() {
    Fixture fx;
    twelveEvents(fx, false);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    QVERIFY(!listed(w).contains("3"));
    // The option ticked in another window, then the draws window brought up
    // by the bar again: the list follows.
    fx.app->session.entryFees().set(Rows::optionRow(3), EF::OptionFlag, 1);
    fx.app->windows().enter(WinId::Draws, WinId::Setup);
    QCOMPARE(w->chooserPanel->itemCount(), 12);
    QCOMPARE(w->shownEvent(), 1);
    // Event 3 (men's doubles, no match to play) is now offered: by its
    // category box, and one by one in the grid once that box is unticked.
    QVERIFY(w->chooserPanel->categoryBoxes[2]->isChecked());
    QVERIFY(w->grid->isRowHidden(2));
    tick(w->chooserPanel->categoryBoxes[2]);
    QVERIFY(!listed(w).contains("3"));
    QVERIFY(!w->grid->isRowHidden(2));
    fx.app->session.entryFees().set(Rows::optionRow(3), EF::OptionFlag, 0);
    fx.app->windows().enter(WinId::Draws, WinId::Setup);
    QVERIFY(w->grid->isRowHidden(2));
    tick(w->chooserPanel->categoryBoxes[2]);
    QVERIFY(!listed(w).contains("3"));
}

// The option that offers events without matches is ticked in the set-up
// window, but the file refuses it: the action is undone, and the draws window
// goes on offering what the file holds.
void TestDrawsWindow::refusedSetupOptionIsNotFollowed() {
    Fixture fx;
    twelveEvents(fx, false);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    fx.app->session.db.exec(
        QStringLiteral("CREATE TRIGGER refuse_option BEFORE UPDATE OF \"Field%1\" ON EntryFees "
                       "WHEN OLD.RowPos = %2 BEGIN SELECT RAISE(ABORT, 'Options are locked'); END")
            .arg(EF::OptionFlag)
            .arg(Rows::optionRow(OptionsPanel::EmptyEventsOption)));
    QVERIFY(fx.app->windows().show(WinId::Setup));
    SetupWindow* s = setupWindow(*fx.app);
    QVERIFY(s);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    fx.dialogs.clear();
    tick(s->optionsPanel->optionBoxes[OptionsPanel::EmptyEventsOption]);
    QCOMPARE(fx.dialogs.titles(), QStringList{"Application Error"});
    QCOMPARE(fx.app->session.entryFees().text(Rows::optionRow(OptionsPanel::EmptyEventsOption),
                                              EF::OptionFlag),
             QStringLiteral("0"));
    QVERIFY(!fx.app->session.settings().allowed(OptionsPanel::EmptyEventsOption));

    // Back in the draws window, the men's doubles box unticked: event 3, with
    // no match to play, is still not offered one by one.
    QVERIFY(fx.app->windows().show(WinId::Draws));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(w->chooserPanel->categoryBoxes[2]->isChecked());
    tick(w->chooserPanel->categoryBoxes[2]);
    QVERIFY(!w->chooserPanel->categoryBoxes[2]->isChecked());
    QVERIFY(w->grid->isRowHidden(2));
    QVERIFY(!listed(w).contains("3"));
}

void TestDrawsWindow::droppingTheListDownClosesTheGrid() {
    Fixture fx;
    twelveEvents(fx, false);
    addPlayers(*fx.app, {{"Able", "Ann"}});
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    QTest::mouseClick(w->chooserPanel->individualEventsButton, Qt::LeftButton);
    QVERIFY(!w->grid->isHidden());
    w->chooserPanel->chooser->showPopup();
    w->chooserPanel->chooser->hidePopup();
    QVERIFY(w->grid->isHidden());
    QCOMPARE(w->chooserPanel->individualEventsButton->text(), QStringLiteral("Individual Events"));
    QVERIFY(fx.dialogs.messages().empty());
}

void TestDrawsWindow::databaseSwitchWithTheWindowOpen() {
    Fixture fx;
    twelveEvents(fx, false);
    // A second tournament with two events of its own.
    const QString other = QDir(fx.folder()).filePath(QStringLiteral("Other.mdb"));
    {
        App second(fx.folder(), &fx.dialogs);
        Schema::create(other, second.clock.today());
        second.session.dbFile = other;
        second.session.layoutDir = fx.folder();
        second.session.open();
        defineEvents(second, {{1, "Spring Mixed", 4, 0}, {2, "Spring Men", 0, 1}});
        second.session.entryFees().set(Rows::optionRow(3), EF::OptionFlag, 1);
        second.session.close();
    }
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    QCOMPARE(w->chooserPanel->itemCount(), 9);
    QPointer<DrawsWindow> before(w);
    fx.dialogs.files.push_back(other);
    openOtherDatabase(*fx.app);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(before.isNull());
    QVERIFY(!fx.app->windows().isLoaded(WinId::Draws));
    auto* again = static_cast<DrawsWindow*>(fx.app->windows().get(WinId::Draws));
    QVERIFY(again);
    QCOMPARE(listed(again), (QStringList{"1", "2"}));
    QCOMPARE(again->chooserPanel->itemText(0), QStringLiteral("1\tSpring Mixed\tRR"));
    QCOMPARE(again->shownEvent(), 1);
    QVERIFY(titles(fx.dialogs, "Application Error").isEmpty());
}

CORVANE_TEST_MAIN(TestDrawsWindow)
#include "tst_drawswindow.moc"
