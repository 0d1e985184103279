#pragma once

#include "platform/ReadStamps.h"
#include "shell/ChildWindow.h"
#include "shell/DirectorInput.h"
#include "shell/LoadingGuard.h"
#include "tournament/schedule/MultiEventPlayers.h"
#include "tournament/schedule/ScheduleCompile.h"
#include "tournament/schedule/SchedulePrintOptions.h"
#include "tournament/schedule/UnplacedMatches.h"

#include <QTimer>
#include <functional>
#include <initializer_list>
#include <memory>

class App;
class AutoScheduleTab;
class ColourTab;
class GridEditor;
class GridHighlighter;
class ManualSelectionDialog;
class QPlainTextEdit;
class HighlightListModel;
class ManualScheduleTab;
class NavBar;
class PrintPanel;
class QCheckBox;
class QTabWidget;
class SavedSchedulesPanel;
class SetupTab;

// The pre-scheduling window ("Pre Scheduling"): four tabs, the set-up of
// the events, times and courts to schedule, the automatic schedule, the
// manual schedule and the colour information, and the panel of saved
// schedules. Everything it shows lives in the schedule table shown (sch, or
// a saved schedule opened in its place), so the window comes back as it was
// left. The window composes the tabs and holds what they share: the flags
// of its loading and of schedules out of date, the options, the highlight
// lists and the schedule shown.
class ScheduleWindow : public ChildWindow {
    Q_OBJECT
public:
    enum Page { SetupPage = 0, AutoPage = 1, ManualPage = 2, ColourPage = 3 };

    explicit ScheduleWindow(App& app, QWidget* parent = nullptr);
    ~ScheduleWindow() override;

    bool load() override;
    // What the window shows is in parts, each read again where what it was
    // read from changed since (ChildWindow::refresh), on arrival and in
    // front: the window starts up again where what it started from changed
    // (the schedules cleared, the saved schedule shown gone, the set-up
    // option for events without matches), and, arrived at, where its
    // reading failed since it was shown; what it shows of the draws
    // (followDrawChange, below); the courts list; the set-up tab's figures;
    // the list of matches to place by hand; the played marks; and, arrived
    // at on a schedule's tab that the draws changed under meanwhile, the
    // change told as entering the tab tells it. Not in front while the
    // window could not read what it shows, nor while a panel of the set-up
    // is open over the figures.
    //
    // Brought up by the bar: the list of matches to place by hand shows
    // where its tab does.
    void arrived(WinId from) override;
    // A panel of the set-up tab over the figures (the individual events, the
    // priorities): while it is open the window follows nothing, and it
    // follows what changed meanwhile when it closes.
    void holdsFiguresWhileOpen(QWidget* panel) { refreshWhenClosed(panel); }
    // The tab bar: arriving, the director lands on the tabs.
    QWidget* keyboardHome() override;

    // The start-up: the window's state set afresh, every control restored
    // from the schedule table shown, the event lists, the estimate, the
    // scheduling list, both grids and the highlight lists built; a moment
    // later the finishing timer ends it.
    void startUp();
    void finishStartUp();
    // The end of a change of the schedule shown: the list of matches to
    // place by hand is put away, unless the director has pressed a key, a
    // button or the wheel since the change.
    void finishReturn();

    // Runs a handler's body as one action. After a failure (told once and
    // undone) the window is read again from the tables, so that it never
    // shows what the file does not hold.
    bool act(const QString& routine, const std::function<void()>& body);
    // Whether the last load read all the window shows. A window whose load
    // failed takes no change and loads again at its next showing.
    bool loaded() const { return loaded_; }

    // While set, the set-up handlers return at once. Only a LoadingGuard
    // raises it, for the life of a fill.
    bool ignoringEvents() const { return ignoreEvents_; }
    // Raises that flag while code fills the set-up's controls, for the life
    // of what it returns: the flag gets back its value however the scope is
    // left (a throw too), so that no failure leaves the window deaf.
    [[nodiscard]] LoadingGuard ignoringEventsWhileFilling() { return LoadingGuard(ignoreEvents_); }
    // Both schedules out of date with the set-up (unless changes are not
    // being marked); the next visit to their tabs warns once.
    void markStale();
    void clearStale();
    bool autoStale() const { return autoStale_; }
    bool manualStale() const { return manualStale_; }
    bool noStaleMark() const { return noStaleMark_; }

    // The options: the two rest gaps, the one-court mode and its refinement,
    // the two boxes of the multi-event highlight and the separation of
    // players in several events, each stored the moment it changes.
    void onOptionToggled(int option);
    void onSeparateToggled();
    // The option's handling as its box's click runs it (for code that has
    // set the box).
    void optionStep(int option);
    void separateStep();
    // The one-court option laid out again after the events changed.
    void refreshOneCourtMode();
    QCheckBox* optionBox(int option) const;
    // What the compiler reads of them.
    int restGapRoundRobin() const { return gapRr_; }
    int restGapKnockout() const { return gapKo_; }
    bool roundRobinOnOneCourt() const { return rrOneCourt_; }
    bool doingMulti() const { return doingMulti_; }
    bool autoCheck() const { return autoCheck_; }

    // The events chosen for scheduling.
    std::vector<int> chosenEvents() const;
    // The matches still to play of the chosen events that none of these
    // grids of the schedule shown holds (each named by its first record: 0
    // the automatic grid, 310 the manual one), event by event. Reads the
    // file: run under a guard.
    std::vector<UnplacedMatches::EventCount>
    unplacedMatches(std::initializer_list<int> gridRecords) const;

    // The highlight lists (and the print choice) built again from the
    // chosen events; the grids' highlight colours cleared.
    void refillHighlightLists();
    // Both grids shown from the schedule table.
    void showGrids();
    int lastFilledRow() const { return lastFilledRow_; }
    int gridCourts() const { return curGridCourts_; }
    int gridRows() const { return curGridRows_; }
    int manualRows() const { return curManualRows_; }

    // The "Clear Schedules" question before matches placed by hand go,
    // naming the file and what goes (`whatGoes`); true on OK.
    bool confirmClearSchedules(const QString& whatGoes);
    // The manual grid set up afresh, empty, with this many time slots.
    void setUpManualGrid(int rows);
    // The list of matches to place by hand, made at its first use: the
    // manual tab's showing, which fills it.
    ManualSelectionDialog* manualSelection();
    bool manualSelectionMade() const { return manualSelection_ != nullptr; }

    // The saved schedules.
    void onSelectScheduleClicked();
    void closeSavedSchedules();
    // While the print panel is open the list of matches to place, which it
    // covers, is out of sight (and out of Tab's way); it is back when the
    // panel closes.
    void keepSelectionOffPrint(bool printing);
    // The saved schedules' panel put under the tab's rows of controls.
    void placeSavedSchedules();
    bool savedSchedulesOpen() const;
    // Opens a listed saved schedule in place of the one shown (nothing
    // when the name is empty); a table that cannot be read leaves the
    // schedule shown as it was.
    void openSchedule(const QString& name);
    // Shows sch again.
    void returnToCurrent();
    // The window read again from the schedule table the session now shows:
    // a saved one (the set-up and the compile not available) or sch.
    void showScheduleTable(bool saved);
    bool showingSaved() const { return showingSaved_; }

    void onTabChanged(int page);
    // The colour information made in its page, when not made yet.
    void makeColourTab();
    void onNavBarPressed(int index);

    // The compile: its question, then either the plain compile or the list
    // of players in several events, on which "Close and Compile" places
    // their events in bands first and "Cancel" keeps the schedule shown.
    void onCompileClicked();
    void onCloseAndCompileClicked();
    void onCancelCompileClicked();
    // The compile waits on the list of players in several events.
    bool multiEventListShown() const { return multiShown_; }
    // The manual grid's number of time slots changed in its box: the grid
    // set up afresh with it, after a question when it holds matches.
    void onManualRowsChanged(int rows);

    NavBar* navBar = nullptr;
    QTabWidget* tabs = nullptr;
    SetupTab* setup = nullptr;
    AutoScheduleTab* autoTab = nullptr;
    ManualScheduleTab* manualTab = nullptr;
    // Made when its page first shows (makeColourTab()).
    ColourTab* colourTab = nullptr;
    SavedSchedulesPanel* savedSchedules = nullptr;
    // The print panel over the tabs, made at its first use (it shows only
    // to print): in its place among the window's parts, showing every set
    // of print options restored before.
    PrintPanel* printPanel();
    bool printPanelMade() const { return printPanel_ != nullptr; }
    // Whether the print panel is made with the window (the tests compare
    // it with one made at its first use).
    static bool makesPrintPanelLater;
    // The items of the highlight lists of both grids, of the lists of
    // players in several events, and of the print choice.
    HighlightListModel* highlightItems = nullptr;
    HighlightListModel* multiEventItems = nullptr;
    HighlightListModel* printChoices = nullptr;

    // The highlight and the checks of the grids; the rest of their work.
    GridHighlighter* highlighter = nullptr;
    GridEditor* editor = nullptr;
    // The details of a match, shown for a moment on a double-click: made at
    // the first, in front of the tabs below the bar.
    QPlainTextEdit* detailsBox();
    void hideDetails();

    QTimer finishTimer{this};
    QTimer returnTimer{this};

protected:
    bool holdsParts() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void wireHandlers();
    void setLoaded(bool loaded);
    // A step of a load: one that fails is told and the next one runs.
    void step(const QString& routine, const std::function<void()>& body);
    // The one table of the load's steps: all of them at a start-up, those
    // that read what the draws decide after a change of the draws. False
    // when a step failed (the steps after it do not run).
    enum class Reading { Load, DrawChange };
    bool readSteps(Reading reading);
    void restoreSettings();
    void showRestGap(int option);
    void oneCourtStep();
    void multiEventStep(int option);
    void showMultiEventLists(bool multi);
    void setUpReport();
    void enableForSchedule(bool current);
    // The box saying to compile (or place by hand) again, with a line naming
    // how many matches of which chosen events no grid holds, when some are.
    void warnStale(bool automatic);
    // The stale-schedule box of a schedule's tab, once, when its schedule
    // is out of date; the first entry after a start-up only ends it.
    void tellStale(int page);

    // The highlight of the automatic grid applied again.
    void reapplyHighlight();
    // The cells whose players clash and the matches that wait, marked.
    void checkPlayers();
    // The event choice of the manual placement built again.
    void fillEventChoice();
    // The list of matches to place by hand built again for the chosen event.
    void fillSelectionList();
    // The list of matches to place shown (on the manual tab, when it may
    // be) or hidden.
    void showManualSelection(bool shown);
    // The played marks of both schedules brought up to date.
    void updatePlayedMarks();
    void wireGridHandlers();
    // The print options restored from the schedule table.
    void restorePrintOptions();
    // The one-court mode's order: the round-robin events first.
    void fillOneCourtOrder();
    // The compile waits on the grid of players in several events.
    bool multiEventGridShown() const { return multiShown_; }
    // The compile's parts.
    ScheduleCompile::Settings compileSettings();
    void startProgress();
    void showMultiEventList(bool shown);
    void plainCompile();
    void finishCompile(const ScheduleCompile::Outcome& outcome);

    // The draws changed under the schedules (a late change, a draw made or
    // cleared; the schedules' codes and players already follow them): what
    // the window shows of the draws is read again (both grids, the played
    // and clash marks, the event lists, the estimate, the highlight lists
    // and each list's choice, the list of matches to place by hand) and the
    // rest of the window stays as it was (a saved schedule shown, the list
    // of players a compile waits on). Both schedules are out of date: the
    // next visit to their tabs says so.
    void followDrawChange();
    // The schedules were cleared (with the draws), or the saved schedule
    // shown went: the window shows sch, read again.
    void showCurrentAfresh();

    App& app_;
    // What the window last started up from and followed: the clearings of
    // the schedules and the changes of the draws seen (the session's stamps
    // of them), and whether events without matches were listed.

    std::unique_ptr<GridHighlighter> highlighter_;
    std::unique_ptr<GridEditor> editor_;
    ManualSelectionDialog* manualSelection_ = nullptr;
    // The list of matches to place was hidden for the print panel.
    bool selectionUnderPrint_ = false;
    bool loaded_ = false;
    // The director's presses when the schedule shown had changed.
    DirectorInput::Mark returnMark_ = 0;
    bool ignoreEvents_ = false;
    bool noStaleMark_ = true;
    // The schedule and the draws as the played marks were last brought up
    // to date from them; what the list of matches to place by hand was last
    // filled from (the schedule, the draws and the players).
    ReadStamps playedMarksFrom_;
    ReadStamps selectionFrom_;
    // The parts of what the window shows, declared as it is built.
    void declareParts();
    // What the window started up from (the schedules cleared, the saved
    // schedule shown, the option for events without matches) and what it
    // last read of the draws' entries, as they stood then: the window starts
    // up again, or reads again what it shows of the draws, where they moved.
    ReadStamps startedFrom_;
    ReadStamps drawsFrom_;
    // Whether the tab shown has a change of the draws waiting to be told:
    // read (told) when the director arrives.
    ReadStamps staleToTell_;
    // The first part: the window started up again where what it started
    // from changed, or where its reading failed.
    bool startAgain();
    // A step of a part's reading: a failure leaves the window taking no
    // change until its next showing loads it again.
    bool follow(const char* routine, const std::function<void()>& body);
    bool autoStale_ = false;
    bool manualStale_ = false;
    bool optionsByCode_ = false;
    bool doingMulti_ = false;
    bool rrOneCourt_ = false;
    bool autoCheck_ = false;
    bool showingSaved_ = false;
    int gapRr_ = 1;
    int gapKo_ = 1;
    int curGridCourts_ = 0;
    int curGridRows_ = 0;
    int curManualRows_ = 10;
    int lastFilledRow_ = 0;
    bool multiShown_ = false;
    QWidget* colourPage_ = nullptr;
    QPlainTextEdit* detailsBox_ = nullptr;
    PrintPanel* printPanel_ = nullptr;
    // The print options restored while the panel was not made, in order,
    // and the duplex box's state they leave.
    std::vector<SchedulePrintOptions::Options> printRestores_;
    bool printDuplex_ = false;
    MultiEventPlayers::Listing multiListing_;
};
