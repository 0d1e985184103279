#pragma once

#include "shell/ChildWindow.h"
#include "shell/WindowInterfaces.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <map>

class App;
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

    // State and country lists.
    void Command2_Click(int index);
    void Command11_Click(int index);

    // Club details, logo and label font size.
    void ClubDetails_Change(int index);
    void ClubState_SelChange();
    void ClubCountry_SelChange();
    void File1_Click();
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
    std::map<int, QFrame*> Picture; // 1, 2 and 4
    QFrame* Pic100 = nullptr;
    std::array<QLineEdit*, 9> ClubDetails{};
    DropCombo* ClubState = nullptr;
    DropCombo* ClubCountry = nullptr;
    std::array<QPushButton*, 4> Command2{};
    QListWidget* File1 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command7 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QCheckBox*, 2> CPrint{};

    // The entry panel of the state and country buttons.
    QFrame* Pic5 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* CST = nullptr;
    DropCombo* CSL = nullptr;
    QLabel* Label5 = nullptr;
    std::array<QPushButton*, 2> Command11{};

    // The preview panes of the events list and of the mailing labels.
    QFrame* Picture6 = nullptr;
    DropCombo* FontEvents = nullptr;
    QCheckBox* ChkEvents = nullptr;
    QFrame* Picture9 = nullptr;
    DropCombo* FontLabels = nullptr;

    QTimer firstEventTimer{this}, endLoadingTimer{this}, bringToFrontTimer{this};

    // What the state and country entry panel does: the index of the button
    // that opened it.
    int nameEntryMode = 0;

private:
    void buildWindow();
    void buildClubTab(QWidget* page);
    void buildDatabaseTab(QWidget* page);
    void buildFloatingPanels();
    void wireHandlers();

    // The state (field 27) or country (field 28) lists shown again.
    void refillNameLists(int field);
    void fillLogoList();

    App& app_;
};
