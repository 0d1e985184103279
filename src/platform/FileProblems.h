#pragma once

#include <QString>

// Why a file cannot be created or written, told as a director reads it.
namespace FileProblems {

// The cause of a failure to create or write the file at `path`: "the disk is
// full", "the file is read-only", "there is no permission to write in its
// folder" or "the disk is read-only", found from the file system and from the
// low-level error text; the error text itself when neither says more.
QString writeCause(const QString& path, const QString& error);

} // namespace FileProblems
