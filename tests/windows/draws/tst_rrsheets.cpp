#include "platform/Dates.h"
#include "platform/PageDocument.h"
#include "platform/Units.h"
#include "support/CourtsAsStored.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "tournament/draws/StatusColours.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"
#include "windows/courts/CourtsWindow.h"
#include "windows/draws/CallMenu.h"
#include "windows/draws/CallPanel.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/GameSetBoxes.h"
#include "windows/draws/OrderOfPlayBoxes.h"
#include "windows/draws/RoundRobinGrid.h"
#include "windows/draws/RoundRobinMatchBoxes.h"
#include "windows/draws/RoundRobinScoreEntry.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/draws/SheetButtons.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// The round-robin sheets of the draws window in play, driven with the mouse
// and the keyboard: the order-of-play boxes calling matches to courts and
// taking them off, the score cells with their one-match entry, checks,
// automatic fill, warning and recording, "Cancel Result Entry", dragging
// names, and a sheet shown alone.
class TestRrSheets : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aLeftPressOpensTheMatchsEntry();
    void oneMatchAtATime();
    void tabPassesOverTheOtherMatchesWhileAScoreWaits_data();
    void tabPassesOverTheOtherMatchesWhileAScoreWaits();
    void typingRefusesAndRecords();
    void aMessageTakingTheFocusTakesNothingTwice();
    void theAutomaticFillRecordsOnce();
    void theWarningFollowsTheScoredMatch();
    void aFailedRecordingKeepsTheScore();
    void callingAndTakingOff();
    void noFreeCourtAsksFirst_data();
    void noFreeCourtAsksFirst();
    void theCallPanelsLook();
    void theCallPanelsGameSetLine_data();
    void theCallPanelsGameSetLine();
    void cancelResultEntry();
    void printingANamesSheet();
    void printingAMatchCard();
    void draggingNames();
    void aSheetAlone();
    void aSheetShownAloneShowsItsMatchesColours();
    void playersAbove999();
    void sixCourtsThreeSheets();

private:
    App& app() { return *fx_->app; }
    Table& events() { return app().session.events(); }
    Table& courts() { return app().session.entryFees(); }
    RoundRobinSheetPanel* sheet(int s) { return w_->drawArea->sheet(s); }
    QLineEdit* cell(int s, int p, int c) { return sheet(s)->grid->scoreCell(p, c); }
    RoundRobinScoreEntry* entry() { return w_->scoreEntry; }
    RoundRobinMatchBoxes* boxes() { return w_->roundRobinBoxes; }
    QString stored(int event, int s, int p, int field) {
        return events().text(Rows::rrEntryRow(event, s, p), field);
    }
    QString status(int number) {
        return app().session.players().text(rowOfPlayer(app(), number), PD::PlayerStatus);
    }
    QString history(int number, int slot = 1) {
        return storedPlayerCell(*fx_, number, Rows::matchPlayedField(slot)).toString();
    }
    void show(int event);
    void pressBox(int s, int k, Qt::MouseButton button = Qt::LeftButton);
    // Clicks a cell, types into it and ends with Enter, as a person does:
    // a cell out of sight under the sheets after its own is brought into
    // sight first by its sheet's "Show Sheet".
    void type(int s, int p, int c, const QString& text);
    void menuChooses(QAction* CallMenu::*item);
    // Calls match k of a sheet to a court from its box, with the panel.
    void callMatch(int s, int k, bool next, int court);
    void dragName(int fromSheet, int from, int toSheet, int to);
    QStringList titles() { return fx_->dialogs.titles(); }

    std::unique_ptr<Fixture> fx_;
    DrawsWindow* w_ = nullptr;
    MenuAnswers menu_;
    CallOffer& offered_ = menu_.offered;
    int& raised_ = menu_.raised;
};

namespace {
constexpr qint64 Grey = 0xE0E0E0;
PlayerSpec man(int number) {
    return {QStringLiteral("Man%1").arg(number), "Al", "A", 0, number, {{PD::CheckedIn, 1}}};
}
QString name(int number) {
    return QStringLiteral("Al  Man%1").arg(number);
}
} // namespace

// Event 1, singles, one set of 6 games: three sheets of five, players 1 to
// 5, 6 to 10 and 11 to 15, entered and checked in. Event 3, singles, best
// of 8 games: one sheet of players 1015, 2020 and 16. Six courts.
void TestRrSheets::init() {
    fx_ = std::make_unique<Fixture>();
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 16; ++n)
        people.push_back(man(n));
    people.push_back(man(1015));
    people.push_back(man(2020));
    for (PlayerSpec& p : people)
        p.more.push_back({PD::EnteredEvent1, p.number == 1015 || p.number == 2020 ? 3 : 1});
    addPlayers(app(), people);
    defineEvents(app(), {{.number = 1, .name = "Mens Robin", .koRr = 0, .roundFormat = 0},
                         {.number = 3, .name = "Mens Games", .koRr = 0, .roundFormat = 7}});
    courts().set(Rows::optionRow(3), EF::OptionFlag, 1);
    {
        TransactionGuard tx(app().session.db);
        for (int s = 1; s <= 3; ++s) {
            makeRrSheet(events(), 1, s, 5, 0);
            for (int p = 1; p <= 5; ++p)
                putRrEntry(events(), 1, s, p, {name(5 * (s - 1) + p), 5 * (s - 1) + p});
        }
        makeRrSheet(events(), 3, 1, 3, 0);
        putRrEntry(events(), 3, 1, 1, {name(1015), 1015});
        putRrEntry(events(), 3, 1, 2, {name(2020), 2020});
        putRrEntry(events(), 3, 1, 3, {name(16), 16});
        tx.commit();
    }
    layOutCourts(app(), {{{1}, {2}, {3}, {4}, {5}, {6}}});
    w_ = loadDrawsWindow(*fx_);
    QVERIFY(w_);
    w_->resize(1360, 760);
    w_->show();
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_));
    show(1);
    answerMenu(*boxes()->callMenu, menu_, &CallMenu::cancelAction);
}

void TestRrSheets::cleanup() {
    w_ = nullptr;
    fx_.reset();
    offered_ = {};
    raised_ = 0;
}

void TestRrSheets::show(int event) {
    showEvent(*w_, event);
}

void TestRrSheets::pressBox(int s, int k, Qt::MouseButton button) {
    QLineEdit* box = sheet(s)->orderOfPlay->box(k);
    QVERIFY(box->isVisible());
    QTest::mouseClick(box, button);
}

void TestRrSheets::type(int s, int p, int c, const QString& text) {
    if (OverlayPanel::covered(cell(s, p, c))) {
        QPushButton* show = sheet(s)->buttons->showButton;
        QCOMPARE(show->text(), QStringLiteral("Show Sheet"));
        QTest::mouseClick(show, Qt::LeftButton);
        QVERIFY(!OverlayPanel::covered(cell(s, p, c)));
    }
    QTest::mouseClick(cell(s, p, c), Qt::LeftButton);
    QTest::keyClicks(cell(s, p, c), text);
    QTest::keyClick(cell(s, p, c), Qt::Key_Return);
}

void TestRrSheets::menuChooses(QAction* CallMenu::*item) {
    answerMenu(*boxes()->callMenu, menu_, item);
}

void TestRrSheets::callMatch(int s, int k, bool next, int court) {
    menuChooses(next ? &CallMenu::nextAction : &CallMenu::nowAction);
    pressBox(s, k, Qt::RightButton);
    CallPanel* panel = boxes()->callPanel;
    QVERIFY(boxes()->callPanelOpen());
    choose(panel->courtList, panel->courtList->findData(court));
    QTest::mouseClick(panel->callButton, Qt::LeftButton);
    QVERIFY(!boxes()->callPanelOpen());
}

void TestRrSheets::dragName(int fromSheet, int from, int toSheet, int to) {
    QLabel* a = sheet(fromSheet)->grid->nameCell(from);
    QLabel* b = sheet(toSheet)->grid->nameCell(to);
    const QPoint start = a->rect().center();
    // The pointer stays with the name pressed while it is dragged.
    const QPoint end = a->mapFromGlobal(b->mapToGlobal(b->rect().center()));
    QTest::mousePress(a, Qt::LeftButton, {}, start);
    QTest::mouseMove(a, (start + end) / 2);
    QMouseEvent move(QEvent::MouseMove, QPointF(end), QPointF(a->mapToGlobal(end)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(a, &move);
    QTest::mouseRelease(a, Qt::LeftButton, {}, end);
}

// ---------------------------------------------------------------------------

// "5 v 1" of sheet 1 (its third match) opens the entry of position 5's
// games against position 1; the cells turn grey, flash 3 seconds later,
// then every half second, and an entry left empty stops.
void TestRrSheets::aLeftPressOpensTheMatchsEntry() {
    QCOMPARE(sheet(1)->orderOfPlay->box(3)->text(), QStringLiteral("5 v 1"));
    pressBox(1, 3);
    QCOMPARE(QApplication::focusWidget(), cell(1, 5, 2));
    QVERIFY(entry()->pending());
    QVERIFY(entry()->chosen());
    QCOMPARE(entry()->chosen()->cell, (RrScores::ScoreCell{5, 2}));
    QCOMPARE(entry()->flashTimer.interval(), 3000);
    QCOMPARE(WidgetColours::backColour(cell(1, 5, 2)), Grey);
    QCOMPARE(WidgetColours::backColour(cell(1, 1, 6)), Grey);
    entry()->onFlashTick();
    QCOMPARE(entry()->flashTimer.interval(), 500);
    QCOMPARE(WidgetColours::backColour(cell(1, 5, 2)), StatusColours::NormalBack);
    QCOMPARE(WidgetColours::backColour(cell(1, 1, 6)), StatusColours::NormalBack);
    QVERIFY(entry()->stopTimer.isActive());
    QCOMPARE(entry()->stopTimer.interval(), 5000);
    entry()->onFlashTick();
    QCOMPARE(WidgetColours::backColour(cell(1, 1, 6)), Grey);
    entry()->onStopTick();
    QVERIFY(!entry()->pending());
    QCOMPARE(WidgetColours::backColour(cell(1, 5, 2)), StatusColours::NormalBack);
    // A press while the window is filled, or while a call panel is open,
    // opens nothing.
    {
        const auto filling = w_->loadingWhileFilling();
        pressBox(1, 4);
    }
    QCOMPARE(QApplication::focusWidget(), cell(1, 5, 2));
    // A cell against a position without an entry takes no score.
    QVERIFY(cell(1, 2, 8)->isReadOnly());
    QVERIFY(cell(1, 7, 3)->isReadOnly());
    QVERIFY(!cell(1, 2, 6)->isReadOnly());
    QTest::mouseClick(cell(1, 2, 8), Qt::LeftButton);
    QVERIFY(!entry()->pending());
    QVERIFY(titles().isEmpty());
}

void TestRrSheets::oneMatchAtATime() {
    type(1, 1, 3, QString());
    QVERIFY(entry()->pending());
    // Another match's cell, a position's number: refused, the focus back.
    for (QLineEdit* other : {cell(1, 3, 5), cell(1, 4, 1), cell(2, 1, 3)}) {
        QTest::mouseClick(other, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), cell(1, 1, 3));
    }
    QCOMPARE(titles(), QStringList(3, QStringLiteral("Not Allowed")));
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("You must complete the selected match or press the \"Cancel Result "
                            "Entry\" to continue."));
    QCOMPARE(fx_->dialogs.messages()[0].icon, Dialogs::Icon::Information);
    // A total is free to look at; the mirror takes the entry over.
    QTest::mouseClick(cell(1, 4, 10), Qt::LeftButton);
    QTest::mouseClick(cell(1, 2, 2), Qt::LeftButton);
    QCOMPARE(titles().size(), 3);
    QCOMPARE(entry()->chosen()->cell, (RrScores::ScoreCell{2, 2}));
    QVERIFY(entry()->pending());
    // Another event can wait for the entry: the chooser says so, and does
    // not drop down.
    QTest::mouseClick(w_->chooserPanel->chooser, Qt::LeftButton);
    QCOMPARE(titles().back(), QStringLiteral("No Score"));
    QVERIFY(!w_->chooserPanel->chooser->view()->isVisible());
}

void TestRrSheets::tabPassesOverTheOtherMatchesWhileAScoreWaits_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Tab") << Qt::Key_Tab;
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab;
}

// A score of "1 v 2" typed on sheet 3, the one in front, its other score
// still to come (Enter took the keyboard on to the match's other cell): the
// key goes round the whole window, through the game sets and buttons of
// what is seen of the sheets under it and sheet 3's order-of-play boxes,
// the bar and the top panels, back to the cell it began on, stopping on no
// cell of another match of any sheet but on the match's first cell;
// nothing is refused, and the entry stays open.
void TestRrSheets::tabPassesOverTheOtherMatchesWhileAScoreWaits() {
    QFETCH(Qt::Key, key);
    type(3, 1, 3, QStringLiteral("4"));
    QVERIFY(entry()->pending());
    QCOMPARE(QApplication::focusWidget(), cell(3, 2, 2));
    QWidgetList round;
    for (int presses = 0; presses < 400; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), key);
        round << QApplication::focusWidget();
        if (round.back() == cell(3, 2, 2))
            break;
    }
    QCOMPARE(round.back(), static_cast<QWidget*>(cell(3, 2, 2)));
    QVERIFY2(titles().isEmpty(), qPrintable(titles().join(QLatin1Char(','))));
    QStringList cellsReached;
    for (QWidget* w : round)
        for (int s = 1; s <= 3; ++s)
            for (int p = 1; p <= Rows::RrPositions; ++p)
                for (int c = 1; c <= RrSheet::Columns; ++c)
                    if (cell(s, p, c) == w)
                        cellsReached << QStringLiteral("%1:%2,%3").arg(s).arg(p).arg(c);
    QCOMPARE(cellsReached, (QStringList{"3:1,3", "3:2,2"}));
    QVERIFY(round.contains(sheet(3)->buttons->cancelResultButton));
    QVERIFY(round.contains(sheet(3)->orderOfPlay->box(10)));
    // Of the sheets under it, what is seen: each one's button to show it.
    for (int s = 1; s <= 2; ++s) {
        QVERIFY(round.contains(sheet(s)->buttons->showButton));
        QVERIFY(!round.contains(sheet(s)->buttons->cancelResultButton));
    }
    QVERIFY(round.contains(w_->chooserPanel->chooser));
    QVERIFY(entry()->pending());
    QCOMPARE(stored(1, 3, 1, Rows::rrGamesField(2)), QStringLiteral("4"));
}

// Auto result off, the warning off: 7 refused, 4 kept, 3 in the mirror
// refused alone, 6 recording the match.
void TestRrSheets::typingRefusesAndRecords() {
    QVERIFY(showCourtsWindow(app()));
    type(1, 1, 3, QStringLiteral("7"));
    QCOMPARE(titles(), QStringList{"Not Allowed"});
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("You cannot have a higher score than the set allowed."));
    QCOMPARE(cell(1, 1, 3)->text(), QString());
    QCOMPARE(stored(1, 1, 1, Rows::rrGamesField(2)), QString());
    type(1, 1, 3, QStringLiteral("4"));
    QCOMPARE(stored(1, 1, 1, Rows::rrGamesField(2)), QStringLiteral("4"));
    // Half a score is no result: in no total yet.
    QCOMPARE(cell(1, 1, 10)->text(), QString());
    QCOMPARE(sheet(1)->grid->countBackCell(3)->text(), QString());
    QCOMPARE(stored(1, 1, 1, EV::RrGamesTotal), QString());
    QVERIFY(entry()->pending());
    QCOMPARE(courtsNotAsStored(app()), QStringList());
    // 4 then 3: the 3 goes, the 4 stays, nothing is made up.
    type(1, 2, 2, QStringLiteral("3"));
    QCOMPARE(fx_->dialogs.messages().back().text,
             QStringLiteral("You must have one score the same as the game set."));
    QCOMPARE(cell(1, 2, 2)->text(), QString());
    QCOMPARE(stored(1, 1, 2, Rows::rrGamesField(1)), QString());
    QCOMPARE(cell(1, 1, 3)->text(), QStringLiteral("4"));
    QVERIFY(entry()->pending());
    QCOMPARE(history(1), QString());
    // 6: the result is recorded.
    type(1, 2, 2, QStringLiteral("6"));
    QCOMPARE(titles().size(), 2);
    QVERIFY(!entry()->pending());
    QCOMPARE(WidgetColours::backColour(cell(1, 2, 2)), StatusColours::NormalBack);
    QCOMPARE(cell(1, 2, 10)->text(), QStringLiteral("6"));
    QCOMPARE(sheet(1)->grid->countBackCell(2)->text(), QStringLiteral("6"));
    QCOMPARE(stored(1, 1, 2, EV::RrGamesTotal), QStringLiteral("6"));
    QCOMPARE(cell(1, 1, 10)->text(), QStringLiteral("4"));
    QCOMPARE(sheet(1)->grid->countBackCell(3)->text(), QStringLiteral("4"));
    for (int n : {1, 2})
        QCOMPARE(history(n), QStringLiteral("1,1,0,2,0"));
    QCOMPARE(WidgetColours::backColour(sheet(1)->orderOfPlay->box(1)), StatusColours::Played);
    QCOMPARE(sheet(1)->toPlayLabel->text(), QStringLiteral("Matches to Play = 9"));
    // The sheet is under way: its names are locked.
    QVERIFY(sheet(1)->namesLocked());
    QVERIFY(!sheet(2)->namesLocked());
}

// A message box takes the focus from the cell while it is up, and gives it
// back when closed: the score is taken, and told, once.
void TestRrSheets::aMessageTakingTheFocusTakesNothingTwice() {
    fx_->dialogs.whileMessageShown = [] {
        if (QWidget* f = QApplication::focusWidget()) {
            f->clearFocus();
            f->setFocus(Qt::ActiveWindowFocusReason);
        }
    };
    type(1, 1, 3, QStringLiteral("4"));
    type(1, 2, 2, QStringLiteral("3"));
    QCOMPARE(titles(), QStringList{"Not Allowed"});
    QCOMPARE(cell(1, 2, 2)->text(), QString());
    QVERIFY(entry()->pending());
    // The warning too.
    app().session.entryFees().set(Rows::optionRow(6), EF::OptionFlag, 1);
    fx_->dialogs.answers = {Dialogs::Answer::Ok};
    type(1, 2, 2, QStringLiteral("6"));
    QCOMPARE(titles(), (QStringList{"Not Allowed", "Warning"}));
    QCOMPARE(history(1), QStringLiteral("1,1,0,2,0"));
    QCOMPARE(cell(1, 2, 2)->text(), QStringLiteral("6"));
}

// Auto result ticked: 2 typed for position 3 against 4 fills 6; the match,
// playing on court 2 with another called next there, is recorded once.
void TestRrSheets::theAutomaticFillRecordsOnce() {
    app().session.entryFees().set(Rows::optionRow(5), EF::OptionFlag, 1);
    app().session.entryFees().set(Rows::optionRow(6), EF::OptionFlag, 1);
    callMatch(1, 2, false, 2); // "3 v 4"
    callMatch(2, 1, true, 2);  // "1 v 2" of sheet 2
    QCOMPARE(status(3), QStringLiteral("101002"));
    app().clock.set(QDateTime(QDate(2026, 12, 14), QTime(11, 20)));
    type(1, 3, 5, QStringLiteral("2"));
    QCOMPARE(cell(1, 4, 4)->text(), QStringLiteral("6"));
    QCOMPARE(stored(1, 1, 4, Rows::rrGamesField(3)), QStringLiteral("6"));
    // Playing: no warning.
    QVERIFY(titles().isEmpty());
    for (int n : {3, 4}) {
        QCOMPARE(history(n), QStringLiteral("1,3,0,4,0"));
        QCOMPARE(history(n, 2), QString());
        QCOMPARE(status(n), QStringLiteral("400000"));
    }
    // The court's next match went on, once.
    QCOMPARE(status(6), QStringLiteral("101002"));
    const int row = Rows::courtRow(courts(), 2);
    QCOMPARE(courts().text(row, EF::OnCourtLine1), name(6));
    QCOMPARE(courts().text(row, EF::OnCourtStartTime), Dates::formatTime(QTime(11, 20)));
    QCOMPARE(WidgetColours::backColour(sheet(2)->orderOfPlay->box(1)), StatusColours::Playing);
    QCOMPARE(WidgetColours::backColour(sheet(1)->orderOfPlay->box(2)), StatusColours::Played);
    // "Cancel Result Entry", answered OK to its question (the result was
    // recorded), fills nothing again.
    QTest::mouseClick(sheet(1)->buttons->cancelResultButton, Qt::LeftButton);
    QCOMPARE(titles(), QStringList{"Warning"});
    fx_->dialogs.clear();
    QCOMPARE(cell(1, 3, 5)->text(), QString());
    QCOMPARE(cell(1, 4, 4)->text(), QString());
    // For half a second after a sheet button nothing is filled.
    QVERIFY(entry()->holdTimer.isActive());
    QCOMPARE(entry()->holdTimer.interval(), 500);
    type(1, 4, 6, QStringLiteral("1"));
    QCOMPARE(cell(1, 5, 5)->text(), QString());
    QVERIFY(entry()->pending());
    // Then it is: "4 v 5" was never called, and is asked about.
    entry()->onHoldOver();
    enter(cell(1, 4, 6), QStringLiteral("2"));
    QCOMPARE(cell(1, 5, 5)->text(), QStringLiteral("6"));
    QCOMPARE(titles(), QStringList{"Warning"});
    QCOMPARE(history(5), QStringLiteral("1,4,0,5,0"));
}

// The warning ticked: a result for a match never called is asked about,
// whichever box was pressed last; Cancel leaves nothing behind.
void TestRrSheets::theWarningFollowsTheScoredMatch() {
    app().session.entryFees().set(Rows::optionRow(6), EF::OptionFlag, 1);
    callMatch(1, 1, true, 4); // "1 v 2" called next
    // The called match's box pressed last (and its menu cancelled).
    menuChooses(&CallMenu::cancelAction);
    pressBox(1, 1, Qt::RightButton);
    fx_->dialogs.answers = {Dialogs::Answer::Cancel};
    type(1, 3, 5, QStringLiteral("6")); // "3 v 4", never called
    type(1, 4, 4, QStringLiteral("2"));
    QCOMPARE(titles(), QStringList{"Warning"});
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("Are you sure,\r\nThis match was not sheduled or playing.\r\nPress "
                            "\"OK\" to save the score or \"Cancel\" to exit and clear score "
                            "without saving."));
    QCOMPARE(cell(1, 3, 5)->text(), QString());
    QCOMPARE(cell(1, 4, 4)->text(), QString());
    QVERIFY(!entry()->pending());
    QCOMPARE(stored(1, 1, 3, Rows::rrGamesField(4)), QString());
    QCOMPARE(stored(1, 1, 4, Rows::rrGamesField(3)), QString());
    QCOMPARE(stored(1, 1, 3, EV::RrGamesTotal), QString());
    for (int n : {3, 4}) {
        QCOMPARE(history(n), QString());
        QCOMPARE(status(n), QStringLiteral("400000"));
    }
    // OK records it.
    type(1, 3, 5, QStringLiteral("6"));
    type(1, 4, 4, QStringLiteral("2"));
    QCOMPARE(titles().size(), 2);
    QCOMPARE(history(3), QStringLiteral("1,3,0,4,0"));
    // A match called next is not asked about; it leaves its court.
    type(1, 1, 3, QStringLiteral("6"));
    type(1, 2, 2, QStringLiteral("1"));
    QCOMPARE(titles().size(), 2);
    QCOMPARE(status(1), QStringLiteral("400000"));
    QVERIFY(courts().isEmpty(Rows::courtRow(courts(), 4), EF::NextCourtLine1));
}

// The recording is an action of its own: when it fails, the scores stay
// stored and the match stays on its court; the error is told once.
void TestRrSheets::aFailedRecordingKeepsTheScore() {
    callMatch(1, 1, false, 5);
    refuseChanges(app(), 2, QStringLiteral("MatchPlayed1"));
    type(1, 1, 3, QStringLiteral("6"));
    type(1, 2, 2, QStringLiteral("2"));
    QCOMPARE(titles(), QStringList{"Application Error"});
    QVERIFY(fx_->dialogs.messages()[0].text.endsWith(QStringLiteral("Draws Rrr Change Routine.")));
    // The file holds the score.
    QCOMPARE(fileCell(fx_->dbPath(), QStringLiteral("Events"), QStringLiteral("RowPos"),
                      Rows::rrEntryRow(1, 1, 2),
                      QStringLiteral("Field%1").arg(Rows::rrGamesField(1)))
                 .toString(),
             QStringLiteral("2"));
    QCOMPARE(cell(1, 2, 2)->text(), QStringLiteral("2"));
    QCOMPARE(cell(1, 2, 10)->text(), QStringLiteral("2"));
    QCOMPARE(history(1), QString());
    QCOMPARE(status(1), QStringLiteral("101005"));
    QCOMPARE(status(2), QStringLiteral("101005"));
    QCOMPARE(WidgetColours::backColour(sheet(1)->orderOfPlay->box(1)), StatusColours::Played);
}

void TestRrSheets::callingAndTakingOff() {
    putOnCourt(app(), 2, {2, "x", "", "y"});
    QVERIFY(showCourtsWindow(app()));
    menuChooses(&CallMenu::nowAction);
    pressBox(1, 2, Qt::RightButton); // "3 v 4"
    QCOMPARE(offered_, (CallOffer{true, true, false, false, true}));
    QCOMPARE(WidgetColours::backColour(sheet(1)->grid->nameCell(3)), StatusColours::Available);
    QCOMPARE(WidgetColours::backColour(sheet(1)->grid->nameCell(4)), StatusColours::Available);
    QCOMPARE(WidgetColours::backColour(sheet(1)->grid->nameCell(1)), StatusColours::NormalBack);
    CallPanel* panel = boxes()->callPanel;
    QVERIFY(boxes()->callPanelOpen());
    QCOMPARE(panel->parentWidget(), sheet(1));
    QCOMPARE(panel->heading->text(), QStringLiteral("SHEDULE NOW"));
    QCOMPARE(panel->eventTitle->text(), sheet(1)->titleLabel->text());
    QCOMPARE(panel->eventName->text(), sheet(1)->eventNameLabel->text());
    QCOMPARE(panel->firstEntry->text(), name(3));
    QCOMPARE(panel->secondEntry->text(), name(4));
    QCOMPARE(items(panel->courtList), (QStringList{"Court No  1", "Court No  3", "Court No  4",
                                                   "Court No  5", "Court No  6"}));
    // While the panel is open no box answers.
    pressBox(1, 1, Qt::RightButton);
    QCOMPARE(raised_, 1);
    // A court taken meanwhile is refused; another then takes the match.
    putOnCourt(app(), 1, {2, "z"});
    QTest::mouseClick(panel->callButton, Qt::LeftButton);
    QCOMPARE(titles(), QStringList{"Not Possible"});
    QVERIFY(boxes()->callPanelOpen());
    choose(panel->courtList, panel->courtList->findData(3));
    QTest::mouseClick(panel->printAndCallButton, Qt::LeftButton);
    QVERIFY(!boxes()->callPanelOpen());
    QCOMPARE(courtsNotAsStored(app()), QStringList());
    QCOMPARE(WidgetColours::backColour(sheet(1)->grid->nameCell(3)), StatusColours::NormalBack);
    QCOMPARE(status(3), QStringLiteral("101003"));
    QCOMPARE(WidgetColours::backColour(sheet(1)->orderOfPlay->box(2)), StatusColours::Playing);
    QCOMPARE(courts().text(Rows::courtRow(courts(), 3), EF::OnCourtLine2), name(4));

    // "1 v 2" called next onto court 3.
    callMatch(1, 1, true, 3);
    QCOMPARE(WidgetColours::backColour(sheet(1)->orderOfPlay->box(1)), StatusColours::Next);
    // A match with a player busy offers nothing but Cancel.
    menuChooses(&CallMenu::cancelAction);
    pressBox(1, 5, Qt::RightButton); // "4 v 5"
    QCOMPARE(offered_, (CallOffer{false, false, false, false, true}));
    QCOMPARE(WidgetColours::backColour(sheet(1)->grid->nameCell(4)), StatusColours::NormalBack);

    // Taking the playing match off: asked first; Cancel leaves it.
    menuChooses(&CallMenu::deleteNowAction);
    fx_->dialogs.answers = {Dialogs::Answer::Cancel};
    const QByteArray before = fileBytes(fx_->dbPath());
    pressBox(1, 2, Qt::RightButton);
    QCOMPARE(offered_, (CallOffer{false, false, false, true, true}));
    QCOMPARE(fx_->dialogs.messages().back().text,
             QStringLiteral("Are you sure,\r\nThis will delete the sheduled playing now "
                            "match\r\nPress \"OK\" to delete the match or \"Cancel\" to exit "
                            "without deleting the match."));
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    // OK: the match called next goes on.
    app().clock.set(QDateTime(QDate(2026, 12, 14), QTime(12, 5)));
    pressBox(1, 2, Qt::RightButton);
    QCOMPARE(status(3), QStringLiteral("400000"));
    QCOMPARE(status(1), QStringLiteral("101003"));
    QCOMPARE(WidgetColours::backColour(sheet(1)->orderOfPlay->box(2)), StatusColours::Available);
    QCOMPARE(WidgetColours::backColour(sheet(1)->orderOfPlay->box(1)), StatusColours::Playing);
    const int row = Rows::courtRow(courts(), 3);
    QCOMPARE(courts().text(row, EF::OnCourtLine1), name(1));
    QCOMPARE(courts().text(row, EF::OnCourtStartTime), Dates::formatTime(QTime(12, 5)));
    // The next call taken off frees the court's next half only.
    callMatch(1, 2, true, 3);
    menuChooses(&CallMenu::deleteNextAction);
    pressBox(1, 2, Qt::RightButton);
    QCOMPARE(fx_->dialogs.messages().back().text,
             QStringLiteral("Are you sure,\r\nThis will delete the sheduled next on match\r\nPress "
                            "\"OK\" to delete the match or \"Cancel\" to exit without deleting "
                            "the match."));
    QVERIFY(courts().isEmpty(row, EF::NextCourtLine1));
    QCOMPARE(courts().text(row, EF::OnCourtLine1), name(1));
    QCOMPARE(status(4), QStringLiteral("400000"));
}

// Every court taken for the call: asked whether to go on; OK leaves the
// panel open with no court to choose, Cancel gives the call up. Nothing is
// written either way.
void TestRrSheets::noFreeCourtAsksFirst_data() {
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("goOn");
    QTest::newRow("next, OK leaves the panel open") << true << true;
    QTest::newRow("next, Cancel closes it") << true << false;
    QTest::newRow("now, Cancel closes it") << false << false;
}

void TestRrSheets::noFreeCourtAsksFirst() {
    QFETCH(bool, next);
    QFETCH(bool, goOn);
    for (int court = 1; court <= 6; ++court) {
        if (next)
            callNext(app(), court, {2, "x", "", "y"});
        else
            putOnCourt(app(), court, {2, "x", "", "y"});
    }
    QVERIFY(showCourtsWindow(app()));
    w_->activateWindow();
    const QByteArray before = fileBytes(fx_->dbPath());
    fx_->dialogs.answers = {goOn ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel};
    menuChooses(next ? &CallMenu::nextAction : &CallMenu::nowAction);
    pressBox(1, 2, Qt::RightButton); // "3 v 4"
    QCOMPARE(titles(), QStringList{"No Courts"});
    // The refusal's own words, then where the courts are laid out.
    QVERIFY(fx_->dialogs.messages()[0].text.startsWith(
        QStringLiteral("Their are no courts available,\r\nPress OK to continue to shedule the "
                       "match or\r\nPress Cancel to exit without sheduleing the match.\r\n")));
    QVERIFY(fx_->dialogs.messages()[0].text.contains(QStringLiteral("\"Courts Layout\"")));
    QCOMPARE(fx_->dialogs.messages()[0].buttons, Dialogs::Buttons::OkCancel);
    CallPanel* panel = boxes()->callPanel;
    QCOMPARE(boxes()->callPanelOpen(), goOn);
    if (goOn) {
        QVERIFY(items(panel->courtList).isEmpty());
        QCOMPARE(panel->chosenCourt(), 0);
        QVERIFY(!panel->callButton->isEnabled());
        QVERIFY(!panel->printAndCallButton->isEnabled());
        // The match's players stand out until the panel goes.
        QCOMPARE(WidgetColours::backColour(sheet(1)->grid->nameCell(3)), StatusColours::Available);
        QVERIFY(courtsWindow(app()));
        QTest::mouseClick(panel->cancelButton, Qt::LeftButton);
    }
    QVERIFY(!boxes()->callPanelOpen());
    for (int p = 1; p <= 5; ++p)
        QCOMPARE(WidgetColours::backColour(sheet(1)->grid->nameCell(p)), StatusColours::NormalBack);
    // The courts window, shown again, shows the courts as they now are.
    QCOMPARE(courtsNotAsStored(app()), QStringList());
    QCOMPARE(status(3), QStringLiteral("400000"));
    QCOMPARE(status(4), QStringLiteral("400000"));
    QCOMPARE(WidgetColours::backColour(sheet(1)->orderOfPlay->box(2)), StatusColours::Available);
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    QCOMPARE(titles(), QStringList{"No Courts"});
}

// The call panel as it looks: its own back colour, the heading, the players
// and the "V" in red, the event, the game-set line and the court caption in
// blue.
void TestRrSheets::theCallPanelsLook() {
    menuChooses(&CallMenu::nextAction);
    pressBox(1, 1, Qt::RightButton);
    CallPanel* panel = boxes()->callPanel;
    QVERIFY(boxes()->callPanelOpen());
    QCOMPARE(WidgetColours::backColour(panel), 0x00FEFED8);
    QCOMPARE(panel->palette().color(panel->backgroundRole()), QColor(0xD8, 0xFE, 0xFE));
    const QColor red(0xFF, 0, 0), blue(0, 0, 0xFF);
    for (QLabel* l : {panel->heading, panel->firstEntry, panel->versus, panel->secondEntry})
        QCOMPARE(l->palette().color(QPalette::WindowText), red);
    for (QLabel* l : {panel->eventTitle, panel->eventName, panel->ruleText, panel->courtCaption})
        QCOMPARE(l->palette().color(QPalette::WindowText), blue);
    QVERIFY(panel->heading->font().bold());
    for (QLabel* l : {panel->heading, panel->firstEntry, panel->secondEntry, panel->courtCaption})
        QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    for (QLabel* l : {panel->eventTitle, panel->eventName, panel->ruleText, panel->firstEntry,
                      panel->versus, panel->secondEntry, panel->courtCaption}) {
        QCOMPARE(l->font().family(), QStringLiteral("Arial"));
        QCOMPARE(l->font().pointSizeF(), 9.0);
    }
    QTest::mouseClick(panel->cancelButton, Qt::LeftButton);
    QVERIFY(!boxes()->callPanelOpen());
}

void TestRrSheets::theCallPanelsGameSetLine_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<QString>("games"); // typed into the sheet's game-set box
    QTest::addColumn<QString>("line");
    QTest::newRow("one set") << 1 << ""
                             << "6  Game Set\nTie Break @  5  ALL";
    QTest::newRow("one set of the sheet's 4") << 1 << "4"
                                              << "4  Game Set\nTie Break @  3  ALL";
    QTest::newRow("best of games") << 3 << ""
                                   << "8  Best of Games Set";
}

void TestRrSheets::theCallPanelsGameSetLine() {
    QFETCH(int, event);
    QFETCH(QString, games);
    QFETCH(QString, line);
    show(event);
    if (!games.isEmpty())
        retype(sheet(1)->gameSet->gameSetBox, games);
    menuChooses(&CallMenu::nextAction);
    pressBox(1, 1, Qt::RightButton);
    QVERIFY(boxes()->callPanelOpen());
    QCOMPARE(boxes()->callPanel->ruleText->text(), line);
    QTest::mouseClick(boxes()->callPanel->cancelButton, Qt::LeftButton);
    QVERIFY(!boxes()->callPanelOpen());
    QCOMPARE(status(1), QStringLiteral("400000"));
}

// "Print this Sheet" sends the sheet, as it shows, to the printer: a
// result typed in and its match marked played.
void TestRrSheets::printingANamesSheet() {
    type(2, 1, 3, QStringLiteral("6"));
    type(2, 2, 2, QStringLiteral("3"));
    QPushButton* print = sheet(2)->buttons->printSheetButton;
    QVERIFY(print->isEnabled());
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(fx_->printed.size(), size_t(1));
    const PageDocument& doc = fx_->printed[0];
    QVERIFY(doc.landscape());
    QVERIFY(doc.find(sheet(2)->titleLabel->text() + QStringLiteral("   ") +
                     sheet(2)->eventNameLabel->text()));
    QVERIFY(doc.find(QStringLiteral("Names Sheet 2")));
    QVERIFY(doc.find(name(6)) && doc.find(name(10)));
    QVERIFY(!doc.find(name(1)));
    const PageText* played = doc.find(sheet(2)->orderOfPlay->box(1)->text());
    QVERIFY(played && played->font.strikeOut);
    QVERIFY(doc.find(QStringLiteral("Played")));
    // Printing opens neither the add nor the delete panel.
    QVERIFY(!w_->lateChangePanelOpen());
    QVERIFY(titles().isEmpty());
}

// "Shedule Match, Print Match Card and Exit" on a sheet with a match played:
// the call is made, then its card printed with the sheet, the match marked
// "This Match"; "Shedule Match Only" prints nothing.
void TestRrSheets::printingAMatchCard() {
    courts().set(Rows::Settings, EF::ClubName, QStringLiteral("Riverside Tennis Club"));
    type(1, 1, 3, QStringLiteral("6"));
    type(1, 2, 2, QStringLiteral("3"));
    callMatch(2, 1, true, 1);
    QVERIFY(fx_->printed.empty());
    QCOMPARE(status(6), QStringLiteral("001001"));

    const QString called = sheet(1)->orderOfPlay->box(2)->text();
    QCOMPARE(called, QStringLiteral("3 v 4"));
    menuChooses(&CallMenu::nowAction);
    pressBox(1, 2, Qt::RightButton);
    CallPanel* panel = boxes()->callPanel;
    choose(panel->courtList, panel->courtList->findData(4));
    QTest::mouseClick(panel->printAndCallButton, Qt::LeftButton);
    QVERIFY(titles().isEmpty());
    QCOMPARE(status(3), QStringLiteral("101004"));
    QCOMPARE(fx_->printed.size(), size_t(1));
    const PageDocument& card = fx_->printed[0];
    QVERIFY(!card.landscape());
    QVERIFY(card.find(QStringLiteral("Riverside Tennis Club")));
    QVERIFY(card.find(sheet(1)->titleLabel->text() + QStringLiteral("   ") +
                      sheet(1)->eventNameLabel->text()));
    QVERIFY(card.find(QStringLiteral("6  Game Set   Tie Break @  5  ALL")));
    QVERIFY(card.find(QStringLiteral("Match >>  ") + name(3) + QStringLiteral("     V     ") +
                      name(4)));
    QVERIFY(card.find(QStringLiteral("NOW ON   Court No  4")));
    QVERIFY(card.find(QStringLiteral("Names Sheet 1")));
    QVERIFY(card.find(name(5)));
    QVERIFY(!card.find(name(6)));
    // The order of play: the called match marked, the played one struck.
    const PageText* thisMatch = card.find(QStringLiteral("This Match"));
    const PageText* calledLine = card.find(called);
    QVERIFY(thisMatch && calledLine);
    QCOMPARE(thisMatch->cm.top(), calledLine->cm.top());
    const PageText* played = card.find(sheet(1)->orderOfPlay->box(1)->text());
    QVERIFY(played && played->font.strikeOut);
    QCOMPARE(card.find(QStringLiteral("Played"))->cm.top(), played->cm.top());
}

void TestRrSheets::cancelResultEntry() {
    // Before any match was chosen: nothing.
    const QByteArray untouched = fileBytes(fx_->dbPath());
    QTest::mouseClick(sheet(1)->buttons->cancelResultButton, Qt::LeftButton);
    QCOMPARE(fileBytes(fx_->dbPath()), untouched);
    // A result on sheet 2, chosen last.
    type(2, 1, 3, QStringLiteral("6"));
    type(2, 2, 2, QStringLiteral("3"));
    QCOMPARE(history(6), QStringLiteral("1,6,0,7,0"));
    // Another sheet's button leaves it.
    const QByteArray recorded = fileBytes(fx_->dbPath());
    QTest::mouseClick(sheet(1)->buttons->cancelResultButton, Qt::LeftButton);
    QCOMPARE(fileBytes(fx_->dbPath()), recorded);
    // Its own sheet's asks first: the result was recorded. Enter (Cancel)
    // keeps it.
    QVERIFY(titles().isEmpty());
    fx_->dialogs.answerAsEnter = true;
    QTest::mouseClick(sheet(2)->buttons->cancelResultButton, Qt::LeftButton);
    QCOMPARE(titles(), QStringList{QStringLiteral("Warning")});
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("Are you sure,\r\nThis will delete the result of the match already "
                            "entered\r\nPress \"OK\" to delete the result or \"Cancel\" to exit "
                            "without deleting the result."));
    QCOMPARE(fx_->dialogs.messages()[0].enterAnswer, Dialogs::Answer::Cancel);
    QCOMPARE(fileBytes(fx_->dbPath()), recorded);
    QCOMPARE(cell(2, 1, 3)->text(), QStringLiteral("6"));
    QCOMPARE(history(6), QStringLiteral("1,6,0,7,0"));
    // OK takes it back.
    fx_->dialogs.answerAsEnter = false;
    fx_->dialogs.clear();
    fx_->dialogs.answers.push_back(Dialogs::Answer::Ok);
    QTest::mouseClick(sheet(2)->buttons->cancelResultButton, Qt::LeftButton);
    QCOMPARE(titles(), QStringList{QStringLiteral("Warning")});
    fx_->dialogs.clear();
    QCOMPARE(cell(2, 1, 3)->text(), QString());
    QCOMPARE(cell(2, 2, 2)->text(), QString());
    QCOMPARE(cell(2, 1, 10)->text(), QString());
    QCOMPARE(stored(1, 2, 1, Rows::rrGamesField(2)), QString());
    QCOMPARE(history(6), QString());
    QCOMPARE(history(7), QString());
    QCOMPARE(WidgetColours::backColour(sheet(2)->orderOfPlay->box(1)), StatusColours::Available);
    QVERIFY(!entry()->pending());
    // An open entry is ended by it, without a question: nothing was
    // recorded.
    type(2, 3, 5, QStringLiteral("2"));
    QVERIFY(entry()->pending());
    QTest::mouseClick(sheet(2)->buttons->cancelResultButton, Qt::LeftButton);
    QVERIFY(!entry()->pending());
    QCOMPARE(cell(2, 3, 5)->text(), QString());
    QVERIFY(titles().isEmpty());
}

void TestRrSheets::draggingNames() {
    // Within a sheet and between two sheets.
    dragName(2, 1, 2, 3);
    QCOMPARE(sheet(2)->grid->nameCell(1)->text(), name(8));
    QCOMPARE(sheet(2)->grid->nameCell(3)->text(), name(6));
    QCOMPARE(events().toInt(Rows::rrEntryRow(1, 2, 1), EV::RrPlayerNumber), 8);
    dragName(2, 5, 3, 2);
    QCOMPARE(sheet(3)->grid->nameCell(2)->text(), name(10));
    QCOMPARE(events().toInt(Rows::rrEntryRow(1, 3, 2), EV::RrPlayerNumber), 10);
    QCOMPARE(events().toInt(Rows::rrEntryRow(1, 2, 5), EV::RrPlayerNumber), 12);
    // Onto a position without an entry, or onto itself: nothing.
    const QByteArray before = fileBytes(fx_->dbPath());
    dragName(2, 2, 2, 7);
    dragName(2, 2, 2, 2);
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    QCOMPARE(sheet(2)->grid->nameCell(2)->text(), name(7));
    // A sheet with a match called next: neither from it nor onto it.
    callMatch(1, 1, true, 1);
    const QByteArray called = fileBytes(fx_->dbPath());
    QVERIFY(sheet(1)->namesLocked());
    dragName(1, 3, 2, 2);
    dragName(2, 2, 1, 3);
    QCOMPARE(fileBytes(fx_->dbPath()), called);
    QCOMPARE(sheet(1)->grid->nameCell(3)->text(), name(3));
    QCOMPARE(sheet(2)->grid->nameCell(2)->text(), name(7));
    QVERIFY(titles().isEmpty());
}

void TestRrSheets::aSheetAlone() {
    QPushButton* button = sheet(2)->buttons->showButton;
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Show Sheet"));
    const int left1 = sheet(1)->x(), left3 = sheet(3)->x();
    QVERIFY(left1 < sheet(2)->x() && sheet(2)->x() < left3);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->text(), QStringLiteral("Show All"));
    QCOMPARE(sheet(2)->x(), left1);
    QCOMPARE(sheet(3)->x(), left1);
    QWidget* inFront = w_->drawArea->childAt(sheet(2)->geometry().center());
    QVERIFY(inFront == sheet(2) || sheet(2)->isAncestorOf(inFront));
    QCOMPARE(w_->drawArea->children().indexOf(sheet(2)) >
                 w_->drawArea->children().indexOf(sheet(3)),
             true);
    QCOMPARE(sheet(1)->buttons->showButton->text(), QStringLiteral("Show Sheet"));
    // Scores are typed on the sheet alone too; meanwhile its button waits.
    type(2, 1, 3, QStringLiteral("4"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(titles(), QStringList{"No Score"});
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("You have not put the complete score in for the match."));
    QCOMPARE(button->text(), QStringLiteral("Show All"));
    QCOMPARE(sheet(3)->x(), left1);
    type(2, 2, 2, QStringLiteral("6"));
    QVERIFY(!entry()->pending());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->text(), QStringLiteral("Show Sheet"));
    QCOMPARE(sheet(3)->x(), left3);
    // The all-events board shows a sheet alone the same way.
    w_->drawArea->showSheetOrAll(3);
    QCOMPARE(sheet(3)->buttons->showButton->text(), QStringLiteral("Show All"));
    QCOMPARE(sheet(1)->x(), left1);
    QCOMPARE(sheet(3)->x(), left1);
}

// The order of play of a sheet lies under the next sheet: shown alone, its
// boxes are drawn in the colours of their matches as they now stand.
void TestRrSheets::aSheetShownAloneShowsItsMatchesColours() {
    callMatch(1, 1, false, 1); // "1 v 2" playing on court 1
    callMatch(1, 2, true, 2);  // "3 v 4" next on court 2
    // Found by its text: asked for by its number, a box is brought up to
    // date first.
    auto drawnColour = [this](const QString& match) {
        QLineEdit* box = nullptr;
        for (QLineEdit* e : sheet(1)->findChildren<QLineEdit*>())
            if (e->text() == match && e->isVisibleTo(sheet(1)))
                box = e;
        if (!box)
            return QColor();
        const QRect place = box->geometry();
        return sheet(1)->grab().toImage().pixelColor(place.left() + 4, place.center().y());
    };
    QTest::mouseClick(sheet(1)->buttons->showButton, Qt::LeftButton);
    QCOMPARE(sheet(1)->buttons->showButton->text(), QStringLiteral("Show All"));
    QCOMPARE(drawnColour(QStringLiteral("1 v 2")),
             Units::colourFromBgr(StatusColours::backColour(DrawStatus::Playing)));
    QCOMPARE(drawnColour(QStringLiteral("3 v 4")),
             Units::colourFromBgr(StatusColours::backColour(DrawStatus::Next)));
    // Side by side again, a match called on the covered sheet shows when the
    // sheet is next shown alone.
    QTest::mouseClick(sheet(1)->buttons->showButton, Qt::LeftButton);
    QVERIFY(sheet(2)->x() > sheet(1)->x());
    type(1, 1, 3, QStringLiteral("6"));
    type(1, 2, 2, QStringLiteral("2"));
    QTest::mouseClick(sheet(1)->buttons->showButton, Qt::LeftButton);
    QCOMPARE(drawnColour(QStringLiteral("1 v 2")),
             Units::colourFromBgr(StatusColours::backColour(DrawStatus::Played)));
}

// Numbers of four digits call, score and record like any other.
void TestRrSheets::playersAbove999() {
    show(3);
    callMatch(1, 1, false, 6);
    QCOMPARE(status(1015), QStringLiteral("103006"));
    QCOMPARE(status(2020), QStringLiteral("103006"));
    app().session.entryFees().set(Rows::optionRow(5), EF::OptionFlag, 1);
    type(1, 2, 2, QStringLiteral("3"));
    QCOMPARE(cell(1, 1, 3)->text(), QStringLiteral("5"));
    QCOMPARE(history(1015), QStringLiteral("3,1015,0,2020,0"));
    QCOMPARE(history(2020), QStringLiteral("3,1015,0,2020,0"));
    QCOMPARE(status(2020), QStringLiteral("400000"));
    QVERIFY(courts().isEmpty(Rows::courtRow(courts(), 6), EF::OnCourtLine1));
}

// Six courts, three sheets of five: two matches called now and a third next
// onto one of their courts; results typed (one refused, one filled), totals
// and count-back read, the next match going on, a result cancelled, two
// entries of the sheet not under way swapped, and that sheet shown alone.
void TestRrSheets::sixCourtsThreeSheets() {
    callMatch(1, 1, false, 1); // "1 v 2" playing on court 1
    callMatch(1, 2, false, 2); // "3 v 4" playing on court 2
    callMatch(2, 1, true, 1);  // "1 v 2" of sheet 2 next on court 1
    QCOMPARE(status(1), QStringLiteral("101001"));
    QCOMPARE(status(6), QStringLiteral("001001"));
    QCOMPARE(WidgetColours::backColour(sheet(2)->orderOfPlay->box(1)), StatusColours::Next);

    // Court 2's match: 9 is refused, then 6 and 3.
    type(1, 3, 5, QStringLiteral("9"));
    QCOMPARE(titles(), QStringList{"Not Allowed"});
    type(1, 3, 5, QStringLiteral("6"));
    type(1, 4, 4, QStringLiteral("3"));
    QCOMPARE(status(3), QStringLiteral("400000"));
    QVERIFY(courts().isEmpty(Rows::courtRow(courts(), 2), EF::OnCourtLine1));

    // Court 1's match with the automatic result: 2 fills 6, and sheet 2's
    // match goes on.
    app().session.entryFees().set(Rows::optionRow(5), EF::OptionFlag, 1);
    app().clock.set(QDateTime(QDate(2026, 12, 14), QTime(12, 30)));
    pressBox(1, 1);
    QTest::keyClicks(cell(1, 1, 3), QStringLiteral("2"));
    QTest::keyClick(cell(1, 1, 3), Qt::Key_Return);
    QCOMPARE(cell(1, 2, 2)->text(), QStringLiteral("6"));
    QCOMPARE(status(1), QStringLiteral("400000"));
    QCOMPARE(status(6), QStringLiteral("101001"));
    QCOMPARE(status(7), QStringLiteral("101001"));
    QCOMPARE(WidgetColours::backColour(sheet(2)->orderOfPlay->box(1)), StatusColours::Playing);
    const int court1 = Rows::courtRow(courts(), 1);
    QCOMPARE(courts().text(court1, EF::OnCourtLine1), name(6));
    QCOMPARE(courts().text(court1, EF::OnCourtStartTime), Dates::formatTime(QTime(12, 30)));

    // Totals and count-back of sheet 1.
    RoundRobinGrid* grid = sheet(1)->grid;
    QCOMPARE(grid->scoreCell(1, 10)->text(), QStringLiteral("2"));
    QCOMPARE(grid->scoreCell(2, 10)->text(), QStringLiteral("6"));
    QCOMPARE(grid->scoreCell(3, 10)->text(), QStringLiteral("6"));
    QCOMPARE(grid->scoreCell(4, 10)->text(), QStringLiteral("3"));
    QCOMPARE(grid->scoreCell(5, 10)->text(), QString());
    QCOMPARE(grid->countBackCell(2)->text(), QStringLiteral("6"));
    QCOMPARE(grid->countBackCell(3)->text(), QStringLiteral("2"));
    QCOMPARE(grid->countBackCell(4)->text(), QStringLiteral("3"));
    QCOMPARE(grid->countBackCell(5)->text(), QStringLiteral("6"));
    QCOMPARE(sheet(1)->toPlayLabel->text(), QStringLiteral("Matches to Play = 8"));

    // The result of "1 v 2" cancelled, asked first.
    QTest::mouseClick(sheet(1)->buttons->cancelResultButton, Qt::LeftButton);
    QCOMPARE(titles().last(), QStringLiteral("Warning"));
    fx_->dialogs.shown.pop_back();
    QCOMPARE(grid->scoreCell(2, 10)->text(), QString());
    QCOMPARE(grid->countBackCell(5)->text(), QStringLiteral("6"));
    QCOMPARE(history(1), QString());
    QCOMPARE(history(3), QStringLiteral("1,3,0,4,0"));

    // Sheet 3 is not under way: two of its entries change places, the
    // sheets side by side again, sheet 3 in front.
    QVERIFY(!sheet(3)->namesLocked());
    QCOMPARE(sheet(1)->buttons->showButton->text(), QStringLiteral("Show All"));
    QTest::mouseClick(sheet(1)->buttons->showButton, Qt::LeftButton);
    QVERIFY(sheet(3)->isVisible());
    dragName(3, 1, 3, 4);
    QCOMPARE(sheet(3)->grid->nameCell(1)->text(), name(14));
    QCOMPARE(sheet(3)->grid->nameCell(4)->text(), name(11));
    // Sheet 3 alone.
    QTest::mouseClick(sheet(3)->buttons->showButton, Qt::LeftButton);
    QCOMPARE(sheet(3)->x(), sheet(1)->x());
    QCOMPARE(sheet(3)->buttons->showButton->text(), QStringLiteral("Show All"));
    QCOMPARE(titles(), QStringList{"Not Allowed"});
}

CORVANE_TEST_MAIN(TestRrSheets)
#include "tst_rrsheets.moc"
