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

void SetupWindow::Ck1_Click(int index) {
    if (fillingOptions)
        return;
    app_.guard(QStringLiteral("Setup Ck1 Click Routine."), [&] {
        Globals& g = app_.g;
        Table& ef = app_.session.entryFees();
        PlayerWindowInterface* player = app_.windows().player();
        for (int k = 0; k < 16; ++k) {
            const int v = Ck1[static_cast<size_t>(k)]->isChecked() ? 1 : 0;
            g.allowances[static_cast<size_t>(k)] = v != 0;
            if (k == 2 && player)
                player->setAutoCheckIn(v == 1);
            ef.set(Rows::optionRow(k), EF::OptionFlag, v);
        }
        if (index == 7)
            g.helpInBrowser = Ck1[7]->isChecked() ? 1 : 0;
    });
}

void SetupWindow::PLStyle_Click(int index) {
    if (app_.g.loading)
        return;
    app_.quietly([&] {
        app_.session.entryFees().set(Rows::ListStyleRow, EF::PlayerListStyle, index);
        app_.g.listStyle = index;
        if (PlayerWindowInterface* p = app_.windows().player())
            p->applyListStyle(index);
    });
}

void SetupWindow::showStyleMarker(int marker) {
    for (auto& [i, m] : Picture10)
        m->setVisible(i == marker);
}
