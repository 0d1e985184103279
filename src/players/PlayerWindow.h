#pragma once

#include "platform/DropCombo.h"
#include "shell/ChildWindow.h"
#include "shell/WindowInterfaces.h"

#include <QComboBox>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>

class App;
class NavBar;
class PlayerListModel;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

class PlayerWindow;

// Hands the player window its function keys (F1, F5, F6) before any of its
// controls sees them.
class FunctionKeys : public QObject {
    Q_OBJECT
public:
    explicit FunctionKeys(PlayerWindow* player);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlayerWindow* player_;
};

// The player window "Player and Entry Data": the player search lists, one
// player's record with its club, age and fees, adding and deleting players,
// and the check-in box.
class PlayerWindow : public ChildWindow, public PlayerWindowInterface {
    Q_OBJECT
public:
    explicit PlayerWindow(App& app, QWidget* parent = nullptr);
    ~PlayerWindow() override;

    // The window's load: opens the database and builds the program's working
    // state. False when the program must end (the user has been told why).
    bool load() override;
    bool arriving(WinId from) override;

    // What other windows ask of this one.
    void refreshAge() override;
    void refreshGrades(const QStringList& grades) override;
    void refreshStates(const QStringList& states) override;
    void refreshCountries(const QStringList& countries) override;
    void refreshDropDownHeights() override;
    void setAutoCheckIn(bool on) override;
    void showSplashAutoClose(bool on) override;

    // Showing a player.
    void GetPlayer();
    void Go_Player();
    void DeleteForm();
    void DDownSet();
    // Work that follows the showing of a record (run by Timer1).
    void Timer1_Timer();

    // Adding, saving and deleting players.
    void NavNew_Click();
    void PutPlayer();
    void Command2_Click();
    void NavDelete_Click();
    // Called when the user leaves the window: a new player still without a
    // surname is removed again, so no blank row stays behind.
    void leaveWindow() override;

    // Editing the record.
    void Pd_Change(int index);
    void MailList_Click();
    void PDob_Change();
    void MaleFemale_DropDown();
    void PlayerGrade_DropDown();
    void MaleFemale_SelChange();
    void PlayerGrade_SelChange();
    void PlayerState_SelChange();
    void PlayerCountry_SelChange();
    void Time1_Change();

    // Club list.
    void Club_Click();
    void ClubAdd_Click();
    void ClubOk_Click();
    void ClubCancel_Click();
    void ClubDel_Click();

    // Age and fees.
    void DoAge();
    void AgeEvent_SelChange();
    void FeesDo();
    void AllFees();
    void Fees_Change(int index);

    // Check-in of the shown player.
    void CheckIn_Click();

    // Navigation bar.
    void Command1_Click(int index);

    // Builds the working state again from the database now open.
    void rebuildFromDatabase() override;
    // Closes the start-up panel at once.
    void hideSplash() override;
    // Fills one of the record's lists and selects in it the shown player's
    // value of the field (the first entry when none matches).
    void refillRecordList(QComboBox* combo, const QStringList& items, int field);

    // Search lists.
    void FillPlayerList();
    void OpAllMenWomen_Click(int index);
    void GetOS();
    void find_key();
    void applyListStyle(int style) override;
    void PlayerList_ItemClick(int row, int shift);
    void PlayerList_KeyDown(int keyCode, int shift);
    void PlayerList1_MouseUp(int button, int shift);
    void PlayerList1_KeyPress(int keyAscii);
    void PlayerList2_Click();
    void PlayerList2_KeyDown(int keyCode, int shift);
    void Timer6_Timer();
    void Timer7_Timer();
    void Timer8_Timer();
    void Timer9_Timer();
    void PB1_Click();
    void PC1_Click();

    // Keys and pointer over the window.
    void Form_KeyDown(int keyCode, int shift);
    void Form_MouseMove();

    // The Windows version class of a version number (5.1 gives 51, 10.0 100).
    static int osClassFor(int major, int minor);

    // Controls, by their names in the window's design.
    NavBar* Bar = nullptr;
    std::array<QLineEdit*, 14> Pd{}; // 0 to 10 and 13; 11 and 12 do not exist
    QLineEdit* PDob = nullptr;
    std::map<int, QLineEdit*> Fees; // 0 (date paid) and 35 to 38
    DropCombo* Club = nullptr;
    DropCombo* PlayerState = nullptr;
    DropCombo* PlayerCountry = nullptr;
    DropCombo* MaleFemale = nullptr;
    DropCombo* PlayerGrade = nullptr;
    DropCombo* AgeEvent = nullptr;
    QCheckBox* CheckIn = nullptr;
    QCheckBox* MailList = nullptr;
    QLineEdit* Time1 = nullptr;
    QPushButton* NavNew = nullptr;
    QPushButton* NavDelete = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* ClubAdd = nullptr;
    QPushButton* ClubDel = nullptr;
    QFrame* ClubFrame = nullptr;
    QLineEdit* ClubAddText = nullptr;
    QPushButton* ClubOk = nullptr;
    QPushButton* ClubCancel = nullptr;

    QWidget* PlayerList = nullptr;       // list with an edit field
    QLineEdit* PlayerListEdit = nullptr; // its edit field
    QTableView* PlayerListView = nullptr;
    QTableView* PlayerList1 = nullptr;
    DropCombo* PlayerList2 = nullptr;
    PlayerListModel* listModel = nullptr;
    std::array<QPushButton*, 3> OpAllMenWomen{};
    std::array<QLineEdit*, 3> TotPlayers{};
    QLabel* TotFees = nullptr;
    std::map<int, QLabel*> L; // 25, 33 to 36

    std::map<int, QComboBox*> EventNo; // 24 to 29
    std::array<QLineEdit*, 6> EventName{};
    std::array<QComboBox*, 6> DoublesName{};
    std::array<QPushButton*, 6> DoublesChange{};

    QFrame* Pic3 = nullptr; // start-up panel
    QProgressBar* P1 = nullptr;
    QCheckBox* PC1 = nullptr;
    QPushButton* PB1 = nullptr;
    QLabel* Label1 = nullptr; // "Loading Draws ........."
    QFrame* Pic7 = nullptr;   // court-clearing panel
    std::array<QPushButton*, 4> Command3{};
    std::array<QCheckBox*, 2> Check1{};
    std::map<int, QFrame*> Pic; // 300 details, 6 fees, 7 events entered
    QFrame* Picture2 = nullptr; // check in
    QFrame* Picture5 = nullptr; // search

    QTimer Timer1{this}, Timer5{this}, Timer6{this}, Timer7{this}, Timer8{this}, Timer9{this};

    // Window variables.
    int ListRow = 0;
    int AddingNew = 0;
    int ListEmpty = 0;
    int TimerMs = 1000;
    int NewClubRow = 0;
    int RestoringTick = 0;
    QString DropDownText;

    // The state of the keyboard's modifier keys (tests replace it).
    std::function<Qt::KeyboardModifiers()> keyboardState;

    // The list shown by the list style in force.
    QWidget* shownList() const;
    // The filter held by the buttons' colours: 0 All, 1 Men, 2 Women.
    int chosenFilter() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildDetails();
    void buildSearch();
    void buildCheckInAndFees();
    void buildEventsEntered();
    void buildStartupPanels();
    void wireHandlers();

    // The window's controls before the database is opened.
    void prepareWindow();
    // The program's working state built from the open database: copies of
    // the settings, the lists, repairs, the first player shown; at start-up
    // also the new-day question.
    void loadWorkingState(bool startUp);
    // The entered events of the shown player in the six slots and the age list.
    void GetAllowedEvents();
    // Picks the player of a list row and shows the record.
    void pickRow(int listRow);
    void selectInLists(int listRow);
    void showPickedTogglingOnShift();
    void changeSexOrGrade(QComboBox* combo, int field, const QVariant& value);
    void setAddingControlsEnabled(bool enabled);
    void selectText(QComboBox* combo, const QString& text);
    void fillCombo(QComboBox* combo, const QStringList& items);
    void refillClubs();
    void selectShownClub();
    void setCommand2Colour(qint64 bgr);
    bool hasPlayers() const;
    int currentRow() const;

    App& app_;
    bool firstRecordHandled_ = false;
    bool feesWriting_ = false;
    QWidget* body_ = nullptr;
    FunctionKeys* keyWatcher_ = nullptr;
};
