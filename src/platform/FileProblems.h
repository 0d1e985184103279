#pragma once

#include <QString>

// Why a file cannot be read, created or written, told as a director reads it.
namespace FileProblems {

// What the system said of a call on a file that failed: its number for the
// failure (an errno; 0 when none) and its words for it, which are in the
// desktop's language. A cause is decided by the number, never by the words.
struct SystemFailure {
    int number = 0;
    QString words;
    // The failure the system reported last (errno), with its words.
    static SystemFailure last();
};

// The words of an input or output error of the disk: "the disk reported an
// error".
QString diskError();

// The cause of a failure of the file at `path`, in the program's own words
// wherever it has them: "the disk reported an error", "the disk is full",
// "the disk is read-only", "the file is read-only" or "there is no
// permission to write in its folder". Decided first by the number the
// system gave for the failure (`systemError`, an errno; 0 when none), then
// by SQLite's own words (`error` when SQLite gave it: they are never
// translated), then by what the file system shows now; the error text
// itself when none of them says more (the system's words for a number the
// program has no words of its own for). The system's words decide nothing:
// under another language they are others.
QString writeCause(const QString& path, const QString& error, int systemError = 0);
QString writeCause(const QString& path, const SystemFailure& failure);

// How work that was done all the same tells a failure of the disk met after
// it: "the disk reported an error", and its cause after it when that says
// more ("the disk reported an error: the disk is full").
QString diskReported(const QString& cause);

} // namespace FileProblems
