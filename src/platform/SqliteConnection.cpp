#include "platform/SqliteConnection.h"

#include <sqlite3.h>

SqliteConnection::SqliteConnection(const QByteArray& file, int flags, const char* vfs) {
    open_ = sqlite3_open_v2(file.constData(), &db_, flags, vfs) == SQLITE_OK;
}

SqliteConnection::~SqliteConnection() {
    if (!db_)
        return;
    // A statement left unfinished by a throw would keep the connection, and
    // its lock, open past sqlite3_close.
    finalizeStatements();
    // An open transaction is rolled back by the close.
    sqlite3_close(db_);
}

sqlite3_stmt* SqliteConnection::statement(const QString& sql) {
    if (sqlite3_stmt* st = statements_.value(sql)) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return st;
    }
    if (!open_)
        return nullptr;
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v3(db_, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &st,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return nullptr;
    }
    // An empty text (or only a comment) prepares no statement.
    if (st)
        statements_.insert(sql, st);
    return st;
}

void SqliteConnection::finalizeStatements() {
    statements_.clear();
    if (!db_)
        return;
    while (sqlite3_stmt* st = sqlite3_next_stmt(db_, nullptr))
        sqlite3_finalize(st);
}
