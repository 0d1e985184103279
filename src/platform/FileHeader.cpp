#include "platform/FileHeader.h"

#include <sqlite3.h>

QByteArray FileHeader::of(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return {};
    QByteArray header(100, '\0');
    if (file->pMethods->xRead(file, header.data(), 100, 0) != SQLITE_OK)
        return {};
    return header;
}
