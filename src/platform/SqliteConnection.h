#pragma once

#include <QByteArray>

struct sqlite3;

// A connection opened with SQLite alone, past Qt, owned for its scope: it is
// closed however the scope is left (a return, an exception), its unfinished
// statements finalized first, so that it can never stay open holding the
// file's locks. Qt's own connections (Database) are not held this way.
class SqliteConnection {
public:
    // Opens `file` (a path in UTF-8, or a URI with SQLITE_OPEN_URI) as
    // sqlite3_open_v2 does with `flags` and `vfs`.
    SqliteConnection(const QByteArray& file, int flags, const char* vfs = nullptr);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Whether the file was opened; the handle of one that was not still says
    // why (sqlite3_errmsg).
    bool isOpen() const { return open_; }
    sqlite3* get() const { return db_; }

private:
    sqlite3* db_ = nullptr;
    bool open_ = false;
};
