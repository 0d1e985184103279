#include "windows/players/PlayerWindow.h"

#include "platform/Cell.h"
#include "platform/DbError.h"
#include "shell/App.h"
#include "shell/Help.h"
#include "shell/LoadingGuard.h"
#include "shell/NavBar.h"
#include "shell/StartupOpen.h"
#include "shell/StartupSteps.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/players/DayReset.h"
#include "tournament/players/PlayerRecords.h"
#include "tournament/setup/NameLists.h"
#include "tournament/setup/SetupSettings.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/FormLayout.h"
#include "ui/LossQuestion.h"
#include "ui/RefusedValue.h"
#include "ui/TabStops.h"
#include "ui/WidgetColours.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/ClearingPanel.h"
#include "windows/players/EntriesPanel.h"
#include "windows/players/FeesPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/StartupPanel.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShortcut>

using namespace FormLayout;

namespace {
// The save button's colours: plain, and light red while the players need sorting.
constexpr qint64 kSaveButtonPlain = 0x8000000F;
constexpr qint64 kSaveButtonNeedsSort = 0x00C0C0FF;
// The players the start-up's first frame lists before the players are read:
// more than the list shows at once.
constexpr int FirstPlayersListed = 64;
} // namespace

namespace {
// What the record is shown from: the players, and the events it lists (as
// many as the settings hold, their names and kinds).
ReadStamps::Stamps recordSources(const Session& s) {
    static constexpr int Fields[] = {EF::EventName};
    return {s.players().changeStamp(), s.settings().changeStamp(),
            EventCategories::changeStamp(s.entryFees()), s.entryFees().changeStamp(Fields)};
}

// What the record's lists are filled from: the events' grades (as many
// events as the settings hold) and age dates, the state and country lists
// and the clubs; filled again, they show the shown player's values.
ReadStamps::Stamps recordListSources(const Session& s) {
    static constexpr int Fields[] = {EF::EventName, EF::EventGrade, EF::EventAgeDate,
                                     EF::StateListName, EF::CountryListName};
    return {s.settings().changeStamp(), EventCategories::changeStamp(s.entryFees()),
            s.entryFees().changeStamp(Fields), s.players().changeStamp()};
}
} // namespace

PlayerWindow::PlayerWindow(App& app, QWidget* parent) : ChildWindow(parent), app_(app) {
    setWindowTitle(QStringLiteral("Player and Entry Data"));
    listsPart_ = &addPart(
        QStringLiteral("the lists the record chooses from"),
        [&app] { return recordListSources(app.session); }, [this] { return readRecordLists(); },
        Part::Own::KeptShown);
    recordPart_ = &addPart(
        QStringLiteral("the record and the search lists"),
        [&app] { return recordSources(app.session); }, [this] { return readRecord(); },
        Part::Own::KeptShown);
    for (QTimer* t : {&recordFollowUpTimer, &startupPickTimer})
        t->setSingleShot(true);
    recordFollowUpTimer.setInterval(100);
    autoCheckInTimer.setInterval(60000);
    startupPickTimer.setInterval(2000);
    buildWindow();
    connectHandlers();
    // The tables' own reloads are registered first, so this one sees the
    // players as they are read again.
    reloadHook_ = app_.session.db.addReloadHook([this] { onTablesReloaded(); });
}

PlayerWindow::~PlayerWindow() {
    app_.session.db.removeReloadHook(reloadHook_);
}

ClearingPanel* PlayerWindow::clearingPanel() {
    if (!clearing_) {
        // Made last of the window's panels, in front of them, as the load
        // leaves it: reset and hidden.
        clearing_ = new ClearingPanel(app_, *this, body_);
        clearing_->reset();
    }
    return clearing_;
}

void PlayerWindow::buildWindow() {
    setMouseTracking(true);
    WidgetColours::setBackColour(this, 0x00FFFFFF);
    setMinimumSize(tw(20145), tw(10000 + NavBar::HeightTwips));
    navBar = new NavBar(app_.windows(), this);
    // The panels keep their designed places below the bar.
    body_ = new QWidget(this);
    body_->setMouseTracking(true);
    place(body_, 0, NavBar::HeightTwips, 20145, 10000);
    details = new PlayerDetailsPanel(app_, *this, body_);
    entries = new EntriesPanel(app_, *this, body_);
    search = new PlayerSearchPanel(app_, *this, body_);
    newButton = button(body_, QStringLiteral("Add a New Player    [ F5 ]"), 12060, 7800, 4575, 480,
                       QStringLiteral("Left Click to add a player to the database only."));
    saveButton =
        button(body_, QStringLiteral("Save Player && Sort     [ F6 ]"), 12060, 8400, 4575, 480,
               QStringLiteral("Left Click to add the new player entered into the database and "
                              "sort the players."));
    deleteButton =
        button(body_, QStringLiteral("Delete Current Selected Player"), 12060, 9000, 4575, 480);
    checkIn = new CheckInPanel(app_, *this, body_);
    fees = new FeesPanel(app_, *this, body_);
    startup = new StartupPanel(
        app_, body_, [this] { return directorAtWork(); }, [this] { return addingNew_; });
    // Tab reaches the start-up panel where it stands, over the details.
    TabStops::followAfter(details, startup);
    for (QWidget* w :
         std::initializer_list<QWidget*>{this, details, fees, entries, checkIn, search})
        w->installEventFilter(this);
}

void PlayerWindow::connectHandlers() {
    connect(newButton, &QPushButton::clicked, this, &PlayerWindow::addPlayer);
    connect(saveButton, &QPushButton::clicked, this, &PlayerWindow::savePlayer);
    connect(deleteButton, &QPushButton::clicked, this, &PlayerWindow::deletePlayer);
    connect(&recordFollowUpTimer, &QTimer::timeout, this, &PlayerWindow::followUpRecord);
    connect(&startupPickTimer, &QTimer::timeout, this, &PlayerWindow::onStartupPickTimeout);
    connect(navBar, &NavBar::pressed, this, &PlayerWindow::onNavBarPressed);
    connect(&autoCheckInTimer, &QTimer::timeout, this, &PlayerWindow::onAutoCheckInTimeout);
    connect(checkIn->resetAndClearButton, &QPushButton::clicked, this,
            [this] { clearingPanel()->open(); });

    // F1, F5 and F6 anywhere in the window, before its controls see them,
    // and on its bar's buttons, which stand outside it in the frame.
    const std::pair<Qt::Key, int> functionKeys[] = {
        {Qt::Key_F1, F1Key}, {Qt::Key_F5, F5Key}, {Qt::Key_F6, F6Key}};
    for (const std::pair<Qt::Key, int>& key : functionKeys) {
        auto* shortcut = new QShortcut(QKeySequence(key.first), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        const int code = key.second;
        connect(shortcut, &QShortcut::activated, this, [this, code] { onFunctionKey(code); });
        connect(navBar->addWindowShortcut(QKeySequence(key.first)), &QShortcut::activated, this,
                [this, code] { onFunctionKey(code); });
    }
}

// ---------------------------------------------------------------------------
// Loading

bool PlayerWindow::load() {
    // The window's handlers keep still from its first control filled until
    // the working state is built (which ends the loading state itself).
    const LoadingGuard preparing(app_.shared, LoadingGuard::Afterwards::NotLoading);
    prepareWindow();
    // The database; its failures end the program.
    entries->hidePartners();
    // The players are read once this window's first frame is shown.
    if (!startupOpen(app_, Session::Players::LeftUnread))
        return false;
    try {
        buildWorkingState(true, true);
    } catch (const std::exception& e) {
        // A read the disk refused is told as the opening tells it; without
        // the file the program cannot go on.
        if (app_.session.db.diskRefusedARead())
            showRefusal(app_, UnreadableFileError(Session::unreadableFileText(app_.session.dbFile)),
                        programEndsText());
        else
            showUnexpectedError(app_, QString::fromUtf8(e.what()));
        return false;
    }
    startupPickTimer.setInterval(1000);
    startupPickTimer.start();
    return true;
}

void PlayerWindow::prepareWindow() {
    // The window's own controls, before the database is touched.
    SharedState& shared = app_.shared;
    loadMark_ = DirectorInput::mark();
    saveButton->setEnabled(false);
    shared.buttonOnColour = 0x000000FF;
    shared.buttonOffColour = 0x0000FF00;
    shared.eventNameHighlightColour = 0x00C0C0FF;
    shared.eventGridRefresh = false;
    for (QFrame* line : navBar->lines)
        line->hide();
    navBar->colour(0, shared.currentWindowColour, shared.panelColour);
    startup->start();
    timerIntervalMs = 1000;
    shared.allEventsBoardOff = true;
    if (clearing_)
        clearing_->reset();
    listedNumber_ = 0;
    addingNew_ = false;
    QDir::setCurrent(app_.programFolder());
    app_.session.layoutDir = app_.programFolder();
    shared.recordLoading = false;
    search->resetFilterAndLists();
}

void PlayerWindow::buildWorkingState(bool startUp, bool tellIfEmpty) {
    // The reading and its repairs are one transaction, the showing of the
    // first player another; the boxes come between, so that none waits
    // inside a transaction (a minute of the court clock counted meanwhile
    // is an action of its own). The window's handlers keep still while it
    // is filled; the load ends its loading state, also for a file without
    // players, whose window shows no record.
    const LoadingGuard building(app_.shared, LoadingGuard::Afterwards::NotLoading);
    startUpSteps_ = {};
    const ErrorGuard::Scope steps(startUpSteps_);
    LoadBoxes boxes;
    {
        TransactionGuard tx(app_.session.db);
        boxes = loadWorkingState(startUp, tellIfEmpty);
        tx.commit();
    }
    askAfterLoading(boxes);
    TransactionGuard tx(app_.session.db);
    showWorkingState(boxes);
    tx.commit();
}

PlayerWindow::LoadBoxes PlayerWindow::loadWorkingState(bool startUp, bool tellIfEmpty) {
    SharedState& shared = app_.shared;
    Table& ef = app_.session.entryFees();
    navBar->showLine(0);
    // At start-up the players are read once this window's first frame is
    // shown (readPlayersBehind()): the frame shows the first players as
    // the list reads them, and the first one's record.
    Table* first = nullptr;
    if (!app_.session.players().isLoaded()) {
        first = search->listFirstPlayers(FirstPlayersListed);
        // A file without a first player holds none: its players are read
        // now, which reads nothing.
        if (first->rowCount() == 0) {
            app_.session.players().load();
            first = nullptr;
        }
    }
    playersBehind_ = first != nullptr;
    playersBehindTried_ = false;
    repairsBehind_ = false;
    followUpWaiting_ = false;
    const bool anyPlayers = first ? first->rowCount() > 0 : hasPlayers();
    LoadBoxes boxes;
    boxes.anyPlayers = anyPlayers;
    shared.playerNumberOnLeaving =
        anyPlayers ? (first ? *first : app_.session.players()).toInt(0, PD::PlayerNumber) : 0;
    // Timed check-in runs only when its option is ticked.
    setAutoCheckIn(timedCheckInAllowed());
    shared.recordLoading = true;
    StartupSteps::repairOptionFlags(app_);
    const int listStyle = StartupSteps::repairListStyle(app_);
    // The set-up window shows the list style as stored. Its load gives empty
    // settings their defaults: when it would change one this window shows,
    // it is made now, before this window reads them; else, as nobody sees it yet, once
    // this window's first frame is painted (loadWindowsBehind), where the
    // draws' matches to play are gathered too and the players past the
    // first few are read and repaired: the frame does without them, the
    // draws they are read from and the players it does not show.
    setupBehind_ = !setupLoadChangesThisWindow();
    if (!setupBehind_)
        app_.windows().setup();
    else
        showSplashAutoClose(app_.session.settings().splashClosesItself());
    behindPending_ = true;
    // Players left unread (the start-up, another file opened) are read once
    // the first frame is painted; else what waits follows at once.
    if (!startUp && !playersBehind_)
        QTimer::singleShot(0, this, &PlayerWindow::loadWindowsBehind);
    applyListStyle(listStyle);

    // The fixed lists.
    details->fillSexes();
    details->fillStates(NameLists::listColumn(ef, EF::StateListName));
    details->fillCountries(NameLists::listColumn(ef, EF::CountryListName));
    details->fillClubs(StartupSteps::loadClubList(app_));
    // The first player in name order is shown.
    shared.shownPlayerRow = 0;
    shared.shownPlayerNumber = 0;
    shared.pickedPlayerNumber = 0;
    shared.pickedSurname.clear();
    shared.pickedGivenName.clear();
    listedNumber_ = 0;
    if (first) {
        // The record shown first is repaired now; every player is, once
        // read.
        if (anyPlayers)
            PlayerRecords::repairPlayerRow(*first, 0);
    } else if (hasPlayers()) {
        PlayerRecords::repairPlayerRows(app_.session.players());
    }
    if (anyPlayers) {
        if (first)
            search->fillFirstLists();
        else
            search->fillSearchLists();
    } else {
        boxes.noEntries = tellIfEmpty;
        clearWindow();
        // Without players the start-up panel goes at once, for good, at
        // start-up and on another file opened alike: "Add a New Player" and
        // the details are all there is to work with.
        startup->closeNow();
    }
    details->fillGrades(StartupSteps::gradeList(app_));
    if (clearing_)
        clearing_->hide();

    // A new day?
    boxes.newDay =
        startUp && StartupSteps::newDayCheck(app_, anyPlayers) == StartupSteps::NewDay::Ask;
    return boxes;
}

void PlayerWindow::askAfterLoading(const LoadBoxes& boxes) {
    if (boxes.noEntries)
        app_.dialogs().message(QStringLiteral("No Entries"),
                               QStringLiteral("There are no entries in the database, put at least "
                                              "one entry in\nPress the \"Add New Entry\" button to "
                                              "enter the first entry, then,\nPress \"Re Sort\" to "
                                              "update the players list"),
                               Dialogs::Buttons::Ok);
    if (boxes.newDay) {
        const auto answer = app_.dialogs().askBeforeLoss(
            QStringLiteral("New Day"),
            LossQuestion::text(
                QStringLiteral("This is a new day,\nDo you want to reset all players matches "
                               "played times to none and unshedule any matches on or next\nAnd "
                               "reset all players checked in to not checked in and time "
                               "available to 11:00:00 AM"),
                app_.session.dbFile),
            Dialogs::Buttons::YesNo);
        // Every player is reset: read first.
        if (answer == Dialogs::Answer::Yes && playersRead())
            app_.guard(QStringLiteral("Player Reset All Routine."),
                       [&] { resetForNewDay(app_.session, app_.clock.today()); });
    }
}

void PlayerWindow::showWorkingState(const LoadBoxes& boxes) {
    update();
    details->setDropDownHeights();
    if (playersBehind_)
        showFirstPlayers();
    else
        showPickedPlayer();
    // Without players, the lists filled meanwhile show no player's values.
    if (!boxes.anyPlayers) {
        clearWindow();
        details->clear();
    }
    markShownFromFile();
}

void PlayerWindow::rebuildFromDatabase() {
    // The handlers keep still for the whole refill, and the loading state
    // ends with it, also when it is cut short.
    const LoadingGuard refilling(app_.shared, LoadingGuard::Afterwards::NotLoading);
    loadMark_ = DirectorInput::mark();
    // A new player begun in the file left stays there as typed; this window
    // starts afresh on the file now open.
    if (addingNew_) {
        setAddingMode(false);
        saveButton->setEnabled(false);
    }
    buildWorkingState(false, true);
    // The search box speaks of the file now open: the player shown, as
    // highlighted; emptied with the lists when the file has no player.
    search->followShownPlayer();
}

void PlayerWindow::loadWindowsBehind() {
    if (!behindPending_ || !app_.session.isOpen())
        return;
    const ErrorGuard::Scope steps(startUpSteps_);
    behindPending_ = false;
    if (!playersBehindTried_)
        readPlayersBehind();
    if (setupBehind_) {
        setupBehind_ = false;
        if (SetupWindowInterface* setup = app_.windows().setup())
            setup->showStyleMarker(search->styleMarker());
    }
    if (drawsBehindWanted_)
        app_.guard(QStringLiteral("Player Timer1 Routine."), [&] { makeDrawsBehind(); });
}

bool PlayerWindow::setupLoadChangesThisWindow() const {
    const Table& ef = app_.session.entryFees();
    using namespace SetupSettings;
    for (const Rule& rule : {numberOfEvents(), numberOfCourts(), splashAutoClose()})
        if (!holds(ef, rule))
            return true;
    return !NameLists::rowZeroKept(ef, EF::StateListName) ||
           !NameLists::rowZeroKept(ef, EF::CountryListName);
}

void PlayerWindow::readPlayersBehind() {
    if ((!playersBehind_ && !repairsBehind_) || !app_.session.isOpen())
        return;
    const QString routine = QStringLiteral("Player Timer1 Routine.");
    Table& players = app_.session.players();
    const bool reading = playersBehind_;
    // A step of the start, unless the director's own work asks for it.
    std::optional<ErrorGuard::Scope> steps;
    if (!directorAtWork())
        steps.emplace(startUpSteps_);
    if (reading) {
        playersBehindTried_ = true;
        if (!app_.guard(routine, [&] { players.load(); }))
            return;
        playersBehind_ = false;
        repairsBehind_ = true;
    }
    // Repairs the disk refused (a write, or their commit, this action's or
    // that of the action they were made in) are made again at the next
    // chance, as a reading refused is; the players read meanwhile are
    // listed all the same.
    app_.guard(routine, [&] {
        PlayerRecords::repairPlayerRows(players);
        app_.session.db.whenCommitted([window = QPointer<PlayerWindow>(this)] {
            if (window)
                window->repairsBehind_ = false;
        });
    });
    if (!reading)
        return;
    // The lists and counts show every player from now on; the shown player
    // stays highlighted (the lists where a director at work left them), and
    // the follow-up of its record that waited for them is made now.
    const bool keepPlace = directorAtWork();
    if (app_.guard(routine, [&] { search->listEveryPlayer(keepPlace); }))
        markShownFromFile();
    if (followUpWaiting_)
        followUpRecord();
}

bool PlayerWindow::playersRead() {
    readPlayersBehind();
    return !playersBehind_;
}

void PlayerWindow::showFirstPlayers() {
    if (!search->listModel->listsFirstPlayers())
        return;
    Table& first = search->listModel->firstPlayers();
    if (first.rowCount() == 0)
        return;
    app_.shared.shownPlayerRow = 0;
    showRecord(first);
    listedNumber_ = app_.shared.shownPlayerNumber;
}

void PlayerWindow::makeDrawsBehind() {
    drawsBehindWanted_ = false;
    // Its load shows its first event, coloured.
    app_.windows().draws();
}

void PlayerWindow::enableSearchList(bool on) {
    search->typeAheadList->setEnabled(on);
}

void PlayerWindow::hideSplash() {
    startup->closeNow();
}

bool PlayerWindow::arriving(WinId from) {
    if (from == WinId::Player)
        return false;
    SharedState& shared = app_.shared;
    leftNumber_ = shared.playerNumberOnLeaving;
    if (!hasPlayers()) {
        shared.shownPlayerRow = -1;
        return true;
    }
    const int row =
        PlayerRecords::rowOfNumber(app_.session.players(), shared.playerNumberOnLeaving);
    shared.shownPlayerRow = row >= 0 ? row : 0;
    return true;
}

void PlayerWindow::arrived(WinId /*from*/) {
    // Read again as the window's refresh found it changed; the keyboard
    // then goes to the window's home (keyboardHome).
    leftNumber_.reset();
}

QWidget* PlayerWindow::keyboardHome() {
    if (addingNew_)
        return nullptr;
    // Without players, "Add a New Player", the one control of use.
    if (!playersWaiting() && !hasPlayers())
        return newButton;
    return search->typingControl();
}

void PlayerWindow::onTablesReloaded() {
    // An action undone reads the players again: the lists show them as read
    // (their rows are the table's), at once. The record is shown again as
    // its part is (an undoing is never the window's own change).
    search->listModel->playersReadAgain();
    if (playersWaiting() || !hasPlayers())
        return;
    SharedState& shared = app_.shared;
    const int row = PlayerRecords::rowOfNumber(app_.session.players(), shared.shownPlayerNumber);
    if (row >= 0)
        shared.shownPlayerRow = row;
}

bool PlayerWindow::holdsParts() {
    // A new player being added keeps the record being typed; the players
    // not read yet are read with the bar's press; tables not read (a file
    // being opened in place of another) are shown by the opening.
    const Session& s = app_.session;
    return addingNew_ || playersWaiting() || !s.isOpen() || !s.entryFees().isLoaded();
}

bool PlayerWindow::readRecordLists() {
    const bool filled = app_.guard(QStringLiteral("Player GetPlayer Routine."), [&] {
        const Table& ef = app_.session.entryFees();
        details->refillLists(StartupSteps::gradeList(app_),
                             NameLists::listColumn(ef, EF::StateListName),
                             NameLists::listColumn(ef, EF::CountryListName));
        details->setDropDownHeights();
    });
    // The events the record lists for its age, the age and the fees' total
    // follow the lists, unless the record is shown again whole.
    if (filled && !changedSince(*recordPart_) && hasPlayers())
        app_.guard(QStringLiteral("Player Timer1 Routine."), [&] { refreshEnteredEvents(); });
    return filled;
}

bool PlayerWindow::readRecord() {
    // The player left shown again (the first when he is gone), the lists
    // listing the players as they stand.
    const bool listed = app_.guard(QStringLiteral("Player Go Player Routine."), [&] {
        if (hasPlayers())
            search->fillSearchLists();
    });
    showAgain(leftNumber_ ? *leftNumber_ : app_.shared.shownPlayerNumber);
    // The record is shown whole, its events and age with it.
    if (recordFollowUpTimer.isActive())
        followUpRecord();
    return listed;
}

void PlayerWindow::markShownFromFile() {
    // Tables waiting to be read are not read for it (a reading the disk
    // refused would go untold): the window reads again at its next arrival.
    const Session& s = app_.session;
    if (!s.isOpen() || !s.entryFees().isLoaded() || !s.players().isLoaded()) {
        recordPart_->stamps->forget();
        listsPart_->stamps->forget();
        return;
    }
    markAllRead();
}

void PlayerWindow::showAgain(int number) {
    SharedState& shared = app_.shared;
    // Never taken for a file without players while they wait to be read.
    if (!playersRead())
        return;
    if (!hasPlayers()) {
        clearWindow();
        return;
    }
    const int row = PlayerRecords::rowOfNumber(app_.session.players(), number);
    shared.shownPlayerRow = row >= 0 ? row : 0;
    showPlayer();
    search->followShownPlayer();
}

void PlayerWindow::setAutoCheckIn(bool on) {
    if (on)
        autoCheckInTimer.start();
    else
        autoCheckInTimer.stop();
}

bool PlayerWindow::timedCheckInAllowed() const {
    return app_.session.settings().allowed(TimedCheckInOption);
}

void PlayerWindow::onAutoCheckInTimeout() {
    // The timer stands still for the walk, so no tick starts while another
    // one is still waiting at a message.
    autoCheckInTimer.stop();
    if (autoCheckInRunning_ || !app_.session.isOpen() || !timedCheckInAllowed())
        return;
    // A tick that comes while a message box is up, or while a new player is
    // being added, leaves its work to the next one.
    // Every player is looked at: the walk waits for their reading.
    if (!app_.dialogs().isOpen() && !addingNew_ && !playersWaiting() && hasPlayers()) {
        const QScopedValueRollback running(autoCheckInRunning_, true);
        checkIn->checkInDuePlayers();
    }
    if (app_.session.isOpen() && timedCheckInAllowed())
        autoCheckInTimer.start();
}

void PlayerWindow::applyListStyle(int style) {
    listStyleApplied_ = style;
    search->applyListStyle(style);
}

void PlayerWindow::followOptions() {
    if (!app_.session.isOpen())
        return;
    app_.quietHandler([&] {
        const TournamentSettings& settings = app_.session.settings();
        // Running on (not started again: its minute goes on) or stopped.
        if (!timedCheckInAllowed())
            autoCheckInTimer.stop();
        else if (!autoCheckInTimer.isActive())
            autoCheckInTimer.start();
        if (const int style = settings.listStyle(); style != listStyleApplied_)
            applyListStyle(style);
        startup->setAutoClose(settings.splashClosesItself());
    });
}

void PlayerWindow::showSplashAutoClose(bool on) {
    startup->setAutoClose(on);
}

// ---------------------------------------------------------------------------
// What the panels share

bool PlayerWindow::hasPlayers() const {
    return app_.session.isOpen() && app_.session.players().rowCount() > 0;
}

bool PlayerWindow::playersAtHand() {
    return (!playersWaiting() || playersRead()) && hasPlayers();
}

bool PlayerWindow::playersWaiting() const {
    return app_.session.isOpen() && !app_.session.players().isLoaded();
}

int PlayerWindow::shownRow() const {
    if (!hasPlayers())
        return -1;
    const Table& players = app_.session.players();
    SharedState& shared = app_.shared;
    int row =
        shared.shownPlayerRow < 0 ? 0 : std::min(shared.shownPlayerRow, players.rowCount() - 1);
    // The number names the player; a row is only where it was last seen.
    if (shared.shownPlayerNumber > 0 &&
        players.toInt(row, PD::PlayerNumber) != shared.shownPlayerNumber) {
        const int found = PlayerRecords::rowOfNumber(players, shared.shownPlayerNumber);
        if (found >= 0)
            row = shared.shownPlayerRow = found;
    }
    return row;
}

int PlayerWindow::listedRow() const {
    if (!hasPlayers())
        return 0;
    const int row = PlayerRecords::rowOfNumber(app_.session.players(), listedNumber_);
    return row >= 0 ? row : shownRow();
}

void PlayerWindow::setListedRow(int row) {
    if (!hasPlayers())
        return;
    const Table& players = app_.session.players();
    listedNumber_ = players.toInt(std::clamp(row, 0, players.rowCount() - 1), PD::PlayerNumber);
}

QString PlayerWindow::shownSurname() const {
    return details->surname();
}

QString PlayerWindow::shownGivenNameOrInitial() const {
    return details->givenNameOrInitial();
}

QString PlayerWindow::shownNumberText() const {
    return details->playerNumberText();
}

QList<int> PlayerWindow::enteredEvents() const {
    QList<int> events;
    const int row = shownRow();
    for (int s = 0; s < EntriesPanel::SlotCount; ++s)
        events << (row < 0 ? 0 : app_.session.players().toInt(row, EventEntries::slotField(s)));
    return events;
}

void PlayerWindow::colourSaveButton(qint64 bgr) {
    WidgetColours::setBackColour(saveButton, bgr);
}

void PlayerWindow::markNeedsSort() {
    colourSaveButton(kSaveButtonNeedsSort);
}

void PlayerWindow::updateSaveButton() {
    if (!newButton->isEnabled())
        saveButton->setEnabled(!details->surname().isEmpty());
}

void PlayerWindow::showPlayerCounts(const PlayerRecords::Totals& totals) {
    checkIn->showCounts(totals.men, totals.women);
}

void PlayerWindow::showStoredFeesAndCounts() {
    const int row = shownRow();
    if (row < 0)
        return;
    fees->showPlayer(app_.session.players(), row);
    showPlayerCounts(PlayerRecords::totals(app_.session.players()));
}

void PlayerWindow::toggleCheckIn() {
    checkIn->toggle();
}

void PlayerWindow::checkInShownPlayer() {
    checkIn->tick();
}

// ---------------------------------------------------------------------------
// Showing a player

void PlayerWindow::showPlayer() {
    if (hasPlayers())
        showRecord(app_.session.players());
}

void PlayerWindow::showRecord(Table& players) {
    app_.guard(QStringLiteral("Player GetPlayer Routine."), [&] {
        SharedState& shared = app_.shared;
        const int row = shared.shownPlayerRow < 0 ? 0 : shared.shownPlayerRow;
        if (row >= players.rowCount())
            throw DbError(QStringLiteral("Row %1 of the players does not exist.").arg(row));
        // Showing a record ends the loading state, also when the fill is cut
        // short: the window then names the player whose record it fills, and
        // its follow-up lists that player's events.
        const LoadingGuard filling(shared, LoadingGuard::Afterwards::NotLoading);
        shared.shownPlayerNumber = players.toInt(row, PD::PlayerNumber);
        shared.shownPlayerRow = row;
        const auto followUp = qScopeGuard([this] {
            recordFollowUpTimer.setInterval(100);
            recordFollowUpTimer.start();
        });
        details->showPlayer(players, row);
        fees->showPlayer(players, row);
        checkIn->showPlayer(players, row);
        // Stored once every box shows the record, so that a write refused
        // leaves no box showing the player shown before.
        details->storeShownDefaults(players, row);
    });
}

void PlayerWindow::showPickedPlayer() {
    app_.guard(QStringLiteral("Player Go Player Routine."), [&] {
        if (!playersRead() || !hasPlayers())
            return;
        SharedState& shared = app_.shared;
        // Nobody picked yet (the start-up's state): the first player in name
        // order, without looking through the others.
        const bool picked = shared.pickedPlayerNumber > 0 || !shared.pickedSurname.isEmpty() ||
                            !shared.pickedGivenName.isEmpty();
        shared.shownPlayerRow =
            picked ? PlayerRecords::findPlayerRow(app_.session.players(), shared.pickedPlayerNumber,
                                                  shared.pickedSurname, shared.pickedGivenName)
                   : 0;
        showPlayer();
        setListedRow(shared.shownPlayerRow < 0 ? 0 : shared.shownPlayerRow);
    });
}

void PlayerWindow::clearWindow() {
    SharedState& shared = app_.shared;
    const LoadingGuard clearing(shared);
    shared.recordLoading = true;
    app_.guard(QStringLiteral("Player Delete Form Routine."), [&] {
        details->clear();
        checkIn->clear();
        fees->clear();
        entries->clear();
        search->clear();
        // With no player no court holds a match.
        Table& ef = app_.session.entryFees();
        for (int r = 0; r < ef.rowCount(); ++r) {
            ef.set(r, EF::OnCourtEvent, QStringLiteral(""));
            for (int f = EF::NextCourtEvent; f <= EF::OnCourtMinutes; ++f)
                ef.set(r, f, QStringLiteral(""));
        }
        checkIn->clearCounts();
        fees->clearTotal();
    });
}

void PlayerWindow::followUpRecord() {
    recordFollowUpTimer.stop();
    // The first record's follow-up is a step of the start, unless the
    // director's own work asks for it.
    std::optional<ErrorGuard::Scope> steps;
    if (!firstRecordHandled_ && !directorAtWork())
        steps.emplace(startUpSteps_);
    // The record's partners are among the other players: read and repaired
    // first, should the follow-up come before the first frame's.
    if (!playersBehindTried_)
        readPlayersBehind();
    // The follow-up looks at every player: it waits for their reading,
    // whoever makes it (a record shown once they are read follows up
    // again). Till then the record's events are not listed, and the
    // choices that wait for them are not taken.
    if (playersBehind_) {
        followUpWaiting_ = true;
        return;
    }
    followUpWaiting_ = false;
    app_.guard(QStringLiteral("Player Timer1 Routine."), [&] {
        refreshEnteredEvents();
        if (!firstRecordHandled_) {
            firstRecordHandled_ = true;
            if (!hasPlayers())
                return;
            if (!directorAtWork())
                search->selectPlayerInLists(listedRow());
            // The draws window is made now, behind this one, and coloured;
            // at start-up not before the first frame has shown.
            drawsBehindWanted_ = true;
            if (!behindPending_)
                makeDrawsBehind();
            startup->hideLoadingLabelSoon();
        }
    });
}

bool PlayerWindow::finishRecordLoading() {
    if (app_.shared.recordLoading && app_.session.isOpen())
        followUpRecord();
    return !app_.shared.recordLoading;
}

void PlayerWindow::refreshEnteredEvents() {
    // The listing ends the record's loading, however it ends.
    const auto listed = qScopeGuard([this] { app_.shared.recordLoading = false; });
    details->fillAgeEvents(entries->showEntered(shownRow()));
    details->showAge();
    fees->showTotal();
}

// ---------------------------------------------------------------------------
// Adding, saving, deleting

void PlayerWindow::setAddingMode(bool adding) {
    addingNew_ = adding;
    deleteButton->setEnabled(!adding);
    newButton->setEnabled(!adding);
    search->setPickingEnabled(!adding);
    checkIn->setEditable(!adding);
    entries->setSlotsEnabled(!adding);
}

void PlayerWindow::addPlayer() {
    if (!playersRead())
        return;
    SharedState& shared = app_.shared;
    const int before = shared.shownPlayerNumber;
    // What Escape gives back if the new player is taken back.
    numberBeforeAdding_ = before;
    lastNumberBeforeAdding_ = app_.session.entryFees().value(Rows::Settings, EF::LastPlayerNumber);
    keyboardBeforeAdding_ = QApplication::focusWidget();
    if (keyboardBeforeAdding_ && !hasWidget(keyboardBeforeAdding_))
        keyboardBeforeAdding_ = nullptr;
    const bool added = app_.guard(QStringLiteral("Player NavNew Click Routine."), [&] {
        Table& players = app_.session.players();
        if (PlayerRecords::nextPlayerNumber(app_.session.entryFees(), players) == 0) {
            app_.dialogs().message(
                QStringLiteral("Not Possible"),
                QStringLiteral("Every player number up to %1 has been given out,\n"
                               "no more players can be added to this database.")
                    .arg(PlayerRecords::HighestPlayerNumber),
                Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
            return;
        }
        // The row, its defaults and its number are one action: all or none.
        const int row = players.appendRow();
        shared.shownPlayerRow = row;
        writeNewPlayer();
        for (int s = 1; s <= EntriesPanel::SlotCount; ++s)
            players.set(row, Rows::enteredEventField(s), 0);
        entries->showNoEvents();
        addedNumber_ = shared.shownPlayerNumber;
        setAddingMode(true);
        saveButton->setEnabled(false);
        // The new record is shown whole: its sex and grade are the user's to pick.
        shared.recordLoading = false;
    });
    if (!added) {
        // The row was undone: the player shown before is shown again, and
        // the window stays out of adding mode.
        setAddingMode(false);
        saveButton->setEnabled(false);
        showAgain(before);
        return;
    }
    if (!addingNew_)
        return;
    if (app_.session.settings().allowed(TournamentSettings::NewPlayerPrompt))
        app_.dialogs().message(QStringLiteral("Update"),
                               QStringLiteral("You must update the database before enterning "
                                              "events,\nby pressing the \"Update & Re Sort\" "
                                              "button surround coloured red."),
                               Dialogs::Buttons::Ok);
    details->focusSurname();
}

void PlayerWindow::writeNewPlayer() {
    SharedState& shared = app_.shared;
    Table& players = app_.session.players();
    const int row = shared.shownPlayerRow;
    // The new record shown ends the loading state (that of a window without
    // players too).
    const LoadingGuard filling(shared, LoadingGuard::Afterwards::NotLoading);
    details->showNewPlayer();
    fees->showNewPlayer();
    PlayerRecords::writeNewPlayerDefaults(players, row);
    checkIn->clear();
    const int number = PlayerRecords::nextPlayerNumber(app_.session.entryFees(), players);
    if (number == 0)
        throw DbError(QStringLiteral("No player number is left for a new player."));
    app_.session.entryFees().set(Rows::Settings, EF::LastPlayerNumber, number);
    players.set(row, PD::PlayerNumber, number);
    shared.shownPlayerNumber = number;
    details->showPlayerNumber(number);
}

void PlayerWindow::savePlayer() {
    bool saved = false;
    app_.guard(QStringLiteral("Player Command2 Click Routine."), [&] {
        saveButton->setEnabled(false);
        if (!hasPlayers())
            return;
        if (details->surname().trimmed().isEmpty()) {
            app_.dialogs().message(QStringLiteral("Not Possible"),
                                   QStringLiteral("The new player has no surname.\n"
                                                  "Type the surname, then save the player."),
                                   Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
            details->focusSurname();
            return;
        }
        app_.session.reopenPlayers();
        search->fillSearchLists();
        setAddingMode(false);
        entries->selectFirstItems();
        showPickedPlayer();
        refreshEnteredEvents();
        search->followShownPlayer();
        markNeedsSort();
        saved = true;
    });
    // Saved, the director is back at the search, whatever had the keyboard
    // (the save button, disabled now, would hand it on to "Check All In").
    if (saved)
        takeKeyboardHome();
}

void PlayerWindow::deletePlayer() {
    const QString routine = QStringLiteral("Player NavDelete Click Routine.");
    // Read and ask first, then delete in an action of its own: no question
    // waits inside a transaction.
    int number = 0;
    if (!app_.guardHandler(routine,
                           [&] {
                               if (playersRead() && hasPlayers())
                                   number =
                                       app_.session.players().toInt(shownRow(), PD::PlayerNumber);
                           }) ||
        number <= 0)
        return;
    const auto answer = app_.dialogs().askBeforeLoss(
        QStringLiteral("Warning"),
        QStringLiteral("Are you sure,\nThis will delete the entry and player details from the "
                       "database\nIf the player is in any events where the draw has been done,\n"
                       "You must delete the player from the draws or redraw the event"),
        Dialogs::Buttons::OkCancel);
    if (answer == Dialogs::Answer::Cancel)
        return;
    bool noneLeft = false;
    const bool deleted = app_.guard(routine, [&] {
        Table& players = app_.session.players();
        // The player asked about, found by number: never a row that moved.
        // The player is withdrawn from every event first, and no partner
        // keeps the number.
        const int row = PlayerRecords::rowOfNumber(players, number);
        if (row < 0)
            return;
        const int deletedRow = EventEntries::deletePlayer(players, app_.session.entryFees(), row);
        const int left = players.rowCount();
        app_.shared.shownPlayerRow = PlayerRecords::rowAfterDelete(deletedRow, left);
        showPlayer();
        search->fillSearchLists();
        if (left > 0) {
            search->followShownPlayer();
            return;
        }
        details->clearNames();
        noneLeft = true;
    });
    if (!deleted)
        return;
    // The keyboard leaves "Delete Current Selected Player", where a stray
    // Enter would ask about the next player, for the search.
    if (!noneLeft) {
        takeKeyboardHome();
        return;
    }
    app_.dialogs().message(QStringLiteral("No Entries"),
                           QStringLiteral("There are no entries in the database, put at least one "
                                          "entry in\nPress the \"Add New Entry\" button to enter "
                                          "the first entry"),
                           Dialogs::Buttons::Ok);
    clearWindow();
    // "Add a New Player", the one control of use without players.
    takeKeyboardHome();
}

void PlayerWindow::takeBackNewPlayer() {
    if (!addingNew_ || !hasPlayers())
        return;
    // The number added when the adding began, and nobody else, whatever
    // record the window shows by now.
    const int number = addedNumber_;
    const bool takenBack = app_.guard(QStringLiteral("Player Form KeyDown Routine."), [&] {
        Table& players = app_.session.players();
        if (const int row = PlayerRecords::rowOfNumber(players, number); row >= 0)
            players.removeRow(row);
        giveBackAddedNumber();
    });
    if (!takenBack)
        return;
    setAddingMode(false);
    saveButton->setEnabled(false);
    showAgain(numberBeforeAdding_);
    // The keyboard back where it was when the adding began, else on the
    // search list.
    QWidget* back = keyboardBeforeAdding_;
    if (!back || !back->isVisible() || !back->isEnabled())
        back = search->typingControl();
    back->setFocus(Qt::OtherFocusReason);
}

void PlayerWindow::keyPressEvent(QKeyEvent* event) {
    // Escape, left unused by the control that has the keyboard and by the
    // panels, takes back a new player not yet saved.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && addingNew_) {
        event->accept();
        takeBackNewPlayer();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

void PlayerWindow::giveBackAddedNumber() {
    // Nobody holds the new number (the last given out still): the next new
    // player gets it again.
    Table& fees = app_.session.entryFees();
    if (fees.toInt(Rows::Settings, EF::LastPlayerNumber) == addedNumber_)
        fees.set(Rows::Settings, EF::LastPlayerNumber, lastNumberBeforeAdding_);
}

void PlayerWindow::leaveWindow() {
    if (!addingNew_ || !details->surname().isEmpty() || !hasPlayers())
        return;
    app_.guard(QStringLiteral("Player Leave Routine."), [&] {
        SharedState& shared = app_.shared;
        Table& players = app_.session.players();
        const int row = PlayerRecords::rowOfNumber(players, addedNumber_);
        if (row < 0 || !players.isEmpty(row, PD::PlayersSurnameName))
            return;
        // The blank player is removed, and its number given back.
        players.removeRow(row);
        giveBackAddedNumber();
        setAddingMode(false);
        saveButton->setEnabled(false);
        shared.shownPlayerRow = PlayerRecords::rowAfterDelete(row, players.rowCount());
        if (players.rowCount() > 0) {
            showPlayer();
            search->fillSearchLists();
            search->followShownPlayer();
        } else {
            clearWindow();
        }
    });
}

// ---------------------------------------------------------------------------
// Keys, pointer, the bar and the start-up pick

void PlayerWindow::onFunctionKey(int keyCode) {
    // A new player or a save shows another record: a box still being typed
    // in is stored (or refused) first.
    if (keyCode == F5Key || keyCode == F6Key)
        RefusedValue::finishTyping(this);
    // Each key acts through guarded actions of its own: no transaction holds
    // the window switch of F1 or the box that follows a new player.
    app_.guardHandler(QStringLiteral("Player Form KeyDown Routine."), [&] {
        switch (keyCode) {
        case F1Key:
            onNavBarPressed(NavBar::HelpButton);
            break;
        case F5Key:
            if (newButton->isEnabled())
                addPlayer();
            break;
        case F6Key:
            if (addingNew_ && saveButton->isEnabled()) {
                savePlayer();
                colourSaveButton(kSaveButtonPlain);
            }
            break;
        default:
            break;
        }
    });
}

void PlayerWindow::onNavBarPressed(int index) {
    // The switch writes through guarded steps of its own (a blank new player
    // taken away, the next window's load): no transaction holds it, nor the
    // box it may show.
    app_.guardHandler(QStringLiteral("Player Command1 Click Routine."), [&] {
        // The other windows show every player.
        if (index != NavBar::HelpButton && !playersRead())
            return;
        // A new player whose surname has been typed must be saved first.
        if (!newButton->isEnabled() && saveButton->isEnabled()) {
            if (index == NavBar::HelpButton)
                openHelp(app_);
            else
                app_.dialogs().message(
                    QStringLiteral("Fisish Add a New Player"),
                    QStringLiteral("You must finish adding a new player and then press\n"
                                   "\"Save Player & Sort  [ F6 ]\"\n"
                                   "Before opening a different window."),
                    Dialogs::Buttons::Ok);
            return;
        }
        SharedState& shared = app_.shared;
        navBar->showLine(0);
        // Leaving the window: a new player still without a surname goes.
        if (index != static_cast<int>(WinId::Player) && index != NavBar::HelpButton)
            leaveWindow();
        // Kept by number, after the blank player has gone (the help
        // leaves the players as they are, read or waiting).
        if (!playersWaiting())
            shared.playerNumberOnLeaving =
                hasPlayers() ? app_.session.players().toInt(shownRow(), PD::PlayerNumber) : 0;
        // The window shows what its own handlers wrote: what others change
        // from now on is shown on its next arrival.
        if (index != static_cast<int>(WinId::Player) && index != NavBar::HelpButton)
            markShownFromFile();
        Navigation::act(app_, WinId::Player, index);
    });
}

bool PlayerWindow::directorAtWork() const {
    return addingNew_ || DirectorInput::touchedSince(loadMark_);
}

void PlayerWindow::onPointerOverPanels() {
    // The pointer reads nothing of the file: the first players listed stay
    // as they are while every player waits to be read.
    if (playersWaiting())
        return;
    search->reselectInTableList(listedRow());
}

bool PlayerWindow::eventFilter(QObject* watched, QEvent* event) {
    // What this window's first frame does without follows that frame.
    if (watched == this && event->type() == QEvent::Paint && behindPending_)
        QTimer::singleShot(0, this, &PlayerWindow::loadWindowsBehind);
    if (event->type() == QEvent::MouseMove &&
        (watched == this || watched == details || watched == fees || watched == entries ||
         watched == checkIn || watched == search))
        onPointerOverPanels();
    return QWidget::eventFilter(watched, event);
}

void PlayerWindow::onStartupPickTimeout() {
    startupPickTimer.stop();
    app_.guard(QStringLiteral("Player Timer6 Routine."), [&] {
        // A director at work (a player picked, a box typed in, a new player
        // begun) keeps what he sees; the players the first frame did without
        // are picked from once read.
        if (directorAtWork() || playersWaiting() || !hasPlayers())
            return;
        app_.shared.shownPlayerRow = 0;
        if (!search->pickFirstListed())
            return;
        showPickedPlayer();
        saveButton->setEnabled(false);
    });
}
