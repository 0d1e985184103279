#include "platform/Database.h"

#include "platform/DbError.h"
#include "platform/FileHeader.h"
#include "platform/FileProblems.h"
#include "platform/SqliteConnection.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <sqlite3.h>

namespace {

// What SQLite said of the last call that failed on a connection.
Database::Failure failureOf(sqlite3* h) {
    Database::Failure f;
    if (!h) {
        f.code = SQLITE_NOMEM;
        f.words = QString::fromUtf8(sqlite3_errstr(SQLITE_NOMEM));
        return f;
    }
    f.code = sqlite3_extended_errcode(h);
    // The system's number is kept by SQLite for these failures only.
    const int primary = f.code & 0xff;
    if (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN)
        f.systemError = sqlite3_system_errno(h);
    f.words = QString::fromUtf8(sqlite3_errmsg(h));
    return f;
}

} // namespace

Database::Database() = default;

Database::~Database() {
    close();
}

void Database::open(const QString& path, bool readOnly) {
    close();
    // A connection of this thread alone, with a cache of its own.
    const int flags =
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
        SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
    auto connection = std::make_unique<SqliteConnection>(path.toUtf8(), flags);
    if (!connection->isOpen()) {
        // SQLite reads the file's header as it opens it: the disk may refuse
        // that read.
        lastFailure_ = failureOf(connection->get());
        throw DbError(QStringLiteral("The database file \"%1\" could not be opened: %2")
                          .arg(path, lastFailure_.readRefused() ? causeOf(lastFailure_)
                                                                : lastFailure_.words));
    }
    sqlite3_extended_result_codes(connection->get(), 1);
    // Another connection's lock is waited for a while before a statement
    // fails.
    sqlite3_busy_timeout(connection->get(), 3000);
    connection_ = std::move(connection);
    lastFailure_ = Failure();
    notedFileErrors_ = FileErrors();
    path_ = path;
    depth_ = 0;
    changesAt_.clear();
    ++openCount_;
    // Another file, or the same read afresh.
    runChangeHooks(Change::Opened);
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
    if (!runOwn(QStringLiteral("BEGIN EXCLUSIVE")) || !runOwn(QStringLiteral("COMMIT"))) {
        const QString why = lastFailure_.words;
        rollBackPlainTransaction();
        throw DbError(
            QStringLiteral("The database file \"%1\" could not be locked: %2").arg(path_, why));
    }
    keptJournal_ = true;
}

void Database::close() {
    if (connection_) {
        // Statements still prepared would keep the file open.
        connection_->finalizeStatements();
        // The kept journal goes with the file: SQLite deletes it as the mode
        // changes once the lock is the usual one again. A journal that holds
        // an action not over stays for the next opening to undo it: SQLite
        // would delete it with the mode's change, whatever it holds, leaving
        // the file with part of the action.
        if (keptJournal_ && isOpen() && !journalHoldsAnAction(path_)) {
            runOwn(QStringLiteral("PRAGMA locking_mode = NORMAL"));
            runOwn(QStringLiteral("PRAGMA journal_mode = DELETE"));
        }
    }
    keptJournal_ = false;
    journalMade_ = false;
    undoPending_ = false;
    actionLost_.reset();
    lastFailure_ = Failure();
    connection_.reset();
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
    return connection_ && connection_->isOpen();
}

sqlite3* Database::handle() const {
    if (!isOpen())
        throw DbError(QStringLiteral("No database is open."));
    return connection_->get();
}

sqlite3_stmt* Database::prepared(const QString& sql) {
    if (!isOpen())
        throw DbError(QStringLiteral("No database is open."));
    sqlite3_stmt* st = connection_->statement(sql);
    if (st)
        return st;
    // Preparing reads the file's layout: the disk may refuse that read.
    noteFailure();
    goOnAfterLostAction();
    if (lastFailure_.readRefused())
        throw DbError(readFailureText(QStringLiteral("The database")));
    throw DbError(QStringLiteral("The database refused a statement: %1").arg(lastFailure_.words));
}

Database::Statement Database::statement(const QString& sql) {
    return Statement(*this, prepared(sql));
}

bool Database::bind(sqlite3_stmt* st, int index, const QVariant& v) {
    const auto text = [&](const QString& s) {
        return s.isNull() ? sqlite3_bind_null(st, index)
                          : sqlite3_bind_text16(st, index, s.utf16(), int(s.size() * sizeof(QChar)),
                                                SQLITE_TRANSIENT);
    };
    int rc = SQLITE_OK;
    if (v.isNull() || !v.isValid())
        return sqlite3_bind_null(st, index) == SQLITE_OK;
    switch (v.typeId()) {
    case QMetaType::LongLong:
        rc = sqlite3_bind_int64(st, index, *static_cast<const qlonglong*>(v.constData()));
        break;
    case QMetaType::Double:
        rc = sqlite3_bind_double(st, index, *static_cast<const double*>(v.constData()));
        break;
    case QMetaType::QString:
        rc = text(*static_cast<const QString*>(v.constData()));
        break;
    case QMetaType::Int:
    case QMetaType::Bool:
        rc = sqlite3_bind_int(st, index, v.toInt());
        break;
    case QMetaType::UInt:
        rc = sqlite3_bind_int64(st, index, v.toLongLong());
        break;
    case QMetaType::QByteArray: {
        const QByteArray& bytes = *static_cast<const QByteArray*>(v.constData());
        rc = bytes.isNull() ? sqlite3_bind_null(st, index)
                            : sqlite3_bind_blob(st, index, bytes.constData(), int(bytes.size()),
                                                SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QDateTime: {
        const QDateTime when = v.toDateTime();
        rc = when.isValid() ? text(when.toString(Qt::ISODateWithMs)) : sqlite3_bind_null(st, index);
        break;
    }
    case QMetaType::QTime: {
        const QTime time = v.toTime();
        rc = time.isValid() ? text(time.toString(u"hh:mm:ss.zzz")) : sqlite3_bind_null(st, index);
        break;
    }
    case QMetaType::QDate:
        rc = v.toDate().isNull() ? sqlite3_bind_null(st, index) : text(v.toString());
        break;
    default:
        rc = text(v.toString());
        break;
    }
    return rc == SQLITE_OK;
}

Database::Statement::~Statement() {
    if (!st_)
        return;
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
}

Database::Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), st_(other.st_), subject_(std::move(other.subject_)) {
    other.st_ = nullptr;
}

void Database::Statement::fail(bool reading) {
    db_->noteFailure();
    db_->goOnAfterLostAction();
    if (reading || db_->lastFailure_.readRefused())
        throw DbError(
            db_->readFailureText(subject_.isNull() ? QStringLiteral("The database") : subject_));
    throw DbError(db_->failureText(QStringLiteral("The database could not be written: %1")));
}

void Database::Statement::bind(int index, const QVariant& value) {
    if (!Database::bind(st_, index, value))
        fail(false);
}

void Database::Statement::bind(int index, qint64 value) {
    if (sqlite3_bind_int64(st_, index, value) != SQLITE_OK)
        fail(false);
}

bool Database::Statement::next() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        fail(true);
    return false;
}

int Database::Statement::run() {
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st_)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(false);
    return sqlite3_changes(db_->handle());
}

qint64 Database::Statement::integer(int column) const {
    return sqlite3_column_int64(st_, column);
}

int Database::exec(const QString& sql, const QVariantList& params) {
    Statement st = statement(sql);
    for (int i = 0; i < params.size(); ++i)
        st.bind(i + 1, params.at(i));
    return st.run();
}

std::vector<QVariantList> Database::rows(const QString& sql, const QVariantList& params) {
    Statement st = statement(sql);
    for (int i = 0; i < params.size(); ++i)
        st.bind(i + 1, params.at(i));
    std::vector<QVariantList> out;
    const int columns = sqlite3_column_count(st.get());
    while (st.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.push_back(st.value(c));
        out.push_back(std::move(row));
    }
    return out;
}

qint64 Database::lastInsertedRow() const {
    return sqlite3_last_insert_rowid(handle());
}

QVariant Database::valueOf(sqlite3_stmt* st, int column) {
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(st, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, column));
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(st, column)));
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(st, column)));
    }
    }
}

bool Database::inLayout(const QString& table, const QString& column) const {
    const QByteArray t = table.toUtf8();
    const QByteArray c = column.toUtf8();
    return sqlite3_table_column_metadata(handle(), "main", t.constData(),
                                         column.isNull() ? nullptr : c.constData(), nullptr,
                                         nullptr, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void Database::setLockWait(int milliseconds) {
    sqlite3_busy_timeout(handle(), milliseconds);
}

void Database::releaseMemory() {
    sqlite3_db_release_memory(handle());
}

void Database::rollBackPlainTransaction() {
    if (isOpen() && !sqlite3_get_autocommit(handle()))
        runOwn(QStringLiteral("ROLLBACK"));
}

bool Database::runOwn(const QString& sql) {
    sqlite3_stmt* st = isOpen() ? connection_->statement(sql) : nullptr;
    if (!st) {
        if (isOpen())
            noteFailure();
        return false;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        noteFailure();
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
}

void Database::goOnAfterLostAction() {
    if (depth_ == 0 || !isOpen() || !sqlite3_get_autocommit(handle()))
        return;
    // SQLite undid the whole transaction at the failure just noted (a
    // write the disk refused, a full disk, a failed undoing): every
    // savepoint of the action went with it. The first such failure is the
    // action's; the rest of the action runs in a transaction of its own,
    // its savepoints made again, so that each step still ends as it began
    // and no later write reaches the file alone. The commit refuses it.
    const Failure why = lastFailure_;
    if (!actionLost_)
        actionLost_ = why;
    runOwn(QStringLiteral("BEGIN"));
    for (int depth = 1; depth < depth_; ++depth)
        runOwn(QStringLiteral("SAVEPOINT s%1").arg(depth));
    lastFailure_ = why;
}

const Database::Failure& Database::noteFailure() {
    Failure f;
    if (isOpen()) {
        f = failureOf(connection_->get());
        const FileErrors files = fileErrors();
        const int primary = f.code & 0xff;
        if (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) {
            // SQLite gives the system's number of a failed commit's write or
            // sync with the file it failed on, not with the connection
            // (whose number may be an earlier failure's): a file whose
            // number changed since the last failure noted is the one that
            // failed now.
            if (files.database != 0 && files.database != notedFileErrors_.database)
                f.systemError = files.database;
            else if (files.journal != 0 && files.journal != notedFileErrors_.journal)
                f.systemError = files.journal;
        }
        notedFileErrors_ = files;
        // SQLite's unix layer reports a read the disk refused as damage
        // (SQLITE_IOERR_CORRUPTFS, which SQLite hands on as SQLITE_CORRUPT);
        // the system's error for the file tells the one from the other.
        if ((f.code & 0xff) == SQLITE_CORRUPT) {
            if (const int refused = diskReadError()) {
                f.code = SQLITE_IOERR_CORRUPTFS;
                f.systemError = refused;
                f.words = QString::fromUtf8(sqlite3_errstr(f.code));
            }
        }
    }
    lastFailure_ = std::move(f);
    return lastFailure_;
}

namespace {

// The last error the system gave for one of SQLite's files; 0 when none.
int lastErrorOf(sqlite3_file* file) {
    int last = 0;
    if (!file || !file->pMethods ||
        file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &last) != SQLITE_OK)
        return 0;
    return last;
}

// The error, when it is one SQLite's unix layer takes as a failing disk's;
// 0 otherwise.
int ofAFailingDisk(int error) {
    switch (error) {
    case EIO:
    case ENXIO:
    case ERANGE:
        return error;
    default:
        return 0;
    }
}

} // namespace

Database::FileErrors Database::fileErrors() const {
    FileErrors errors;
    if (!isOpen())
        return errors;
    sqlite3* h = connection_->get();
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK)
        errors.database = lastErrorOf(file);
    sqlite3_file* journal = nullptr;
    if (sqlite3_file_control(h, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK)
        errors.journal = lastErrorOf(journal);
    return errors;
}

int Database::diskReadError() const {
    const FileErrors errors = fileErrors();
    if (const int error = ofAFailingDisk(errors.database))
        return error;
    return ofAFailingDisk(errors.journal);
}

bool Database::diskRefusedARead() const {
    return lastFailure_.readRefused() || diskReadError() != 0;
}

bool Database::Failure::fileLocked() const {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

bool Database::Failure::readRefused() const {
    return code == SQLITE_IOERR_READ || code == SQLITE_IOERR_CORRUPTFS;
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

QString Database::causeOf(const Failure& failure) const {
    // What the disk or the file system refused is told by its cause; any
    // other failure in SQLite's words.
    if (failure.readRefused())
        return FileProblems::diskError();
    switch (failure.code & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return FileProblems::writeCause(path_, failure.words, failure.systemError);
    default:
        return failure.words;
    }
}

QString Database::failureText(const QString& what, const Failure& failure) const {
    if (fileIsGone())
        return goneText();
    return what.arg(causeOf(failure));
}

QString Database::readFailureText(const QString& subject, const Failure& failure) const {
    return subject + QStringLiteral(" could not be read: ") + causeOf(failure);
}

void Database::reopenJournalIfRemoved() {
    if (!keptJournal_ || !journalMade_ || QFileInfo::exists(path_ + QStringLiteral("-journal")))
        return;
    // Removed from its folder while kept open (by hand, say): the actions
    // would journal into a file no longer there, and one cut short could
    // not be undone. The lock let go a moment, SQLite closes the journal,
    // and the next action makes it anew.
    runOwn(QStringLiteral("PRAGMA locking_mode = NORMAL"));
    runOwn(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    runOwn(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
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

QString Database::undoWaitingText(const Failure& failure) const {
    return QStringLiteral("An earlier change that could not be saved still waits to be undone, "
                          "and the database cannot be read or written now: %1")
        .arg(failure.code != 0 ? causeOf(failure) : FileProblems::diskError());
}

void Database::noteUndoing(bool reread) {
    undoPending_ =
        isOpen() && (!reread || (sqlite3_get_autocommit(handle()) && journalHoldsAnAction(path_)));
}

void Database::finishUndoing() {
    // Reading the file has SQLite play its journal back.
    if (runOwn(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) &&
        !journalHoldsAnAction(path_) && reloadAfterRollback()) {
        undoPending_ = false;
        return;
    }
    // The action that begins is refused before it reads or writes anything:
    // it is told why, not as a change of its own.
    throw DbError(fileIsGone() ? goneText() : undoWaitingText(lastFailure_));
}

bool Database::fileHoldsCommit(int counted) {
    return FileHeader::commitCount(FileHeader::of(handle())) == counted &&
           !journalHoldsAnAction(path_);
}

int Database::commitCount() {
    // No throw here: the commit that asks undoes its action when it fails.
    sqlite3_stmt* count =
        isOpen() ? connection_->statement(QStringLiteral("PRAGMA user_version")) : nullptr;
    if (!count) {
        noteFailure();
        return -1;
    }
    const Statement st(*this, count);
    if (sqlite3_step(st.get()) == SQLITE_ROW)
        return sqlite3_column_int(st.get(), 0);
    noteFailure();
    return -1;
}

bool Database::raiseCommitCount(int& counted) {
    const int count = commitCount();
    if (count < 0)
        return false;
    counted = count < INT_MAX ? count + 1 : 1;
    // A text of its own at every commit (a pragma takes no parameter): run
    // once, not kept among the connection's statements.
    const QByteArray raise = "PRAGMA user_version = " + QByteArray::number(counted);
    if (sqlite3_exec(handle(), raise.constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    noteFailure();
    return false;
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
        if (!runOwn(QStringLiteral("BEGIN")))
            throw DbError(
                failureText(QStringLiteral("The database could not start a transaction: %1")));
    } else {
        exec(QStringLiteral("SAVEPOINT s%1").arg(depth_));
    }
    changesAt_.resize(static_cast<size_t>(depth_));
    changesAt_.push_back(sqlite3_total_changes64(handle()));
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
        rollBackPlainTransaction();
        committedSteps_.clear();
        reloadAfterRollback();
        throw FileGoneError(goneText());
    }
    if (actionLost_) {
        // Part of the action was undone by SQLite: what followed it is not
        // kept alone either.
        const Failure why = *actionLost_;
        actionLost_.reset();
        refuseAction(why);
    }
    // An action that wrote raises the file's commit count with its writes.
    // When the count cannot be raised, the action is not saved: SQLite has
    // undone it already when the disk refused the raise (its COMMIT would
    // say only that no transaction is open), and it is told by that cause.
    int counted = -1;
    if (wrote && !raiseCommitCount(counted)) {
        refuseAction(lastFailure_);
    }
    if (!runOwn(QStringLiteral("COMMIT"))) {
        const Failure why = lastFailure_;
        // SQLite has undone the transaction already when the commit failed
        // before the file held it: nothing is left to roll back then.
        rollBackPlainTransaction();
        // SQLite undoes a commit that failed before the file held the whole
        // action; one that failed at its last sync leaves the action in the
        // file. What the file holds tells which.
        if (counted >= 0 && fileHoldsCommit(counted)) {
            runCommittedSteps();
            runChangeHooks(Change::Committed);
            throw SavedWithDiskError(
                QStringLiteral("The change was saved, but %1.\nCheck the disk.")
                    .arg(FileProblems::diskReported(causeOf(why))));
        }
        refuseAction(why);
    }
    if (counted >= 0)
        journalMade_ = true;
    runCommittedSteps();
    if (wrote)
        runChangeHooks(Change::Committed);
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
        // it had before that step began. Its savepoint is there: one undone
        // by SQLite with the whole transaction at the step's failure was
        // made again. Undoing it may fail too (the disk refusing to read the
        // journal back): that failure, not the step's, is the action's when
        // it had SQLite undo the transaction.
        goOnAfterLostAction();
        const bool undone = runOwn(QStringLiteral("ROLLBACK TO s%1").arg(depth_));
        const bool lost = !undone && sqlite3_get_autocommit(handle());
        goOnAfterLostAction();
        // A savepoint undone with the transaction is not made again.
        if (!lost && !runOwn(QStringLiteral("RELEASE s%1").arg(depth_)))
            goOnAfterLostAction();
        // A step that wrote nothing undid nothing: the tables are as the
        // file holds them, unless SQLite undid the whole action meanwhile.
        if (wroteSince(depth_) || lost || actionLost_)
            reloadAfterRollback();
        return;
    }
    undoFailedAction();
}

bool Database::wroteSince(int depth) const {
    const auto at = static_cast<size_t>(depth);
    return at >= changesAt_.size() || sqlite3_total_changes64(handle()) != changesAt_[at];
}

void Database::refuseAction(Failure why) {
    // A reading refused (in a step passed over, or by the commit) in an
    // action that wrote nothing is told as the reading it was.
    if (!undoFailedAction() && why.readRefused())
        throw DbError(readFailureText(QStringLiteral("The database"), why));
    throw DbError(failureText(QStringLiteral("The database could not save the change: %1"), why));
}

bool Database::undoFailedAction() {
    // An action that wrote nothing (one that failed reading, say) has
    // nothing to undo: the tables are not read again.
    const bool wrote = wroteSince(0);
    rollBackPlainTransaction();
    committedSteps_.clear();
    if (wrote)
        noteUndoing(reloadAfterRollback());
    return wrote;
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

int Database::addChangeHook(ChangeHook hook) {
    int id = nextHookId_++;
    changeHooks_.emplace_back(id, std::move(hook));
    return id;
}

void Database::removeChangeHook(int id) {
    std::erase_if(changeHooks_, [id](const auto& h) { return h.first == id; });
}

void Database::runChangeHooks(Change change) {
    auto hooks = changeHooks_;
    for (auto& h : hooks) {
        try {
            h.second(change);
        } catch (...) {
            // The change is in the file; what follows it learns of it later.
        }
    }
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
    // Writes were taken away: what shows the file follows.
    runChangeHooks(Change::Undone);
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
