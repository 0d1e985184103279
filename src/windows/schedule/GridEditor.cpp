// The work on the schedule grids beyond their highlight.

#include "windows/schedule/GridEditor.h"

#include "shell/App.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/schedule/EventChoice.h"
#include "tournament/schedule/KnockoutOrder.h"
#include "tournament/schedule/MatchDetails.h"
#include "tournament/schedule/PlayedMarks.h"
#include "tournament/schedule/ScheduleColours.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/schedule/SelectionList.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/DropCombo.h"
#include "ui/PacedProgress.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/GridHighlighter.h"
#include "windows/schedule/ManualScheduleTab.h"
#include "windows/schedule/ManualSelectionDialog.h"
#include "windows/schedule/ScheduleGridModel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace {
// Back colour of the picked cell while its match is being dragged.
constexpr qint64 CellDragColour = 0xFBAEFD;
// Milliseconds the details timer runs after a double-click.
constexpr int DetailsMs = 2000;
} // namespace

GridEditor::GridEditor(App& app, ScheduleWindow& window) : app_(app), w_(window) {
    detailsTimer.setSingleShot(true);
    detailsTimer.setInterval(DetailsMs);
}

// Only the flags and captions are set here; the texts of the grids are not rewritten, which is the
// work of showOrHidePlayed.
void GridEditor::reset() {
    playedShownAuto_ = true;
    playedShownManual_ = true;
    w_.autoTab->showPlayedCaption(true);
    w_.manualTab->showPlayedCaption(true);
    dragging_ = false;
    pressText_.clear();
}

ScheduleGrid* GridEditor::gridOf(bool manual) const {
    return manual ? w_.manualTab->grid : w_.autoTab->grid;
}

// Turns a grid row into its record in the schedule table, where both schedules are kept. Row 0 is
// the heading, so matches start at row 1.
int GridEditor::recordOf(bool manual, int row) const {
    return manual ? Rows::schManualRow(row) : Rows::schAutoRow(row);
}

// While no players are loaded the highlighter is asked to check them first, except when the window
// reports doingMulti. Changes to a grid's matches end here so that its colours fit the new texts.
void GridEditor::reapply(bool manual) {
    if (app_.session.players().rowCount() == 0 && !w_.doingMulti())
        w_.highlighter->checkPlayers();
    w_.highlighter->reapply(manual ? GridHighlighter::Which::Manual
                                   : GridHighlighter::Which::Automatic);
}

// ---------------------------------------------------------------------------
// Moving and exchanging matches in a grid

void GridEditor::onPressed(bool manual, Qt::MouseButton button, ScheduleGrid::Spot at) {
    // Done before any cell is read, so the press works on the grid as it stands afterwards.
    if (!manual)
        w_.closeSavedSchedules();
    ScheduleGridModel* cells = gridOf(manual)->cells();
    app_.quietly([&] {
        // The set-up option is read afresh at every press.
        orderCheck_ = app_.session.settings().allowed(TournamentSettings::OrderCheckOnMoves);
    });
    // With played matches hidden no drag starts. Only the pressed cell's text is kept, for
    // refuseWhileHidden to compare at the release.
    if (!playedShown(manual)) {
        pressText_ = cells->text(at.row, at.column);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    dragging_ = false;
    fromRow_ = at.row;
    fromColumn_ = at.column;
    if (at.row < 0 || at.column < 0)
        return;
    // Must be read before the drag colour is set below: onReleased gives this colour back to the
    // picked cell.
    fromBack_ = cells->style(at.row, at.column).back;
    // The heading row and the time slot column hold no matches, so nothing can be picked up there.
    if (at.row == 0 || at.column == 0)
        return;
    dragging_ = true;
    // The drag's fields are shared by both grids, so the grid it began in is kept for the release
    // to check.
    dragManual_ = manual;
    fromText_ = cells->text(at.row, at.column);
    // The whole style is copied and only its back changed, which keeps the cell's other style
    // values.
    ScheduleGridModel::CellStyle style = cells->style(at.row, at.column);
    style.back = CellDragColour;
    cells->setStyle(at.row, at.column, style);
    gridOf(manual)->viewport()->setCursor(Qt::DragMoveCursor);
}

// Tells a plain click from an attempted move by the texts alone: released on the cell that was
// pressed, the texts are equal and nothing is said. Two empty cells also compare equal and stay
// silent.
void GridEditor::refuseWhileHidden(bool manual, ScheduleGrid::Spot at) {
    if (gridOf(manual)->cells()->text(at.row, at.column) != pressText_)
        app_.dialogs().message(
            QStringLiteral("Not Allowed"),
            QStringLiteral("You cannot move/exchange scheduled matches while the played matches "
                           "are hidden.\nLeft click the \"Show Played\" and then move/exchange "
                           "scheduled matches."),
            Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
}

// Ends a drag in one of three ways: dropped without effect, refused because of the knock-out
// order, or carried out as an exchange of two cells. The order is judged first on an imagined
// grid, then the table is written, and the grid's texts follow only when that succeeded.
void GridEditor::onReleased(bool manual, Qt::MouseButton button, ScheduleGrid::Spot at) {
    if (!playedShown(manual)) {
        refuseWhileHidden(manual, at);
        return;
    }
    ScheduleGrid* grid = gridOf(manual);
    ScheduleGridModel* cells = grid->cells();
    grid->viewport()->unsetCursor();
    // A release that belongs to no drag, or to a drag begun in the other grid, moves nothing.
    if (button != Qt::LeftButton || !dragging_ || dragManual_ != manual)
        return;
    // Released past the last row or column: the picked cell keeps its drag
    // colour until the grid is next coloured.
    if (at.row < 0 || at.column < 0) {
        dragging_ = false;
        return;
    }
    // Cleared before any message is shown, so that a further release finds no drag to finish.
    dragging_ = false;
    auto restorePicked = [&] {
        ScheduleGridModel::CellStyle style = cells->style(fromRow_, fromColumn_);
        style.back = fromBack_;
        cells->setStyle(fromRow_, fromColumn_, style);
    };
    if (at.row == 0 || at.column == 0) {
        restorePicked();
        return;
    }
    // May be empty: the exchange below then becomes a plain move, with the empty text written to
    // the cell the match came from.
    const QString toText = cells->text(at.row, at.column);
    const int fromRow = fromRow_;
    const int fromColumn = fromColumn_;
    const QString fromText = fromText_;
    // The order judged on the grid as the move would leave it, before
    // anything is written.
    auto shownAfter = [&](int r, int c) {
        // Dragging E01-R1-M01 from row 2, column 1 to row 5, column 3 makes this answer E01-R1-M01
        // for (5, 3) and the former text of (5, 3) for (2, 1); other cells answer as they stand.
        if (r == at.row && c == at.column)
            return fromText;
        if (r == fromRow && c == fromColumn)
            return toText;
        return cells->text(r, c);
    };
    // The counts passed leave out the heading row and the time slot column, hence the - 1 on both.
    const KnockoutOrder::MoveOutcome order = KnockoutOrder::checkMove(
        shownAfter, cells->gridRows() - 1, cells->gridColumns() - 1, fromText, fromRow, fromColumn,
        toText, at.row, at.column, orderCheck_);
    if (order.refused) {
        // Only the colour has to be undone, since neither the table nor a grid text has been
        // changed yet.
        restorePicked();
        for (const auto& p : order.paint) {
            // The cells in conflict where their matches stand now: the move
            // is not made.
            int r = p.row;
            int c = p.court;
            if (r == at.row && c == at.column) {
                // The places in paint belong to the imagined grid, so the two exchanged cells are
                // swapped back. With a drag from (2, 1) to (5, 3), a conflict reported at (5, 3)
                // is painted at (2, 1), where that match still stands.
                r = fromRow;
                c = fromColumn;
            } else if (r == fromRow && c == fromColumn) {
                r = at.row;
                c = at.column;
            }
            ScheduleGridModel::CellStyle style = cells->style(r, c);
            style.back = ScheduleColours::ConflictBack;
            cells->setStyle(r, c, style);
        }
        // The conflicting cells are coloured before the message, which refers to them as red; the
        // grid is highlighted again only after it.
        app_.dialogs().message(
            QStringLiteral("Not Allowed"),
            QStringLiteral("You cannot play this match at this time.\nOne of the matches that you "
                           "are moving is timed to play before another match\nwhich must be "
                           "played before the moved matches playing time.\nConflicting Matches "
                           "include   %1   and   %2   in RED\nThe change will be reversed.")
                .arg(order.moved, order.conflicting),
            Dialogs::Buttons::Ok);
    } else {
        const QString routine = manual ? QStringLiteral("PreShed VSGridM MouseUp Routine.")
                                       : QStringLiteral("PreShed VSGrid MouseUp Routine.");
        const bool done = w_.act(routine, [&] {
            Table& sch = app_.session.schedule();
            const int fromRecord = recordOf(manual, fromRow);
            const int toRecord = recordOf(manual, at.row);
            // Both players' codes are read before the first write. Read later, one of them would
            // already be overwritten and the same players would end up in both cells. They have to
            // travel with the match, as its details are built from them.
            const QVariant fromPlayers = sch.value(fromRecord, Rows::schPlayersField(fromColumn));
            const QVariant toPlayers = sch.value(toRecord, Rows::schPlayersField(at.column));
            sch.set(toRecord, Rows::schCourtField(at.column), fromText);
            sch.set(toRecord, Rows::schPlayersField(at.column), fromPlayers);
            sch.set(fromRecord, Rows::schCourtField(fromColumn), toText);
            sch.set(fromRecord, Rows::schPlayersField(fromColumn), toPlayers);
        });
        // When the writing failed the grid's texts are left as they were, so they do not show a
        // move that was not stored.
        if (!done)
            return;
        cells->setText(at.row, at.column, fromText);
        cells->setText(fromRow, fromColumn, toText);
        // Both cells take the back colour the picked cell had before the drag, which removes the
        // drag colour; the highlight is then applied again over the new texts.
        for (const auto& [r, c] : {std::pair{at.row, at.column}, std::pair{fromRow, fromColumn}}) {
            ScheduleGridModel::CellStyle style = cells->style(r, c);
            style.back = fromBack_;
            cells->setStyle(r, c, style);
        }
    }
    reapply(manual);
    if (manual) {
        fromText_.clear();
        pressText_.clear();
    }
}

void GridEditor::onHovered(bool manual, ScheduleGrid::Spot at) {
    ScheduleGrid* grid = gridOf(manual);
    // Tested before the negative places: the headings clear the tip, whereas a spot outside the
    // cells leaves it as it was.
    if (at.row == 0 || at.column == 0) {
        grid->setToolTip(QString());
        return;
    }
    if (at.row < 0 || at.column < 0)
        return;
    const QString text = grid->cells()->text(at.row, at.column);
    if (text.isEmpty()) {
        grid->setToolTip(QString());
        return;
    }
    // The two digits after the first letter are the event's number: "E02-R1-M01" gives "02", so 2.
    // Text that is no number gives 0, which the range test below turns into an empty tip.
    const int event = text.mid(1, 2).toInt();
    const Table& fees = app_.session.entryFees();
    grid->setToolTip(event >= 1 && event <= Rows::MaxEvents
                         ? fees.text(Rows::eventRow(event), EF::EventName)
                         : QString());
}

// ---------------------------------------------------------------------------
// The details of a match

void GridEditor::onClicked(bool manual) {
    w_.hideDetails();
    if (!manual)
        w_.closeSavedSchedules();
}

void GridEditor::onDoubleClicked(bool manual, ScheduleGrid::Spot at) {
    // One test covers both the headings (0) and a spot outside the cells (negative).
    if (at.row <= 0 || at.column <= 0)
        return;
    ScheduleGridModel* cells = gridOf(manual)->cells();
    const QString text = cells->text(at.row, at.column);
    if (text.isEmpty())
        return;
    if (!manual)
        w_.closeSavedSchedules();
    QPlainTextEdit* details = w_.detailsBox();
    details->show();
    details->raise();
    // Starting a running timer begins its time again, so a second double-click gets the full two
    // seconds.
    detailsTimer.start(DetailsMs);
    const Session& s = app_.session;
    const PlayerIndex players(s.players());
    // The match text comes from the grid but its players' code from the table, as the grid shows
    // only the match.
    const QString code =
        s.schedule().text(recordOf(manual, at.row), Rows::schPlayersField(at.column));
    details->setPlainText(MatchDetails::text(s.entryFees(), players, text, code)
                              .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// ---------------------------------------------------------------------------
// Placing a match dragged from the list

void GridEditor::onListDropped(int pickRow, int pickColumn, const QPoint& globalPos) {
    ScheduleGrid* grid = w_.manualTab->grid;
    // Only a drop on the grid in sight places the match: released over the
    // list itself (a click that picks), or over a window or panel lying on
    // the grid, it stays in the list.
    const QWidget* under = QApplication::widgetAt(globalPos);
    // widgetAt gives null where no widget of this program lies. The viewport itself or a child of
    // it counts as the grid.
    if (!under || (under != grid->viewport() && !grid->viewport()->isAncestorOf(under)))
        return;
    placeFromList(pickRow, pickColumn, grid->spotAtGlobal(globalPos));
}

void GridEditor::onListEntered(int pickRow, int pickColumn) {
    ScheduleGrid* grid = w_.manualTab->grid;
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid())
        return;
    // The current index counts rows from the first one under the heading, while a spot counts the
    // heading as row 0: index row 0 becomes spot row 1. Columns are the same in both, so a current
    // cell in the time slot column is turned down by placeFromList.
    placeFromList(pickRow, pickColumn, {current.row() + 1, current.column()});
}

// Shared by the drop and the Enter key, so both follow the same checks. Each check returns before
// anything is written, leaving the match in the list.
void GridEditor::placeFromList(int pickRow, int pickColumn, ScheduleGrid::Spot at) {
    ScheduleGrid* grid = w_.manualTab->grid;
    if (at.row <= 0 || at.column <= 0)
        return;
    Table& sch = app_.session.schedule();
    // The record is compared with the table's size before its fields are read, as the grid may
    // have more rows than the table has records.
    const int record = Rows::schManualRow(at.row);
    // A cell is taken when the table holds a match there, shown or hidden.
    if (record >= sch.rowCount() || !sch.isEmpty(record, Rows::schCourtField(at.column)) ||
        !sch.isEmpty(record, Rows::schPlayersField(at.column)))
        return;
    // The match and its players are read from the same record of the table, PlayersOffset fields
    // apart, and not from the texts the list shows.
    const int listRecord = SelectionList::record(pickRow);
    const QString match = sch.text(listRecord, pickColumn);
    const QString players = sch.text(listRecord, pickColumn + SelectionList::PlayersOffset);
    const auto code = MatchCodes::parse(match);
    // An entry that does not read as a match code cannot be placed.
    if (!code)
        return;
    // Only knock-out matches depend on earlier ones here; a match of another kind may go into any
    // free cell.
    if (code->kind == MatchCodes::MatchCode::Knockout) {
        const int courts = grid->cells()->gridColumns() - 1;
        // The order is judged on the table's records instead of the grid's texts, because played
        // matches may be hidden in the grid and still count.
        const GridCells manual(sch, Rows::schManualRow(0), w_.manualTab->manualRows(), courts);
        if (KnockoutOrder::dropRefused(manual, *code, at.row)) {
            app_.dialogs().message(
                QStringLiteral("Not Allowed"),
                QStringLiteral("You cannot play this match at this time.\nThe match that you are "
                               "placing is timed to play before or at the same time\nas another "
                               "match which must be played before the match you are placing.\n"
                               "The placeing of the match will be cancelled."),
                Dialogs::Buttons::Ok);
            return;
        }
    }
    // Writing the cell and taking the match off the list belong together: with only the first
    // done, the same match could be placed twice.
    const bool done = w_.act(QStringLiteral("manselect VSGridMS MouseUp Routine."), [&] {
        sch.set(record, Rows::schCourtField(at.column), match);
        sch.set(record, Rows::schPlayersField(at.column), players);
        SelectionList::take(sch, pickRow, pickColumn);
    });
    if (!done)
        return;
    // The grid and the list are brought in line by hand, one cell each, so neither has to be
    // filled again.
    grid->cells()->setText(at.row, at.column, match);
    w_.manualSelection()->cells()->setText(pickRow, pickColumn, QString());
    // The re-highlight ends with the clash and waiting marks.
    reapply(true);
}

// ---------------------------------------------------------------------------
// Played marks and played matches hidden

void GridEditor::updatePlayedMarks() {
    Session& s = app_.session;
    for (const bool manual : {false, true}) {
        ScheduleGridModel* cells = gridOf(manual)->cells();
        // The update starts from the record of the heading row, and the counts leave the headings
        // out. What comes back are the changed cells, so the others are not touched.
        const auto changes = PlayedMarks::update(s.schedule(), s.events(), recordOf(manual, 0),
                                                 cells->gridRows() - 1, cells->gridColumns() - 1);
        for (const PlayedMarks::Change& c : changes) {
            const auto code = MatchCodes::parse(c.text);
            // In the automatic grid a round-robin match newly played stays
            // hidden while played matches are.
            const bool hide = !manual && !playedShownAuto_ && code && code->played &&
                              code->kind == MatchCodes::MatchCode::RoundRobin;
            // Hiding empties only the grid's cell; the table keeps the code, from which
            // showOrHidePlayed can bring it back.
            cells->setText(c.row, c.court, hide ? QString() : c.text);
        }
    }
}

// The table is the source in both directions: showing copies its codes into cells that differ,
// hiding empties the cells whose code carries a played mark. Unplayed matches stay as they are
// when hiding.
void GridEditor::showOrHidePlayed(bool manual) {
    const Table& sch = app_.session.schedule();
    ScheduleGridModel* cells = gridOf(manual)->cells();
    const bool shown = playedShown(manual);
    for (int r = 1; r < cells->gridRows(); ++r) {
        const int record = recordOf(manual, r);
        // Records rise with the rows, so once one lies past the table's end the later ones do too.
        if (record >= sch.rowCount())
            break;
        for (int c = 1; c < cells->gridColumns(); ++c) {
            const QString code = sch.text(record, Rows::schCourtField(c));
            if (shown) {
                if (cells->text(r, c) != code)
                    cells->setText(r, c, code);
            } else if (PlayedMarks::carriesMark(code)) {
                cells->setText(r, c, QString());
                // The emptied cell also loses both of its colours, or the highlight of the hidden
                // match would still mark its place.
                if (auto* st = cells->editableStyle(r, c)) {
                    st->back = ScheduleColours::CellBack;
                    st->flood = ScheduleColours::CellBack;
                }
            }
        }
    }
    // The styles above were edited in place, so the model is told once after the loops and not for
    // each cell.
    cells->stylesChanged();
    // The re-highlight ends with the clash and waiting marks.
    reapply(manual);
}

void GridEditor::onPlayedButtonClicked(bool manual) {
    // A reference, so that the flip reaches the member. It must come before showOrHidePlayed,
    // which reads the flag through playedShown.
    bool& shown = manual ? playedShownManual_ : playedShownAuto_;
    shown = !shown;
    (manual ? static_cast<ScheduleGridTab*>(w_.manualTab) : w_.autoTab)->showPlayedCaption(shown);
    app_.guard(manual ? QStringLiteral("PreShed P3 Click  Routine.")
                      : QStringLiteral("PreShed HidePlayeda Routine."),
               [&] { showOrHidePlayed(manual); });
    // The manual grid has had its highlight applied again by showOrHidePlayed; this is the
    // automatic grid's turn.
    if (manual)
        reapply(false);
}

void GridEditor::onSelectionButtonClicked() {
    showSelection(!w_.manualTab->selectionShown());
    reapply(false);
}

// ---------------------------------------------------------------------------
// The event choice and the list of matches to place

void GridEditor::fillEventChoice() {
    const QStringList entries =
        EventChoice::fill(app_.session.schedule(), app_.session.settings().eventCount(),
                          w_.setup->selection().selected, w_.setup->eventTable());
    w_.manualTab->fillEventChoice(entries);
}

void GridEditor::fillSelectionList() {
    Session& s = app_.session;
    // Runs before the test below, so fill is called even when there is no window to show its
    // result in.
    const SelectionList::Shown shown = SelectionList::fill(s.schedule(), s.entryFees(), s.events(),
                                                           w_.manualTab->chosenEventIndex());
    // The list's window is made when the manual tab first shows, and filled
    // then.
    if (!w_.manualSelectionMade() && w_.tabs->currentIndex() != ScheduleWindow::ManualPage)
        return;
    ManualSelectionDialog* dialog = w_.manualSelection();
    dialog->showCaption(shown.caption);
    ScheduleGridModel* cells = dialog->cells();
    if (shown.none) {
        cells->setSize(SelectionList::Rows + 1, SelectionList::Columns);
        return;
    }
    for (int c = 0; c < SelectionList::Columns; ++c) {
        cells->setText(0, c, shown.titles[static_cast<size_t>(c)]);
        // Row 0 of the list carries the titles, so the entries shown start at index 1.
        for (int r = 1; r <= SelectionList::Rows; ++r)
            cells->setText(r, c,
                           shown.entries[static_cast<size_t>(r)][static_cast<size_t>(c)].shown());
    }
}

void GridEditor::onEventChosen() {
    chooseEvent(true);
}

// Stores the choice, fills the list for it, and then sets the list's window and the highlight. The
// result of act is not used, so these last two steps are taken either way.
void GridEditor::chooseEvent(bool show) {
    w_.act(QStringLiteral("PreShed C3_Click  Routine."), [&] {
        EventChoice::storeChoice(app_.session.schedule(), w_.manualTab->chosenEventIndex());
        fillSelectionList();
    });
    showSelection(show);
    reapply(true);
}

void GridEditor::showSelection(bool shown) {
    // A request to hide must not create the window just to hide it. The button's caption is set in
    // both cases.
    if (shown || w_.manualSelectionMade())
        w_.manualSelection()->setVisible(shown);
    w_.manualTab->showSelectionCaption(shown);
}

// ---------------------------------------------------------------------------
// Clearing the manual schedule

void GridEditor::onClearClicked() {
    // The question comes first: without a yes nothing has been touched, not even the progress bar.
    if (!w_.confirmClearSchedules(
            QStringLiteral("It clears the manual schedule and its list of matches to place by "
                           "hand; the automatic schedule and the saved schedules stay.")))
        return;
    QProgressBar* progress = w_.manualTab->clearProgress;
    progress->setRange(1, 370);
    progress->setValue(20);
    progress->show();
    PacedProgress paced(progress);
    const bool done = w_.act(QStringLiteral("PreShed ClearMan Click  Routine."), [&] {
        Table& sch = app_.session.schedule();
        // The lists of manual placement emptied.
        for (int record = SelectionList::TitleRecord; record < 660 && record < sch.rowCount();
             ++record) {
            std::vector<QVariant> values = sch.rowValues(record);
            // The row is read, changed and written back whole, so fields after 25 keep their
            // values. The cleared fields become the number 0, not empty, and a record must have at
            // least 26 fields.
            for (int f = 0; f <= 25; ++f)
                values[static_cast<size_t>(f)] = 0;
            sch.setRow(record, values);
            // One step for each record, held at the top of the bar's range: from 20 it reaches 370
            // after 350 records and then stays there.
            paced.setValue(std::min(progress->value() + 1, 370));
        }
        // The manual grid set up afresh, empty, with the courts of the
        // automatic schedule; then the event choice before the list that
        // reads it.
        w_.setUpManualGrid(w_.manualTab->manualRows());
        fillEventChoice();
        // Index 0 is the "None" at the head of the new choice. It is stored before the list is
        // filled, so that no event chosen earlier lingers in the table.
        EventChoice::storeChoice(sch, 0);
        fillSelectionList();
    });
    // Done before the result is tested, so the bar returns to its start after a failure too.
    PacedProgress::setQuietly(progress, progress->minimum());
    if (!done)
        return;
    w_.showGrids();
    showSelection(true);
    reapply(true);
}
