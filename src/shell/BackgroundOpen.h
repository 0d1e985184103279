#pragma once

#include <QString>
#include <functional>
#include <future>

class Session;

// Opens a session's file on a thread of its own, so that the file is read
// while the caller builds the window that shows it. Until finish() returns,
// the session is the thread's alone: the caller neither reads nor changes it.
// A lock naming another computer is not taken over here (nobody can be asked
// on that thread): the opening fails, and the caller opens the file again
// itself, asking the user as it always does.
class BackgroundOpen {
public:
    explicit BackgroundOpen(Session& session);
    // Waits for the opening when nobody asked for its outcome.
    ~BackgroundOpen();
    BackgroundOpen(const BackgroundOpen&) = delete;
    BackgroundOpen& operator=(const BackgroundOpen&) = delete;

    // Waits for the opening: true when the session is open, its connection
    // handed to the calling thread; false when the opening failed, the
    // session then closed as a failed opening leaves it.
    bool finish();

private:
    Session& session_;
    std::function<bool(const QString& file, const QString& computer)> takeOver_;
    std::future<bool> opened_;
};
