/*
 * Turns the choice in a highlight list into painted cells on a schedule grid, with a count of
 * matches and the events of a found player. Both onPicked and reapply go through run, which clears
 * the old marks, has ScheduleHighlight work out the cells, paints them and then has the clash and
 * waiting marks laid on top. That order matters, because check looks at the background already in
 * a cell to decide how to draw a waiting match. chosen_ keeps the row to apply again for each
 * list, and checkDue_ puts off the marks of a grid whose tab is not in front.
 */
#include "windows/schedule/GridHighlighter.h"

#include "shell/App.h"
#include "tournament/players/Namesakes.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/schedule/ClashCheck.h"
#include "tournament/schedule/ScheduleColours.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/schedule/UnplacedMatches.h"
#include "tournament/store/Rows.h"
#include "ui/DropCombo.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/GridEditor.h"
#include "windows/schedule/HighlightListModel.h"
#include "windows/schedule/ManualScheduleTab.h"
#include "windows/schedule/ManualSelectionDialog.h"
#include "windows/schedule/ScheduleGrid.h"
#include "windows/schedule/ScheduleGridModel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"

namespace {

// What the list's box shows for a chosen entry: a sheet reads event then
// sheet, anything else its second column before its first.
QString boxTextOf(const HighlightLists::Item& item) {
    // The text decides, not the item's kind: first "A" with second "Sheet 2" reads "A  Sheet 2",
    // while first "A" with second "B" reads "B  A", passed through withMark.
    if (item.second.contains(QStringLiteral("Sheet")))
        return item.first + QStringLiteral("  ") + item.second;
    return Namesakes::withMark(item.second + QStringLiteral("  ") + item.first, item.mark);
}

// Sets only the background and flood, since text colour and bold belong to check. A cell without
// an editable style is skipped. The views are not told here, so the caller follows with
// stylesChanged.
void applyPaints(ScheduleGridModel* cells, const std::vector<ScheduleHighlight::Paint>& paints) {
    for (const auto& p : paints)
        if (ScheduleGridModel::CellStyle* s = cells->editableStyle(p.row, p.column)) {
            s->back = p.back;
            s->flood = p.flood;
            s->floodPercent = p.floodPercent;
        }
}

} // namespace

GridHighlighter::GridHighlighter(App& app, ScheduleWindow& window) : app_(app), w_(window) {}

// Row 0 stands for no highlight in each list. Checks still due are left as they are.
void GridHighlighter::reset() {
    for (auto& grid : chosen_)
        grid[0] = grid[1] = 0;
}

// The chosen items are copied before the refill, as setItems replaces the vector that item()
// points into. Only the remembered rows change here; the boxes themselves move when reapply next
// runs.
void GridHighlighter::keepChoicesThrough(const std::function<void()>& refill) {
    const auto modelOf = [this](bool multi) {
        return multi ? w_.multiEventItems : w_.highlightItems;
    };
    std::optional<HighlightLists::Item> kept[2][2];
    for (int grid = 0; grid < 2; ++grid)
        for (int multi = 0; multi < 2; ++multi)
            if (const HighlightLists::Item* item = modelOf(multi)->item(chosen_[grid][multi]))
                kept[grid][multi] = *item;
    refill();
    for (int grid = 0; grid < 2; ++grid)
        for (int multi = 0; multi < 2; ++multi) {
            int& chosen = chosen_[grid][multi];
            chosen = 0;
            const std::optional<HighlightLists::Item>& was = kept[grid][multi];
            if (!was)
                continue;
            const std::vector<HighlightLists::Item>& items = modelOf(multi)->items();
            // Matched by what the item names, not by its row or text: an event that moved from row
            // 5 to row 7 is remembered as 7. The first match wins, and without one the row stays
            // 0.
            for (size_t k = 0; k < items.size(); ++k)
                if (items[k].kind == was->kind && items[k].event == was->event &&
                    items[k].sheet == was->sheet && items[k].player == was->player) {
                    chosen = static_cast<int>(k);
                    break;
                }
        }
}

int GridHighlighter::remembered(Which grid, bool multi) const {
    return chosen_[grid == Which::Manual][multi];
}

DropCombo* GridHighlighter::listOf(Which grid, bool multi) const {
    // The casts give both branches one common type, which the two tab classes lack between them.
    const ScheduleGridTab* tab = grid == Which::Automatic
                                     ? static_cast<const ScheduleGridTab*>(w_.autoTab)
                                     : static_cast<const ScheduleGridTab*>(w_.manualTab);
    return tab->highlightListFor(multi);
}

// The -1 tells run to take the entry the list already stands on.
void GridHighlighter::onPicked(Which grid, bool multi) {
    // What the user picked is brought into sight: the grid scrolls to its
    // first highlighted match.
    const std::optional<GridCells::Place> first = run(grid, multi, -1);
    if (first) {
        ScheduleGrid* view = grid == Which::Manual ? w_.manualTab->grid : w_.autoTab->grid;
        view->showCell(first->row, first->court);
    }
}

void GridHighlighter::reapply(Which grid) {
    // Run by code after the grids changed, from handlers of their own: the
    // schedule is read under the window's guard, as the list's pick reads it.
    app_.guardHandler(grid == Which::Manual ? QStringLiteral("PreShed C2_Click  Routine.")
                                            : QStringLiteral("PreShed C1_Click  Routine."),
                      [&] {
                          // The place that run returns is dropped on purpose: only a pick by the
                          // user scrolls the grid.
                          const bool multi = w_.doingMulti();
                          run(grid, multi, chosen_[grid == Which::Manual][multi]);
                      });
}

// With reselect at 0 or more the list is first moved to that row; a negative value leaves it where
// it is. The row used is stored in chosen_ before anything is painted. Returns nothing when no
// cell was painted, when the player is missing or when there are no players to list.
std::optional<GridCells::Place> GridHighlighter::run(Which grid, bool multi, int reselect) {
    Session& s = app_.session;
    const bool manual = grid == Which::Manual;
    // The normal lists do nothing without players.
    if (!multi && s.players().rowCount() == 0)
        return std::nullopt;
    DropCombo* list = listOf(grid, multi);
    // A remembered row past the end of a list that has become shorter deselects, and the next step
    // turns that into row 0. With 8 entries, row 7 is kept and row 8 ends as 0.
    if (reselect >= 0)
        list->setCurrentIndex(reselect < list->count() ? reselect : -1);
    const int index = std::max(list->currentIndex(), 0);
    int& chosen = chosen_[manual][multi];
    chosen = index;
    const HighlightListModel* model = multi ? w_.multiEventItems : w_.highlightItems;
    const HighlightLists::Item* item = model->item(index);
    // An empty item stands in when the model has no such row, so that the rest runs without a null
    // check. It must live as long as the reference to it.
    const HighlightLists::Item none;
    const HighlightLists::Item& what = item ? *item : none;
    list->setBoxText(boxTextOf(what));

    const ScheduleSettings::GridSizes sizes = ScheduleSettings::gridSizes(s.schedule());
    ScheduleGrid* view = manual ? w_.manualTab->grid : w_.autoTab->grid;
    ScheduleGridModel* cells = view->cells();
    const int rows = manual ? sizes.manualRows : sizes.autoRows;
    cells->clearMarks(rows, sizes.courts);
    // The list to place by hand, once made (its first showing fills it
    // with no highlight, as a choice can only be made where it shows).
    ManualSelectionDialog* selection =
        manual && w_.manualSelectionMade() ? w_.manualSelection() : nullptr;
    if (selection)
        selection->cells()->clearMarks(SelectionList::Rows, SelectionList::Columns - 1);
    // The list's first column is column 0.
    if (selection)
        for (int r = 1; r <= SelectionList::Rows; ++r)
            if (auto* st = selection->cells()->editableStyle(r, 0)) {
                // In the grids the courts begin at column 1, but here column 0 holds matches too,
                // so it gets its plain colours back separately.
                st->back = ScheduleColours::CellBack;
                st->flood = ScheduleColours::CellBack;
                st->floodPercent = 0;
            }

    // Column 0 of the model is no court, hence the minus one: with 12 courts set but 11 columns in
    // the model, 10 courts are read.
    const GridCells gridCells(s.schedule(), manual ? Rows::schManualRow(0) : Rows::schAutoRow(0),
                              rows, std::min(sizes.courts, cells->gridColumns() - 1));
    const SelectionList::Entries entries =
        selection ? SelectionList::read(s.schedule()) : SelectionList::Entries{};
    const PlayerIndex index_(s.players());
    // The inputs hold pointers to locals such as gridCells, entries and index_, so these have to
    // stay alive until ScheduleHighlight::run returns.
    ScheduleHighlight::Inputs in;
    in.item = what;
    in.grid = &gridCells;
    // Whether a cell shows something is asked of the model on screen, while the cells themselves
    // are read from the schedule.
    in.gridShown = [cells](int r, int c) { return !cells->text(r, c).isEmpty(); };
    if (selection) {
        const ScheduleGridModel* listCells = selection->cells();
        in.list = &entries;
        in.listShown = [listCells](int r, int c) { return !listCells->text(r, c).isEmpty(); };
    }
    in.everyChainInList = multi;
    in.chain = manual ? ScheduleHighlight::Chain::FromDraws : ScheduleHighlight::Chain::FromGrid;
    in.entryFees = &s.entryFees();
    in.events = &s.events();
    in.players = &index_;
    const SchedulingList::List& order = w_.setup->schedulingList();
    in.order = &order;
    in.eventCount = app_.session.settings().eventCount();
    in.selected = w_.setup->selection().selected;
    in.eventTable = &w_.setup->eventTable();
    const ScheduleHighlight::Result result = ScheduleHighlight::run(in);

    ScheduleGridTab* tab = manual ? static_cast<ScheduleGridTab*>(w_.manualTab)
                                  : static_cast<ScheduleGridTab*>(w_.autoTab);
    // Nothing is painted for a missing player, but the old marks are already cleared, so the views
    // still have to be told. The clash marks are laid again too, with both grids read afresh.
    if (result.playerMissing) {
        app_.dialogs().message(QStringLiteral("Not Player Found"),
                               QStringLiteral("Cannot find the players name In the database."),
                               Dialogs::Buttons::OkCancel);
        if (list->count() > 0)
            list->setCurrentIndex(0);
        list->setBoxText(QString());
        cells->stylesChanged();
        if (selection)
            selection->cells()->stylesChanged();
        checkPlayers();
        return std::nullopt;
    }
    applyPaints(cells, result.grid);
    cells->stylesChanged();
    if (selection) {
        applyPaints(selection->cells(), result.list);
        selection->cells()->stylesChanged();
    }
    QString events;
    // Without a player found the text stays empty, which also replaces that of an earlier choice.
    if (result.playerFound)
        events =
            ScheduleHighlight::playerEventsText(s.players(), index_.rowOf(what.player),
                                                app_.session.settings().eventCount(), in.selected);
    QString counted;
    // Row 0 is no highlight and shows no count.
    if (index != 0) {
        counted = QString::number(result.count);
        // An event or sheet some of whose matches to play the compiled grid
        // lacks (a late entry's, until the next compile): how many it holds
        // of them. The manual grid fills by hand, and counts what it holds.
        if (!manual &&
            (what.kind == HighlightLists::Item::Event || what.kind == HighlightLists::Item::Sheet))
            if (const int missing = UnplacedMatches::count(
                    {&gridCells}, s.entryFees(), s.events(), what.event,
                    what.kind == HighlightLists::Item::Sheet ? what.sheet : 0);
                missing > 0)
                counted += QStringLiteral(" of %1").arg(result.count + missing);
        // With 12 matches highlighted and 3 missing from the automatic grid, the text reads "12 of
        // 15 MATCHES"; with none missing it is "12 MATCHES".
        counted += QStringLiteral(" MATCHES");
    }
    tab->showHighlightInfo(counted, events);
    // Must follow the painting. Only the grid just highlighted has its cells at hand; the other
    // gets null and is read by check if its tab is in front.
    checkPlayers(manual ? nullptr : &gridCells, manual ? &gridCells : nullptr);
    // The paints are not taken to be in order, so the smallest pair of row and column is sought:
    // row 3, court 5 comes before row 4, court 1.
    std::optional<GridCells::Place> first;
    for (const ScheduleHighlight::Paint& p : result.grid)
        if (!first || std::pair(p.row, p.column) < std::pair(first->row, first->court))
            first = GridCells::Place{p.row, p.column};
    return first;
}

void GridHighlighter::checkPlayers(const GridCells* automatic, const GridCells* manual) {
    checkAutomaticPlayers(automatic);
    checkManualPlayers(manual);
}

// Asking also records the answer: the check becomes due when the tab is behind, and is no longer
// due when it is in front.
bool GridHighlighter::inFront(Which grid) {
    const int page = grid == Which::Manual ? ScheduleWindow::ManualPage : ScheduleWindow::AutoPage;
    bool& due = checkDue_[grid == Which::Manual];
    due = w_.tabs->currentIndex() != page;
    return !due;
}

// To be called once the tab widget has moved to the page. Before that, inFront would find another
// page current and leave the check due.
void GridHighlighter::checkWhenShown(Which grid) {
    if (!checkDue_[grid == Which::Manual])
        return;
    if (grid == Which::Manual)
        checkManualPlayers(nullptr);
    else
        checkAutomaticPlayers(nullptr);
}

void GridHighlighter::checkAutomaticPlayers(const GridCells* automatic) {
    // The automatic grid's check ignores its errors; the manual grid's
    // tells them.
    if (!inFront(Which::Automatic))
        return;
    app_.quietHandler([&] {
        const ScheduleSettings::GridSizes sizes =
            ScheduleSettings::gridSizes(app_.session.schedule());
        check(w_.autoTab->grid, Rows::schAutoRow(0), sizes.autoRows, w_.editor->playedShown(false),
              automatic);
    });
}

void GridHighlighter::checkManualPlayers(const GridCells* manual) {
    if (!inFront(Which::Manual))
        return;
    app_.guardHandler(QStringLiteral("PreShed CheckPlayersM Routine."), [&] {
        // The row count comes from the tab's box here, not from the stored sizes that run uses.
        // Should they differ, check reads the cells again.
        check(w_.manualTab->grid, Rows::schManualRow(0), w_.manualTab->manualRows(),
              w_.editor->playedShown(true), manual);
    });
}

void GridHighlighter::check(ScheduleGrid* grid, int firstRecord, int rows, bool playedShown,
                            const GridCells* read) {
    Session& s = app_.session;
    ScheduleGridModel* cells = grid->cells();
    const int courts =
        std::min(ScheduleSettings::gridSizes(s.schedule()).courts, cells->gridColumns() - 1);
    // Row 0 of the model is not a time slot, so a model of 31 rows allows 30 at most.
    rows = std::min(rows, cells->gridRows() - 1);
    if (rows < 1 || courts < 1)
        return;
    // Text colour and bold go back to plain so that solved clashes lose their marks. Backgrounds
    // are left alone, as they carry the highlight.
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= courts; ++c)
            if (auto* st = cells->editableStyle(r, c)) {
                st->text = ScheduleColours::CellText;
                st->bold = false;
            }
    // The cells read by the highlight serve when they are those checked.
    std::optional<GridCells> own;
    if (!read || read->rows() != rows || read->courts() != courts)
        read = &own.emplace(s.schedule(), firstRecord, rows, courts);
    const ClashCheck::Result marks = ClashCheck::check(*read, s.entryFees(), playedShown);
    for (const auto& p : marks.clashes)
        if (auto* st = cells->editableStyle(p.row, p.court)) {
            st->text = ScheduleColours::ClashText;
            st->bold = true;
        }
    for (const auto& p : marks.waiting)
        if (auto* st = cells->editableStyle(p.row, p.court)) {
            // A waiting match that is also highlighted shows both colours: the highlight moves to
            // a flood of 50 percent and the background takes the waiting colour. Without this step
            // the highlight would be lost under it.
            if (st->back == ScheduleColours::Mark) {
                st->flood = ScheduleColours::Mark;
                st->floodPercent = 50;
            }
            st->back = ScheduleColours::ClashBack;
        }
    cells->stylesChanged();
}
