// The state and country lists of the set-up window: the entry panel of the
// four add and delete buttons, and the lists that show the names.

#include "platform/DropCombo.h"
#include "setup/DropDownLists.h"
#include "setup/NameLists.h"
#include "setup/SetupWindow.h"
#include "shell/App.h"
#include "shell/Fields.h"
#include "shell/StartupSteps.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {
// Modes of the entry panel: the index of the button that opened it.
constexpr int AddCountry = 0;
constexpr int DeleteCountry = 1;
// The fourth button, index 3, has no constant: it fails both tests below and so means deleting a
// state. A further mode would need its own test, or it would be taken for that one.
constexpr int AddState = 2;

bool isCountryMode(int mode) {
    return mode == AddCountry || mode == DeleteCountry;
}
bool isAddMode(int mode) {
    return mode == AddCountry || mode == AddState;
}
} // namespace

void SetupWindow::Command2_Click(int index) {
    app_.guard(QStringLiteral("Setup Command2 Click Routine."), [&] {
        // Command11_Click is told only whether OK or Cancel was pressed, so the mode is remembered
        // here to tell it which list to change and whether to add or delete.
        nameEntryMode = index;
        Pic5->show();
        const bool country = isCountryMode(index);
        if (isAddMode(index)) {
            Label4->setText(
                country ? QStringLiteral("Type the Country in and Click OK or Cancel to Quit")
                        : QStringLiteral("Type the State in and Click OK or Cancel to Quit"));
            CST->show();
            CST->clear();
            CST->setFocus();
            CSL->hide();
            Label5->hide();
        } else {
            Label4->setText(
                country
                    ? QStringLiteral("Select the Country and Click OK to Delete or Cancel to Quit")
                    : QStringLiteral("Select the State and Click OK to Delete or Cancel to Quit"));
            CST->hide();
            CSL->show();
            Label5->show();
            // Read from the table each time the panel opens, so names added or deleted since the
            // last time are right. The first entry is then selected to give OK a name to work on.
            DropDownLists::fill(
                CSL, StartupSteps::listColumn(app_.session.entryFees(),
                                              country ? EF::CountryListName : EF::StateListName));
            if (CSL->count() > 0)
                CSL->setCurrentIndex(0);
        }
        // Lifts the panel above its sibling widgets, which could otherwise cover it.
        Pic5->raise();
        DropDownLists::fitHeight(CSL);
    });
}

void SetupWindow::Command11_Click(int index) {
    app_.guard(QStringLiteral("Setup Command11 Click Routine."), [&] {
        // Cancel leaves the table untouched; any other index counts as OK.
        if (index == 1) {
            Pic5->hide();
            return;
        }
        const bool country = isCountryMode(nameEntryMode);
        const int field = country ? EF::CountryListName : EF::StateListName;
        Table& ef = app_.session.entryFees();
        if (isAddMode(nameEntryMode)) {
            // This return and the one after the "Full" message leave the panel open, so the user
            // can type a name or cancel.
            if (CST->text().isEmpty())
                return;
            if (NameLists::add(ef, field, CST->text()) < 0) {
                app_.dialogs().message(QStringLiteral("Full"),
                                       QStringLiteral("No more can be added.\n"
                                                      "Delete one first then add."),
                                       Dialogs::Buttons::Ok);
                return;
            }
        } else {
            const QString name = CSL->currentText();
            // NoEntry must stay in the list because it is the value given to players whose own
            // state or country is deleted.
            if (name == NameLists::NoEntry) {
                app_.dialogs().message(QStringLiteral("Not Allowed"),
                                       QStringLiteral("You cannot delete this entry."),
                                       Dialogs::Buttons::Ok);
                Pic5->hide();
                return;
            }
            // Both steps are needed: with the first alone, players would go on holding a name that
            // their list no longer offers.
            NameLists::remove(ef, field, name);
            NameLists::resetHolders(app_.session.players(),
                                    country ? PD::PlayersCountry : PD::PlayersState, name);
        }
        // Follows the change to the table, since the names are read from there. The heights are
        // fitted afterwards because the number of entries may have changed.
        refillNameLists(field);
        Pic5->hide();
        fitDropDownHeights();
        if (PlayerWindowInterface* p = app_.windows().player())
            p->refreshDropDownHeights();
    });
}

void SetupWindow::refillNameLists(int field) {
    const QStringList names = StartupSteps::listColumn(app_.session.entryFees(), field);
    DropCombo* club = field == EF::CountryListName ? ClubCountry : ClubState;
    DropDownLists::fill(club, names);
    if (club->count() > 0)
        club->setCurrentIndex(0);
    // The player window may not exist. This window's own list is already refilled by then, so
    // returning here skips only the other window's part.
    PlayerWindowInterface* p = app_.windows().player();
    if (!p)
        return;
    // The player window's list shows the name the shown player holds.
    if (field == EF::CountryListName)
        p->refreshCountries(names);
    else
        p->refreshStates(names);
}
