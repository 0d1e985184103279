/*
 * Offers the file actions on the open tournament database and two choices for printed mailing
 * labels. Each file action runs under ErrorGuard and leaves the work to DatabaseFiles or to the
 * functions that switch databases, while this code asks the questions and tells the outcome.
 * Opening another file, returning to the default and deleting the current one close the window
 * this panel stands in, so those handlers keep hold of the App and not of the panel. The label
 * choices live in the EntryFees table, at the row and field their SetupSettings rule gives.
 */
#include "windows/setup/DatabasePanel.h"

#include "shell/App.h"
#include "shell/DatabaseSwitch.h"
#include "tournament/setup/DatabaseFiles.h"
#include "tournament/setup/SetupSettings.h"
#include "ui/ErrorGuard.h"
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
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
    WidgetColours::setBackColour(p, app_.shared.panelColour);
    place(p, 240, 120, 12960, 4800);
    databaseFrame = p;
    heading(p, QStringLiteral("SAVING OR OPENING ANOTHER TOURNAMENT DATABASE"), 120, 60, 6960, 300,
            10);
    saveDatabaseButton = button(p, QStringLiteral("Save Database"), 480, 600, 3000, 420,
                                QStringLiteral("Saves the current tournament data."));
    openDatabaseButton = button(p, QStringLiteral("Open a Database"), 480, 1140, 3000, 420,
                                QStringLiteral("Opens a saved tournaments data."));
    deleteDatabaseButton = button(p, QStringLiteral("Delete This Database"), 480, 1680, 3000, 420,
                                  QStringLiteral("Deletes the opened tournaments database file."));
    returnToDefaultButton =
        button(p, QStringLiteral("Return to Current Database"), 480, 2220, 3000, 420,
               QStringLiteral("Returns to the current tournament database."));
    compactButton =
        button(p, QStringLiteral("Compact && Repair Database"), 480, 2760, 3000, 420,
               QStringLiteral("Compact and repair the currently opened tournament database."));
    databaseInUseLabel = new QLabel(p);
    databaseInUseLabel->setWordWrap(true);
    databaseInUseLabel->setFont(QFont(QStringLiteral("Arial"), 8));
    databaseInUseLabel->setStyleSheet(QStringLiteral("color: #0000ff;"));
    // Lets the user select the file's path with the mouse and copy it.
    databaseInUseLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    place(databaseInUseLabel, 480, 3360, 6480, 1200);
    // The right half: the mailing-label choices.
    auto* divider = new QFrame(p);
    divider->setFrameShape(QFrame::VLine);
    place(divider, 7140, 120, 30, 4560);
    heading(p, QStringLiteral("PRINTING MAILING LABELS"), 7440, 60, 4575, 300, 10);
    labelsAddCountryBox = new QCheckBox(QStringLiteral("Add the Country to the address."), p);
    labelsAddCountryBox->setToolTip(
        QStringLiteral("Adds the country to the mailing labels print."));
    place(labelsAddCountryBox, 8040, 1020, 4200, 255);
    labelsAddLogoBox = new QCheckBox(QStringLiteral("Add the Logo to the address."), p);
    labelsAddLogoBox->setToolTip(QStringLiteral("Adds the logo to the mailing labels print."));
    place(labelsAddLogoBox, 8040, 1560, 4200, 255);
    previewLabelsButton = button(
        p, QStringLiteral("Preview Mailing Labels Printout"), 7680, 2280, 4215, 435,
        QStringLiteral("Opens the label printing page with all selected players addresses."));
}

void DatabasePanel::wireHandlers() {
    connect(saveDatabaseButton, &QPushButton::clicked, this, &DatabasePanel::onSaveDatabaseClicked);
    connect(openDatabaseButton, &QPushButton::clicked, this, &DatabasePanel::onOpenDatabaseClicked);
    connect(deleteDatabaseButton, &QPushButton::clicked, this,
            &DatabasePanel::onDeleteDatabaseClicked);
    connect(compactButton, &QPushButton::clicked, this, &DatabasePanel::onCompactClicked);
    connect(previewLabelsButton, &QPushButton::clicked, this, &DatabasePanel::labelsWanted);
    connect(returnToDefaultButton, &QPushButton::clicked, this,
            &DatabasePanel::onReturnToDefaultClicked);
    // toggled is also emitted when code changes the tick, so showLabelOptions can lead back into
    // these two slots.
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
        // ensure comes before the read, so that the tick shows the field as ensure leaves it.
        SetupSettings::ensure(ef, rule);
        // Only 1 counts as ticked. Ticking a box that was off emits toggled, which stores the same
        // 1 again.
        box->setChecked(ef.toInt(rule.row, rule.field) == 1);
    }
}

void DatabasePanel::onSaveDatabaseClicked() {
    // A FileError from the saving is caught inside saveDatabase and told there; other exceptions
    // leave it and arrive here.
    ErrorGuard::run(nullptr, app_.dialogs(), QStringLiteral("Setup Command4 Click Routine."),
                    [this] { saveDatabase(); });
}

void DatabasePanel::saveDatabase() {
    Dialogs& dialogs = app_.dialogs();
    Session& s = app_.session;
    auto tell = [&](const DatabaseFiles::Refusal& r) {
        dialogs.message(r.title, r.text, Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
    };
    // Asked before the file dialog, so that the user does not choose a name for a save that is
    // refused anyway.
    if (const auto refusal = DatabaseFiles::saveRefusal(s, app_.defaultDbFile())) {
        tell(*refusal);
        return;
    }
    const QString chosen =
        dialogs.saveFile(QStringLiteral("Save Database as"), app_.programFolder(),
                         QStringLiteral("mdb Files (*.mdb)"), QStringLiteral("*.mdb"));
    // An empty name means that the dialog was cancelled, which ends the save without a message.
    if (chosen.isEmpty())
        return;
    // From here on target counts and not chosen: the checks, the save and the message must speak
    // of the same file.
    const QString target = DatabaseFiles::withExtension(chosen);
    // The dialog asked before replacing the name it gave, not the one with
    // the extension added.
    if (target != chosen && QFileInfo::exists(target) &&
        dialogs.askBeforeLoss(QStringLiteral("Save Database as"),
                              QStringLiteral("\"%1\" already exists.\nDo you want to replace it?")
                                  .arg(QFileInfo(target).fileName()),
                              Dialogs::Buttons::OkCancel,
                              Dialogs::Icon::Exclamation) != Dialogs::Answer::Ok)
        return;
    // Checked on the finished name and before saveAs, so a refused target has not been written to.
    if (const auto refusal = DatabaseFiles::targetRefusal(s, app_.programFolder(), target)) {
        tell(*refusal);
        return;
    }
    try {
        DatabaseFiles::saveAs(s, target, baseNameOf(target));
    } catch (const DatabaseFiles::FileError& e) {
        dialogs.message(QStringLiteral("Database Not Saved"), QString::fromUtf8(e.what()),
                        Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        // Leaves without the message of success and without emitting saved.
        return;
    }
    dialogs.message(QStringLiteral("Database Saved"),
                    QStringLiteral("The database has been saved as \"%1\".")
                        .arg(QFileInfo(target).absoluteFilePath()),
                    Dialogs::Buttons::Ok);
    // Comes last, so whoever listens hears of a save that has succeeded and been told to the user.
    emit saved();
}

void DatabasePanel::onDeleteDatabaseClicked() {
    ErrorGuard::run(nullptr, app_.dialogs(), QStringLiteral("Setup DelDbase Click Routine."),
                    [this] { deleteDatabase(); });
}

void DatabasePanel::deleteDatabase() {
    // Returning to the default database closes this window: nothing here
    // reads the window once it has run.
    App& app = app_;
    Dialogs& dialogs = app.dialogs();
    const Session& s = app.session;
    if (const auto refusal = DatabaseFiles::deleteRefusal(s, app.defaultDbFile())) {
        dialogs.message(refusal->title, refusal->text, Dialogs::Buttons::Ok);
        return;
    }
    // The question names the file it deletes, so that it never reads as if
    // the default database went.
    if (dialogs.askBeforeLoss(
            QStringLiteral("Warning"),
            QStringLiteral("Are you sure,\nThis will delete the database \"%1\" and its courts "
                           "layout files, and open the default \"Corv\" database")
                .arg(QDir::toNativeSeparators(s.dbFile)),
            Dialogs::Buttons::OkCancel) != Dialogs::Answer::Ok)
        return;
    // s refers to the live session, whose fields describe the default database after the switch.
    // Without these copies deleteFiles would be given the default's files.
    const QString file = s.dbFile, layoutDir = s.layoutDir, baseName = s.baseName;
    // The switch comes before the deletion, so the files that go are no longer those the session
    // works with.
    returnToDefaultDatabase(app);
    // The result lists the files that remain. The default database is open by then, so a failure
    // here is told and nothing is switched back.
    const QStringList failed = DatabaseFiles::deleteFiles(file, layoutDir, baseName);
    if (!failed.isEmpty())
        dialogs.message(QStringLiteral("Database Not Deleted"),
                        QStringLiteral("These files could not be deleted:\n") +
                            failed.join(QLatin1Char('\n')),
                        Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
}

void DatabasePanel::onCompactClicked() {
    ErrorGuard::run(nullptr, app_.dialogs(), QStringLiteral("Setup PushButton1 Click Routine."),
                    [this] { compactDatabase(); });
}

void DatabasePanel::compactDatabase() {
    Dialogs& dialogs = app_.dialogs();
    try {
        // A DbError is told here, and the return after it keeps the message of success from
        // following; other exceptions go on to ErrorGuard.
        DatabaseFiles::compact(app_.session);
    } catch (const DbError& e) {
        dialogs.message(QStringLiteral("Database Not Compacted"), QString::fromUtf8(e.what()),
                        Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        return;
    }
    dialogs.message(QStringLiteral("Done Compact"),
                    QStringLiteral("The database has been compacted."), Dialogs::Buttons::Ok);
}

void DatabasePanel::onOpenDatabaseClicked() {
    // The lambda below captures this reference and not the panel, so that it does not depend on
    // the panel while the window closes.
    App& app = app_;
    // Opening another file closes this window; nothing here runs afterwards.
    ErrorGuard::run(nullptr, app.dialogs(), QStringLiteral("Setup Command5 Click Routine."),
                    [&app] { openOtherDatabase(app); });
}

void DatabasePanel::onReturnToDefaultClicked() {
    // Taken out of the member for the same reason as in opening another file: the panel may be
    // gone before the call returns.
    App& app = app_;
    ErrorGuard::run(nullptr, app.dialogs(), QStringLiteral("Setup Command7 Click Routine."),
                    [&app] { returnToDefaultDatabase(app); });
}

void DatabasePanel::onAddCountryToLabelsToggled() {
    // Asks for the same rule as showLabelOptions, so the choice is written to the cell it is read
    // from.
    const SetupSettings::Rule rule = SetupSettings::labelsAddCountry();
    storeLabelOption(labelsAddCountryBox, rule.row, rule.field);
}

void DatabasePanel::onAddLogoToLabelsToggled() {
    const SetupSettings::Rule rule = SetupSettings::labelsAddLogo();
    storeLabelOption(labelsAddLogoBox, rule.row, rule.field);
}

// Reads the tick from the box itself, as the slots drop the state that toggled passes. It is
// stored as 1 or 0, to fit the comparison with 1 when the choice is shown.
void DatabasePanel::storeLabelOption(const QCheckBox* box, int row, int field) {
    app_.guard(QStringLiteral("Setup CPrint Click Routine."),
               [&] { app_.session.entryFees().set(row, field, box->isChecked() ? 1 : 0); });
}
