/*
 * Turns presses on order-of-play boxes and dropped names into court calls, calls taken off and
 * swapped entries. A press wired up by attach() is resolved to a match by matchOf(); a right press
 * goes on to offerMenu(), which takes a call off or fills pendingCall_ and opens the call panel.
 * The panel's buttons end in finishCall(), unless the call is refused. While the panel is open,
 * presses and drops are turned away, so pendingCall_ stays the match the panel shows. After a
 * change the sheets are refreshed from the session.
 */
#include "windows/draws/RoundRobinMatchBoxes.h"

#include "shell/App.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/matches/LateChangeActions.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/reports/MatchCard.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/Dialogs.h"
#include "ui/FormLayout.h"
#include "windows/draws/CallMenu.h"
#include "windows/draws/CallPanel.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/OrderOfPlayBoxes.h"
#include "windows/draws/RoundRobinSheetPanel.h"

#include <QLineEdit>

namespace {

// Where the call panel stands on the sheet of its match, in twips.
constexpr int CallPanelLeft = 7020;
constexpr int CallPanelTop = 50;

// Routine names handed to the guards. The press name also covers taking a call off, and the call
// name also covers printing the match card.
const QString RrPressRoutine = QStringLiteral("Draws RrOrder MouseDown Routine.");
const QString RrDropRoutine = QStringLiteral("Draws Nrr OLEDragDrop Routine.");
const QString RrCallRoutine = QStringLiteral("Draws Shed Click Routine.");

} // namespace

RoundRobinMatchBoxes::RoundRobinMatchBoxes(App& app, DrawsWindow& window)
    : QObject(&window), app_(app), window_(window) {
    callMenu = new CallMenu(&window_);
    callPanel = new CallPanel(&window_);
    // Sheets are wired as the draw area announces them, so a sheet's boxes and names do nothing
    // here until sheetMade has been emitted for it.
    connect(window_.drawArea, &DrawArea::sheetMade, this, &RoundRobinMatchBoxes::attach);
    // Each handler reads the draw before it acts through actions of its own:
    // its whole body runs under the window's guard.
    connect(callPanel, &CallPanel::callPressed, this, [this](bool printCard) {
        app_.guardHandler(RrCallRoutine, [&] { onCallPressed(printCard); });
    });
    connect(callPanel, &CallPanel::cancelPressed, this,
            [this] { app_.guardHandler(RrCallRoutine, [&] { onCallCancelled(); }); });
}

void RoundRobinMatchBoxes::attach(RoundRobinSheetPanel* sheet) {
    // The handlers keep the sheet's number, not its pointer, and look the panel up again when they
    // need it.
    const int s = sheet->sheet();
    connect(sheet, &RoundRobinSheetPanel::orderOfPlayPressed, this,
            [this, s](int k, Qt::MouseButton button, QPoint at, bool byKeys) {
                app_.guardHandler(RrPressRoutine, [&] { onBoxPressed(s, k, button, at, byKeys); });
            });
    connect(sheet, &RoundRobinSheetPanel::nameDropped, this, [this, s](int position, QPoint at) {
        app_.guardHandler(RrDropRoutine, [&] { onNameDropped(s, position, at); });
    });
}

std::optional<RrCalls::RrMatch> RoundRobinMatchBoxes::matchOf(int sheet, int k) const {
    const int event = window_.shownRoundRobinEvent();
    if (event == 0)
        return std::nullopt;
    // The order of play depends on how many entries the sheet holds, so the count is read from the
    // store at each press. A match whose first position is 0 means that box k has no match.
    const int entries = readRrSheet(app_.session.events(), event, sheet).entries;
    const RrMatchOrder::Match m = RrMatchOrder::match(entries, k);
    if (m.first == 0)
        return std::nullopt;
    return RrCalls::RrMatch{event, sheet, m.first, m.second};
}

// isHidden() tells whether the panel itself was hidden, whereas isVisible() would also turn false
// when a parent is not showing. A call in progress therefore still counts as open while its sheet
// or window is out of view.
bool RoundRobinMatchBoxes::callPanelOpen() const {
    return !callPanel->isHidden();
}

// ---------------------------------------------------------------------------
// A press on an order-of-play box

void RoundRobinMatchBoxes::onBoxPressed(int sheet, int k, Qt::MouseButton button, QPoint globalPos,
                                        bool byKeys) {
    // Nothing while the window is filled or a match is being called.
    if (window_.loading() || callPanelOpen())
        return;
    const std::optional<RrCalls::RrMatch> match = matchOf(sheet, k);
    if (!match)
        return;
    // Column 1 holds the position's number, so the games against position p stand in column p + 1:
    // for a match of 2 against 5 the keyboard goes to position 2, column 6.
    if (button == Qt::LeftButton) {
        // The keyboard goes into the cell of the first position's games
        // against the second; its focus opens the score entry.
        window_.drawArea->sheet(sheet)->focusScoreCell(match->first, match->second + 1);
        return;
    }
    // An open late-change panel holds back the menu, but not the left press above.
    if (button != Qt::RightButton || window_.lateChangePanelOpen())
        return;
    offerMenu(*match, k, globalPos, byKeys);
}

void RoundRobinMatchBoxes::offerMenu(const RrCalls::RrMatch& match, int k, QPoint at, bool byKeys) {
    RoundRobinSheetPanel* sheetPanel = window_.drawArea->sheet(match.sheet);
    sheetPanel->highlightNames(match.first, match.second);
    // The items follow the match's state as the draw stores it.
    const Session& s = app_.session;
    const RrSheetStatus sheet = rrEventStatus(s.events(), PlayerIndex(s.players()), match.event)
                                    .sheets[static_cast<size_t>(match.sheet - 1)];
    // Boxes count from 1 and the vector from 0, so box 3 reads matches[2]. A box past the end of
    // the list is offered the menu of a normal match instead of reading out of range.
    const DrawStatus shown = k <= static_cast<int>(sheet.matches.size())
                                 ? sheet.matches[static_cast<size_t>(k - 1)].status
                                 : DrawStatus::Normal;
    callMenu->offer(CallChoices::byStatus(shown, DrawStatus::Available));
    const CallChoice choice = callMenu->raiseAt(at, byKeys);
    switch (choice) {
    case CallChoice::Next:
    case CallChoice::Now:
        // Slot and court are placeholders here: openCallPanel() sets the slot and onCallPressed()
        // the court. The match must be stored first, because openCallPanel() dereferences
        // pendingCall_.
        pendingCall_ = RrCalls::RrCall{match, CourtCalls::Slot::Next, 0};
        callFrom_ = k;
        openCallPanel(choice == CallChoice::Next);
        // Returns with the two names still highlighted; closeCallPanel() puts them back when the
        // call ends.
        return;
    case CallChoice::DeleteNext:
        takeOff(match, CourtCalls::Slot::Next);
        return;
    case CallChoice::DeleteNow:
        takeOff(match, CourtCalls::Slot::Now);
        return;
    case CallChoice::None:
        break;
    }
    sheetPanel->highlightNames(0, 0);
}

// ---------------------------------------------------------------------------
// Calling a match

void RoundRobinMatchBoxes::openCallPanel(bool next) {
    // A reference into pendingCall_, so it must not be used once the call is cancelled, which
    // resets it.
    const RrCalls::RrMatch& m = pendingCall_->match;
    // Set before the courts are listed, since freeCourts() below is asked for this slot.
    pendingCall_->slot = next ? CourtCalls::Slot::Next : CourtCalls::Slot::Now;
    RoundRobinSheetPanel* sheet = window_.drawArea->sheet(m.sheet);
    CallPanel::Contents c;
    c.next = next;
    c.eventTitle = sheet->titleText();
    c.eventName = sheet->eventNameText();
    c.ruleText = sheet->callRuleText(
        app_.session.entryFees().value(Rows::eventRow(m.event), EF::EventRoundFormat));
    c.firstEntry = sheet->entryName(m.first);
    c.secondEntry = sheet->entryName(m.second);
    c.courts = CallPanel::freeCourts(app_, pendingCall_->slot);
    // On the match's sheet, beside its grid.
    callPanel->setParent(sheet);
    FormLayout::place(callPanel, CallPanelLeft, CallPanelTop, CallPanel::WidthTwips,
                      CallPanel::HeightTwips);
    callPanel->open(c);

    // With no free court the director is asked whether to go on; a no ends the call just as the
    // Cancel button does.
    if (c.courts.empty() && !CallPanel::goOnWithoutCourts(app_.dialogs()))
        onCallCancelled();
}

void RoundRobinMatchBoxes::onCallPressed(bool printCard) {
    if (!pendingCall_) {
        finishCall();
        return;
    }
    // A copy, because finishCall() resets pendingCall_ and the match card still needs the call
    // afterwards.
    RrCalls::RrCall call = *pendingCall_;
    call.court = callPanel->chosenCourt();
    // Read while the panel is still open, as finishCall() closes it before the card is printed.
    const QString courtItem = callPanel->chosenCourtItem();
    const CallPanel::Outcome outcome = CallPanel::makeCall(
        app_, [&] { return RrCalls::refusal(app_.session, call); },
        [&] { RrCalls::commit(app_.session, call, app_.clock.time()); });
    // A refused call leaves the panel open and pendingCall_ in place, so another court can be
    // chosen and the button pressed again.
    if (outcome == CallPanel::Outcome::Refused)
        return;
    // Every other outcome closes the panel, but a card is printed only for a call that was made.
    const bool done = outcome == CallPanel::Outcome::Made;
    finishCall();
    if (done && printCard)
        printMatchCard(call, courtItem);
}

void RoundRobinMatchBoxes::onCallCancelled() {
    finishCall();
}

void RoundRobinMatchBoxes::finishCall() {
    // Taken before closeCallPanel() clears pendingCall_; 0 means that no call was pending, and the
    // keyboard is then left where it is.
    const int sheet = pendingCall_ ? pendingCall_->match.sheet : 0;
    closeCallPanel();
    window_.refreshRoundRobinDraw();
    // The keyboard back on the order-of-play box the panel was opened
    // from, so that no key typed next reaches a control the director did
    // not aim at.
    if (RoundRobinSheetPanel* panel = sheet > 0 ? window_.drawArea->sheetIfMade(sheet) : nullptr)
        if (QLineEdit* box = panel->orderOfPlay->box(callFrom_);
            box->isVisible() && box->isEnabled())
            box->setFocus(Qt::OtherFocusReason);
}

void RoundRobinMatchBoxes::closeCallPanel() {
    callPanel->close();
    // The highlight must be cleared before the reset below, since the sheet's number comes from
    // pendingCall_.
    if (pendingCall_)
        if (RoundRobinSheetPanel* sheet = window_.drawArea->sheetIfMade(pendingCall_->match.sheet))
            sheet->highlightNames(0, 0);
    pendingCall_.reset();
}

// ---------------------------------------------------------------------------
// Taking a call off

void RoundRobinMatchBoxes::takeOff(const RrCalls::RrMatch& match, CourtCalls::Slot slot) {
    RoundRobinSheetPanel* sheet = window_.drawArea->sheet(match.sheet);
    // Read from the store again, so that the question is put only if the match is called in the
    // very slot chosen from the menu.
    const std::optional<CourtCalls::CalledTo> call =
        RrCalls::calledTo(app_.session.events(), match);
    const bool next = slot == CourtCalls::Slot::Next;
    // Asked first, and only of a match that is called so.
    if (!call || call->slot != slot ||
        app_.dialogs().askBeforeLoss(
            QStringLiteral("Warning"),
            QStringLiteral("Are you sure,") + Dialogs::LineBreak +
                (next ? QStringLiteral("This will delete the sheduled next on match")
                      : QStringLiteral("This will delete the sheduled playing now match")) +
                Dialogs::LineBreak +
                QStringLiteral("Press \"OK\" to delete the match or \"Cancel\" to exit without "
                               "deleting the match."),
            Dialogs::Buttons::OkCancel, Dialogs::Icon::None) != Dialogs::Answer::Ok) {
        sheet->highlightNames(0, 0);
        return;
    }
    app_.guard(RrPressRoutine,
               [&] { RrCalls::takeOff(app_.session, match, slot, app_.clock.time()); });
    // Runs whether or not the guarded change succeeded, so the names lose their highlight and the
    // sheets show what the session holds.
    sheet->highlightNames(0, 0);
    window_.refreshRoundRobinDraw();
}

// ---------------------------------------------------------------------------
// Moving entries

void RoundRobinMatchBoxes::onNameDropped(int sheet, int position, QPoint globalPos) {
    // Not while a match is being called or the draw changed by a panel.
    const int event = window_.shownRoundRobinEvent();
    if (window_.loading() || callPanelOpen() || window_.lateChangePanelOpen() || event == 0)
        return;
    // Empty when the name was let go away from any name, which makes the drop do nothing. The test
    // of `to` must come before movable(), which dereferences it.
    const std::optional<RrEntryMoves::Place> to = window_.drawArea->nameAt(globalPos);
    const RrEntryMoves::Place from{sheet, position};
    const Session& s = app_.session;
    if (!to || !RrEntryMoves::movable(s.events(), s.players(), event, from, *to))
        return;
    // The scheduled matches keep their places; the players they name follow
    // the entries that moved.
    app_.guard(RrDropRoutine,
               [&] { LateChangeActions::swapRrEntries(app_.session, event, from, *to); });
    window_.refreshRoundRobinDraw();
}

// ---------------------------------------------------------------------------
// The match card

void RoundRobinMatchBoxes::printMatchCard(const RrCalls::RrCall& call, const QString& courtItem) {
    MatchCard::Printing printing;
    printing.logoPath = app_.logoPath();
    printing.courtItem = courtItem;
    printing.namesakes = NamesakeMarks(app_.session.players());
    const Session& s = app_.session;
    // The card is built inside the callable, from the tables as they stand after the call was
    // committed. It captures locals by reference, so it must run before this method returns. For a
    // call to court 3 the title reads "Match Card - Court 3".
    app_.printing.print(
        [&] {
            return MatchCard::roundRobin(s.events(), s.entryFees(), s.players(), call, printing);
        },
        app_.dialogs(), RrCallRoutine, QStringLiteral("Match Card - Court %1").arg(call.court));
}
