/*
 * Gives the system time while the held moment is invalid, otherwise that moment.
 */
#include "platform/Clock.h"

QDateTime Clock::now() const {
    return fixed_.isValid() ? fixed_ : QDateTime::currentDateTime();
}

void Clock::set(const QDateTime& at) {
    fixed_ = at;
}

// A running clock is stopped by this, at the system time plus the seconds.
void Clock::advanceSeconds(qint64 seconds) {
    fixed_ = now().addSecs(seconds);
}

void Clock::useSystemTime() {
    fixed_ = QDateTime();
}
