#pragma once

#include <QByteArray>

struct sqlite3;

namespace FileHeader {

// The first 100 bytes of a connection's main file, read through the
// connection's own open file (opening and closing another one would drop
// the locks SQLite holds on it); empty when they cannot be read. Among them
// is the count SQLite raises at every commit: two connections that read the
// same header under a read lock saw the same file.
QByteArray of(sqlite3* db);

} // namespace FileHeader
