/*
 * Clicks the button bar shared by the main windows and checks which window comes up, what it
 * shows, which boxes appear and which help page is opened. The tests share a fixture with three
 * players, loaded windows and an installed help page, made anew by init() for each test and each
 * data row. Opened addresses are caught in opened_ instead of reaching a browser, and boxes are
 * recorded in the fixture's dialogs, so a test clears those records before the step it wants to
 * judge.
 */
#include "shell/Help.h"
#include "shell/NavBar.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/WidgetColours.h"
#include "windows/players/PlayerWindow.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/SavedSchedulesPanel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/setup/EventsListPreview.h"
#include "windows/setup/EventsPanel.h"
#include "windows/setup/SetupWindow.h"

#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

using namespace TestSupport;

// The navigation bar of the main windows and the help it opens.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void barButtons();
    void colouringLettersAsSettingEverySheet();
    void playerBarOpensTheSetupWindowWithCurrentValues();
    void setupOwnButtonDoesNothing();
    void anOwnButtonLeavesAnOpenPanelOpen_data();
    void anOwnButtonLeavesAnOpenPanelOpen();
    void halfEnteredNewPlayerKeepsTheWindow();
    void blankNewPlayerGoesWhenTheWindowIsLeft();
    void returningRestoresTheShownPlayer();
    void f1OpensTheHelpThroughTheBar();

    void helpOpensThePage_data();
    void helpOpensThePage();
    void missingHelpPageIsReported();
    void helpThatCannotBeOpenedIsReported();
    void helpPageIsInstalled();

private:
    std::unique_ptr<Fixture> fx_;
    // Not owned here: it comes from loadWindows() on fx_ and is good only as long as that fixture.
    PlayerWindow* p_ = nullptr;
    QList<QUrl> opened_;
};

// The dialogs are cleared last, so that boxes shown while the windows load are not counted against
// a test that expects none.
void TestNavigation::init() {
    fx_ = std::make_unique<Fixture>();
    addPlayers(*fx_->app, {{"Able", "Al", "", 0}, {"Best", "Bo", "", 1}, {"Cole", "Cy", "", 0}});
    opened_.clear();
    // Returning true reports the page as opened. The lambda holds this object, so opened_ must be
    // emptied for each test, as is done just above.
    fx_->app->openUrl = [this](const QUrl& url) {
        opened_ << url;
        return true;
    };
    installHelp(*fx_->app);
    p_ = loadWindows(*fx_);
    QVERIFY(p_);
    fx_->dialogs.clear();
}

// The window pointer is dropped before its fixture, so nothing is left pointing into a fixture
// that has gone.
void TestNavigation::cleanup() {
    p_ = nullptr;
    fx_.reset();
}

void TestNavigation::barButtons() {
    SetupWindow* s = setupWindow(*fx_->app);
    QVERIFY(s);
    // The captions are in index order, not in the order seen on the bar. A doubled ampersand is
    // how Qt writes a plain one in a button's text, and text() gives it back doubled.
    const QStringList captions = {"Player && Entry",  "Player && Event Reports",
                                  "Draws   Results",  "Times && Match Reports",
                                  "Courts Layout",    "Setup",
                                  "Schedule Matches", "HELP"};
    for (NavBar* bar : {p_->navBar, s->navBar}) {
        for (int i = 0; i < 8; ++i) {
            QPushButton* b = bar->buttons[static_cast<size_t>(i)];
            QCOMPARE(b->text(), captions[i]);
            // Every window, and the help, can be opened.
            QVERIFY(b->isEnabled());
        }
        // Left to right: player, draws, schedule, lists, times, courts, setup, help.
        const int order[] = {0, 2, 6, 1, 3, 4, 5, 7};
        // Each button is compared with its left neighbour by way of the order above: for k = 2,
        // button 2 must lie to the left of button 6.
        for (int k = 1; k < 8; ++k)
            QVERIFY(bar->buttons[static_cast<size_t>(order[k - 1])]->x() <
                    bar->buttons[static_cast<size_t>(order[k])]->x());
    }
    // A window's line has the same index as its button, 0 for the player window and 5 for the
    // set-up. isVisibleTo() leaves aside whether the window itself is shown, so this holds for a
    // hidden one too.
    QVERIFY(p_->navBar->lines[0]->isVisibleTo(p_));
    QVERIFY(s->navBar->lines[5]->isVisibleTo(s));
    // On the set-up window's bar only its own button, 5, is expected in the current window's
    // colour; button 0, the player window's, has the panel colour.
    QCOMPARE(WidgetColours::backColour(s->navBar->buttons[5]),
             fx_->app->shared.currentWindowColour);
    QCOMPARE(WidgetColours::backColour(s->navBar->buttons[0]), fx_->app->shared.panelColour);
}

// The bar colours its buttons with the colours and the lettering they get
// when every button's style sheet is set at every colouring, before its
// window is first shown and after, in a window of a font of its own.
void TestNavigation::colouringLettersAsSettingEverySheet() {
    // Two windows alike in font and size, so that a difference in lettering can come only from how
    // their bars were coloured.
    QWidget window;
    QWidget reference;
    for (QWidget* w : {&window, &reference}) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(9);
        w->setFont(f);
        w->resize(1400, 60);
    }
    NavBar bar(fx_->app->windows(), &window);
    NavBar everySheet(fx_->app->windows(), &reference);
    const qint64 current = 0xC0FFFF;
    const qint64 others = 0xFFFFF0;
    // Takes both bars through the same step and compares them button by button. On the reference
    // every button gets the common colour first and the chosen one its own colour after that, so
    // its sheet is set twice. A failed compare leaves only this lambda, and the later steps still
    // run.
    auto colour = [&](int index, qint64 own, qint64 rest) {
        bar.colour(index, own, rest);
        for (QPushButton* b : everySheet.buttons)
            WidgetColours::setBackColour(b, rest);
        WidgetColours::setBackColour(everySheet.buttons[static_cast<size_t>(index)], own);
        for (size_t i = 0; i < bar.buttons.size(); ++i) {
            QCOMPARE(bar.buttons[i]->font().toString(), everySheet.buttons[i]->font().toString());
            QCOMPARE(bar.buttons[i]->styleSheet(), everySheet.buttons[i]->styleSheet());
            QCOMPARE(WidgetColours::backColour(bar.buttons[i]),
                     i == static_cast<size_t>(index) ? own : rest);
        }
    };
    // Shows or hides both windows together, since lettering depends on whether a window has been
    // shown; waiting for exposure makes sure the showing has taken effect before the next
    // colouring.
    auto show = [&](bool on) {
        window.setVisible(on);
        reference.setVisible(on);
        if (on) {
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(QTest::qWaitForWindowExposed(&reference));
        }
    };
    // The repeat changes no colour but is still a step: the reference sets all its sheets again,
    // and the bar must end with the same fonts.
    colour(4, current, others);
    colour(4, current, others);
    show(true);
    // Kept to prove that the comparison has something to find: if setting the sheets again left
    // the font as it was, a bar that ignored the repeat would pass unnoticed.
    const QString first = everySheet.buttons[4]->font().toString();
    colour(4, current, others);
    // Set again once shown, the sheets change the lettering.
    QVERIFY(everySheet.buttons[0]->font().toString() != first);
    colour(4, current, others);
    colour(2, current, others);
    // The same button with the two colours exchanged, so every button changes although the index
    // does not.
    colour(2, others, current);
    show(false);
    // Coloured while hidden after having been shown, a different state from never shown, then
    // shown and coloured once more.
    colour(5, current, others);
    show(true);
    colour(5, current, others);
}

void TestNavigation::playerBarOpensTheSetupWindowWithCurrentValues() {
    SetupWindow* s = setupWindow(*fx_->app);
    s->hide();
    // Changed in the table after the window was loaded, so the field can show 14 only if opening
    // the window reads the table again.
    fx_->app->session.entryFees().set(0, EF::NumberOfCourts, 14);
    QTest::mouseClick(p_->navBar->buttons[5], Qt::LeftButton);
    QVERIFY(s->isVisible());
    QCOMPARE(s->eventsPanel->numberOfCourtsEdit->text(), QStringLiteral("14"));
    // The window's fill is over once it is shown; the other windows' loading
    // is not its concern.
    QVERIFY(!s->loading());
    QVERIFY(!fx_->app->shared.loading);
    QVERIFY(p_->navBar->lines[0]->isVisibleTo(p_));
    QVERIFY(fx_->dialogs.shown.empty());
}

void TestNavigation::setupOwnButtonDoesNothing() {
    SetupWindow* s = setupWindow(*fx_->app);
    fx_->app->session.entryFees().set(0, EF::NumberOfCourts, 14);
    QTest::mouseClick(s->navBar->buttons[5], Qt::LeftButton);
    // The table says 14 but the field keeps the 10 it was loaded with: the window's own button
    // does not fill it again.
    QCOMPARE(s->eventsPanel->numberOfCourtsEdit->text(), QStringLiteral("10"));
    QVERIFY(!fx_->app->shared.loading);
    // Still the same window object, not one made anew.
    QCOMPARE(setupWindow(*fx_->app), s);
}

void TestNavigation::anOwnButtonLeavesAnOpenPanelOpen_data() {
    QTest::addColumn<WinId>("window");
    QTest::newRow("set-up, the events list preview open") << WinId::Setup;
    QTest::newRow("schedule, a name typed in the saved schedules") << WinId::PreShed;
}

// The window's own button does nothing at all, a panel open or not: the
// set-up's preview stays open, and the schedule's saved schedules with a
// name typed ask nothing and stay open with the name.
void TestNavigation::anOwnButtonLeavesAnOpenPanelOpen() {
    QFETCH(WinId, window);
    App& app = *fx_->app;
    QWidget* panel = nullptr;
    NavBar* bar = nullptr;
    QLineEdit* typed = nullptr;
    if (window == WinId::Setup) {
        SetupWindow* s = setupWindow(app);
        QVERIFY(s);
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        // Runs events until the loading flag is down, so that the click below does not fall into a
        // fill.
        QTRY_VERIFY(!app.shared.loading);
        QTest::mouseClick(s->eventsPanel->eventsListButton, Qt::LeftButton);
        panel = s->eventsListPreview;
        bar = s->navBar;
    } else {
        QVERIFY(app.windows().show(WinId::PreShed));
        ScheduleWindow* w = scheduleWindow(app);
        QVERIFY(w);
        // A finish still waiting on its timer is run now, so the panel is opened on a window whose
        // start-up is done.
        if (w->finishTimer.isActive())
            w->finishStartUp();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
        QTest::mouseClick(w->autoTab->selectScheduleButton, Qt::LeftButton);
        panel = w->savedSchedules;
        typed = w->savedSchedules->nameEdit;
        QTest::keyClicks(typed, QStringLiteral("Sunday"));
        bar = w->navBar;
    }
    QVERIFY(panel->isVisible());
    fx_->dialogs.clear();
    QTest::mouseClick(bar->button(window), Qt::LeftButton);
    QVERIFY(panel->isVisible());
    QVERIFY(fx_->dialogs.shown.empty());
    // Null in the set-up row, where nothing is typed.
    if (typed)
        QCOMPARE(typed->text(), QStringLiteral("Sunday"));
}

// One typed letter of a surname is enough to tell this case from the blank one: the Save button
// becomes enabled, and leaving is refused with a box instead of dropping the row.
void TestNavigation::halfEnteredNewPlayerKeepsTheWindow() {
    SetupWindow* s = setupWindow(*fx_->app);
    s->hide();
    QTest::mouseClick(p_->newButton, Qt::LeftButton);
    QTest::keyClicks(p_->details->detailEdits[Detail::Surname], QStringLiteral("Dunn"));
    QVERIFY(p_->saveButton->isEnabled());
    fx_->dialogs.clear();
    // The box waits with no transaction open: a press of the bar is none.
    std::vector<int> depths;
    // Runs while a box is up and notes how many transactions are open at that moment. Comparing
    // the whole list with {0} checks two things, that it ran exactly once and that the depth was
    // 0.
    fx_->dialogs.whileMessageShown = [&] {
        depths.push_back(fx_->app->session.db.transactionDepth());
    };
    QTest::mouseClick(p_->navBar->buttons[5], Qt::LeftButton);
    // The hook refers to the local list, so it is taken out before the list can go.
    fx_->dialogs.whileMessageShown = nullptr;
    QCOMPARE(depths, std::vector<int>{0});
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Fisish Add a New Player"));
    QCOMPARE(shown[0].text, QStringLiteral("You must finish adding a new player and then press\n"
                                           "\"Save Player & Sort  [ F6 ]\"\n"
                                           "Before opening a different window."));
    QVERIFY(!s->isVisible());
    // The help is let through.
    fx_->dialogs.clear();
    QTest::mouseClick(p_->navBar->buttons[7], Qt::LeftButton);
    QVERIFY(fx_->dialogs.shown.empty());
    QCOMPARE(opened_.size(), 1);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Dunn"));
}

// Pressing New adds a row to the table at once. With nothing typed, Save stays disabled, and
// leaving by the bar removes that row without asking, so the count returns to its value before.
void TestNavigation::blankNewPlayerGoesWhenTheWindowIsLeft() {
    const int before = fx_->app->session.players().rowCount();
    QTest::mouseClick(p_->newButton, Qt::LeftButton);
    QCOMPARE(fx_->app->session.players().rowCount(), before + 1);
    QVERIFY(!p_->saveButton->isEnabled());
    QTest::mouseClick(p_->navBar->buttons[5], Qt::LeftButton);
    QVERIFY(fx_->dialogs.messages().empty());
    QVERIFY(setupWindow(*fx_->app)->isVisible());
    QCOMPARE(fx_->app->session.players().rowCount(), before);
    QVERIFY(p_->newButton->isEnabled());
}

void TestNavigation::returningRestoresTheShownPlayer() {
    SetupWindow* s = setupWindow(*fx_->app);
    SharedState& shared = fx_->app->shared;
    // Row 2 is Cole, the third player added in init(), as rows count from 0. The number, not the
    // row, is what is remembered on leaving.
    const int cole = fx_->app->session.players().toInt(2, PD::PlayerNumber);
    shared.pickedPlayerNumber = cole;
    p_->showPickedPlayer();
    QCOMPARE(shared.shownPlayerRow, 2);
    QTest::mouseClick(p_->navBar->buttons[5], Qt::LeftButton);
    QCOMPARE(shared.playerNumberOnLeaving, cole);
    // Points the shown row at Able, so that coming back to row 2 shows the player was found again
    // by the remembered number.
    shared.shownPlayerRow = 0;
    QTest::mouseClick(s->navBar->buttons[0], Qt::LeftButton);
    QCOMPARE(shared.shownPlayerRow, 2);
    QVERIFY(p_->isVisible());
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Cole"));
}

// The key goes to the surname field in the middle of a new player's entry, the state in which the
// set-up button is refused; the help must open once and without a box.
void TestNavigation::f1OpensTheHelpThroughTheBar() {
    QTest::mouseClick(p_->newButton, Qt::LeftButton);
    QTest::keyClicks(p_->details->detailEdits[Detail::Surname], QStringLiteral("Dunn"));
    fx_->dialogs.clear();
    p_->show();
    // The keys of the window in front.
    p_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p_));
    QLineEdit* surname = p_->details->detailEdits[Detail::Surname];
    surname->setFocus();
    QTest::keyClick(surname, Qt::Key_F1);
    QVERIFY(fx_->dialogs.shown.empty());
    QCOMPARE(opened_.size(), 1);
}

void TestNavigation::helpOpensThePage_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("opens");
    QTest::newRow("help file") << 0 << true;
    QTest::newRow("browser") << 1 << true;
    QTest::newRow("any other value") << 2 << false;
}

void TestNavigation::helpOpensThePage() {
    QFETCH(int, mode);
    QFETCH(bool, opens);
    // The mode is the flag of option row 7: 0 and 1 both open the same page, while 2 opens nothing
    // and shows no box either.
    fx_->app->session.entryFees().set(Rows::optionRow(7), EF::OptionFlag, mode);
    QTest::mouseClick(p_->navBar->buttons[7], Qt::LeftButton);
    QVERIFY(fx_->dialogs.shown.empty());
    QCOMPARE(opened_.size(), opens ? 1 : 0);
    // With nothing opened the list is empty and must not be indexed.
    if (opens)
        QCOMPARE(opened_[0],
                 QUrl::fromLocalFile(QDir(fx_->folder()).filePath("html5/corvane.htm")));
}

void TestNavigation::missingHelpPageIsReported() {
    // The checked removal also proves that init() had installed the page. The click must then
    // notice the gap before openUrl is called, as opened_ stays empty.
    QVERIFY(QFile::remove(QDir(fx_->folder()).filePath("html5/corvane.htm")));
    QTest::mouseClick(p_->navBar->buttons[7], Qt::LeftButton);
    QVERIFY(opened_.isEmpty());
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("No Help"));
    QVERIFY(shown[0].text.contains(QStringLiteral("corvane.htm")));
}

void TestNavigation::helpThatCannotBeOpenedIsReported() {
    // Takes the place of the recorder from init() and reports failure with the page itself
    // present; the box has the same title as for a missing page.
    fx_->app->openUrl = [](const QUrl&) { return false; };
    openHelp(*fx_->app);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"No Help"});
}

void TestNavigation::helpPageIsInstalled() {
    const QString page = QDir(fx_->folder()).filePath("html5/corvane.htm");
    // The shipped page is read from the program's built-in resources and compared with the
    // installed one byte for byte.
    QFile shipped(QStringLiteral(":/help/corvane.htm"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray content = shipped.readAll();
    QVERIFY(content.contains("Setting up a tournament"));
    QCOMPARE(fileBytes(page), content);
    // An old or damaged page is replaced by the one shipped.
    {
        // Opening for writing empties the page first, and the end of the block closes it, so
        // installHelp() finds just these words there.
        QFile f(page);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old page");
    }
    installHelp(*fx_->app);
    QCOMPARE(fileBytes(page), content);
}

CORVANE_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
