#include "platform/WriteGathering.h"

#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// SQLite's writes to a file and its journal are gathered and handed to the
// system together: an action makes a few large writes rather than several
// small ones a page, and the file is as safe as before: whole after a
// commit, a rollback or a writer stopped mid-action, and a write that fails
// fails the action.
class TestWriteGathering : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void anActionsWritesGoTogether();
    void aSyncFollowsWhatWasWritten();
    void theFileAloneHoldsWhatEnded_data();
    void theFileAloneHoldsWhatEnded();
    void aWriterStoppedMidActionLeavesTheFileWhole();
    void aWriteThatFailsFailsTheAction_data();
    void aWriteThatFailsFailsTheAction();
    void aKeptJournalsFolderIsSyncedOnce_data();
    void aKeptJournalsFolderIsSyncedOnce();

private:
    QTemporaryDir dir_;
    QString path_;
    int made_ = 0;
};

namespace {

constexpr int Rows = 3000;

// The system's writes made through SQLite's own way to files, counted.
int systemWrites = 0;
sqlite3_syscall_ptr realPwrite = nullptr;
sqlite3_syscall_ptr realPwrite64 = nullptr;
sqlite3_syscall_ptr realWrite = nullptr;

ssize_t countedPwrite(int fd, const void* data, size_t n, off_t at) {
    ++systemWrites;
    return reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(realPwrite)(fd, data, n,
                                                                                      at);
}
ssize_t countedPwrite64(int fd, const void* data, size_t n, off_t at) {
    ++systemWrites;
    return reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(realPwrite64)(fd, data, n,
                                                                                        at);
}
ssize_t countedWrite(int fd, const void* data, size_t n) {
    ++systemWrites;
    return reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(realWrite)(fd, data, n);
}

// The folders SQLite's own way opened (to sync them), counted.
int foldersOpened = 0;
sqlite3_syscall_ptr realOpen = nullptr;

int countedOpen(const char* path, int flags, mode_t mode) {
    if ((flags & (O_WRONLY | O_RDWR | O_CREAT)) == 0 && QFileInfo(QString::fromUtf8(path)).isDir())
        ++foldersOpened;
    return reinterpret_cast<int (*)(const char*, int, mode_t)>(realOpen)(path, flags, mode);
}

// Replaces one of the system calls SQLite's way to files makes, where it has it.
void count(sqlite3_vfs* system, const char* name, sqlite3_syscall_ptr counted,
           sqlite3_syscall_ptr& real) {
    real = system->xGetSystemCall(system, name);
    if (real)
        system->xSetSystemCall(system, name, counted);
}

// Opens the file through the program's way (nullptr) or the system's own.
sqlite3* openFile(const QString& path, const char* vfs = nullptr) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        vfs) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_exec(db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL", nullptr, nullptr,
                 nullptr);
    return db;
}

int run(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

qint64 number(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    qint64 n = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return n;
}

QString text(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    QString s;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        s = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return s;
}

// The file's rows as the system's own way reads them, with its check:
// the sum of the counters, or -1 when the file is damaged.
qint64 sumAsStored(const QString& path) {
    sqlite3* db = openFile(path, "unix");
    if (!db)
        return -1;
    const bool whole = text(db, "PRAGMA integrity_check") == QLatin1String("ok");
    const qint64 sum = whole ? number(db, "SELECT sum(b) FROM t") : -1;
    sqlite3_close(db);
    return sum;
}

// The sum of 0 + 1 + ... + (Rows - 1): the counters as made.
constexpr qint64 MadeSum = qint64(Rows) * (Rows - 1) / 2;

} // namespace

void TestWriteGathering::initTestCase() {
    sqlite3_vfs* system = sqlite3_vfs_find("unix");
    QVERIFY(system);
    count(system, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(countedPwrite), realPwrite);
    count(system, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(countedPwrite64), realPwrite64);
    count(system, "write", reinterpret_cast<sqlite3_syscall_ptr>(countedWrite), realWrite);
    QVERIFY(realPwrite || realPwrite64 || realWrite);
    count(system, "open", reinterpret_cast<sqlite3_syscall_ptr>(countedOpen), realOpen);
    QVERIFY(realOpen);
    WriteGathering::install();
    QCOMPARE(QByteArray(sqlite3_vfs_find(nullptr)->zName), QByteArray("corvane-gathering"));
    QVERIFY(dir_.isValid());
}

// A file of 3,000 rows of a hundred characters and a counter, some 90 pages.
void TestWriteGathering::init() {
    path_ = dir_.filePath(QStringLiteral("t%1.db").arg(++made_));
    sqlite3* db = openFile(path_);
    QVERIFY(db);
    QCOMPARE(run(db, "CREATE TABLE t (id INTEGER PRIMARY KEY, a TEXT, b INTEGER);"
                     "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                     "WHERE i < 2999) INSERT INTO t SELECT i, printf('%100d', i), i FROM n;"),
             SQLITE_OK);
    sqlite3_close(db);
    QCOMPARE(sumAsStored(path_), MadeSum);
}

// The same action through the system's own way and through the program's:
// some four writes a page against a few in all.
void TestWriteGathering::anActionsWritesGoTogether() {
    const QString plainPath = dir_.filePath(QStringLiteral("plain.db"));
    QFile::remove(plainPath);
    QVERIFY(QFile::copy(path_, plainPath));
    sqlite3* plain = openFile(plainPath, "unix");
    sqlite3* gathered = openFile(path_);
    QVERIFY(plain && gathered);
    const qint64 pages = number(gathered, "PRAGMA page_count");
    QVERIFY(pages > 50);

    systemWrites = 0;
    QCOMPARE(run(plain, "BEGIN; UPDATE t SET b = b + 1; COMMIT"), SQLITE_OK);
    const int plainWrites = systemWrites;
    systemWrites = 0;
    QCOMPARE(run(gathered, "BEGIN; UPDATE t SET b = b + 1; COMMIT"), SQLITE_OK);
    const int gatheredWrites = systemWrites;
    sqlite3_close(plain);
    sqlite3_close(gathered);

    QVERIFY2(plainWrites >= 2 * pages, qPrintable(QString::number(plainWrites)));
    // The journal (old pages and the header) and the file's pages, in
    // pieces of 64 KB: about a tenth of a write a page.
    QVERIFY2(gatheredWrites <= pages / 4, qPrintable(QString::number(gatheredWrites)));
    QCOMPARE(sumAsStored(path_), MadeSum + Rows);
    QCOMPARE(sumAsStored(plainPath), MadeSum + Rows);
}

// Through the program's way alone: writes that follow one another wait in
// memory, and a sync puts them on the disk before it syncs.
void TestWriteGathering::aSyncFollowsWhatWasWritten() {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    // A journal is made with the rights of its database, which must be there.
    QFile database(dir_.filePath(QStringLiteral("direct.db")));
    QVERIFY(database.open(QIODevice::WriteOnly));
    database.close();
    const QString path = database.fileName() + QStringLiteral("-journal");
    // Names are handed to the system's way ending in several zero bytes.
    const QByteArray name = path.toUtf8() + QByteArray(4, '\0');
    std::vector<char> block(static_cast<size_t>(vfs->szOsFile));
    auto* file = reinterpret_cast<sqlite3_file*>(block.data());
    int opened = 0;
    QCOMPARE(vfs->xOpen(vfs, name.constData(), file,
                        SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        &opened),
             SQLITE_OK);
    const QByteArray first(4096, 'a');
    const QByteArray second(4100, 'b');
    systemWrites = 0;
    QCOMPARE(file->pMethods->xWrite(file, first.constData(), int(first.size()), 0), SQLITE_OK);
    QCOMPARE(file->pMethods->xWrite(file, second.constData(), int(second.size()), first.size()),
             SQLITE_OK);
    QCOMPARE(systemWrites, 0);
    QCOMPARE(QFileInfo(path).size(), qint64(0));

    QCOMPARE(file->pMethods->xSync(file, SQLITE_SYNC_NORMAL), SQLITE_OK);
    QVERIFY(systemWrites >= 1);
    QFile onDisk(path);
    QVERIFY(onDisk.open(QIODevice::ReadOnly));
    QCOMPARE(onDisk.readAll(), first + second);
    QCOMPARE(file->pMethods->xClose(file), SQLITE_OK);
}

void TestWriteGathering::theFileAloneHoldsWhatEnded_data() {
    QTest::addColumn<int>("cachePages");
    QTest::addColumn<bool>("commit");
    // A small cache writes changed pages to the file before the action ends.
    QTest::newRow("committed") << 2000 << true;
    QTest::newRow("committed, small cache") << 5 << true;
    QTest::newRow("rolled back") << 2000 << false;
    QTest::newRow("rolled back, small cache") << 5 << false;
}

// Copied while the connection stays open, the file alone holds what the
// action left, and no journal is left beside it.
void TestWriteGathering::theFileAloneHoldsWhatEnded() {
    QFETCH(int, cachePages);
    QFETCH(bool, commit);
    sqlite3* db = openFile(path_);
    QVERIFY(db);
    QCOMPARE(run(db, QStringLiteral("PRAGMA cache_size = %1").arg(cachePages).toUtf8()), SQLITE_OK);
    QCOMPARE(run(db, "BEGIN; UPDATE t SET b = b + 2"), SQLITE_OK);
    // Read back within the action: what was written is what is read.
    QCOMPARE(number(db, "SELECT sum(b) FROM t"), MadeSum + 2 * Rows);
    QCOMPARE(run(db, commit ? "COMMIT" : "ROLLBACK"), SQLITE_OK);
    QVERIFY(!QFile::exists(path_ + QStringLiteral("-journal")));

    const QString copy = dir_.filePath(QStringLiteral("copy.db"));
    QFile::remove(copy);
    QVERIFY(QFile::copy(path_, copy));
    const qint64 expected = commit ? MadeSum + 2 * Rows : MadeSum;
    QCOMPARE(sumAsStored(copy), expected);
    QCOMPARE(number(db, "SELECT sum(b) FROM t"), expected);
    sqlite3_close(db);
}

// A writer stopped after its changed pages reached the file (a small cache)
// but before its commit: the next opening rolls the journal back.
void TestWriteGathering::aWriterStoppedMidActionLeavesTheFileWhole() {
    QFile original(path_);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        sqlite3* db = openFile(path_);
        if (!db)
            _exit(2);
        run(db, "PRAGMA cache_size = 5");
        if (run(db, "BEGIN; UPDATE t SET b = b + 5") != SQLITE_OK)
            _exit(3);
        // Reading the table again reads back the pages written out.
        _exit(number(db, "SELECT sum(b) FROM t") == MadeSum + 5 * Rows ? 0 : 4);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);

    // The file was changed, and the journal that undoes it is there.
    QVERIFY(original.open(QIODevice::ReadOnly));
    QVERIFY(original.readAll() != before);
    original.close();
    QVERIFY(QFile::exists(path_ + QStringLiteral("-journal")));

    QCOMPARE(sumAsStored(path_), MadeSum);
}

void TestWriteGathering::aWriteThatFailsFailsTheAction_data() {
    QTest::addColumn<QByteArray>("update");
    QTest::addColumn<int>("limitKb");
    // Every row: the journal outgrows the limit. The last rows: their old
    // pages fit in the journal, but the file's pages lie beyond the limit.
    QTest::newRow("in the journal") << QByteArray("UPDATE t SET b = b + 7") << 64;
    QTest::newRow("in the file") << QByteArray("UPDATE t SET b = b + 7 WHERE id >= 2500") << 128;
}

// Writes beyond a limit fail, as on a full disk: the action fails, and both
// the connection and the file still show what the file held.
void TestWriteGathering::aWriteThatFailsFailsTheAction() {
    QFETCH(QByteArray, update);
    QFETCH(int, limitKb);
    sqlite3* db = openFile(path_);
    QVERIFY(db);
    QCOMPARE(number(db, "SELECT sum(b) FROM t"), MadeSum);

    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit usual {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &usual), 0);
    struct rlimit small = usual;
    small.rlim_cur = static_cast<rlim_t>(limitKb) * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int began = run(db, "BEGIN");
    const int updated = run(db, update.constData());
    const int committed = updated == SQLITE_OK ? run(db, "COMMIT") : updated;
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, SIG_DFL);

    QCOMPARE(began, SQLITE_OK);
    QVERIFY(committed != SQLITE_OK);
    run(db, "ROLLBACK");
    QCOMPARE(number(db, "SELECT sum(b) FROM t"), MadeSum);
    // The connection writes again once the disk has room.
    QCOMPARE(run(db, "UPDATE t SET b = b + 1"), SQLITE_OK);
    sqlite3_close(db);
    QCOMPARE(sumAsStored(path_), MadeSum + Rows);
}

QTEST_GUILESS_MAIN(TestWriteGathering)
void TestWriteGathering::aKeptJournalsFolderIsSyncedOnce_data() {
    QTest::addColumn<QByteArray>("vfs");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("removedByHand");
    QTest::addColumn<int>("folderSyncs");
    // The system's own way syncs the folder at every action.
    QTest::newRow("system's way, kept")
        << QByteArray("unix") << QByteArray("PERSIST") << false << 4;
    QTest::newRow("kept") << QByteArray() << QByteArray("PERSIST") << false << 1;
    QTest::newRow("deleted after each action")
        << QByteArray() << QByteArray("DELETE") << false << 4;
    // Made anew after the second action: its folder is synced again.
    QTest::newRow("kept, removed by hand") << QByteArray() << QByteArray("PERSIST") << true << 2;
}

// Four actions, each opening the journal: its folder is synced when the
// journal is made, and not again while the journal is kept.
void TestWriteGathering::aKeptJournalsFolderIsSyncedOnce() {
    QFETCH(QByteArray, vfs);
    QFETCH(QByteArray, mode);
    QFETCH(bool, removedByHand);
    QFETCH(int, folderSyncs);
    sqlite3* db = openFile(path_, vfs.isEmpty() ? nullptr : vfs.constData());
    QVERIFY(db);
    QCOMPARE(run(db, "PRAGMA journal_mode = " + mode), SQLITE_OK);
    const QString journal = path_ + QStringLiteral("-journal");
    QVERIFY(!QFile::exists(journal));
    foldersOpened = 0;
    for (int action = 1; action <= 4; ++action) {
        QCOMPARE(run(db, "BEGIN; UPDATE t SET b = b + 1; COMMIT"), SQLITE_OK);
        QCOMPARE(QFile::exists(journal), mode == "PERSIST");
        if (removedByHand && action == 2)
            QVERIFY(QFile::remove(journal));
    }
    QCOMPARE(foldersOpened, folderSyncs);
    QCOMPARE(number(db, "SELECT sum(b) FROM t"), MadeSum + 4 * Rows);
    sqlite3_close(db);
    QCOMPARE(sumAsStored(path_), MadeSum + 4 * Rows);
}

#include "tst_writegathering.moc"
