#include "windows/players/CheckInPanel.h"

#include "platform/Cell.h"
#include "platform/Dates.h"
#include "platform/DbError.h"
#include "shell/App.h"
#include "tournament/players/CheckIn.h"
#include "tournament/players/PlayerRecords.h"
#include "tournament/store/Fields.h"
#include "ui/FormLayout.h"
#include "windows/players/PlayerWindow.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace FormLayout;

CheckInPanel::CheckInPanel(App& app, PlayerWindow& window, QWidget* parent)
    : QFrame(parent), app_(app), window_(window) {
    dressAsPanel(this, QStringLiteral("CHECK IN"), 16800, 120, 3000, 3960, app_.g.panelColour);
    checkInBox = new QCheckBox(QStringLiteral("Checked In"), this);
    checkInBox->setToolTip(QStringLiteral("Click (tick) to check a player in."));
    place(checkInBox, 240, 540, 2500, 315);
    label(this, QStringLiteral("Time Available"), 240, 1020, 2500);
    timeAvailableEdit = edit(this, 240, 1380, 2500,
                             QStringLiteral("The time of day from which the player can play."));
    const QString names[] = {"MEN", "WOMEN", "TOTAL"};
    QLineEdit** counts[] = {&menCountEdit, &womenCountEdit, &totalCountEdit};
    for (int i = 0; i < 3; ++i) {
        label(this, names[i], 240 + 900 * i, 2100, 860);
        *counts[i] = edit(this, 240 + 900 * i, 2460, 820);
        (*counts[i])->setReadOnly(true);
    }
    connect(timeAvailableEdit, &QLineEdit::textChanged, this, &CheckInPanel::onTimeAvailableEdited);
    connect(checkInBox, &QCheckBox::toggled, this, &CheckInPanel::onCheckInToggled);
}

void CheckInPanel::showPlayer(int row) {
    const Table& players = app_.session.players();
    checkInBox->setChecked(players.holds(row, PD::CheckedIn, 1));
    timeAvailableEdit->setText(players.isEmpty(row, PD::TimeAvailable)
                                   ? PlayerRecords::DefaultTimeAvailable
                                   : players.text(row, PD::TimeAvailable));
}

void CheckInPanel::clear() {
    checkInBox->setChecked(false);
    timeAvailableEdit->setText(PlayerRecords::DefaultTimeAvailable);
}

void CheckInPanel::showCounts(int men, int women) {
    menCountEdit->setText(QString::number(men));
    womenCountEdit->setText(QString::number(women));
    totalCountEdit->setText(QString::number(men + women));
}

void CheckInPanel::clearCounts() {
    for (QLineEdit* count : {menCountEdit, womenCountEdit, totalCountEdit})
        count->clear();
}

void CheckInPanel::setEditable(bool editable) {
    checkInBox->setEnabled(editable);
    timeAvailableEdit->setEnabled(editable);
}

void CheckInPanel::toggle() {
    checkInBox->setChecked(!checkInBox->isChecked());
}

void CheckInPanel::tick() {
    if (!checkInBox->isChecked())
        checkInBox->setChecked(true);
}

void CheckInPanel::onCheckInToggled() {
    // Every run that gets past the loading test ends with the draw shown in
    // the draws window coloured again, whatever the run did.
    bool recolour = false;
    app_.guard(QStringLiteral("Player Check in Click Routine."), [&] {
        if (app_.g.loading)
            return;
        recolour = true;
        if (!window_.hasPlayers()) {
            checkInBox->setChecked(false);
            return;
        }
        if (restoringTick_) {
            restoringTick_ = false;
            checkInBox->setChecked(true);
            return;
        }
        bool ok = false;
        const int number = window_.shownNumberText().toInt(&ok);
        if (!ok)
            throw DbError(QStringLiteral("The shown player has no player number."));
        Table& players = app_.session.players();
        if (CheckIn::isBusy(players, number)) {
            app_.dialogs().message(
                QStringLiteral("Playing/Sheduled"),
                QStringLiteral("This player is playing a match or sheduled to play "
                               "a match"),
                Dialogs::Buttons::Ok);
            // Only a change of the box raises its event again, so the flag is
            // set only then and never swallows a later click.
            if (!checkInBox->isChecked()) {
                restoringTick_ = true;
                checkInBox->setChecked(true);
            }
            return;
        }
        const bool in = checkInBox->isChecked();
        CheckIn::markDraws(app_.session.events(), number, in);
        const int row = window_.shownRow();
        players.set(row, PD::CheckedIn, in ? 1 : 0);
        players.set(row, PD::CheckInTime,
                    in ? Dates::formatTime(app_.clock.time()) : QStringLiteral(""));
        app_.windows().unload(WinId::Board);
    });
    // The draws window is made when it is not yet, behind this window, which
    // stays in front.
    if (recolour)
        if (DrawsWindowInterface* draws = app_.windows().draws())
            draws->recolourDraw();
}

void CheckInPanel::onTimeAvailableEdited() {
    app_.guard(QStringLiteral("Player Time1_Change."), [&] {
        if (app_.g.loading || !window_.hasPlayers())
            return;
        app_.session.players().set(window_.shownRow(), PD::TimeAvailable,
                                   timeAvailableEdit->text());
    });
}
