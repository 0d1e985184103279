#include "tournament/store/Session.h"

#include "platform/Cell.h"
#include "platform/FileHeader.h"
#include "platform/FilePaths.h"
#include "platform/FileProblems.h"
#include "tournament/store/Fields.h"
#include "tournament/store/FileLock.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

QString fileLabel(const QString& path) {
    return QFileInfo(path).fileName();
}

void requireColumns(Database& db, const QString& path, const QString& table,
                    const std::vector<Column>& cols, const QString& key) {
    QString missing;
    for (const Column& c : cols)
        if (!db.inLayout(table, c.name)) {
            missing = c.name;
            break;
        }
    if (missing.isNull() && !key.isEmpty() && key != QLatin1String("rowid") &&
        !db.inLayout(table, QString(key).remove(QLatin1Char('"'))))
        missing = key;
    if (!missing.isNull())
        throw NotATournamentFile(
            QStringLiteral("\"%1\" is not a tournament database: its table %2 lacks the column %3.")
                .arg(fileLabel(path), table, missing));
}

QString damagedText(const QString& path, const QString& problem) {
    return QStringLiteral("The database file \"%1\" is damaged (%2) and cannot be used.\n"
                          "Keep a copy of the file as it is now, before anything else is tried "
                          "on it.")
        .arg(path, problem.isEmpty() ? QStringLiteral("unreadable") : problem);
}

QString unreadableText(const QString& path) {
    return QStringLiteral("The database file \"%1\" cannot be read (the disk reported an "
                          "error).\nCheck the disk.")
        .arg(path);
}

// The rows every tournament file comes with, counted: a table that lacks
// them is damaged. What is wrong, or nothing; a table the file lacks
// altogether is left to the layout's check, which tells it so.
std::optional<QString> lackingRows(Database& db) {
    const std::pair<QString, int> needs[] = {{QStringLiteral("EntryFees"), Rows::EntryFeesRows},
                                             {QStringLiteral("Events"), Rows::EventsRows},
                                             {QStringLiteral("sch"), Rows::ScheduleRows}};
    for (const auto& [name, atLeast] : needs) {
        if (!db.inLayout(name))
            continue;
        std::optional<int> count;
        try {
            const auto rows =
                db.rows(QStringLiteral("SELECT COUNT(*) FROM ") + Database::quoted(name));
            if (!rows.empty() && !rows.front().isEmpty())
                count = rows.front().front().toInt();
        } catch (const DbError&) {
        }
        if (!count)
            return QStringLiteral("its table %1 cannot be read").arg(name);
        if (*count < atLeast)
            return QStringLiteral("its table %1 holds %2 rows, it needs %3")
                .arg(name)
                .arg(*count)
                .arg(atLeast);
    }
    return std::nullopt;
}

} // namespace

QString Session::unreadableFileText(const QString& path) {
    return unreadableText(path);
}

void Session::checkIntegrity(Database& db, const QString& path) {
    QString problem;
    try {
        const auto rows = db.rows(QStringLiteral("PRAGMA quick_check"));
        const QString said =
            rows.empty() || rows.front().isEmpty() ? QString() : rows.front().front().toString();
        if (!rows.empty() && said != QLatin1String("ok"))
            problem = said.section(QLatin1Char('\n'), -1).trimmed();
    } catch (const DbError&) {
        // A file another program has locked cannot be read, which tells
        // nothing of its pages.
        if (db.lastFailure().fileLocked())
            throw FileInUseError(
                QStringLiteral("The database file \"%1\" is open in another program.\n"
                               "A database can be open in only one program at a time.")
                    .arg(path));
        problem = db.lastFailure().words;
    }
    if (problem.isNull())
        return;
    // The check lists a page the disk would not give as damage (never used,
    // or not to be had): a file is damaged only when it reads and still
    // fails its check.
    if (db.diskRefusedARead())
        throw UnreadableFileError(unreadableText(path));
    throw DamagedFileError(damagedText(path, problem));
}

namespace {

QString inUseText(const QString& path) {
    return QStringLiteral("The database file \"%1\" is open in another copy of the program.\n"
                          "A database can be open in only one copy at a time.")
        .arg(path);
}

QString otherComputerText(const QString& path, const QString& computer) {
    return QStringLiteral("The database file \"%1\" is open on the computer \"%2\".\n"
                          "A database can be open in only one copy at a time.")
        .arg(path, computer);
}

QString lockNotMadeText(const QString& path, const FileProblems::SystemFailure& why) {
    return QStringLiteral("The database file \"%1\" cannot be opened for writing: %2.")
        .arg(path, FileProblems::writeCause(FileLock::pathOf(path), why));
}

QString lockNotWrittenText(const QString& path, const FileProblems::SystemFailure& why) {
    return QStringLiteral("The database file \"%1\" cannot be opened for writing: %2 as its lock "
                          "file was written.\nCheck the disk.")
        .arg(path, FileProblems::writeCause(FileLock::pathOf(path), why));
}

// Takes the file's lock or says why it cannot.
std::unique_ptr<FileLock> takeLock(const QString& path, const FileLock::TakeOver& takeOver) {
    auto lock = std::make_unique<FileLock>(path);
    switch (lock->take(takeOver)) {
    case FileLock::Outcome::Taken:
        return lock;
    case FileLock::Outcome::HeldByAnotherCopy:
        throw FileInUseError(inUseText(path));
    case FileLock::Outcome::HeldByAnotherComputer:
        throw FileInUseError(otherComputerText(path, lock->otherComputer()));
    case FileLock::Outcome::CannotWrite:
        break;
    case FileLock::Outcome::WriteFailed:
        throw ReadOnlyFileError(lockNotWrittenText(path, lock->failure()));
    }
    throw ReadOnlyFileError(lockNotMadeText(path, lock->failure()));
}

// The first bytes of a SQLite database, read through SQLite's own open file
// without reading the file as a database: the program may hold this very
// file, and closing a descriptor of it other than SQLite's would drop SQLite's
// locks on it.
void checkHeader(const QString& path) {
    QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw FileNotFoundError(
            QStringLiteral("The database file \"%1\" was not found.").arg(path));
    const std::optional<QByteArray> head = FileHeader::read(path);
    if (!head && info.isReadable())
        throw UnreadableFileError(unreadableText(path));
    if (!head)
        throw DbError(QStringLiteral("The database file \"%1\" cannot be read.").arg(path));
    if (!head->startsWith(QByteArray("SQLite format 3\0", 16)))
        throw NotATournamentFile(
            QStringLiteral("\"%1\" is not a tournament database.").arg(fileLabel(path)));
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

void Session::checkTournamentFile(const QString& path,
                                  const std::function<bool(const QString& computer)>& takeOver) {
    checkHeader(path);
    if (Database::journalHoldsAnAction(path)) {
        const std::unique_ptr<FileLock> lock = takeLock(path, takeOver);
        rollBackCutShortAction(path);
    }
    checkContents(path);
}

void Session::rollBackCutShortAction(const QString& path) {
    if (!Database::journalHoldsAnAction(path))
        return;
    QString why;
    {
        Database db;
        try {
            db.open(path);
            db.rows(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
            return;
        } catch (const DbError&) {
            if (db.diskRefusedARead())
                throw UnreadableFileError(unreadableText(path));
            // A file that cannot be opened at all is told as such.
            if (!db.isOpen())
                throw;
            why = db.lastFailure().words;
        }
    }
    if (!QFileInfo(path).isWritable() || why.contains(QLatin1String("readonly")))
        throw ReadOnlyFileError(
            QStringLiteral("The database file \"%1\" cannot be opened for writing: %2.")
                .arg(path, FileProblems::writeCause(path, why)));
    throw DamagedFileError(damagedText(path, why));
}

void Session::checkContents(const QString& path) {
    Database db;
    try {
        db.open(path, true);
        checkContents(db, path);
    } catch (...) {
        // Told as the read the disk refused, whatever a check made of it.
        if (db.diskRefusedARead())
            throw UnreadableFileError(unreadableText(path));
        throw;
    }
    db.close();
}

void Session::checkContents(Database& db, const QString& path) {
    // A damaged file is told as damaged, before any table is looked for.
    checkIntegrity(db, path);
    checkLayout(db, path);
}

void Session::checkLayout(Database& db, const QString& path) {
    for (const QString& t : Schema::requiredTables())
        if (!db.inLayout(t))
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
    if (const std::optional<QString> problem = lackingRows(db))
        throw DamagedFileError(damagedText(path, *problem));
}

QString Session::lockFileOf(const QString& path) {
    return FileLock::pathOf(path);
}

void Session::lock(const QString& path) {
    FileLock::TakeOver ask;
    if (takeOverFrom)
        ask = [&](const QString& computer) { return takeOverFrom(path, computer); };
    lock_ = takeLock(path, ask);
}

void Session::checkNotInUse(const QString& path) const {
    if (lock_ && FilePaths::same(path, db.path()))
        return;
    // A lock naming another computer is left to the opening, which asks.
    if (FileLock::holderOf(path) == FileLock::Outcome::HeldByAnotherCopy)
        throw FileInUseError(inUseText(path));
}

void Session::checkWritable() {
    // A write undone at once: a read-only file, folder or disk is told now,
    // not at the first edit.
    const QFileInfo info(dbFile);
    QString why;
    int systemError = 0;
    if (!info.isWritable()) {
        why = QStringLiteral("read-only");
    } else {
        try {
            db.exec(QStringLiteral("BEGIN IMMEDIATE"));
            db.exec(QStringLiteral("UPDATE \"EntryFees\" SET \"Field0\" = \"Field0\" "
                                   "WHERE \"RowPos\" = 0"));
        } catch (const DbError&) {
            why = db.lastFailure().words;
            systemError = db.lastFailure().systemError;
        }
        db.rollBackPlainTransaction();
    }
    if (why.isNull())
        return;
    throw ReadOnlyFileError(QStringLiteral("The database file \"%1\" cannot be written: %2.")
                                .arg(dbFile, FileProblems::writeCause(dbFile, why, systemError)));
}

void Session::open(Players players) {
    openFile(true, players);
}

void Session::openChecked(Players players) {
    openFile(false, players);
}

void Session::openFile(bool check, Players players) {
    close();
    const QFileInfo info(dbFile);
    if (!info.exists() || !info.isFile())
        throw FileNotFoundError(
            QStringLiteral("The database file \"%1\" was not found.").arg(dbFile));
    // Another copy keeps the file it holds locked for SQLite too: that is
    // told at once, not after SQLite has waited for the lock.
    if (QFileInfo::exists(FileLock::pathOf(dbFile)) &&
        FileLock::holderOf(dbFile) == FileLock::Outcome::HeldByAnotherCopy)
        throw FileInUseError(inUseText(dbFile));
    try {
        // Taken before the file is read, so that it is told first when it
        // cannot be taken, whatever else is wrong with the file.
        lock(dbFile);
        checkHeader(dbFile);
        rollBackCutShortAction(dbFile);
        try {
            db.open(dbFile);
            // The file is this connection's alone from its first reading:
            // no other program writes it between the reading of the tables
            // and the first action, nor reads it while an action is under
            // way.
            db.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
            // Each page is read once, copied into the tables: a few pages
            // of cache do, and spare the start-up a copy of the file in
            // memory. The usual cache is back once the tables are read.
            const auto cacheSize = db.rows(QStringLiteral("PRAGMA cache_size"));
            const int usualCache = cacheSize.empty() || cacheSize.front().isEmpty()
                                       ? -2000
                                       : cacheSize.front().front().toInt();
            db.exec(QStringLiteral("PRAGMA cache_size = 16"));
            // A damaged file is told as damaged, before any table is
            // looked for, and refused unchanged.
            if (check)
                checkContents(db, dbFile);
            players_->setOrderWithoutLoading(Schema::playerNameOrder());
            schedule_->setName(scheduleTable);
            if (players == Players::Read)
                players_->load();
            entryFees_->load();
            events_->loadOnFirstUse();
            schedule_->loadOnFirstUse();
            db.exec(QStringLiteral("PRAGMA cache_size = %1").arg(usualCache));
        } catch (...) {
            // A damaged file is told as damaged, whatever else failed on it
            // (its layout that cannot be read, say), and one another program
            // has locked as in use; SQLite has waited for its lock already.
            if (check && db.isOpen()) {
                db.setLockWait(0);
                checkIntegrity(db, dbFile);
            }
            throw;
        }
        checkWritable();
        // A rollback journal: a commit returns once the file alone holds
        // every change (it may be copied whenever no action runs). The
        // journal is kept open between actions, its first bytes cleared, as
        // writing over a kept file is quicker than making and deleting one
        // at every action; it goes when the file is closed.
        db.keepJournal();
        // The pages read for the copies are not needed again soon: their
        // memory goes to what the first window builds next.
        db.releaseMemory();
    } catch (...) {
        // Whatever a step made of a read the disk refused (damage, a table
        // that cannot be read, a file that cannot be written or locked), it
        // is told as that refusal.
        const bool refused = db.diskRefusedARead();
        close();
        if (refused)
            throw UnreadableFileError(unreadableText(dbFile));
        throw;
    }
}

void Session::close() {
    schedule_->clear();
    events_->clear();
    players_->clear();
    entryFees_->clear();
    db.close();
    lock_.reset();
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

void Session::noteDrawChange() {
    db.whenCommitted([this] { ++drawChanges_; });
}

void Session::noteSchedulesCleared() {
    db.whenCommitted([this] { ++schedulesCleared_; });
}
