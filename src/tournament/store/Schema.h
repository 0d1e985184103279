#pragma once

#include "platform/Table.h"

#include <QDate>
#include <QString>
#include <vector>

// The layout of a tournament database file and the making of a new one with
// every table, every fixed row and its initial values.
namespace Schema {

// Column lists, by field ordinal, as the in-memory tables read them.
std::vector<Column> entryFeesColumns();
std::vector<Column> eventsColumns();
std::vector<Column> playerDataColumns();
std::vector<Column> scheduleColumns();

// The row-key column of each table.
inline QString entryFeesKey() {
    return QStringLiteral("RowPos");
}
inline QString eventsKey() {
    return QStringLiteral("RowPos");
}
inline QString playerDataKey() {
    return QStringLiteral("rowid");
}
inline QString scheduleKey() {
    return QStringLiteral("\"242\"");
}

// The order in which the shared player cursors read the players.
QString playerNameOrder();

// The names every tournament file must hold.
QStringList requiredTables();

// Creates a new tournament database at `path` (which must not exist yet). The
// file is built under a temporary name and renamed into place, so a failure
// leaves nothing behind. Throws DbError when it cannot be made.
void create(const QString& path, const QDate& today);

// The CREATE TABLE statement of a schedule table of this layout (the saved
// schedules are copies of sch); the name must already be checked.
QString scheduleTableSql(const QString& quotedName);

} // namespace Schema
