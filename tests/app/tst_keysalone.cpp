#include "app/MainWindow.h"
#include "shell/NavBar.h"
#include "support/DrawFixtures.h"
#include "support/KeyPresses.h"
#include "support/TestSupport.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "windows/draws/AddPanel.h"
#include "windows/draws/CallMenu.h"
#include "windows/draws/CallPanel.h"
#include "windows/draws/DeletePanel.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/KnockoutMatchBoxes.h"
#include "windows/draws/KnockoutSheetView.h"
#include "windows/draws/OrderOfPlayBoxes.h"
#include "windows/draws/PanelList.h"
#include "windows/draws/RoundRobinMatchBoxes.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/draws/SheetButtons.h"
#include "windows/players/PlayerWindow.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/ManualScheduleTab.h"
#include "windows/schedule/ManualSelectionDialog.h"
#include "windows/schedule/ScheduleGrid.h"
#include "windows/schedule/ScheduleGridModel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace TestSupport;
using namespace DrawFixtures;

// The director's day worked by keys alone, on the frame shown as the
// director sees it: every key goes to the control that has the keyboard.
class TestKeysAlone : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuKeysRaiseTheCallMenuOnAnyKnockoutBox_data();
    void menuKeysRaiseTheCallMenuOnAnyKnockoutBox();
    void theMenuKeysOnAnOrderBoxHighlightTheFirstItem_data();
    void theMenuKeysOnAnOrderBoxHighlightTheFirstItem();
    void theDaysLateChangesByKeysAlone();
    void aMatchIsPlacedByHandByKeysAlone();

private:
    QAction* menuKeyAnswered(QWidget* target, CallMenu* menu, bool shiftF10);
    void start();
    // Presses the key where the keyboard is until it is on a widget the
    // test accepts; the presses it took, or -1 when it never got there.
    static int keyUntil(Qt::Key key, const std::function<bool(QWidget*)>& there);
    // The draws window brought up by its bar button, the event chosen in
    // its event list by keys.
    DrawsWindow* drawsShowing(int event);
    // The schedule window brought up by the bar button given (by the mouse,
    // not counted), its set-up tab in front with every category ticked.
    ScheduleWindow* scheduleSetUpTicked(QPushButton* barButton);

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
    PlayerWindow* player_ = nullptr;
};

namespace {
constexpr int MensSingles = 1, WomensRoundRobin = 2, MensDoubles = 3;

// The keys a director presses, counted: each press, each character typed.
struct Keys : KeyPresses {
    // The keys of each part of a step, told with the step.
    QStringList parts;
    int markedAt = 0;
    void mark(const QString& part) {
        parts << QStringLiteral("%1 %2").arg(part).arg(count - markedAt);
        markedAt = count;
    }
    void type(const QString& text) {
        count += static_cast<int>(text.size());
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    // Chooses a row of a drop-down list as a director does: the list
    // dropped down by F4, Home, Down to the row, Enter.
    bool choose(QComboBox* list, int row) {
        if (QApplication::focusWidget() != list)
            return false;
        press(Qt::Key_F4);
        QAbstractItemView* view = list->view();
        if (!QTest::qWaitFor([view] { return view->isVisible(); }))
            return false;
        ++count;
        QTest::keyClick(view, Qt::Key_Home);
        for (int d = 0; d < row; ++d) {
            ++count;
            QTest::keyClick(view, Qt::Key_Down);
        }
        ++count;
        QTest::keyClick(view, Qt::Key_Return);
        return QTest::qWaitFor([view] { return !view->isVisible(); }) &&
               list->currentIndex() == row;
    }
};
} // namespace

// Four men on the first round of a men's singles knock-out of eight lines,
// all checked in; two courts.
void TestKeysAlone::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{MensSingles, "Mens Singles", 0, 1}});
    fourMenOnAKnockout(app, MensSingles);
    layOutCourts(app, {{{1}, {2}}});
}

void TestKeysAlone::cleanup() {
    frame_.reset();
    player_ = nullptr;
    fx_.reset();
}

void TestKeysAlone::start() {
    startFrame(*fx_, frame_);
    player_ = frame_ ? frame_->player() : nullptr;
}

int TestKeysAlone::keyUntil(Qt::Key key, const std::function<bool(QWidget*)>& there) {
    for (int presses = 0; presses < 400; ++presses) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return -1;
        if (there(focus))
            return presses;
        QTest::keyClick(focus, key);
    }
    return -1;
}

DrawsWindow* TestKeysAlone::drawsShowing(int event) {
    QTest::mouseClick(player_->navBar->button(WinId::Draws), Qt::LeftButton);
    DrawsWindow* draws = drawsWindow(*fx_->app);
    if (!draws)
        return nullptr;
    showEvent(*draws, event);
    return draws->shownEvent() == event ? draws : nullptr;
}

ScheduleWindow* TestKeysAlone::scheduleSetUpTicked(QPushButton* barButton) {
    ScheduleWindow* schedule = scheduleOnItsSetupTab(*fx_->app, barButton);
    if (!schedule)
        return nullptr;
    for (QCheckBox* box : schedule->setup->categoryBoxes)
        if (box->isEnabled() && !box->isChecked())
            tick(box);
    return schedule;
}

// Presses the menu key (or Shift+F10) on `target` and answers the call menu
// as the director does: Enter on the item highlighted, Escape when none is.
// Gives the item that was highlighted (null when the menu never rose).
QAction* TestKeysAlone::menuKeyAnswered(QWidget* target, CallMenu* menu, bool shiftF10) {
    QPointer<QAction> highlighted;
    std::function<void()> answer = [&] {
        if (!menu->isVisible()) {
            QTimer::singleShot(0, menu, answer);
            return;
        }
        highlighted = menu->activeAction();
        QTest::keyClick(menu, highlighted ? Qt::Key_Return : Qt::Key_Escape);
        // The desktop gives the frame the front back once the menu is gone.
        QTimer::singleShot(0, frame_.get(), [this] { frame_->activateWindow(); });
    };
    QTimer::singleShot(0, menu, answer);
    if (shiftF10)
        QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
    else
        QTest::keyClick(target, Qt::Key_Menu);
    return highlighted.data();
}

void TestKeysAlone::menuKeysRaiseTheCallMenuOnAnyKnockoutBox_data() {
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("rights");
    QTest::addColumn<bool>("shiftF10");
    QTest::newRow("the menu key on the first name box") << 0 << 0 << false;
    QTest::newRow("Shift+F10 on the first name box") << 0 << 0 << true;
    QTest::newRow("the menu key on the second name box") << 1 << 0 << false;
    QTest::newRow("Shift+F10 on the second name box") << 1 << 0 << true;
    QTest::newRow("the menu key on the match box") << 0 << 1 << false;
    QTest::newRow("Shift+F10 on the match box") << 0 << 1 << true;
}

// On a name box as on the box the match's winner goes into, the menu key
// and Shift+F10 raise the call menu of the match with its first item
// highlighted; Enter chooses it and the call panel opens for that match;
// Escape gives the keyboard back to the sheet, on the match's box.
void TestKeysAlone::menuKeysRaiseTheCallMenuOnAnyKnockoutBox() {
    QFETCH(int, downs);
    QFETCH(int, rights);
    QFETCH(bool, shiftF10);
    start();
    DrawsWindow* draws = drawsShowing(MensSingles);
    QVERIFY(draws);
    KnockoutSheetView* sheet = draws->drawArea->knockoutSheet;
    QVERIFY(keyUntil(Qt::Key_Tab, [sheet](QWidget* w) { return w == sheet; }) >= 0);
    QCOMPARE(sheet->currentBox(), 800);
    for (int d = 0; d < downs; ++d)
        QTest::keyClick(sheet, Qt::Key_Down);
    for (int r = 0; r < rights; ++r)
        QTest::keyClick(sheet, Qt::Key_Right);
    QCOMPARE(sheet->currentBox(), rights ? 400 : 800 + 8 * downs);

    // The menu as the director meets it, answered by Enter on the item
    // highlighted (Escape when none is).
    CallMenu* menu = draws->matchBoxes->callMenu;
    QCOMPARE(menuKeyAnswered(sheet, menu, shiftF10), menu->nextAction);

    CallPanel* panel = draws->matchBoxes->callPanel;
    QVERIFY(panel->isVisible());
    QVERIFY(panel->callsNext());
    QCOMPARE(panel->firstEntry->text(), QStringLiteral("Al  Man1"));
    QCOMPARE(panel->secondEntry->text(), QStringLiteral("Al  Man2"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel->courtList));
    QTest::keyClick(panel->courtList, Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(sheet));
    QCOMPARE(sheet->currentBox(), 400);
    QVERIFY(fx_->dialogs.titles().isEmpty());
}

void TestKeysAlone::theMenuKeysOnAnOrderBoxHighlightTheFirstItem_data() {
    QTest::addColumn<bool>("shiftF10");
    QTest::newRow("the menu key") << false;
    QTest::newRow("Shift+F10") << true;
}

// On a round-robin sheet's order-of-play box too, the call menu raised by
// keys opens with its first item highlighted, and Enter chooses it.
void TestKeysAlone::theMenuKeysOnAnOrderBoxHighlightTheFirstItem() {
    QFETCH(bool, shiftF10);
    App& app = *fx_->app;
    defineEvents(app, {{WomensRoundRobin, "Womens RR", 1, 0}});
    std::vector<PlayerSpec> people;
    for (int n = 5; n <= 7; ++n) {
        people.push_back(entrant(n, QStringLiteral("Woman%1").arg(n), "Bea", "", 1, "Multiple",
                                 {WomensRoundRobin}));
        people.back().more.push_back({PD::CheckedIn, 1});
    }
    addPlayers(app, people);
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        makeRrSheet(events, WomensRoundRobin, 1, 3, 0);
        for (int p = 1; p <= 3; ++p)
            putRrEntry(events, WomensRoundRobin, 1, p,
                       {QStringLiteral("Bea  Woman%1").arg(p + 4), p + 4});
        events.set(Rows::rrSheetRow(WomensRoundRobin, 1), EV::RrSheetToPlay, 3);
        events.set(Rows::rrSheetRow(WomensRoundRobin, 1), EV::RrEventToPlay, 3);
        tx.commit();
    }
    start();
    QTest::mouseClick(player_->navBar->button(WinId::Draws), Qt::LeftButton);
    DrawsWindow* draws = drawsWindow(app);
    QVERIFY(draws);
    for (QCheckBox* category : draws->chooserPanel->categoryBoxes)
        if (category->isEnabled() && !category->isChecked())
            tick(category);
    showEvent(*draws, WomensRoundRobin);
    QCOMPARE(draws->shownEvent(), WomensRoundRobin);
    QLineEdit* box = draws->drawArea->sheet(1)->orderOfPlay->box(1);
    QVERIFY(keyUntil(Qt::Key_Backtab, [box](QWidget* w) { return w == box; }) >= 0);

    CallMenu* menu = draws->roundRobinBoxes->callMenu;
    QCOMPARE(menuKeyAnswered(box, menu, shiftF10), menu->nextAction);
    CallPanel* panel = draws->roundRobinBoxes->callPanel;
    QVERIFY(panel->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel->courtList));
    QTest::keyClick(panel->courtList, Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    QVERIFY(fx_->dialogs.titles().isEmpty());
}

// The late changes of a club day, each by keys alone from the window the
// director is in, each step's keys counted (and told): a woman entered late
// put on the second sheet of a round robin whose schedule was compiled; the
// schedule told to be compiled again, and compiled; a doubles partner
// replaced; a round-robin score entered and put right.
void TestKeysAlone::theDaysLateChangesByKeysAlone() {
    App& app = *fx_->app;
    defineEvents(app, {{WomensRoundRobin, "Womens RR", 1, 0}, {MensDoubles, "Mens Doubles", 2, 1}});
    std::vector<PlayerSpec> people;
    for (int n = 5; n <= 11; ++n)
        people.push_back(entrant(n, QStringLiteral("Woman%1").arg(n), "Bea", "", 1, "Multiple",
                                 {WomensRoundRobin}));
    for (int n = 12; n <= 16; ++n)
        people.push_back(entrant(n, QStringLiteral("Man%1").arg(n), "Cy", "", 0, "Multiple",
                                 {MensDoubles}, n == 16 ? 0 : (n % 2 ? n - 1 : n + 1)));
    for (PlayerSpec& p : people)
        p.more.push_back({PD::CheckedIn, 1});
    addPlayers(app, people);
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        // Women 5 to 10 on two sheets of three; woman 11 entered late.
        for (int sheet = 1; sheet <= 2; ++sheet) {
            makeRrSheet(events, WomensRoundRobin, sheet, 3, 0);
            for (int p = 1; p <= 3; ++p) {
                const int n = 4 + 3 * (sheet - 1) + p;
                putRrEntry(events, WomensRoundRobin, sheet, p,
                           {QStringLiteral("Bea  Woman%1").arg(n), n});
            }
        }
        for (int sheet = 1; sheet <= 2; ++sheet) {
            events.set(Rows::rrSheetRow(WomensRoundRobin, sheet), EV::RrSheetToPlay, 3);
            events.set(Rows::rrSheetRow(WomensRoundRobin, sheet), EV::RrEventToPlay, 6);
        }
        // Pairs 12 & 13 and 14 & 15; man 16 entered alone.
        makeKoDraw(events, MensDoubles, 4, 1, 2);
        putKoBox(events, MensDoubles, 4, 0, {"Cy  Man12", 12, "Cy  Man13", 13});
        putKoBox(events, MensDoubles, 4, 16, {"Cy  Man14", 14, "Cy  Man15", 15});
        events.set(Rows::koBlockRow(MensDoubles), EV::KoToPlay, 1);
        tx.commit();
    }
    start();
    QVERIFY(player_);

    // The day as it stood (by the mouse, not counted): every category listed
    // in the draws, the schedule of every event compiled.
    QTest::mouseClick(player_->navBar->button(WinId::Draws), Qt::LeftButton);
    DrawsWindow* draws = drawsWindow(app);
    QVERIFY(draws);
    for (QCheckBox* box : draws->chooserPanel->categoryBoxes)
        if (box->isEnabled() && !box->isChecked())
            tick(box);
    ScheduleWindow* schedule = scheduleSetUpTicked(draws->bar->button(WinId::PreShed));
    QVERIFY(schedule);
    QTabBar* pages = schedule->tabs->tabBar();
    choose(schedule->setup->courtsList, 2);
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(ScheduleWindow::AutoPage).center());
    QTest::mouseClick(schedule->autoTab->compileButton, Qt::LeftButton);
    const Table& sch = app.session.schedule();
    // Whether the automatic grid holds a match whose code has the text.
    const auto scheduled = [&sch](const QString& code) {
        for (int slot = 1; slot <= 300; ++slot)
            for (int court = 1; court <= 3; ++court)
                if (sch.text(Rows::schAutoRow(slot), Rows::schCourtField(court)).contains(code))
                    return true;
        return false;
    };
    QVERIFY(scheduled(QStringLiteral("E02-S2-")));
    QVERIFY(!scheduled(QStringLiteral("v4")));
    fx_->dialogs.clear();
    fx_->dialogs.answerAsEnter = true;
    QStringList counts;
    const auto told = [&](const QString& step, Keys& keys) {
        counts << QStringLiteral("%1: %2 keys (%3)")
                      .arg(step)
                      .arg(keys.count)
                      .arg(keys.parts.join(QStringLiteral(", ")));
    };
    const auto listed = [draws](int event) {
        const std::vector<int> events = draws->chooserPanel->listedEvents();
        return static_cast<int>(std::find(events.begin(), events.end(), event) - events.begin());
    };

    // 1. The late entry, from the schedule window.
    {
        Keys keys;
        QVERIFY(keys.until(Qt::Key_Backtab, schedule->navBar->button(WinId::Draws)));
        keys.press(Qt::Key_Space);
        keys.mark(QStringLiteral("to the draws by the bar"));
        QVERIFY(draws->isVisible());
        QVERIFY(keys.until(Qt::Key_Tab, draws->chooserPanel->chooser));
        QVERIFY(keys.choose(draws->chooserPanel->chooser, listed(WomensRoundRobin)));
        keys.mark(QStringLiteral("the event chosen"));
        QCOMPARE(draws->shownEvent(), WomensRoundRobin);
        QPushButton* add = draws->drawArea->sheet(2)->buttons->addEntryButton;
        QVERIFY(keys.until(Qt::Key_Tab, add));
        keys.press(Qt::Key_Space);
        keys.mark(QStringLiteral("to the sheet's Add Player/Entry"));
        AddPanel* panel = draws->addPanel;
        QVERIFY(panel->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel->entryList->combo));
        if (!panel->entryList->chosen())
            keys.press(Qt::Key_Down);
        QCOMPARE(panel->entryList->chosen().value_or(LateChanges::Item{}).number, 11);
        QVERIFY(keys.until(Qt::Key_Tab, panel->changeButton));
        keys.press(Qt::Key_Space);
        keys.mark(QStringLiteral("the entry chosen and added"));
        QVERIFY(!panel->isVisible());
        QCOMPARE(app.session.events().toInt(Rows::rrEntryRow(WomensRoundRobin, 2, 4),
                                            EV::RrPlayerNumber),
                 11);
        told(QStringLiteral("late round-robin entry"), keys);
    }

    // 2. The schedule window says the schedule must be compiled again, and
    // it is.
    {
        Keys keys;
        QVERIFY(keys.until(Qt::Key_Backtab, draws->bar->button(WinId::PreShed)));
        keys.press(Qt::Key_Space);
        keys.mark(QStringLiteral("to the schedule by the bar"));
        QVERIFY(schedule->isVisible());
        if (fx_->dialogs.titles().isEmpty() &&
            schedule->tabs->currentIndex() != ScheduleWindow::AutoPage)
            QVERIFY(false);
        // The box, closed by Enter.
        QCOMPARE(fx_->dialogs.titles(), QStringList{"No Player Found"});
        // It names the late entry's matches that no grid holds yet.
        const QString box = fx_->dialogs.messages().front().text;
        QVERIFY2(box.contains(QStringLiteral("of event 2")), qPrintable(box));
        keys.count += 1;
        QVERIFY(keys.until(Qt::Key_Tab, schedule->autoTab->compileButton));
        // The question before the schedule is replaced stands on Cancel: the
        // director moves to OK and presses Enter.
        fx_->dialogs.answers = {Dialogs::Answer::Ok};
        keys.press(Qt::Key_Space);
        keys.mark(QStringLiteral("the box and the compile (its question answered)"));
        QCOMPARE(fx_->dialogs.titles(), (QStringList{"No Player Found", "New Schedule"}));
        keys.count += 2;
        QVERIFY(scheduled(QStringLiteral("E02-S2-1v4")) || scheduled(QStringLiteral("E02-S2-4v1")));
        told(QStringLiteral("the box to compile again, and the compile"), keys);
    }
    fx_->dialogs.clear();

    // 3. Man 13 leaves; man 16 partners man 12 instead.
    {
        Keys keys;
        QVERIFY(keys.until(Qt::Key_Backtab, schedule->navBar->button(WinId::Draws)));
        keys.press(Qt::Key_Space);
        keys.mark(QStringLiteral("to the draws by the bar"));
        QVERIFY(keys.until(Qt::Key_Tab, draws->chooserPanel->chooser));
        QVERIFY(keys.choose(draws->chooserPanel->chooser, listed(MensDoubles)));
        keys.mark(QStringLiteral("the event chosen"));
        QCOMPARE(draws->shownEvent(), MensDoubles);
        QVERIFY(keys.until(Qt::Key_Tab, draws->drawArea->deletePartnerButton));
        keys.press(Qt::Key_Space);
        keys.mark(QStringLiteral("to Delete Partner"));
        DeletePanel* out = draws->deletePanel;
        QVERIFY(out->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(out->pairList->combo));
        while (out->pairList->chosen().value_or(LateChanges::Item{}).number != 12 &&
               keys.count < 200)
            keys.press(Qt::Key_Down);
        QVERIFY(keys.until(Qt::Key_Tab, out->playerList->combo));
        while (out->playerList->chosen().value_or(LateChanges::Item{}).number != 13 &&
               keys.count < 200)
            keys.press(Qt::Key_Down);
        QVERIFY(keys.until(Qt::Key_Tab, out->changeButton));
        keys.press(Qt::Key_Space);
        keys.mark(QStringLiteral("the member chosen and taken out"));
        keys.count += static_cast<int>(fx_->dialogs.titles().size());
        QVERIFY(!out->isVisible());
        QCOMPARE(app.session.events().toInt(Rows::koLineRow(MensDoubles, 0),
                                            Rows::koGroupBase(4) + EV::KoPartnerNumber),
                 0);
        const int outKeys = keys.count;
        QVERIFY(keys.until(Qt::Key_Backtab, draws->drawArea->addPartnerButton));
        keys.press(Qt::Key_Space);
        keys.mark(QStringLiteral("back to Add Partner"));
        AddPanel* in = draws->addPanel;
        QVERIFY(in->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(in->pairList->combo));
        while (in->pairList->chosen().value_or(LateChanges::Item{}).number != 12 &&
               keys.count < 300)
            keys.press(Qt::Key_Down);
        QVERIFY(keys.until(Qt::Key_Tab, in->playerList->combo));
        while (in->playerList->chosen().value_or(LateChanges::Item{}).number != 16 &&
               keys.count < 300)
            keys.press(Qt::Key_Down);
        QVERIFY(keys.until(Qt::Key_Tab, in->changeButton));
        keys.press(Qt::Key_Space);
        keys.mark(QStringLiteral("the pair and player chosen and added"));
        keys.count += static_cast<int>(fx_->dialogs.titles().size());
        QVERIFY(!in->isVisible());
        QCOMPARE(app.session.events().toInt(Rows::koLineRow(MensDoubles, 0),
                                            Rows::koGroupBase(4) + EV::KoPartnerNumber),
                 16);
        told(QStringLiteral("partner replaced (%1 keys out, %2 in)")
                 .arg(outKeys)
                 .arg(keys.count - outKeys),
             keys);
    }
    fx_->dialogs.clear();

    // 4. A score on the second sheet, 8-3 for position 1 against 2 (an
    // eight-game set), then put right to 8-4.
    {
        Keys keys;
        QVERIFY(keys.until(Qt::Key_Backtab, draws->chooserPanel->chooser));
        QVERIFY(keys.choose(draws->chooserPanel->chooser, listed(WomensRoundRobin)));
        keys.mark(QStringLiteral("the event chosen"));
        RoundRobinSheetPanel* sheet = draws->drawArea->sheet(2);
        QLineEdit* first = sheet->scoreCell(1, 3);
        QLineEdit* second = sheet->scoreCell(2, 2);
        QVERIFY(first && second);
        QVERIFY(keys.until(Qt::Key_Tab, first));
        keys.mark(QStringLiteral("to the first cell"));
        keys.type(QStringLiteral("8"));
        QVERIFY(keys.until(Qt::Key_Tab, second));
        keys.type(QStringLiteral("3"));
        keys.press(Qt::Key_Tab);
        keys.count += static_cast<int>(fx_->dialogs.titles().size());
        const auto stored = [&](int a, int b) {
            return app.session.events().text(Rows::rrEntryRow(WomensRoundRobin, 2, a),
                                             Rows::rrGamesField(b));
        };
        QCOMPARE(stored(1, 2), QStringLiteral("8"));
        QCOMPARE(stored(2, 1), QStringLiteral("3"));
        keys.mark(QStringLiteral("the two scores"));
        told(QStringLiteral("round-robin score entered"), keys);
        const QStringList before = fx_->dialogs.titles();
        Keys again;
        QVERIFY(again.until(Qt::Key_Backtab, second));
        again.type(QStringLiteral("4"));
        again.press(Qt::Key_Tab);
        again.count += static_cast<int>(fx_->dialogs.titles().size() - before.size());
        QCOMPARE(stored(1, 2), QStringLiteral("8"));
        QCOMPARE(stored(2, 1), QStringLiteral("4"));
        told(QStringLiteral("round-robin score put right"), again);
    }
    // The keys each step took, for whoever shortens them.
    for (const QString& count : counts)
        qInfo().noquote() << count;
    QVERIFY(fx_->dialogs.titles().isEmpty());
}

// On the manual schedule's tab, the event chosen by keys: Tab goes from the
// grid to the list of its matches to place and Shift+Tab back; Enter there
// places the list's current match in the grid's current cell, with the
// checks of a drop: a final before its semi-finals is refused and told, a
// taken cell takes nothing. The list lies inside the window and the frame,
// beside the grid.
void TestKeysAlone::aMatchIsPlacedByHandByKeysAlone() {
    App& app = *fx_->app;
    {
        // Schedules of two courts; the manual one of five time slots.
        TransactionGuard tx(app.session.db);
        Table& t = app.session.schedule();
        t.set(ScheduleSettings::GridCourtsRecord, SC::GridCourts, 2);
        t.set(ScheduleSettings::ManualRowsRecord, SC::ManualRows, 5);
        tx.commit();
    }
    start();
    QVERIFY(player_);
    // To the schedule's manual tab by the mouse (not counted), the men's
    // singles ticked on its set-up.
    ScheduleWindow* schedule = scheduleSetUpTicked(player_->navBar->button(WinId::PreShed));
    QVERIFY(schedule);
    QTabBar* pages = schedule->tabs->tabBar();
    QTest::mouseClick(pages, Qt::LeftButton, {},
                      pages->tabRect(ScheduleWindow::ManualPage).center());
    QCOMPARE(schedule->tabs->currentIndex(), int(ScheduleWindow::ManualPage));
    fx_->dialogs.clear();
    fx_->dialogs.answerAsEnter = true;
    ManualScheduleTab* manual = schedule->manualTab;
    ScheduleGrid* grid = manual->grid;
    ManualSelectionDialog* selection = schedule->manualSelection();
    QTRY_VERIFY(selection->isVisible());
    ScheduleGrid* list = selection->list;
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(frame_.get()));
    const Table& sch = app.session.schedule();
    QStringList counts;

    // The event chosen, and the list reached from the grid.
    Keys keys;
    QVERIFY(keys.until(Qt::Key_Tab, manual->eventChoice));
    QVERIFY(keys.choose(manual->eventChoice, 1));
    keys.mark(QStringLiteral("the event chosen"));
    QVERIFY(manual->eventChoice->currentText().startsWith(QStringLiteral("Event No.  01")));
    QVERIFY(selection->caption->text().startsWith(QStringLiteral("Event No.  01  Knock Out")));
    QVERIFY(keys.until(Qt::Key_Tab, grid));
    keys.mark(QStringLiteral("to the grid"));
    // Slot 1, court 1.
    keys.press(Qt::Key_Home, Qt::ControlModifier);
    keys.press(Qt::Key_Right);
    QCOMPARE(grid->currentIndex(), grid->cells()->cellIndex(1, 1));
    keys.press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
    keys.mark(QStringLiteral("to court 1 of slot 1, and on to the list"));

    // Where the list's first match stands: its round's column, its row.
    ScheduleGridModel* items = list->cells();
    int semiColumn = -1, finalColumn = -1;
    for (int c = 0; c < items->gridColumns(); ++c) {
        if (items->text(0, c) == QStringLiteral("R5"))
            semiColumn = c;
        if (items->text(0, c) == QStringLiteral("R6"))
            finalColumn = c;
    }
    QVERIFY(semiColumn >= 0 && finalColumn >= 0);
    QCOMPARE(items->text(1, semiColumn), QStringLiteral("M01"));
    QCOMPARE(items->text(1, finalColumn), QStringLiteral("M01"));
    // The final, before its semi-finals are placed: placed in slot 1.
    // Then the first semi-final into slot 2 is refused: it would be
    // played after the final.
    keys.press(Qt::Key_Home, Qt::ControlModifier);
    for (int c = 0; c < finalColumn; ++c)
        keys.press(Qt::Key_Right);
    QCOMPARE(list->currentIndex(), items->cellIndex(1, finalColumn));
    keys.press(Qt::Key_Return);
    keys.mark(QStringLiteral("the final chosen and placed"));
    QCOMPARE(sch.text(Rows::schManualRow(1), Rows::schCourtField(1)), QStringLiteral("E01-R6-M01"));
    QCOMPARE(grid->cells()->text(1, 1), QStringLiteral("E01-R6-M01"));
    QCOMPARE(items->text(1, finalColumn), QString());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
    QVERIFY(fx_->dialogs.titles().isEmpty());

    // Enter again on the emptied place, and on a taken cell: nothing.
    const auto before = [&sch] {
        std::vector<std::vector<QVariant>> out;
        for (int r = Rows::schManualRow(1); r <= 653; ++r)
            out.push_back(sch.rowValues(r));
        return out;
    };
    const auto placed = before();
    keys.press(Qt::Key_Return);
    for (int c = finalColumn; c > semiColumn; --c)
        keys.press(Qt::Key_Left);
    keys.press(Qt::Key_Return);
    QVERIFY(before() == placed);
    QVERIFY(fx_->dialogs.titles().isEmpty());
    QCOMPARE(items->text(1, semiColumn), QStringLiteral("M01"));

    // Back to the grid, down to slot 2, and the semi-final refused there.
    keys.press(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
    keys.press(Qt::Key_Down);
    QCOMPARE(grid->currentIndex(), grid->cells()->cellIndex(2, 1));
    keys.press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
    QCOMPARE(list->currentIndex(), items->cellIndex(1, semiColumn));
    keys.press(Qt::Key_Return);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Not Allowed"});
    QCOMPARE(fx_->dialogs.messages().front().text,
             QStringLiteral("You cannot play this match at this time.\nThe match that you are "
                            "placing is timed to play before or at the same time\nas another "
                            "match which must be played before the match you are placing.\n"
                            "The placeing of the match will be cancelled."));
    keys.count += 1;
    keys.mark(QStringLiteral("back to the grid, slot 2, the semi-final refused"));
    QVERIFY(before() == placed);
    QCOMPARE(items->text(1, semiColumn), QStringLiteral("M01"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
    counts << QStringLiteral("a match placed by hand: %1 keys (%2)")
                  .arg(keys.count)
                  .arg(keys.parts.join(QStringLiteral(", ")));
    qInfo().noquote() << counts.join(QLatin1Char('\n'));

    // The list stands in the window beside the grid, covering none of it,
    // inside the frame.
    const QRect listOnScreen(selection->mapToGlobal(QPoint(0, 0)), selection->size());
    const QRect gridOnScreen(grid->mapToGlobal(QPoint(0, 0)), grid->size());
    const QRect windowOnScreen(schedule->mapToGlobal(QPoint(0, 0)), schedule->size());
    QVERIFY(!listOnScreen.intersects(gridOnScreen));
    QVERIFY(windowOnScreen.contains(listOnScreen));
    QVERIFY(QRect(frame_->mapToGlobal(QPoint(0, 0)), frame_->size()).contains(listOnScreen));
}

CORVANE_TEST_MAIN(TestKeysAlone)
#include "tst_keysalone.moc"
