// The set-up window's tournament-wide settings: club details, the club's
// state and country, the logo, the tournament days, the number of courts,
// the labels' font size, the defaults and allowances and the player-list
// style.

#include "platform/Cell.h"
#include "platform/DropCombo.h"
#include "setup/SetupWindow.h"
#include "shell/App.h"
#include "shell/Fields.h"
#include "shell/Rows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <climits>

void SetupWindow::ClubDetails_Change(int index) {
    app_.guard(QStringLiteral("Setup ClubDetails Change Routine."), [&] {
        app_.session.entryFees().set(Rows::Settings, EF::ClubName + index,
                                     ClubDetails[static_cast<size_t>(index)]->text());
    });
}

void SetupWindow::ClubState_SelChange() {
    app_.guard(QStringLiteral("Setup ClubState Change Routine."), [&] {
        app_.session.entryFees().set(Rows::Settings, EF::ClubStateName, ClubState->currentText());
    });
}

void SetupWindow::ClubCountry_SelChange() {
    app_.guard(QStringLiteral("Setup ClubCountry SelChange Routine."), [&] {
        app_.session.entryFees().set(Rows::Settings, EF::ClubCountryName,
                                     ClubCountry->currentText());
    });
}

void SetupWindow::File1_Click() {
    app_.guard(QStringLiteral("Setup File Click Routine."), [&] {
        const QListWidgetItem* item = File1->currentItem();
        if (!item)
            return;
        Table& ef = app_.session.entryFees();
        ef.set(Rows::Settings, EF::LogoFileName, item->text());
        app_.g.logoFile = ef.text(Rows::Settings, EF::LogoFileName);
    });
}

void SetupWindow::FontLabels_SelChange() {
    if (app_.g.loading)
        return;
    app_.guard(QStringLiteral("Setup FontLabels SelChange Routine."), [&] {
        app_.session.entryFees().set(Rows::LabelsFontSizeRow, EF::LabelsFontSize,
                                     FontLabels->currentIndex());
    });
}
