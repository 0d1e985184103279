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
    while (sqlite3_stmt* st = sqlite3_next_stmt(db_, nullptr))
        sqlite3_finalize(st);
    // An open transaction is rolled back by the close.
    sqlite3_close(db_);
}
