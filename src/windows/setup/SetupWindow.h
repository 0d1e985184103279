#pragma once

#include "shell/ChildWindow.h"
#include "shell/DirectorInput.h"
#include "shell/WindowInterfaces.h"

#include <QTimer>

class App;
class ClearingButtons;
class ClubPanel;
class DatabasePanel;
class EventsListPreview;
class EventsPanel;
class LabelsPreview;
class NavBar;
class OptionsPanel;
class QTabWidget;

// The set-up window: a tab each for the events, the defaults and
// allowances, the club and the database, each a panel of its own, and the
// hidden panes of the events-list and mailing-labels prints. Every change is
// written into EntryFees at once. The window fills the panels from the
// database under its own loading flag, raised for the fill alone.
class SetupWindow : public ChildWindow, public SetupWindowInterface {
    Q_OBJECT
public:
    explicit SetupWindow(App& app, QWidget* parent = nullptr);
    ~SetupWindow() override;

    // Fills every control from the database, writing the defaults of empty
    // or unreadable settings; also the window's load, which shows the first
    // event. Filled again, the window keeps the event the director chose
    // while the file still has it.
    enum class Event { First, Kept };
    void fillFromDatabase(Event event = Event::First);
    bool load() override;
    // The tab bar: arriving, the director lands on the tabs.
    QWidget* keyboardHome() override;
    void showStyleMarker(int style) override;
    // Whether the window is being filled (its controls' handlers keep still).
    bool loading() const { return loading_; }
    // How many rows each drop-down list of the window shows when opened: its
    // entries, ten at the most.
    void fitDropDownHeights();
    // Brings the window to the front (armed for 100 ms after the database
    // was saved under another name), unless the director has pressed a
    // key, a button or the wheel since the save: he is where he chose.
    void bringToFront();
    void onDatabaseSaved();

    void onNavBarPressed(int index);

    NavBar* navBar = nullptr;
    QTabWidget* tabs = nullptr;
    EventsPanel* eventsPanel = nullptr;
    OptionsPanel* optionsPanel = nullptr;
    ClubPanel* clubPanel = nullptr;
    DatabasePanel* databasePanel = nullptr;
    EventsListPreview* eventsListPreview = nullptr;
    LabelsPreview* labelsPreview = nullptr;
    ClearingButtons* clearingButtons = nullptr;

    QTimer bringToFrontTimer{this};

private:
    void buildWindow();
    void wireHandlers();

    App& app_;
    // Raised by a LoadingGuard while the window is filled.
    bool loading_ = false;
    // The window's one part: every control, filled again from the file
    // when what they show changed since (on arrival, and in front after a
    // change not its own: an undoing, another window's timer). Its own
    // handlers show what they write.
    Part* filledPart_ = nullptr;
    // The director's presses when the database had been saved.
    DirectorInput::Mark savedMark_ = 0;
};
