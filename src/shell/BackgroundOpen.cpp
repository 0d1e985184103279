#include "shell/BackgroundOpen.h"

#include "platform/MemoryPolicy.h"
#include "tournament/store/Session.h"

#include <QSqlDriver>
#include <QThread>

#include <QFileInfo>

#include <algorithm>
#include <thread>

BackgroundOpen::BackgroundOpen(Session& session)
    : session_(session), takeOver_(std::move(session.takeOverFrom)) {
    session_.takeOverFrom = nullptr;
    QThread* home = QThread::currentThread();
    std::promise<bool> outcome;
    opened_ = outcome.get_future();
    std::thread([this, home, outcome = std::move(outcome)]() mutable {
        bool open = true;
        try {
            // Reading a file takes about two and a half times its size of
            // this thread's memory (SQLite's pages, the tables' copies).
            constexpr qint64 most = 12 * 1024 * 1024;
            MemoryPolicy::readyHeap(static_cast<std::size_t>(
                std::min(QFileInfo(session_.dbFile).size() * 5 / 2, most)));
            session_.open();
        } catch (...) {
            open = false;
        }
        // The connection's driver is an object of the thread that made it:
        // it goes to the thread that uses it from now on.
        if (open) {
            if (QSqlDriver* driver = session_.db.connection().driver())
                driver->moveToThread(home);
        }
        // From here on the session is the caller's, and this object may be
        // gone: nothing of either is touched.
        outcome.set_value(open);
        // What this thread freed stays with it, of no use to the caller's
        // thread: it goes back to the system, here, while the caller goes
        // on, rather than weigh on the first frame or keep the caller
        // waiting.
        MemoryPolicy::returnFreed();
    }).detach();
}

BackgroundOpen::~BackgroundOpen() {
    finish();
}

bool BackgroundOpen::finish() {
    if (!opened_.valid())
        return false;
    const bool open = opened_.get();
    session_.takeOverFrom = std::move(takeOver_);
    return open;
}
