#include "windows/draws/RoundRobinScoreEntry.h"

#include "shell/App.h"
#include "tournament/draws/GameSet.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/draws/StatusColours.h"
#include "tournament/matches/RrResults.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/Dialogs.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/RoundRobinGrid.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/draws/SheetPrinting.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

using RrScores::ScoreCell;

// The chosen pair's highlight.
constexpr qint64 Highlight = 0xE0E0E0;

// The first flash comes 3 seconds after the choice, the next ones every half
// second; an entry left empty stops 5 seconds after its first flash; a sheet
// button holds the automatic fill back for half a second.
constexpr int FirstFlashMs = 3000;
constexpr int FlashMs = 500;
constexpr int StopMs = 5000;
constexpr int HoldMs = 500;

const QString ChangeRoutine = QStringLiteral("Draws Rrr Change Routine.");
const QString RrGotFocusRoutine = QStringLiteral("Draws Rrr GotFocus Routine.");
// The buttons of a sheet (taking a result back, printing).
const QString RrSheetButtonRoutine = QStringLiteral("Draws Cmd Click Routine.");

} // namespace

RoundRobinScoreEntry::RoundRobinScoreEntry(App& app, DrawsWindow& window)
    : QObject(&window), app_(app), window_(window) {
    flashTimer.setSingleShot(false);
    stopTimer.setSingleShot(true);
    holdTimer.setSingleShot(true);
    holdTimer.setInterval(HoldMs);
    // The flashing reads whether the match is played: under the guard.
    connect(&flashTimer, &QTimer::timeout, this, [this] {
        app_.guardHandler(QStringLiteral("Draws Timer2 Routine."), [&] { onFlashTick(); });
    });
    connect(&stopTimer, &QTimer::timeout, this, &RoundRobinScoreEntry::onStopTick);
    connect(&holdTimer, &QTimer::timeout, this, &RoundRobinScoreEntry::onHoldOver);
    connect(window_.drawArea, &DrawArea::sheetMade, this, &RoundRobinScoreEntry::attach);
}

void RoundRobinScoreEntry::attach(RoundRobinSheetPanel* sheet) {
    const int s = sheet->sheet();
    // Each handler reads the draw before it acts through actions of its own:
    // its whole body runs under the window's guard. A cell whose match
    // cannot be read keeps the keyboard, no entry opened.
    sheet->setScoreFocusCheck([this, s](int position, int column, Qt::FocusReason reason) {
        bool keep = true;
        app_.guardHandler(RrGotFocusRoutine,
                          [&] { keep = onCellFocused(s, position, column, reason); });
        return keep;
    });
    connect(sheet, &RoundRobinSheetPanel::scoreTyped, this, [this, s](int position, int column) {
        app_.guardHandler(ChangeRoutine, [&] { onScoreTyped(s, position, column); });
    });
    connect(sheet->grid, &RoundRobinGrid::scoreEntered, this, [this, s](int position, int column) {
        app_.guardHandler(ChangeRoutine, [&] { onScoreEntered(s, position, column); });
    });
    connect(sheet, &RoundRobinSheetPanel::typedWhereNoScoreGoes, this,
            [this, s](int position, int column) {
                app_.guardHandler(ChangeRoutine,
                                  [&] { onTypedWhereNoScoreGoes(s, position, column); });
            });
    for (auto clicked :
         {&RoundRobinSheetPanel::cancelResultClicked, &RoundRobinSheetPanel::addEntryClicked,
          &RoundRobinSheetPanel::printClicked, &RoundRobinSheetPanel::deleteEntryClicked})
        connect(sheet, clicked, this, &RoundRobinScoreEntry::onSheetButtonPressed);
    connect(sheet, &RoundRobinSheetPanel::cancelResultClicked, this, [this, s] {
        app_.guardHandler(RrSheetButtonRoutine, [&] { onCancelResultPressed(s); });
    });
    connect(sheet, &RoundRobinSheetPanel::printClicked, this, [this, s] {
        app_.guardHandler(RrSheetButtonRoutine,
                          [&] { window_.sheetPrinting->printRoundRobinSheet(s); });
    });
    for (int p = 1; p <= Rows::RrPositions; ++p)
        for (int c = 1; c <= RrSheet::Columns; ++c)
            if (QLineEdit* cell = sheet->scoreCell(p, c))
                cell->installEventFilter(this);
}

bool RoundRobinScoreEntry::eventFilter(QObject* watched, QEvent* event) {
    // Tab leaving a match chosen with no score typed yet lets go of it,
    // wherever the keyboard goes, as it does going on to another match's
    // cell: passing through the cells leaves no entry open behind.
    if (event->type() == QEvent::FocusOut && pending() && chosen_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
            (watched == cellOf(chosen_->sheet, chosen_->cell) ||
             watched == cellOf(chosen_->sheet, RrScores::mirrorOf(chosen_->cell)))) {
            bool holdsAScore = true;
            app_.quietly([&] { holdsAScore = chosenHoldsAScore(); });
            if (!holdsAScore)
                closeEntry();
        }
    }
    return QObject::eventFilter(watched, event);
}

QLineEdit* RoundRobinScoreEntry::cellOf(int sheet, ScoreCell cell) const {
    RoundRobinSheetPanel* panel = window_.drawArea->sheetIfMade(sheet);
    return panel ? panel->scoreCell(cell.position, cell.column) : nullptr;
}

bool RoundRobinScoreEntry::bothEntered(int sheet, int a, int b) const {
    const int event = window_.shownRoundRobinEvent();
    const Table& events = app_.session.events();
    return event != 0 && a >= 1 && a <= Rows::RrPositions && b >= 1 && b <= Rows::RrPositions &&
           events.toInt(Rows::rrEntryRow(event, sheet, a), EV::RrPlayerNumber) != 0 &&
           events.toInt(Rows::rrEntryRow(event, sheet, b), EV::RrPlayerNumber) != 0;
}

RrCalls::RrMatch RoundRobinScoreEntry::matchOf(int sheet, ScoreCell cell) const {
    const int event = window_.shownRoundRobinEvent();
    const int a = cell.position, b = RrScores::opponentOf(cell);
    const int entries = readRrSheet(app_.session.events(), event, sheet).entries;
    // The positions in the order of play's order, when the sheet plays the match.
    const RrMatchOrder::Match m =
        RrMatchOrder::match(entries, RrMatchOrder::matchNumber(entries, a, b));
    if (m.first != 0)
        return {event, sheet, m.first, m.second};
    return {event, sheet, std::min(a, b), std::max(a, b)};
}

// ---------------------------------------------------------------------------
// Choosing a match

bool RoundRobinScoreEntry::onCellFocused(int sheet, int position, int column,
                                         Qt::FocusReason reason) {
    if (column == RrSheet::Columns || !app_.session.isOpen())
        return true;
    const ScoreCell cell{position, column};
    // One match at a time: while an entry is open only its two cells keep
    // the focus. Tab, moving along the cells, meets no refusal: it lets go
    // of a match chosen with no score typed yet, and passes over the other
    // matches' cells while a score of the chosen one waits for the other.
    if (pending() && chosen_ && !inChosenPair(sheet, cell)) {
        const bool byTab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        if (byTab && !chosenHoldsAScore()) {
            closeEntry();
        } else {
            QWidget* next =
                byTab ? nextTabStop(cellOf(sheet, cell), reason == Qt::TabFocusReason) : nullptr;
            if (next) {
                next->setFocus(reason);
                return false;
            }
            if (QLineEdit* back = cellOf(chosen_->sheet, chosen_->cell))
                back->setFocus(Qt::OtherFocusReason);
            app_.dialogs().message(QStringLiteral("Not Allowed"),
                                   QStringLiteral("You must complete the selected match or press "
                                                  "the \"Cancel Result Entry\" to continue."),
                                   Dialogs::Buttons::Ok, Dialogs::Icon::Information);
            return false;
        }
    }
    // The grid has the value selected, so that typing replaces it.
    if (window_.loading() || !RrScores::holdsScore(cell))
        return true;
    colourPair(false);
    chosen_ = Chosen{sheet, cell};
    // A cell of a position without an entry, or against one, opens nothing;
    // nor does a match whose two scores are stored: its entry is over. The
    // match is chosen all the same, for its scores to be typed again or its
    // result taken back. (The keyboard comes back into the cell it left
    // whenever the window's frame takes it for a press that gives no cell
    // the focus, as on an order-of-play box: that is no new entry.)
    const int opponent = RrScores::opponentOf(cell);
    if (bothEntered(sheet, position, opponent) &&
        !RrScores::played(app_.session.events(), window_.shownRoundRobinEvent(), sheet, position,
                          opponent))
        openEntry();
    else
        closeEntry();
    return true;
}

bool RoundRobinScoreEntry::inChosenPair(int sheet, ScoreCell cell) const {
    return chosen_ && sheet == chosen_->sheet &&
           (cell == chosen_->cell || cell == RrScores::mirrorOf(chosen_->cell));
}

bool RoundRobinScoreEntry::chosenHoldsAScore() const {
    const int event = window_.shownRoundRobinEvent();
    if (!chosen_ || event == 0)
        return false;
    const Table& events = app_.session.events();
    return !RrScores::scoreOf(events, event, chosen_->sheet, chosen_->cell).isEmpty() ||
           !RrScores::scoreOf(events, event, chosen_->sheet, RrScores::mirrorOf(chosen_->cell))
                .isEmpty();
}

QWidget* RoundRobinScoreEntry::nextTabStop(QWidget* from, bool forward) const {
    if (!from)
        return nullptr;
    const auto step = [forward](QWidget* w) {
        return forward ? w->nextInFocusChain() : w->previousInFocusChain();
    };
    // The window's controls in Tab's order, round to where it began; a cell
    // of a match the entry open keeps the keyboard from is passed over.
    for (QWidget* w = step(from); w && w != from; w = step(w)) {
        if (!window_.isAncestorOf(w) || !w->isVisible() || !w->isEnabled() || w->focusProxy() ||
            (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || OverlayPanel::covered(w))
            continue;
        const auto* panel = qobject_cast<const RoundRobinSheetPanel*>(w->parentWidget());
        const std::optional<ScoreCell> at =
            panel ? panel->grid->cellAt(w) : std::optional<ScoreCell>();
        if (at && !inChosenPair(panel->sheet(), *at))
            continue;
        return w;
    }
    return nullptr;
}

void RoundRobinScoreEntry::openEntry() {
    stopTimer.stop();
    flashTimer.start(FirstFlashMs);
    colourPair(true);
}

void RoundRobinScoreEntry::closeEntry() {
    const bool wasOpen = pending();
    flashTimer.stop();
    stopTimer.stop();
    colourPair(false);
    // What the draw held for the entry follows.
    if (wasOpen)
        window_.scoreEntryClosed();
}

void RoundRobinScoreEntry::colourPair(bool highlighted) {
    if (!chosen_)
        return;
    const qint64 back = highlighted ? Highlight : StatusColours::NormalBack;
    for (ScoreCell c : {chosen_->cell, RrScores::mirrorOf(chosen_->cell)})
        if (QLineEdit* edit = cellOf(chosen_->sheet, c))
            WidgetColours::setColours(edit, back, StatusColours::NormalFore);
}

void RoundRobinScoreEntry::forget() {
    closeEntry();
    chosen_.reset();
}

bool RoundRobinScoreEntry::refusesLeaving() {
    if (!pending())
        return false;
    app_.dialogs().message(QStringLiteral("No Score"),
                           QStringLiteral("You have not put the complete score in for the match."),
                           Dialogs::Buttons::Ok, Dialogs::Icon::Information);
    if (!chosen_)
        return true;
    // Back into the cell of the score still to type, however the director
    // tried to leave: the chosen cell, unless it holds its score and the
    // other cell of the match does not.
    ScoreCell back = chosen_->cell;
    app_.quietly([&] {
        const int event = window_.shownRoundRobinEvent();
        const Table& events = app_.session.events();
        const ScoreCell mirror = RrScores::mirrorOf(back);
        if (event != 0 && !RrScores::scoreOf(events, event, chosen_->sheet, back).isEmpty() &&
            RrScores::scoreOf(events, event, chosen_->sheet, mirror).isEmpty())
            back = mirror;
    });
    if (QLineEdit* cell = cellOf(chosen_->sheet, back))
        cell->setFocus(Qt::OtherFocusReason);
    return true;
}

void RoundRobinScoreEntry::leave() {
    const bool open = pending();
    const std::optional<Chosen> chosen = chosen_;
    forget();
    const int event = window_.shownRoundRobinEvent();
    if (!open || !chosen || event == 0 || !app_.session.isOpen())
        return;
    app_.guard(RrSheetButtonRoutine, [&] {
        const Table& events = app_.session.events();
        const ScoreCell cell = chosen->cell;
        // One score alone: a whole result stays, as it was recorded.
        if (RrScores::scoreOf(events, event, chosen->sheet, cell).isEmpty() !=
            RrScores::scoreOf(events, event, chosen->sheet, RrScores::mirrorOf(cell)).isEmpty())
            RrResults::cancel(app_.session, matchOf(chosen->sheet, cell));
    });
    // The cells show what is stored: what they hold is typed no more as the
    // keyboard leaves them.
    showChange();
}

// ---------------------------------------------------------------------------
// The flashing

void RoundRobinScoreEntry::onFlashTick() {
    const int event = window_.shownRoundRobinEvent();
    if (!chosen_ || event == 0 || !app_.session.isOpen()) {
        closeEntry();
        return;
    }
    const ScoreCell cell = chosen_->cell, mirror = RrScores::mirrorOf(cell);
    const Table& events = app_.session.events();
    if (RrScores::played(events, event, chosen_->sheet, cell.position, mirror.position)) {
        closeEntry();
        return;
    }
    flashTimer.setInterval(FlashMs);
    QLineEdit* a = cellOf(chosen_->sheet, cell);
    QLineEdit* b = cellOf(chosen_->sheet, mirror);
    if (!a || !b)
        return;
    colourPair(WidgetColours::backColour(a) != Highlight);
    // Left both empty, the entry stops a while later.
    if (a->text().isEmpty() && b->text().isEmpty() && !stopTimer.isActive())
        stopTimer.start(StopMs);
}

void RoundRobinScoreEntry::onStopTick() {
    closeEntry();
}

// ---------------------------------------------------------------------------
// Typing a score

void RoundRobinScoreEntry::onScoreTyped(int sheet, int position, int column) {
    const int event = window_.shownRoundRobinEvent();
    const ScoreCell cell{position, column};
    QLineEdit* edit = cellOf(sheet, cell);
    // Nothing is typed into a cell that takes no score, nor while the
    // window closes with its file.
    if (window_.loading() || event == 0 || !edit || edit->isReadOnly() ||
        !RrScores::holdsScore(cell) || !app_.session.isOpen())
        return;
    if (taking_)
        return;
    take(sheet, cell, edit->text());
}

void RoundRobinScoreEntry::onScoreEntered(int sheet, int position, int column) {
    const ScoreCell cell{position, column};
    if (!pending() || !inChosenPair(sheet, cell))
        return;
    QLineEdit* typed = cellOf(sheet, cell);
    QLineEdit* other = cellOf(sheet, RrScores::mirrorOf(cell));
    if (typed && other && typed->hasFocus() && !typed->text().isEmpty() && other->text().isEmpty())
        other->setFocus(Qt::TabFocusReason);
}

std::optional<RoundRobinScoreEntry::Judged>
RoundRobinScoreEntry::judge(int sheet, ScoreCell cell, const QString& typed) const {
    const int event = window_.shownRoundRobinEvent();
    const Table& events = app_.session.events();
    if (!bothEntered(sheet, cell.position, RrScores::opponentOf(cell)))
        return std::nullopt;
    const std::optional<QString> score = RrScores::scoreText(typed);
    // The cell holds what is stored already: nothing to take.
    if (score && *score == RrScores::scoreOf(events, event, sheet, cell))
        return std::nullopt;
    Judged j;
    j.typed = score.value_or(QString());
    j.other = RrScores::scoreOf(events, event, sheet, RrScores::mirrorOf(cell));
    const QVariant& format =
        app_.session.entryFees().value(Rows::eventRow(event), EF::EventRoundFormat);
    const std::optional<int> games = RrScores::gamesFor(
        window_.drawArea->sheet(sheet)->gameSetText(),
        events.value(Rows::rrSheetRow(event, sheet), EV::RrSheetGameSet), format);
    j.verdict = RrScores::check(
        GameSet::formatCode(format), games, typed, j.other,
        app_.session.settings().allowed(TournamentSettings::AutoRoundRobinScore) && !holding_);
    if (j.verdict.kind == RrScores::Verdict::Kind::Fill)
        j.other = j.verdict.fill;
    j.match = matchOf(sheet, cell);
    j.complete = j.verdict.kind != RrScores::Verdict::Kind::Refuse && !j.typed.isEmpty() &&
                 !j.other.isEmpty();
    j.asks = j.complete &&
             app_.session.settings().allowed(TournamentSettings::WarnResultNotCalled) &&
             RrResults::unscheduled(events, j.match);
    return j;
}

void RoundRobinScoreEntry::take(int sheet, ScoreCell cell, const QString& typed) {
    const QScopedValueRollback<bool> busy(taking_, true);
    const int event = window_.shownRoundRobinEvent();
    if (!bothEntered(sheet, cell.position, RrScores::opponentOf(cell))) {
        showChange();
        return;
    }
    const std::optional<Judged> judged = judge(sheet, cell, typed);
    if (!judged)
        return;
    if (!chosen_ || chosen_->sheet != sheet ||
        (chosen_->cell != cell && chosen_->cell != RrScores::mirrorOf(cell)))
        chosen_ = Chosen{sheet, cell};

    // A refused score is told, and nothing is written: both cells show again
    // what they held, the refused one selected to be typed over.
    if (judged->verdict.kind == RrScores::Verdict::Kind::Refuse) {
        app_.dialogs().message(RrScores::refusalTitle(), judged->verdict.message,
                               Dialogs::Buttons::Ok, Dialogs::Icon::Information);
        showChange();
        if (QLineEdit* edit = cellOf(sheet, cell); edit && edit->hasFocus())
            edit->selectAll();
        return;
    }

    // A complete pair is a result: asked first, where that is wanted, for a
    // match neither called to a court nor played; Cancel empties both cells.
    QString typedScore = judged->typed;
    QString otherScore = judged->other;
    bool complete = judged->complete;
    if (judged->asks && !confirmedUnscheduled()) {
        typedScore.clear();
        otherScore.clear();
        complete = false;
        closeEntry();
    }

    // The sheet stored and the result recorded are actions of their own (a
    // failed recording leaves the score stored), written to the file in one
    // go with the colours and counts that follow from them.
    const ScoreCell mirror = RrScores::mirrorOf(cell);
    const RrCalls::RrMatch match = judged->match;
    const bool written = app_.guard(ChangeRoutine, [&] {
        const bool stored = app_.guard(ChangeRoutine, [&] {
            RrScores::storeScore(app_.session.events(), event, sheet, cell, typedScore);
            RrScores::storeScore(app_.session.events(), event, sheet, mirror, otherScore);
        });
        if (stored && complete) {
            closeEntry();
            app_.guard(ChangeRoutine,
                       [&] { RrResults::record(app_.session, match, app_.clock.time()); });
        } else if (stored && typedScore.isEmpty() != otherScore.isEmpty() && !pending()) {
            // Half a score keeps its match's entry open.
            openEntry();
        }
        showChange();
    });
    // Nothing of it reached the file: the sheets show what the file holds.
    if (!written)
        showChange();
}

void RoundRobinScoreEntry::onTypedWhereNoScoreGoes(int sheet, int position, int column) {
    if (window_.loading() || window_.shownRoundRobinEvent() == 0)
        return;
    QString why;
    if (position == 0)
        why = QStringLiteral("You cannot type a count back, it is added up from the scores in "
                             "its column.");
    else if (column == RrSheet::Columns)
        why = QStringLiteral("You cannot type a total, it is added up from the scores in its row.");
    else if (RrSheet::isDiagonal(position, column))
        why = QStringLiteral("You cannot have a score for an entry against itself.");
    else if (!bothEntered(sheet, position, RrScores::opponentOf({position, column})))
        why = QStringLiteral("You cannot have a score for a match without two entries.");
    else
        return;
    app_.dialogs().message(RrScores::refusalTitle(), why, Dialogs::Buttons::Ok,
                           Dialogs::Icon::Information);
}

bool RoundRobinScoreEntry::confirmedUnscheduled() {
    return app_.dialogs().message(
               QStringLiteral("Warning"),
               QStringLiteral("Are you sure,") + Dialogs::LineBreak +
                   QStringLiteral("This match was not sheduled or playing.") + Dialogs::LineBreak +
                   QStringLiteral("Press \"OK\" to save the score or \"Cancel\" to exit and clear "
                                  "score without saving."),
               Dialogs::Buttons::OkCancel, Dialogs::Icon::None) == Dialogs::Answer::Ok;
}

void RoundRobinScoreEntry::showChange() {
    window_.refreshRoundRobinDraw();
    // The chosen pair keeps its highlight while its entry is open.
    if (pending())
        colourPair(true);
}

// ---------------------------------------------------------------------------
// The sheet buttons

void RoundRobinScoreEntry::onSheetButtonPressed() {
    holding_ = true;
    holdTimer.start();
}

void RoundRobinScoreEntry::onHoldOver() {
    holding_ = false;
}

void RoundRobinScoreEntry::onCancelResultPressed(int sheet) {
    // Only the match chosen on this sheet.
    const int event = window_.shownRoundRobinEvent();
    if (!chosen_ || chosen_->sheet != sheet || event == 0)
        return;
    // A result already recorded is deleted only when the user says so.
    const ScoreCell cell = chosen_->cell;
    if (RrScores::played(app_.session.events(), event, sheet, cell.position,
                         RrScores::opponentOf(cell)) &&
        app_.dialogs().askBeforeLoss(
            QStringLiteral("Warning"),
            QStringLiteral("Are you sure,") + Dialogs::LineBreak +
                QStringLiteral("This will delete the result of the match already entered") +
                Dialogs::LineBreak +
                QStringLiteral("Press \"OK\" to delete the result or \"Cancel\" to exit without "
                               "deleting the result."),
            Dialogs::Buttons::OkCancel, Dialogs::Icon::None) != Dialogs::Answer::Ok)
        return;
    if (!chosen_ || chosen_->sheet != sheet)
        return;
    closeEntry();
    const RrCalls::RrMatch match = matchOf(sheet, chosen_->cell);
    app_.guard(RrSheetButtonRoutine, [&] { RrResults::cancel(app_.session, match); });
    showChange();
}
