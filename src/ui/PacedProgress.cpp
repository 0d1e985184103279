#include "ui/PacedProgress.h"

#include <QProgressBar>

PacedProgress::PacedProgress(QProgressBar* bar, int intervalMs)
    : bar_(bar), intervalMs_(intervalMs) {
    sincePainted_.start();
}

void PacedProgress::setValue(int value) {
    if (sincePainted_.elapsed() < intervalMs_) {
        setQuietly(bar_, value);
        return;
    }
    bar_->setValue(value);
    sincePainted_.restart();
}

void PacedProgress::setQuietly(QProgressBar* bar, int value) {
    // A widget whose updates are off paints nothing at once; turning them on
    // again asks the event loop for a paint.
    if (!bar->updatesEnabled()) {
        bar->setValue(value);
        return;
    }
    bar->setUpdatesEnabled(false);
    bar->setValue(value);
    bar->setUpdatesEnabled(true);
}
