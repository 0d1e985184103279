/*
 * Starts the whole program frame on a copy of the tournament file and times presses of the
 * navigation bar. It first lets the work that start-up leaves for later finish, so that none of it
 * falls into a press. It then goes round six windows six times, checking after each press that the
 * right window is in front. The median is printed before the last check, which fails the run if
 * any box came up on the way.
 */
#include "WindowSwitchBench.h"

#include "app/MainWindow.h"
#include "shell/App.h"
#include "shell/NavBar.h"
#include "ui/Dialogs.h"
#include "windows/players/PlayerWindow.h"
#include "windows/setup/SetupWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Runs the event loop's waiting work until the condition holds.
bool settle(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        // The condition is polled, and after 60 seconds without it the wait is given up, so a
        // start-up or load that hangs ends in an error.
        if (waited.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // One more pass handles what was queued by the event that made the condition true.
    QCoreApplication::processEvents();
    return true;
}

} // namespace

int benchWindowSwitch(const QString& file) {
    // Declared before the app and the frame, so it is destroyed after them and the folder is
    // removed only when they are gone.
    QTemporaryDir folder;
    const QString copy = QDir(folder.path()).filePath(QStringLiteral("Corv.mdb"));
    if (!QFile::copy(file, copy)) {
        std::printf("error: the tournament file was not copied\n");
        return 1;
    }
    ScriptedDialogs dialogs;
    App app(folder.path(), &dialogs);
    MainWindow frame(app);
    if (!frame.start()) {
        std::printf("error: the frame did not start\n");
        return 1;
    }
    // At its design, as on a screen that holds it (the offscreen screen is
    // smaller, where the frame would start maximised).
    frame.setWindowState(Qt::WindowNoState);
    frame.resize(MainWindow::designSize());
    frame.show();
    Windows& windows = app.windows();
    // The player window is tested for null first, as it may not exist yet. The other parts cover
    // work done behind the first frame: the follow-up of the first record, the set-up and draws
    // windows, and the reading of the players.
    if (!settle([&] {
            const PlayerWindow* player = frame.player();
            return player && !player->recordFollowUpTimer.isActive() && windows.setupIfLoaded() &&
                   windows.loaded(WinId::Draws) && app.session.players().isLoaded() &&
                   !app.shared.loading;
        })) {
        std::printf("error: the start-up did not end\n");
        return 1;
    }
    // Stopped so that it cannot fire in the middle of a timed press.
    frame.player()->startupPickTimer.stop();
    // The start-up's own boxes ("New Day") are not the bar's.
    dialogs.clear();
    // The round ends at the player window, where the first one starts, so every press is a change
    // to a different window.
    const std::vector<WinId> round = {WinId::Draws,  WinId::PreShed, WinId::Setup,
                                      WinId::Report, WinId::Times,   WinId::Player};
    std::vector<double> presses;
    WinId from = WinId::Player;
    for (int run = 0; run < 6; ++run) {
        for (WinId to : round) {
            QElapsedTimer t;
            t.start();
            Navigation::act(app, from, static_cast<int>(to));
            // Inside the timing, so that the events the press has queued, painting among them, are
            // handled before the clock is read.
            QCoreApplication::processEvents();
            const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
            // The first round loads the windows.
            if (run > 0)
                presses.push_back(ms);
            QWidget* shown = windows.loaded(to);
            if (!shown || !shown->isVisible() || windows.inFront() != shown) {
                std::printf("error: the bar did not bring the window up\n");
                return 1;
            }
            // The set-up window can still be loading once it is shown. The wait is outside the
            // timing and keeps the rest of that load out of the next press.
            if (to == WinId::Setup &&
                !settle([&] { return !static_cast<SetupWindow*>(shown)->loading(); })) {
                std::printf("error: the set-up window did not load\n");
                return 1;
            }
            from = to;
        }
    }
    // Five rounds of six presses leave 30 times, so index 15 takes the upper of the two middle
    // values.
    std::sort(presses.begin(), presses.end());
    std::printf("window_switch: %.2f ms\n", presses[presses.size() / 2]);
    std::fflush(stdout);
    if (!dialogs.messages().empty()) {
        std::printf("error: a box came up: %s\n", qPrintable(dialogs.messages()[0].title));
        return 1;
    }
    return 0;
}
