#pragma once

#include "platform/Database.h"
#include "tournament/store/Session.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <type_traits>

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

// A lock file as another copy of the program on another computer leaves it.
inline void lockAsAnotherComputer(const QString& path, const QByteArray& computer) {
    QFile f(Session::lockFileOf(path));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("4242\ncorvane\n" + computer + "\n");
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

// Overwrites the first bytes of the root page of a table.
inline void breakRootPage(const QString& path, const QString& table) {
    int root = 0, pageSize = 0;
    {
        Database db;
        db.open(path, true);
        QSqlQuery q(db.connection());
        q.exec(QStringLiteral("PRAGMA page_size"));
        q.next();
        pageSize = q.value(0).toInt();
        q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(table));
        q.next();
        root = q.value(0).toInt();
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(root > 1);
    f.seek(qint64(root - 1) * pageSize);
    f.write(QByteArray(12, '\xee'));
}

// The main of a test program that can also stand in for another copy of the
// program: run with "--hold FILE" it opens FILE as the program does and
// holds it until it is killed; run with "--cut-short FILE" it opens FILE,
// leaves an action half written in it and waits to be killed.
template <class Test, class Application = QCoreApplication>
int holdFileOrRun(int argc, char* argv[]) {
    if (argc == 3 && QByteArray(argv[1]) == "--hold") {
        QCoreApplication copy(argc, argv);
        Session s;
        s.dbFile = QString::fromLocal8Bit(argv[2]);
        s.open();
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
