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

void SetupWindow::FontLabels_SelChange() {
    if (app_.g.loading)
        return;
    app_.guard(QStringLiteral("Setup FontLabels SelChange Routine."), [&] {
        app_.session.entryFees().set(Rows::LabelsFontSizeRow, EF::LabelsFontSize,
                                     FontLabels->currentIndex());
    });
}
