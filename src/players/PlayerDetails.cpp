// The record part of the player window: showing a player, adding, saving,
// deleting, editing the details, the club list, age, fees and check-in.

#include "platform/Cell.h"
#include "platform/Dates.h"
#include "platform/DbError.h"
#include "platform/WidgetColours.h"
#include "players/AgeAndFees.h"
#include "players/CheckIn.h"
#include "players/ClubList.h"
#include "players/PlayerWindow.h"
#include "players/PlayerListModel.h"
#include "players/PlayerRecords.h"
#include "shell/App.h"
#include "shell/Fields.h"
#include "shell/Rows.h"
#include "shell/StartupSteps.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Leaves a flag at 0 on every way out of a handler.
struct ClearOnExit {
    // Held by reference, so the flag must outlive this object. It is set to false, not put back to
    // what it was before.
    bool& flag;
    ~ClearOnExit() { flag = false; }
};

// A date mask with no digit filled in. It is not an empty text, so DoAge tests for it separately.
const QString kEmptyDob = QStringLiteral("__/__/____");

} // namespace

// A text that is not in the list selects the first item, so the combo may show something other
// than what is stored. GetPlayer calls this with g.loading set, which keeps that fallback from
// being written to the player by the change handlers.
void PlayerWindow::selectText(QComboBox* combo, const QString& text) {
    if (combo->count() == 0)
        return;
    const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(i >= 0 ? i : 0);
}

// ---------------------------------------------------------------------------
// Showing a player

void PlayerWindow::GetPlayer() {
    // Fills the boxes from the row in g.shownPlayerRow. g.loading is set meanwhile, so handlers
    // such as Pd_Change and Club_Click return before they write the shown values back. PDob_Change
    // does not return on it: it skips the writing and still refreshes the age.
    app_.guard(QStringLiteral("Player GetPlayer Routine."), [&] {
        if (!hasPlayers())
            return;
        Table& players = app_.session.players();
        Globals& g = app_.g;
        // A negative row means none is chosen and shows the first one; a row past the end is
        // refused. With 3 players, -1 shows row 0 and 3 throws.
        const int row = g.shownPlayerRow < 0 ? 0 : g.shownPlayerRow;
        if (row >= players.rowCount())
            throw DbError(QStringLiteral("Row %1 of the players does not exist.").arg(row));
        g.loading = true;
        // Boxes 0 to 8 carry the number of their field in the table, and Pd_Change relies on the
        // same numbering when it stores an edit.
        for (int i = 0; i <= 8; ++i)
            Pd[static_cast<size_t>(i)]->setText(players.text(row, i));
        // An empty seed is set to 100 (not seeded) in the table itself, so showing a player can
        // change its row. The mailing list flag below is treated the same way.
        if (players.isEmpty(row, PD::Seed))
            players.set(row, PD::Seed, 100);
        Pd[13]->setText(players.text(row, PD::Seed));
        for (int f : {PD::FeesEntries, PD::FeesExtras, PD::FeesPaid})
            Fees[f]->setText(AgeAndFees::amountText(players.toNumber(row, f, 0.0)));
        double amounts[3] = {0, 0, 0};
        // The amount owing is worked out from the three boxes just filled, not read from its
        // stored field: entries 40, extras 5 and paid 20 show 25.
        for (int k = 0; k < 3; ++k)
            AgeAndFees::readAmount(Fees[35 + k]->text(), &amounts[k]);
        Fees[38]->setText(AgeAndFees::amountText(amounts[0] + amounts[1] - amounts[2]));
        // Dates are shown as stored, so that showing a player never loses one.
        Fees[0]->setText(players.text(row, PD::FeesDatePaid));
        PDob->setText(players.text(row, PD::DateOfBirth));
        selectText(Club, players.text(row, PD::ClubBelongsTo));
        selectText(PlayerState, players.text(row, PD::PlayersState));
        selectText(PlayerCountry, players.text(row, PD::PlayersCountry));
        const QVariant& sex = players.value(row, PD::PlayersSex);
        // The sex is stored as an index into this combo. A value that is not a number or lies
        // outside the list shows the first item: with 3 items, 2 selects the third, while 3 or -1
        // selects the first.
        if (MaleFemale->count() > 0) {
            const int s = Cell::toInt(sex, -1);
            MaleFemale->setCurrentIndex(
                Cell::isNumber(sex) && s >= 0 && s < MaleFemale->count() ? s : 0);
        }
        CheckIn->setChecked(Cell::same(players.value(row, PD::CheckedIn), 1));
        // The default time is only shown, not stored, unlike the seed and the mailing list flag.
        Time1->setText(players.isEmpty(row, PD::TimeAvailable)
                           ? PlayerRecords::DefaultTimeAvailable
                           : players.text(row, PD::TimeAvailable));
        selectText(PlayerGrade, players.text(row, PD::PlayersGrade));
        if (players.isEmpty(row, PD::MailingList))
            players.set(row, PD::MailingList, 0);
        MailList->setChecked(Cell::same(players.value(row, PD::MailingList), 1));
        Pd[9]->setText(players.text(row, PD::PlayerNumber));
        g.shownPlayerNumber = players.toInt(row, PD::PlayerNumber);
        // changeSexOrGrade takes a choice equal to this text for no change, so a text remembered
        // from the player shown before must not stay.
        DropDownText.clear();
        g.loading = false;
        // Stores the row really shown: a negative g.shownPlayerRow has become 0 from here on.
        g.shownPlayerRow = row;
        // Starting a running timer begins its 100 ms again, so stepping quickly through players
        // puts the timeout off until the last of them.
        Timer1.setInterval(100);
        Timer1.start();
    });
}

// Looks the picked player up by number and names and shows the row found. The row must be in
// g.shownPlayerRow before GetPlayer is called, since GetPlayer takes it from there.
void PlayerWindow::Go_Player() {
    app_.guard(QStringLiteral("Player Go Player Routine."), [&] {
        if (!hasPlayers())
            return;
        Globals& g = app_.g;
        g.shownPlayerRow = PlayerRecords::findPlayerRow(app_.session.players(), g.pickedPlayerNumber,
                                                      g.pickedSurname, g.pickedGivenName);
        GetPlayer();
        // Read after GetPlayer, which may have turned a negative row into 0; the test covers the
        // case where it did not get that far.
        ListRow = g.shownPlayerRow < 0 ? 0 : g.shownPlayerRow;
    });
}

// Empties the window once no player is left to show. g.loading is still set when this returns:
// leaveWindow clears it after the call, and PutPlayer does so when a new player is added.
void PlayerWindow::DeleteForm() {
    Globals& g = app_.g;
    g.loading = true;
    g.recordLoading = true;
    app_.guard(QStringLiteral("Player Delete Form Routine."), [&] {
        for (int i = 0; i <= 8; ++i)
            Pd[static_cast<size_t>(i)]->clear();
        CheckIn->setChecked(false);
        Time1->setText(PlayerRecords::DefaultTimeAvailable);
        if (Club->count() > 0)
            Club->setCurrentIndex(0);
        PDob->clear();
        for (QComboBox* c :
             {static_cast<QComboBox*>(PlayerState), static_cast<QComboBox*>(PlayerCountry),
              static_cast<QComboBox*>(MaleFemale), static_cast<QComboBox*>(PlayerGrade)})
            if (c->count() > 0)
                c->setCurrentIndex(0);
        for (int f = 35; f <= 38; ++f)
            Fees[f]->setText(QStringLiteral("0"));
        for (int k = 0; k < 6; ++k) {
            DoublesName[static_cast<size_t>(k)]->hide();
            DoublesChange[static_cast<size_t>(k)]->hide();
            EventName[static_cast<size_t>(k)]->setText(QStringLiteral("No Event"));
        }
        for (auto& [field, slot] : EventNo)
            if (slot->count() > 0)
                slot->setCurrentIndex(0);
        listModel->clear();
        PlayerListEdit->clear();
        // More than the window is cleared: the on-court fields are blanked in each row of the
        // entry fees table. The inner loop runs over field numbers, so a field numbered between
        // NextCourtEvent and OnCourtMinutes is blanked with them.
        Table& ef = app_.session.entryFees();
        for (int r = 0; r < ef.rowCount(); ++r) {
            ef.set(r, EF::OnCourtEvent, QStringLiteral(""));
            for (int f = EF::NextCourtEvent; f <= EF::OnCourtMinutes; ++f)
                ef.set(r, f, QStringLiteral(""));
        }
        for (QLineEdit* t : TotPlayers)
            t->clear();
        TotFees->setText(QStringLiteral("Fees Total = $0.0"));
    });
}

// A list opens with at most 10 items before it scrolls: 4 items give 4, 41 give 10. The counts are
// taken as they are now, so a list refilled later needs its limit set again, as refillClubs does
// for the clubs.
void PlayerWindow::DDownSet() {
    for (QComboBox* c :
         {static_cast<QComboBox*>(PlayerGrade), static_cast<QComboBox*>(Club),
          static_cast<QComboBox*>(MaleFemale), static_cast<QComboBox*>(AgeEvent),
          static_cast<QComboBox*>(PlayerState), static_cast<QComboBox*>(PlayerCountry)})
        c->setMaxVisibleItems(std::min(c->count(), 10));
}

// ---------------------------------------------------------------------------
// Adding, saving, deleting

void PlayerWindow::setAddingControlsEnabled(bool enabled) {
    // Switches off what would lead to another player or enter events while a new player is being
    // added. Command2_Click and leaveWindow switch it on again. Pd_Change takes a disabled NavNew
    // as the sign that an adding is under way, so this button must stay part of the set.
    NavDelete->setEnabled(enabled);
    NavNew->setEnabled(enabled);
    PlayerList->setEnabled(enabled);
    PlayerList1->setEnabled(enabled);
    PlayerList2->setEnabled(enabled);
    for (QPushButton* b : OpAllMenWomen)
        b->setEnabled(enabled);
    CheckIn->setEnabled(enabled);
    Time1->setEnabled(enabled);
    for (auto& [field, slot] : EventNo)
        slot->setEnabled(enabled);
}

// Appends a row, lets PutPlayer fill it with defaults and a number, then puts the window into its
// adding state (AddingNew at -1, controls off). That state ends in Command2_Click, or in
// leaveWindow when the player was left blank.
void PlayerWindow::NavNew_Click() {
    app_.guard(QStringLiteral("Player NavNew Click Routine."), [&] {
        Table& players = app_.session.players();
        // Asked before the row is appended, so that running out of numbers leaves no half-made
        // player in the table. PutPlayer asks again for the number it gives out.
        if (PlayerRecords::nextPlayerNumber(app_.session.entryFees(), players) == 0) {
            app_.dialogs().message(
                QStringLiteral("Not Possible"),
                QStringLiteral("Every player number up to %1 has been given out,\n"
                               "no more players can be added to this database.")
                    .arg(PlayerRecords::HighestPlayerNumber),
                Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
            return;
        }
        Pd[0]->setFocus();
        const int row = players.appendRow();
        // PutPlayer writes to the row in g.shownPlayerRow, so the new row has to be set before the
        // call.
        app_.g.shownPlayerRow = row;
        PutPlayer();
        for (int s = 0; s < 6; ++s) {
            // Slot s is stored in entry field s + 1 and shown in the combo keyed 24 + s: slots 0
            // to 5 are the combos 24 to 29.
            players.set(row, Rows::enteredEventField(s + 1), 0);
            QComboBox* slot = EventNo[24 + s];
            slot->clear();
            slot->addItem(QStringLiteral("0"));
            slot->setCurrentIndex(0);
            DoublesName[static_cast<size_t>(s)]->hide();
            EventName[static_cast<size_t>(s)]->setText(QStringLiteral("No Event"));
        }
        AddingNew = -1;
        setAddingControlsEnabled(false);
        // Pd_Change switches this on once the first box holds text.
        Command2->setEnabled(false);
        if (app_.g.allowances[9])
            app_.dialogs().message(
                QStringLiteral("Update"),
                QStringLiteral("You must update the database before enterning "
                               "events,\nby pressing the \"Update & Re Sort\" button "
                               "surround coloured red."),
                Dialogs::Buttons::Ok);
        Pd[0]->setFocus();
    });
}

// Prepares the row in g.shownPlayerRow for a new player and clears the boxes to match. With
// g.loading set, the clearing is not stored as an edit, so the defaults are written to the row
// directly by writeNewPlayerDefaults.
void PlayerWindow::PutPlayer() {
    app_.guard(QStringLiteral("Player PutPlayer Routine."), [&] {
        Globals& g = app_.g;
        Table& players = app_.session.players();
        const int row = g.shownPlayerRow;
        g.loading = true;
        PDob->clear();
        for (int i = 0; i <= 8; ++i)
            Pd[static_cast<size_t>(i)]->clear();
        Pd[13]->setText(QStringLiteral("100"));
        for (int f = 35; f <= 38; ++f)
            Fees[f]->setText(AgeAndFees::amountText(0));
        Fees[0]->clear();
        PlayerRecords::writeNewPlayerDefaults(players, row);
        for (QComboBox* c :
             {static_cast<QComboBox*>(Club), static_cast<QComboBox*>(MaleFemale),
              static_cast<QComboBox*>(PlayerState), static_cast<QComboBox*>(PlayerCountry),
              static_cast<QComboBox*>(PlayerGrade)})
            if (c->count() > 0)
                c->setCurrentIndex(0);
        CheckIn->setChecked(false);
        Time1->setText(PlayerRecords::DefaultTimeAvailable);
        MailList->setChecked(false);
        const int number = PlayerRecords::nextPlayerNumber(app_.session.entryFees(), players);
        if (number == 0)
            throw DbError(QStringLiteral("No player number is left for a new player."));
        g.shownPlayerNumber = number;
        Pd[9]->setText(QString::number(number));
        // The last number given out is kept in the settings row as well as on the player, so it
        // outlasts the player's row when leaveWindow removes that.
        app_.session.entryFees().set(Rows::Settings, EF::LastPlayerNumber, number);
        players.set(row, PD::PlayerNumber, number);
        g.loading = false;
    });
}

// Reopens the players, refills the list and ends an adding if one is under way. Go_Player comes
// after the reopening and finds the player by number and names, so nothing depends on the row
// number from before.
void PlayerWindow::Command2_Click() {
    app_.guard(QStringLiteral("Player Command2 Click Routine."), [&] {
        Command2->setEnabled(false);
        if (!hasPlayers())
            return;
        // With the first box empty the adding goes on: AddingNew and the disabled controls stay as
        // they are.
        if (Pd[0]->text().isEmpty())
            return;
        app_.session.reopenPlayers();
        FillPlayerList();
        AddingNew = 0;
        setAddingControlsEnabled(true);
        for (auto& [field, slot] : EventNo)
            if (slot->count() > 0)
                slot->setCurrentIndex(0);
        Go_Player();
        GetAllowedEvents();
        setCommand2Colour(0x00C0C0FF);
    });
}

void PlayerWindow::NavDelete_Click() {
    app_.guard(QStringLiteral("Player NavDelete Click Routine."), [&] {
        if (!hasPlayers())
            return;
        Globals& g = app_.g;
        if (g.shownPlayerRow < 0)
            g.shownPlayerRow = 0;
        const auto answer = app_.dialogs().message(
            QStringLiteral("Warning"),
            QStringLiteral(
                "Are you sure,\nThis will delete the entry and player details from the "
                "database\nIf the player is in any events where the draw has been done,\n"
                "You must delete the player from the draws or redraw the event"),
            Dialogs::Buttons::OkCancel);
        if (answer == Dialogs::Answer::Cancel)
            return;
        Table& players = app_.session.players();
        // Kept because rowAfterDelete needs both the row removed and the number of rows left to
        // choose the one shown next.
        const int deleted = g.shownPlayerRow;
        players.removeRow(deleted);
        const int left = players.rowCount();
        g.shownPlayerRow = PlayerRecords::rowAfterDelete(deleted, left);
        ListRow = g.shownPlayerRow;
        GetPlayer();
        FillPlayerList();
        // With players left the work ends here; only an emptied table goes on to the notice and
        // DeleteForm.
        if (left > 0) {
            g.loading = false;
            return;
        }
        for (int i = 0; i <= 8; ++i)
            Pd[static_cast<size_t>(i)]->clear();
        app_.dialogs().message(
            QStringLiteral("No Entries"),
            QStringLiteral("There are no entries in the database, put at least one "
                           "entry in\nPress the \"Add New Entry\" button to enter "
                           "the first entry"),
            Dialogs::Buttons::Ok);
        DeleteForm();
        // The focus goes to the button the notice has just asked for.
        NavNew->setFocus();
    });
}

// Takes back a new player when the window is left before anything was typed in the first box.
// Outside the adding state, or with text in that box, it does nothing.
void PlayerWindow::leaveWindow() {
    if (AddingNew != -1 || !Pd[0]->text().isEmpty() || !hasPlayers())
        return;
    app_.guard(QStringLiteral("Player Leave Routine."), [&] {
        Globals& g = app_.g;
        Table& players = app_.session.players();
        const int row = g.shownPlayerRow;
        // The empty box is not enough: the stored surname must be empty too, so a row that already
        // holds one is kept.
        if (row < 0 || row >= players.rowCount() || !players.isEmpty(row, PD::PlayersSurnameName))
            return;
        // The blank player is removed; its number stays given out.
        players.removeRow(row);
        AddingNew = 0;
        setAddingControlsEnabled(true);
        Command2->setEnabled(false);
        g.shownPlayerRow = PlayerRecords::rowAfterDelete(row, players.rowCount());
        // ListRow stays at 0 or above, even when rowAfterDelete finds no row to show.
        ListRow = std::max(0, g.shownPlayerRow);
        if (players.rowCount() > 0) {
            GetPlayer();
            FillPlayerList();
        } else {
            DeleteForm();
            // DeleteForm leaves this set; while it is, the change handlers would go on returning
            // early.
            g.loading = false;
        }
    });
}

// ---------------------------------------------------------------------------
// Editing the details

void PlayerWindow::Pd_Change(int i) {
    // Stores an edited box in the field with the box's own number, at each change and not only
    // when the box is left. Edits made while g.loading is set come from code and are not stored.
    app_.guard(QStringLiteral("Player Pd Change Routine."), [&] {
        Globals& g = app_.g;
        if (g.loading)
            return;
        QLineEdit* box = Pd[static_cast<size_t>(i)];
        if (!hasPlayers()) {
            // Without a player there is no row to store the text in, so it is wiped. Box 9, the
            // player number, is left alone.
            if (i != 9)
                box->clear();
            return;
        }
        if (i == 9 || i == 10)
            return; // display only
        if (box->text().contains(QLatin1Char('>'))) {
            app_.dialogs().message(QStringLiteral("Not a Number"),
                                   QStringLiteral("You cannot use the character \" > \""),
                                   Dialogs::Buttons::Ok);
            // The method goes on with the emptied box, so for a text field the empty text is what
            // gets stored.
            box->clear();
        }
        // Box 13 is the seed. It may be empty while it is being retyped: nothing is stored then
        // and no notice appears. Another text that is not a number, such as "x", is replaced by
        // 100, and that is stored below.
        if (i == 13 && !Cell::isNumber(box->text())) {
            if (box->text().isEmpty())
                return;
            app_.dialogs().message(
                QStringLiteral("Not a Number"),
                QStringLiteral("You must enter only numbers from 1 to 64 into the "
                               "seeding.\nIf 100 is entered, the player is not seeded."),
                Dialogs::Buttons::Ok);
            box->setText(QStringLiteral("100"));
            box->setFocus();
        }
        Table& players = app_.session.players();
        const int row = currentRow();
        players.set(row, i, box->text());
        // Boxes 0 to 2 affect the name written in the draws. drawName reads the row, so the new
        // text must be stored before this.
        if (i <= 2) {
            PlayerRecords::renameInDraws(app_.session.events(),
                                         players.toInt(row, PD::PlayerNumber),
                                         PlayerRecords::drawName(players, row));
            setCommand2Colour(0x00C0C0FF);
        }
        // NavNew is disabled while a player is being added. The update button then follows the
        // first box: on when it holds text, off again when it is emptied.
        if (!NavNew->isEnabled())
            Command2->setEnabled(!Pd[0]->text().isEmpty());
    });
}

void PlayerWindow::MailList_Click() {
    app_.guard(QStringLiteral("Player Mail List Click Routine."), [&] {
        if (!hasPlayers() || app_.g.loading)
            return;
        // Stored as 1 or 0; GetPlayer ticks the box only for a value equal to 1.
        app_.session.players().set(currentRow(), PD::MailingList, MailList->isChecked() ? 1 : 0);
    });
}

// The text is stored as typed, even half finished. DoAge tests it for being a date and shows "Not
// Avail" until it is one.
void PlayerWindow::PDob_Change() {
    app_.guard(QStringLiteral("Player Pdob Change Routine."), [&] {
        if (!hasPlayers())
            return;
        // Showing a player only refreshes the age: the date stays as stored.
        if (!app_.g.loading)
            app_.session.players().set(currentRow(), PD::DateOfBirth, PDob->text());
        DoAge();
    });
}

// Remembers the choice before the list is used, for changeSexOrGrade to compare with.
void PlayerWindow::MaleFemale_DropDown() {
    DropDownText = MaleFemale->currentText();
}

// Shares DropDownText with the sex list, so the text belongs to whichever of the two was opened
// last.
void PlayerWindow::PlayerGrade_DropDown() {
    DropDownText = PlayerGrade->currentText();
}

// Stores a new sex or grade and then calls GetAllowedEvents, in that order, so that the row
// already holds the new value. The value is passed apart from the combo's text because the sex is
// stored as an index and the grade as text.
void PlayerWindow::changeSexOrGrade(QComboBox* combo, int field, const QVariant& value) {
    Globals& g = app_.g;
    if (g.loading || g.recordLoading || !hasPlayers())
        return;
    if (combo->currentText() == DropDownText)
        return; // the same choice again
    // The new text becomes the one to compare with: a repeated signal for B stops at the test
    // above, while going from A to B and back to A stores both changes.
    DropDownText = combo->currentText();
    app_.session.players().set(currentRow(), field, value);
    GetAllowedEvents();
    setCommand2Colour(0x00C0C0FF);
}

void PlayerWindow::MaleFemale_SelChange() {
    app_.guard(QStringLiteral("Player MaleFemale SelChange Routine."),
               [&] { changeSexOrGrade(MaleFemale, PD::PlayersSex, MaleFemale->currentIndex()); });
}

void PlayerWindow::PlayerGrade_SelChange() {
    app_.guard(QStringLiteral("Player PlayerGrade_SelChange Routine."), [&] {
        changeSexOrGrade(PlayerGrade, PD::PlayersGrade, PlayerGrade->currentText());
    });
}

// The state is stored as text, which selectText looks up again when the player is shown. Unlike
// sex and grade, it does not lead to GetAllowedEvents.
void PlayerWindow::PlayerState_SelChange() {
    app_.guard(QStringLiteral("Player PlayerState SelChange Routine."), [&] {
        if (app_.g.loading || !hasPlayers())
            return;
        app_.session.players().set(currentRow(), PD::PlayersState, PlayerState->currentText());
    });
}

void PlayerWindow::PlayerCountry_SelChange() {
    app_.guard(QStringLiteral("Player PlayerCountry SelChange Routine."), [&] {
        if (app_.g.loading || !hasPlayers())
            return;
        app_.session.players().set(currentRow(), PD::PlayersCountry, PlayerCountry->currentText());
    });
}

void PlayerWindow::Time1_Change() {
    app_.guard(QStringLiteral("Player Time1_Change."), [&] {
        if (app_.g.loading || !hasPlayers())
            return;
        app_.session.players().set(currentRow(), PD::TimeAvailable, Time1->text());
    });
}

// ---------------------------------------------------------------------------
// Club list

void PlayerWindow::refillClubs() {
    // Both callers here, ClubOk_Click and ClubDel_Click, follow this with selectShownClub to bring
    // the shown player's club back into view.
    fillCombo(Club, ClubList::names(app_.session.entryFees()));
    Club->setMaxVisibleItems(std::min(Club->count(), 10));
}

void PlayerWindow::selectShownClub() {
    if (Club->count() == 0)
        return;
    const int row = currentRow();
    const QString club = row >= 0 ? app_.session.players().text(row, PD::ClubBelongsTo) : QString();
    // An empty club ends at the first item wherever the placeholder stands in the list. A stored
    // club that is no longer listed ends there too, through selectText.
    selectText(Club, club.isEmpty() ? StartupSteps::ListPlaceholder : club);
    if (club.isEmpty())
        Club->setCurrentIndex(0);
}

// Returning while g.loading is set is what lets the club handlers below refill and reselect the
// list without giving the shown player another club.
void PlayerWindow::Club_Click() {
    app_.guard(QStringLiteral("Player Club SelChange Routine."), [&] {
        if (app_.g.loading || !hasPlayers())
            return;
        app_.session.players().set(currentRow(), PD::ClubBelongsTo, Club->currentText());
    });
}

void PlayerWindow::ClubAdd_Click() {
    app_.g.loading = true;
    // Made outside the guarded work, so the flag drops after it on each way out, early returns
    // included.
    ClearOnExit done{app_.g.loading};
    app_.guard(QStringLiteral("Player Club Add Click Routine."), [&] {
        const int row = ClubList::firstFreeRow(app_.session.entryFees());
        if (row < 0) {
            app_.dialogs().message(
                QStringLiteral("Club Database Full"),
                QStringLiteral("The maximum number of clubs (41) have been entered\n"
                               "Delete one club before adding a new one."),
                Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
            ClubFrame->hide();
            return;
        }
        // Kept for ClubOk_Click, which tests the row again before it writes there.
        NewClubRow = row;
        ClubFrame->show();
        ClubFrame->raise();
        ClubAddText->setFocus();
        ClubAddText->clear();
    });
}

void PlayerWindow::ClubOk_Click() {
    app_.g.loading = true;
    ClearOnExit done{app_.g.loading};
    app_.guard(QStringLiteral("Player ClubOk Click Routine."), [&] {
        Table& ef = app_.session.entryFees();
        const QString name = ClubAddText->text();
        // An empty name closes the frame, while a name already listed keeps it open for another
        // try.
        if (name.isEmpty()) {
            app_.dialogs().message(QStringLiteral("No Name"),
                                   QStringLiteral("No club name was added"), Dialogs::Buttons::Ok);
            ClubFrame->hide();
            return;
        }
        if (ClubList::contains(ef, name)) {
            app_.dialogs().message(
                QStringLiteral("Name Already in"),
                QStringLiteral("Name is already in the database, select another name"),
                Dialogs::Buttons::Ok);
            ClubAddText->clear();
            ClubAddText->setFocus();
            return;
        }
        // The row chosen when the frame was opened is used only if it is within 0 to ClubRows - 1
        // and still has no name. If row 5 was chosen and has been filled since, the first free row
        // is searched for again; a negative result means the list is full.
        int row = NewClubRow;
        if (row < 0 || row >= Rows::ClubRows || !ef.isEmpty(row, EF::ClubListName))
            row = ClubList::firstFreeRow(ef);
        if (row < 0)
            throw DbError(QStringLiteral("The club list is full."));
        ef.set(row, EF::ClubListName, name);
        ClubFrame->hide();
        // The name must be in the table by now, since the list is filled from there.
        refillClubs();
        selectShownClub();
    });
}

// NewClubRow keeps its value, which does no harm: ClubAdd_Click chooses a row again each time it
// opens the frame.
void PlayerWindow::ClubCancel_Click() {
    ClubFrame->hide();
    Club->setFocus();
}

void PlayerWindow::ClubDel_Click() {
    app_.g.loading = true;
    ClearOnExit done{app_.g.loading};
    app_.guard(QStringLiteral("Player ClubDel Click Routine."), [&] {
        const QString name = Club->currentText();
        if (name == StartupSteps::ListPlaceholder) {
            app_.dialogs().message(QStringLiteral("Cannot Delete"),
                                   QStringLiteral("You cannot delete this club,\nThis is used for "
                                                  "placing the player anywhere on event sheets."),
                                   Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
            return;
        }
        if (app_.dialogs().message(
                QStringLiteral("Warning"),
                QStringLiteral("Are you sure,\nThis will delete the club from the "
                               "database"),
                Dialogs::Buttons::OkCancel) == Dialogs::Answer::Cancel)
            return;
        if (name.isEmpty())
            return;
        ClubList::remove(app_.session.entryFees(), app_.session.players(), name);
        // remove is given the players as well as the club list, so the shown player's club is read
        // from the table again after the refill.
        refillClubs();
        selectShownClub();
    });
}

// ---------------------------------------------------------------------------
// Age and fees

void PlayerWindow::DoAge() {
    // Sets the label and the age box together, so that no age or date worked out for an earlier
    // player or event stays beside the other.
    auto notAvailable = [this] {
        L[25]->setText(QStringLiteral("As of : Not Avail"));
        Pd[10]->setText(QStringLiteral("Not Avail"));
    };
    const QString dob = PDob->text().trimmed();
    if (dob.isEmpty() || dob == kEmptyDob || AgeEvent->currentText().isEmpty() ||
        !app_.session.isOpen()) {
        notAvailable();
        return;
    }
    // A text that is not a number gives 0, which the range test below turns away.
    const int event = AgeEvent->currentText().toInt();
    const Table& ef = app_.session.entryFees();
    // The range is tested first, because eventRow is only meant to be asked for an event from 1 to
    // MaxEvents.
    if (event < 1 || event > Rows::MaxEvents ||
        ef.isEmpty(Rows::eventRow(event), EF::EventAgeDate) || !Dates::isDate(dob)) {
        notAvailable();
        return;
    }
    const QString cutText = ef.text(Rows::eventRow(event), EF::EventAgeDate);
    const QDate cutoff = Dates::parse(cutText);
    // A date of birth that cannot be read only shows no age. A cut-off date that cannot be read
    // belongs to the event, not the player, so it is reported with its text and event number.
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
    // The age is the one reached on the event's cut-off date, not today's.
    Pd[10]->setText(AgeAndFees::elapsedAge(Dates::parse(dob), cutoff));
    L[25]->setText(QStringLiteral("As of : ") + Dates::format(cutoff));
}

void PlayerWindow::AgeEvent_SelChange() {
    app_.guard(QStringLiteral("Player AgeEvent Routine."), [&] { DoAge(); });
}

// feesWriting_ is set while this method or FeesDo writes to the fee boxes, so that their own
// writing does not start the calculation again.
void PlayerWindow::Fees_Change(int index) {
    if (feesWriting_ || !hasPlayers() || app_.g.loading)
        return;
    app_.guard(QStringLiteral("Player Fees Change Routine."), [&] {
        double amount = 0;
        // Only extras (36) and paid (37) are tested as typed amounts. The box number is also the
        // field number, which is how the stored amount is found below.
        if ((index == 36 || index == 37) && !AgeAndFees::readAmount(Fees[index]->text(), &amount)) {
            app_.dialogs().message(
                QStringLiteral("Not a Number"),
                QStringLiteral("Only numbers and a decimal point can be entered as "
                               "fees and payments."),
                Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
            // The box goes back to the amount stored; nothing is written.
            feesWriting_ = true;
            Fees[index]->setText(
                AgeAndFees::amountText(app_.session.players().toNumber(currentRow(), index, 0.0)));
            feesWriting_ = false;
            return;
        }
        FeesDo();
    });
}

// Works the fees out from what the window shows and stores all the fee fields together, so the
// stored amount owing agrees with the parts beside it.
void PlayerWindow::FeesDo() {
    app_.guard(QStringLiteral("Player FeesDo Routine."), [&] {
        if (app_.g.loading || !hasPlayers())
            return;
        Table& players = app_.session.players();
        const Table& ef = app_.session.entryFees();
        const int row = currentRow();
        double entries = 0;
        // Combos 24 to 29 are the six event slots. The events are taken from their texts, not from
        // the stored entries, and a slot at 0 adds nothing.
        for (int slot = 24; slot <= 29; ++slot) {
            const int event = EventNo[slot]->currentText().toInt();
            if (event != 0)
                entries += AgeAndFees::eventFee(ef, event);
        }
        double extras = 0, paid = 0;
        // Thrown before a box or field is written, so the row keeps its earlier amounts.
        if (!AgeAndFees::readAmount(Fees[36]->text(), &extras) ||
            !AgeAndFees::readAmount(Fees[37]->text(), &paid))
            throw DbError(QStringLiteral("The extras and paid amounts must be numbers."));
        // Rounded because sums of doubles leave small remainders (0.1 + 0.2 is not exactly 0.3).
        // The result can be negative: entries 30, extras 5 and paid 40 give -5.
        const double owing = AgeAndFees::roundCents(entries + extras - paid);
        feesWriting_ = true;
        Fees[35]->setText(AgeAndFees::amountText(entries));
        Fees[38]->setText(AgeAndFees::amountText(owing));
        feesWriting_ = false;
        players.set(row, PD::FeesEntries, AgeAndFees::roundCents(entries));
        players.set(row, PD::FeesExtras, extras);
        players.set(row, PD::FeesPaid, paid);
        players.set(row, PD::FeesOwing, owing);
        players.set(row, PD::FeesDatePaid, Fees[0]->text());
    });
}

void PlayerWindow::AllFees() {
    if (!app_.session.isOpen())
        return;
    // Totals the stored amounts, so a change counts only after FeesDo has written it.
    TotFees->setText(AgeAndFees::feesTotalText(app_.session.players()));
}

// ---------------------------------------------------------------------------
// Check-in

void PlayerWindow::CheckIn_Click() {
    app_.guard(QStringLiteral("Player Check in Click Routine."), [&] {
        Globals& g = app_.g;
        if (g.loading)
            return;
        if (!hasPlayers()) {
            CheckIn->setChecked(false);
            return;
        }
        // Putting the tick back below raises this handler once more. RestoringTick at -1 marks
        // that pass, which resets the mark and stores nothing.
        if (RestoringTick == -1) {
            RestoringTick = 0;
            CheckIn->setChecked(true);
            return;
        }
        bool ok = false;
        const int number = Pd[9]->text().toInt(&ok);
        if (!ok)
            throw DbError(QStringLiteral("The shown player has no player number."));
        Table& players = app_.session.players();
        // Before "::" only namespaces and types are looked up, so this is the CheckIn of
        // players/CheckIn.h and not the box of the same name. When the player is busy, nothing is
        // written.
        if (CheckIn::isBusy(players, number)) {
            app_.dialogs().message(
                QStringLiteral("Playing/Sheduled"),
                QStringLiteral("This player is playing a match or sheduled to play "
                               "a match"),
                Dialogs::Buttons::Ok);
            // Only a change of the box raises its event again, so the flag is
            // set only then and never swallows a later click.
            if (!CheckIn->isChecked()) {
                RestoringTick = -1;
                CheckIn->setChecked(true);
            }
            return;
        }
        const bool in = CheckIn->isChecked();
        // The draws are marked by player number, the table by row. Checking out also blanks the
        // time, so that no earlier check-in time stays with the player.
        CheckIn::markDraws(app_.session.events(), number, in);
        const int row = currentRow();
        players.set(row, PD::CheckedIn, in ? 1 : 0);
        players.set(row, PD::CheckInTime,
                    in ? Dates::formatTime(app_.clock.time()) : QStringLiteral(""));
    });
}
