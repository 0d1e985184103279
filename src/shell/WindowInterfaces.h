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

    // The user leaves the window (another database, the end of the run): a
    // new player still without a surname is removed again.
    virtual void leaveWindow() = 0;
    // Builds the working state again from the database the switch opened
    // (the switch's own step, whose failures are the opening's).
    virtual void rebuildFromDatabase() = 0;
    // Closes the start-up panel at once.
    virtual void hideSplash() = 0;
    // The search list with its typing box can be used, or not while the
    // courts layout is edited.
    virtual void enableSearchList(bool on) = 0;
};

// The set-up window.
class SetupWindowInterface {
public:
    virtual ~SetupWindowInterface() = default;

    // The marker beside the style the automatic choice took (0 none, 2, 3).
    virtual void showStyleMarker(int marker) = 0;
};

// The draws window.
class DrawsWindowInterface {
public:
    virtual ~DrawsWindowInterface() = default;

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
    // The user leaves the window (the end of the run): a round-robin score
    // half entered goes with its entry, as "Cancel Result Entry" takes it.
    virtual void leaveWindow() = 0;
};
