#pragma once

#include "platform/Database.h"
#include "platform/SqliteConnection.h"
#include "tournament/store/Session.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <clocale>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sqlite3.h>
#include <sys/file.h>
#include <type_traits>
#include <unistd.h>

// Files in trouble, for the tests of opening: another copy of the program
// holding a file, or killed in the middle of an action on it, a small disk
// that fills or turns read-only, a page of a table broken, and odd lock
// files.
namespace FileFixtures {

// Another copy of the program: this test program run again with "--hold",
// which opens the file as the program does and waits to be killed.
struct OtherCopy {
    QProcess process;
    explicit OtherCopy(const QString& path) {
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), path});
    }
    bool holding() {
        return process.waitForReadyRead(20000) && process.readAll().startsWith("holding");
    }
    void kill() {
        process.kill();
        process.waitForFinished(10000);
    }
    ~OtherCopy() { kill(); }
};

// Another program that uses the file with SQLite alone: this test program
// run again with "--lock-with-sqlite", which takes SQLite's lock for writing
// on the file and waits to be killed.
struct OtherProgram {
    QProcess process;
    explicit OtherProgram(const QString& path) {
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--lock-with-sqlite"), path});
    }
    bool locking() {
        return process.waitForReadyRead(20000) && process.readAll().startsWith("locking");
    }
    ~OtherProgram() {
        process.kill();
        process.waitForFinished(10000);
    }
};

// What another program finds when it tries a file at once, without waiting
// for a lock: whether it could read it, and whether it could write to it.
struct OtherProgramAccess {
    bool ran = false;
    bool read = false;
    bool write = false;
};

// Tries the file from another program: this test program run again with
// "--try", which opens the file with SQLite alone and reads it, then writes
// to it (a row rewritten as it is).
inline OtherProgramAccess tryFromAnotherProgram(const QString& path) {
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--try"), path});
    OtherProgramAccess access;
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit)
        return access;
    const QByteArray said = process.readAllStandardOutput().trimmed();
    access.ran = said.startsWith("read ");
    access.read = said.contains("read yes");
    access.write = said.contains("write yes");
    return access;
}

// A copy of the program killed in the middle of an action: this test
// program run again with "--cut-short", which opens the file as the program
// does, starts an action that writes every draw row (its pages reaching the
// file before the commit), and is killed with SIGKILL while the action is
// still open. The file is left with a hot journal beside it.
inline bool cutShortAnAction(const QString& path) {
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--cut-short"), path});
    if (!process.waitForReadyRead(20000) || !process.readAll().startsWith("writing"))
        return false;
    process.kill();
    process.waitForFinished(10000);
    return process.exitStatus() == QProcess::CrashExit;
}

// The mark of a saving that another copy of the program is making, held
// here as that copy holds it: ".<target>.saving.<id>" in the folder.
struct RunningSavingMark {
    int holder = -1;
    RunningSavingMark(const QString& folder, const QString& target, const QString& id) {
        const QString mark = QDir(folder).filePath(QStringLiteral(".%1.saving.%2").arg(target, id));
        holder = ::open(QFile::encodeName(mark).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (holder >= 0 && ::flock(holder, LOCK_EX) != 0)
            end();
    }
    bool held() const { return holder >= 0; }
    // Its copy ends without a word: the system lets go of the mark, which
    // stays.
    void end() {
        if (holder >= 0)
            ::close(holder);
        holder = -1;
    }
    ~RunningSavingMark() { end(); }
};

// A lock file as another copy of the program on another computer leaves it.
inline void lockAsAnotherComputer(const QString& path, const QByteArray& computer) {
    QFile f(Session::lockFileOf(path));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("4242\ncorvane\n" + computer + "\n");
}

// A file the disk will not read: opened, every read of it fails with EIO,
// as on a disk that reports an error (a link to this program's own memory,
// which reads so where nothing is mapped, as at its start).
inline bool unreadableByTheDisk(const QString& path) {
    return QFile::link(QStringLiteral("/proc/self/mem"), path);
}

// Has the system give its words in another language from now on (its
// LC_MESSAGES, such as "de_DE.UTF-8", as a German desktop sets it): the
// locale is made once, in a folder of this run, when the system has no such
// locale of its own. False when it cannot be made here.
inline bool useMessagesOf(const QString& locale) {
    if (std::setlocale(LC_MESSAGES, locale.toLocal8Bit().constData()))
        return true;
    static QTemporaryDir made;
    const QString name = locale.section(QLatin1Char('.'), 0, 0);
    const QString charset = locale.section(QLatin1Char('.'), 1);
    if (!made.isValid())
        return false;
    if (!QFileInfo::exists(QDir(made.path()).filePath(locale))) {
        QProcess define;
        define.start(QStringLiteral("localedef"),
                     {QStringLiteral("-i"), name, QStringLiteral("-f"),
                      charset.isEmpty() ? QStringLiteral("UTF-8") : charset,
                      QDir(made.path()).filePath(locale)});
        if (!define.waitForFinished(120000) || define.exitStatus() != QProcess::NormalExit)
            return false;
    }
    qputenv("LOCPATH", QFile::encodeName(made.path()));
    qunsetenv("LANGUAGE");
    return std::setlocale(LC_MESSAGES, locale.toLocal8Bit().constData()) != nullptr;
}

// A small disk of its own (a memory file system) for the failures of a full
// or read-only disk; needs the right to mount, else the test is skipped.
struct SmallDisk {
    QTemporaryDir dir;
    bool mounted = false;
    explicit SmallDisk(const QString& size) {
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=") + size, QStringLiteral("tmpfs"), dir.path()});
        mounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit &&
                  mount.exitCode() == 0;
    }
    bool makeReadOnly() {
        return QProcess::execute(
                   QStringLiteral("mount"),
                   {QStringLiteral("-o"), QStringLiteral("remount,ro"), dir.path()}) == 0;
    }
    ~SmallDisk() {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {dir.path()});
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
};

// Opens a file with SQLite alone, past the locks of whoever holds it (as a
// tool that damages a file would): read-only unless told otherwise.
inline std::unique_ptr<SqliteConnection> openPastLocks(const QString& path, bool write = false) {
    const QByteArray uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())
                               .toString(QUrl::FullyEncoded)
                               .toUtf8() +
                           (write ? "?nolock=1" : "?mode=ro&nolock=1");
    return std::make_unique<SqliteConnection>(
        uri, SQLITE_OPEN_URI | (write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY));
}

// Overwrites the first bytes of the root page of a table.
inline void breakRootPage(const QString& path, const QString& table) {
    int root = 0, pageSize = 0;
    {
        const auto connection = openPastLocks(path);
        sqlite3* db = connection->get();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            pageSize = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?", -1, &st,
                               nullptr) == SQLITE_OK) {
            const QByteArray name = table.toUtf8();
            sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                root = sqlite3_column_int(st, 0);
        }
        sqlite3_finalize(st);
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(root > 1);
    f.seek(qint64(root - 1) * pageSize);
    f.write(QByteArray(12, '\xee'));
}

// The ways a tournament file is damaged in the tests, each the name of a
// test row.
inline const QStringList& damages() {
    static const QStringList all = {QStringLiteral("a broken page of the draws"),
                                    QStringLiteral("a broken page of the settings"),
                                    QStringLiteral("the file cut to half"),
                                    QStringLiteral("a table lacking rows")};
    return all;
}

// Damages the file as `how` (one of damages()) says.
inline void damage(const QString& path, const QString& how) {
    if (how == damages()[0]) {
        breakRootPage(path, QStringLiteral("Events"));
    } else if (how == damages()[1]) {
        breakRootPage(path, QStringLiteral("EntryFees"));
    } else if (how == damages()[2]) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(f.size() / 2));
    } else {
        QVERIFY(how == damages()[3]);
        Database db;
        db.open(path);
        db.exec(QStringLiteral("DELETE FROM Events WHERE RowPos >= 2000"));
    }
}

// The main of a test program that can also stand in for another copy of the
// program: run with "--hold FILE" it opens FILE as the program does, saves
// one action in it and holds it until it is killed; run with "--cut-short
// FILE" it opens FILE, leaves an action half written in it and waits to be
// killed; run with "--try FILE" it tries the file as another program would,
// and with "--lock-with-sqlite FILE" it locks the file as another program
// writing to it does.
template <class Test, class Application = QCoreApplication>
int holdFileOrRun(int argc, char* argv[]) {
    if (argc == 3 && QByteArray(argv[1]) == "--try") {
        const SqliteConnection connection(argv[2], SQLITE_OPEN_READWRITE);
        sqlite3* db = connection.get();
        const bool opened = connection.isOpen();
        const bool read = opened && sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr,
                                                 nullptr, nullptr) == SQLITE_OK;
        const bool write =
            opened && sqlite3_exec(db,
                                   "BEGIN IMMEDIATE; UPDATE \"EntryFees\" SET \"Field0\" = "
                                   "\"Field0\" WHERE \"RowPos\" = 0; COMMIT",
                                   nullptr, nullptr, nullptr) == SQLITE_OK;
        std::printf("read %s, write %s\n", read ? "yes" : "no", write ? "yes" : "no");
        return 0;
    }
    if (argc == 3 && QByteArray(argv[1]) == "--lock-with-sqlite") {
        const SqliteConnection db(argv[2], SQLITE_OPEN_READWRITE);
        if (!db.isOpen() ||
            sqlite3_exec(db.get(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return 1;
        std::printf("locking\n");
        std::fflush(stdout);
        QThread::sleep(120);
        return 0;
    }
    if (argc == 3 && QByteArray(argv[1]) == "--hold") {
        QCoreApplication copy(argc, argv);
        Session s;
        s.dbFile = QString::fromLocal8Bit(argv[2]);
        s.open();
        // As a copy in use does: its lock is then the one SQLite takes for
        // writing.
        {
            TransactionGuard tx(s.db);
            s.db.exec(QStringLiteral("UPDATE \"EntryFees\" SET \"Field0\" = \"Field0\" "
                                     "WHERE \"RowPos\" = 0"));
            tx.commit();
        }
        std::printf("holding\n");
        std::fflush(stdout);
        QThread::sleep(120);
        return 0;
    }
    if (argc == 3 && QByteArray(argv[1]) == "--cut-short") {
        QCoreApplication copy(argc, argv);
        Session s;
        s.dbFile = QString::fromLocal8Bit(argv[2]);
        s.open();
        // A small cache, so that the changed pages go to the file at once.
        s.db.exec(QStringLiteral("PRAGMA cache_size = 4"));
        s.db.beginNested();
        s.db.exec(QStringLiteral("UPDATE \"Events\" SET \"Field0\" = 'cut short', "
                                 "\"Field29\" = 'cut short'"));
        s.db.exec(QStringLiteral("UPDATE \"EntryFees\" SET \"Field9\" = 'cut short'"));
        std::printf("writing\n");
        std::fflush(stdout);
        QThread::sleep(120);
        return 0;
    }
    Application app(argc, argv);
    if constexpr (!std::is_same_v<Application, QCoreApplication>)
        app.setAttribute(Qt::AA_Use96Dpi, true);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace FileFixtures
