#include "BoardBench.h"

#include "shell/App.h"
#include "windows/board/AllEventsBoard.h"
#include "windows/board/BoardView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

int benchAllEventsBoard(App& app) {
    const DrawsWindowInterface* draws = app.windows().drawsIfLoaded();
    if (!draws) {
        std::printf("error: the draws window is not loaded\n");
        return 1;
    }
    std::vector<double> times;
    AllEventsBoard* board = nullptr;
    for (int run = 0; run < 7; ++run) {
        app.windows().unload(WinId::Board);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QElapsedTimer t;
        t.start();
        board = static_cast<AllEventsBoard*>(app.windows().get(WinId::Board));
        if (!board)
            break;
        QImage image(board->view->size(), QImage::Format_ARGB32_Premultiplied);
        board->view->render(&image);
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    if (!board || board->view->content().panels.size() != draws->listedEvents().size()) {
        std::printf("error: the board was not built\n");
        return 1;
    }
    app.windows().unload(WinId::Board);
    std::sort(times.begin(), times.end());
    std::printf("build_board: %.2f ms\n", times[times.size() / 2]);
    std::fflush(stdout);
    return 0;
}
