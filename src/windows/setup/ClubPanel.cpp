/*
 * Lets the user edit the club's settings and the lists of states and countries. The constructor
 * creates the widgets and connects them; the show and select methods then fill them from the
 * EntryFees table, the lists before the choice within them. From then on an edit goes straight
 * back into the table's settings row, inside the app's guard. One entry box serves the four add
 * and delete buttons: openNameEntry records the change in nameEntryChange_, and the OK handler,
 * the keyboard focus and the refusal of the bar read it from there.
 */
#include "windows/setup/ClubPanel.h"

#include "shell/App.h"
#include "tournament/setup/NameLists.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "tournament/store/StoredCodes.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/TabStops.h"
#include "ui/WidgetColours.h"
#include "windows/setup/DropDownLists.h"
#include "windows/setup/SetupWindow.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace FormLayout;
using NameListChange = ClubPanel::NameListChange;

namespace {
// Together with isAddChange this splits the four changes into two separate questions, which list
// and which action: DeleteCountry answers true here and false there.
bool isCountryChange(NameListChange c) {
    return c == NameListChange::AddCountry || c == NameListChange::DeleteCountry;
}
bool isAddChange(NameListChange c) {
    return c == NameListChange::AddCountry || c == NameListChange::AddState;
}
} // namespace

// The order matters: wireHandlers connects widgets that both building steps create, and walks
// clubDetails_, which build fills.
ClubPanel::ClubPanel(App& app, SetupWindow& window, QWidget* parent)
    : QWidget(parent), app_(app), window_(window) {
    build();
    buildNameEntryBox();
    wireHandlers();
}

// ---------------------------------------------------------------------------
// Layout

void ClubPanel::build() {
    const qint64 back = app_.shared.panelColour;
    QFrame* c = panel(this, QStringLiteral("CLUB DETAILS"), 240, 120, 9600, 6840, back);
    clubDetailsFrame = c;
    // Each row holds the address of a member pointer, so that the loop below can create the box
    // and store it in its member in one go.
    const struct {
        const char* caption;
        QLineEdit** edit;
        int field;
    } details[] = {
        {"Club Name", &clubNameEdit, EF::ClubName},
        {"Tournament Name", &tournamentNameEdit, EF::CompetitionName},
        {"Club Address", &addressEdit, EF::ClubAddress},
        {"", &address2Edit, EF::ClubAddress2},
        {"Town", &townEdit, EF::ClubTown},
        {"Post Code", &postCodeEdit, EF::ClubPostCode},
        {"Phone", &phoneEdit, EF::ClubPhone},
        {"Fax", &faxEdit, EF::ClubFax},
        {"Email", &emailEdit, EF::ClubEmail},
    };
    // The loop counts by clubDetails_, so the table above must have as many rows as that array,
    // nine.
    for (size_t i = 0; i < clubDetails_.size(); ++i) {
        // Rows stand 540 apart: Club Name (i = 0) at 600, Email (i = 8) at 4920. State and Country
        // below carry on the same step at 5460 and 6000, so a detail added here means moving them
        // down.
        const int top = 600 + 540 * static_cast<int>(i);
        label(c, QString::fromLatin1(details[i].caption), 240, top, 2160);
        *details[i].edit = edit(c, 2520, top, 6840);
        // The box is kept with its field, so that showing and storing a detail go by the same pair
        // and cannot drift apart.
        clubDetails_[i] = {*details[i].edit, details[i].field};
    }
    label(c, QStringLiteral("State"), 240, 5460, 2160);
    clubStateList = combo(c, 2520, 5460, 4200);
    label(c, QStringLiteral("Country"), 240, 6000, 2160);
    clubCountryList = combo(c, 2520, 6000, 4200);

    QFrame* a = panel(this, QStringLiteral("ADD and DELETE"), 14520, 120, 4560, 2880, back);
    addDeleteFrame = a;
    // Row counts from 0, at the same step as the club details: Delete State, row 3, stands at 600
    // + 540 * 3 = 2220.
    auto addDelete = [a](const char* caption, int row, const char* tip) {
        return button(a, QString::fromLatin1(caption), 660, 600 + 540 * row, 3240, 420,
                      QString::fromLatin1(tip));
    };
    addCountryButton =
        addDelete("Add Country", 0, "Left click to add a country for players to the database.");
    deleteCountryButton = addDelete("Delete Country", 1,
                                    "Left click to delete a country for players to the database.");
    addStateButton =
        addDelete("Add State", 2, "Left click to add a state for players to the database.");
    deleteStateButton =
        addDelete("Delete State", 3, "Left click to delete a state for players to the database.");

    QFrame* l = panel(this, QStringLiteral("CLUB LOGOS"), 14520, 3240, 4560, 3720, back);
    logoFrame = l;
    label(l, QStringLiteral("Select Logo"), 240, 540, 2400);
    logoList = new QListWidget(l);
    place(logoList, 240, 900, 4080, 2580);
    TabStops::framesItsFocus(logoList);
}

void ClubPanel::buildNameEntryBox() {
    // Qt clips a child to its parent's area, so the box belongs to the window, which also deletes
    // it; the panel only keeps pointers to it and its contents.
    nameEntryBox = new QFrame(&window_);
    nameEntryBox->setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(nameEntryBox, 0x00F8DFC0);
    placeNameEntryBox();
    nameEntryPrompt = new QLabel(
        QStringLiteral("Type the Country in and Click OK or Cancel to Quit"), nameEntryBox);
    nameEntryPrompt->setStyleSheet(QStringLiteral("color: #0000ff; font-weight: bold;"));
    place(nameEntryPrompt, 240, 180, 6120, 315);
    newNameEdit = edit(nameEntryBox, 600, 660, 5400, QStringLiteral("Place the new country in."));
    // Stands on the very spot of newNameEdit. openNameEntry shows one of the two and hides the
    // other, so they must be switched together.
    nameToDeleteList =
        combo(nameEntryBox, 600, 660, 5400, QStringLiteral("Select the country to delete."));
    deleteWarning = new QLabel(
        QStringLiteral("If a Country or State is Deleted the Club and the current selected Players "
                       "Country and State will need to UpDated."),
        nameEntryBox);
    deleteWarning->setWordWrap(true);
    place(deleteWarning, 240, 1080, 6120, 540);
    nameEntryOkButton =
        button(nameEntryBox, QStringLiteral("OK"), 1200, 1860, 1800, 420,
               QStringLiteral("Left click to enter the new country into the database."));
    nameEntryCancelButton = button(nameEntryBox, QStringLiteral("CANCEL"), 3600, 1860, 1800, 420,
                                   QStringLiteral("Left click to cancel the operation."));
    // A child not hidden explicitly would appear along with its window; the box has to wait for
    // openNameEntry.
    nameEntryBox->hide();
}

void ClubPanel::wireHandlers() {
    // textChanged is also emitted when code sets the text, so showClubDetails ends up here too and
    // stores the text it has just read. The captures copy the pointer and the field, as the loop's
    // own names are gone when the signal comes.
    for (const auto& [edit, field] : clubDetails_)
        connect(edit, &QLineEdit::textChanged, this,
                [this, edit = edit, field = field] { onClubDetailEdited(edit, field); });
    // activated comes from the user's choice and not from setCurrentIndex, so filling these lists
    // and selecting in them by code stores nothing.
    connect(clubStateList, &QComboBox::activated, this, &ClubPanel::onClubStateChosen);
    connect(clubCountryList, &QComboBox::activated, this, &ClubPanel::onClubCountryChosen);
    // Unlike activated, currentRowChanged follows changes made by code as well, which is why
    // fillLogoList blocks it.
    connect(logoList, &QListWidget::currentRowChanged, this, &ClubPanel::onLogoChosen);

    const std::pair<QPushButton*, NameListChange> opening[] = {
        {addCountryButton, NameListChange::AddCountry},
        {deleteCountryButton, NameListChange::DeleteCountry},
        {addStateButton, NameListChange::AddState},
        {deleteStateButton, NameListChange::DeleteState},
    };
    for (const auto& [b, change] : opening)
        connect(b, &QPushButton::clicked, this, [this, change = change] { openNameEntry(change); });
    connect(nameEntryOkButton, &QPushButton::clicked, this, &ClubPanel::onNameEntryOk);
    connect(nameEntryCancelButton, &QPushButton::clicked, this, &ClubPanel::onNameEntryCancelled);
    // Opened, the box holds the window, the keyboard on the name to type or
    // on the list of names to delete from; Escape cancels it, and the bar
    // does too unless a name to add is typed.
    new OverlayPanel(nameEntryBox, {.cancel = OverlayPanel::clicks(nameEntryCancelButton),
                                    .first =
                                        [this] {
                                            // Worked out when asked for, not when connected, since
                                            // the box opens for a different change each time. The
                                            // casts give both branches one type, which the
                                            // conditional operator needs.
                                            return isAddChange(nameEntryChange_)
                                                       ? static_cast<QWidget*>(newNameEdit)
                                                       : static_cast<QWidget*>(nameToDeleteList);
                                        },
                                    .refusesBar = [this] { return refusesBarWithNameTyped(); }});
    // Enter in the name box does the same as the OK button, including leaving the box open on an
    // empty name.
    connect(newNameEdit, &QLineEdit::returnPressed, this, &ClubPanel::onNameEntryOk);
}

// ---------------------------------------------------------------------------
// Loading

void ClubPanel::placeNameEntryBox() {
    place(nameEntryBox, 6660, 1380, 6600, 2520);
}

void ClubPanel::fillLogoList() {
    // entryList gives bare file names without the folder, and such a name is what gets stored as
    // the logo. The patterns match whatever the case, so LOGO.BMP is listed too.
    const QStringList pictures =
        QDir(app_.programFolder())
            .entryList({QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.emf"),
                        QStringLiteral("*.gif"), QStringLiteral("*.wmf")},
                       QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Clearing the list can change its current row; blocked until the method ends, that does not
    // reach onLogoChosen and so cannot touch the stored logo.
    const QSignalBlocker quiet(logoList);
    logoList->clear();
    logoList->addItems(pictures);
}

void ClubPanel::showLogoChoice() {
    fillLogoList();
    // The stored name must match to the letter. When no picture has it, nothing is selected and
    // the setting stays as it is. When one does, the selection reaches onLogoChosen, which writes
    // the same name back.
    const auto found = logoList->findItems(app_.session.settings().logoFile(),
                                           Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!found.isEmpty())
        logoList->setCurrentItem(found.first());
}

void ClubPanel::showClubDetails() {
    const Table& ef = app_.session.entryFees();
    // An empty field is passed over, so its box keeps the text it already has.
    for (const auto& [edit, field] : clubDetails_)
        if (!ef.isEmpty(Rows::Settings, field))
            edit->setText(ef.text(Rows::Settings, field));
}

void ClubPanel::showNameList(int field) {
    Table& ef = app_.session.entryFees();
    QString lost;
    // Row 0 is put in order before the list is read, so that the drop-down shows the list as it
    // then stands. When a name had to go, lost brings it back for the message; the filling goes on
    // either way.
    if (NameLists::keepRowZero(ef, field, &lost) == NameLists::RowZero::Lost)
        app_.dialogs().message(QStringLiteral("Full"),
                               QStringLiteral("\"%1\" stood where the list keeps "
                                              "\"--------\" and no row was free to move "
                                              "it to, so it has left the list.")
                                   .arg(lost),
                               Dialogs::Buttons::Ok);
    // The country list's field picks the country drop-down; a different value is taken to mean the
    // state's.
    DropDownLists::fill(field == EF::CountryListName ? clubCountryList : clubStateList,
                        NameLists::listColumn(ef, field));
}

// Looks for the stored names among the entries of the two lists, so showNameList must have filled
// them first.
void ClubPanel::selectClubStateAndCountry() {
    const Table& ef = app_.session.entryFees();
    for (auto [field, list] : {std::pair{EF::ClubStateName, clubStateList},
                               std::pair{EF::ClubCountryName, clubCountryList}}) {
        // With no name stored the first entry is shown, but not stored: selecting by code does not
        // emit activated. An empty list has no first entry, hence the count.
        if (!ef.isEmpty(Rows::Settings, field))
            DropDownLists::selectExactText(list, ef.text(Rows::Settings, field));
        else if (list->count() > 0)
            list->setCurrentIndex(0);
    }
}

void ClubPanel::fitDropDownHeights() {
    for (DropCombo* list : {clubStateList, clubCountryList, nameToDeleteList})
        DropDownLists::fitHeight(list);
}

// ---------------------------------------------------------------------------
// Club details and logo

void ClubPanel::onClubDetailEdited(QLineEdit* edit, int field) {
    // Runs at each change of the text, so a detail is stored letter by letter as it is typed, and
    // emptying the box stores an empty text.
    app_.guard(QStringLiteral("Setup ClubDetails Change Routine."),
               [&] { app_.session.entryFees().set(Rows::Settings, field, edit->text()); });
}

void ClubPanel::onClubStateChosen() {
    app_.guard(QStringLiteral("Setup ClubState Change Routine."), [&] {
        // The name is stored and not its place in the list, so adding or deleting other names does
        // not change which state is meant.
        app_.session.entryFees().set(Rows::Settings, EF::ClubStateName,
                                     clubStateList->currentText());
    });
}

void ClubPanel::onClubCountryChosen() {
    app_.guard(QStringLiteral("Setup ClubCountry SelChange Routine."), [&] {
        app_.session.entryFees().set(Rows::Settings, EF::ClubCountryName,
                                     clubCountryList->currentText());
    });
}

void ClubPanel::onLogoChosen() {
    app_.guard(QStringLiteral("Setup File Click Routine."), [&] {
        const QListWidgetItem* item = logoList->currentItem();
        // Without a current row there is no name to store, and the last one stays. The return
        // leaves the guarded lambda.
        if (!item)
            return;
        app_.session.entryFees().set(Rows::Settings, EF::LogoFileName, item->text());
    });
}

// ---------------------------------------------------------------------------
// The state and country lists

void ClubPanel::openNameEntry(NameListChange change) {
    app_.guard(QStringLiteral("Setup Command2 Click Routine."), [&] {
        // Set before the box is shown, because the overlay asks it where to put the keyboard.
        nameEntryChange_ = change;
        const bool country = isCountryChange(change);
        if (isAddChange(change)) {
            nameEntryPrompt->setText(
                country ? QStringLiteral("Type the Country in and Click OK or Cancel to Quit")
                        : QStringLiteral("Type the State in and Click OK or Cancel to Quit"));
            newNameEdit->show();
            // The box still holds the name typed last time; left there, it could be added again by
            // mistake and would count as typed when the bar is used.
            newNameEdit->clear();
            nameToDeleteList->hide();
            deleteWarning->hide();
        } else {
            nameEntryPrompt->setText(
                country
                    ? QStringLiteral("Select the Country and Click OK to Delete or Cancel to Quit")
                    : QStringLiteral("Select the State and Click OK to Delete or Cancel to Quit"));
            newNameEdit->hide();
            nameToDeleteList->show();
            deleteWarning->show();
            // Filled at each opening, so that names added or deleted since the last one are taken
            // into account.
            DropDownLists::fill(
                nameToDeleteList,
                NameLists::listColumn(app_.session.entryFees(),
                                      country ? EF::CountryListName : EF::StateListName));
            if (nameToDeleteList->count() > 0)
                nameToDeleteList->setCurrentIndex(0);
        }
        // Shown as set for the change, the keyboard on its name or list.
        nameEntryBox->show();
        nameEntryBox->raise();
        DropDownLists::fitHeight(nameToDeleteList);
    });
}

bool ClubPanel::refusesBarWithNameTyped() {
    // The change is tested first: open for a deletion, the hidden newNameEdit may still hold the
    // name of an earlier addition, which must not hold the user back.
    if (!isAddChange(nameEntryChange_) || newNameEdit->text().isEmpty())
        return false;
    app_.dialogs().message(QStringLiteral("Name Not Added"),
                           QStringLiteral("You have typed a name that has not been added.\n"
                                          "Press \"OK\" to add it or \"CANCEL\" to leave it,\n"
                                          "before opening a different window."),
                           Dialogs::Buttons::Ok, Dialogs::Icon::Information);
    return true;
}

void ClubPanel::onNameEntryCancelled() {
    // Hiding is enough, as the change recorded and the name typed are set afresh at the next
    // opening.
    app_.guard(QStringLiteral("Setup Command11 Click Routine."), [&] { nameEntryBox->hide(); });
}

void ClubPanel::onNameEntryOk() {
    app_.guard(QStringLiteral("Setup Command11 Click Routine."), [&] {
        const bool country = isCountryChange(nameEntryChange_);
        // One field serves both the addition and the deletion below, and the refilling after them,
        // so these work on the same list.
        const int field = country ? EF::CountryListName : EF::StateListName;
        Table& ef = app_.session.entryFees();
        if (isAddChange(nameEntryChange_)) {
            if (newNameEdit->text().isEmpty())
                return;
            // A negative result means that the list had no room. The box stays open with the name
            // still in it, until the user cancels.
            if (NameLists::add(ef, field, newNameEdit->text()) < 0) {
                app_.dialogs().message(QStringLiteral("Full"),
                                       QStringLiteral("No more can be added.\n"
                                                      "Delete one first then add."),
                                       Dialogs::Buttons::Ok);
                return;
            }
        } else {
            const QString name = nameToDeleteList->currentText();
            // The list's own entry for no choice must stay, so it is refused before anything is
            // removed, and the box closes.
            if (name == StoredCodes::NoListEntry) {
                app_.dialogs().message(QStringLiteral("Not Allowed"),
                                       QStringLiteral("You cannot delete this entry."),
                                       Dialogs::Buttons::Ok);
                nameEntryBox->hide();
                return;
            }
            NameLists::remove(ef, field, name);
            // The players' column has to be of the same kind as the list: deleting a state takes
            // StateListName above and PlayersState here.
            NameLists::resetHolders(app_.session.players(),
                                    country ? PD::PlayersCountry : PD::PlayersState, name);
        }
        // Reached only after a name was added or deleted, as each refusal above returns first. The
        // heights are fitted last, once the lists have their new lengths.
        refillNameLists(field);
        nameEntryBox->hide();
        window_.fitDropDownHeights();
    });
}

void ClubPanel::refillNameLists(int field) {
    const QStringList names = NameLists::listColumn(app_.session.entryFees(), field);
    DropCombo* club = field == EF::CountryListName ? clubCountryList : clubStateList;
    DropDownLists::fill(club, names);
    // Shows the first entry, whatever was chosen before. The stored state or country is not
    // written, since activated comes from the user's choice alone.
    if (club->count() > 0)
        club->setCurrentIndex(0);
}
