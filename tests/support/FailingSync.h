#pragma once

// A way to files for SQLite, made the default for every connection opened
// after install(), that hands everything to the system's own way but fails
// one chosen sync of a commit, or the reads, writes or syncs of the database
// files and their journals from a chosen one on, as a disk that reports an
// error (EIO), runs out of room (ENOSPC) or is read-only (EROFS) does, or a
// file the system may not write (EACCES), or refuses to make journals,
// as a folder without the right to write does. What was written before stays
// written, as on a real disk. Reads fail where the system reads: the pread
// of SQLite's unix way returns -1 with EIO, and SQLite takes it as it takes
// a failing disk's (reported as SQLITE_CORRUPT, "database disk image is
// malformed", or as pages "never used" by the quick check).
namespace FailingSync {

enum class Point {
    None,
    // The first sync of the rollback journal in an action, before the file
    // is written.
    JournalFirstSync,
    // The sync of the database file, once its pages are written.
    DatabaseSync,
    // The sync of the journal once its header is cleared: the last sync of
    // a commit.
    JournalClearedSync,
};

// What the system says of a failed call: an input or output error (EIO), no
// room left (ENOSPC), a read-only disk (EROFS), no permission (EACCES). A
// write that finds no room is SQLITE_FULL, as SQLite's own way gives it;
// every other failure is the call's I/O error with the system's number.
enum class Failure { Io, Full, ReadOnly, Denied };

// Makes the failing way the default one; done once.
void install();

// Fails the next sync at `point` (once), with the given error.
void failNext(Point point, Failure failure = Failure::Io);
// Whether the armed failure happened since failNext; disarms it.
bool fired();

enum class Call { Read, Write, Sync };
// Fails the `nth` read (or write, or sync) of a database file or a journal
// from now on, counting from 1, and, when `sticky`, every one after it,
// until stopFailing(). A read is the system's pread of the file, by any
// connection of this program that reads it. Pages SQLite holds in its cache
// are not read again: Database::releaseMemory() has the next reading reach
// the file.
void failFrom(Call call, int nth, bool sticky, Failure failure = Failure::Io);
// Whether a call failed since failFrom.
bool failedAny();
// Ends failFrom's failures.
void stopFailing();
// Refuses, while `refuse`, to make a rollback journal, as the system does in
// a folder the program may not write in (EACCES): the way to show such a
// folder where the tests run as root, whom no folder's rights refuse.
void refuseJournals(bool refuse);
// Waits while SQLite waited for a lock (its busy handler sleeping), counted
// since the last call; counts them from now on.
int sleepsSinceLastAsked();
// The reads of database files and journals the system was asked for (failed
// or not), counted since the last call; counts them from now on.
int readsSinceLastAsked();

} // namespace FailingSync
