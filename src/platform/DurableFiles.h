#pragma once

#include "platform/FileProblems.h"

#include <QString>

// Files put in place so that a power cut cannot take them back: their
// contents synced to the disk before they are renamed over their targets,
// and the folder synced after the renaming. Each call gives the system's
// failure (its number and words) when it fails.
namespace DurableFiles {

// Syncs a file's contents to the disk.
bool syncFile(const QString& path, FileProblems::SystemFailure* why = nullptr);
// Syncs a folder's entries (names made, renamed or removed in it) to the
// disk. A file system that cannot sync a folder is taken as having nothing
// to sync.
bool syncFolder(const QString& folder, FileProblems::SystemFailure* why = nullptr);
// Renames `from` to `to` in one step, replacing a file that stands at `to`:
// at every moment `to` names either its old file or the new one.
bool replace(const QString& from, const QString& to, FileProblems::SystemFailure* why = nullptr);

} // namespace DurableFiles
