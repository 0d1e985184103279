#pragma once

#include "platform/DbError.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class Session;

// The tournament database's files: saving the default database under
// another name with its courts layout files, deleting an opened copy with
// its layout files, and compacting the open database. None of them runs
// inside an action: SQLite copies and compacts a file only outside a
// transaction.
namespace DatabaseFiles {

// An expected refusal, told to the user as it stands.
struct Refusal {
    QString title;
    QString text;
};

// A file that could not be written, deleted or compacted; what() says which
// and why.
class FileError : public DbError {
public:
    using DbError::DbError;
};

// The names a save refuses in the program's folder, in the order they are
// tested, in any letter case.
QStringList reservedNames();

// Whether the session has the program's default database open (canonical
// paths compared).
bool isDefaultOpen(const Session& session, const QString& defaultFile);

// Why saving is refused before a name is asked for: only the default
// database is saved under another name.
std::optional<Refusal> saveRefusal(const Session& session, const QString& defaultFile);
// Why saving to `target` is refused: a reserved name in the program's
// folder, the open file itself, or a file another copy holds.
std::optional<Refusal> targetRefusal(const Session& session, const QString& programFolder,
                                     const QString& target);
// The file a choice names: ".mdb" added to a name without an extension.
QString withExtension(const QString& chosen);

// The five courts layout files of a database, tab 0 to 4.
QStringList layoutFiles(const QString& folder, const QString& baseName);

// Copies the open database to `target` (a consistent copy made by SQLite
// into a temporary file beside it) and the session's layout files that
// exist beside it under `targetBaseName`, each through a temporary file
// synced to the disk. Only when every copy is made are they put in place:
// what stands at the layout files' names (a layout file of the target's
// name that the open database lacks included) and the target's journal are
// moved aside, the database's copy is renamed over its target (the
// saving's commit point), the layout copies are renamed into place after
// it, and the folder is synced between the steps: once it returns, the copy
// and its layout files survive a power cut. A failure before the commit
// point leaves no temporary file and every target as it was, and throws
// FileError; one after it throws SavedWithDiskError. The open database is
// not touched. What a saving cut short left in the target's folder is put
// right first (removeLeftovers). The saving holds a mark beside its target
// from before its first file until after its last, which tells another copy
// of the program that it is at work.
void saveAs(Session& session, const QString& target, const QString& targetBaseName);
// Puts right in `folder` what a saving cut short (the program killed, the
// power cut) left there, saving by saving: where the saving's database copy
// is still beside its target, it never reached its commit point, so every
// file it moved aside goes back and its copies go; otherwise its layout
// copies are put in place and what it moved aside goes. A database and its
// layout files then always come from the same side of the saving. Only
// files of the names a saving gives them are touched, and never those of a
// saving that a running copy of the program is making (its mark is held).
// Neither a database nor its journal is ever opened.
void removeLeftovers(const QString& folder);

// Makes the default database `dbFile` of a first start, then its five
// courts layout files (four panes on each tab) in `layoutDir` under
// `baseName`, and syncs their folder: once it returns, a power cut takes
// none of them back. Throws when the database cannot be made; layout files
// that cannot be written are left out (the tabs then take the same plain
// layout).
void createDefault(const QString& dbFile, const QDate& today, const QString& layoutDir,
                   const QString& baseName);

// Why deleting the open database is refused: it is the default database.
std::optional<Refusal> deleteRefusal(const Session& session, const QString& defaultFile);
// Deletes a closed database file and exactly its five layout files (those
// that exist). Returns one line per file that could not be deleted, with
// the cause; empty when all went.
QStringList deleteFiles(const QString& dbFile, const QString& layoutDir, const QString& baseName);

// Compacts the open database in place (SQLite's VACUUM, which leaves the file
// as it was when it fails), runs the quick check on it and reads the tables
// again; throws FileError or DamagedFileError.
void compact(Session& session);

} // namespace DatabaseFiles
