/*
 * Ties each window id to a lambda that makes its concrete window class, so that callers can ask
 * for a window by id alone. The lambdas capture nothing and take the App when they are called, so
 * registering builds no window.
 */
#include "app/WindowFactories.h"

#include "shell/Windows.h"
#include "windows/board/AllEventsBoard.h"
#include "windows/courts/CourtsWindow.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/players/PlayerWindow.h"
#include "windows/reports/ReportWindow.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/setup/SetupWindow.h"
#include "windows/times/TimesWindow.h"

void registerWindows(Windows& windows) {
    // MainWindow::player() casts the window loaded under this id to PlayerWindow without a check,
    // so this factory must go on making that class.
    windows.registerWindow(WinId::Player, [](App& app) { return new PlayerWindow(app); });
    windows.registerWindow(WinId::Setup, [](App& app) { return new SetupWindow(app); });
    windows.registerWindow(WinId::Draws, [](App& app) { return new DrawsWindow(app); });
    windows.registerWindow(WinId::Courts, [](App& app) { return new CourtsWindow(app); });
    windows.registerWindow(WinId::Report, [](App& app) { return new ReportWindow(app); });
    windows.registerWindow(WinId::PreShed, [](App& app) { return new ScheduleWindow(app); });
    windows.registerWindow(WinId::Times, [](App& app) { return new TimesWindow(app); });
    windows.registerWindow(WinId::Board, [](App& app) { return new AllEventsBoard(app); });
}
