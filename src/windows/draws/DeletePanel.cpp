#include "windows/draws/DeletePanel.h"

#include "shell/App.h"
#include "tournament/draws/LateChanges.h"
#include "tournament/draws/PartnerRemoval.h"
#include "tournament/draws/RrEntryChanges.h"
#include "tournament/draws/RrScores.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/Dialogs.h"
#include "ui/FormLayout.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/GameSetBoxes.h"
#include "windows/draws/PanelList.h"
#include "windows/draws/RoundRobinSheetPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace FormLayout;

namespace {

const QString DeleteRoutine = QStringLiteral("Draws Command4 Click Routine.");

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

DeletePanel::DeletePanel(App& app, DrawsWindow& window) : LateChangePanel(app, window) {
    titleLabel->setText(QStringLiteral("Select the Entry to Delete"));
    entryLabel = label(this, QStringLiteral("Select the Entry to Delete"), 240, 720, 7500);
    pairLabel =
        label(this, QStringLiteral("Select the Entry to Delete Player from"), 240, 720, 7500);
    memberLabel =
        label(this, QStringLiteral("Select the Player to Delete from Entry"), 240, 1500, 7500);
    entryList = new PanelList(this, 240, 960, 7500, QStringLiteral("Select the entry to delete."));
    pairList = new PanelList(this, 240, 960, 7500,
                             QStringLiteral("Select the entry to delete the player from."));
    memberList = new PanelList(this, 240, 1740, 7500,
                               QStringLiteral("Select the player to delete from the above entry."));
    cancelButton =
        button(this, QStringLiteral("Cancel"), 240, 2880, 1800, 375,
               QStringLiteral("Press to cancel all operations and close this dialog box."));
    deleteButton =
        button(this, QStringLiteral("Delete/Forfeit Selected"), 5340, 2880, 2400, 375,
               QStringLiteral(
                   "Press to delete or forfeit the selected from the sheet and adjust the sheet."));
    partnerModeButton =
        button(this, QStringLiteral("Delete Partner from Player"), 2160, 2880, 2700, 375,
               QStringLiteral("Press to delete a partner from a player in this sheet."));
    entryModeButton = button(this, QStringLiteral("Delete an Entry"), 4980, 2880, 2760, 375,
                             QStringLiteral("Press to delete an entry from the sheet."));

    connect(cancelButton, &QPushButton::clicked, this, &DeletePanel::onCancelClicked);
    connect(deleteButton, &QPushButton::clicked, this, &DeletePanel::onDeleteClicked);
    connect(partnerModeButton, &QPushButton::clicked, this, &DeletePanel::onPartnerModeClicked);
    connect(entryModeButton, &QPushButton::clicked, this, &DeletePanel::onEntryModeClicked);
    connect(entryList, &PanelList::chosenByUser, this, &DeletePanel::onEntryChosen);
    connect(pairList, &PanelList::chosenByUser, this, &DeletePanel::onPairChosen);
    connect(memberList, &PanelList::chosenByUser, this, &DeletePanel::onMemberChosen);
}

// ---------------------------------------------------------------------------
// Opening

void DeletePanel::clearLists() {
    entryList->clear();
    pairList->clear();
    memberList->clear();
}

void DeletePanel::showMode(Mode mode) {
    mode_ = mode;
    const bool choosing = mode == Mode::Choosing;
    const bool entry = mode == Mode::Entry, partner = mode == Mode::Partner;
    entryLabel->setVisible(entry);
    entryList->setVisible(entry);
    pairLabel->setVisible(partner);
    memberLabel->setVisible(partner);
    pairList->setVisible(partner);
    memberList->setVisible(partner);
    partnerModeButton->setVisible(choosing);
    entryModeButton->setVisible(choosing);
    deleteButton->setVisible(!choosing);
    updateDeleteButton();
}

void DeletePanel::openForKnockout(int event) {
    app_.guard(QStringLiteral("Draws Cmd Click Routine."), [&] {
        const Session& s = app_.session;
        if (s.players().rowCount() == 0 || event == 0)
            return;
        knockout_ = true;
        event_ = event;
        sheet_ = 0;
        forfeit_ = false;
        window_.drawArea->addPartnerButton->setEnabled(false);
        deleteButton->setText(QStringLiteral("Delete Selected"));
        clearLists();
        present(QStringLiteral("Delete a Partner from a Player") + Dialogs::LineBreak +
                QStringLiteral("Event No. %1").arg(event) + QStringLiteral("    ") +
                s.entryFees().text(Rows::eventRow(event), EF::EventName));
        showMode(Mode::Partner);
        pairList->fill(LateChanges::koPairedEntries(s.events(), event));
        if (pairList->count() == 0) {
            refuse(QStringLiteral("Not Possible"),
                   QStringLiteral("Their are no entries that can have a partner deleted."));
            return;
        }
        pairList->chooseFirst();
        onPairChosen();
    });
}

void DeletePanel::openForSheet(int event, int sheet) {
    if (window_.scoreEntryPending()) {
        app_.dialogs().message(
            QStringLiteral("No Score"),
            QStringLiteral("You have not put the complete score in for the match."),
            Dialogs::Buttons::Ok, Dialogs::Icon::Information);
        onCancelClicked();
        return;
    }
    if (window_.courtChoiceOpen())
        return;
    app_.guard(QStringLiteral("Draws Cmd Click Routine."), [&] {
        if (app_.session.players().rowCount() == 0 || event == 0)
            return;
        knockout_ = false;
        event_ = event;
        sheet_ = sheet;
        forfeit_ = false;
        kind_ = entryKindOf(event);
        deleteButton->setText(QStringLiteral("Delete/Forfeit Selected"));
        const QString heading =
            kind_ == DrawRecords::Singles ? QStringLiteral("Delete a Singles Entry")
            : kind_ == DrawRecords::Doubles
                ? QStringLiteral("Delete a Doubles Entry or Delete a Partner from a Player")
                : QStringLiteral("Delete a Mixed Doubles Entry or Delete a Partner from a Player");
        clearLists();
        present(heading + Dialogs::LineBreak + window_.sheetCaptions(sheet));
        if (kind_ != DrawRecords::Singles) {
            showMode(Mode::Choosing);
            return;
        }
        onEntryModeClicked();
    });
}

bool DeletePanel::refusedForCall() {
    const Session& s = app_.session;
    if (!LateChanges::sheetHasCall(s.events(), s.players(), event_, sheet_))
        return false;
    const LateChanges::Refusal r = LateChanges::sheetCalledRefusal();
    refuse(r.title, r.text);
    unloadCourts();
    return true;
}

// ---------------------------------------------------------------------------
// The modes

void DeletePanel::onPartnerModeClicked() {
    const Session& s = app_.session;
    showMode(Mode::Partner);
    app_.guard(DeleteRoutine, [&] {
        if (s.events().text(Rows::rrEntryRow(event_, sheet_, 1), EV::RrPlayerName).isEmpty()) {
            refuse(QStringLiteral("No Player"),
                   QStringLiteral("There are no players in this sheet."));
        } else {
            pairList->fill(LateChanges::rrPairedEntries(s.events(), event_, sheet_));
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
    unloadCourts();
}

void DeletePanel::onEntryModeClicked() {
    const Session& s = app_.session;
    showMode(Mode::Entry);
    if (refusedForCall())
        return;
    app_.guard(DeleteRoutine, [&] {
        if (s.events().text(Rows::rrEntryRow(event_, sheet_, 1), EV::RrPlayerName).isEmpty()) {
            refuse(QStringLiteral("No Entries"),
                   QStringLiteral("There are no entries left in this sheet."));
            return;
        }
        entryList->fill(
            LateChanges::rrEntries(s.events(), event_, sheet_, kind_ != DrawRecords::Singles));
        // The first entry stands chosen; whether it has played is told only
        // when the user chooses it or deletes it.
        entryList->chooseFirst();
        forfeit_ = false;
        updateDeleteButton();
    });
    if (kind_ != DrawRecords::Singles)
        unloadCourts();
}

// ---------------------------------------------------------------------------
// The lists

void DeletePanel::onEntryChosen() {
    app_.guard(QStringLiteral("Draws ComboDelete SelChange Routine."),
               [&] { takeUpChosenEntry(); });
}

void DeletePanel::takeUpChosenEntry() {
    forfeit_ = false;
    const std::optional<LateChanges::Item> entry = entryList->chosen();
    if (entry && LateChanges::hasPlayed(app_.session.events(), event_, sheet_, entry->position)) {
        if (app_.dialogs().askBeforeLoss(
                QStringLiteral("Warning"), forfeitOffer(kind_ != DrawRecords::Singles),
                Dialogs::Buttons::OkCancel, Dialogs::Icon::None) != Dialogs::Answer::Ok) {
            onCancelClicked();
            return;
        }
        forfeit_ = true;
    }
    updateDeleteButton();
}

void DeletePanel::onPairChosen() {
    app_.guard(QStringLiteral("Draws ComboDelete SelChange Routine."), [&] {
        const Session& s = app_.session;
        const std::optional<LateChanges::Item> pair = pairList->chosen();
        if (!pair)
            memberList->clear();
        else if (knockout_)
            memberList->fill(LateChanges::koMembers(s.players(), pair->number, pair->partner));
        else
            memberList->fill(LateChanges::rrMembers(s.events(), event_, sheet_, pair->position));
        memberList->chooseFirst();
        updateDeleteButton();
    });
}

void DeletePanel::onMemberChosen() {
    updateDeleteButton();
}

void DeletePanel::updateDeleteButton() {
    const bool ready = mode_ == Mode::Entry
                           ? entryList->chosen().has_value()
                           : pairList->chosen().has_value() && memberList->chosen().has_value();
    deleteButton->setEnabled(mode_ != Mode::Choosing && ready);
}

// ---------------------------------------------------------------------------
// The buttons

void DeletePanel::onCancelClicked() {
    close();
    unloadCourts();
}

void DeletePanel::onDeleteClicked() {
    window_.drawArea->addPartnerButton->setEnabled(true);
    window_.drawArea->deletePartnerButton->setEnabled(true);
    if (mode_ == Mode::Entry)
        deleteChosenEntry();
    else if (mode_ == Mode::Partner)
        removeChosenMember();
}

void DeletePanel::removeChosenMember() {
    const std::optional<LateChanges::Item> pair = pairList->chosen();
    const std::optional<LateChanges::Item> member = memberList->chosen();
    if (!pair || !member)
        return;
    const PartnerRemoval::Removal removal{event_,        knockout_, member->number, pair->number,
                                          pair->partner, sheet_,    pair->position};
    if (const auto refusal = PartnerRemoval::refusal(app_.session, removal)) {
        refuse(refusal->title, refusal->text);
        unloadCourts();
        return;
    }
    close();
    if (app_.guard(DeleteRoutine, [&] { PartnerRemoval::remove(app_.session, removal); }))
        window_.showLateChange();
    else
        window_.showChosenEvent();
}

void DeletePanel::deleteChosenEntry() {
    const std::optional<LateChanges::Item> entry = entryList->chosen();
    if (!entry)
        return;
    // An entry that has played, not chosen by the user since the panel
    // opened: its forfeit is offered first, as when it is chosen.
    if (!forfeit_ &&
        LateChanges::hasPlayed(app_.session.events(), event_, sheet_, entry->position)) {
        app_.guard(QStringLiteral("Draws ComboDelete SelChange Routine."),
                   [&] { takeUpChosenEntry(); });
        return;
    }
    if (const auto refusal = RrEntryChanges::deleteRefusal(
            app_.session, event_, sheet_, entry->position, entry->number, forfeit_)) {
        refuse(refusal->title, refusal->text);
        unloadCourts();
        return;
    }
    // A forfeit gives the opponents the games of a set the sheet shows, or,
    // shown none, its own or its format's.
    RoundRobinSheetPanel* panel = window_.drawArea->sheetIfMade(sheet_);
    const std::optional<int> games = RrScores::gamesFor(
        panel ? panel->gameSet->gameSetBox->text() : QString(),
        app_.session.events().value(Rows::rrSheetRow(event_, sheet_), EV::RrSheetGameSet),
        app_.session.entryFees().value(Rows::eventRow(event_), EF::EventRoundFormat));
    close();
    Table& events = app_.session.events();
    if (app_.guard(DeleteRoutine, [&] {
            if (forfeit_)
                RrEntryChanges::forfeit(events, event_, sheet_, entry->position, games);
            else
                RrEntryChanges::remove(events, event_, sheet_, entry->position);
        }))
        window_.showLateChange();
    else
        window_.showChosenEvent();
}
