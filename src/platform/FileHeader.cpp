/*
 * Reads the start of a database file through SQLite's own file object and takes the commit count
 * from those bytes. Both readers share one routine and differ in how they treat a file under 100
 * bytes. A failed read through a connection gives an empty array, which the count then turns into
 * nothing.
 */
#include "platform/FileHeader.h"

#include "platform/SqliteConnection.h"

#include <QtEndian>
#include <sqlite3.h>

namespace FileHeader {

namespace {

// `whole`: a short read is a failure.
std::optional<QByteArray> readFirstBytes(sqlite3* db, bool whole) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return std::nullopt;
    QByteArray header(100, '\0');
    const int rc = file->pMethods->xRead(file, header.data(), 100, 0);
    // On a short read SQLite fills the rest of the buffer with zeros, so an empty file gives 100
    // zeros and a count of 0.
    if (rc == SQLITE_OK || (!whole && rc == SQLITE_IOERR_SHORT_READ))
        return header;
    return std::nullopt;
}

} // namespace

QByteArray of(sqlite3* db) {
    return readFirstBytes(db, true).value_or(QByteArray());
}

std::optional<QByteArray> read(const QString& path) {
    const SqliteConnection db(path.toUtf8(), SQLITE_OPEN_READONLY);
    if (!db.isOpen())
        return std::nullopt;
    return readFirstBytes(db.get(), false);
}

std::optional<int> commitCount(const QByteArray& header) {
    if (header.size() < 64)
        return std::nullopt;
    // Four bytes at offset 60, high byte first: 00 00 01 02 is 258.
    return qFromBigEndian<qint32>(header.constData() + 60);
}

} // namespace FileHeader
