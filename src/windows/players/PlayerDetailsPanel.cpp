/*
 * Shows one player's personal details and writes each edit straight into the players table at the
 * window's shown row. Most text boxes store on every change, the seed and the date of birth when
 * their box is left, and the lists when the user chooses an item. The storing handlers do nothing
 * while shared.loading is set or no players are at hand, which lets the show methods fill the
 * controls without writing. A new sex or grade also takes the player out of events, and a new name
 * is carried into the draws. The age is never stored: showAge works it out for the chosen event.
 */
#include "windows/players/PlayerDetailsPanel.h"

#include "platform/Cell.h"
#include "platform/Dates.h"
#include "platform/DbError.h"
#include "shell/App.h"
#include "shell/LoadingGuard.h"
#include "shell/StartupSteps.h"
#include "tournament/draws/EntryOrder.h"
#include "tournament/entries/EventEntries.h"
#include "tournament/players/AgeAndFees.h"
#include "tournament/players/ClubList.h"
#include "tournament/players/PlayerRecords.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"
#include "ui/DateBox.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/RefusedValue.h"
#include "ui/WidgetColours.h"
#include "windows/players/PlayerWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace FormLayout;

namespace {

const QString kEmptyDob = QStringLiteral("__/__/____");

// The stored field a detail box writes.
int storedField(int detail) {
    // The details from Surname to Email must stand in the same order as the PD fields from
    // PlayersSurnameName on, since the offset is simply added. Seed lies outside that run and is
    // mapped by hand.
    return detail == Detail::Seed ? PD::Seed : PD::PlayersSurnameName + detail;
}

// Clearing and refilling moves the selection, but the choice handlers listen to activated, which
// Qt emits only for a user's choice, so a refill stores nothing. The caller has to select the
// right item afterwards.
void fillList(QComboBox* combo, const QStringList& items) {
    combo->clear();
    combo->addItems(items);
}

// Selects the item with exactly this text, the first item when none has it.
void selectText(QComboBox* combo, const QString& text) {
    if (combo->count() == 0)
        return;
    const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A stored text missing from the list therefore shows as the first item, while the record
    // keeps its own text until the user chooses something.
    combo->setCurrentIndex(i >= 0 ? i : 0);
}

} // namespace

PlayerDetailsPanel::PlayerDetailsPanel(App& app, PlayerWindow& window, QWidget* parent)
    : QFrame(parent), app_(app), window_(window) {
    // The controls must exist before connectHandlers, which connects through the member pointers
    // that build fills in.
    build();
    connectHandlers();
}

void PlayerDetailsPanel::build() {
    dressAsPanel(this, QStringLiteral("PLAYERS DETAILS"), 180, 120, 11715, 5940,
                 app_.shared.panelColour);
    const QStringList left = {"Surname",     "Given Name", "Initial", "Address", "Address",
                              "Town / City", "Post Code",  "Phone",   "E-mail"};
    // The detail number serves as index into the captions, index into detailEdits and row on the
    // panel, so it has to run from 0 to 8 here. E-mail, number 8, stands at 540 + 480 * 8 = 4380.
    for (int i = Detail::Surname; i <= Detail::Email; ++i) {
        label(this, left[i], 240, 540 + 480 * i, 1500);
        detailEdits[static_cast<size_t>(i)] = edit(this, 1800, 540 + 480 * i, 3840);
    }
    detailEdits[Detail::Surname]->setToolTip(QStringLiteral("The player's surname."));

    const int lx = 5880, bx = 7560, bw = 3900;
    // Each line of the right-hand column places its caption at y(row), and the last control on the
    // line moves on with row++. Sex is the third line, so row is 2 and y is 540 + 960 = 1500. A
    // control added to a line must come before the one that holds the ++.
    int row = 0;
    auto y = [&](int r) { return 540 + 480 * r; };
    label(this, QStringLiteral("Player No."), lx, y(row), 1600);
    QLineEdit* number =
        edit(this, bx, y(row++), 1200, QStringLiteral("The players number, cannot be changed."));
    number->setReadOnly(true);
    number->setFocusPolicy(Qt::ClickFocus);
    detailEdits[Detail::PlayerNumber] = number;
    label(this, QStringLiteral("Seed"), lx, y(row), 1600);
    detailEdits[Detail::Seed] =
        edit(this, bx, y(row++), 1200,
             QStringLiteral("Seeding 1 to 64. 100 = the player is not seeded."));
    label(this, QStringLiteral("Sex"), lx, y(row), 1600);
    sexCombo = combo(this, bx, y(row++), 1800);
    label(this, QStringLiteral("Grade"), lx, y(row), 1600);
    gradeCombo =
        combo(this, bx, y(row++), bw,
              QStringLiteral("Select the player grade. Multiple = can play in any grade."));
    label(this, QStringLiteral("Club"), lx, y(row), 1600);
    clubCombo = combo(this, bx, y(row), 2700);
    addClubButton = button(this, QStringLiteral("Add"), bx + 2760, y(row), 540, 315,
                           QStringLiteral("Left click to add another club."));
    deleteClubButton = button(this, QStringLiteral("Del"), bx + 3360, y(row++), 540, 315,
                              QStringLiteral("Left click to delete a club."));
    label(this, QStringLiteral("State"), lx, y(row), 1600);
    stateCombo = combo(this, bx, y(row++), bw);
    label(this, QStringLiteral("Country"), lx, y(row), 1600);
    countryCombo = combo(this, bx, y(row++), bw);
    label(this, QStringLiteral("Date of Birth"), lx, y(row), 1600);
    dateOfBirthEdit =
        edit(this, bx, y(row++), 1500, QStringLiteral("Date of birth, day/month/year."));
    dateOfBirthEdit->setPlaceholderText(kEmptyDob);
    label(this, QStringLiteral("Age (yy:mm:dd)"), lx, y(row), 1600);
    QLineEdit* age = edit(
        this, bx, y(row), 1200,
        QStringLiteral("Displays the players age in Years, Months and Days from the cutoff date."));
    age->setReadOnly(true);
    age->setFocusPolicy(Qt::ClickFocus);
    detailEdits[Detail::Age] = age;
    ageEventCombo = combo(this, bx + 1260, y(row), 900,
                          QStringLiteral("The event whose age cut-off date is used."));
    ageAsOfLabel = new QLabel(QStringLiteral("As of : Not Avail"), this);
    place(ageAsOfLabel, bx + 2220, y(row++), 1800, 315);
    label(this, QStringLiteral("Mailing List"), lx, y(row), 1600);
    mailingListBox = new QCheckBox(QStringLiteral("Mailing List"), this);
    place(mailingListBox, bx, y(row++), 1800, 315);

    // This frame lies over part of the controls above and is a child of the panel, so it moves and
    // hides with it.
    addClubFrame = new QFrame(this);
    addClubFrame->setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(addClubFrame, 0x00C0FFFF);
    place(addClubFrame, 6300, 1800, 4800, 1700);
    auto* title = new QLabel(QStringLiteral("ADD CLUB"), addClubFrame);
    title->setAlignment(Qt::AlignCenter);
    colourText(title, QColor(0xff, 0, 0));
    QFont bold;
    bold.setBold(true);
    title->setFont(bold);
    place(title, 0, 60, 4800, 315);
    label(addClubFrame, QStringLiteral("Enter Name"), 120, 480, 1300);
    newClubEdit = edit(addClubFrame, 1440, 480, 3200);
    addClubOkButton = button(addClubFrame, QStringLiteral("OK"), 1440, 1020, 1400, 420,
                             QStringLiteral("Left click to enter the club into the data base."));
    addClubCancelButton =
        button(addClubFrame, QStringLiteral("Cancel"), 3000, 1020, 1400, 420,
               QStringLiteral("Left click to cancel the add new club operation."));
    // A child hidden explicitly stays hidden when its parent is shown, so the frame waits for
    // onAddClubClicked.
    addClubFrame->hide();
}

void PlayerDetailsPanel::connectHandlers() {
    // The read-only number and age boxes are connected too; onDetailEdited sorts them out by their
    // detail number. Each box from 0 to Count - 1 must have been made in build, or a null pointer
    // is connected here.
    for (int i = 0; i < Detail::Count; ++i)
        connect(detailEdits[static_cast<size_t>(i)], &QLineEdit::textChanged, this,
                [this, i] { onDetailEdited(i); });
    connect(detailEdits[Detail::Surname], &QLineEdit::editingFinished, this,
            &PlayerDetailsPanel::onSurnameLeft);
    // The seed is stored when its typing ends, so that a refused seed brings
    // back the one stored before the edit, not a number typed on the way.
    connect(detailEdits[Detail::Seed], &QLineEdit::editingFinished, this,
            &PlayerDetailsPanel::onSeedLeft);
    connect(dateOfBirthEdit, &QLineEdit::textChanged, this,
            &PlayerDetailsPanel::onDateOfBirthEdited);
    // The date stored comes back into a box whose date is refused; read
    // under the guard, none when the record cannot be read.
    DateBox::storeOnLeave(
        dateOfBirthEdit, app_.dialogs(),
        [this] {
            QString stored;
            app_.guardHandler(QStringLiteral("Player Pdob Change Routine."), [&] {
                if (window_.playersAtHand())
                    stored = app_.session.players().text(window_.shownRow(), PD::DateOfBirth);
            });
            return stored;
        },
        [this](const QString& date) { storeDateOfBirth(date); });
    connect(mailingListBox, &QCheckBox::toggled, this, &PlayerDetailsPanel::onMailingListToggled);
    // Opening either list notes the text it shows, so that changeSexOrGrade can tell a new choice
    // from the same one picked again.
    connect(sexCombo, &DropCombo::droppedDown, this, &PlayerDetailsPanel::onSexDroppedDown);
    connect(gradeCombo, &DropCombo::droppedDown, this, &PlayerDetailsPanel::onGradeDroppedDown);
    // activated is used rather than currentIndexChanged, because the show and refill methods call
    // setCurrentIndex, and that must not be stored as if the user had chosen.
    connect(sexCombo, &QComboBox::activated, this, &PlayerDetailsPanel::onSexChosen);
    connect(gradeCombo, &QComboBox::activated, this, &PlayerDetailsPanel::onGradeChosen);
    connect(stateCombo, &QComboBox::activated, this, &PlayerDetailsPanel::onStateChosen);
    connect(countryCombo, &QComboBox::activated, this, &PlayerDetailsPanel::onCountryChosen);
    connect(clubCombo, &QComboBox::activated, this, &PlayerDetailsPanel::onClubChosen);
    connect(addClubButton, &QPushButton::clicked, this, &PlayerDetailsPanel::onAddClubClicked);
    connect(deleteClubButton, &QPushButton::clicked, this,
            &PlayerDetailsPanel::onDeleteClubClicked);
    connect(addClubOkButton, &QPushButton::clicked, this, &PlayerDetailsPanel::onAddClubOkClicked);
    connect(newClubEdit, &QLineEdit::returnPressed, this, &PlayerDetailsPanel::onAddClubOkClicked);
    connect(addClubCancelButton, &QPushButton::clicked, this,
            &PlayerDetailsPanel::onAddClubCancelClicked);
    // Opened, ADD CLUB holds the window, the keyboard in its name box;
    // Escape cancels it, and the bar does too unless a name is typed.
    new OverlayPanel(addClubFrame, {.cancel = OverlayPanel::clicks(addClubCancelButton),
                                    .first = [this] { return newClubEdit; },
                                    .refusesBar = [this] { return refusesBarWhileAddingClub(); }});
    connect(ageEventCombo, &QComboBox::activated, this, &PlayerDetailsPanel::onAgeEventChosen);
}

// ---------------------------------------------------------------------------
// Showing

void PlayerDetailsPanel::showPlayer(const Table& players, int row) {
    // Each setText fires onDetailEdited, which returns at once while shared.loading is set. This
    // method does not set the flag itself, so the caller must, or the shown texts are handled as
    // edits.
    for (int i = Detail::Surname; i <= Detail::Email; ++i)
        detailEdits[static_cast<size_t>(i)]->setText(players.text(row, storedField(i)));
    // An empty seed is shown as 100, not seeded. The record stays empty until storeShownDefaults
    // or an edit writes it.
    const bool noSeed = players.isEmpty(row, PD::Seed);
    detailEdits[Detail::Seed]->setText(noSeed ? QStringLiteral("100")
                                              : players.text(row, PD::Seed));
    // Dates are shown as stored, so that showing a player never loses one.
    dateOfBirthEdit->setText(players.text(row, PD::DateOfBirth));
    selectText(clubCombo, players.text(row, PD::ClubBelongsTo));
    selectText(stateCombo, players.text(row, PD::PlayersState));
    selectText(countryCombo, players.text(row, PD::PlayersCountry));
    showSexAndGrade(players, row);
    mailingListBox->setChecked(Cell::same(players.value(row, PD::MailingList), 1));
    detailEdits[Detail::PlayerNumber]->setText(players.text(row, PD::PlayerNumber));
    // The noted text belongs to the player shown before. Left standing, it could make a choice for
    // this player, made by keyboard without opening the list, look like the same choice again and
    // go unstored.
    textWhenDropped_.clear();
}

void PlayerDetailsPanel::showSexAndGrade(const Table& players, int row) {
    const QVariant& sex = players.value(row, PD::PlayersSex);
    if (sexCombo->count() > 0) {
        // Sex is stored as an index into the list, 0 for Male and 1 for Female. An empty cell, a
        // text or a number outside the list, such as 2, shows the first item instead of an invalid
        // index.
        const int s = Cell::toInt(sex, -1);
        sexCombo->setCurrentIndex(Cell::isNumber(sex) && s >= 0 && s < sexCombo->count() ? s : 0);
    }
    selectText(gradeCombo, players.text(row, PD::PlayersGrade));
}

void PlayerDetailsPanel::showStoredSexAndGrade() {
    app_.quietHandler([&] {
        // While the players wait to be read there is no record to go back to, so both lists are
        // left as they stand.
        if (window_.playersWaiting())
            return;
        if (!window_.hasPlayers()) {
            // No record: the lists stand on their first items, as emptied.
            for (DropCombo* combo : {sexCombo, gradeCombo})
                if (combo->count() > 0)
                    combo->setCurrentIndex(0);
            return;
        }
        showSexAndGrade(app_.session.players(), window_.shownRow());
    });
}

// Writes the values that showPlayer displays for empty fields, a seed of 100 and an unticked
// mailing list, so that record and screen agree. Fields that already hold something are left
// alone.
void PlayerDetailsPanel::storeShownDefaults(Table& players, int row) {
    if (players.isEmpty(row, PD::Seed))
        players.set(row, PD::Seed, 100);
    if (players.isEmpty(row, PD::MailingList))
        players.set(row, PD::MailingList, 0);
}

// The player number is not touched here; showPlayerNumber sets it separately.
void PlayerDetailsPanel::showNewPlayer() {
    dateOfBirthEdit->clear();
    clearNames();
    detailEdits[Detail::Seed]->setText(QStringLiteral("100"));
    selectFirstItems();
    mailingListBox->setChecked(false);
}

void PlayerDetailsPanel::showPlayerNumber(int number) {
    detailEdits[Detail::PlayerNumber]->setText(QString::number(number));
}

void PlayerDetailsPanel::clear() {
    clearNames();
    for (int shown : {Detail::PlayerNumber, Detail::Age, Detail::Seed})
        detailEdits[static_cast<size_t>(shown)]->clear();
    selectFirstItems();
    // These two lines must come after selectFirstItems, which puts both lists on item 0. An index
    // of -1 shows no choice at all, while club, state and country stay on their first items.
    sexCombo->setCurrentIndex(-1);
    gradeCombo->setCurrentIndex(-1);
}

void PlayerDetailsPanel::clearNames() {
    for (int i = Detail::Surname; i <= Detail::Email; ++i)
        detailEdits[static_cast<size_t>(i)]->clear();
}

void PlayerDetailsPanel::selectFirstItems() {
    for (QComboBox* c : {static_cast<QComboBox*>(gradeCombo), static_cast<QComboBox*>(sexCombo),
                         static_cast<QComboBox*>(clubCombo), static_cast<QComboBox*>(stateCombo),
                         static_cast<QComboBox*>(countryCombo)})
        if (c->count() > 0)
            c->setCurrentIndex(0);
    dateOfBirthEdit->clear();
}

QString PlayerDetailsPanel::surname() const {
    return detailEdits[Detail::Surname]->text();
}

// The initial stands in only when the given name is completely empty: with no given name and the
// initial J, the result is J.
QString PlayerDetailsPanel::givenNameOrInitial() const {
    const QString given = detailEdits[Detail::GivenName]->text();
    return given.isEmpty() ? detailEdits[Detail::Initial]->text() : given;
}

QString PlayerDetailsPanel::playerNumberText() const {
    return detailEdits[Detail::PlayerNumber]->text();
}

void PlayerDetailsPanel::focusSurname() {
    detailEdits[Detail::Surname]->setFocus();
}

// ---------------------------------------------------------------------------
// The lists

void PlayerDetailsPanel::fillSexes() {
    // The order is part of the stored data, because onSexChosen stores the index. Swapping the two
    // would turn every stored Male into Female and the reverse.
    fillList(sexCombo, {QStringLiteral("Male"), QStringLiteral("Female")});
}

void PlayerDetailsPanel::fillGrades(const QStringList& grades) {
    fillList(gradeCombo, grades);
}

void PlayerDetailsPanel::fillStates(const QStringList& states) {
    fillList(stateCombo, states);
}

void PlayerDetailsPanel::fillCountries(const QStringList& countries) {
    fillList(countryCombo, countries);
}

void PlayerDetailsPanel::fillClubs(const QStringList& clubs) {
    fillList(clubCombo, clubs);
}

void PlayerDetailsPanel::fillAgeEvents(const QStringList& events) {
    fillList(ageEventCombo, events);
}

void PlayerDetailsPanel::refillGrades(const QStringList& grades) {
    refillList(gradeCombo, grades, PD::PlayersGrade);
}

void PlayerDetailsPanel::refillStates(const QStringList& states) {
    refillList(stateCombo, states, PD::PlayersState);
}

void PlayerDetailsPanel::refillCountries(const QStringList& countries) {
    refillList(countryCombo, countries, PD::PlayersCountry);
}

void PlayerDetailsPanel::refillLists(const QStringList& grades, const QStringList& states,
                                     const QStringList& countries) {
    refillGrades(grades);
    refillStates(states);
    refillCountries(countries);
    // The club has to be noted before refillClubs empties the list. selectShownClub falls back on
    // it only while the players are waiting to be read.
    const QString club = clubCombo->currentText();
    refillClubs();
    selectShownClub(club);
}

void PlayerDetailsPanel::refillList(QComboBox* combo, const QStringList& items, int field) {
    // Taken before fillList, which would lose it.
    const QString shownBefore = combo->currentText();
    fillList(combo, items);
    // Of players waiting to be read, the record keeps what it showed.
    if (window_.playersWaiting()) {
        selectText(combo, shownBefore);
        return;
    }
    const int row = window_.shownRow();
    // A row below 0 means no player is shown, and a new player being added has no stored choice to
    // bring back, so both cases end on the first item.
    if (row >= 0 && !window_.addingNew())
        selectText(combo, app_.session.players().text(row, field));
    else if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

void PlayerDetailsPanel::setDropDownHeights() {
    // A list drops down as far as it has items, up to ten rows: 2 sexes give 2 rows, 35 clubs give
    // 10 and a scroll bar.
    for (DropCombo* c : {gradeCombo, clubCombo, sexCombo, ageEventCombo, stateCombo, countryCombo})
        c->setDropDownRows(std::min(c->count(), 10));
}

// ---------------------------------------------------------------------------
// Editing the details

void PlayerDetailsPanel::onDetailEdited(int detail) {
    // Runs for every change of a text box, so typing a five-letter surname stores it five times,
    // each time with one letter more. The checks below run from the cheapest to those that need
    // the record, and each one that returns leaves the record unchanged.
    app_.guard(QStringLiteral("Player Pd Change Routine."), [&] {
        if (app_.shared.loading)
            return;
        QLineEdit* box = detailEdits[static_cast<size_t>(detail)];
        // The number and the age are shown, never typed: they read nothing.
        const bool shownOnly = detail == Detail::PlayerNumber || detail == Detail::Age;
        if (shownOnly && window_.playersWaiting())
            return;
        // Clearing the box fires textChanged and brings the code back here once more. The second
        // clear finds the box already empty and fires nothing, so the repetition stops there.
        if (!window_.playersAtHand()) {
            // A file without players has no record to type into; players
            // that could not be read (told) keep what is typed, unstored.
            if (!window_.playersWaiting() && detail != Detail::PlayerNumber)
                box->clear();
            return;
        }
        if (shownOnly)
            return;
        if (detail == Detail::Seed)
            return; // stored when its typing ends
        // The whole box is emptied, not just the one character. The clear runs this handler again
        // with an empty text, and then this call goes on with the empty text as well. For an
        // address that stores an empty field; for a surname the test below keeps the last one
        // stored.
        if (box->text().contains(QLatin1Char('>'))) {
            app_.dialogs().message(QStringLiteral("Not a Number"),
                                   QStringLiteral("You cannot use the character \" > \""),
                                   Dialogs::Buttons::Ok);
            box->clear();
        }
        // A surname is never stored empty: leaving the box puts it back.
        if (detail == Detail::Surname && box->text().trimmed().isEmpty()) {
            window_.updateSaveButton();
            return;
        }
        Table& players = app_.session.players();
        const int row = window_.shownRow();
        players.set(row, storedField(detail), box->text());
        // Surname, given name and initial come first among the details, so this picks out the
        // parts of the name. The set above has to come before it, since drawName builds the new
        // name from the record.
        if (detail <= Detail::Initial) {
            const int number = players.toInt(row, PD::PlayerNumber);
            // A new player being added is in no draw yet.
            if (!window_.addingNew())
                PlayerRecords::renameInDraws(app_.session.events(), number,
                                             PlayerRecords::drawName(players, row));
            window_.showRenamed(number);
            window_.markNeedsSort();
        }
        window_.updateSaveButton();
    });
}

// Runs on Enter or when the box loses the keyboard, after onDetailEdited has let every keystroke
// pass unstored. Going from 5 to 12 therefore never stores the 1 on the way. The seeds 1 to 64 and
// 100 are kept; a 65 is refused and the stored seed returns.
void PlayerDetailsPanel::onSeedLeft() {
    app_.guard(QStringLiteral("Player Pd Change Routine."), [&] {
        if (app_.shared.loading || !window_.playersAtHand())
            return;
        QLineEdit* box = detailEdits[Detail::Seed];
        const QString typed = box->text();
        Table& players = app_.session.players();
        const int row = window_.shownRow();
        // The seed as the box shows it when the player is shown.
        const QString stored =
            players.isEmpty(row, PD::Seed) ? QStringLiteral("100") : players.text(row, PD::Seed);
        // An emptied box stores nothing: the seed stored comes back.
        if (typed.isEmpty()) {
            // This fires textChanged, but onDetailEdited returns for the seed, so nothing is
            // written.
            box->setText(stored);
            return;
        }
        // A refused seed keeps the seed stored before the edit.
        if (typed.contains(QLatin1Char('>'))) {
            RefusedValue::refuse(box, stored, app_.dialogs(),
                                 {QStringLiteral("Not a Number"),
                                  QStringLiteral("You cannot use the character \" > \"")});
            return;
        }
        // Only a seed the draw can place, or 100 for none, is kept.
        if (!EntryOrder::isKeptSeed(typed)) {
            RefusedValue::refuse(
                box, stored, app_.dialogs(),
                {QStringLiteral("Not a Number"),
                 QStringLiteral("You must enter only numbers from 1 to 64 into the "
                                "seeding.\nIf 100 is entered, the player is not seeded.")});
            return;
        }
        players.set(row, PD::Seed, typed);
    });
}

// Completes the rule in onDetailEdited that a blank surname is not stored: the record still holds
// the last surname that was not blank, and that text goes back into the box. A surname of spaces
// only counts as blank.
void PlayerDetailsPanel::onSurnameLeft() {
    QLineEdit* box = detailEdits[Detail::Surname];
    if (app_.shared.loading || !box->text().trimmed().isEmpty() || !window_.playersAtHand())
        return;
    const QString stored = app_.session.players().text(window_.shownRow(), PD::PlayersSurnameName);
    if (stored.trimmed().isEmpty())
        return; // a new player not named yet
    {
        // Unblocked, setText would run onDetailEdited, which would store the same surname again
        // and rename the player in the draws. As that handler is also the one that updates the
        // save button, the button is updated by hand below.
        const QSignalBlocker quiet(box);
        box->setText(stored);
    }
    window_.updateSaveButton();
    // The box is filled before the message opens. If the message takes the keyboard and the box
    // reports its editing finished again, the surname is no longer blank and the second call
    // returns at once.
    app_.dialogs().message(QStringLiteral("No Surname"),
                           QStringLiteral("A player must have a surname.\nThe surname \"%1\" "
                                          "is put back.")
                               .arg(stored),
                           Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
}

// toggled also fires when setChecked changes the tick, so showing a player relies on
// shared.loading to keep this from writing. The 1 stored here is the value showPlayer tests for.
void PlayerDetailsPanel::onMailingListToggled() {
    app_.guard(QStringLiteral("Player Mail List Click Routine."), [&] {
        if (app_.shared.loading || !window_.playersAtHand())
            return;
        app_.session.players().set(window_.shownRow(), PD::MailingList,
                                   mailingListBox->isChecked() ? 1 : 0);
    });
}

void PlayerDetailsPanel::onDateOfBirthEdited() {
    app_.guard(QStringLiteral("Player Pdob Change Routine."), [&] {
        // shared.loading is not tested here, unlike in the handlers that store. The date set by
        // showPlayer thus brings the age up to date as well, once the players are read.
        if (window_.playersWaiting() || !window_.hasPlayers())
            return;
        // The age follows the typing; the date is stored when the typing
        // ends (storeDateOfBirth).
        showAge();
    });
}

void PlayerDetailsPanel::storeDateOfBirth(const QString& date) {
    app_.guard(QStringLiteral("Player Pdob Change Routine."), [&] {
        if (app_.shared.loading || !window_.playersAtHand())
            return;
        app_.session.players().set(window_.shownRow(), PD::DateOfBirth, date);
        // showAge takes the date from the box, not from the record just written.
        showAge();
    });
}

void PlayerDetailsPanel::onSexDroppedDown() {
    // Sex and grade share this one note. That works because opening either list overwrites it, and
    // two lists are not open at once.
    textWhenDropped_ = sexCombo->currentText();
}

void PlayerDetailsPanel::onGradeDroppedDown() {
    textWhenDropped_ = gradeCombo->currentText();
}

// Common path for both lists: finish the loading, try the change under the guard, and put the
// stored choice back if it did not go through. The value is passed in by the caller, an index for
// sex and a text for grade, because the two fields are stored differently.
void PlayerDetailsPanel::chooseSexOrGrade(const QString& routine, QComboBox* combo, int field,
                                          const QVariant& value) {
    // Chosen while the record still loads: its loading is finished first
    // (the players read, its events listed), then the choice is stored.
    window_.finishRecordLoading();
    // Starts as false, so that a change broken off by an error counts as not kept, just like one
    // that changeSexOrGrade turns down.
    bool stored = false;
    const bool done = app_.guard(routine, [&] { stored = changeSexOrGrade(combo, field, value); });
    // Never a choice shown and not kept.
    if (!done || !stored)
        showStoredSexAndGrade();
}

// Returns true when the record holds the choice shown, which includes the case where nothing had
// to change. False makes chooseSexOrGrade put the stored sex and grade back.
bool PlayerDetailsPanel::changeSexOrGrade(QComboBox* combo, int field, const QVariant& value) {
    SharedState& shared = app_.shared;
    if (shared.loading || !window_.playersAtHand() || shared.recordLoading)
        return false;
    // Picking Male again with Male already shown ends here, without looking through the player's
    // events or marking the list for sorting.
    if (combo->currentText() == textWhenDropped_)
        return true; // the same choice again
    // Noted again, so that a further choice made without opening the list is compared with this
    // one and not with the one before it.
    textWhenDropped_ = combo->currentText();
    Table& players = app_.session.players();
    const int row = window_.shownRow();
    // The new value must be in the record before the withdrawal below, which is given only the
    // tables and the row and has no other way to know of the choice.
    players.set(row, field, value);
    // The player leaves the events the new sex or grade may not enter.
    EventEntries::withdrawFromEventsNoLongerAllowed(players, app_.session.entryFees(),
                                                    app_.session.settings().eventCount(), row);
    window_.refreshEnteredEvents();
    // The withdrawals changed the stored fees, and a new sex the counts.
    window_.showStoredFeesAndCounts();
    window_.markNeedsSort();
    return true;
}

void PlayerDetailsPanel::onSexChosen() {
    // The index is stored, not the word, so Female is kept as 1. showSexAndGrade reads it back as
    // an index.
    chooseSexOrGrade(QStringLiteral("Player MaleFemale SelChange Routine."), sexCombo,
                     PD::PlayersSex, sexCombo->currentIndex());
}

void PlayerDetailsPanel::onGradeChosen() {
    chooseSexOrGrade(QStringLiteral("Player PlayerGrade_SelChange Routine."), gradeCombo,
                     PD::PlayersGrade, gradeCombo->currentText());
}

void PlayerDetailsPanel::onStateChosen() {
    app_.guard(QStringLiteral("Player PlayerState SelChange Routine."), [&] {
        if (app_.shared.loading || !window_.playersAtHand())
            return;
        app_.session.players().set(window_.shownRow(), PD::PlayersState, stateCombo->currentText());
    });
}

void PlayerDetailsPanel::onCountryChosen() {
    app_.guard(QStringLiteral("Player PlayerCountry SelChange Routine."), [&] {
        if (app_.shared.loading || !window_.playersAtHand())
            return;
        app_.session.players().set(window_.shownRow(), PD::PlayersCountry,
                                   countryCombo->currentText());
    });
}

// ---------------------------------------------------------------------------
// Age

void PlayerDetailsPanel::showAge() {
    // Works from the controls and the session's events, and stores nothing. A missing or
    // unreadable date of birth gives Not Avail without a message, because this runs at every
    // keystroke and a date is incomplete while being typed. Only a cut-off date that cannot be
    // read is reported.
    QLineEdit* ageEdit = detailEdits[Detail::Age];
    auto notAvailable = [&] {
        ageAsOfLabel->setText(QStringLiteral("As of : Not Avail"));
        ageEdit->setText(QStringLiteral("Not Avail"));
    };
    const QString dob = dateOfBirthEdit->text().trimmed();
    if (dob.isEmpty() || dob == kEmptyDob || ageEventCombo->currentText().isEmpty() ||
        !app_.session.isOpen()) {
        notAvailable();
        return;
    }
    // toInt gives 0 for a text that is not a number, and the test for event < 1 below catches it.
    // The range is tested before eventRow is used, so no row is looked up for an event that cannot
    // exist.
    const int event = ageEventCombo->currentText().toInt();
    const Table& ef = app_.session.entryFees();
    if (event < 1 || event > Rows::MaxEvents ||
        ef.isEmpty(Rows::eventRow(event), EF::EventAgeDate) || !Dates::isDate(dob)) {
        notAvailable();
        return;
    }
    const QString cutText = ef.text(Rows::eventRow(event), EF::EventAgeDate);
    const QDate cutoff = Dates::parse(cutText);
    // An empty cut-off has already been turned away above, so what fails here is a text that is
    // not a date. The boxes are set to Not Avail first, so that no earlier age stands behind the
    // message.
    if (!cutoff.isValid()) {
        notAvailable();
        app_.dialogs().message(
            QStringLiteral("Application Error"),
            QStringLiteral("The age cut-off date \"%1\" of event %2 is not a date.\n"
                           "Setting the age of the player.\nMake sure the dates "
                           "for age etc. are correct")
                .arg(cutText)
                .arg(event),
            Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        return;
    }
    // The age is counted up to the cut-off and not up to today, so it changes with the chosen
    // event but not with the passing of time.
    ageEdit->setText(AgeAndFees::elapsedAge(Dates::parse(dob), cutoff));
    ageAsOfLabel->setText(QStringLiteral("As of : ") + Dates::format(cutoff));
}

// Choosing another event changes only which cut-off date is used; the player's record is not
// written.
void PlayerDetailsPanel::onAgeEventChosen() {
    app_.guard(QStringLiteral("Player AgeEvent Routine."), [&] { showAge(); });
}

// ---------------------------------------------------------------------------
// Club list

void PlayerDetailsPanel::refillClubs() {
    // Leaves the list on its first club whatever the player's club is, so the callers follow it
    // with selectShownClub.
    fillList(clubCombo, app_.session.settings().clubNames());
    clubCombo->setDropDownRows(std::min(clubCombo->count(), 10));
}

void PlayerDetailsPanel::selectShownClub(const QString& shownBefore) {
    if (clubCombo->count() == 0)
        return;
    // While the players wait, the row is -1 and the club shown before is used. Otherwise the club
    // comes from the record, or is empty when no player is shown.
    const int row = window_.playersWaiting() ? -1 : window_.shownRow();
    const QString club = window_.playersWaiting() ? shownBefore
                         : row >= 0 ? app_.session.players().text(row, PD::ClubBelongsTo)
                                    : QString();
    selectText(clubCombo, club.isEmpty() ? StoredCodes::NoListEntry : club);
    // No club puts the list on its first item, whatever the line above selected.
    if (club.isEmpty())
        clubCombo->setCurrentIndex(0);
}

void PlayerDetailsPanel::onClubChosen() {
    app_.guard(QStringLiteral("Player Club SelChange Routine."), [&] {
        if (app_.shared.loading || !window_.playersAtHand())
            return;
        Table& players = app_.session.players();
        const int row = window_.shownRow();
        // The record must hold the new club before the name is shown again in the lists, because
        // the call below passes only the player number.
        players.set(row, PD::ClubBelongsTo, clubCombo->currentText());
        // A namesake is told apart by the club in the lists.
        window_.showRenamed(players.toInt(row, PD::PlayerNumber));
    });
}

void PlayerDetailsPanel::onAddClubClicked() {
    const LoadingGuard editing(app_.shared, LoadingGuard::Afterwards::NotLoading);
    app_.guard(QStringLiteral("Player Club Add Click Routine."), [&] {
        // A negative row means that no place is free. The row found is kept in newClubRow_ until
        // OK is pressed, where ClubList::add receives it.
        const int row = ClubList::firstFreeRow(app_.session.entryFees());
        if (row < 0) {
            app_.dialogs().message(
                QStringLiteral("Club Database Full"),
                QStringLiteral("The maximum number of clubs (41) have been entered\n"
                               "Delete one club before adding a new one."),
                Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
            addClubFrame->hide();
            return;
        }
        newClubRow_ = row;
        addClubFrame->show();
        // Puts the frame above the neighbouring controls that share its area.
        addClubFrame->raise();
        newClubEdit->setFocus();
        // Cancelling only hides the frame, so a name typed the last time could still be in the
        // box.
        newClubEdit->clear();
    });
}

void PlayerDetailsPanel::onAddClubOkClicked() {
    const LoadingGuard editing(app_.shared, LoadingGuard::Afterwards::NotLoading);
    app_.guard(QStringLiteral("Player ClubOk Click Routine."), [&] {
        Table& ef = app_.session.entryFees();
        const QString name = newClubEdit->text();
        // OK on an empty box closes the frame as Cancel does, but says that nothing was added. A
        // name already in the list leaves it open instead, for another name to be typed.
        if (name.isEmpty()) {
            app_.dialogs().message(QStringLiteral("No Name"),
                                   QStringLiteral("No club name was added"), Dialogs::Buttons::Ok);
            closeAddClub();
            return;
        }
        if (ClubList::contains(ef, name)) {
            app_.dialogs().message(
                QStringLiteral("Name Already in"),
                QStringLiteral("Name is already in the database, select another name"),
                Dialogs::Buttons::Ok);
            newClubEdit->clear();
            newClubEdit->setFocus();
            return;
        }
        // Throwing before closeAddClub leaves the frame open with the typed name still in it.
        if (ClubList::add(ef, newClubRow_, name) < 0)
            throw DbError(QStringLiteral("The club list is full."));
        closeAddClub();
        // Read before refillClubs, which empties the list. Adding a club does not choose it for
        // the player: the selection goes back to the club shown.
        const QString shown = clubCombo->currentText();
        refillClubs();
        selectShownClub(shown);
    });
}

void PlayerDetailsPanel::onAddClubCancelClicked() {
    closeAddClub();
}

// True keeps the user in the window. The text is not trimmed, so even a single space counts as a
// typed name and has to be added or cancelled.
bool PlayerDetailsPanel::refusesBarWhileAddingClub() {
    if (newClubEdit->text().isEmpty())
        return false;
    app_.dialogs().message(
        QStringLiteral("Club Not Added"),
        QStringLiteral("You have typed the name of a club that has not been added.\n"
                       "Press \"OK\" to add it or \"Cancel\" to leave it,\n"
                       "before opening a different window."),
        Dialogs::Buttons::Ok, Dialogs::Icon::Information);
    return true;
}

void PlayerDetailsPanel::closeAddClub() {
    // The keyboard back on Club, where the club is chosen, before the panel
    // that holds it hides and would hand it on to the next control.
    clubCombo->setFocus();
    addClubFrame->hide();
}

void PlayerDetailsPanel::onDeleteClubClicked() {
    const LoadingGuard editing(app_.shared, LoadingGuard::Afterwards::NotLoading);
    const QString routine = QStringLiteral("Player ClubDel Click Routine.");
    // The name is taken before the question is asked, so the club deleted is the one that was
    // shown when the button was pressed.
    const QString name = clubCombo->currentText();
    if (name == StoredCodes::NoListEntry) {
        app_.dialogs().message(QStringLiteral("Cannot Delete"),
                               QStringLiteral("You cannot delete this club,\nThis is used for "
                                              "placing the player anywhere on event sheets."),
                               Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        return;
    }
    // Asked first, then the club goes in an action of its own: no question
    // waits inside a transaction.
    if (app_.dialogs().askBeforeLoss(QStringLiteral("Warning"),
                                     QStringLiteral("Are you sure,\nThis will delete the club "
                                                    "from the database"),
                                     Dialogs::Buttons::OkCancel) == Dialogs::Answer::Cancel)
        return;
    // The club goes from every player that belongs to it: read first.
    bool read = false;
    // Nothing is deleted when the list shows no club, when reading the players fails with an
    // error, or when they are still not read. The tests run in this order, so an empty name reads
    // nothing.
    if (name.isEmpty() || !app_.guardHandler(routine, [&] { read = window_.playersRead(); }) ||
        !read)
        return;
    app_.guard(routine, [&] {
        // Both tables go in, since the club leaves the list and the players who belong to it in
        // one action.
        ClubList::remove(app_.session.entryFees(), app_.session.players(), name);
        // The players have been read by now, so selectShownClub takes the club from the record and
        // has no need of a text shown before.
        refillClubs();
        selectShownClub(QString());
    });
}
