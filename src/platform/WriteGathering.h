#pragma once

// How SQLite's writes reach a tournament file and its rollback journal.
//
// SQLite writes the journal a page at a time, in three calls a page (the
// page's number, its old content, a checksum), and the file's changed pages
// one call each: an action that touches every player makes some 1,000 small
// writes, each a call into the system (a few microseconds each on a virtual
// machine, about a quarter of such an action). Nothing relies on those
// writes before the file is next synced: the file is never changed before
// its journal is synced, and a commit syncs the file before it ends.
//
// So the writes that follow one another in a file are gathered in memory
// and handed to the system together, in large writes, whenever anything
// could see the file: before it is synced, read, measured, cut, locked or
// unlocked, or closed (no file is mapped into memory). A failed write is
// told where it is handed on, so the sync or read that needed it fails and
// the action rolls back; SQLite was told the run's writes were made, so the
// file then refuses every use until SQLite lets it go, and reads it afresh
// from the disk.
//
// A rollback journal kept between actions is opened as it is, once it was
// made and synced here: the sync of its folder, owed when a journal is made
// so that one cut short is found after a power cut, is not repeated at
// every action.
namespace WriteGathering {

// Makes every SQLite connection opened afterwards gather its writes to
// database files and their rollback journals, over the system's default way
// of reaching files. Done once; later calls do nothing.
void install();

} // namespace WriteGathering
