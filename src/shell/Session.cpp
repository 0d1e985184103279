/*
 * Holds the open tournament database and its four tables, which are filled from it and emptied
 * with it. Opening closes whatever was open, checks the file's form through a connection of its
 * own, and only then connects and loads. A file that fails a check is reported by an exception
 * naming the first fault found, and the session stays closed. The court order is worked out from
 * the loaded entry fees without another query.
 */
#include "shell/Session.h"

#include "platform/Cell.h"
#include "shell/Fields.h"
#include "shell/Rows.h"
#include "shell/Schema.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace {

QString fileLabel(const QString& path) {
    return QFileInfo(path).fileName();
}

void requireColumns(Database& db, const QString& path, const QString& table,
                    const std::vector<Column>& cols, const QString& key) {
    // A table that cannot be described gives an empty record, so its first column is reported as
    // missing.
    QSqlRecord rec = db.connection().record(table);
    QStringList missing;
    for (const Column& c : cols)
        if (rec.indexOf(c.name) < 0)
            missing << c.name;
    // SQLite's implicit rowid is not listed among a table's columns, so it is not looked for.
    // Another key may be written with quotes, which the record's names lack: "RowPos" in quotes is
    // sought as RowPos.
    if (!key.isEmpty() && key != QLatin1String("rowid") &&
        rec.indexOf(QString(key).remove(QLatin1Char('"'))) < 0)
        missing << key;
    if (!missing.isEmpty())
        throw NotATournamentFile(
            QStringLiteral("\"%1\" is not a tournament database: its table %2 lacks the column %3.")
                .arg(fileLabel(path), table, missing.first()));
}

void requireRows(Database& db, const QString& path, const QString& table, int atLeast) {
    QSqlQuery q(db.connection());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)) || !q.next())
        throw NotATournamentFile(QStringLiteral("\"%1\" is not a tournament database: its table %2 "
                                                "cannot be read.")
                                     .arg(fileLabel(path), table));
    // A minimum, not an exact count: a table with more rows passes.
    if (q.value(0).toInt() < atLeast)
        throw NotATournamentFile(QStringLiteral("\"%1\" is not a tournament database: its table %2 "
                                                "holds %3 rows, it needs %4.")
                                     .arg(fileLabel(path), table)
                                     .arg(q.value(0).toInt())
                                     .arg(atLeast));
}

} // namespace

Session::Session()
    : entryFees_(std::make_unique<Table>(db, QStringLiteral("EntryFees"), Schema::entryFeesKey(),
                                         Schema::entryFeesColumns(),
                                         QStringLiteral("\"RowPos\" ASC"))),
      events_(std::make_unique<Table>(db, QStringLiteral("Events"), Schema::eventsKey(),
                                      Schema::eventsColumns(), QStringLiteral("\"RowPos\" ASC"))),
      players_(std::make_unique<Table>(db, QStringLiteral("PlayerData"), Schema::playerDataKey(),
                                       Schema::playerDataColumns(), Schema::playerNameOrder())),
      schedule_(std::make_unique<Table>(db, QStringLiteral("sch"), Schema::scheduleKey(),
                                        Schema::scheduleColumns(), QStringLiteral("\"242\" ASC"))) {
}

Session::~Session() {
    close();
}

// The checks run from the cheapest to the deepest, each relying on the one before: the file, its
// header, its tables, their columns, then their row counts.
void Session::checkTournamentFile(const QString& path) {
    QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw FileNotFoundError(
            QStringLiteral("The database file \"%1\" was not found.").arg(path));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("The database file \"%1\" cannot be read.").arg(path));
    const QByteArray head = f.read(16);
    f.close();
    // The length is given because the header's sixteenth byte is a zero, which must match too. An
    // empty or shorter file yields fewer bytes and is refused here; SQLite itself would accept an
    // empty file as a new database.
    if (head != QByteArray("SQLite format 3\0", 16))
        throw NotATournamentFile(
            QStringLiteral("\"%1\" is not a tournament database.").arg(fileLabel(path)));

    Database db;
    db.open(path, true);
    const QStringList tables = db.connection().tables();
    for (const QString& t : Schema::requiredTables())
        if (!tables.contains(t))
            throw NotATournamentFile(
                QStringLiteral("\"%1\" is not a tournament database: it has no table %2.")
                    .arg(fileLabel(path), t));
    requireColumns(db, path, QStringLiteral("EntryFees"), Schema::entryFeesColumns(),
                   Schema::entryFeesKey());
    requireColumns(db, path, QStringLiteral("Events"), Schema::eventsColumns(),
                   Schema::eventsKey());
    // The empty key leaves only this table's columns checked.
    requireColumns(db, path, QStringLiteral("PlayerData"), Schema::playerDataColumns(), QString());
    requireColumns(db, path, QStringLiteral("sch"), Schema::scheduleColumns(),
                   Schema::scheduleKey());
    requireRows(db, path, QStringLiteral("EntryFees"), Rows::EntryFeesRows);
    requireRows(db, path, QStringLiteral("Events"), Rows::EventsRows);
    requireRows(db, path, QStringLiteral("sch"), Rows::ScheduleRows);
    db.close();
}

void Session::open() {
    close();
    // The old session is already closed here, so a refused file leaves nothing open.
    checkTournamentFile(dbFile);
    db.open(dbFile);
    try {
        // Durable commits: a result once entered survives a power cut.
        db.exec(QStringLiteral("PRAGMA synchronous = FULL"));
        players_->setOrderWithoutLoading(Schema::playerNameOrder());
        // The name must be set before the load below, which reads the schedule from the table so
        // named.
        schedule_->setName(scheduleTable);
        events_->load();
        players_->load();
        entryFees_->load();
        schedule_->load();
    } catch (...) {
        // A load that fails partway must not leave some tables filled and others empty: everything
        // is closed before the error goes on to the caller.
        close();
        throw;
    }
}

void Session::close() {
    // The tables are emptied before their connection closes. This also runs with nothing open,
    // from open() and the destructor.
    schedule_->clear();
    events_->clear();
    players_->clear();
    entryFees_->clear();
    db.close();
}

void Session::reopenPlayers() {
    players_->load();
}

// Returns row indexes in court order and leaves the table's own order alone.
std::vector<int> Session::courtsQuery() const {
    std::vector<int> rows(static_cast<size_t>(entryFees_->rowCount()));
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<int>(i);
    // As SQLite sorts the generated column: no number first, then by number.
    auto key = [this](int r) {
        const QVariant& v = entryFees_->value(r, EF::CourtNumber);
        return Cell::isNumber(v) ? std::make_pair(1, Cell::toNumber(v)) : std::make_pair(0, 0.0);
    };
    // The sort is stable, so rows with equal keys keep their table order. Courts 3, blank, 1, 3 in
    // rows 0 to 3 give 1, 2, 0, 3.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return key(a) < key(b); });
    return rows;
}
