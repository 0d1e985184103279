#include "app/MainWindow.h"
#include "platform/Database.h"
#include "shell/NavBar.h"
#include "shell/WindowStack.h"
#include "support/TestSupport.h"
#include "tournament/entries/EventEntries.h"
#include "tournament/players/PlayerRecords.h"
#include "tournament/store/Fields.h"
#include "tournament/store/FileLock.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"
#include "tournament/store/Session.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/EntriesPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/players/StartupPanel.h"
#include "windows/setup/DatabasePanel.h"
#include "windows/setup/SetupWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

using namespace TestSupport;

// Where the keyboard is when the director arrives at the player window (the
// program started, the start-up panel put away, the window brought up by
// its bar, another database opened), and what a word typed there does: it
// looks a player up and changes no record. The start-up panel never takes
// the keyboard from a director already at work.
class TestTypingOnArrival : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aWordTypedOnArrivalFindsThePlayerAndChangesNothing_data();
    void aWordTypedOnArrivalFindsThePlayerAndChangesNothing();
    void typingWhileTheStartUpPanelRunsKeepsEveryLetter_data();
    void typingWhileTheStartUpPanelRunsKeepsEveryLetter();
    void closeShowsItHasTheKeyboard();
    void onlyADeliberateShiftChecksInFromTheDropDownList();
    void afterASaveTheKeyboardIsOnTheSearch();
    void theFrameRestoredLeavesTheKeyboardWhereItWas();
    void afterADeleteTheKeyboardIsOnTheSearch();
    void aFileWithoutPlayersGivesTheKeyboardToAddANewPlayer();
    void aReturnRefusedLeavesTheDirectorOnHisFile();
    void aChoiceWhileTheRecordLoadsIsStoredOrShownAsStored_data();
    void aChoiceWhileTheRecordLoadsIsStoredOrShownAsStored();

private:
    // Starts the frame as the program starts, shown and active. With
    // `holdPanel` the start-up panel's progress stands still from the
    // start, to be moved on by the test with the panel's own step.
    void start(bool holdPanel = false);
    // The window of the bar button in front, once the bar has brought it up.
    QWidget* inFront() const;
    // The players' records as the file holds them.
    std::vector<QVariantList> storedPlayers() const;
    // The Setup window brought up by the bar, its database page shown and
    // its loading ended.
    SetupWindow* databasePage();
    // The player window in front after a database switch, its start-up
    // work done as the program does it.
    void settleAfterSwitch();
    // A copy of the tournament file in another folder.
    QString copyOfTheFile();

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
    std::unique_ptr<QTemporaryDir> other_;
};

namespace {
constexpr int Reid = 3, Wilson = 4;

enum class Arrival {
    StartUp,
    StartUpAfterFirstPick,
    StartUpClose,
    StartUpEscape,
    StartUpTypedAtClose,
    Bar,
    BarAfterSurname,
    OpenADatabase,
    OpenADatabaseFromItsDialog,
    ReturnToDefault
};

// The control that looks a player up as letters are typed, in the list
// style shown.
QWidget* typingControlOf(PlayerWindow* player) {
    PlayerSearchPanel* search = player->search;
    if (search->shownList() == search->typeAheadList)
        return search->typeAheadEdit;
    return search->shownList();
}

// Types the word where the keyboard is, as a person does: Shift held down
// for each capital letter (the keyboard's state, as the search list reads
// it, says so while the letter is pressed), then Enter.
void typeSearch(PlayerWindow* player, const QString& word) {
    bool shift = false;
    PlayerSearchPanel* search = player->search;
    const auto keyboard = search->keyboardState;
    search->keyboardState = [&shift] { return shift ? Qt::ShiftModifier : Qt::NoModifier; };
    for (const QChar c : word) {
        shift = c.isUpper();
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1(),
                        shift ? Qt::ShiftModifier : Qt::NoModifier);
    }
    shift = false;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    search->keyboardState = keyboard;
}

QString describe(const QWidget* w) {
    if (!w)
        return QStringLiteral("none");
    QString text = w->property("text").toString();
    return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" \"") + text +
           QStringLiteral("\" ") + w->objectName();
}
} // namespace

// Four men in name order: Anderson, Jones, Reid, Wilson; one event.
void TestTypingOnArrival::init() {
    fx_ = std::make_unique<Fixture>();
    other_ = std::make_unique<QTemporaryDir>();
    App& app = *fx_->app;
    defineEvents(app, {{1, "Mens Singles", 0, 1}});
    addPlayers(app, {entrant(1, "Anderson", "Al", "", 0, "Multiple", {1}),
                     entrant(2, "Jones", "Jo", "", 0, "Multiple", {1}),
                     entrant(Reid, "Reid", "Rob", "", 0, "Multiple", {1}),
                     entrant(Wilson, "Wilson", "Will", "", 0, "Multiple", {1})});
}

void TestTypingOnArrival::cleanup() {
    frame_.reset();
    fx_.reset();
    other_.reset();
}

void TestTypingOnArrival::start(bool holdPanel) {
    App& app = *fx_->app;
    app.session.close();
    frame_ = std::make_unique<MainWindow>(app);
    QVERIFY(frame_->start());
    PlayerWindow* player = frame_->player();
    QVERIFY(player);
    // Nothing has run of the panel's progress yet.
    if (holdPanel)
        player->startup->progressTimer.stop();
    // Nor of the start-up's pick of the first player, which a test makes by
    // its handler where it wants it, so that no run depends on how long the
    // frame took to show.
    player->startupPickTimer.stop();
    frame_->show();
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    QTRY_VERIFY(app.windows().isLoaded(WinId::Draws));
    QCoreApplication::processEvents();
}

QWidget* TestTypingOnArrival::inFront() const {
    return frame_->stack()->currentWindow();
}

std::vector<QVariantList> TestTypingOnArrival::storedPlayers() const {
    return fileRows(fx_->app->session.dbFile,
                    QStringLiteral("SELECT * FROM PlayerData ORDER BY PlayerNumber"));
}

QString TestTypingOnArrival::copyOfTheFile() {
    fx_->app->session.close();
    const QString copy = QDir(other_->path()).filePath(QStringLiteral("Spring.mdb"));
    if (!QFile::copy(fx_->dbPath(), copy))
        return QString();
    return copy;
}

SetupWindow* TestTypingOnArrival::databasePage() {
    App& app = *fx_->app;
    PlayerWindow* player = playerWindow(app);
    if (!player)
        return nullptr;
    QTest::mouseClick(player->navBar->button(WinId::Setup), Qt::LeftButton);
    SetupWindow* setup = setupWindow(app);
    if (!setup || inFront() != setup)
        return nullptr;
    // Its buttons act once its loading has ended.
    if (!QTest::qWaitFor([&app] { return !app.shared.loading; }))
        return nullptr;
    setup->tabs->setCurrentWidget(setup->databasePanel);
    return setup;
}

void TestTypingOnArrival::settleAfterSwitch() {
    App& app = *fx_->app;
    PlayerWindow* player = playerWindow(app);
    QVERIFY(player);
    QCOMPARE(inFront(), static_cast<QWidget*>(player));
    // The set-up window is made behind once the player window is painted.
    QTRY_VERIFY(app.windows().isLoaded(WinId::Setup));
    player->startupPickTimer.stop();
    QTRY_VERIFY(!app.shared.loading);
    QCoreApplication::processEvents();
}

void TestTypingOnArrival::aWordTypedOnArrivalFindsThePlayerAndChangesNothing_data() {
    QTest::addColumn<Arrival>("arrival");
    // 0 automatic, 1 the drop-down list, 2 the table, 3 the table with its
    // typing box.
    QTest::addColumn<int>("listStyle");
    QTest::newRow("start-up, automatic list") << Arrival::StartUp << 0;
    QTest::newRow("start-up, drop-down list") << Arrival::StartUp << 1;
    QTest::newRow("start-up, table") << Arrival::StartUp << 2;
    QTest::newRow("start-up, table with its typing box") << Arrival::StartUp << 3;
    QTest::newRow("start-up, after its first pick") << Arrival::StartUpAfterFirstPick << 0;
    QTest::newRow("start-up, after its first pick, drop-down list")
        << Arrival::StartUpAfterFirstPick << 1;
    QTest::newRow("start-up, after its first pick, table") << Arrival::StartUpAfterFirstPick << 2;
    QTest::newRow("start-up, after its first pick, table with its typing box")
        << Arrival::StartUpAfterFirstPick << 3;
    QTest::newRow("start-up panel: CLOSE") << Arrival::StartUpClose << 0;
    QTest::newRow("start-up panel: CLOSE, drop-down list") << Arrival::StartUpClose << 1;
    QTest::newRow("start-up panel: CLOSE, table") << Arrival::StartUpClose << 2;
    QTest::newRow("start-up panel: CLOSE, table with its typing box") << Arrival::StartUpClose << 3;
    QTest::newRow("start-up panel: CLOSE, a surname typed at it")
        << Arrival::StartUpTypedAtClose << 0;
    QTest::newRow("start-up panel: CLOSE, a surname typed at it, drop-down list")
        << Arrival::StartUpTypedAtClose << 1;
    QTest::newRow("start-up panel: CLOSE, a surname typed at it, table")
        << Arrival::StartUpTypedAtClose << 2;
    QTest::newRow("start-up panel: CLOSE, a surname typed at it, table with its typing box")
        << Arrival::StartUpTypedAtClose << 3;
    QTest::newRow("start-up panel: Escape") << Arrival::StartUpEscape << 0;
    QTest::newRow("start-up panel: Escape, drop-down list") << Arrival::StartUpEscape << 1;
    QTest::newRow("bar") << Arrival::Bar << 0;
    QTest::newRow("bar, drop-down list") << Arrival::Bar << 1;
    QTest::newRow("bar, table") << Arrival::Bar << 2;
    QTest::newRow("bar, table with its typing box") << Arrival::Bar << 3;
    QTest::newRow("bar, after Surname was clicked") << Arrival::BarAfterSurname << 0;
    QTest::newRow("bar, after Surname was clicked, drop-down list")
        << Arrival::BarAfterSurname << 1;
    QTest::newRow("Open a Database") << Arrival::OpenADatabase << 0;
    QTest::newRow("Open a Database, drop-down list") << Arrival::OpenADatabase << 1;
    QTest::newRow("Open a Database, table") << Arrival::OpenADatabase << 2;
    QTest::newRow("Open a Database, its dialog taking the keyboard")
        << Arrival::OpenADatabaseFromItsDialog << 0;
    QTest::newRow("Open a Database, its dialog taking the keyboard, table with its typing box")
        << Arrival::OpenADatabaseFromItsDialog << 3;
    QTest::newRow("return to the default database") << Arrival::ReturnToDefault << 0;
    QTest::newRow("return to the default database, drop-down list")
        << Arrival::ReturnToDefault << 1;
}

// The director arrives and types "Reid" at once, without a click, Shift
// held for the capital, and Enter: the search finds Reid, whose record the
// window shows, and no record of the file has changed (nobody checked in or
// out by the letters of a search).
void TestTypingOnArrival::aWordTypedOnArrivalFindsThePlayerAndChangesNothing() {
    QFETCH(Arrival, arrival);
    QFETCH(int, listStyle);
    App& app = *fx_->app;
    Table& ef = app.session.entryFees();
    ef.set(Rows::ListStyleRow, EF::PlayerListStyle, listStyle);
    const bool panelWaits = arrival == Arrival::StartUpClose || arrival == Arrival::StartUpEscape ||
                            arrival == Arrival::StartUpTypedAtClose;
    ef.set(Rows::Settings, EF::SplashAutoClose, panelWaits ? 0 : 1);
    QString copy;
    if (arrival == Arrival::OpenADatabase || arrival == Arrival::OpenADatabaseFromItsDialog ||
        arrival == Arrival::ReturnToDefault) {
        copy = copyOfTheFile();
        QVERIFY(!copy.isEmpty());
    }
    start();
    PlayerWindow* player = playerWindow(app);
    // The panel closes itself unless it waits for CLOSE.
    if (!panelWaits)
        QTRY_VERIFY(player->startup->isHidden());
    switch (arrival) {
    case Arrival::StartUp:
        break;
    case Arrival::StartUpAfterFirstPick:
        // The start-up's own pick of the first player comes, as its timer
        // brings it a second after the start, before the director's first
        // key.
        player->onStartupPickTimeout();
        QCOMPARE(app.shared.shownPlayerNumber, 1);
        break;
    case Arrival::StartUpClose:
    case Arrival::StartUpEscape: {
        // Untouched, the keyboard goes to CLOSE once the panel waits for it.
        QPushButton* close = player->startup->closeButton;
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(close));
        QTest::keyClick(close, arrival == Arrival::StartUpClose ? Qt::Key_Return : Qt::Key_Escape);
        QVERIFY(player->startup->isHidden());
        break;
    }
    case Arrival::StartUpTypedAtClose:
        // The director begins typing once CLOSE has the keyboard: its first
        // letter puts the panel away and is the search's, as the rest are.
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(player->startup->closeButton));
        break;
    case Arrival::Bar:
    case Arrival::BarAfterSurname: {
        // Jones looked up first: the search shows his surname.
        const std::vector<QVariantList> beforeJones = storedPlayers();
        typeSearch(player, QStringLiteral("Jones"));
        QCOMPARE(app.shared.shownPlayerNumber, 2);
        QCOMPARE(storedPlayers(), beforeJones);
        if (arrival == Arrival::BarAfterSurname) {
            QLineEdit* surname = player->details->detailEdits[Detail::Surname];
            QTest::mouseClick(surname, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(surname));
        }
        QTest::mouseClick(player->navBar->button(WinId::Draws), Qt::LeftButton);
        QWidget* draws = app.windows().loaded(WinId::Draws);
        QCOMPARE(inFront(), draws);
        QTest::mouseClick(NavBar::of(draws)->button(WinId::Player), Qt::LeftButton);
        QCOMPARE(inFront(), static_cast<QWidget*>(player));
        break;
    }
    case Arrival::OpenADatabase:
    case Arrival::OpenADatabaseFromItsDialog:
    case Arrival::ReturnToDefault: {
        SetupWindow* setup = databasePage();
        QVERIFY(setup);
        fx_->dialogs.files.push_back(copy);
        // The platform's file dialog, a window of its own, takes the
        // keyboard from the frame, which has it back only once the file has
        // been opened and its player window shown.
        if (arrival == Arrival::OpenADatabaseFromItsDialog)
            fx_->dialogs.whileFileDialogShown = [] {
                QWidget dialog;
                dialog.show();
                dialog.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&dialog));
            };
        QTest::mouseClick(setup->databasePanel->openDatabaseButton, Qt::LeftButton);
        QCOMPARE(app.session.dbFile, copy);
        settleAfterSwitch();
        if (arrival == Arrival::OpenADatabase)
            break;
        if (arrival == Arrival::OpenADatabaseFromItsDialog) {
            // The dialog closed, the frame has the keyboard back.
            frame_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
            break;
        }
        setup = databasePage();
        QVERIFY(setup);
        QTest::mouseClick(setup->databasePanel->returnToDefaultButton, Qt::LeftButton);
        QCOMPARE(app.session.dbFile, fx_->dbPath());
        settleAfterSwitch();
        player = playerWindow(app);
        break;
    }
    }
    QVERIFY(fx_->dialogs.messages().empty());
    QCOMPARE(inFront(), static_cast<QWidget*>(player));
    QWidget* typing = typingControlOf(player);
    if (arrival != Arrival::StartUpTypedAtClose) {
        QVERIFY(player->startup->isHidden());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus == typing, qPrintable(describe(focus)));
    }

    const std::vector<QVariantList> before = storedPlayers();
    typeSearch(player, QStringLiteral("Reid"));
    QVERIFY(player->startup->isHidden());
    QCOMPARE(QApplication::focusWidget(), typing);
    QCOMPARE(app.shared.shownPlayerNumber, Reid);
    QCOMPARE(player->details->surname(), QStringLiteral("Reid"));
    QCOMPARE(storedPlayers(), before);
    QVERIFY(fx_->dialogs.messages().empty());
    // Surname takes the keyboard when the director goes there.
    QLineEdit* surname = player->details->detailEdits[Detail::Surname];
    QTest::mouseClick(surname, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(surname));
}

void TestTypingOnArrival::typingWhileTheStartUpPanelRunsKeepsEveryLetter_data() {
    QTest::addColumn<bool>("clickTown");
    QTest::addColumn<bool>("autoClose");
    QTest::addColumn<bool>("wheelFirst");
    QTest::newRow("Town clicked, CLOSE waits") << true << false << false;
    QTest::newRow("Town clicked, the panel closes itself") << true << true << false;
    QTest::newRow("a surname typed at once, CLOSE waits") << false << false << false;
    QTest::newRow("the list turned by the wheel, then a surname typed") << false << false << true;
}

// The director clicks into Town (or types a surname at once, or turns the
// wheel over the list first) while the start-up panel's progress runs, and
// goes on typing while it ends: every letter is kept, CLOSE (shown) leaves
// the keyboard where the director works, and Escape then puts the panel
// away.
void TestTypingOnArrival::typingWhileTheStartUpPanelRunsKeepsEveryLetter() {
    QFETCH(bool, clickTown);
    QFETCH(bool, autoClose);
    QFETCH(bool, wheelFirst);
    App& app = *fx_->app;
    app.session.entryFees().set(Rows::Settings, EF::SplashAutoClose, autoClose ? 1 : 0);
    start(true);
    PlayerWindow* player = playerWindow(app);
    StartupPanel* panel = player->startup;
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->progressBar->value(), 0);

    const QString word =
        clickTown ? QStringLiteral("abcdefghijklmnopqrstuvwxyz") : QStringLiteral("Wilson");
    QWidget* box = clickTown ? static_cast<QWidget*>(player->details->detailEdits[Detail::Town])
                             : typingControlOf(player);
    if (clickTown)
        QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box);
    if (wheelFirst) {
        QAbstractScrollArea* list =
            player->search->typeAheadView->isVisible()
                ? static_cast<QAbstractScrollArea*>(player->search->typeAheadView)
                : player->search->tableList;
        QVERIFY(list->isVisible());
        const QPoint at = list->viewport()->rect().center();
        QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
    }
    // A letter between the panel's steps, until its bar is full (after the
    // wheel, the letters once it is full).
    int typed = 0;
    while (panel->progressBar->value() < 100) {
        if (!wheelFirst && typed < word.size())
            QTest::keyClick(QApplication::focusWidget(), word.at(typed++).toLatin1());
        panel->advanceProgress();
    }
    QCOMPARE(panel->isHidden(), autoClose);
    QCOMPARE(panel->closeButton->isVisible(), !autoClose);
    for (; typed < word.size(); ++typed)
        QTest::keyClick(QApplication::focusWidget(), word.at(typed).toLatin1());
    QCOMPARE(QApplication::focusWidget(), box);
    if (clickTown) {
        QCOMPARE(player->details->detailEdits[Detail::Town]->text(), word);
        QCOMPARE(storedPlayerCell(*fx_, 1, PD::PlayersTown).toString(), word);
    } else {
        QCOMPARE(app.shared.shownPlayerNumber, Wilson);
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            QCOMPARE(edit->text(), word);
    }
    if (!autoClose) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(panel->isHidden());
        QCOMPARE(QApplication::focusWidget(), box);
    }
    QVERIFY(fx_->dialogs.messages().empty());
}

// CLOSE with the keyboard looks otherwise than without it.
void TestTypingOnArrival::closeShowsItHasTheKeyboard() {
    fx_->app->session.entryFees().set(Rows::Settings, EF::SplashAutoClose, 0);
    start();
    StartupPanel* panel = playerWindow(*fx_->app)->startup;
    QPushButton* close = panel->closeButton;
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(close));
    const QImage withKeyboard = close->grab().toImage();
    panel->autoCloseBox->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel->autoCloseBox));
    QVERIFY(close->grab().toImage() != withKeyboard);
}

// In the drop-down list style the director drops the list down, goes to
// Reid and takes him with Shift held and Enter: Reid is checked in. Then he
// types "Wilson" in the box, Shift held for the capital, and Enter: Wilson
// is shown, and nobody else is checked in or out.
void TestTypingOnArrival::onlyADeliberateShiftChecksInFromTheDropDownList() {
    App& app = *fx_->app;
    app.session.entryFees().set(Rows::ListStyleRow, EF::PlayerListStyle, 1);
    start();
    PlayerWindow* player = playerWindow(app);
    DropCombo* list = player->search->dropDownList;
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
    const auto checkedIn = [this](int number) {
        return storedPlayerCell(*fx_, number, PD::CheckedIn).toInt();
    };
    const int reidBefore = checkedIn(Reid), wilsonBefore = checkedIn(Wilson);
    QTest::mouseClick(list, Qt::LeftButton);
    QTRY_VERIFY(list->view()->isVisible());
    for (int r = list->view()->currentIndex().row(); r < 2; ++r)
        QTest::keyClick(list->view(), Qt::Key_Down);
    player->search->keyboardState = [] { return Qt::ShiftModifier; };
    QTest::keyClick(list->view(), Qt::Key_Return, Qt::ShiftModifier);
    player->search->keyboardState = [] { return Qt::NoModifier; };
    QTRY_VERIFY(!list->view()->isVisible());
    QCOMPARE(app.shared.shownPlayerNumber, Reid);
    QCOMPARE(checkedIn(Reid), 1 - reidBefore);

    const std::vector<QVariantList> before = storedPlayers();
    typeSearch(player, QStringLiteral("Wilson"));
    QCOMPARE(app.shared.shownPlayerNumber, Wilson);
    QCOMPARE(checkedIn(Wilson), wilsonBefore);
    QCOMPARE(storedPlayers(), before);
}

// A new player saved by a click on "Save Player & Sort": the keyboard goes
// back to the search, not on to "Check All In". Reached by Tab from "Time
// Available", "Check All In" asks first, and Enter there checks nobody in.
void TestTypingOnArrival::afterASaveTheKeyboardIsOnTheSearch() {
    App& app = *fx_->app;
    start();
    PlayerWindow* player = playerWindow(app);
    QTest::mouseClick(player->newButton, Qt::LeftButton);
    QLineEdit* surname = player->details->detailEdits[Detail::Surname];
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(surname));
    QTest::keyClicks(surname, QStringLiteral("Newman"));
    QTest::mouseClick(player->saveButton, Qt::LeftButton);
    QVERIFY(!player->addingNew());
    QCOMPARE(player->details->surname(), QStringLiteral("Newman"));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus == typingControlOf(player), qPrintable(describe(focus)));

    QTest::mouseClick(player->checkIn->timeAvailableEdit, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(player->checkIn->checkAllInButton));
    const std::vector<QVariantList> before = storedPlayers();
    fx_->dialogs.clear();
    fx_->dialogs.answerAsEnter = true;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const auto asked = fx_->dialogs.messages();
    QCOMPARE(asked.size(), size_t(1));
    QCOMPARE(asked[0].title, QStringLiteral("Warning"));
    QCOMPARE(asked[0].enterAnswer, Dialogs::Answer::Cancel);
    QCOMPARE(storedPlayers(), before);
}

// A player deleted by "Delete Current Selected Player": the keyboard leaves
// the button for the search, so that a surname typed and Enter find a
// player, where Enter on the button would ask about deleting the next.
void TestTypingOnArrival::afterADeleteTheKeyboardIsOnTheSearch() {
    start();
    PlayerWindow* player = playerWindow(*fx_->app);
    QCOMPARE(player->details->surname(), QStringLiteral("Anderson"));
    fx_->dialogs.answers.push_back(Dialogs::Answer::Ok);
    QTest::mouseClick(player->deleteButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Warning"});
    QCOMPARE(storedPlayers().size(), size_t(3));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus == typingControlOf(player), qPrintable(describe(focus)));
    fx_->dialogs.clear();
    typeSearch(player, QStringLiteral("Reid"));
    QCOMPARE(player->details->surname(), QStringLiteral("Reid"));
    QVERIFY(fx_->dialogs.messages().empty());
    QCOMPARE(storedPlayers().size(), size_t(3));
}

// The frame minimised while the director types a given name and restored
// (the desktop hides and shows it again): the keyboard is still in the
// given name, and the next letters go on with it; the search is not
// touched. Only the frame's first showing sends the keyboard home.
void TestTypingOnArrival::theFrameRestoredLeavesTheKeyboardWhereItWas() {
    start();
    PlayerWindow* player = playerWindow(*fx_->app);
    QLineEdit* given = player->details->detailEdits[Detail::GivenName];
    QTest::mouseClick(given, Qt::LeftButton);
    QTest::keyClick(given, Qt::Key_End);
    QTest::keyClicks(given, QStringLiteral("a"));
    const QString search = player->search->typeAheadEdit->text();
    QHideEvent minimised;
    QApplication::sendEvent(frame_.get(), &minimised);
    QShowEvent restored;
    QApplication::sendEvent(frame_.get(), &restored);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus == given, qPrintable(describe(focus)));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("n"));
    QCOMPARE(given->text(), QStringLiteral("Alan"));
    QCOMPARE(storedPlayerCell(*fx_, 1, PD::PlayersChristianName).toString(),
             QStringLiteral("Alan"));
    QCOMPARE(player->search->typeAheadEdit->text(), search);
}

// "Open a Database" of a file without players: after the "No Entries" box
// the keyboard is on "Add a New Player", the one control of use there, and
// Space begins the first player.
void TestTypingOnArrival::aFileWithoutPlayersGivesTheKeyboardToAddANewPlayer() {
    App& app = *fx_->app;
    const QString empty = QDir(other_->path()).filePath(QStringLiteral("Empty.mdb"));
    Schema::create(empty, QDate(2026, 12, 1));
    start();
    SetupWindow* setup = databasePage();
    QVERIFY(setup);
    fx_->dialogs.clear();
    fx_->dialogs.files.push_back(empty);
    QTest::mouseClick(setup->databasePanel->openDatabaseButton, Qt::LeftButton);
    QCOMPARE(app.session.dbFile, empty);
    QCOMPARE(fx_->dialogs.titles(), QStringList{QStringLiteral("No Entries")});
    PlayerWindow* player = playerWindow(app);
    QCOMPARE(inFront(), static_cast<QWidget*>(player));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus == player->newButton, qPrintable(describe(focus)));
    QTest::keyClick(focus, Qt::Key_Space);
    QVERIFY(player->addingNew());
}

// "Return to Current Database" while another copy of the program holds the
// default file: refused with one box before anything is let go; the
// director stays on the file he had, its player window in front, and the
// program goes on.
void TestTypingOnArrival::aReturnRefusedLeavesTheDirectorOnHisFile() {
    App& app = *fx_->app;
    const QString copy = copyOfTheFile();
    QVERIFY(!copy.isEmpty());
    start();
    SetupWindow* setup = databasePage();
    QVERIFY(setup);
    fx_->dialogs.files.push_back(copy);
    QTest::mouseClick(setup->databasePanel->openDatabaseButton, Qt::LeftButton);
    QCOMPARE(app.session.dbFile, copy);
    settleAfterSwitch();
    bool ended = false;
    app.windows().onFatal = [&ended] { ended = true; };
    // Another copy of the program opens the default file.
    FileLock otherCopy(fx_->dbPath());
    QCOMPARE(otherCopy.take({}), FileLock::Outcome::Taken);
    setup = databasePage();
    QVERIFY(setup);
    fx_->dialogs.clear();
    QTest::mouseClick(setup->databasePanel->returnToDefaultButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles(), QStringList{QStringLiteral("File In Use")});
    QVERIFY(!fx_->dialogs.messages()[0].text.contains(QStringLiteral("will end")));
    QVERIFY(!ended);
    QVERIFY(app.session.isOpen());
    QCOMPARE(app.session.dbFile, copy);
    PlayerWindow* player = playerWindow(app);
    QVERIFY(player);
    QCOMPARE(app.shared.shownPlayerNumber, 1);
    // Once the other copy has let the file go, the return is made.
    otherCopy.release();
    fx_->dialogs.clear();
    setup = databasePage();
    QVERIFY(setup);
    QTest::mouseClick(setup->databasePanel->returnToDefaultButton, Qt::LeftButton);
    QCOMPARE(app.session.dbFile, fx_->dbPath());
    QVERIFY(!ended);
}

namespace {
// The box of the record in which a choice is made.
enum class Choice { Sex, Grade, Event, Partner };

// Chooses the item by keys in a drop-down list of a shown window: a click
// drops it down, the arrows go to the item (of this text, or of this
// number as its data), Enter takes it.
void chooseByKeys(QComboBox* list, const QString& text, int number = 0) {
    QTest::mouseClick(list, Qt::LeftButton);
    QTRY_VERIFY(list->view()->isVisible());
    const int target = number > 0 ? list->findData(number, Qt::UserRole) : list->findText(text);
    QVERIFY(target >= 0);
    const int from = list->view()->currentIndex().row();
    for (int r = from; r < target; ++r)
        QTest::keyClick(list->view(), Qt::Key_Down);
    for (int r = from; r > target; --r)
        QTest::keyClick(list->view(), Qt::Key_Up);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QTRY_VERIFY(!list->view()->isVisible());
}

constexpr int Mixed = 3, Aaron = 5, Baker = 6, Dunn = 7;
} // namespace

Q_DECLARE_METATYPE(Choice)

void TestTypingOnArrival::aChoiceWhileTheRecordLoadsIsStoredOrShownAsStored_data() {
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<Arrival>("arrival");
    QTest::newRow("sex, at start-up") << Choice::Sex << Arrival::StartUp;
    QTest::newRow("grade, at start-up") << Choice::Grade << Arrival::StartUp;
    QTest::newRow("sex, after Open a Database") << Choice::Sex << Arrival::OpenADatabase;
    QTest::newRow("an event slot, after Open a Database")
        << Choice::Event << Arrival::OpenADatabase;
    QTest::newRow("a partner, after Open a Database") << Choice::Partner << Arrival::OpenADatabase;
}

// The window shows the first player, Aaron, at start-up or after "Open a
// Database", and his record still loads (its events not yet listed, as on
// a slow disk) when the director makes a choice in it. A choice of the
// record's own (sex, grade) is stored once the record has loaded; one made
// in the event slots, which still list the record shown before the other
// file was opened, is not taken, and the slots show Aaron's entries as
// stored. Never a choice shown and not kept.
void TestTypingOnArrival::aChoiceWhileTheRecordLoadsIsStoredOrShownAsStored() {
    QFETCH(Choice, choice);
    QFETCH(Arrival, arrival);
    App& app = *fx_->app;
    defineEvents(
        app,
        {{1, "Mens Singles", 0, 1}, {2, "Womens Singles", 1, 1}, {Mixed, "Mixed Doubles", 4, 1}});
    addPlayers(app, {entrant(Aaron, "Aaron", "Al", "", 0, "Multiple", {1, Mixed}, 0, Baker),
                     entrant(Baker, "Baker", "Bea", "", 1, "Multiple", {Mixed}, 0, Aaron),
                     entrant(Dunn, "Dunn", "Di", "", 1, "Multiple", {Mixed})});
    app.session.entryFees().set(Rows::Settings, EF::SplashAutoClose, 1);
    PlayerWindow* player = nullptr;
    if (arrival == Arrival::StartUp) {
        app.session.close();
        frame_ = std::make_unique<MainWindow>(app);
        QVERIFY(frame_->start());
        player = frame_->player();
        QVERIFY(player);
        // The record's follow-up has not come yet.
        player->recordFollowUpTimer.stop();
        player->startupPickTimer.stop();
        frame_->show();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    } else {
        const QString copy = copyOfTheFile();
        QVERIFY(!copy.isEmpty());
        if (choice == Choice::Partner) {
            // In the other file Aaron's mixed partner is still to choose.
            Session other;
            other.dbFile = copy;
            other.layoutDir = other_->path();
            other.open();
            TransactionGuard tx(other.db);
            for (int number : {Aaron, Baker}) {
                Table& players = other.players();
                const int row = PlayerRecords::rowOfNumber(players, number);
                players.set(row, PD::MixedPartner, 0);
            }
            tx.commit();
            other.close();
        }
        start();
        player = playerWindow(app);
        // The slots list Jones's events when the other file is opened, or
        // Aaron's with Baker his partner.
        if (choice == Choice::Event)
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Jones"));
        SetupWindow* setup = databasePage();
        QVERIFY(setup);
        fx_->dialogs.files.push_back(copy);
        QTest::mouseClick(setup->databasePanel->openDatabaseButton, Qt::LeftButton);
        QCOMPARE(app.session.dbFile, copy);
        player->recordFollowUpTimer.stop();
        QCOMPARE(inFront(), static_cast<QWidget*>(player));
    }
    // The players are read behind the first frame; the record still loads.
    QTRY_VERIFY(app.session.players().isLoaded());
    QCOMPARE(app.shared.shownPlayerNumber, Aaron);
    QVERIFY(app.shared.recordLoading);
    // What a choice in a record could change of a player, as stored.
    const auto stored = [&app](int number) {
        QVariantList cells;
        for (int field : {PD::PlayersSex, PD::PlayersGrade, PD::EnteredEvent1, PD::EnteredEvent2,
                          PD::EnteredEvent3, PD::EnteredEvent4, PD::EnteredEvent5,
                          PD::EnteredEvent6, PD::DoublesPartner, PD::MixedPartner})
            cells << storedPlayerCell(app.session.dbFile, number, field);
        return cells;
    };
    const auto bakerBefore = stored(Baker), dunnBefore = stored(Dunn);
    // Aaron as his choice leaves him: the sex or grade chosen, nothing else.
    QVariantList aaronBefore = stored(Aaron);

    EntriesPanel* entries = player->entries;
    switch (choice) {
    case Choice::Sex:
        aaronBefore[0] = 1;
        chooseByKeys(player->details->sexCombo, QStringLiteral("Female"));
        QCOMPARE(storedPlayerCell(app.session.dbFile, Aaron, PD::PlayersSex).toInt(), 1);
        QCOMPARE(player->details->sexCombo->currentText(), QStringLiteral("Female"));
        break;
    case Choice::Grade:
        aaronBefore[1] = QStringLiteral("Open");
        chooseByKeys(player->details->gradeCombo, QStringLiteral("Open"));
        QCOMPARE(storedPlayerCell(app.session.dbFile, Aaron, PD::PlayersGrade).toString(),
                 QStringLiteral("Open"));
        QCOMPARE(player->details->gradeCombo->currentText(), QStringLiteral("Open"));
        break;
    case Choice::Event:
        // Jones's third slot, empty, given the mixed doubles.
        chooseByKeys(entries->eventCombos[2], QString::number(Mixed));
        break;
    case Choice::Partner:
        // Aaron's mixed partner, still to choose in this file, given Dunn.
        chooseByKeys(entries->partnerCombos[1], QString(), Dunn);
        break;
    }
    QCOMPARE(app.shared.shownPlayerNumber, Aaron);
    // Every event slot, and the mixed partner, shows Aaron's entries as stored.
    for (int s = 0; s < EntriesPanel::SlotCount; ++s)
        QCOMPARE(
            entries->eventCombos[size_t(s)]->currentText(),
            storedPlayerCell(app.session.dbFile, Aaron, EventEntries::slotField(s)).toString());
    // The mixed partner as stored: Baker, or still to choose.
    if (storedPlayerCell(app.session.dbFile, Aaron, PD::MixedPartner).toInt() == Baker)
        QVERIFY(entries->partnerCombos[1]->boxText().contains(QStringLiteral("Baker")));
    else
        QCOMPARE(entries->partnerCombos[1]->boxText(), QStringLiteral("To Be Entered"));
    QVERIFY(!app.shared.recordLoading);
    QCOMPARE(stored(Dunn), dunnBefore);
    // A new sex withdraws the player from his events, and his partner with
    // him.
    if (choice == Choice::Sex) {
        QCOMPARE(stored(Aaron).value(0), aaronBefore.value(0));
    } else {
        QCOMPARE(stored(Aaron), aaronBefore);
        QCOMPARE(stored(Baker), bakerBefore);
    }
}

CORVANE_TEST_MAIN(TestTypingOnArrival)
#include "tst_typingonarrival.moc"
