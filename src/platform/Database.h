#pragma once

#include "platform/DbError.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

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

// One SQLite connection. Holds the depth of the current action's transaction:
// the outermost guard opens a transaction, nested guards a savepoint inside it.
// A failure undoes the guard's own writes and has every registered in-memory
// table reloaded from the file, so the copies never differ from the file.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the file; throws DbError when it cannot be opened.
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

    // Runs one statement with bound parameters; throws DbError on failure.
    // The statement is prepared once and kept for the next run.
    void exec(const QString& sql, const QVariantList& params = {});
    // Prepares a query for repeated use; throws DbError on failure.
    QSqlQuery prepare(const QString& sql);
    // Runs a prepared query with the given parameters; throws DbError on failure.
    void run(QSqlQuery& q, const QVariantList& params);

    QSqlDatabase& connection() { return db_; }
    // The connection's own SQLite handle, for reading rows through SQLite's
    // interface; throws DbError when no database is open.
    sqlite3* handle() const;
    // A statement prepared once on this connection and kept until it closes,
    // reset and ready to be bound and stepped; throws DbError on failure.
    sqlite3_stmt* statement(const QString& sql);

    // An identifier as a statement names it: in double quotes, a quote in it
    // doubled. Only for names already checked against their rule.
    static QString quoted(const QString& identifier);

    // Whether the open file is no longer where it was opened (it, or its
    // folder, was moved or deleted).
    bool fileIsGone() const;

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

    // Transactions (see TransactionGuard). The outermost commit throws
    // SavedWithDiskError when it failed but the file holds the action
    // (nothing is undone then, and the steps waiting for the commit run),
    // and DbError when the action is not in the file (it is then undone).
    // An action that wrote to a file that is gone is refused at its commit
    // with FileGoneError (one that only read goes on). A savepoint whose
    // failure had SQLite undo the whole transaction (a disk error) fails the
    // action at its commit: nothing of it is kept.
    void beginNested();
    void commitNested();
    void rollbackNested();
    int transactionDepth() const { return depth_; }

    // Runs `step` once the writes made so far are committed to the file: at
    // once when no transaction is open, else when the outermost one commits.
    // Dropped when the transaction or savepoint it was given in is rolled
    // back. A step that throws is passed over.
    void whenCommitted(std::function<void()> step);

    // Called after a rollback, so that in-memory copies match the file again.
    using ReloadHook = std::function<void()>;
    int addReloadHook(ReloadHook hook);
    void removeReloadHook(int id);

private:
    // The file's commit count (SQLite's user version, a header field left to
    // the program): every commit that writes raises it, so that after a
    // failed commit it tells whether the file holds the action.
    int commitCount();
    // Whether the file holds the commit that raised the count to `counted`:
    // its header, read past this connection's cache of pages (which need
    // not be the file's after a failure), holds that count, and its journal
    // holds no action (else the action is undone at the next reading).
    bool fileHoldsCommit(int counted);
    // After a failed action was undone and the tables read back (`reread`
    // whether they all were): notes whether its undoing is pending.
    void noteUndoing(bool reread);
    // Has SQLite undo what a failed action left in the file, and reads the
    // tables again; throws DbError while it cannot.
    void finishUndoing();
    // Has the kept journal made anew when it was removed from its folder.
    void reopenJournalIfRemoved();
    // Why a statement or a commit failed: SQLite's words, or that the file
    // is gone.
    QString failureText(const QString& what, const QString& why) const;
    QString goneText() const;
    // Reads every table again; whether all of them could be.
    bool reloadAfterRollback();
    void runCommittedSteps();

    // Steps waiting for the commit, with the depth they were given at.
    std::vector<std::pair<int, std::function<void()>>> committedSteps_;
    void forgetStatements();

    QString connectionName_;
    QSqlDatabase db_;
    QString path_;
    int depth_ = 0;
    int openCount_ = 0;
    bool keptJournal_ = false;
    // A commit wrote through the kept journal: it stands in its folder.
    bool journalMade_ = false;
    bool undoPending_ = false;
    // SQLite undid the whole transaction when a savepoint inside it failed:
    // why, for the action's commit to refuse it.
    std::optional<QString> actionLost_;
    int nextHookId_ = 1;
    std::vector<std::pair<int, ReloadHook>> hooks_;
    QHash<QString, sqlite3_stmt*> statements_;
    QHash<QString, QSqlQuery> queries_;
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
