/*
 * Runs the choices and questions that lead to a deletion or a forfeit in a draw, and leaves the
 * writing to LateChangeActions. Starting a mode fills the list of entries or of pairs; choosing a
 * pair fills the list of its members. The change methods then read the chosen items, ask for a
 * refusal and only after that call makeChange. The flag forfeit_ links the steps on a round-robin
 * sheet: it is cleared when the lists are set up, set when the user agrees to a forfeit, and
 * decides in changeEntry which of the two changes is made.
 */
#include "windows/draws/DeletePanel.h"

#include "shell/App.h"
#include "tournament/draws/LateChanges.h"
#include "tournament/draws/PartnerRemoval.h"
#include "tournament/draws/RrEntryChanges.h"
#include "tournament/matches/LateChangeActions.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/Dialogs.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/PanelList.h"

#include <QPushButton>

namespace {

// The routine name shared by the frame, both mode starts and both changes; the handlers of a
// choice in a list pass names of their own.
const QString DeleteRoutine = QStringLiteral("Draws Command4 Click Routine.");

// The question put by takeUpChosenEntry. OK forfeits nothing by itself: it leaves the panel open,
// so that the user can press the change button or choose another entry.
QString forfeitOffer(bool pairs) {
    return (pairs ? QStringLiteral("These players have already played a match. You cannot "
                                   "delete the players.")
                  : QStringLiteral("This player has already played a match. You cannot delete "
                                   "the player.")) +
           Dialogs::LineBreak + Dialogs::LineBreak +
           (pairs ? QStringLiteral("Press \"OK\" then \"Delete/Forfeit Player\" to forfeit the "
                                   "rest of the players matches or select other players or")
                  : QStringLiteral("Press \"OK\" then \"Delete/Forfeit Player\" to forfeit the "
                                   "rest of the players matches or select another player or")) +
           Dialogs::LineBreak + QStringLiteral("Press \"Cancel\" to cancel.");
}

} // namespace

// Only wording, the button's measures and the kind of panel are handed to the base here; the lists
// are filled by the overrides below. Designated initialisers must stay in the order in which Frame
// declares its members.
DeletePanel::DeletePanel(App& app, DrawsWindow& window)
    : LateChangePanel(
          app, window,
          Frame{.entryCaption = QStringLiteral("Select the Entry to Delete"),
                .entryTip = QStringLiteral("Select the entry to delete."),
                .pairCaption = QStringLiteral("Select the Entry to Delete Player from"),
                .pairTip = QStringLiteral("Select the entry to delete the player from."),
                .playerCaption = QStringLiteral("Select the Player to Delete from Entry"),
                .playerTip = QStringLiteral("Select the player to delete from the above entry."),
                .changeCaption = QStringLiteral("Delete/Forfeit Selected"),
                .changeTip = QStringLiteral(
                    "Press to delete or forfeit the selected from the sheet and adjust the sheet."),
                .changeLeft = 5340,
                .changeWidth = 2400,
                .partnerModeCaption = QStringLiteral("Delete Partner from Player"),
                .partnerModeTip =
                    QStringLiteral("Press to delete a partner from a player in this sheet."),
                .entryModeCaption = QStringLiteral("Delete an Entry"),
                .entryModeTip = QStringLiteral("Press to delete an entry from the sheet."),
                .knockoutHeading = QStringLiteral("Delete a Partner from a Player"),
                .singlesHeading = QStringLiteral("Delete a Singles Entry"),
                .doublesHeading =
                    QStringLiteral("Delete a Doubles Entry or Delete a Partner from a Player"),
                .mixedHeading = QStringLiteral(
                    "Delete a Mixed Doubles Entry or Delete a Partner from a Player"),
                .adds = false,
                .routine = DeleteRoutine}) {}

// ---------------------------------------------------------------------------
// Opening

void DeletePanel::prepareToOpen() {
    // A consent left from an earlier opening would make changeEntry skip its question and forfeit
    // where it should remove.
    forfeit_ = false;
    // Only round-robin entries can be forfeited, so the knock-out caption leaves the word out. It
    // depends on knockout_, which must be set before this runs.
    changeButton->setText(knockout_ ? QStringLiteral("Delete Selected")
                                    : QStringLiteral("Delete/Forfeit Selected"));
}

void DeletePanel::fillForKnockout() {
    pairList->fill(LateChanges::koPairedEntries(app_.session.events(), event_,
                                                NamesakeMarks(app_.session.players())));
    // Without a pair there is nothing to choose, so the user is told and the method ends before a
    // first item is taken.
    if (pairList->count() == 0) {
        refuse(QStringLiteral("Not Possible"),
               QStringLiteral("Their are no entries that can have a partner deleted."));
        return;
    }
    pairList->chooseFirst();
    // The member list depends on the chosen pair, so it is filled at once for the pair chosen
    // here.
    onPairChosen();
}

// Tells the reason itself, so a caller that gets true has only to return. Entry mode asks this;
// partner mode does not.
bool DeletePanel::refusedForCall() {
    const Session& s = app_.session;
    if (!LateChanges::sheetHasCall(s.events(), s.players(), event_, sheet_))
        return false;
    const LateChanges::Refusal r = LateChanges::sheetCalledRefusal();
    refuse(r.title, r.text);
    return true;
}

// ---------------------------------------------------------------------------
// The modes

void DeletePanel::startPartnerMode() {
    const Session& s = app_.session;
    app_.guard(DeleteRoutine, [&] {
        // Position 1 stands for the whole sheet: the entries fill it from the top, and a removal
        // moves the later ones up, so an empty first name is read as an empty sheet.
        if (s.events().text(Rows::rrEntryRow(event_, sheet_, 1), EV::RrPlayerName).isEmpty()) {
            refuse(QStringLiteral("No Player"),
                   QStringLiteral("There are no players in this sheet."));
        } else {
            pairList->fill(LateChanges::rrPairedEntries(s.events(), event_, sheet_,
                                                        NamesakeMarks(s.players())));
            // A sheet can hold entries and still have no pair to split, hence a second refusal
            // with its own text.
            if (pairList->count() == 0) {
                refuse(QStringLiteral("No Partners"),
                       QStringLiteral("There are no partners that can be deleted from players in "
                                      "this sheet."));
            } else {
                pairList->chooseFirst();
                onPairChosen();
            }
        }
    });
}

void DeletePanel::startEntryMode() {
    const Session& s = app_.session;
    if (refusedForCall())
        return;
    app_.guard(DeleteRoutine, [&] {
        if (s.events().text(Rows::rrEntryRow(event_, sheet_, 1), EV::RrPlayerName).isEmpty()) {
            refuse(QStringLiteral("No Entries"),
                   QStringLiteral("There are no entries left in this sheet."));
            return;
        }
        // The fourth argument is true for doubles and mixed doubles, false for singles.
        entryList->fill(LateChanges::rrEntries(
            s.events(), event_, sheet_, kind_ != DrawRecords::Singles, NamesakeMarks(s.players())));
        // The first entry stands chosen; whether it has played is told only
        // when the user chooses it or deletes it.
        entryList->chooseFirst();
        // The entry chosen by default carries no consent. If it has played, changeEntry finds the
        // flag false and puts the question then.
        forfeit_ = false;
        updateChangeButton();
    });
}

// ---------------------------------------------------------------------------
// The lists

void DeletePanel::onEntryChosen() {
    // It reads and asks, and writes nothing: no question waits inside a
    // transaction.
    app_.guardHandler(QStringLiteral("Draws ComboDelete SelChange Routine."),
                      [&] { takeUpChosenEntry(); });
}

void DeletePanel::takeUpChosenEntry() {
    // Cleared before the check, so that consent holds for one choice only. After OK for a played
    // entry at position 2, choosing an unplayed one at position 3 leaves the flag false, and the
    // change removes that entry.
    forfeit_ = false;
    const std::optional<LateChanges::Item> entry = entryList->chosen();
    if (entry && LateChanges::hasPlayed(app_.session.events(), event_, sheet_, entry->position)) {
        if (app_.dialogs().askBeforeLoss(
                QStringLiteral("Warning"), forfeitOffer(kind_ != DrawRecords::Singles),
                Dialogs::Buttons::OkCancel, Dialogs::Icon::None) != Dialogs::Answer::Ok) {
            // Returns with the flag still false and without touching the change button, since the
            // user has given up the whole deletion.
            onCancelClicked();
            return;
        }
        forfeit_ = true;
    }
    updateChangeButton();
}

void DeletePanel::onPairChosen() {
    app_.guard(QStringLiteral("Draws ComboDelete SelChange Routine."), [&] {
        const Session& s = app_.session;
        const std::optional<LateChanges::Item> pair = pairList->chosen();
        // A knock-out pair is looked up by the numbers of its two players, a round-robin pair by
        // its position on the sheet. With no pair chosen the members of the last one must not stay
        // on offer.
        if (!pair)
            playerList->clear();
        else if (knockout_)
            playerList->fill(LateChanges::koMembers(s.players(), pair->number, pair->partner));
        else
            playerList->fill(LateChanges::rrMembers(s.events(), event_, sheet_, pair->position,
                                                    NamesakeMarks(s.players())));
        playerList->chooseFirst();
        updateChangeButton();
    });
}

// ---------------------------------------------------------------------------
// The changes

void DeletePanel::changePartner() {
    const std::optional<LateChanges::Item> pair = pairList->chosen();
    const std::optional<LateChanges::Item> member = playerList->chosen();
    if (!pair || !member)
        return;
    // The values go by position: first the number of the member to take out, then the two numbers
    // of the pair, then the sheet and the pair's position on it.
    const PartnerRemoval::Removal removal{event_,        knockout_, member->number, pair->number,
                                          pair->partner, sheet_,    pair->position};
    if (const auto refusal = PartnerRemoval::refusal(app_.session, removal)) {
        refuse(refusal->title, refusal->text);
        return;
    }
    // The lambda holds the local removal by reference, so it has to run before this method
    // returns.
    makeChange(DeleteRoutine, [&] { LateChangeActions::removePartner(app_.session, removal); });
}

void DeletePanel::changeEntry() {
    const std::optional<LateChanges::Item> entry = entryList->chosen();
    if (!entry)
        return;
    // An entry that has played, not chosen by the user since the panel
    // opened: its forfeit is offered first, as when it is chosen.
    if (!forfeit_ &&
        LateChanges::hasPlayed(app_.session.events(), event_, sheet_, entry->position)) {
        // This press only puts the question. After OK the flag is set and the user must press the
        // button again, which then passes this test and goes on to the forfeit.
        app_.guardHandler(QStringLiteral("Draws ComboDelete SelChange Routine."),
                          [&] { takeUpChosenEntry(); });
        return;
    }
    // The flag goes along because a removal and a forfeit are different changes to be judged; a
    // refusal ends the method before anything is written.
    if (const auto refusal = RrEntryChanges::deleteRefusal(
            app_.session, event_, sheet_, entry->position, entry->number, forfeit_)) {
        refuse(refusal->title, refusal->text);
        return;
    }
    // Fetched before the change begins; only the forfeit uses it.
    const std::optional<int> games = forfeitGames();
    Session& s = app_.session;
    makeChange(DeleteRoutine, [&] {
        // A forfeit settles the remaining matches of the entry and must return here, or the same
        // entry would be removed as well.
        if (forfeit_) {
            LateChangeActions::forfeitRrEntry(s, event_, sheet_, entry->position, games);
            return;
        }
        // The later entries move up; the entries left may have finished, and
        // the schedules follow them to their new positions.
        LateChangeActions::removeRrEntry(s, event_, sheet_, entry->position);
    });
}
