#include "platform/SqliteConnection.h"

#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>
#include <stdexcept>

// A connection opened with SQLite alone is closed however its scope is left:
// a throw in the middle of its work leaves no lock on the file. The
// statements it keeps are each prepared once.
class TestSqliteConnection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void throwLeavesTheFileFree_data();
    void throwLeavesTheFileFree();
    void fileThatCannotBeOpened();
    void aStatementIsPreparedOnceAndHandedOutReady();

private:
    QByteArray path_;
    QTemporaryDir dir_;
};

namespace {

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

int count(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return n;
}

} // namespace

void TestSqliteConnection::initTestCase() {
    QVERIFY(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("t.db")).toUtf8();
    const SqliteConnection db(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    QVERIFY(db.isOpen());
    QCOMPARE(exec(db.get(), "CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1), (2), (3)"),
             SQLITE_OK);
}

void TestSqliteConnection::throwLeavesTheFileFree_data() {
    QTest::addColumn<QString>("work");
    QTest::newRow("a write begun") << "begin";
    QTest::newRow("a row written, not committed") << "write";
    QTest::newRow("a read under way") << "read";
    QTest::newRow("a read and a write under way") << "read and write";
    QTest::newRow("a kept statement under way") << "kept read";
}

void TestSqliteConnection::throwLeavesTheFileFree() {
    QFETCH(QString, work);
    bool thrown = false;
    try {
        SqliteConnection db(path_, SQLITE_OPEN_READWRITE);
        QVERIFY(db.isOpen());
        if (work == QLatin1String("begin"))
            QCOMPARE(exec(db.get(), "BEGIN IMMEDIATE"), SQLITE_OK);
        if (work.contains(QLatin1String("write")))
            QCOMPARE(exec(db.get(), "BEGIN; DELETE FROM t WHERE x = 1"), SQLITE_OK);
        if (work == QLatin1String("kept read")) {
            sqlite3_stmt* st = db.statement(QStringLiteral("SELECT x FROM t"));
            QVERIFY(st);
            QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        } else if (work.contains(QLatin1String("read"))) {
            // A statement stepped to its first row holds the file's read lock.
            sqlite3_stmt* st = nullptr;
            QCOMPARE(sqlite3_prepare_v2(db.get(), "SELECT x FROM t", -1, &st, nullptr), SQLITE_OK);
            QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        }
        throw std::runtime_error("the work failed");
    } catch (const std::runtime_error&) {
        thrown = true;
    }
    QVERIFY(thrown);

    // Another connection takes the file whole at once, and finds nothing of
    // the work that was cut short.
    const SqliteConnection other(path_, SQLITE_OPEN_READWRITE);
    QVERIFY(other.isOpen());
    sqlite3_busy_timeout(other.get(), 0);
    QCOMPARE(exec(other.get(), "BEGIN EXCLUSIVE"), SQLITE_OK);
    QCOMPARE(count(other.get(), "SELECT COUNT(*) FROM t"), 3);
    QCOMPARE(exec(other.get(), "COMMIT"), SQLITE_OK);
}

void TestSqliteConnection::fileThatCannotBeOpened() {
    const SqliteConnection db(dir_.filePath(QStringLiteral("none/t.db")).toUtf8(),
                              SQLITE_OPEN_READWRITE);
    QVERIFY(!db.isOpen());
    QVERIFY(db.get());
    QVERIFY(QByteArray(sqlite3_errmsg(db.get())).contains("unable to open"));
}

// The same text gives the same statement, reset and unbound, however the
// last use left it; a text SQLite refuses gives none and says why.
void TestSqliteConnection::aStatementIsPreparedOnceAndHandedOutReady() {
    SqliteConnection db(path_, SQLITE_OPEN_READWRITE);
    QVERIFY(db.isOpen());
    const QString sql = QStringLiteral("SELECT x FROM t WHERE x >= ?1 ORDER BY x");
    sqlite3_stmt* first = db.statement(sql);
    QVERIFY(first);
    QCOMPARE(sqlite3_bind_int(first, 1, 2), SQLITE_OK);
    QCOMPARE(sqlite3_step(first), SQLITE_ROW);
    QCOMPARE(sqlite3_column_int(first, 0), 2);
    // Left on its first row, bound to 2.
    sqlite3_stmt* again = db.statement(sql);
    QCOMPARE(again, first);
    QCOMPARE(sqlite3_stmt_busy(again), 0);
    // Unbound, the parameter is NULL: no row.
    QCOMPARE(sqlite3_step(again), SQLITE_DONE);
    QVERIFY(!db.statement(QStringLiteral("SELECT x FROM nowhere")));
    QVERIFY(QByteArray(sqlite3_errmsg(db.get())).contains("no such table"));
}

QTEST_GUILESS_MAIN(TestSqliteConnection)
#include "tst_sqliteconnection.moc"
