/*
 * Shows and stores a player's check-in and time available, and checks players in singly, all at
 * once or when their time comes. Ticking the box from code raises the same signal as a click and
 * ends in onCheckInToggled, which stores the change unless the shared loading flag is up. Code
 * that merely shows a state must therefore hold that flag. Stored changes run inside the
 * application's guard, while questions and messages wait until outside it. The window supplies the
 * shown player's row and number and tells whether the players can be read.
 */
#include "windows/players/CheckInPanel.h"

#include "platform/Cell.h"
#include "platform/Dates.h"
#include "platform/DbError.h"
#include "shell/App.h"
#include "shell/LoadingGuard.h"
#include "tournament/players/CheckIn.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/players/PlayerRecords.h"
#include "tournament/store/Fields.h"
#include "ui/FormLayout.h"
#include "ui/RefusedValue.h"
#include "windows/players/PlayerWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace FormLayout;

CheckInPanel::CheckInPanel(App& app, PlayerWindow& window, QWidget* parent)
    : QFrame(parent), app_(app), window_(window) {
    dressAsPanel(this, QStringLiteral("CHECK IN"), 16800, 120, 3000, 3960, app_.shared.panelColour);
    checkInBox = new QCheckBox(QStringLiteral("Checked In"), this);
    checkInBox->setToolTip(QStringLiteral("Click (tick) to check a player in."));
    place(checkInBox, 240, 540, 2500, 315);
    label(this, QStringLiteral("Time Available"), 240, 1020, 2500);
    timeAvailableEdit = edit(this, 240, 1380, 2500,
                             QStringLiteral("The time of day from which the player can play."));
    const QString names[] = {"MEN", "WOMEN", "TOTAL"};
    // Pointers to the three members let one loop create the count boxes and fill the public
    // fields. They are read-only and take focus by mouse only, so the Tab key passes them by.
    QLineEdit** counts[] = {&menCountEdit, &womenCountEdit, &totalCountEdit};
    for (int i = 0; i < 3; ++i) {
        label(this, names[i], 240 + 900 * i, 2100, 860);
        *counts[i] = edit(this, 240 + 900 * i, 2460, 820);
        (*counts[i])->setReadOnly(true);
        (*counts[i])->setFocusPolicy(Qt::ClickFocus);
    }
    checkAllInButton = button(
        this, QStringLiteral("Check All In"), 240, 2940, 2500, 375,
        QStringLiteral("Click to check all players in, set all players to available to play."));
    resetAndClearButton =
        button(this, QStringLiteral("Reset && Clear"), 240, 3420, 2500, 375,
               QStringLiteral("Click to display resetting and clearing functions."));
    // The time is stored when its typing ends, and only a time the timed
    // check-in can read; anything else is refused and the time stored
    // before stays.
    RefusedValue::storeOnLeave(
        timeAvailableEdit, app_.dialogs(),
        [](const QString& typed) -> std::optional<RefusedValue::Refusal> {
            // No refusal means the text is accepted and goes to onTimeAvailableEdited. A refused
            // text is answered with this message, and storedTimeAvailable supplies the time to put
            // back.
            if (CheckIn::availableTime(typed).isValid())
                return std::nullopt;
            return RefusedValue::Refusal{
                QStringLiteral("Not a Time"),
                QStringLiteral("\"%1\" is not a time of day.\nType the time as hours and "
                               "minutes, for example 11:00:00 AM, 2:30 PM or 14:30.")
                    .arg(typed),
                Dialogs::Icon::Exclamation};
        },
        [this] { return storedTimeAvailable(); },
        [this](const QString& typed) { onTimeAvailableEdited(typed); });
    connect(checkInBox, &QCheckBox::toggled, this, &CheckInPanel::onCheckInToggled);
    connect(checkAllInButton, &QPushButton::clicked, this, &CheckInPanel::onCheckAllInClicked);
}

// Raises no loading flag itself: the caller must hold it, or a box that changes state here is
// taken for a click and stored for the shown player.
void CheckInPanel::showPlayer(const Table& players, int row) {
    checkInBox->setChecked(players.holds(row, PD::CheckedIn, 1));
    // Kept apart from the edit box, whose text the user may change, as the fallback of
    // storedTimeAvailable.
    shownTime_ = timeAvailableShown(players, row);
    timeAvailableEdit->setText(shownTime_);
}

QString CheckInPanel::timeAvailableShown(const Table& players, int row) {
    return players.isEmpty(row, PD::TimeAvailable) ? PlayerRecords::DefaultTimeAvailable
                                                   : players.text(row, PD::TimeAvailable);
}

QString CheckInPanel::storedTimeAvailable() {
    QString stored = shownTime_;
    // If the read fails, the assignment is never reached and the time last shown with the record
    // is returned. If the players are simply not at hand, the default time is returned instead.
    app_.guardHandler(QStringLiteral("Player Time1_Change."), [&] {
        stored = window_.playersAtHand()
                     ? timeAvailableShown(app_.session.players(), window_.shownRow())
                     : PlayerRecords::DefaultTimeAvailable;
    });
    return stored;
}

// As with showPlayer, unticking a ticked box raises the signal, so the caller must hold the
// loading flag when nothing is to be stored.
void CheckInPanel::clear() {
    checkInBox->setChecked(false);
    shownTime_ = PlayerRecords::DefaultTimeAvailable;
    timeAvailableEdit->setText(shownTime_);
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
    // The change of state raises the toggled signal, so the check-in is stored by the same handler
    // as a mouse click.
    checkInBox->setChecked(!checkInBox->isChecked());
}

void CheckInPanel::tick() {
    if (!checkInBox->isChecked())
        checkInBox->setChecked(true);
}

void CheckInPanel::showStoredCheckIn() {
    // Shown after the action, whose guard has told any failure: a record
    // that cannot be read leaves the box as it is.
    app_.quietHandler([&] {
        const int row = window_.shownRow();
        // With no player shown the row is negative and the box is to be unticked. Testing the row
        // first keeps the table from being asked for it.
        const bool stored = row >= 0 && app_.session.players().holds(row, PD::CheckedIn, 1);
        if (checkInBox->isChecked() == stored)
            return;
        // Without the flag, correcting the box would run onCheckInToggled and try to store the
        // very state just read.
        const LoadingGuard showing(app_.shared);
        checkInBox->setChecked(stored);
    });
}

void CheckInPanel::tellBusy(const QString& name) {
    QString text = QStringLiteral("This player is playing a match or sheduled to play a match");
    if (!name.isEmpty())
        text += Dialogs::LineBreak + name;
    app_.dialogs().message(QStringLiteral("Playing/Sheduled"), text, Dialogs::Buttons::Ok);
}

// By the time this runs the box already has its new state, which is the state asked for. A success
// therefore needs no redrawing, and each other outcome must put the box right.
void CheckInPanel::onCheckInToggled() {
    if (app_.shared.loading)
        return;
    // Carried out of the guarded action so that the message opens after the action has ended.
    bool busy = false;
    const bool done = app_.guard(QStringLiteral("Player Check in Click Routine."), [&] {
        if (!window_.playersAtHand())
            return;
        bool ok = false;
        const int number = window_.shownNumberText().toInt(&ok);
        if (!ok)
            throw DbError(QStringLiteral("The shown player has no player number."));
        // The player is found by number, not by row, and the box's state decides between checking
        // in and checking out.
        const CheckIn::Outcome outcome =
            CheckIn::setCheckedIn(app_.session.players(), app_.session.events(), number,
                                  checkInBox->isChecked(), app_.clock.time());
        // Thrown so that the guard reports it and returns false, which sends the box back to the
        // stored state below.
        if (outcome == CheckIn::Outcome::NoPlayer)
            throw DbError(QStringLiteral("No player has the number %1.").arg(number));
        // Busy is an answer and not an error: the guard still succeeds, so the flag alone tells
        // the code below to restore the box.
        busy = outcome == CheckIn::Outcome::Busy;
    });
    if (busy)
        tellBusy();
    // A refused or undone change leaves the box showing what is stored.
    if (window_.playersWaiting()) {
        // The players could not be read: nothing was stored, the box shows
        // again what it showed, and no draw changed.
        const LoadingGuard showing(app_.shared);
        // One inversion restores the earlier state, since the toggle that led here was itself one
        // inversion: a box ticked by the click is unticked again.
        checkInBox->setChecked(!checkInBox->isChecked());
        return;
    }
    if (!window_.hasPlayers()) {
        const LoadingGuard showing(app_.shared);
        checkInBox->setChecked(false);
    } else if (busy || !done) {
        showStoredCheckIn();
    }
}

void CheckInPanel::onCheckAllInClicked() {
    const QString routine = QStringLiteral("Player Check in Click Routine.");
    // Read and ask first, then check in in an action of its own: no
    // question waits inside a transaction.
    bool atHand = false;
    // Ends here both when the read fails and when it succeeds but the players are not at hand, so
    // the question is never asked in vain.
    if (!app_.guardHandler(routine, [&] { atHand = window_.playersAtHand(); }) || !atHand)
        return;
    // A bulk change: the question stands on Cancel.
    const auto answer = app_.dialogs().askBeforeLoss(
        QStringLiteral("Warning"),
        QStringLiteral("This will check all players to be available to play.\nAre you sure,"),
        Dialogs::Buttons::OkCancel);
    if (answer != Dialogs::Answer::Ok)
        return;
    if (!app_.guard(routine, [&] {
            CheckIn::checkAllIn(app_.session.players(), app_.session.events(), app_.clock.time());
        }))
        return;
    // Redraws the whole shown player, whose check-in has probably changed; after a failed action
    // the display is left alone.
    window_.showPlayer();
}

// Works in three stages: check in within one guarded action and collect the refusals, then tell
// the new refusals, then refresh the box. Only names are carried out of the action, so the
// messages need no further reading.
void CheckInPanel::checkInDuePlayers() {
    // The refused players still to be told, by name.
    QStringList toTell;
    int checkedIn = 0;
    const bool done = app_.guard(QStringLiteral("Player Timer5 Routine."), [&] {
        Table& players = app_.session.players();
        // Taken once, so that finding the due players and checking them in use the same time.
        const QTime now = app_.clock.time();
        QHash<int, QString> refused;
        std::vector<int> refusedInOrder;
        for (int number : CheckIn::dueForCheckIn(players, now)) {
            switch (CheckIn::setCheckedIn(players, app_.session.events(), number, true, now)) {
            case CheckIn::Outcome::Done:
                ++checkedIn;
                break;
            case CheckIn::Outcome::Busy: {
                const int row = PlayerRecords::rowOfNumber(players, number);
                // The status at the moment of refusal is what the next run compares with, to see
                // whether the player's state has changed.
                refused.insert(number, players.text(row, PD::PlayerStatus));
                refusedInOrder.push_back(number);
                break;
            }
            // A number without a player is passed over here, whereas the box's handler treats it
            // as an error: one such number must not stop the others.
            case CheckIn::Outcome::NoPlayer:
                break;
            }
        }
        // A player refused again in the same state was told already; one no
        // longer refused is told afresh when refused again.
        const NamesakeMarks marks(players);
        for (int number : refusedInOrder) {
            // Say player 14 is refused with status A and told. Refused again with A, 14 is
            // skipped; refused with B, 14 is told again.
            const auto told = toldBusy_.constFind(number);
            if (told != toldBusy_.cend() && told.value() == refused.value(number))
                continue;
            const int row = PlayerRecords::rowOfNumber(players, number);
            toTell << marks.withMark(PlayerRecords::secondColumn(players, row) + QLatin1Char(' ') +
                                         players.text(row, PD::PlayersSurnameName),
                                     number);
        }
        // Replaces the whole record instead of adding to it: a player not refused in this run
        // drops out, and a later refusal counts as new. An error earlier in the action leaves the
        // old record in place.
        toldBusy_ = refused;
    });
    if (!done)
        return;
    // The messages come once the check-ins are written: one per refused
    // player not told of before.
    for (const QString& name : std::as_const(toTell))
        tellBusy(name);
    // With nobody checked in, the shown player's stored check-in was not changed by this run, so
    // the box needs no refresh.
    if (checkedIn == 0)
        return;
    showStoredCheckIn();
}

void CheckInPanel::onTimeAvailableEdited(const QString& typed) {
    app_.guard(QStringLiteral("Player Time1_Change."), [&] {
        if (app_.shared.loading || !window_.playersAtHand())
            return;
        // Only the surrounding spaces are removed: the text is stored as typed, having passed the
        // check for a time of day before this handler is called.
        app_.session.players().set(window_.shownRow(), PD::TimeAvailable, typed.trimmed());
    });
}
