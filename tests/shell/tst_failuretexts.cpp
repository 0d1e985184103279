#include "shell/StartupOpen.h"
#include "support/FailingSync.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

// While set, every write to a lock file fails as a disk that reports an
// error does (EIO).
std::atomic<bool> lockWritesFail{false};

bool isLockFile(int fd) {
    char link[4096] = {};
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(proc.constData(), link, sizeof link - 1);
    return n > 5 && QByteArray(link, int(n)).endsWith(".lock");
}

} // namespace

// The program's writes reach the C library through the test's stand-in, which
// fails the writes of lock files while told to.
extern "C" ssize_t write(int fd, const void* from, size_t n) {
    if (lockWritesFail && isLockFile(fd)) {
        errno = EIO;
        return -1;
    }
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    return real(fd, from, n);
}

// Every failure to save is told in one set of words, whichever path wrote:
// what the file system or the disk refused, never the words of a database
// driver.
class TestFailureTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eachFailureIsToldAsWhatItIs_data();
    void eachFailureIsToldAsWhatItIs();
};

void TestFailureTexts::initTestCase() {
    // Every file of the tests is reached through a way that can fail.
    FailingSync::install();
}

void TestFailureTexts::eachFailureIsToldAsWhatItIs_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("title");
    // "%1" stands for the database file.
    QTest::addColumn<QString>("text");
    const QString gone = QStringLiteral(
        "The database file \"%1\" is no longer there: the file or its folder has been moved or "
        "deleted. The change was not saved.\nSetup Club Routine.");
    QTest::newRow("folder moved before the first write") << "folder moved"
                                                         << "Application Error" << gone;
    QTest::newRow("folder removed before the first write") << "folder removed"
                                                           << "Application Error" << gone;
    QTest::newRow("folder not writable before the first write")
        << "folder not writable"
        << "Application Error"
        << "The database could not be written: there is no permission to write in its "
           "folder\nSetup Club Routine.";
    QTest::newRow("lock file not written")
        << "lock file not written"
        << "Read Only Database"
        << "The database file \"%1\" cannot be opened for writing: the disk reported an error "
           "as its lock file was written.\nCheck the disk.";
    QTest::newRow("a statement's write fails")
        << "statement write"
        << "Application Error"
        << "The database could not be written: disk I/O error\nSetup Club Routine.";
    QTest::newRow("a statement's read refused")
        << "statement read"
        << "Application Error"
        << "The database could not be read: the disk reported an error\nSetup Club Routine.";
    QTest::newRow("the commit's count cannot be written")
        << "commit count"
        << "Application Error"
        << "The database could not save the change: disk I/O error\nSetup Club Routine.";
    QTest::newRow("the commit's count cannot be written, disk full")
        << "commit count, full"
        << "Application Error"
        << "The database could not save the change: the disk is full\nSetup Club Routine.";
    QTest::newRow("commit fails")
        << "commit"
        << "Application Error"
        << "The database could not save the change: disk I/O error\nSetup Club Routine.";
    QTest::newRow("commit fails, disk full")
        << "commit, full"
        << "Application Error"
        << "The database could not save the change: the disk is full\nSetup Club Routine.";
    QTest::newRow("commit saved, its last sync fails")
        << "last sync"
        << "Application Error"
        << "The change was saved, but the disk reported an error: disk I/O error.\n"
           "Check the disk.\nSetup Club Routine.";
}

// Each failure of saving that a session can meet, from its opening to a
// commit, shows one box, whose words say what went wrong.
void TestFailureTexts::eachFailureIsToldAsWhatItIs() {
    QFETCH(QString, failure);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QTemporaryDir outer;
    const QString folder = QDir(outer.path()).filePath(QStringLiteral("Club"));
    QVERIFY(QDir().mkpath(folder));
    Fixture fx(false);
    App& app = *fx.app;
    Session& s = app.session;
    QString path = QDir(folder).filePath(QStringLiteral("Corv.mdb"));
    if (failure == "lock file not written") {
        // Start-up opens the default file, in the program's folder.
        path = fx.dbPath();
        lockWritesFail = true;
        const bool opened = startupOpen(app);
        lockWritesFail = false;
        QVERIFY(!opened);
        QVERIFY(!s.isOpen());
    } else {
        QVERIFY(QFile::copy(fx.dbPath(), path));
        s.dbFile = path;
        s.open();
        const auto writeTheClub = [&] {
            return app.guard(QStringLiteral("Setup Club Routine."), [&] {
                if (failure == "statement write")
                    s.events().setEveryRow({{EV::RrSheetGameSet, 3}});
                s.entryFees().set(Rows::Settings, EF::ClubName, QStringLiteral("Riverside"));
                // The action's writes are in the journal: the next write is
                // the commit's, raising the file's commit count.
                if (failure.startsWith(QLatin1String("commit count")))
                    FailingSync::failFrom(FailingSync::Call::Write, 1, false,
                                          failure.endsWith(QLatin1String("full"))
                                              ? FailingSync::Failure::Full
                                              : FailingSync::Failure::Io);
            });
        };
        const QString moved = folder + QStringLiteral(" moved");
        // Root may write where the folder's rights say no one may: the way
        // to files then refuses the journal, as the system does for others.
        const bool asRoot = ::geteuid() == 0;
        if (failure == "folder moved") {
            QVERIFY(QDir().rename(folder, moved));
        } else if (failure == "folder removed") {
            QVERIFY(QDir(folder).removeRecursively());
        } else if (failure == "folder not writable") {
            if (asRoot)
                FailingSync::refuseJournals(true);
            else
                QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else if (failure == "statement write") {
            FailingSync::failFrom(FailingSync::Call::Write, 1, true);
        } else if (failure == "statement read") {
            FailingSync::failFrom(FailingSync::Call::Read, 1, true);
            // The page the write needs is read from the file again.
            s.db.releaseMemory();
        } else if (failure == "commit") {
            FailingSync::failNext(FailingSync::Point::DatabaseSync);
        } else if (failure == "commit, full") {
            FailingSync::failNext(FailingSync::Point::DatabaseSync, FailingSync::Failure::Full);
        } else if (failure == "last sync") {
            FailingSync::failNext(FailingSync::Point::JournalClearedSync);
        }
        const bool saved = writeTheClub();
        if (failure.startsWith(QLatin1String("statement")) ||
            failure.startsWith(QLatin1String("commit count")))
            QVERIFY(FailingSync::failedAny());
        FailingSync::stopFailing();
        FailingSync::refuseJournals(false);
        FailingSync::fired();
        if (failure == "folder not writable" && !asRoot)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(saved, failure == "last sync");
        s.close();
    }
    const auto shown = fx.dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, title);
    QCOMPARE(shown[0].text, text.contains(QLatin1String("%1")) ? text.arg(path) : text);
}

CORVANE_TEST_MAIN(TestFailureTexts)

#include "tst_failuretexts.moc"
