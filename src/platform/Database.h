#pragma once

#include "platform/DbError.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SqliteConnection;
struct sqlite3;
struct sqlite3_stmt;

// The commit of an action failed, yet the file holds the action: the disk
// reported an error only once the change was in (its last sync). The
// in-memory tables keep the change, as the file does.
class SavedWithDiskError : public DbError {
public:
    using DbError::DbError;
};

// The open file is no longer where it was opened: it, or its folder, was
// moved or deleted. Nothing can be saved to it any more.
class FileGoneError : public DbError {
public:
    using DbError::DbError;
};

// The tournament file, reached through SQLite's C interface on one
// connection (SqliteConnection), whose cache holds every statement the
// program prepares on it. Holds the depth of the current action's
// transaction: the outermost guard opens a transaction, nested guards a
// savepoint inside it. A failure undoes the guard's own writes and has every
// registered in-memory table reloaded from the file, so the copies never
// differ from the file. Every failure to write is told in the words of
// failureText().
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the file (made when missing, unless `readOnly`); throws DbError
    // when it cannot be opened.
    void open(const QString& path, bool readOnly = false);
    // Makes every later commit durable, through a rollback journal kept open
    // between actions, its header cleared once an action is over: the
    // journal is made, and its folder synced, once, not at every action. The
    // file is locked for this connection from now until it closes: no other
    // connection reads or writes it (the program's lock file keeps a second
    // copy out anyway); closing the file deletes the journal.
    void keepJournal();
    // Closes the file; a kept journal that holds no action goes with it. A
    // journal that holds an action not over (its commit or its undoing
    // failed) stays: SQLite undoes that action at the file's next opening.
    void close();
    bool isOpen() const;
    QString path() const { return path_; }
    // Counts the openings: a statement prepared on an earlier connection is
    // no longer valid.
    int openCount() const { return openCount_; }

    class Statement;

    // Runs one statement with bound parameters to its end and returns how
    // many rows it changed; throws DbError on failure (failureText()). The
    // statement is prepared once and kept for the next run.
    int exec(const QString& sql, const QVariantList& params = {});
    // Every row a query gives, each value as a table holds it (valueOf());
    // throws DbError when it cannot be read (readFailureText()).
    std::vector<QVariantList> rows(const QString& sql, const QVariantList& params = {});
    // The row the last insert added (its rowid); 0 when none.
    qint64 lastInsertedRow() const;

    // The connection's own SQLite handle; throws DbError when no database
    // is open.
    sqlite3* handle() const;
    // The statement of this text from the connection's cache, prepared once
    // and kept until the file closes, for one run (Statement); throws
    // DbError when SQLite refuses it.
    Statement statement(const QString& sql);
    // The same statement, to be kept at hand by its user while the same
    // connection is open (openCount()) and run through Statement.
    sqlite3_stmt* prepared(const QString& sql);
    // Binds a value as the tables store it: no value (a null variant, or a
    // null text, bytes, date or time) as NULL, whole numbers and flags as
    // integers, reals as reals, bytes as a blob, a date and time in ISO
    // form, any other value as its text; false when SQLite refuses it. On
    // any connection.
    static bool bind(sqlite3_stmt* st, int index, const QVariant& value);
    // A column of the row a statement stands on, as the tables hold values:
    // no value for NULL, integers as qlonglong, reals as double, text as a
    // QString, a blob as a QByteArray.
    static QVariant valueOf(sqlite3_stmt* st, int column);

    // Whether the file has the table, or the table the column, as the
    // connection has read its layout: names match regardless of case, as
    // SQLite matches them.
    bool inLayout(const QString& table, const QString& column = QString()) const;
    // How long SQLite waits for another connection's lock before it fails.
    void setLockWait(int milliseconds);
    // Gives back the memory of the pages the connection holds in its cache.
    void releaseMemory();
    // Undoes a transaction begun by a plain statement ("BEGIN ..."), outside
    // the guards of the actions; nothing when none is open.
    void rollBackPlainTransaction();

    // An identifier as a statement names it: in double quotes, a quote in it
    // doubled. Only for names already checked against their rule.
    static QString quoted(const QString& identifier);

    // Whether the open file is no longer where it was opened (it, or its
    // folder, was moved or deleted).
    bool fileIsGone() const;

    // What SQLite said of a call that failed on the connection: its result
    // code (extended), the number the system gave for a failure of the disk
    // or the file system (else 0), and its words. A read the disk refused
    // (EIO), which SQLite reports as damage ("database disk image is
    // malformed"), is noted as what its unix layer said of it:
    // SQLITE_IOERR_CORRUPTFS, "disk I/O error", with the system's number.
    struct Failure {
        int code = 0;
        int systemError = 0;
        QString words;
        // Another connection holds a lock on the file.
        bool fileLocked() const;
        // The disk refused a read of the file.
        bool readRefused() const;
    };
    // The last call of the connection that failed (its opening included);
    // none once the file is closed.
    const Failure& lastFailure() const { return lastFailure_; }
    // The one text of a failure to write: that the file is no longer there
    // when it is gone, else `what` with its cause: what the file system or
    // the disk refused (an error of the disk, a read-only file, folder or
    // disk, a full disk, see FileProblems::writeCause), else SQLite's words.
    QString failureText(const QString& what, const Failure& failure) const;
    QString failureText(const QString& what) const { return failureText(what, lastFailure_); }
    // The cause alone, as those texts tell it: "the disk reported an error"
    // for a read the disk refused, what the file system or the disk refused
    // (decided by the system's number for it first), else SQLite's words.
    // For a text that names its own subject.
    QString causeOf(const Failure& failure) const;
    // The one text of a failure to read (of the last failure when none is
    // given): `subject` ("The table sch", "The database") could not be read,
    // and why: that the disk reported an error when it refused the read,
    // else SQLite's words.
    QString readFailureText(const QString& subject, const Failure& failure) const;
    QString readFailureText(const QString& subject) const {
        return readFailureText(subject, lastFailure_);
    }
    // Whether the disk refused a read of the file since it was opened (its
    // opening included) or its journal: the last failure was one, or the
    // last error the system gave for either file was one of a failing disk
    // (EIO), which SQLite tells as damage, or lists as pages never used in
    // its check of the file. A file that reads and still fails its check is
    // damaged; one whose reads the disk refused is not known to be.
    bool diskRefusedARead() const;

    // Whether the rollback journal beside a database file holds an action
    // that is not over (a commit cut short, or its undoing): SQLite undoes
    // it the next time the file is read. A journal kept between actions has
    // its first bytes cleared once its action is over. A journal that cannot
    // be read is taken as holding one.
    static bool journalHoldsAnAction(const QString& databasePath);
    // Whether a failed action is not yet wholly undone: part of it still in
    // the file (the disk would not let SQLite play the journal back), or the
    // tables not read back since. The next action first finishes the undoing
    // (and is refused while it cannot), and the file's next opening undoes
    // what is in the file.
    bool undoPending() const { return undoPending_; }
    // What to tell the user while a failed action's undoing is pending.
    static QString undoPendingText();
    // What an action that begins while that undoing cannot be finished is
    // told (of the failure that keeps it waiting): that the earlier change
    // still waits to be undone and the file can be neither read nor written
    // now, and why. Whatever the action would have done, nothing of it ran.
    QString undoWaitingText(const Failure& failure) const;

    // Transactions (see TransactionGuard). The outermost commit throws
    // SavedWithDiskError when it failed but the file holds the action
    // (nothing is undone then, and the steps waiting for the commit run),
    // and DbError when the action is not in the file (it is then undone).
    // An action that wrote to a file that is gone is refused at its commit
    // with FileGoneError (one that only read goes on). A failure inside an
    // action that had SQLite undo the whole transaction (a disk error), in
    // a step or in one passed over, fails the action at its commit, told by
    // that failure's cause: nothing of it is kept, and each step still ends
    // as it began (its savepoint is made again).
    void beginNested();
    void commitNested();
    void rollbackNested();
    int transactionDepth() const { return depth_; }

    // Runs `step` once the writes made so far are committed to the file: at
    // once when no transaction is open, else when the outermost one commits.
    // Dropped when the transaction or savepoint it was given in is rolled
    // back. A step that throws is passed over.
    void whenCommitted(std::function<void()> step);

    // Called after a rollback that undid writes (an action, or a step of
    // one, that wrote before it failed), so that in-memory copies match the
    // file again; one that wrote nothing has nothing to read again.
    using ReloadHook = std::function<void()>;
    int addReloadHook(ReloadHook hook);
    void removeReloadHook(int id);

    // Called whenever what the file holds may differ from what it held:
    // after each outermost commit of an action that wrote, once the file
    // holds it (also when its last sync failed but the file holds it); after
    // an undoing that took writes away, the tables read back (a failed
    // action's, a failed step's, one finished late, finishUndoing); and when
    // a file is opened. So that what shows the file learns that it may have
    // changed; an action, or a step, that only read calls nothing. A hook
    // that throws is passed over. The hook is told which it was: a view
    // that shows what its own action wrote has nothing to read again after
    // a commit, but after an undoing it shows what the file no longer holds.
    enum class Change { Committed, Undone, Opened };
    using ChangeHook = std::function<void(Change)>;
    int addChangeHook(ChangeHook hook);
    void removeChangeHook(int id);

private:
    // Notes why the connection's last call failed (lastFailure()).
    const Failure& noteFailure();
    // After a failure noted inside an action: when SQLite undid the whole
    // transaction with it, keeps that failure as the action's (the first
    // one) and begins the transaction again with the action's savepoints,
    // so that the rest of the action is refused at its commit as a whole.
    void goOnAfterLostAction();
    // The errors the system last gave for the open file and for its
    // journal (SQLite's unix layer keeps them with each file); 0 when none.
    struct FileErrors {
        int database = 0;
        int journal = 0;
    };
    FileErrors fileErrors() const;
    // The error the system last gave for the open file or its journal, of
    // those SQLite's unix layer takes as a failing disk's; 0 when none.
    int diskReadError() const;
    // Runs a statement of the transactions' own (BEGIN, COMMIT, a
    // savepoint's); false, its failure noted, when it failed.
    bool runOwn(const QString& sql);
    // The file's commit count (SQLite's user version, a header field left to
    // the program): every commit that writes raises it, so that after a
    // failed commit it tells whether the file holds the action. -1, its
    // failure noted, when it cannot be read.
    int commitCount();
    // Raises the count inside the action's transaction, to `counted`; false,
    // its failure noted, when it cannot be.
    bool raiseCommitCount(int& counted);
    // Whether the file holds the commit that raised the count to `counted`:
    // its header, read past this connection's cache of pages (which need
    // not be the file's after a failure), holds that count, and its journal
    // holds no action (else the action is undone at the next reading).
    bool fileHoldsCommit(int counted);
    // After a failed action was undone and the tables read back (`reread`
    // whether they all were): notes whether its undoing is pending.
    void noteUndoing(bool reread);
    // Ends the outermost action that failed: rolled back, the steps waiting
    // for its commit dropped, and, when it wrote (SQLite's count of changes
    // moved since it began), the tables read again. Only an action that
    // wrote can leave its undoing pending (noteUndoing); whether it wrote.
    bool undoFailedAction();
    // Ends the outermost action that failed for `why` (undoFailedAction)
    // and throws its failure: that its change could not be saved, or, when
    // it wrote nothing and the disk refused a reading, that reading's.
    [[noreturn]] void refuseAction(Failure why);
    // Has SQLite undo what a failed action left in the file, and reads the
    // tables again; throws DbError while it cannot.
    void finishUndoing();
    // Has the kept journal made anew when it was removed from its folder.
    void reopenJournalIfRemoved();
    QString goneText() const;
    // Reads every table again; whether all of them could be.
    bool reloadAfterRollback();
    void runCommittedSteps();

    // Steps waiting for the commit, with the depth they were given at.
    std::vector<std::pair<int, std::function<void()>>> committedSteps_;

    std::unique_ptr<SqliteConnection> connection_;
    QString path_;
    int depth_ = 0;
    // The rows the connection had written when the running action, and each
    // of its savepoints, began (by depth): whether a failed one wrote.
    std::vector<qint64> changesAt_;
    bool wroteSince(int depth) const;
    int openCount_ = 0;
    bool keptJournal_ = false;
    // A commit wrote through the kept journal: it stands in its folder.
    bool journalMade_ = false;
    bool undoPending_ = false;
    // SQLite undid the whole transaction at a failure inside the action:
    // why, for the action's commit to refuse it.
    std::optional<Failure> actionLost_;
    Failure lastFailure_;
    // The files' errors when the last failure was noted.
    FileErrors notedFileErrors_;
    int nextHookId_ = 1;
    std::vector<std::pair<int, ReloadHook>> hooks_;
    std::vector<std::pair<int, ChangeHook>> changeHooks_;
    void runChangeHooks(Change change);
};

// One run of a statement from the connection's cache: its values bound, its
// rows stepped through, and, however the run ends (its last row, a return, a
// throw), the statement reset and its bindings cleared, ready for the next
// run. Each failure is noted (Database::lastFailure()) and thrown as a
// DbError in the database's one text of it: a failure to read as
// Database::readFailureText(), any other as Database::failureText().
class Database::Statement {
public:
    Statement(Database& db, sqlite3_stmt* st) : db_(&db), st_(st) {}
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    // Who is named when the rows cannot be read ("The table sch"); "The
    // database" until set.
    void toldAs(const QString& subject) { subject_ = subject; }
    // Binds a value as Database::bind() does; throws DbError when SQLite
    // refuses it.
    void bind(int index, const QVariant& value);
    void bind(int index, qint64 value);
    // Steps to the next row: true when it stands on one, false once every
    // row is given; throws DbError when the rows cannot be read.
    bool next();
    // Runs a write to its end: how many rows it changed; throws DbError.
    int run();
    // The statement, for reading the columns of the row it stands on.
    sqlite3_stmt* get() const { return st_; }
    QVariant value(int column) const { return Database::valueOf(st_, column); }
    qint64 integer(int column) const;

private:
    // Notes the failure of the last step and throws it, as a failure to
    // read (`reading`) or to write.
    [[noreturn]] void fail(bool reading);

    Database* db_;
    sqlite3_stmt* st_;
    QString subject_;
};

// Opens the transaction of an action, or a savepoint inside the current one.
// commit() keeps the writes (durable once the outermost guard commits); a
// guard destroyed without commit() (an exception passing through) undoes them.
class TransactionGuard {
public:
    explicit TransactionGuard(Database& db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};
