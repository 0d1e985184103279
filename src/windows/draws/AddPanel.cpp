#include "windows/draws/AddPanel.h"

#include "shell/App.h"
#include "tournament/draws/LateChanges.h"
#include "tournament/draws/PartnerJoin.h"
#include "tournament/draws/RrEntryChanges.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/Dialogs.h"
#include "ui/FormLayout.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/PanelList.h"

#include <QLabel>
#include <QPushButton>

using namespace FormLayout;

namespace {

const QString AddRoutine = QStringLiteral("Draws Command3 Click Routine.");
constexpr int RefreshMs = 100;

QString entriesMessage(bool partnerMode) {
    return (partnerMode ? QStringLiteral("There are no entries that can be added to this event "
                                         "that are not already in a sheet or have a partner.")
                        : QStringLiteral("There are no entries that can be added to this event "
                                         "that are not already in a sheet.")) +
           Dialogs::LineBreak +
           QStringLiteral(
               "To add another entry. Use the \"Player & Entry Data\" and enter the new entry.") +
           Dialogs::LineBreak +
           QStringLiteral("Then use \"Setup Draw\" to redo the draw with the new entry "
                          "incorporated, or add an entry using this function.");
}

} // namespace

AddPanel::AddPanel(App& app, DrawsWindow& window) : LateChangePanel(app, window) {
    titleLabel->setText(QStringLiteral("Select the Entry to Add"));
    entryLabel = label(this, QStringLiteral("Select the Entry to Add"), 240, 720, 7500);
    loneEntryLabel =
        label(this, QStringLiteral("Select the Entry to Add Player to"), 240, 720, 7500);
    playerLabel = label(this, QStringLiteral("Select the Player to Add to Entry"), 240, 1500, 7500);
    entryList = new PanelList(this, 240, 960, 7500,
                              QStringLiteral("Select the entry to add to the sheet."));
    loneEntryList =
        new PanelList(this, 240, 960, 7500,
                      QStringLiteral("Select the entry to add the below selected player to."));
    playerList =
        new PanelList(this, 240, 1740, 7500,
                      QStringLiteral("Select the player to add to the selected entry above."));
    cancelButton =
        button(this, QStringLiteral("Cancel"), 240, 2880, 1800, 375,
               QStringLiteral("Press to cancel all operations and close this dialog box."));
    addSelectedButton =
        button(this, QStringLiteral("Add Selected"), 5940, 2880, 1800, 375,
               QStringLiteral("Press to add the selected to the sheet and adjust the sheet."));
    partnerModeButton =
        button(this, QStringLiteral("Add Partner to a Player"), 2160, 2880, 2700, 375,
               QStringLiteral("Press to add a partner to a player in this sheet."));
    entryModeButton = button(this, QStringLiteral("Add an Entry"), 4980, 2880, 2760, 375,
                             QStringLiteral("Press to add an entry to the sheet."));
    refreshTimer.setSingleShot(true);
    refreshTimer.setInterval(RefreshMs);

    connect(cancelButton, &QPushButton::clicked, this, &AddPanel::onCancelClicked);
    connect(addSelectedButton, &QPushButton::clicked, this, &AddPanel::onAddSelectedClicked);
    connect(partnerModeButton, &QPushButton::clicked, this, &AddPanel::onPartnerModeClicked);
    connect(entryModeButton, &QPushButton::clicked, this, &AddPanel::onEntryModeClicked);
    connect(entryList, &PanelList::chosenByUser, this, &AddPanel::onEntryChosen);
    connect(loneEntryList, &PanelList::chosenByUser, this, &AddPanel::onLoneEntryChosen);
    connect(playerList, &PanelList::chosenByUser, this, &AddPanel::onPlayerChosen);
    connect(&refreshTimer, &QTimer::timeout, this, &AddPanel::onRefreshTick);
}

// ---------------------------------------------------------------------------
// Opening

void AddPanel::clearLists() {
    entryList->clear();
    loneEntryList->clear();
    playerList->clear();
}

void AddPanel::showMode(Mode mode) {
    mode_ = mode;
    const bool choosing = mode == Mode::Choosing;
    const bool entry = mode == Mode::Entry;
    entryLabel->setVisible(entry);
    entryList->setVisible(entry);
    for (QWidget* w : {static_cast<QWidget*>(loneEntryLabel), static_cast<QWidget*>(playerLabel)})
        w->setVisible(mode == Mode::Partner);
    loneEntryList->setVisible(mode == Mode::Partner);
    playerList->setVisible(mode == Mode::Partner);
    partnerModeButton->setVisible(choosing);
    entryModeButton->setVisible(choosing);
    addSelectedButton->setVisible(!choosing);
    updateAddSelected();
}

void AddPanel::openForKnockout(int event) {
    app_.guard(QStringLiteral("Draws Cmd Click Routine."), [&] {
        const Session& s = app_.session;
        if (s.players().rowCount() == 0 || event == 0)
            return;
        refreshTimer.stop();
        knockout_ = true;
        event_ = event;
        sheet_ = 0;
        window_.drawArea->deletePartnerButton->setEnabled(false);
        clearLists();
        present(QStringLiteral("Add a Partner to a Player") + Dialogs::LineBreak +
                QStringLiteral("Event No. %1").arg(event) + QStringLiteral("    ") +
                s.entryFees().text(Rows::eventRow(event), EF::EventName));
        showMode(Mode::Partner);
        loneEntryList->fill(LateChanges::koLoneEntries(s.events(), event));
        if (loneEntryList->count() == 0) {
            refuse(QStringLiteral("Not Possible"),
                   QStringLiteral("Their are no entries that can have a partner added."));
            return;
        }
        loneEntryList->chooseFirst();
        const int category = EventCategories::categoryOf(s.entryFees(), event);
        playerList->fill(
            LateChanges::koPartnerCandidates(s.players(), s.events(), event, category, -1));
        if (playerList->count() == 0) {
            playerList->clear();
            refuse(QStringLiteral("None Available"),
                   QStringLiteral("Their are no players that can be added to an event.") +
                       Dialogs::LineBreak +
                       QStringLiteral("If a new player is required, enter the event in Player & "
                                      "Entry.") +
                       Dialogs::LineBreak +
                       QStringLiteral("Then enter the player into the event without a partner, "
                                      "then redo this function."));
            return;
        }
        playerList->chooseFirst();
        updateAddSelected();
        // A mixed entry is offered only the sex it lacks, once the panel shows.
        refreshTimer.start();
    });
}

void AddPanel::openForSheet(int event, int sheet) {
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
        const Session& s = app_.session;
        if (s.players().rowCount() == 0 || event == 0)
            return;
        refreshTimer.stop();
        knockout_ = false;
        event_ = event;
        sheet_ = sheet;
        kind_ = entryKindOf(event);
        const QString heading =
            kind_ == DrawRecords::Singles ? QStringLiteral("Add a Singles Entry")
            : kind_ == DrawRecords::Doubles
                ? QStringLiteral("Add a Doubles Entry or Add a Partner to a Player")
                : QStringLiteral("Add a Mixed Doubles Entry or Add a Partner to a Player");
        clearLists();
        present(heading + Dialogs::LineBreak + window_.sheetCaptions(sheet));
        if (kind_ != DrawRecords::Singles) {
            showMode(Mode::Choosing);
            return;
        }
        onEntryModeClicked();
    });
}

void AddPanel::close() {
    refreshTimer.stop();
    LateChangePanel::close();
}

// ---------------------------------------------------------------------------
// The modes

void AddPanel::onPartnerModeClicked() {
    const Session& s = app_.session;
    showMode(Mode::Partner);
    app_.guard(AddRoutine, [&] {
        loneEntryList->fill(LateChanges::rrLoneEntries(s.events(), event_, sheet_));
        playerList->clear();
        if (loneEntryList->count() == 0) {
            refuse(QStringLiteral("No Player"),
                   QStringLiteral("There are no players that can be added to in this event in "
                                  "this sheet."));
            return;
        }
        loneEntryList->chooseFirst();
        fillPlayersForChosenEntry();
        if (playerList->count() == 0) {
            refuse(QStringLiteral("Entries"), entriesMessage(true));
            return;
        }
        updateAddSelected();
        unloadCourts();
    });
}

void AddPanel::onEntryModeClicked() {
    const Session& s = app_.session;
    showMode(Mode::Entry);
    app_.guard(AddRoutine, [&] {
        if (!s.events().text(Rows::rrEntryRow(event_, sheet_, 8), EV::RrPlayerName).isEmpty()) {
            refuse(QStringLiteral("No Space"),
                   QStringLiteral("There are no spaces left in this sheet."));
            return;
        }
        entryList->fill(kind_ == DrawRecords::Singles
                            ? LateChanges::rrSinglesCandidates(s.players(), s.events(), event_)
                            : LateChanges::rrNewEntries(s.players(), s.events(), event_, kind_));
        if (entryList->count() == 0) {
            refuse(QStringLiteral("Entries"), entriesMessage(false));
            return;
        }
        entryList->chooseFirst();
        updateAddSelected();
        if (kind_ != DrawRecords::Singles)
            unloadCourts();
    });
}

// ---------------------------------------------------------------------------
// The lists

void AddPanel::fillPlayersForChosenEntry() {
    const Session& s = app_.session;
    const std::optional<LateChanges::Item> entry = loneEntryList->chosen();
    if (!entry) {
        playerList->clear();
        return;
    }
    const int category = EventCategories::categoryOf(s.entryFees(), event_);
    if (knockout_) {
        playerList->fill(LateChanges::koPartnerCandidates(s.players(), s.events(), event_, category,
                                                          entry->lacksFirst ? 0 : 1));
    } else {
        const int row = PlayerIndex(s.players()).rowOf(entry->number);
        const int sex = row < 0 ? 0 : s.players().toInt(row, PD::PlayersSex);
        playerList->fill(
            LateChanges::rrPartnerCandidates(s.players(), s.events(), event_, kind_, sex));
    }
    playerList->chooseFirst();
}

void AddPanel::onEntryChosen() {
    updateAddSelected();
}

void AddPanel::onLoneEntryChosen() {
    app_.guard(QStringLiteral("Draws ComboAdd SelChange Routine."), [&] {
        const int category = EventCategories::categoryOf(app_.session.entryFees(), event_);
        // Only a mixed entry changes whom it can take.
        if (category == EventCategories::MixedDoubles) {
            fillPlayersForChosenEntry();
            if (!knockout_ && playerList->count() == 0) {
                refuse(QStringLiteral("Entries"), entriesMessage(false));
                return;
            }
        }
        updateAddSelected();
    });
}

void AddPanel::onPlayerChosen() {
    updateAddSelected();
}

void AddPanel::onRefreshTick() {
    refreshTimer.stop();
    if (isOpen() && knockout_)
        onLoneEntryChosen();
}

void AddPanel::updateAddSelected() {
    const bool ready = mode_ == Mode::Entry ? entryList->chosen().has_value()
                                            : loneEntryList->chosen().has_value() &&
                                                  playerList->chosen().has_value();
    addSelectedButton->setEnabled(mode_ != Mode::Choosing && ready);
}

// ---------------------------------------------------------------------------
// The buttons

void AddPanel::onCancelClicked() {
    close();
    unloadCourts();
}

void AddPanel::onAddSelectedClicked() {
    window_.drawArea->addPartnerButton->setEnabled(true);
    window_.drawArea->deletePartnerButton->setEnabled(true);
    if (mode_ == Mode::Entry)
        addChosenEntry();
    else if (mode_ == Mode::Partner)
        joinChosen();
}

void AddPanel::joinChosen() {
    const std::optional<LateChanges::Item> entry = loneEntryList->chosen();
    const std::optional<LateChanges::Item> player = playerList->chosen();
    if (!entry || !player)
        return;
    const PartnerJoin::Join join{event_,         knockout_, entry->number,
                                 player->number, sheet_,    entry->position};
    if (const auto refusal = PartnerJoin::refusal(app_.session, join)) {
        refuse(refusal->title, refusal->text);
        return;
    }
    close();
    if (app_.guard(AddRoutine, [&] { PartnerJoin::join(app_.session, join); }))
        window_.showLateChange();
    else
        window_.showChosenEvent();
}

void AddPanel::addChosenEntry() {
    const std::optional<LateChanges::Item> entry = entryList->chosen();
    if (!entry)
        return;
    if (const auto refusal =
            RrEntryChanges::addRefusal(app_.session, event_, sheet_, kind_, entry->number)) {
        refuse(refusal->title, refusal->text);
        return;
    }
    close();
    if (app_.guard(AddRoutine, [&] {
            RrEntryChanges::add(app_.session, event_, sheet_, kind_, entry->number);
        }))
        window_.showLateChange();
    else
        window_.showChosenEvent();
}
