#pragma once

#include <QElapsedTimer>

class QProgressBar;

// Moves a progress bar through a long step without painting the window at
// every move: a QProgressBar paints itself at once (and with it every part
// of its window waiting to be painted) whenever its value moves far enough.
// Here the bar is painted at once at most once in every interval; every
// other move is painted by the event loop, so the bar ends up showing the
// same value either way.
class PacedProgress {
public:
    static constexpr int DefaultIntervalMs = 250;

    explicit PacedProgress(QProgressBar* bar, int intervalMs = DefaultIntervalMs);

    void setValue(int value);

    // Sets the value and leaves its painting to the event loop.
    static void setQuietly(QProgressBar* bar, int value);

private:
    QProgressBar* bar_;
    int intervalMs_;
    QElapsedTimer sincePainted_;
};
