#include "platform/Database.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTime>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>

// The tournament file's rollback journal, kept open between actions: the
// file is as safe as with a journal made for every action (whole after a
// commit, a rollback, or a writer killed mid-action, and a write that fails
// fails the action), its folder is synced once rather than at every action,
// and a file left by an earlier way of keeping the journal opens as it was.
class TestDatabase : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void theFileAloneHoldsWhatEnded_data();
    void theFileAloneHoldsWhatEnded();
    void aWriterStoppedMidActionLeavesTheFileWhole_data();
    void aWriterStoppedMidActionLeavesTheFileWhole();
    void aKeptJournalOfAnEarlierWayOpens();
    void aWriteThatFailsFailsTheAction_data();
    void aWriteThatFailsFailsTheAction();
    void aKeptJournalsFolderIsSyncedOnce_data();
    void aKeptJournalsFolderIsSyncedOnce();
    void eachKindOfValueIsStoredAsTheTablesHoldIt_data();
    void eachKindOfValueIsStoredAsTheTablesHoldIt();

private:
    QTemporaryDir dir_;
    QString path_;
    int made_ = 0;
};

namespace {

constexpr int Rows = 3000;

// The folders SQLite's own way opened (to sync them), counted.
int foldersOpened = 0;
sqlite3_syscall_ptr realOpen = nullptr;

int countedOpen(const char* path, int flags, mode_t mode) {
    if ((flags & (O_WRONLY | O_RDWR | O_CREAT)) == 0 && QFileInfo(QString::fromUtf8(path)).isDir())
        ++foldersOpened;
    return reinterpret_cast<int (*)(const char*, int, mode_t)>(realOpen)(path, flags, mode);
}

// The file as a program of SQLite alone opens it.
sqlite3* openPlain(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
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

qint64 sum(Database& db) {
    return number(db.handle(), "SELECT sum(b) FROM t");
}

// The file's rows as SQLite alone reads them, with its check: the sum of
// the counters, or -1 when the file is damaged.
qint64 sumAsStored(const QString& path) {
    sqlite3* db = openPlain(path);
    if (!db)
        return -1;
    const bool whole = text(db, "PRAGMA integrity_check") == QLatin1String("ok");
    const qint64 total = whole ? number(db, "SELECT sum(b) FROM t") : -1;
    sqlite3_close(db);
    return total;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The sum of 0 + 1 + ... + (Rows - 1): the counters as made.
constexpr qint64 MadeSum = qint64(Rows) * (Rows - 1) / 2;

// A writer on the file that has begun an action and waits to be killed:
// this test program run again with "--stop-mid-action FILE WAY", the file
// opened as the program opens it ("kept") or as an earlier build kept its
// journal ("earlier": kept, but closed and opened again at every action).
// Its changed pages reach the file before the commit (a small cache).
struct StoppedWriter {
    QProcess process;
    StoppedWriter(const QString& path, const QString& way) {
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--stop-mid-action"), path, way});
    }
    bool writing() {
        return process.waitForReadyRead(20000) && process.readAll().startsWith("writing");
    }
    bool kill() {
        process.kill();
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::CrashExit;
    }
};

int stopMidAction(const QString& path, const QString& way) {
    // Both stay open until the writer is killed.
    Database kept;
    sqlite3* earlier = nullptr;
    if (way == QLatin1String("kept")) {
        kept.open(path);
        kept.keepJournal();
        kept.exec(QStringLiteral("PRAGMA cache_size = 5"));
        // A first action, so that the journal is kept before this one.
        {
            TransactionGuard tx(kept);
            kept.exec(QStringLiteral("UPDATE t SET b = b + 1 WHERE id = 0"));
            kept.exec(QStringLiteral("UPDATE t SET b = b - 1 WHERE id = 0"));
            tx.commit();
        }
        kept.beginNested();
        kept.exec(QStringLiteral("UPDATE t SET b = b + 5"));
        // Reading the table again reads back the pages written out.
        if (sum(kept) != MadeSum + 5 * Rows)
            return 4;
    } else {
        earlier = openPlain(path);
        if (!earlier)
            return 2;
        run(earlier, "PRAGMA journal_mode = PERSIST; PRAGMA cache_size = 5");
        run(earlier, "BEGIN; UPDATE t SET b = b + 1 WHERE id = 0; COMMIT");
        if (run(earlier, "BEGIN; UPDATE t SET b = b + 5") != SQLITE_OK ||
            number(earlier, "SELECT sum(b) FROM t") != MadeSum + 1 + 5 * Rows)
            return 4;
    }
    std::printf("writing\n");
    std::fflush(stdout);
    QThread::sleep(120);
    return 0;
}

} // namespace

void TestDatabase::initTestCase() {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    QVERIFY(system);
    realOpen = system->xGetSystemCall(system, "open");
    QVERIFY(realOpen);
    system->xSetSystemCall(system, "open", reinterpret_cast<sqlite3_syscall_ptr>(countedOpen));
    QVERIFY(dir_.isValid());
}

// A file of 3,000 rows of a hundred characters and a counter, some 90 pages.
void TestDatabase::init() {
    path_ = dir_.filePath(QStringLiteral("t%1.db").arg(++made_));
    sqlite3* db = openPlain(path_);
    QVERIFY(db);
    QCOMPARE(run(db, "CREATE TABLE t (id INTEGER PRIMARY KEY, a TEXT, b INTEGER);"
                     "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                     "WHERE i < 2999) INSERT INTO t SELECT i, printf('%100d', i), i FROM n;"),
             SQLITE_OK);
    sqlite3_close(db);
    QCOMPARE(sumAsStored(path_), MadeSum);
}

void TestDatabase::theFileAloneHoldsWhatEnded_data() {
    QTest::addColumn<int>("cachePages");
    QTest::addColumn<bool>("commit");
    // A small cache writes changed pages to the file before the action ends.
    QTest::newRow("committed") << 2000 << true;
    QTest::newRow("committed, small cache") << 5 << true;
    QTest::newRow("rolled back") << 2000 << false;
    QTest::newRow("rolled back, small cache") << 5 << false;
}

// Copied while the connection stays open, the file alone holds what the
// action left; the journal kept beside it holds no action.
void TestDatabase::theFileAloneHoldsWhatEnded() {
    QFETCH(int, cachePages);
    QFETCH(bool, commit);
    Database db;
    db.open(path_);
    db.keepJournal();
    db.exec(QStringLiteral("PRAGMA cache_size = %1").arg(cachePages));
    {
        TransactionGuard tx(db);
        db.exec(QStringLiteral("UPDATE t SET b = b + 2"));
        // Read back within the action: what was written is what is read.
        QCOMPARE(sum(db), MadeSum + 2 * Rows);
        if (commit)
            tx.commit();
    }
    const QString journal = path_ + QStringLiteral("-journal");
    QVERIFY(QFile::exists(journal));
    QCOMPARE(fileBytes(journal).left(28), QByteArray(28, '\0'));

    const QString copy = dir_.filePath(QStringLiteral("copy.db"));
    QFile::remove(copy);
    QVERIFY(QFile::copy(path_, copy));
    const qint64 expected = commit ? MadeSum + 2 * Rows : MadeSum;
    QCOMPARE(sumAsStored(copy), expected);
    QCOMPARE(sum(db), expected);
    // Closed, the file is left alone in its folder.
    db.close();
    QVERIFY(!QFile::exists(journal));
    QCOMPARE(sumAsStored(path_), expected);
}

void TestDatabase::aWriterStoppedMidActionLeavesTheFileWhole_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("the journal kept open") << "kept";
    QTest::newRow("an earlier build's kept journal") << "earlier";
}

// A writer killed after its changed pages reached the file but before its
// commit: the next opening, the program's or SQLite's alone, rolls the
// journal back.
void TestDatabase::aWriterStoppedMidActionLeavesTheFileWhole() {
    QFETCH(QString, way);
    const qint64 before = way == "kept" ? MadeSum : MadeSum + 1;
    StoppedWriter writer(path_, way);
    QVERIFY(writer.writing());
    QVERIFY(writer.kill());

    // The journal that undoes the action is there.
    const QByteArray journal = fileBytes(path_ + QStringLiteral("-journal"));
    QVERIFY(journal.size() > 28);
    QVERIFY(journal.left(28) != QByteArray(28, '\0'));

    // The action's pages reached the file: without its journal the file
    // holds part of the action.
    const QString alone = dir_.filePath(QStringLiteral("stopped file alone.db"));
    QFile::remove(alone);
    QVERIFY(QFile::copy(path_, alone));
    QVERIFY(sumAsStored(alone) != before);
    const QString copy = dir_.filePath(QStringLiteral("stopped copy.db"));
    QFile::remove(copy);
    QVERIFY(QFile::copy(path_, copy));
    QVERIFY(QFile::copy(path_ + QStringLiteral("-journal"), copy + QStringLiteral("-journal")));
    QCOMPARE(sumAsStored(copy), before);

    Database db;
    db.open(path_);
    db.keepJournal();
    QCOMPARE(sum(db), before);
    TransactionGuard tx(db);
    db.exec(QStringLiteral("UPDATE t SET b = b + 1"));
    tx.commit();
    db.close();
    QCOMPARE(sumAsStored(path_), before + Rows);
    QVERIFY(!QFile::exists(path_ + QStringLiteral("-journal")));
}

// An earlier build kept the journal between actions, its header cleared,
// and closed it after each: left beside the file (that build killed between
// actions), it holds the old pages of an action long committed, which must
// never be played back.
void TestDatabase::aKeptJournalOfAnEarlierWayOpens() {
    sqlite3* earlier = openPlain(path_);
    QVERIFY(earlier);
    QCOMPARE(run(earlier, "PRAGMA journal_mode = PERSIST"), SQLITE_OK);
    QCOMPARE(run(earlier, "BEGIN; UPDATE t SET b = b + 3; COMMIT"), SQLITE_OK);
    QCOMPARE(run(earlier, "BEGIN; UPDATE t SET b = b + 4 WHERE id < 100; COMMIT"), SQLITE_OK);
    sqlite3_close(earlier);
    const qint64 committed = MadeSum + 3 * Rows + 4 * 100;
    const QByteArray journal = fileBytes(path_ + QStringLiteral("-journal"));
    QVERIFY(journal.size() > 4096);
    QCOMPARE(journal.left(28), QByteArray(28, '\0'));

    Database db;
    db.open(path_);
    db.keepJournal();
    QCOMPARE(sum(db), committed);
    {
        TransactionGuard tx(db);
        db.exec(QStringLiteral("UPDATE t SET b = b + 1 WHERE id >= 2000"));
        tx.commit();
    }
    QCOMPARE(sum(db), committed + 1000);
    db.close();
    QCOMPARE(sumAsStored(path_), committed + 1000);
    QVERIFY(!QFile::exists(path_ + QStringLiteral("-journal")));
}

void TestDatabase::aWriteThatFailsFailsTheAction_data() {
    QTest::addColumn<QByteArray>("update");
    QTest::addColumn<int>("limitKb");
    // Every row: the journal outgrows the limit. The last rows: their old
    // pages fit in the journal, but the file's pages lie beyond the limit.
    QTest::newRow("in the journal") << QByteArray("UPDATE t SET b = b + 7") << 64;
    QTest::newRow("in the file") << QByteArray("UPDATE t SET b = b + 7 WHERE id >= 2500") << 128;
}

// Writes beyond a limit fail, as on a full disk: the action fails, and both
// the connection and the file still show what the file held.
void TestDatabase::aWriteThatFailsFailsTheAction() {
    QFETCH(QByteArray, update);
    QFETCH(int, limitKb);
    Database db;
    db.open(path_);
    db.keepJournal();
    QCOMPARE(sum(db), MadeSum);

    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit usual {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &usual), 0);
    struct rlimit small = usual;
    small.rlim_cur = static_cast<rlim_t>(limitKb) * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool failed = false;
    try {
        TransactionGuard tx(db);
        db.exec(QString::fromLatin1(update));
        tx.commit();
    } catch (const DbError&) {
        failed = true;
    }
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, SIG_DFL);

    QVERIFY(failed);
    QCOMPARE(sum(db), MadeSum);
    // The connection writes again once the disk has room.
    {
        TransactionGuard tx(db);
        db.exec(QStringLiteral("UPDATE t SET b = b + 1"));
        tx.commit();
    }
    db.close();
    QCOMPARE(sumAsStored(path_), MadeSum + Rows);
}

void TestDatabase::aKeptJournalsFolderIsSyncedOnce_data() {
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("removedByHand");
    QTest::addColumn<int>("folderSyncs");
    // A journal made and deleted at every action syncs the folder each time.
    QTest::newRow("made for each action") << false << false << 4;
    QTest::newRow("kept") << true << false << 1;
    // Made anew after the second action: its folder is synced again.
    QTest::newRow("kept, removed by hand") << true << true << 2;
}

// Four actions, each writing through the journal: its folder is synced when
// the journal is made, and not again while the journal is kept.
void TestDatabase::aKeptJournalsFolderIsSyncedOnce() {
    QFETCH(bool, kept);
    QFETCH(bool, removedByHand);
    QFETCH(int, folderSyncs);
    Database db;
    db.open(path_);
    if (kept)
        db.keepJournal();
    const QString journal = path_ + QStringLiteral("-journal");
    QVERIFY(!QFile::exists(journal));
    foldersOpened = 0;
    for (int action = 1; action <= 4; ++action) {
        TransactionGuard tx(db);
        db.exec(QStringLiteral("UPDATE t SET b = b + 1"));
        tx.commit();
        QCOMPARE(QFile::exists(journal), kept);
        if (removedByHand && action == 2)
            QVERIFY(QFile::remove(journal));
    }
    QCOMPARE(foldersOpened, folderSyncs);
    QCOMPARE(sum(db), MadeSum + 4 * Rows);
    db.close();
    QCOMPARE(sumAsStored(path_), MadeSum + 4 * Rows);
}

void TestDatabase::eachKindOfValueIsStoredAsTheTablesHoldIt_data() {
    QTest::addColumn<QVariant>("given");
    QTest::addColumn<QString>("storedAs");
    QTest::addColumn<QVariant>("readBack");
    QTest::newRow("no value") << QVariant() << "null" << QVariant();
    QTest::newRow("a null text") << QVariant(QString()) << "null" << QVariant();
    QTest::newRow("an empty text")
        << QVariant(QStringLiteral("")) << "text" << QVariant(QStringLiteral(""));
    QTest::newRow("a text") << QVariant(QStringLiteral("Zoë")) << "text"
                            << QVariant(QStringLiteral("Zoë"));
    QTest::newRow("a whole number")
        << QVariant(qlonglong(5000000000)) << "integer" << QVariant(qlonglong(5000000000));
    QTest::newRow("an int") << QVariant(7) << "integer" << QVariant(qlonglong(7));
    QTest::newRow("a flag") << QVariant(true) << "integer" << QVariant(qlonglong(1));
    QTest::newRow("a real") << QVariant(2.5) << "real" << QVariant(2.5);
    QTest::newRow("bytes") << QVariant(QByteArray("a\0b", 3)) << "blob"
                           << QVariant(QByteArray("a\0b", 3));
    QTest::newRow("a date") << QVariant(QDate(2026, 12, 14)) << "text"
                            << QVariant(QStringLiteral("2026-12-14"));
    QTest::newRow("no date") << QVariant(QDate()) << "null" << QVariant();
    QTest::newRow("a time") << QVariant(QTime(9, 5)) << "text"
                            << QVariant(QStringLiteral("09:05:00.000"));
    QTest::newRow("a date and time")
        << QVariant(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 0, 250))) << "text"
        << QVariant(QStringLiteral("2026-12-14T09:05:00.250"));
}

// A value given to a statement is stored as the tables keep it, and read
// back as they hold it.
void TestDatabase::eachKindOfValueIsStoredAsTheTablesHoldIt() {
    QFETCH(QVariant, given);
    QFETCH(QString, storedAs);
    QFETCH(QVariant, readBack);
    Database db;
    db.open(path_);
    db.exec(QStringLiteral("CREATE TABLE v (x)"));
    QCOMPARE(db.exec(QStringLiteral("INSERT INTO v VALUES (?)"), {given}), 1);
    const std::vector<QVariantList> rows = db.rows(QStringLiteral("SELECT typeof(x), x FROM v"));
    QCOMPARE(rows.size(), size_t(1));
    QCOMPARE(rows[0].value(0).toString(), storedAs);
    const QVariant read = rows[0].value(1);
    QCOMPARE(read.isNull(), readBack.isNull());
    QCOMPARE(read.typeId(), readBack.typeId());
    QCOMPARE(read, readBack);
}

int main(int argc, char* argv[]) {
    if (argc == 4 && QByteArray(argv[1]) == "--stop-mid-action") {
        QCoreApplication app(argc, argv);
        return stopMidAction(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TestDatabase test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_database.moc"
