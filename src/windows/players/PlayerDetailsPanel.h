#pragma once

#include "ui/DropCombo.h"
#include <QFrame>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

class App;
class Table;
class PlayerWindow;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The text boxes of a player's details. The first nine show the stored
// fields of the same ordinal, surname to e-mail.
namespace Detail {
enum : int {
    Surname,
    GivenName,
    Initial,
    Address1,
    Address2,
    Town,
    PostCode,
    Phone,
    Email,
    PlayerNumber, // shown only
    Age,          // shown only: at the cut-off date of the chosen event
    Seed,
    Count
};
} // namespace Detail

// The "PLAYERS DETAILS" panel of the player window: names, address, number,
// seed, sex, grade, club (with adding and deleting clubs), state, country,
// date of birth with the age at an event's cut-off date, and the mailing
// list. Every control writes its field into the shown player's record as
// soon as it changes; the seed and the date of birth when their typing ends,
// so that a refused one keeps the value stored before.
class PlayerDetailsPanel : public QFrame {
    Q_OBJECT
public:
    PlayerDetailsPanel(App& app, PlayerWindow& window, QWidget* parent);

    // Shows the details of the player at this row of these players; an
    // empty seed is shown as 100, an empty mailing flag as unticked.
    void showPlayer(const Table& players, int row);
    // Writes those two defaults into the player's empty cells.
    static void storeShownDefaults(Table& players, int row);
    // The boxes of a new player: emptied, not seeded, first list items.
    void showNewPlayer();
    void showPlayerNumber(int number);
    // What the window shows without players: nobody's details, no number,
    // age or seed, no sex or grade chosen (no player's, and no choice shown
    // that nothing stores), the first item of the club, state and country
    // lists ("--------") and no date of birth.
    void clear();
    // Empties the names and address.
    void clearNames();
    // The first item of every list, and no date of birth.
    void selectFirstItems();

    // The record's lists.
    void fillSexes();
    void fillGrades(const QStringList& grades);
    void fillStates(const QStringList& states);
    void fillCountries(const QStringList& countries);
    void fillClubs(const QStringList& clubs);
    void fillAgeEvents(const QStringList& events);
    // Filled again, with the shown player's value selected (the first item
    // while a new player is being added or when none matches).
    void refillGrades(const QStringList& grades);
    void refillStates(const QStringList& states);
    void refillCountries(const QStringList& countries);
    // The grade, state, country and club lists filled again, the shown
    // player's values chosen in them.
    void refillLists(const QStringList& grades, const QStringList& states,
                     const QStringList& countries);
    // At most ten items of each list show when it drops down.
    void setDropDownHeights();

    QString surname() const;
    // The given name, or the initial when there is none.
    QString givenNameOrInitial() const;
    QString playerNumberText() const;
    void focusSurname();
    // The row of the club list the add-club panel writes into.
    int newClubRow() const { return newClubRow_; }

    // The age at the cut-off date of the event chosen beside it.
    void showAge();

    // Handlers of the controls.
    void onDetailEdited(int detail);
    // A date of birth typed whole: stored, the age shown from it.
    void storeDateOfBirth(const QString& date);
    // Leaving an emptied surname box puts the stored surname back.
    void onSurnameLeft();
    // The seed typed, stored as the editing ends; a seed that is no number
    // is refused and the seed stored before stays.
    void onSeedLeft();
    void onMailingListToggled();
    void onDateOfBirthEdited();
    void onSexDroppedDown();
    void onGradeDroppedDown();
    void onSexChosen();
    void onGradeChosen();
    void onStateChosen();
    void onCountryChosen();
    void onAgeEventChosen();
    void onClubChosen();
    void onAddClubClicked();
    void onAddClubOkClicked();
    void onAddClubCancelClicked();
    void onDeleteClubClicked();

    std::array<QLineEdit*, Detail::Count> detailEdits{};
    QLineEdit* dateOfBirthEdit = nullptr;
    DropCombo* sexCombo = nullptr;
    DropCombo* gradeCombo = nullptr;
    DropCombo* clubCombo = nullptr;
    DropCombo* stateCombo = nullptr;
    DropCombo* countryCombo = nullptr;
    DropCombo* ageEventCombo = nullptr;
    QLabel* ageAsOfLabel = nullptr;
    QCheckBox* mailingListBox = nullptr;
    QPushButton* addClubButton = nullptr;
    QPushButton* deleteClubButton = nullptr;

    // The add-club panel, shown over the details while a club is added.
    QFrame* addClubFrame = nullptr;
    QLineEdit* newClubEdit = nullptr;
    QPushButton* addClubOkButton = nullptr;
    QPushButton* addClubCancelButton = nullptr;

private:
    // Hides the ADD CLUB panel, the keyboard back on Club.
    void closeAddClub();
    // A club name typed and not added refuses the bar, telling why.
    bool refusesBarWhileAddingClub();
    void build();
    void connectHandlers();
    // The sex or grade chosen: stored once the record has loaded, the
    // player withdrawn from the events it no longer allows; a choice that
    // cannot be stored gives way to the values stored.
    void chooseSexOrGrade(const QString& routine, QComboBox* combo, int field,
                          const QVariant& value);
    // True when the choice is stored (or was already).
    bool changeSexOrGrade(QComboBox* combo, int field, const QVariant& value);
    // The shown player's sex and grade as stored.
    void showSexAndGrade(const Table& players, int row);
    void showStoredSexAndGrade();
    void refillList(QComboBox* combo, const QStringList& items, int field);
    void refillClubs();
    // The shown player's club chosen in the club list; while the players
    // wait to be read, the club the list showed (`shownBefore`).
    void selectShownClub(const QString& shownBefore);

    App& app_;
    PlayerWindow& window_;
    // The text of the sex or grade list when it last dropped down.
    QString textWhenDropped_;
    int newClubRow_ = 0;
};
