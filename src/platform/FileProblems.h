#pragma once

#include <QString>

// Why a file cannot be created or written, told as a director reads it.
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

// The cause of a failure to create or write the file at `path`: "the disk is
// full", "the file is read-only", "there is no permission to write in its
// folder" or "the disk is read-only", found from the file system, from the
// number the system gave for the failure (`systemError`, an errno; 0 when
// none) and from SQLite's own words (`error` when SQLite gave it: they are
// never translated); the error text itself when none of them says more. The
// system's words decide nothing: under another language they are others.
QString writeCause(const QString& path, const QString& error, int systemError = 0);
QString writeCause(const QString& path, const SystemFailure& failure);

// Whether a failure is an input or output error of the disk: the system's
// number for it (EIO), or SQLite's words for it ("disk I/O error").
bool isDiskError(const QString& error, int systemError = 0);

// The cause of a write the disk itself refused (an input or output error, no
// room left): "the disk is full", "the disk is read-only", or "the disk
// reported an error".
QString diskCause(const QString& path);

} // namespace FileProblems
