#include "BoardBench.h"

#include "shell/App.h"
#include "windows/board/AllEventsBoard.h"
#include "windows/board/BoardView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
} // namespace

// build_board is what a press of the draws window's button waits for: the
// board built and its window shown, laid out and painted where it shows (the
// view paints only what is exposed). board_render_whole paints the whole
// board, every panel, into one image: all that scrolling from end to end
// would paint, not the wait of one action.
int benchAllEventsBoard(App& app) {
    const DrawsWindowInterface* draws = app.windows().drawsIfLoaded();
    if (!draws) {
        std::printf("error: the draws window is not loaded\n");
        return 1;
    }
    std::vector<double> shown;
    std::vector<double> whole;
    AllEventsBoard* board = nullptr;
    for (int run = 0; run < 7; ++run) {
        app.windows().unload(WinId::Board);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QElapsedTimer t;
        t.start();
        board = static_cast<AllEventsBoard*>(app.windows().get(WinId::Board));
        if (!board)
            break;
        board->resize(1600, 900);
        board->show();
        QCoreApplication::processEvents();
        shown.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        QImage image(board->view->size(), QImage::Format_ARGB32_Premultiplied);
        board->view->render(&image);
        whole.push_back(t.nsecsElapsed() / 1e6);
    }
    if (!board || !board->isVisible() ||
        board->view->content().panels.size() != draws->listedEvents().size()) {
        std::printf("error: the board was not built\n");
        return 1;
    }
    app.windows().unload(WinId::Board);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::printf("build_board: %.2f ms\n", median(shown));
    std::printf("board_render_whole: %.2f ms\n", median(whole));
    std::fflush(stdout);
    return 0;
}
