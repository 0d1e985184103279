#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct sqlite3;

namespace FileHeader {

// The first 100 bytes of a connection's main file, read through the
// connection's own open file, past its cache of pages (opening and closing
// another one would drop the locks SQLite holds on it); empty when they
// cannot be read.
QByteArray of(sqlite3* db);

// The first 100 bytes of a file, read through an open file of SQLite's own
// without reading the file as a database, so that a file this program holds
// keeps its locks (SQLite keeps a file's descriptors open while a lock is
// held on it); a shorter file gives its bytes followed by zeros. Nothing
// when the file cannot be opened or read.
std::optional<QByteArray> read(const QString& path);

// The program's commit count (SQLite's user version) in a header.
std::optional<int> commitCount(const QByteArray& header);

} // namespace FileHeader
