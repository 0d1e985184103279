#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// "Now" and "today" for the whole program. Runs on the system clock until a
// test sets it; a set clock stands still until it is moved.
class Clock {
public:
    QDateTime now() const;
    QDate today() const { return now().date(); }
    QTime time() const { return now().time(); }

    void set(const QDateTime& at);
    void advanceSeconds(qint64 seconds);
    void useSystemTime();
    bool isSet() const { return fixed_.isValid(); }

private:
    QDateTime fixed_;
};
