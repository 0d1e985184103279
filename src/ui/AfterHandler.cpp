#include "ui/AfterHandler.h"

#include <QCoreApplication>
#include <QTimer>
#include <deque>

namespace AfterHandler {

namespace {
int deliveries = 0;
std::deque<std::function<void()>> waiting;
} // namespace

bool handlerRunning() {
    return deliveries > 0;
}

Delivery::Delivery() {
    ++deliveries;
}

Delivery::~Delivery() {
    --deliveries;
}

void run(std::function<void()> step) {
    if (handlerRunning()) {
        waiting.push_back(std::move(step));
        return;
    }
    // No handler runs: the step waits for the event loop's next turn, which
    // is a handler of its own (or, where no delivery is counted, runs it).
    QTimer::singleShot(0, QCoreApplication::instance(), [step = std::move(step)]() mutable {
        if (handlerRunning()) {
            waiting.push_back(std::move(step));
            return;
        }
        {
            const Delivery asAHandler;
            step();
        }
        runWaiting();
    });
}

Hold::Hold() {
    ++deliveries;
}

Hold::~Hold() {
    --deliveries;
    // Held inside a handler, what waits runs at that handler's end.
    if (handlerRunning())
        return;
    std::deque<std::function<void()>> held;
    held.swap(waiting);
    for (std::function<void()>& step : held)
        run(std::move(step));
}

void runWaiting() {
    while (!handlerRunning() && !waiting.empty()) {
        std::function<void()> step = std::move(waiting.front());
        waiting.pop_front();
        const Delivery asAHandler;
        step();
    }
}

} // namespace AfterHandler
