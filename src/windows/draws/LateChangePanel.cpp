/*
 * Runs one panel through its modes over a draw. Opening on a knock-out draw goes straight to the
 * partner mode, a singles sheet straight to the entry mode, and a sheet of pairs first offers the
 * choice of the two. An opening sets the event and sheet, lets the derived panel prepare, empties
 * the lists and shows the panel before showMode picks the controls and the derived panel fills
 * them. The user's choices then enable the change button, whose press runs the derived panel's
 * change for the current mode. makeChange closes the panel before the change runs and has the
 * window show the outcome.
 */
#include "windows/draws/LateChangePanel.h"

#include "shell/App.h"
#include "tournament/draws/DrawMaking.h"
#include "tournament/draws/RrScores.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/Dialogs.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/PanelList.h"
#include "windows/draws/RoundRobinScoreEntry.h"
#include "windows/draws/RoundRobinSheetPanel.h"

#include <QLabel>
#include <QPushButton>

using namespace FormLayout;

namespace {
// Both openings give this name to guard(), whichever panel is opening; the work of the modes and
// the change button give frame_.routine instead.
const QString OpenRoutine = QStringLiteral("Draws Cmd Click Routine.");
} // namespace

// Builds the controls of all the modes at once and leaves it to showMode which of them are seen.
// The frame is kept as a copy because its headings, flag and routine name are read again at later
// openings and changes.
LateChangePanel::LateChangePanel(App& app, DrawsWindow& window, const Frame& frame)
    : QFrame(&window), app_(app), window_(window), frame_(frame) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    place(this, 120, 480, 7995, 3435);
    titleLabel = label(this, frame.entryCaption, 120, 60, 7755);
    // Placed a second time to give the title a height of 480 twips for its two lines. The caption
    // it was made with is only a filler until present() sets the title.
    place(titleLabel, 120, 60, 7755, 480);

    // The entry and the pair controls lie at the same place, label on label and list on list, so
    // the two must never be visible together; showMode sees to that.
    entryLabel = label(this, frame.entryCaption, 240, 720, 7500);
    pairLabel = label(this, frame.pairCaption, 240, 720, 7500);
    playerLabel = label(this, frame.playerCaption, 240, 1500, 7500);
    entryList = new PanelList(this, 240, 960, 7500, frame.entryTip);
    pairList = new PanelList(this, 240, 960, 7500, frame.pairTip);
    playerList = new PanelList(this, 240, 1740, 7500, frame.playerTip);
    cancelButton =
        button(this, QStringLiteral("Cancel"), 240, 2880, 1800, 375,
               QStringLiteral("Press to cancel all operations and close this dialog box."));
    // Shares its row with the two mode buttons, which are visible just while the mode is being
    // chosen, when this button is hidden.
    changeButton = button(this, frame.changeCaption, frame.changeLeft, 2880, frame.changeWidth, 375,
                          frame.changeTip);
    partnerModeButton =
        button(this, frame.partnerModeCaption, 2160, 2880, 2700, 375, frame.partnerModeTip);
    entryModeButton =
        button(this, frame.entryModeCaption, 4980, 2880, 2760, 375, frame.entryModeTip);

    connect(cancelButton, &QPushButton::clicked, this, &LateChangePanel::onCancelClicked);
    // Hiding the control that holds the keyboard would hand it on to the
    // next control of the window (a sheet's game-set box): it goes back to
    // the control the user left for the panel, else to the window.
    new OverlayPanel(this, {.cancel = OverlayPanel::clicks(cancelButton),
                            .back = [this] { return static_cast<QWidget*>(&window_); }});
    connect(changeButton, &QPushButton::clicked, this, &LateChangePanel::onChangeClicked);
    connect(partnerModeButton, &QPushButton::clicked, this, &LateChangePanel::onPartnerModeClicked);
    connect(entryModeButton, &QPushButton::clicked, this, &LateChangePanel::onEntryModeClicked);
    connect(entryList, &PanelList::chosenByUser, this, [this] { onEntryChosen(); });
    connect(pairList, &PanelList::chosenByUser, this, [this] { onPairChosen(); });
    connect(playerList, &PanelList::chosenByUser, this, &LateChangePanel::updateChangeButton);
    // The lists are typed to by surname: an item answers to its player's
    // and, for a whole pair, the partner's.
    for (PanelList* list : {entryList, pairList, playerList})
        list->surnamesOf = [this](const std::vector<LateChanges::Item>& items) {
            // One index serves all the items of a call, so the players are not indexed again for
            // each item.
            const PlayerIndex index(app_.session.players());
            std::vector<QStringList> out;
            out.reserve(items.size());
            for (const LateChanges::Item& item : items) {
                QStringList names;
                // An item without a partner has a number of 0 there and gives one surname; a
                // number that has no row among the players gives none.
                for (int number : {item.number, item.partner})
                    if (const int row = number > 0 ? index.rowOf(number) : -1; row >= 0)
                        names << index.players().text(row, PD::PlayersSurnameName);
                // Added even when no surname was found, so that out[i] goes on answering for
                // items[i].
                out.push_back(names);
            }
            return out;
        };
    // An explicit hide keeps Qt from showing the panel along with its window, and makes isOpen()
    // false until present() shows it.
    hide();
}

// ---------------------------------------------------------------------------
// Opening and closing

void LateChangePanel::openForKnockout(int event) {
    app_.guard(OpenRoutine, [&] {
        const Session& s = app_.session;
        // Without players or an event nothing has been touched yet, so the panel stays as it was.
        if (s.players().rowCount() == 0 || event == 0)
            return;
        knockout_ = true;
        event_ = event;
        // A knock-out draw has no sheet number; 0 replaces the one left by an earlier opening on a
        // sheet.
        sheet_ = 0;
        prepareToOpen();
        // The flags are opposites, so one of the two partner buttons stays enabled; close() and
        // onChangeClicked enable both again.
        window_.drawArea->enablePartnerButtons(frame_.adds, !frame_.adds);
        clearLists();
        present(frame_.knockoutHeading + Dialogs::LineBreak +
                QStringLiteral("Event No. %1").arg(event) + QStringLiteral("    ") +
                s.entryFees().text(Rows::eventRow(event), EF::EventName));
        // Must follow present(), since showMode moves the keyboard only into a visible panel. The
        // filling comes last and so finds the lists empty and their controls shown.
        showMode(Mode::Partner);
        fillForKnockout();
    });
}

void LateChangePanel::openForSheet(int event, int sheet) {
    // A pending score entry comes first: the panel is closed, even if it was already open, and the
    // score entry gets to answer the attempt to leave it.
    if (window_.scoreEntryPending()) {
        onCancelClicked();
        window_.scoreEntry->refusesLeaving();
        return;
    }
    if (window_.courtChoiceOpen())
        return;
    app_.guard(OpenRoutine, [&] {
        if (app_.session.players().rowCount() == 0 || event == 0)
            return;
        knockout_ = false;
        event_ = event;
        sheet_ = sheet;
        // Set before prepareToOpen(), which may rely on it, and before the heading below is chosen
        // by it.
        kind_ = entryKindOf(event);
        prepareToOpen();
        const QString& heading = kind_ == DrawRecords::Singles   ? frame_.singlesHeading
                                 : kind_ == DrawRecords::Doubles ? frame_.doublesHeading
                                                                 : frame_.mixedHeading;
        clearLists();
        present(heading + Dialogs::LineBreak + window_.sheetCaptions(sheet));
        // Entries of pairs can be worked on whole or by one partner, so the user is asked. A
        // singles entry has no partner, so that sheet goes on as if the entry button had been
        // pressed.
        if (kind_ != DrawRecords::Singles) {
            showMode(Mode::Choosing);
            return;
        }
        onEntryModeClicked();
    });
}

// Frees both buttons whichever panel or kind of draw was open, so a caller need not know which one
// was held back.
void LateChangePanel::close() {
    hide();
    window_.drawArea->enablePartnerButtons(true, true);
}

void LateChangePanel::clearLists() {
    entryList->clear();
    pairList->clear();
    playerList->clear();
}

void LateChangePanel::present(const QString& title) {
    // A copy, because replace() changes the string in place. The label is given plain line feeds
    // for the CR LF that joins the two lines.
    QString shown = title;
    titleLabel->setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    show();
    raise();
    // Opened again from another sheet's button, it goes back there.
    OverlayPanel::of(this)->takeKeyboard();
}

// Closes first, so that the panel is gone and the partner buttons are free by the time the message
// shows.
void LateChangePanel::refuse(const QString& title, const QString& text) {
    close();
    app_.dialogs().message(title, text, Dialogs::Buttons::Ok, Dialogs::Icon::None);
}

DrawRecords::EntryKind LateChangePanel::entryKindOf(int event) const {
    return DrawMaking::entryKindOf(app_.session.entryFees(), event);
}

// ---------------------------------------------------------------------------
// The modes

void LateChangePanel::showMode(Mode mode) {
    // Set before anything else because updateChangeButton() below reads it to know which lists
    // matter.
    mode_ = mode;
    const bool choosing = mode == Mode::Choosing;
    const bool entry = mode == Mode::Entry, partner = mode == Mode::Partner;
    entryLabel->setVisible(entry);
    entryList->setVisible(entry);
    pairLabel->setVisible(partner);
    playerLabel->setVisible(partner);
    pairList->setVisible(partner);
    playerList->setVisible(partner);
    partnerModeButton->setVisible(choosing);
    entryModeButton->setVisible(choosing);
    changeButton->setVisible(!choosing);
    updateChangeButton();
    // The keyboard goes into the panel, on its first list or choice, so
    // that the panel is worked from the keyboard too; it goes back where it
    // was when the panel closes.
    if (isVisible()) {
        QWidget* first = choosing ? static_cast<QWidget*>(partnerModeButton)
                         : entry  ? static_cast<QWidget*>(entryList->combo)
                                  : static_cast<QWidget*>(pairList->combo);
        first->setFocus(Qt::OtherFocusReason);
    }
}

void LateChangePanel::onPartnerModeClicked() {
    // Outside the guard and ahead of it, so that startPartnerMode() finds the mode set and its
    // controls visible, and can still close the panel by refuse().
    showMode(Mode::Partner);
    app_.guardHandler(frame_.routine, [&] { startPartnerMode(); });
}

void LateChangePanel::onEntryModeClicked() {
    showMode(Mode::Entry);
    app_.guardHandler(frame_.routine, [&] { startEntryMode(); });
}

void LateChangePanel::onEntryChosen() {
    updateChangeButton();
}

void LateChangePanel::updateChangeButton() {
    // The entry mode needs one choice, the partner mode two: with a pair chosen but no player the
    // button stays disabled. In the choosing mode the result is overruled below.
    const bool ready = mode_ == Mode::Entry
                           ? entryList->chosen().has_value()
                           : pairList->chosen().has_value() && playerList->chosen().has_value();
    changeButton->setEnabled(mode_ != Mode::Choosing && ready);
}

// ---------------------------------------------------------------------------
// The buttons

void LateChangePanel::onCancelClicked() {
    close();
}

void LateChangePanel::onChangeClicked() {
    window_.drawArea->enablePartnerButtons(true, true);
    // The change reads the draw before it asks and acts: under the window's
    // guard.
    app_.guardHandler(frame_.routine, [&] {
        // The choosing mode matches neither branch, so nothing is changed in it.
        if (mode_ == Mode::Entry)
            changeEntry();
        else if (mode_ == Mode::Partner)
            changePartner();
    });
}

void LateChangePanel::makeChange(const QString& routine, const std::function<void()>& change) {
    close();
    // guard() tells whether the change went through. After a failure the chosen event is shown
    // again instead of a changed draw.
    if (app_.guard(routine, change))
        window_.showDrawChange();
    else
        window_.showChosenEvent();
}

std::optional<int> LateChangePanel::forfeitGames() const {
    // The sheet's panel may not have been made yet; an empty text then stands for its game set,
    // and the sheet's stored set and the event's format are handed over beside it.
    const RoundRobinSheetPanel* panel = window_.drawArea->sheetIfMade(sheet_);
    const Session& s = app_.session;
    return RrScores::gamesFor(
        panel ? panel->gameSetText() : QString(),
        s.events().value(Rows::rrSheetRow(event_, sheet_), EV::RrSheetGameSet),
        s.entryFees().value(Rows::eventRow(event_), EF::EventRoundFormat));
}
