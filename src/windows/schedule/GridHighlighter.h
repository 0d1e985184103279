#pragma once

#include "tournament/schedule/ScheduleHighlight.h"

#include <functional>
#include <optional>

class App;
class DropCombo;
class ScheduleGrid;
class ScheduleWindow;

// The highlight of the schedule grids: the choice of each grid's highlight
// list (or, in the multi-event mode, of its list of players in several
// events) applied to the grid, and for the manual grid to the list of
// matches to place, then the clash and waiting marks of both grids laid over
// it. Each grid remembers the entry it last highlighted, so that a change of
// the grid re-applies the same choice.
class GridHighlighter {
public:
    enum class Which { Automatic, Manual };

    GridHighlighter(App& app, ScheduleWindow& window);

    // The user picked an entry of a highlight list.
    void onPicked(Which grid, bool multi);
    // The remembered choice applied again (by the mode in force), under the
    // window's guard.
    void reapply(Which grid);
    // The clash and waiting marks of the automatic grid, then of the
    // manual grid; or of the manual grid alone. Each runs under the
    // window's guard: the automatic grid's ignores its errors.
    // A grid's cells already read from the table may be handed in.
    // The marks of a grid whose tab is not in front are laid when it comes
    // to the front (checkWhenShown).
    void checkPlayers(const GridCells* automatic = nullptr, const GridCells* manual = nullptr);
    void checkManualPlayers(const GridCells* manual = nullptr);
    // The marks left for the grid's tab laid now that it is in front.
    void checkWhenShown(Which grid);
    // Forgets the remembered choices (a new start of the window).
    void reset();
    // Runs `refill`, which builds the highlight lists again, keeping each
    // list's remembered choice: the same event, sheet or player found again
    // among the new items (no highlight when it is gone).
    void keepChoicesThrough(const std::function<void()>& refill);

    int remembered(Which grid, bool multi) const;

private:
    // The first cell highlighted, in grid order (none when nothing is).
    std::optional<GridCells::Place> run(Which grid, bool multi, int reselect);
    void checkAutomaticPlayers(const GridCells* automatic);
    void check(ScheduleGrid* grid, int firstRecord, int rows, bool playedShown,
               const GridCells* read);
    // Whether the grid's tab is in front; when not, its check is left due.
    bool inFront(Which grid);
    DropCombo* listOf(Which grid, bool multi) const;

    App& app_;
    ScheduleWindow& w_;
    // The entry each list last highlighted: automatic, manual; normal,
    // multi-event.
    int chosen_[2][2] = {{0, 0}, {0, 0}};
    // A check of the grid (automatic, manual) left for its tab's showing.
    bool checkDue_[2] = {false, false};
};
