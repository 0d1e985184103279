/*
 * Builds a row of three buttons and carries out the bulk clearing that each one stands for. A
 * click hands its Clearing value to onClearClicked, which turns away a database without players,
 * asks a question worded for that value and calls clear once the answer is Ok. clear runs the
 * matching BulkClearing function inside the app's guard and hands back a count, or nothing on
 * failure, which decides whether a closing message follows. The same value steers the question,
 * the work and the message, so a new kind of clearing needs a case in three switches.
 */
#include "windows/setup/ClearingButtons.h"

#include "shell/App.h"
#include "tournament/setup/BulkClearing.h"
#include "ui/FormLayout.h"
#include "ui/LossQuestion.h"

#include <QApplication>
#include <QPushButton>

using namespace FormLayout;

namespace {
// Handed to guard as the routine's name for the three clearings alike, so the name alone does not
// tell which one ran.
const QString kRoutine = QStringLiteral("Setup Command6 Click Routine.");
} // namespace

ClearingButtons::ClearingButtons(App& app, QWidget* parent) : QWidget(parent), app_(app) {
    // The row below the tabs; the buttons at their places within it.
    place(this, 240, 9420, 11955, 435);
    QFont arial(QStringLiteral("Arial"));
    clearNotInEventButton =
        button(this, QStringLiteral("Clear all Players Not in an Event"), 0, 0, 3975, 435,
               QStringLiteral("Left Click to clear all players not in an event."));
    // Qt takes a single & in a button's caption as the mark of a shortcut key, so the doubled one
    // is needed to show one.
    clearEntriesButton =
        button(this, QStringLiteral("Clear all Entries && Keep Players"), 4200, 0, 3555, 435,
               QStringLiteral("Left Click to clear all entries and keep the players."));
    // The last button ends where the row does: 7980 + 3975 = 11955, the width given to place
    // above. Widening a button means moving its neighbours or the row as well.
    clearAllButton = button(this, QStringLiteral("Clear all Players && all Entries"), 7980, 0, 3975,
                            435, QStringLiteral("Left Click to clear all entries and players."));
    // Tab reaches them as any button; the question each asks first, which
    // stands on Cancel, keeps a key pressed there from clearing anything.
    for (QPushButton* b : {clearNotInEventButton, clearEntriesButton, clearAllButton})
        b->setFont(arial);
    connect(clearNotInEventButton, &QPushButton::clicked, this,
            [this] { onClearClicked(Clearing::PlayersNotInEvent); });
    connect(clearEntriesButton, &QPushButton::clicked, this,
            [this] { onClearClicked(Clearing::AllEntries); });
    connect(clearAllButton, &QPushButton::clicked, this,
            [this] { onClearClicked(Clearing::AllPlayers); });
}

void ClearingButtons::onClearClicked(Clearing clearing) {
    Dialogs& dialogs = app_.dialogs();
    // The test counts players and nothing else: with none, each clearing stops here, before its
    // question.
    if (app_.session.players().rowCount() == 0) {
        dialogs.message(QStringLiteral("No Entry's"),
                        QStringLiteral("Their are no entries in this database."),
                        Dialogs::Buttons::OkCancel);
        return;
    }
    // Each question names the file and everything the clearing takes away,
    // as BulkClearing does it: with the draws go the courts' matches and
    // every schedule's matches.
    const QString courtsAndSchedules = QStringLiteral(
        "every court's match playing now and called next, every match of the schedule (the "
        "automatic and manual schedules and the matches to place by hand) and every saved "
        "schedule.");
    QString confirm;
    switch (clearing) {
    case Clearing::AllPlayers:
        confirm = LossQuestion::text(
            QStringLiteral("Are you sure, this will clear all Players all Entries and all Draws "
                           "in this database?."),
            app_.session.dbFile, QStringLiteral("It also clears ") + courtsAndSchedules);
        break;
    case Clearing::AllEntries:
        confirm = LossQuestion::text(
            QStringLiteral("Are you sure, this will clear all Players Entries and all Draws But "
                           "keep all players in the database?."),
            app_.session.dbFile,
            QStringLiteral("It also clears every player's doubles and mixed partners and fees "
                           "(entries, extras, paid and owing), ") +
                courtsAndSchedules);
        break;
    case Clearing::PlayersNotInEvent:
        confirm = LossQuestion::text(
            QStringLiteral("Are you sure, this will clear all Players that are not in any Event "
                           "in the database?."),
            app_.session.dbFile,
            QStringLiteral("It also clears the doubles or mixed partner of every player kept "
                           "whose partner is one of them."));
        break;
    }
    // Nothing up to here has written to the database, so an answer other than Ok leaves it as it
    // was.
    if (dialogs.askBeforeLoss(QStringLiteral("WARNING"), confirm, Dialogs::Buttons::OkCancel) !=
        Dialogs::Answer::Ok)
        return;

    // The other windows show what the clearing left when next shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<int> deleted = clear(clearing);
    // Qt stacks override cursors, so the one set above needs exactly one restore. It comes before
    // the test of the result, so that a failed clearing gives the cursor back too.
    QApplication::restoreOverrideCursor();
    // The test is for a missing count, not for zero: a clearing that finds nobody to delete gives
    // 0 and still gets its message.
    if (!deleted)
        return;

    switch (clearing) {
    case Clearing::AllPlayers:
        dialogs.message(QStringLiteral("No Entries"),
                        QStringLiteral("All players and entries have been deleted and events, "
                                       "draws etc. cleared."),
                        Dialogs::Buttons::Ok);
        break;
    case Clearing::AllEntries:
        dialogs.message(QStringLiteral("No Entries"),
                        QStringLiteral("All entries have been deleted and all draws have been "
                                       "cleared.\nAll Players are still in the database."),
                        Dialogs::Buttons::Ok);
        break;
    case Clearing::PlayersNotInEvent:
        dialogs.message(QStringLiteral("No Entries Players Deleted"),
                        QStringLiteral("All players that are not in any events have been "
                                       "deleted.\nNumber of Players Deleted = %1")
                            .arg(*deleted),
                        Dialogs::Buttons::Ok);
        break;
    }
}

// The guarded lambda writes the count into a local of this method. The clearings of all players
// and of all entries leave it at 0, which their messages do not show.
std::optional<int> ClearingButtons::clear(Clearing clearing) {
    Session& s = app_.session;
    int deleted = 0;
    const bool done = app_.guard(kRoutine, [&] {
        switch (clearing) {
        case Clearing::AllPlayers:
            BulkClearing::clearAllPlayers(s);
            break;
        case Clearing::AllEntries:
            BulkClearing::clearAllEntries(s);
            break;
        case Clearing::PlayersNotInEvent:
            deleted = BulkClearing::clearPlayersNotInEvent(s);
            break;
        }
    });
    // A count kept from a run that did not finish would pass for success, so it is dropped.
    if (!done)
        return std::nullopt;
    return deleted;
}
