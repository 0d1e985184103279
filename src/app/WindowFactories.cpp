#include "app/WindowFactories.h"

#include "courts/CourtsWindow.h"
#include "draws/DrawsWindow.h"
#include "players/PlayerWindow.h"
#include "setup/SetupWindow.h"
#include "shell/Windows.h"

void registerWindows(Windows& windows) {
    windows.registerWindow(WinId::Player, [](App& app) { return new PlayerWindow(app); });
    windows.registerWindow(WinId::Setup, [](App& app) { return new SetupWindow(app); });
    windows.registerWindow(WinId::Draws, [](App& app) { return new DrawsWindow(app); });
    windows.registerWindow(WinId::Courts, [](App& app) { return new CourtsWindow(app); });
}
