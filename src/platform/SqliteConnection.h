#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// A connection to a file through SQLite's C interface, owned for its scope:
// it is closed however the scope is left (a return, an exception), its
// statements finalized first, so that it can never stay open holding the
// file's locks. It keeps the statements prepared on it, each prepared once:
// the program's one cache of prepared statements.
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

    // The statement of this text, prepared at its first use and kept until
    // the connection closes (or finalizeStatements()): reset, its bindings
    // cleared, ready to be bound and stepped. Null when SQLite refuses the
    // text (sqlite3_errmsg says why).
    sqlite3_stmt* statement(const QString& sql);
    // Finalizes every statement prepared on the connection, kept or not.
    void finalizeStatements();

private:
    sqlite3* db_ = nullptr;
    bool open_ = false;
    QHash<QString, sqlite3_stmt*> statements_;
};
