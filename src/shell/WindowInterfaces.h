#pragma once

#include <QStringList>
#include <vector>

// What one window asks of another. Each window that others reach implements
// its interface; the registry hands out the interface, so no window depends
// on another's class or controls.

// The player window.
class PlayerWindowInterface {
public:
    virtual ~PlayerWindowInterface() = default;

    // The shown player's age, after an event's cut-off date changed.
    virtual void refreshAge() = 0;
    // The record's grade, state and country lists filled again, the shown
    // player's value selected.
    virtual void refreshGrades(const QStringList& grades) = 0;
    virtual void refreshStates(const QStringList& states) = 0;
    virtual void refreshCountries(const QStringList& countries) = 0;
    // The drop-down heights of the record's lists, after a list changed.
    virtual void refreshDropDownHeights() = 0;
    // Timed automatic check-in on or off.
    virtual void setAutoCheckIn(bool on) = 0;
    // The search list of the given style (0 automatic, 1 to 3) is shown.
    virtual void applyListStyle(int style) = 0;
    // The start-up panel's "close automatically" box.
    virtual void showSplashAutoClose(bool on) = 0;

    // The user leaves the window (another database, the end of the run): a
    // new player still without a surname is removed again.
    virtual void leaveWindow() = 0;
    // Builds the working state again from the database now open.
    virtual void rebuildFromDatabase() = 0;
    // The same after a clearing of players that tells the user what it
    // left: a file left without players gets no message of its own.
    virtual void rebuildAfterClearing() = 0;
    // Closes the start-up panel at once.
    virtual void hideSplash() = 0;
    // Shows again the player last picked in a search list, as the file now
    // holds him (after another window changed players' records).
    virtual void showPickedPlayer() = 0;
    // The search list with its typing box can be used, or not while the
    // courts layout is edited.
    virtual void enableSearchList(bool on) = 0;
};

// The set-up window.
class SetupWindowInterface {
public:
    virtual ~SetupWindowInterface() = default;

    // The list-style button of the style in force, ticked without writing.
    virtual void showListStyle(int style) = 0;
    // The marker beside the style the automatic choice took (0 none, 2, 3).
    virtual void showStyleMarker(int marker) = 0;
    // Ends its load's loading state now rather than on the load's timers: a
    // window made behind one already shown leaves no moment in which the
    // boxes of the one shown ignore what is typed.
    virtual void finishLoadingNow() = 0;
};

// The draws window.
class DrawsWindowInterface {
public:
    virtual ~DrawsWindowInterface() = default;

    // Colours the shown draw by the players' states, counts its matches to
    // play and refills the player finder: run after anything changes a
    // player's or a match's state (the player record's first follow-up).
    virtual void recolourDraw() = 0;
    // Builds the event list again from the filters, fits the available-events
    // grid, refills the player finder and shows the chosen event: run when
    // the set-up option for events without matches changes.
    virtual void refreshEventList() = 0;
    // The event whose draw is shown, 0 when none.
    virtual int shownEvent() const = 0;

    // What the all-events board asks. The events of the event list, in
    // list order.
    virtual std::vector<int> listedEvents() const = 0;
    // Chooses the event in the list and shows its draw, as a choice in the
    // list does; false, with nothing changed, when the list does not hold it.
    virtual bool showListedEvent(int event) = 0;
    // Shows a round-robin sheet of the shown event alone, as its "Show
    // Sheet" button does (refused while a score entry is unfinished).
    virtual void showSheetAlone(int sheet) = 0;
    // The progress of the board's build on the draws window's bar.
    virtual void showBoardProgress(int value, int maximum) = 0;
    virtual void hideBoardProgress() = 0;
    // The board, left with the keyboard, gives it back to the button that
    // opens it ("All Events").
    virtual void takeKeyboardFromBoard() = 0;
    // Shows the chosen event again, its sheet laid out anew and coloured by
    // the players' states: run after the day's check-ins, court marks or
    // calls were changed from another window.
    virtual void showEventAnew() = 0;
    // The user leaves the window (the end of the run): a round-robin score
    // half entered goes with its entry, as "Cancel Result Entry" takes it.
    virtual void leaveWindow() = 0;
};

// The pre-scheduling window.
class ScheduleWindowInterface {
public:
    virtual ~ScheduleWindowInterface() = default;

    // Runs the window's start-up again: every control read again from the
    // schedule table shown and the event lists built again (after the set-up
    // option for events without matches changed).
    virtual void restart() = 0;
    // The draws changed under the schedules (a late change, a draw made or
    // cleared; the schedules' codes and players already follow them): what
    // the window shows of the draws is read again (both grids, the played
    // and clash marks, the event lists, the estimate, the highlight lists
    // and each list's choice, the list of matches to place by hand) and the
    // rest of the window stays as it was (a saved schedule shown, the list
    // of players a compile waits on). Both schedules are out of date: the
    // next visit to their tabs says so.
    virtual void followDrawChange() = 0;
    // Another window changed the schedule table shown to sch (clearing the
    // schedules with the draws): the window shows sch, read again.
    virtual void showCurrentAfresh() = 0;
};
