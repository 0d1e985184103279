#pragma once

#include "platform/Table.h"

#include <QByteArray>
#include <QString>
#include <future>
#include <optional>
#include <vector>

// Reads tables of a file on a connection and a thread of its own, while the
// caller builds the windows that will show them. The caller's own connection
// then takes the rows only when the file is still as it was read: its header
// (with the count SQLite raises at every commit) compared under a read lock.
// Otherwise, or when the reading failed, the caller reads the tables itself.
class TablesReadAhead {
public:
    TablesReadAhead(const QString& path, std::vector<Table::Shape> shapes);
    // Waits for the reading when its rows were not taken.
    ~TablesReadAhead();
    TablesReadAhead(const TablesReadAhead&) = delete;
    TablesReadAhead& operator=(const TablesReadAhead&) = delete;

    const QString& path() const { return path_; }
    // Waits until the reading is over.
    void wait() const;
    // Waits for the reading, then gives the rows of each shape, in their
    // order, when the file at path() is unchanged since it was read: when
    // `header` is its header (FileHeader) read under a read lock that is
    // still held; nothing otherwise. Gives them once.
    std::optional<std::vector<Table::Rows>> takeIfCurrent(const QByteArray& header);

    struct Read {
        QByteArray header;
        std::vector<Table::Rows> rows;
    };

private:
    QString path_;
    std::future<std::optional<Read>> read_;
};
