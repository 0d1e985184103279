#include "platform/TablesReadAhead.h"

#include "platform/DbError.h"
#include "platform/FileHeader.h"

#include <QHash>
#include <sqlite3.h>
#include <string>

namespace {

// Every table of `shapes` as the file holds it, read in one read transaction
// with the file's header; nothing when anything could not be read (a file
// that is missing, damaged, or holding an action cut short is left to the
// caller, who tells what is wrong).
std::optional<TablesReadAhead::Read> readTables(const std::string& path,
                                                const std::vector<Table::Shape>& shapes) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return std::nullopt;
    }
    QHash<QString, sqlite3_stmt*> prepared;
    std::optional<TablesReadAhead::Read> out;
    try {
        // Each page is read once, copied into the rows: a few pages of cache do.
        sqlite3_exec(db, "PRAGMA cache_size = 16", nullptr, nullptr, nullptr);
        if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw DbError(QString());
        // The first read takes the read lock the header is read under.
        if (sqlite3_exec(db, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            throw DbError(QString());
        TablesReadAhead::Read read;
        read.header = FileHeader::of(db);
        if (read.header.isEmpty())
            throw DbError(QString());
        const Table::StatementSource statement = [&](const QString& sql) {
            sqlite3_stmt*& st = prepared[sql];
            if (!st &&
                sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
                throw DbError(QString::fromUtf8(sqlite3_errmsg(db)));
            return st;
        };
        for (const Table::Shape& shape : shapes)
            read.rows.push_back(Table::read(shape, statement));
        out = std::move(read);
    } catch (const std::exception&) {
        out.reset();
    }
    for (sqlite3_stmt* st : std::as_const(prepared))
        sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return out;
}

} // namespace

TablesReadAhead::TablesReadAhead(const QString& path, std::vector<Table::Shape> shapes)
    : path_(path),
      read_(std::async(std::launch::async, readTables, path.toStdString(), std::move(shapes))) {}

TablesReadAhead::~TablesReadAhead() {
    wait();
}

void TablesReadAhead::wait() const {
    if (read_.valid())
        read_.wait();
}

std::optional<std::vector<Table::Rows>> TablesReadAhead::takeIfCurrent(const QByteArray& header) {
    if (!read_.valid())
        return std::nullopt;
    std::optional<Read> read = read_.get();
    if (!read || header.isEmpty() || header != read->header)
        return std::nullopt;
    return std::move(read->rows);
}
