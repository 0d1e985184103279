#pragma once

#include "shell/ChildWindow.h"
#include "shell/DirectorInput.h"
#include "shell/WindowInterfaces.h"
#include "tournament/store/TournamentSettings.h"
#include "ui/ErrorGuard.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/ClearingPanel.h"
#include "windows/players/EntriesPanel.h"
#include "windows/players/FeesPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/StartupPanel.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <optional>

class App;
class NavBar;
class QPushButton;

// The player window "Player and Entry Data". Its panels show one player's
// record (details with club and age, check-in, fees, the events entered) and
// the search lists; the window adds, saves and deletes players, and shows
// the start-up and court-clearing panels. Each panel owns its controls; the
// window composes them and holds what they share: the shown player, the
// adding mode and the timers that tie the panels together. A panel reaches
// another only through the window's methods.
class PlayerWindow : public ChildWindow, public PlayerWindowInterface {
    Q_OBJECT
public:
    explicit PlayerWindow(App& app, QWidget* parent = nullptr);
    ~PlayerWindow() override;

    // The window's load: opens the database and builds the program's working
    // state. False when the program must end (the user has been told why).
    bool load() override;
    // Brought up by the bar, the window shows the player the director left
    // (the first when he is gone). What it shows is in two parts, read again
    // where what they show changed since (ChildWindow::refresh), on arrival
    // and in front after a change not its own (an undoing): the lists the
    // record chooses from (grades, states, countries, clubs, the events'
    // age dates, names and kinds), and the record with the search lists
    // (the players). Its own handlers show what they write; nothing is read
    // again while a new player is added or the players wait to be read.
    bool arriving(WinId from) override;
    void arrived(WinId from) override;
    // Wherever it stands, the timed check-in, the search list's style and
    // the start-up panel's closing follow their options as stored.
    void followOptions() override;
    // Typing looks a player up: the search list's typing control, unless a
    // new player is being added; without players, "Add a New Player".
    // Brought up by the bar, the window takes the keyboard there: whatever
    // box had it when the director left, a word typed on arrival looks a
    // player up and writes into no record.
    QWidget* keyboardHome() override;

    // What other windows ask of this one.
    // Timed automatic check-in on or off.
    void setAutoCheckIn(bool on);
    // The search list of the given style (0 automatic, 1 to 3) is shown.
    void applyListStyle(int style);
    // The start-up panel's "close automatically" box.
    void showSplashAutoClose(bool on);
    // Called when the user leaves the window (by the bar, another file
    // opened, the frame closed): a new player still without a surname is
    // removed again, so no blank row stays behind, and its number is given
    // back as Escape gives it back.
    void leaveWindow() override;
    void rebuildFromDatabase() override;
    // What the first frame does without: makes the set-up window when it
    // waits, gathers the draws' matches to play and, once the first player
    // has been followed up, makes the draws window behind this one. Run once
    // this window's first frame is painted, and after a database switch;
    // does nothing when done since the last load.
    void loadWindowsBehind();
    void hideSplash() override;
    void enableSearchList(bool on) override;

    // Showing a player.
    // Shows the player at the shown row (the first when it is negative) in
    // every panel and starts the follow-up.
    void showPlayer();
    // Finds the player last picked in a search list and shows it.
    void showPickedPlayer();
    // Shows again the player with this number, or the first player when
    // it is gone; the lists follow.
    void showAgain(int number);
    // Empties every panel and the courts' matches; run when there are no players.
    void clearWindow();
    // The work that follows the showing of a record; the first time also
    // the selection of the shown player in the search lists.
    void followUpRecord();
    // The shown player's events entered, with the age list and the fees
    // total that follow from them.
    void refreshEnteredEvents();
    // A choice made while the shown record still loads (its events not
    // listed yet) waits for nothing: the record's follow-up is made now.
    // False when the record still loads (its players could not be read).
    bool finishRecordLoading();

    // Adding, saving and deleting players.
    // A new player at the end of the players, in adding mode until saved.
    void addPlayer();
    // Saves the new player: the players sorted again, the lists refilled,
    // the new player shown.
    void savePlayer();
    // Deletes the shown player after a confirmation.
    void deletePlayer();
    // Escape while adding: the new player goes again, whatever was typed,
    // and the player shown before is shown with the lists and buttons
    // usable again.
    void takeBackNewPlayer();

    // What the panels ask of the window.
    // Whether the file holds players. Asked of players read: while they
    // wait to be read it throws DbError, as every reading of them does,
    // rather than take the file for one without players.
    bool hasPlayers() const;
    // Whether the players are read: the start-up reads them whole once the
    // first frame is shown (until then the window shows the first players
    // as the list read them); when that reading failed, it is tried again
    // now, under its guard (a failure told there). A pick, a filter, an
    // added, saved or deleted player and a press of the bar need them.
    bool playersRead();
    // The players read (while they wait, playersRead() first) and the file
    // holding some: what a handler asks before it works on the shown player
    // or on every player.
    bool playersAtHand();
    // Whether the players still wait to be read: what code that only shows
    // or follows (the pointer, a timer, the tables read again) asks before
    // it reads them, as it never reaches the file for them.
    bool playersWaiting() const;
    // The row of the shown player, -1 with no players.
    int shownRow() const;
    // True while a new player is being added.
    bool addingNew() const { return addingNew_; }
    // The row of the player the search lists keep selected: kept as the
    // player's number, so that it still names the same player after the
    // players are read again in another order.
    int listedRow() const;
    void setListedRow(int row);
    void setListedNumber(int number) { listedNumber_ = number; }
    QString shownSurname() const;
    QString shownGivenNameOrInitial() const;
    QString shownNumberText() const;
    // The event number of each slot of the shown player, as stored.
    QList<int> enteredEvents() const;
    // A player's names or club changed: the search lists show them at once.
    void showRenamed(int number) { search->showRenamed(number); }
    // The save button coloured as a reminder that the players need sorting.
    void markNeedsSort();
    // While adding, the save button is enabled exactly when a surname is typed.
    void updateSaveButton();
    void showPlayerCounts(const PlayerRecords::Totals& totals);
    // The shown player's fees as stored, and the counts of men and women,
    // shown again after a change of sex or grade withdrew the player from
    // events.
    void showStoredFeesAndCounts();
    void toggleCheckIn();
    // The tick of the timed check-in: stops the timer when the option is
    // off, else checks in the players whose time has come.
    void onAutoCheckInTimeout();
    // Whether the set-up option "Allow Timed Automatic Check In" is ticked.
    bool timedCheckInAllowed() const;
    static constexpr int TimedCheckInOption = TournamentSettings::TimedCheckIn;
    // Checks the shown player in; never out.
    void checkInShownPlayer();

    // Keys and the navigation bar.
    static constexpr int F1Key = 112;
    static constexpr int F5Key = 116;
    static constexpr int F6Key = 117;
    void onFunctionKey(int keyCode);
    void onNavBarPressed(int index);
    // The pointer over the window or a panel puts the table list back on
    // the listed player.
    void onPointerOverPanels();
    // The start-up pick of the first listed player, unless the director is
    // at work.
    void onStartupPickTimeout();
    // Whether the director has begun something that the work this window
    // does by itself (the start-up pick, the steps behind the first frame,
    // the start-up panel's CLOSE) must leave as it is: a new player being
    // added, or a key, a mouse button or the wheel pressed since the
    // window's load, or another file's opening, began. That work then
    // changes neither the record shown, nor the lists' highlight, nor where
    // the keyboard is.
    bool directorAtWork() const;

    NavBar* navBar = nullptr;
    PlayerDetailsPanel* details = nullptr;
    EntriesPanel* entries = nullptr;
    PlayerSearchPanel* search = nullptr;
    CheckInPanel* checkIn = nullptr;
    FeesPanel* fees = nullptr;
    StartupPanel* startup = nullptr;
    // The resetting and clearing panel, made when first asked for (it shows
    // only when its button is pressed).
    ClearingPanel* clearingPanel();
    ClearingPanel* clearingIfMade() const { return clearing_; }
    QPushButton* newButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* deleteButton = nullptr;

    // Runs the follow-up shortly after a record is shown.
    QTimer recordFollowUpTimer{this};
    // Timed automatic check-in, while its option is ticked.
    QTimer autoCheckInTimer{this};
    // Picks the first listed player once the window has loaded.
    QTimer startupPickTimer{this};

    // The interval given to the window's timed work, in milliseconds.
    int timerIntervalMs = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool holdsParts() override;

private:
    // Inside an action: the new player's number given back where nobody
    // holds it, so that the next new player gets it again.
    void giveBackAddedNumber();
    // Whether the set-up window's load would give a setting this window
    // shows its default (see SetupSettings::ensure, NameLists::keepRowZero).
    bool setupLoadChangesThisWindow() const;
    void buildWindow();
    void connectHandlers();
    // The window's controls before the database is opened.
    void prepareWindow();
    // The program's working state built from the open database: copies of
    // the settings, the lists, repairs, the first player shown; at start-up
    // also the new-day question. A file without players is told with the
    // "No Entries" box when `tellIfEmpty`. No box waits inside a
    // transaction: the reading, then the boxes, then the showing.
    void buildWorkingState(bool startUp, bool tellIfEmpty);
    // What the load tells and asks once its reading and repairs are in the
    // file.
    struct LoadBoxes {
        bool anyPlayers = false;
        // The "No Entries" box.
        bool noEntries = false;
        // The new day's question.
        bool newDay = false;
    };
    // The reading and repairs of buildWorkingState.
    LoadBoxes loadWorkingState(bool startUp, bool tellIfEmpty);
    // Its boxes; a new day reset on Yes, in an action of its own.
    void askAfterLoading(const LoadBoxes& boxes);
    // The first player shown, or the window emptied.
    void showWorkingState(const LoadBoxes& boxes);
    // Writes a new player's defaults and the next number into the shown
    // row and shows them.
    void writeNewPlayer();
    // Adding mode on or off, with the controls that could leave the new
    // player disabled or enabled.
    void setAddingMode(bool adding);
    // After the tables are read again (an action failed and was undone):
    // the shown and listed players are found again by number.
    void onTablesReloaded();
    // The draws window, made behind this one and coloured.
    void makeDrawsBehind();
    // The first players the start-up shows before the players are read:
    // the lists, the counts and the first one's record (repaired, as every
    // player is once read).
    void showFirstPlayers();
    // Shows the player at the shown row of these players in every panel and
    // starts the follow-up.
    void showRecord(Table& players);
    // The players the first frame did without: every player read, in one
    // step under its guard, then repaired; the lists show them all. Told
    // when it fails; the players, or their repairs, then wait for the next
    // playersRead().
    void readPlayersBehind();

    void colourSaveButton(qint64 bgr);

    App& app_;
    bool addingNew_ = false;
    // The number of the new player being added: the one taken back by
    // Escape, whatever the window shows by then.
    int addedNumber_ = 0;
    // Where the adding began: the player shown, the last number given out
    // and the control with the keyboard.
    int numberBeforeAdding_ = 0;
    QVariant lastNumberBeforeAdding_;
    QPointer<QWidget> keyboardBeforeAdding_;
    int listedNumber_ = 0;
    int reloadHook_ = 0;
    // The director's presses counted when the load, or the opening of
    // another file, began (directorAtWork).
    DirectorInput::Mark loadMark_ = 0;
    bool firstRecordHandled_ = false;
    // The start, or the opening of another file, and the work it leaves
    // behind its first frame (the players read and repaired, the set-up and
    // draws windows made behind): one thing, whose failure is told once.
    ErrorGuard::Steps startUpSteps_;
    bool behindPending_ = false;
    // The set-up window waits for loadWindowsBehind.
    bool setupBehind_ = false;
    bool drawsBehindWanted_ = false;
    // The players wait for readPlayersBehind; it was tried since the load.
    bool playersBehind_ = false;
    bool playersBehindTried_ = false;
    // The players are read, but their repairs were refused by the disk.
    bool repairsBehind_ = false;
    // The shown record's follow-up waits for the players' reading.
    bool followUpWaiting_ = false;
    // The style of the search list applied (0 automatic, 1 to 3).
    int listStyleApplied_ = -1;
    // The parts: the record's lists, and the record with the search lists,
    // as the file stood when the director last left the window or it showed
    // them again.
    Part* listsPart_ = nullptr;
    Part* recordPart_ = nullptr;
    // The player the director left, shown again on arrival; else the shown
    // player.
    std::optional<int> leftNumber_;
    // The parts read again: the record's lists filled again with the shown
    // player's values (his age and fees' total shown again with them when
    // the record is not shown again); the search lists filled again and the
    // player shown again.
    bool readRecordLists();
    bool readRecord();
    // The record and the lists marked as showing the file as it stands.
    void markShownFromFile();
    bool autoCheckInRunning_ = false;
    QWidget* body_ = nullptr;
    ClearingPanel* clearing_ = nullptr;
};
