#include "windows/setup/DatabasePanel.h"

#include "shell/App.h"
#include "shell/DatabaseSwitch.h"
#include "tournament/setup/SetupSettings.h"
#include "ui/ErrorGuard.h"
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace FormLayout;

DatabasePanel::DatabasePanel(App& app, QWidget* parent) : QWidget(parent), app_(app) {
    build();
    wireHandlers();
}

void DatabasePanel::build() {
    QFrame* p = new QFrame(this);
    p->setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(p, app_.g.panelColour);
    place(p, 240, 120, 12960, 3480);
    databaseFrame = p;
    heading(p, QStringLiteral("SAVING OR OPENING ANOTHER TOURNAMENT DATABASE"), 120, 60, 6960, 300,
            10);
    openDatabaseButton = button(p, QStringLiteral("Open a Database"), 480, 600, 3000, 420,
                                QStringLiteral("Opens a saved tournaments data."));
    returnToDefaultButton =
        button(p, QStringLiteral("Return to Current Database"), 480, 1200, 3000, 420,
               QStringLiteral("Returns to the current tournament database."));
    databaseInUseLabel = new QLabel(p);
    databaseInUseLabel->setWordWrap(true);
    databaseInUseLabel->setFont(QFont(QStringLiteral("Arial"), 8));
    databaseInUseLabel->setStyleSheet(QStringLiteral("color: #0000ff;"));
    databaseInUseLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    place(databaseInUseLabel, 480, 1800, 6480, 1200);
    // The right half: the mailing-label choices.
    auto* divider = new QFrame(p);
    divider->setFrameShape(QFrame::VLine);
    place(divider, 7140, 120, 30, 3240);
    heading(p, QStringLiteral("PRINTING MAILING LABELS"), 7440, 60, 4575, 300, 10);
    labelsAddCountryBox = new QCheckBox(QStringLiteral("Add the Country to the address."), p);
    labelsAddCountryBox->setToolTip(
        QStringLiteral("Adds the country to the mailing labels print."));
    place(labelsAddCountryBox, 8040, 1020, 4200, 255);
    labelsAddLogoBox = new QCheckBox(QStringLiteral("Add the Logo to the address."), p);
    labelsAddLogoBox->setToolTip(QStringLiteral("Adds the logo to the mailing labels print."));
    place(labelsAddLogoBox, 8040, 1560, 4200, 255);
}

void DatabasePanel::wireHandlers() {
    connect(openDatabaseButton, &QPushButton::clicked, this, &DatabasePanel::onOpenDatabaseClicked);
    connect(returnToDefaultButton, &QPushButton::clicked, this,
            &DatabasePanel::onReturnToDefaultClicked);
    connect(labelsAddCountryBox, &QCheckBox::toggled, this,
            &DatabasePanel::onAddCountryToLabelsToggled);
    connect(labelsAddLogoBox, &QCheckBox::toggled, this, &DatabasePanel::onAddLogoToLabelsToggled);
}

void DatabasePanel::showDatabaseInUse() {
    databaseInUseLabel->setText(QStringLiteral("Database in use is -  ") + app_.session.dbFile);
}

void DatabasePanel::showLabelOptions() {
    Table& ef = app_.session.entryFees();
    for (const auto& [box, rule] :
         {std::pair{labelsAddCountryBox, SetupSettings::labelsAddCountry()},
          std::pair{labelsAddLogoBox, SetupSettings::labelsAddLogo()}}) {
        SetupSettings::ensure(ef, rule);
        box->setChecked(ef.toInt(rule.row, rule.field) == 1);
    }
}

void DatabasePanel::onOpenDatabaseClicked() {
    App& app = app_;
    // Opening another file closes this window; nothing here runs afterwards.
    ErrorGuard::run(nullptr, app.dialogs(), QStringLiteral("Setup Command5 Click Routine."),
                    [&app] { openOtherDatabase(app); });
}

void DatabasePanel::onReturnToDefaultClicked() {
    App& app = app_;
    ErrorGuard::run(nullptr, app.dialogs(), QStringLiteral("Setup Command7 Click Routine."),
                    [&app] { returnToDefaultDatabase(app); });
}

void DatabasePanel::onAddCountryToLabelsToggled() {
    const SetupSettings::Rule rule = SetupSettings::labelsAddCountry();
    storeLabelOption(labelsAddCountryBox, rule.row, rule.field);
}

void DatabasePanel::onAddLogoToLabelsToggled() {
    const SetupSettings::Rule rule = SetupSettings::labelsAddLogo();
    storeLabelOption(labelsAddLogoBox, rule.row, rule.field);
}

void DatabasePanel::storeLabelOption(const QCheckBox* box, int row, int field) {
    app_.guard(QStringLiteral("Setup CPrint Click Routine."),
               [&] { app_.session.entryFees().set(row, field, box->isChecked() ? 1 : 0); });
}
