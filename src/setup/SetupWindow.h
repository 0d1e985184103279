#pragma once

#include "shell/ChildWindow.h"
#include "shell/WindowInterfaces.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <map>

class App;
class ClubPanel;
class DropCombo;
class EventsPanel;
class NavBar;
class OptionsPanel;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The set-up window: the events and their definitions, the tournament days,
// the number of courts, the defaults and allowances, the player-list style,
// the club details with the state and country lists and the logo, and the
// database pane. Every change is written into EntryFees at once.
class SetupWindow : public ChildWindow, public SetupWindowInterface {
    Q_OBJECT
public:
    explicit SetupWindow(App& app, QWidget* parent = nullptr);
    ~SetupWindow() override;

    // Fills every control from the database, writing the defaults of empty
    // or unreadable settings; also the window's load.
    void fillFromDatabase();
    bool load() override;
    void arrived(WinId from) override;
    void showListStyle(int style) override;
    void showStyleMarker(int style) override;
    // How many rows each drop-down list of the window shows when opened: its
    // entries, ten at the most.
    void fitDropDownHeights();
    // The end of the loading, in two steps after the load has returned: the
    // first event selected and the stored shading shown, then the loading
    // state ended and the first event shown.
    void onFirstEventTimeout();
    void endLoading();
    // Brings the window to the front (armed after the database was saved
    // under another name).
    void bringToFront();

    // Navigation bar.
    void onNavBarPressed(int index);

    // Club details, logo and label font size.
    void FontLabels_SelChange();

    // Database pane and printout options.
    void Command5_Click();
    void Command7_Click();
    void CPrint_Click(int index);
    void ChkEvents_Click();
    void FontEvents_SelChange();

    // Controls, by their names in the window's design.
    NavBar* navBar = nullptr;
    QTabWidget* tabs = nullptr;
    EventsPanel* eventsPanel = nullptr;
    OptionsPanel* optionsPanel = nullptr;
    ClubPanel* clubPanel = nullptr;
    std::map<int, QFrame*> Picture; // 4
    QPushButton* Command5 = nullptr;
    QPushButton* Command7 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QCheckBox*, 2> CPrint{};

    // The preview panes of the events list and of the mailing labels.
    QFrame* Picture6 = nullptr;
    DropCombo* FontEvents = nullptr;
    QCheckBox* ChkEvents = nullptr;
    QFrame* Picture9 = nullptr;
    DropCombo* FontLabels = nullptr;

    QTimer firstEventTimer{this}, endLoadingTimer{this}, bringToFrontTimer{this};

private:
    void buildWindow();
    void buildDatabaseTab(QWidget* page);
    void buildFloatingPanels();
    void wireHandlers();

    App& app_;
};
