#include "windows/draws/KnockoutMatchBoxes.h"

#include "platform/Units.h"
#include "shell/App.h"
#include "tournament/draws/CourtMark.h"
#include "tournament/draws/StatusColours.h"
#include "tournament/matches/KoEntryMoves.h"
#include "tournament/matches/KoResultCommit.h"
#include "tournament/matches/KoResultDeletion.h"
#include "tournament/matches/LateChangeActions.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/reports/MatchCard.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/Dialogs.h"
#include "ui/FormLayout.h"
#include "windows/draws/CallMenu.h"
#include "windows/draws/CallPanel.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/KnockoutGameSetPanel.h"
#include "windows/draws/KnockoutSheetView.h"
#include "windows/draws/ResultPanel.h"

#include <QApplication>
#include <QLineEdit>

using namespace FormLayout;

namespace {

const QString KoPressRoutine = QStringLiteral("Draws Kot MouseDown Routine.");
const QString KoDoubleClickRoutine = QStringLiteral("Draws Kot DblClick Routine.");
const QString KoDropRoutine = QStringLiteral("Draws Kot OLEDDragDrop Routine.");
const QString KoResultRoutine = QStringLiteral("Draws KoPrint Click Routine.");
const QString KoCallRoutine = QStringLiteral("Draws Shed Click Routine.");

// The question before a call or a result is taken back.
bool confirmed(App& app, const QString& what) {
    return app.dialogs().askBeforeLoss(
               QStringLiteral("Warning"),
               QStringLiteral("Are you sure,") + Dialogs::LineBreak + what + Dialogs::LineBreak +
                   QStringLiteral("Press \"OK\" to delete the match or \"Cancel\" to exit without "
                                  "deleting the match."),
               Dialogs::Buttons::OkCancel, Dialogs::Icon::None) == Dialogs::Answer::Ok;
}

} // namespace

KnockoutMatchBoxes::KnockoutMatchBoxes(App& app, DrawsWindow& window)
    : QObject(&window), app_(app), window_(window) {
    DrawArea* area = window_.drawArea;
    callMenu = new CallMenu(&window_);
    callPanel = new CallPanel(&window_);
    area->putOnKnockoutSheet(callPanel);
    resultPanel = new ResultPanel(app_.dialogs(), &window_);
    // Each handler reads the draw before it acts through actions of its own:
    // its whole body runs under the window's guard.
    connect(area, &DrawArea::knockoutBoxPressed, this,
            [this](int index, Qt::MouseButton button, QPoint at) {
                app_.guardHandler(KoPressRoutine, [&] { onBoxPressed(index, button, at); });
            });
    // The keys on the sheet's current box do what the presses do.
    connect(area->knockoutSheet, &KnockoutSheetView::boxKeyPressed, this,
            [this](int index, Qt::MouseButton button, QPoint at) {
                app_.guardHandler(KoPressRoutine, [&] { onBoxKeyPressed(index, button, at); });
            });
    connect(area, &DrawArea::knockoutBoxDoubleClicked, this, [this](int index) {
        app_.guardHandler(KoDoubleClickRoutine, [&] { onBoxDoubleClicked(index); });
    });
    connect(area, &DrawArea::knockoutBoxDropped, this, [this](int from, int to) {
        app_.guardHandler(KoDropRoutine, [&] { onBoxDropped(from, to); });
    });
    connect(callPanel, &CallPanel::callPressed, this, [this](bool printCard) {
        app_.guardHandler(KoCallRoutine, [&] { onCallPressed(printCard); });
    });
    connect(callPanel, &CallPanel::cancelPressed, this,
            [this] { app_.guardHandler(KoCallRoutine, [&] { onCallCancelled(); }); });
    connect(resultPanel, &ResultPanel::updatePressed, this,
            [this] { app_.guardHandler(KoResultRoutine, [&] { onResultUpdate(); }); });
    connect(resultPanel, &ResultPanel::cancelPressed, this,
            [this] { app_.guardHandler(KoResultRoutine, [&] { onResultCancelled(); }); });
    pressTimer.setSingleShot(true);
    connect(&pressTimer, &QTimer::timeout, this,
            [this] { app_.guardHandler(KoPressRoutine, [&] { onPressTimeout(); }); });
}

// ---------------------------------------------------------------------------
// What the sheet shows

KoBoxRules::BoxState KnockoutMatchBoxes::stateOf(int index) const {
    const KnockoutSheetView::Box* box = window_.drawArea->knockoutBox(index);
    if (!box)
        return {};
    return {box->text, box->status};
}

int KnockoutMatchBoxes::shownEvent() const {
    return window_.shownEvent();
}

bool KnockoutMatchBoxes::knockoutShown() const {
    const int e = shownEvent();
    return app_.session.settings().eventIsKnockout(e);
}

int KnockoutMatchBoxes::sheetCode() const {
    return app_.session.events().toInt(Rows::koBlockRow(shownEvent()), EV::KoSheetCode);
}

QString KnockoutMatchBoxes::entryText(int event, int roundCode, int line) const {
    const CourtCalls::Side side =
        CourtCalls::shownSide(CourtCalls::sideOf(app_.session.events(), event, roundCode, line),
                              NamesakeMarks(app_.session.players()));
    return side.partnerName.isEmpty() ? side.name
                                      : side.name + QLatin1Char('\n') + side.partnerName;
}

bool KnockoutMatchBoxes::callPanelOpen() const {
    return !callPanel->isHidden();
}

bool KnockoutMatchBoxes::resultPanelOpen() const {
    return !resultPanel->isHidden();
}

// ---------------------------------------------------------------------------
// A press on a box

void KnockoutMatchBoxes::onBoxPressed(int index, Qt::MouseButton button, QPoint globalPos,
                                      bool byKeys) {
    // A press elsewhere gives up a press still waiting for a double-click.
    pressTimer.stop();
    pendingPress_.reset();
    // Nothing while the window is filled or a match is being called.
    if (window_.loading() || callPanelOpen() || shownEvent() == 0)
        return;
    KoBoxRules::Button pressed;
    switch (button) {
    case Qt::LeftButton:
        pressed = KoBoxRules::Button::Left;
        break;
    case Qt::RightButton:
        pressed = KoBoxRules::Button::Right;
        break;
    case Qt::MiddleButton:
        pressed = KoBoxRules::Button::Middle;
        break;
    default:
        return;
    }
    switch (KoBoxRules::pressed(pressed, knockoutShown(), stateOf(index))) {
    case KoBoxRules::Press::Nothing:
        break;
    case KoBoxRules::Press::Result:
        // The first press of a double-click that takes this result back must
        // not ask about the result first; a key begins no double-click.
        if (!byKeys && KoResultDeletion::deletable(app_.session.events(), shownEvent(), index)) {
            pendingPress_ = PendingPress{shownEvent(), index};
            pressTimer.start(QApplication::doubleClickInterval());
            break;
        }
        openResult(index);
        break;
    case KoBoxRules::Press::Deletion:
        offerDeletion(index, globalPos, byKeys);
        break;
    case KoBoxRules::Press::Call:
        offerCall(index, globalPos, byKeys);
        break;
    case KoBoxRules::Press::RoundRobinMenu:
        offerRoundRobinMenu(index, globalPos, byKeys);
        break;
    }
}

void KnockoutMatchBoxes::onBoxKeyPressed(int index, Qt::MouseButton button, QPoint globalPos) {
    if (button == Qt::RightButton && knockoutShown() && !window_.loading() && !callPanelOpen()) {
        const int box = KoBoxRules::menuKeysBox(index, stateOf(index));
        KnockoutSheetView* sheet = window_.drawArea->knockoutSheet;
        if (const KnockoutSheetView::Box* b = box != index ? sheet->box(box) : nullptr) {
            // The keyboard moves on to the match's box, where the call
            // panel gives it back.
            sheet->setCurrentBox(box);
            index = box;
            globalPos = sheet->mapToGlobal(b->rect.center());
        }
    }
    onBoxPressed(index, button, globalPos, true);
}

void KnockoutMatchBoxes::onPressTimeout() {
    const std::optional<PendingPress> press = pendingPress_;
    pendingPress_.reset();
    // Still the same event, and nothing opened meanwhile.
    if (!press || window_.loading() || callPanelOpen() || resultPanelOpen() ||
        shownEvent() != press->event || !knockoutShown())
        return;
    openResult(press->index);
}

// ---------------------------------------------------------------------------
// Taking back a call

void KnockoutMatchBoxes::offerDeletion(int index, QPoint at, bool byKeys) {
    const bool next = CourtMark::isNext(stateOf(index).text);
    callMenu->offer(CallChoices::forMark(next));
    const CallChoice choice = callMenu->raiseAt(at, byKeys);
    if (choice == (next ? CallChoice::DeleteNext : CallChoice::DeleteNow)) {
        const QString what = next ? QStringLiteral("This will delete the sheduled next on match")
                                  : QStringLiteral("This will delete the sheduled now on match");
        if (!confirmed(app_, what))
            return;
        const int event = shownEvent();
        const auto match = KoBracket::matchInto(index);
        app_.guard(KoPressRoutine, [&] {
            if (match)
                CourtCalls::takeBack(app_.session, event, *match, app_.clock.time());
        });
    }
    window_.showChosenEvent();
}

// ---------------------------------------------------------------------------
// Calling a match

void KnockoutMatchBoxes::offerCall(int index, QPoint at, bool byKeys) {
    const auto match = KoBracket::matchInto(index);
    if (!match ||
        !KoBoxRules::callable(sheetCode(), index, stateOf(index), stateOf(match->firstIndex()),
                              stateOf(match->secondIndex())))
        return;
    DrawArea* area = window_.drawArea;
    pendingCall_ = CourtCalls::KoCall{shownEvent(), *match, CourtCalls::Slot::Next, 0};
    area->selectKnockoutBoxes({index, match->firstIndex(), match->secondIndex()});
    callMenu->offer(CallChoices::byStatus(stateOf(index).status, DrawStatus::Normal));
    const CallChoice choice = callMenu->raiseAt(at, byKeys);
    if (choice == CallChoice::Next || choice == CallChoice::Now) {
        openCallPanel(index, choice == CallChoice::Next);
        return;
    }
    // Cancel, no choice, or a deletion, which a match without a court mark
    // has none of: the boxes show their own colours again.
    pendingCall_.reset();
    area->clearKnockoutSelection();
}

void KnockoutMatchBoxes::openCallPanel(int winnerIndex, bool next) {
    const int event = shownEvent();
    const KoBracket::Match& m = pendingCall_->match;
    pendingCall_->slot = next ? CourtCalls::Slot::Next : CourtCalls::Slot::Now;

    DrawArea* area = window_.drawArea;
    const KnockoutGameSetPanel& gameSet = area->knockoutGameSet();
    CallPanel::Contents c;
    c.next = next;
    c.eventTitle = gameSet.eventTitleText();
    c.eventName = gameSet.eventNameText();
    c.ruleText = gameSet.callRuleText(
        app_.session.entryFees().value(Rows::eventRow(event), EF::EventRoundFormat));
    c.firstEntry = entryText(event, m.code, m.firstLine);
    c.secondEntry = entryText(event, m.code, m.secondLine);
    c.courts = CallPanel::freeCourts(app_, pendingCall_->slot);
    // Beside the winner's box, from the top of the part of the sheet in view:
    // placed before it opens, so that it opens where it stands.
    const QRect box = area->knockoutBox(winnerIndex)->rect;
    area->showOnKnockoutSheet(callPanel, CallPanel::opensLeft(sheetCode(), m.winnerCode)
                                             ? box.left() - 2 * box.width() - tw(200)
                                             : box.right() + 1 + tw(50));
    callPanel->open(c);

    if (c.courts.empty() && !CallPanel::goOnWithoutCourts(app_.dialogs()))
        onCallCancelled();
}

void KnockoutMatchBoxes::onCallPressed(bool printCard) {
    if (!pendingCall_) {
        finishCall();
        return;
    }
    CourtCalls::KoCall call = *pendingCall_;
    call.court = callPanel->chosenCourt();
    const QString courtItem = callPanel->chosenCourtItem();
    const CallPanel::Outcome outcome = CallPanel::makeCall(
        app_, [&] { return CourtCalls::refusal(app_.session, call); },
        [&] { CourtCalls::commit(app_.session, call, app_.clock.time()); });
    if (outcome == CallPanel::Outcome::Refused)
        return;
    const bool done = outcome == CallPanel::Outcome::Made;
    finishCall();
    if (done && printCard)
        printMatchCard(call, courtItem);
}

void KnockoutMatchBoxes::onCallCancelled() {
    finishCall();
}

void KnockoutMatchBoxes::finishCall() {
    const int from = pendingCall_ ? pendingCall_->match.winnerIndex() : -1;
    closeCallPanel();
    window_.showChosenEvent();
    giveKeyboardBack(from);
}

void KnockoutMatchBoxes::giveKeyboardBack(int index) {
    // Back on the box the panel was opened from, so that no key typed next
    // reaches a control the director did not aim at.
    KnockoutSheetView* sheet = window_.drawArea->knockoutSheet;
    if (index < 0 || !sheet->isVisible() || !sheet->isEnabled())
        return;
    sheet->setCurrentBox(index);
    sheet->setFocus(Qt::OtherFocusReason);
}

void KnockoutMatchBoxes::closeCallPanel() {
    callPanel->close();
    pendingCall_.reset();
    window_.drawArea->clearKnockoutSelection();
}

// ---------------------------------------------------------------------------
// A box left on screen after its event became a round robin

void KnockoutMatchBoxes::offerRoundRobinMenu(int index, QPoint at, bool byKeys) {
    if (window_.lateChangePanelOpen())
        return;
    callMenu->offer(CallChoices::byStatus(stateOf(index).status, DrawStatus::Normal));
    // The box stands for no match of the event any more: no choice acts.
    callMenu->raiseAt(at, byKeys);
}

// ---------------------------------------------------------------------------
// The result panel

void KnockoutMatchBoxes::openResult(int index) {
    const auto match = KoBracket::matchInto(index);
    const KoBoxRules::ResultOpening opening =
        KoBoxRules::resultOpening(sheetCode(), index, stateOf(index),
                                  match ? stateOf(match->firstIndex()) : KoBoxRules::BoxState{},
                                  match ? stateOf(match->secondIndex()) : KoBoxRules::BoxState{});
    if (opening.opening == KoBoxRules::Opening::Refused || !match)
        return;
    if (opening.opening == KoBoxRules::Opening::AskNotPlaying &&
        app_.dialogs().message(
            QStringLiteral("Not Playing"),
            QStringLiteral("This Match was not playing on any court,") + Dialogs::LineBreak +
                QStringLiteral("Press OK to continue to enter a result or forfeit.") +
                Dialogs::LineBreak +
                QStringLiteral("Press Cancel to exit without entering the match result."),
            Dialogs::Buttons::OkCancel, Dialogs::Icon::None) == Dialogs::Answer::Cancel) {
        if (app_.session.settings().allowed(TournamentSettings::RefreshKnockoutOnCancel))
            window_.drawArea->forgetKnockoutLayout();
        window_.showChosenEvent();
        return;
    }
    pendingResult_ = PendingResult{shownEvent(), *match, opening.state};
    const DrawArea* area = window_.drawArea;
    const KnockoutSheetView::Box* first = area->knockoutBox(match->firstIndex());
    const KnockoutSheetView::Box* second = area->knockoutBox(match->secondIndex());
    // Beside the winner's box, no further right than 9300 twips and no lower
    // than 4320 twips on the window, nor above its top: placed before it
    // opens, so that it opens where it stands.
    const QRect box = area->knockoutBoxIn(index, &window_);
    const int left = std::min(box.x() + box.width() + tw(50), tw(9300));
    const int top = std::clamp(box.y() - resultPanel->height() / 2, 0, tw(4320));
    resultPanel->move(left, top);
    resultPanel->open(first ? first->text : QString(), second ? second->text : QString());
    enableAround(false);
}

void KnockoutMatchBoxes::onResultUpdate() {
    if (!pendingResult_)
        return;
    if (resultPanel->winner() == ResultPanel::Winner::None) {
        app_.dialogs().message(
            QStringLiteral("No Winner"),
            QStringLiteral("You must select the winner or winners of the match or cancel."),
            Dialogs::Buttons::Ok, Dialogs::Icon::Information);
        return;
    }
    if (!commitResult(*pendingResult_))
        return;
    const int from = pendingResult_->match.winnerIndex();
    closeResultPanel();
    window_.showChosenEvent();
    giveKeyboardBack(from);
}

void KnockoutMatchBoxes::onResultCancelled() {
    const int from = pendingResult_ ? pendingResult_->match.winnerIndex() : -1;
    closeResultPanel();
    if (app_.session.settings().allowed(TournamentSettings::RefreshKnockoutOnCancel))
        window_.drawArea->forgetKnockoutLayout();
    window_.showChosenEvent();
    giveKeyboardBack(from);
}

void KnockoutMatchBoxes::closeResultPanel() {
    // The window comes back before the panel goes, so that the keyboard,
    // leaving the score box, stays among the window's controls.
    enableAround(true);
    resultPanel->close();
    pendingResult_.reset();
}

void KnockoutMatchBoxes::enableAround(bool on) {
    // The score box takes the keyboard, so that the score can be typed at
    // once; and the focus stays in the draws window, which disabling the
    // widget holding it would hand to another window.
    if (!on)
        resultPanel->scoreBox->setFocus();
    window_.enableAroundResultPanel(on);
}

// ---------------------------------------------------------------------------
// Taking back a result, moving entries

void KnockoutMatchBoxes::onBoxDoubleClicked(int index) {
    // The press that began the double-click does nothing of its own.
    pressTimer.stop();
    pendingPress_.reset();
    // Not while a match is being called or the draw changed by a panel.
    if (window_.loading() || callPanelOpen() || window_.lateChangePanelOpen() || !knockoutShown())
        return;
    const int event = shownEvent();
    if (!KoResultDeletion::deletable(app_.session.events(), event, index))
        return;
    if (!confirmed(app_, QStringLiteral("This will delete the match")))
        return;
    app_.guard(KoDoubleClickRoutine, [&] {
        KoResultDeletion::remove(app_.session.events(), app_.session.players(), event, index);
    });
    window_.showChosenEvent();
}

void KnockoutMatchBoxes::onBoxDropped(int from, int to) {
    if (window_.loading() || callPanelOpen() || window_.lateChangePanelOpen() || !knockoutShown())
        return;
    const int event = shownEvent();
    if (!KoEntryMoves::movable(app_.session.events(), event, from, to, stateOf(from).status,
                               stateOf(to).status))
        return;
    // The scheduled matches keep their places; the players they name follow
    // the entries that moved.
    app_.guard(KoDropRoutine,
               [&] { LateChangeActions::swapKoEntries(app_.session, event, from, to); });
    window_.showChosenEvent();
}

bool KnockoutMatchBoxes::commitResult(const PendingResult& result) {
    const auto winner = resultPanel->winner() == ResultPanel::Winner::First
                            ? KoResultCommit::Winner::First
                            : KoResultCommit::Winner::Second;
    const QString score = resultPanel->scoreBox->text();
    if (const auto refused =
            KoResultCommit::refusal(app_.session.events(), result.event, result.match, winner)) {
        app_.dialogs().message(refused->title, refused->text, Dialogs::Buttons::Ok,
                               Dialogs::Icon::Information);
        return false;
    }
    return app_.guard(KoResultRoutine, [&] {
        KoResultCommit::commit(app_.session, result.event, result.match, winner, score,
                               app_.clock.time());
    });
}

// ---------------------------------------------------------------------------
// The match card

void KnockoutMatchBoxes::printMatchCard(const CourtCalls::KoCall& call, const QString& courtItem) {
    MatchCard::Printing printing;
    printing.logoPath = app_.logoPath();
    printing.courtItem = courtItem;
    printing.namesakes = NamesakeMarks(app_.session.players());
    // The bracket's other boxes in the colour they have on the screen.
    printing.boxShading = Units::bgrFromColour(Units::colourFromBgr(StatusColours::NormalBack));
    const Session& s = app_.session;
    app_.printing.print(
        [&] { return MatchCard::knockout(s.events(), s.entryFees(), call, printing); },
        app_.dialogs(), KoCallRoutine, QStringLiteral("Match Card - Court %1").arg(call.court));
}
