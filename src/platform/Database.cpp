#include "platform/Database.h"

#include "platform/DbError.h"
#include "platform/FileHeader.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>
#include <climits>
#include <sqlite3.h>

Database::Database()
    : connectionName_(QStringLiteral("corvane-") +
                      QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

Database::~Database() {
    close();
}

void Database::open(const QString& path, bool readOnly) {
    close();
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db_.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000");
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db_.setConnectOptions(options);
    if (!db_.open()) {
        QString why = db_.lastError().text();
        close();
        throw DbError(
            QStringLiteral("The database file \"%1\" could not be opened: %2").arg(path, why));
    }
    path_ = path;
    depth_ = 0;
    ++openCount_;
}

void Database::forgetStatements() {
    for (sqlite3_stmt* st : std::as_const(statements_))
        sqlite3_finalize(st);
    statements_.clear();
    queries_.clear();
}

void Database::keepJournal() {
    // Held open under the file's lock, the journal is not opened (nor its
    // folder synced) again at the next action.
    exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    exec(QStringLiteral("PRAGMA journal_mode = PERSIST"));
    // Durable commits: a result once entered survives a power cut.
    exec(QStringLiteral("PRAGMA synchronous = FULL"));
    // The exclusive mode takes the lock for writing only at the first
    // write: it is taken now, so that from here on no other connection
    // reads or writes the file.
    if (sqlite3_exec(handle(), "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(handle()));
        if (!sqlite3_get_autocommit(handle()))
            sqlite3_exec(handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw DbError(
            QStringLiteral("The database file \"%1\" could not be locked: %2").arg(path_, why));
    }
    keptJournal_ = true;
}

void Database::close() {
    // Statements still prepared would keep the file open.
    forgetStatements();
    // The kept journal goes with the file: SQLite deletes it as the mode
    // changes once the lock is the usual one again. A journal that holds an
    // action not over stays for the next opening to undo it: SQLite would
    // delete it with the mode's change, whatever it holds, leaving the file
    // with part of the action.
    if (keptJournal_ && isOpen() && !journalHoldsAnAction(path_))
        sqlite3_exec(handle(), "PRAGMA locking_mode = NORMAL; PRAGMA journal_mode = DELETE",
                     nullptr, nullptr, nullptr);
    keptJournal_ = false;
    journalMade_ = false;
    undoPending_ = false;
    actionLost_.reset();
    if (db_.isValid()) {
        if (db_.isOpen())
            db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
    }
    path_.clear();
    depth_ = 0;
    committedSteps_.clear();
}

QString Database::quoted(const QString& identifier) {
    QString s = identifier;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

bool Database::isOpen() const {
    return db_.isValid() && db_.isOpen();
}

void Database::exec(const QString& sql, const QVariantList& params) {
    auto found = queries_.find(sql);
    if (found == queries_.end())
        found = queries_.insert(sql, prepare(sql));
    run(*found, params);
    found->finish();
}

sqlite3* Database::handle() const {
    if (!isOpen())
        throw DbError(QStringLiteral("No database is open."));
    const QVariant v = db_.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        throw DbError(QStringLiteral("The database connection is not an SQLite one."));
    sqlite3* h = *static_cast<sqlite3* const*>(v.constData());
    if (!h)
        throw DbError(QStringLiteral("No database is open."));
    return h;
}

sqlite3_stmt* Database::statement(const QString& sql) {
    if (sqlite3_stmt* st = statements_.value(sql)) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return st;
    }
    sqlite3* h = handle();
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v3(h, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &st,
                           nullptr) != SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_finalize(st);
        throw DbError(QStringLiteral("The database refused a statement: %1").arg(why));
    }
    statements_.insert(sql, st);
    return st;
}

QSqlQuery Database::prepare(const QString& sql) {
    if (!isOpen())
        throw DbError(QStringLiteral("No database is open."));
    QSqlQuery q(db_);
    if (!q.prepare(sql))
        throw DbError(
            QStringLiteral("The database refused a statement: %1").arg(q.lastError().text()));
    return q;
}

void Database::run(QSqlQuery& q, const QVariantList& params) {
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
    if (!q.exec())
        throw DbError(failureText(QStringLiteral("The database could not be written: %1"),
                                  q.lastError().text()));
}

bool Database::fileIsGone() const {
    if (!isOpen())
        return false;
    int moved = 0;
    return sqlite3_file_control(handle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
           moved != 0;
}

QString Database::goneText() const {
    return QStringLiteral("The database file \"%1\" is no longer there: the file or its folder "
                          "has been moved or deleted. The change was not saved.")
        .arg(path_);
}

QString Database::failureText(const QString& what, const QString& why) const {
    if (fileIsGone())
        return goneText();
    return what.arg(why);
}

void Database::reopenJournalIfRemoved() {
    if (!keptJournal_ || !journalMade_ || QFileInfo::exists(path_ + QStringLiteral("-journal")))
        return;
    // Removed from its folder while kept open (by hand, say): the actions
    // would journal into a file no longer there, and one cut short could
    // not be undone. The lock let go a moment, SQLite closes the journal,
    // and the next action makes it anew.
    sqlite3_exec(handle(),
                 "PRAGMA locking_mode = NORMAL; SELECT count(*) FROM sqlite_master; "
                 "PRAGMA locking_mode = EXCLUSIVE",
                 nullptr, nullptr, nullptr);
    journalMade_ = false;
}

bool Database::journalHoldsAnAction(const QString& databasePath) {
    // The journal is a file of its own: reading it through a descriptor of
    // this program's leaves SQLite's locks on the database file as they are.
    QFile journal(databasePath + QStringLiteral("-journal"));
    if (!QFileInfo(journal).isFile() || journal.size() == 0)
        return false;
    char first = 1;
    if (journal.open(QIODevice::ReadOnly) && journal.read(&first, 1) == 1)
        return first != 0;
    return true;
}

QString Database::undoPendingText() {
    return QStringLiteral("Until the disk lets the change be undone, the windows may still show "
                          "it; the file is put right when it is next opened. Check the disk.");
}

void Database::noteUndoing(bool reread) {
    undoPending_ =
        isOpen() && (!reread || (sqlite3_get_autocommit(handle()) && journalHoldsAnAction(path_)));
}

void Database::finishUndoing() {
    // Reading the file has SQLite play its journal back.
    if (sqlite3_exec(handle(), "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr) ==
            SQLITE_OK &&
        !journalHoldsAnAction(path_) && reloadAfterRollback()) {
        undoPending_ = false;
        return;
    }
    throw DbError(failureText(QStringLiteral("The database could not save the change: %1"),
                              QString::fromUtf8(sqlite3_errmsg(handle()))));
}

bool Database::fileHoldsCommit(int counted) {
    return FileHeader::commitCount(FileHeader::of(handle())) == counted &&
           !journalHoldsAnAction(path_);
}

int Database::commitCount() {
    sqlite3_stmt* st = statement(QStringLiteral("PRAGMA user_version"));
    const int count = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_reset(st);
    return count;
}

void Database::beginNested() {
    if (!isOpen())
        throw DbError(QStringLiteral("No database is open."));
    if (depth_ == 0) {
        if (undoPending_)
            finishUndoing();
        actionLost_.reset();
        // With the journal kept open, SQLite no longer looks for the file
        // at each action: the commit refuses an action that wrote to a file
        // that is gone. One that only reads goes on (its open file can still
        // be read), so that a reading routine after a refused change does
        // not tell it again.
        if (!fileIsGone())
            reopenJournalIfRemoved();
        if (!db_.transaction())
            throw DbError(
                failureText(QStringLiteral("The database could not start a transaction: %1"),
                            db_.lastError().text()));
    } else {
        exec(QStringLiteral("SAVEPOINT s%1").arg(depth_));
    }
    ++depth_;
}

void Database::commitNested() {
    if (depth_ <= 0)
        return;
    --depth_;
    if (depth_ > 0) {
        exec(QStringLiteral("RELEASE s%1").arg(depth_));
        // The steps of the savepoint now belong to the one around it.
        for (auto& step : committedSteps_)
            step.first = std::min(step.first, depth_);
        return;
    }
    const bool wrote = sqlite3_txn_state(handle(), "main") == SQLITE_TXN_WRITE;
    if (wrote && fileIsGone()) {
        db_.rollback();
        committedSteps_.clear();
        reloadAfterRollback();
        throw FileGoneError(goneText());
    }
    if (actionLost_) {
        // Part of the action was undone by SQLite: what followed it is not
        // kept alone either.
        const QString why = *actionLost_;
        actionLost_.reset();
        db_.rollback();
        committedSteps_.clear();
        noteUndoing(reloadAfterRollback());
        throw DbError(
            failureText(QStringLiteral("The database could not save the change: %1"), why));
    }
    // An action that wrote raises the file's commit count with its writes.
    int counted = -1;
    if (wrote) {
        const int count = commitCount();
        counted = count >= 0 && count < INT_MAX ? count + 1 : 1;
        const QByteArray raise = "PRAGMA user_version = " + QByteArray::number(counted);
        if (sqlite3_exec(handle(), raise.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            counted = -1;
    }
    if (!db_.commit()) {
        const QString why = db_.lastError().text();
        db_.rollback();
        // SQLite undoes a commit that failed before the file held the whole
        // action; one that failed at its last sync leaves the action in the
        // file. What the file holds tells which.
        if (counted >= 0 && fileHoldsCommit(counted)) {
            runCommittedSteps();
            throw SavedWithDiskError(
                QStringLiteral("The change was saved, but the disk reported an error: %1.\n"
                               "Check the disk.")
                    .arg(why));
        }
        committedSteps_.clear();
        noteUndoing(reloadAfterRollback());
        throw DbError(
            failureText(QStringLiteral("The database could not save the change: %1"), why));
    }
    if (counted >= 0)
        journalMade_ = true;
    runCommittedSteps();
}

void Database::rollbackNested() {
    if (depth_ <= 0)
        return;
    --depth_;
    std::erase_if(committedSteps_, [this](const auto& s) { return s.first > depth_; });
    if (!isOpen())
        return;
    if (depth_ > 0) {
        // Undo only the inner step; the outer action goes on from the state
        // it had before that step began.
        const QString why = QString::fromUtf8(sqlite3_errmsg(handle()));
        QSqlQuery q(db_);
        q.exec(QStringLiteral("ROLLBACK TO s%1").arg(depth_));
        q.exec(QStringLiteral("RELEASE s%1").arg(depth_));
        if (sqlite3_get_autocommit(handle())) {
            // A disk error had SQLite undo the whole action: the rest of it
            // goes on in a transaction of its own, which its commit refuses.
            if (!actionLost_)
                actionLost_ = why;
            db_.transaction();
        }
        reloadAfterRollback();
        return;
    }
    db_.rollback();
    noteUndoing(reloadAfterRollback());
}

void Database::whenCommitted(std::function<void()> step) {
    committedSteps_.emplace_back(depth_, std::move(step));
    if (depth_ == 0)
        runCommittedSteps();
}

void Database::runCommittedSteps() {
    auto steps = std::move(committedSteps_);
    committedSteps_.clear();
    for (auto& s : steps) {
        try {
            s.second();
        } catch (...) {
            // The writes are in the file; a step that fails leaves its work
            // to be found undone later.
        }
    }
}

int Database::addReloadHook(ReloadHook hook) {
    int id = nextHookId_++;
    hooks_.emplace_back(id, std::move(hook));
    return id;
}

void Database::removeReloadHook(int id) {
    std::erase_if(hooks_, [id](const auto& h) { return h.first == id; });
}

bool Database::reloadAfterRollback() {
    auto hooks = hooks_;
    bool all = true;
    for (auto& h : hooks) {
        try {
            h.second();
        } catch (...) {
            // A table that cannot be read back keeps its old copy, until the
            // next action reads it again first.
            all = false;
        }
    }
    return all;
}

TransactionGuard::TransactionGuard(Database& db) : db_(db) {
    db_.beginNested();
}

TransactionGuard::~TransactionGuard() {
    if (!done_)
        db_.rollbackNested();
}

void TransactionGuard::commit() {
    done_ = true;
    db_.commitNested();
}
