/*
 * Times two operations on the automatic grid of a schedule window that already shows a compiled
 * schedule: a choice in the highlight list, and the exchange of two matches by the editor's press
 * and release handlers. Between them it searches the grid for two matches whose exchange the order
 * check accepts. The dialogs are scripted, so a box that comes up leaves a title, and that counts
 * as a failure. The session is left changed: the option flag set here stays on and the two matches
 * stay exchanged for whatever runs next.
 */
#include "ScheduleGridBench.h"

#include "shell/App.h"
#include "tournament/schedule/KnockoutOrder.h"
#include "tournament/schedule/MatchCodes.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/Dialogs.h"
#include "ui/DropCombo.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/GridEditor.h"
#include "windows/schedule/ScheduleGrid.h"
#include "windows/schedule/ScheduleGridModel.h"
#include "windows/schedule/ScheduleWindow.h"

#include <cstdio>
#include <vector>

int benchScheduleGrids(App& app, ScheduleWindow& schedule, ScriptedDialogs& dialogs,
                       const std::function<double(int, const std::function<void()>&)>& medianMs,
                       const std::function<void(const char*, double)>& report) {
    Session& s = app.session;
    ScheduleGridModel* cells = schedule.autoTab->grid->cells();
    DropCombo* list = schedule.autoTab->highlightList;
    // Titles left by earlier work would make both checks below fail.
    dialogs.clear();
    report("highlight_all_events", medianMs(9, [&] {
               // Setting a combo's index in code does not send activated as a user's choice does,
               // so the signal is sent by hand to run the handler.
               list->setCurrentIndex(1);
               emit list->activated(1);
           }));
    int coloured = 0;
    // Row 0 and column 0 hold no matches, so the count starts at 1. A cell counts as coloured when
    // its background is not white or when it has any flood.
    for (int r = 1; r < cells->gridRows(); ++r)
        for (int c = 1; c < cells->gridColumns(); ++c)
            coloured += cells->style(r, c).back != 0xFFFFFF || cells->style(r, c).floodPercent > 0;
    if (coloured == 0 || !dialogs.titles().isEmpty()) {
        std::printf("error: all events coloured %d cells\n", coloured);
        return 1;
    }

    // Two knock-out matches in different slots whose exchange keeps the
    // knock-out order (found by the same check, untimed).
    s.entryFees().set(Rows::optionRow(4), EF::OptionFlag, 1);
    // Match rows start at 1, so row 0 means that no cell has been chosen; the search loops and the
    // test after them rely on it.
    struct Cell {
        int row = 0;
        int court = 0;
    };
    std::vector<Cell> knockout;
    for (int r = 1; r < cells->gridRows(); ++r)
        for (int c = 1; c < cells->gridColumns(); ++c) {
            // Empty cells, texts that do not parse and codes of other kinds are passed over.
            const auto code = MatchCodes::parse(cells->text(r, c));
            if (code && code->kind == MatchCodes::MatchCode::Knockout)
                knockout.push_back({r, c});
        }
    auto text = [&](int r, int c) { return cells->text(r, c); };
    Cell a, b;
    for (size_t i = 0; i < knockout.size() && b.row == 0; ++i)
        for (size_t j = i + 1; j < knockout.size() && j < i + 400 && b.row == 0; ++j) {
            const Cell x = knockout[i];
            const Cell y = knockout[j];
            if (x.row == y.row)
                continue;
            // Reads the grid as it would stand after the exchange, without writing anything. With
            // x at (3, 2) and y at (7, 5), asking for (7, 5) gives x's text, (3, 2) gives y's, and
            // other cells give their own.
            auto after = [&](int r, int c) {
                if (r == y.row && c == y.court)
                    return text(x.row, x.court);
                if (r == x.row && c == x.court)
                    return text(y.row, y.court);
                return text(r, c);
            };
            if (!KnockoutOrder::checkMove(after, cells->gridRows() - 1, cells->gridColumns() - 1,
                                          text(x.row, x.court), x.row, x.court,
                                          text(y.row, y.court), y.row, y.court, true)
                     .refused) {
                a = x;
                b = y;
            }
        }
    if (b.row == 0) {
        std::printf("error: no two knock-out matches to exchange\n");
        return 1;
    }
    // Taken from the schedule table and not from the grid, so that the later comparison shows the
    // exchange was written.
    const QString before = s.schedule().text(a.row, a.court);
    GridEditor* editor = schedule.editor;
    // Every run exchanges the same two cells again, so the matches change places and back. The
    // check below needs an odd number of runs; after 10 they would stand where they began.
    report("move_match", medianMs(9, [&] {
               editor->onPressed(false, Qt::LeftButton, {a.row, a.court});
               editor->onReleased(false, Qt::LeftButton, {b.row, b.court});
           }));
    // Nine exchanges: the two matches stand exchanged.
    if (s.schedule().text(b.row, b.court) != before || !dialogs.titles().isEmpty()) {
        std::printf("error: the exchange was not made\n");
        return 1;
    }
    return 0;
}
