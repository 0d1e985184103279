#pragma once

#include <QWidget>
#include <array>
#include <utility>

class App;
class DropCombo;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SetupWindow;

// The "Club Details" tab of the set-up window: the club's details, its state
// and country, the logo, each written into EntryFees at once; and the state
// and country lists, with the entry box that adds a name to a list or
// deletes one from it.
class ClubPanel : public QWidget {
    Q_OBJECT
public:
    // What the entry box does, by the button that opened it.
    enum class NameListChange { AddCountry, DeleteCountry, AddState, DeleteState };

    // The entry box is placed over the window, outside the tab.
    ClubPanel(App& app, SetupWindow& window, QWidget* parent = nullptr);

    // What the window's load puts into the panel, one step each.
    void placeNameEntryBox();
    void showLogoChoice();
    void showClubDetails();
    // Row 0 of the state (field 27) or country (field 28) list kept, and
    // the club's list of it filled.
    void showNameList(int field);
    void selectClubStateAndCountry();
    void fitDropDownHeights();

    void onClubDetailEdited(QLineEdit* edit, int field);
    void onClubStateChosen();
    void onClubCountryChosen();
    void onLogoChosen();
    void openNameEntry(NameListChange change);
    void onNameEntryOk();
    void onNameEntryCancelled();

    QFrame* clubDetailsFrame = nullptr;
    QLineEdit* clubNameEdit = nullptr;
    QLineEdit* tournamentNameEdit = nullptr;
    QLineEdit* addressEdit = nullptr;
    QLineEdit* address2Edit = nullptr;
    QLineEdit* townEdit = nullptr;
    QLineEdit* postCodeEdit = nullptr;
    QLineEdit* phoneEdit = nullptr;
    QLineEdit* faxEdit = nullptr;
    QLineEdit* emailEdit = nullptr;
    DropCombo* clubStateList = nullptr;
    DropCombo* clubCountryList = nullptr;

    QFrame* addDeleteFrame = nullptr;
    QPushButton* addCountryButton = nullptr;
    QPushButton* deleteCountryButton = nullptr;
    QPushButton* addStateButton = nullptr;
    QPushButton* deleteStateButton = nullptr;

    QFrame* logoFrame = nullptr;
    QListWidget* logoList = nullptr;

    // The entry box of the add and delete buttons.
    QFrame* nameEntryBox = nullptr;
    QLabel* nameEntryPrompt = nullptr;
    QLineEdit* newNameEdit = nullptr;
    DropCombo* nameToDeleteList = nullptr;
    QLabel* deleteWarning = nullptr;
    QPushButton* nameEntryOkButton = nullptr;
    QPushButton* nameEntryCancelButton = nullptr;

private:
    void build();
    void buildNameEntryBox();
    void wireHandlers();
    void fillLogoList();
    // The club's list of the state (field 27) or country (field 28) names
    // and the player window's filled again.
    void refillNameLists(int field);
    // A name typed to add and not added refuses the bar, telling why.
    bool refusesBarWithNameTyped();

    App& app_;
    SetupWindow& window_;
    // Each club-detail box with the settings field it shows (9 to 17).
    std::array<std::pair<QLineEdit*, int>, 9> clubDetails_{};
    NameListChange nameEntryChange_ = NameListChange::AddCountry;
};
