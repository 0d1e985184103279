#pragma once

#include <functional>

class App;
class ScheduleWindow;
class ScriptedDialogs;

// The schedule grids on the compiled generated tournament: "All Events"
// highlighted in the automatic grid with the clash check of both grids
// (highlight_all_events), and a knock-out exchange in the automatic grid
// with its order check, its writes and the re-highlight (move_match).
// Returns 0, or 1 after printing what went wrong.
int benchScheduleGrids(App& app, ScheduleWindow& schedule, ScriptedDialogs& dialogs,
                       const std::function<double(int, const std::function<void()>&)>& medianMs,
                       const std::function<void(const char*, double)>& report);
