#include "tournament/store/Session.h"

#include "platform/Cell.h"
#include "platform/FileProblems.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace {

QString fileLabel(const QString& path) {
    return QFileInfo(path).fileName();
}

void requireColumns(Database& db, const QString& path, const QString& table,
                    const std::vector<Column>& cols, const QString& key) {
    QSqlRecord rec = db.connection().record(table);
    QStringList missing;
    for (const Column& c : cols)
        if (rec.indexOf(c.name) < 0)
            missing << c.name;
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
    if (q.value(0).toInt() < atLeast)
        throw NotATournamentFile(QStringLiteral("\"%1\" is not a tournament database: its table %2 "
                                                "holds %3 rows, it needs %4.")
                                     .arg(fileLabel(path), table)
                                     .arg(q.value(0).toInt())
                                     .arg(atLeast));
}

} // namespace

void Session::checkIntegrity(Database& db, const QString& path) {
    QSqlQuery q(db.connection());
    QString problem;
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        problem = q.lastError().databaseText();
    else if (q.next() && q.value(0).toString() != QLatin1String("ok"))
        problem = q.value(0).toString().section(QLatin1Char('\n'), -1).trimmed();
    if (problem.isNull())
        return;
    throw DamagedFileError(
        QStringLiteral("The database file \"%1\" is damaged (%2) and cannot be used.\n"
                       "Keep a copy of the file as it is now, before anything else is tried "
                       "on it.")
            .arg(path, problem.isEmpty() ? QStringLiteral("unreadable") : problem));
}

namespace {

QString inUseText(const QString& path) {
    return QStringLiteral("The database file \"%1\" is open in another copy of the program.\n"
                          "A database can be open in only one copy at a time.")
        .arg(path);
}

bool samePath(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return fa.absoluteFilePath() == fb.absoluteFilePath();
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
    if (head != QByteArray("SQLite format 3\0", 16))
        throw NotATournamentFile(
            QStringLiteral("\"%1\" is not a tournament database.").arg(fileLabel(path)));

    Database db;
    db.open(path, true);
    // A damaged file is told as damaged, before any table is looked for.
    checkIntegrity(db, path);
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
    requireColumns(db, path, QStringLiteral("PlayerData"), Schema::playerDataColumns(), QString());
    requireColumns(db, path, QStringLiteral("sch"), Schema::scheduleColumns(),
                   Schema::scheduleKey());
    requireRows(db, path, QStringLiteral("EntryFees"), Rows::EntryFeesRows);
    requireRows(db, path, QStringLiteral("Events"), Rows::EventsRows);
    requireRows(db, path, QStringLiteral("sch"), Rows::ScheduleRows);
    db.close();
}

QString Session::lockFileOf(const QString& path) {
    return path + QStringLiteral(".lock");
}

void Session::lock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(lockFileOf(path));
    // Held for as long as the file is open: never stale while its owner runs,
    // taken over once the owner is gone.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        return;
    }
    if (lock->error() == QLockFile::LockFailedError)
        throw FileInUseError(inUseText(path));
    throw ReadOnlyFileError(
        QStringLiteral("The database file \"%1\" cannot be opened for "
                       "writing: %2.")
            .arg(path, FileProblems::writeCause(lockFileOf(path), QStringLiteral("permission"))));
}

void Session::checkNotInUse(const QString& path) const {
    if (lock_ && samePath(path, db.path()))
        return;
    QLockFile probe(lockFileOf(path));
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return;
    }
    if (probe.error() == QLockFile::LockFailedError)
        throw FileInUseError(inUseText(path));
}

void Session::checkWritable() {
    // A write undone at once: a read-only file, folder or disk is told now,
    // not at the first edit.
    const QFileInfo info(dbFile);
    QString why;
    if (!info.isWritable()) {
        why = QStringLiteral("read-only");
    } else {
        QSqlQuery q(db.connection());
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            why = q.lastError().databaseText();
        else if (!q.exec(QStringLiteral("UPDATE \"EntryFees\" SET \"Field0\" = \"Field0\" "
                                        "WHERE \"RowPos\" = 0")))
            why = q.lastError().databaseText();
        q.exec(QStringLiteral("ROLLBACK"));
    }
    if (why.isNull())
        return;
    throw ReadOnlyFileError(QStringLiteral("The database file \"%1\" cannot be written: %2.")
                                .arg(dbFile, FileProblems::writeCause(dbFile, why)));
}

void Session::open() {
    close();
    const QFileInfo info(dbFile);
    if (!info.exists() || !info.isFile())
        throw FileNotFoundError(
            QStringLiteral("The database file \"%1\" was not found.").arg(dbFile));
    lock(dbFile);
    try {
        checkTournamentFile(dbFile);
        db.open(dbFile);
        checkWritable();
        // The rollback journal, synced once before the file is written and
        // the file synced before the journal goes: at every commit the file
        // alone holds every change (it may be copied whenever no action
        // runs), in three syncs rather than the four of FULL, whose extra
        // sync of the journal's header adds nothing on a journaling disk.
        db.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
        db.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
        players_->setOrderWithoutLoading(Schema::playerNameOrder());
        schedule_->setName(scheduleTable);
        players_->load();
        entryFees_->load();
        events_->loadOnFirstUse();
        schedule_->loadOnFirstUse();
    } catch (...) {
        close();
        throw;
    }
}

void Session::close() {
    schedule_->clear();
    events_->clear();
    players_->clear();
    entryFees_->clear();
    db.close();
    if (lock_) {
        lock_->unlock();
        lock_.reset();
    }
}

void Session::reopenPlayers() {
    players_->load();
}

void Session::showSchedule(const QString& table) {
    const QString before = schedule_->name();
    schedule_->setName(table);
    try {
        schedule_->load();
    } catch (...) {
        schedule_->setName(before);
        throw;
    }
    scheduleTable = table;
}

std::vector<int> Session::courtsQuery() const {
    std::vector<int> rows(static_cast<size_t>(entryFees_->rowCount()));
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<int>(i);
    // As SQLite sorts the generated column: no number first, then by number.
    auto key = [this](int r) {
        const QVariant& v = entryFees_->value(r, EF::CourtNumber);
        return Cell::isNumber(v) ? std::make_pair(1, Cell::toNumber(v)) : std::make_pair(0, 0.0);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return key(a) < key(b); });
    return rows;
}
