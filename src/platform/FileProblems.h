#pragma once

#include <QString>

// Why a file cannot be created or written, told as a director reads it.
namespace FileProblems {

// The cause of a failure to create or write the file at `path`: "the disk is
// full", "the file is read-only", "there is no permission to write in its
// folder" or "the disk is read-only", found from the file system, from the
// number the system gave for the failure (`systemError`, an errno; 0 when
// none) and from the low-level error text; the error text itself when none
// of them says more.
QString writeCause(const QString& path, const QString& error, int systemError = 0);

// Whether a failure is an input or output error of the disk: the system's
// number for it (EIO), or the words the system ("Input/output error") or
// SQLite ("disk I/O error") give it.
bool isDiskError(const QString& error, int systemError = 0);

// The cause of a write the disk itself refused (an input or output error, no
// room left): "the disk is full", "the disk is read-only", or "the disk
// reported an error".
QString diskCause(const QString& path);

} // namespace FileProblems
