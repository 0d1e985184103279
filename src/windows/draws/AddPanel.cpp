/*
 * Adds a partner to a lone entry, or a new entry to a sheet, on top of the shared LateChangePanel.
 * A knockout is filled by fillForKnockout() and offers partners only; otherwise startPartnerMode()
 * and startEntryMode() fill the lists for the two kinds of change. The chosen entry in pairList
 * decides what playerList holds, so the players are filled again whenever that choice changes.
 * changePartner() and changeEntry() then test the choice for a refusal before handing the change
 * to makeChange().
 */
#include "windows/draws/AddPanel.h"

#include "shell/App.h"
#include "tournament/draws/LateChanges.h"
#include "tournament/draws/PartnerJoin.h"
#include "tournament/draws/RrEntryChanges.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/matches/LateChangeActions.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/Dialogs.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/PanelList.h"

namespace {

const QString AddRoutine = QStringLiteral("Draws Command3 Click Routine.");
// The delay before a freshly opened knockout panel narrows its player list to the chosen entry.
constexpr int RefreshMs = 100;

// Only the first sentence depends on the mode; the advice after it is shared.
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

AddPanel::AddPanel(App& app, DrawsWindow& window)
    : LateChangePanel(
          app, window,
          Frame{
              .entryCaption = QStringLiteral("Select the Entry to Add"),
              .entryTip = QStringLiteral("Select the entry to add to the sheet."),
              .pairCaption = QStringLiteral("Select the Entry to Add Player to"),
              .pairTip = QStringLiteral("Select the entry to add the below selected player to."),
              .playerCaption = QStringLiteral("Select the Player to Add to Entry"),
              .playerTip = QStringLiteral("Select the player to add to the selected entry above."),
              .changeCaption = QStringLiteral("Add Selected"),
              .changeTip =
                  QStringLiteral("Press to add the selected to the sheet and adjust the sheet."),
              .changeLeft = 5940,
              .changeWidth = 1800,
              .partnerModeCaption = QStringLiteral("Add Partner to a Player"),
              .partnerModeTip = QStringLiteral("Press to add a partner to a player in this sheet."),
              .entryModeCaption = QStringLiteral("Add an Entry"),
              .entryModeTip = QStringLiteral("Press to add an entry to the sheet."),
              .knockoutHeading = QStringLiteral("Add a Partner to a Player"),
              .singlesHeading = QStringLiteral("Add a Singles Entry"),
              .doublesHeading = QStringLiteral("Add a Doubles Entry or Add a Partner to a Player"),
              .mixedHeading =
                  QStringLiteral("Add a Mixed Doubles Entry or Add a Partner to a Player"),
              .adds = true,
              .routine = AddRoutine}) {
    // One tick per opening is enough, as it only repeats what choosing an entry does.
    refreshTimer.setSingleShot(true);
    refreshTimer.setInterval(RefreshMs);
    connect(&refreshTimer, &QTimer::timeout, this, &AddPanel::onRefreshTick);
}

// ---------------------------------------------------------------------------
// Opening

void AddPanel::prepareToOpen() {
    // A tick still pending from an earlier opening must not refill the lists of this one.
    refreshTimer.stop();
}

// Fills both lists for a knockout, or refuses when no entry lacks a partner or no player fits. The
// first player list may be wider than the final one: it takes both sexes, and the timer started at
// the end has onPairChosen() replace it.
void AddPanel::fillForKnockout() {
    const Session& s = app_.session;
    pairList->fill(LateChanges::koLoneEntries(s.events(), event_, NamesakeMarks(s.players())));
    if (pairList->count() == 0) {
        refuse(QStringLiteral("Not Possible"),
               QStringLiteral("Their are no entries that can have a partner added."));
        return;
    }
    // The count was checked above, so there is a first entry to choose and the chosen() read below
    // holds a value.
    pairList->chooseFirst();
    // Both sexes of a mixed event at first; refused when no entry listed can
    // take anybody.
    playerList->fill(playersFor(*pairList->chosen(), true));
    // An empty list for the first entry is not yet a reason to refuse. If the first entry has no
    // candidates but the third has one, the panel stays usable and the user can pick the third.
    // The search through the entries runs only when the list is empty.
    if (playerList->count() == 0 && !anyPlayerForAnEntry()) {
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
    updateChangeButton();
    // A mixed entry is offered only the sex it lacks, once the panel shows.
    refreshTimer.start();
}

void AddPanel::close() {
    // Stopped before the base class closes, so no tick is left to reach a closed panel.
    refreshTimer.stop();
    LateChangePanel::close();
}

// ---------------------------------------------------------------------------
// The modes

void AddPanel::startPartnerMode() {
    const Session& s = app_.session;
    app_.guard(AddRoutine, [&] {
        // Limited to the lone entries of this sheet, whereas the knockout list covers the event as
        // a whole.
        pairList->fill(
            LateChanges::rrLoneEntries(s.events(), event_, sheet_, NamesakeMarks(s.players())));
        // Cleared before the test below, so a refusal does not leave players from an earlier fill
        // on view.
        playerList->clear();
        if (pairList->count() == 0) {
            refuse(QStringLiteral("No Player"),
                   QStringLiteral("There are no players that can be added to in this event in "
                                  "this sheet."));
            return;
        }
        pairList->chooseFirst();
        fillPlayersForChosenEntry();
        // As in the knockout, one entry without candidates is no obstacle while another entry in
        // the list has some.
        if (playerList->count() == 0 && !anyPlayerForAnEntry()) {
            refuse(QStringLiteral("Entries"), entriesMessage(true));
            return;
        }
        updateChangeButton();
    });
}

void AddPanel::startEntryMode() {
    const Session& s = app_.session;
    app_.guard(AddRoutine, [&] {
        // Only the row for position RrPositions is looked at: a name there counts as a full sheet.
        // This relies on a sheet being filled up to that row, with no gap left before it.
        if (!s.events()
                 .text(Rows::rrEntryRow(event_, sheet_, Rows::RrPositions), EV::RrPlayerName)
                 .isEmpty()) {
            refuse(QStringLiteral("No Space"),
                   QStringLiteral("There are no spaces left in this sheet."));
            return;
        }
        // Singles has its own source of candidates; the other kinds share one that is told the
        // kind.
        entryList->fill(kind_ == DrawRecords::Singles
                            ? LateChanges::rrSinglesCandidates(s.players(), s.events(), event_)
                            : LateChanges::rrNewEntries(s.players(), s.events(), event_, kind_));
        if (entryList->count() == 0) {
            refuse(QStringLiteral("Entries"), entriesMessage(false));
            return;
        }
        entryList->chooseFirst();
        updateChangeButton();
    });
}

// ---------------------------------------------------------------------------
// The lists

std::vector<LateChanges::Item> AddPanel::playersFor(const LateChanges::Item& entry,
                                                    bool bothSexes) const {
    // Finds the players who can join the entry. For a knockout the sex is passed as -1 for both, 0
    // when the entry lacks its first player and 1 otherwise: an entry with lacksFirst set gives 0,
    // but -1 if bothSexes is true. bothSexes has no effect outside a knockout.
    const Session& s = app_.session;
    const int category = EventCategories::categoryOf(s.entryFees(), event_);
    if (knockout_)
        return LateChanges::koPartnerCandidates(s.players(), s.events(), event_, category,
                                                bothSexes          ? -1
                                                : entry.lacksFirst ? 0
                                                                   : 1,
                                                entry.number);
    // Here the sex passed on is that of the player already in the entry, not of the one sought. An
    // entry number that is not found among the players gives row -1 and is passed on as sex 0.
    const int row = PlayerIndex(s.players()).rowOf(entry.number);
    const int sex = row < 0 ? 0 : s.players().toInt(row, PD::PlayersSex);
    return LateChanges::rrPartnerCandidates(s.players(), s.events(), event_, kind_, sex,
                                            entry.number);
}

// Stops at the first entry with a candidate. It asks for the sex each entry lacks, so in a
// knockout it can be stricter than the both-sexes list shown at opening.
bool AddPanel::anyPlayerForAnEntry() const {
    for (const LateChanges::Item& entry : pairList->items())
        if (!playersFor(entry, false).empty())
            return true;
    return false;
}

// Does not refuse anything itself: with no entry chosen, or no candidate for it, the list ends up
// empty and the callers decide what that means.
void AddPanel::fillPlayersForChosenEntry() {
    const std::optional<LateChanges::Item> entry = pairList->chosen();
    if (!entry) {
        playerList->clear();
        return;
    }
    playerList->fill(playersFor(*entry, false));
    playerList->chooseFirst();
}

// Runs when another entry is chosen and also from onRefreshTick(), so the delayed narrowing and a
// choice by the user take the same path.
void AddPanel::onPairChosen() {
    app_.guard(QStringLiteral("Draws ComboAdd SelChange Routine."), [&] {
        const int category = EventCategories::categoryOf(app_.session.entryFees(), event_);
        // A mixed entry takes the sex it lacks, and every entry the halves of
        // pairs standing apart that can fill its gap.
        fillPlayersForChosenEntry();
        // Only a mixed event outside a knockout is refused for an empty player list. In the other
        // cases the panel carries on, with updateChangeButton() run on the empty list.
        if (category == EventCategories::MixedDoubles && !knockout_ && playerList->count() == 0) {
            refuse(QStringLiteral("Entries"), entriesMessage(false));
            return;
        }
        updateChangeButton();
    });
}

void AddPanel::onRefreshTick() {
    refreshTimer.stop();
    // The panel can have been closed or opened for another kind of draw by the time this runs, so
    // both are checked before the lists are touched.
    if (isOpen() && knockout_)
        onPairChosen();
}

// ---------------------------------------------------------------------------
// The changes

void AddPanel::changePartner() {
    // Both choices are needed; with either list empty or unchosen the press does nothing.
    const std::optional<LateChanges::Item> entry = pairList->chosen();
    const std::optional<LateChanges::Item> player = playerList->chosen();
    if (!entry || !player)
        return;
    // Gathers the whole change in one value, so that the refusal, the question and the joining
    // itself all judge the same entry, player and position.
    const PartnerJoin::Join join{event_,         knockout_, entry->number,
                                 player->number, sheet_,    entry->position};
    // The refusal comes before the question, so the user is not asked to confirm a join that
    // cannot be made.
    if (const auto refusal = PartnerJoin::refusal(app_.session, join)) {
        refuse(refusal->title, refusal->text);
        return;
    }
    // A join that takes more than the gap is asked first; Cancel leaves the
    // panel open as it was, the delete button held back again.
    if (const auto question = PartnerJoin::question(app_.session, join);
        question &&
        app_.dialogs().askBeforeLoss(question->title, question->text, Dialogs::Buttons::OkCancel) ==
            Dialogs::Answer::Cancel) {
        // Needed for a knockout only; the return below then leaves the session without the join.
        if (knockout_)
            window_.drawArea->enablePartnerButtons(true, false);
        return;
    }
    // Reached when there was nothing to ask or the answer was not Cancel. joinPartner() is handed
    // to makeChange() rather than called directly, under the same routine name as the guards
    // above.
    makeChange(AddRoutine, [&] { LateChangeActions::joinPartner(app_.session, join); });
}

// Adds the chosen entry to the sheet. Unlike changePartner() it has no question step: a refusal
// ends it, otherwise the change goes ahead.
void AddPanel::changeEntry() {
    const std::optional<LateChanges::Item> entry = entryList->chosen();
    if (!entry)
        return;
    // The choice is tested again at the press, since being in the list is not taken as proof that
    // the entry can be added to this sheet.
    if (const auto refusal =
            RrEntryChanges::addRefusal(app_.session, event_, sheet_, kind_, entry->number)) {
        refuse(refusal->title, refusal->text);
        return;
    }
    // A forfeit holds for the entry added: its match against an entry that
    // has forfeited is recorded as the forfeit recorded the others.
    const std::optional<int> games = forfeitGames();
    // The forfeit value is read before the change begins and passed on as it is, empty or not.
    makeChange(AddRoutine, [&] {
        LateChangeActions::addRrEntry(app_.session, event_, sheet_, kind_, entry->number, games);
    });
}
