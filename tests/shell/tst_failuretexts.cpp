#include "shell/StartupOpen.h"
#include "support/FailingSync.h"
#include "support/FileFixtures.h"
#include "support/TestSupport.h"
#include "tournament/setup/DatabaseFiles.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "windows/setup/DatabasePanel.h"
#include "windows/setup/SetupWindow.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

using namespace TestSupport;

namespace {

// While not 0, the making of a lock file, or every write to one, fails with
// this number of the system's, as a failing, full or read-only disk or a
// folder without the right to write has it fail.
std::atomic<int> lockMakingFails{0};
std::atomic<int> lockWritesFail{0};
// The file or folder a descriptor is open on.
QByteArray pathOf(int fd) {
    char link[4096] = {};
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(proc.constData(), link, sizeof link - 1);
    return n > 0 ? QByteArray(link, int(n)) : QByteArray();
}

bool isLockFile(int fd) {
    return pathOf(fd).endsWith(".lock");
}

// The syncs of the files and folders whose path holds `syncsOf`, counted
// from syncsFrom() on; the `nth` of them fails once with `syncFailure`;
// none when 0.
QByteArray syncsOf;
int syncToFail = 0;
int syncsSeen = 0;
int syncFailure = 0;

void syncsFrom(int nth, int failure, const QByteArray& of = QByteArray()) {
    syncsOf = of;
    syncsSeen = 0;
    syncFailure = failure;
    syncToFail = nth;
}

bool syncFails(int fd) {
    if (!syncsOf.isEmpty() && !pathOf(fd).contains(syncsOf))
        return false;
    if (++syncsSeen != syncToFail)
        return false;
    errno = syncFailure;
    return true;
}

// Whether the making of this file fails now.
bool makingFails(const char* path, int flags) {
    const int number = lockMakingFails;
    if (number == 0 || (flags & O_CREAT) == 0 || !QByteArray(path).endsWith(".lock"))
        return false;
    errno = number;
    return true;
}

template <class F> F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

mode_t modeOf(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

// An opening through the C library's call of that name, unless it fails now.
int openThrough(const char* name, const char* path, int flags, mode_t mode) {
    if (makingFails(path, flags))
        return -1;
    return real<int (*)(const char*, int, ...)>(name)(path, flags, mode);
}

// The system's words for the numbers of the failures, as the desktop's
// language gives them.
QStringList systemWords() {
    QStringList words;
    for (int number : {EIO, ENOSPC, EROFS, EACCES})
        words << QString::fromLocal8Bit(std::strerror(number));
    return words;
}

} // namespace

// The program's calls reach the C library through the test's stand-ins,
// which fail them while told to.
extern "C" {
ssize_t write(int fd, const void* from, size_t n) {
    if (const int number = lockWritesFail; number != 0 && isLockFile(fd)) {
        errno = number;
        return -1;
    }
    static const auto system = real<ssize_t (*)(int, const void*, size_t)>("write");
    return system(fd, from, n);
}
int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openThrough("open", path, flags, mode);
}
int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openThrough("open64", path, flags, mode);
}
int fsync(int fd) {
    if (syncFails(fd))
        return -1;
    static const auto system = real<int (*)(int)>("fsync");
    return system(fd);
}
int fdatasync(int fd) {
    if (syncFails(fd))
        return -1;
    static const auto system = real<int (*)(int)>("fdatasync");
    return system(fd);
}
}

// Every failure is told in one set of words, whichever path met it: what
// the file system or the disk refused, decided by the system's number for
// it, never in the system's words (which come in the desktop's language)
// nor in those of a database driver.
class TestFailureTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachFailureIsToldAsWhatItIs_data();
    void eachFailureIsToldAsWhatItIs();

private:
    std::string messagesBefore_;
};

void TestFailureTexts::initTestCase() {
    // Every file of the tests is reached through a way that can fail.
    FailingSync::install();
    // The system's words in German, as on a German desktop, where the
    // system has that language or it can be made; the texts are compared
    // whole, so that no system words show in them whatever the language.
    messagesBefore_ = std::setlocale(LC_MESSAGES, nullptr);
    if (FileFixtures::useMessagesOf(QStringLiteral("de_DE.UTF-8")))
        QVERIFY(std::strcmp(std::strerror(EIO), "Input/output error") != 0);
    else
        qInfo("No German locale here: the system's words stay English.");
}

void TestFailureTexts::cleanupTestCase() {
    std::setlocale(LC_MESSAGES, messagesBefore_.c_str());
}

void TestFailureTexts::eachFailureIsToldAsWhatItIs_data() {
    QTest::addColumn<QString>("failure");
    // The system's number for it (errno), 0 for none.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    // "%1" stands for the database file, or the file saved to.
    QTest::addColumn<QString>("text");
    const QString gone = QStringLiteral(
        "The database file \"%1\" is no longer there: the file or its folder has been moved or "
        "deleted. The change was not saved.\nSetup Club Routine.");
    QTest::newRow("folder moved before the first write")
        << "folder moved" << 0 << "Application Error" << gone;
    QTest::newRow("folder removed before the first write")
        << "folder removed" << 0 << "Application Error" << gone;
    QTest::newRow("folder not writable before the first write")
        << "folder not writable" << 0 << "Application Error"
        << "The database could not be written: there is no permission to write in its "
           "folder\nSetup Club Routine.";
    QTest::newRow("a statement's read refused")
        << "statement read" << EIO << "Application Error"
        << "The database could not be read: the disk reported an error\nSetup Club Routine.";

    // Each cause in one wording, wherever it is met.
    const std::pair<int, QString> causes[] = {
        {EIO, QStringLiteral("the disk reported an error")},
        {ENOSPC, QStringLiteral("the disk is full")},
        {EROFS, QStringLiteral("the disk is read-only")},
        {EACCES, QStringLiteral("there is no permission to write in its folder")}};
    const QString ends = QStringLiteral("\nThis program will end");
    for (const auto& [number, cause] : causes) {
        const QString as = QString::fromLatin1(number == EIO      ? "EIO"
                                               : number == ENOSPC ? "ENOSPC"
                                               : number == EROFS  ? "EROFS"
                                                                  : "EACCES");
        // Told once the file holds the work: the disk's error, and its
        // cause when that says more.
        const QString reported = number == EIO ? cause
                                               : QStringLiteral("the disk reported an "
                                                                "error: ") +
                                                     cause;
        const auto row = [&](const char* what) -> QTestData& {
            return QTest::addRow("%s, %s", what, qPrintable(as));
        };
        row("a statement's write")
            << "statement write" << number << "Application Error"
            << "The database could not be written: " + cause + "\nSetup Club Routine.";
        row("the commit's count written")
            << "commit count" << number << "Application Error"
            << "The database could not save the change: " + cause + "\nSetup Club Routine.";
        row("the commit's sync of the file")
            << "commit" << number << "Application Error"
            << "The database could not save the change: " + cause + "\nSetup Club Routine.";
        row("the commit's last sync, once the file holds it")
            << "last sync" << number << "Application Error"
            << "The change was saved, but " + reported + ".\nCheck the disk.\nSetup Club Routine.";
        const bool refusedAtOnce = number == EROFS || number == EACCES;
        row("the lock file made") << "lock file made" << number << "Read Only Database"
                                  << "The database file \"%1\" cannot be opened for writing: " +
                                         cause +
                                         (refusedAtOnce ? QStringLiteral(".")
                                                        : QStringLiteral(" as its lock file was "
                                                                         "written.\nCheck the "
                                                                         "disk.")) +
                                         ends;
        row("the lock file written")
            << "lock file written" << number << "Read Only Database"
            << "The database file \"%1\" cannot be opened for writing: " + cause +
                   " as its lock file was written.\nCheck the disk." + ends;
        const QString notSaved = "The database could not be saved as \"%1\": " + cause + ".";
        row("a write of the copy saved as")
            << "save write" << number << "Database Not Saved" << notSaved;
        row("the first sync of the copy saved as")
            << "save sync" << number << "Database Not Saved" << notSaved;
        row("the last sync of the copy saved as")
            << "save copy synced" << number << "Database Not Saved" << notSaved;
        row("the last sync of a save, once it is saved")
            << "save last sync" << number << "Application Error"
            << "The database was saved as \"%1\", but " + reported +
                   ".\nCheck the disk, and save it again.\nSetup Command4 Click Routine.";
    }
}

// Each failure of reading or saving that a session can meet, from its
// opening to a commit, and of saving it under another name, shows one box,
// whose words say what went wrong.
void TestFailureTexts::eachFailureIsToldAsWhatItIs() {
    QFETCH(QString, failure);
    QFETCH(int, number);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const auto kind = number == ENOSPC   ? FailingSync::Failure::Full
                      : number == EROFS  ? FailingSync::Failure::ReadOnly
                      : number == EACCES ? FailingSync::Failure::Denied
                                         : FailingSync::Failure::Io;
    QTemporaryDir outer;
    const QString folder = QDir(outer.path()).filePath(QStringLiteral("Club"));
    QVERIFY(QDir().mkpath(folder));
    std::unique_ptr<Fixture> made = std::make_unique<Fixture>(failure.startsWith("save"));
    Fixture& fx = *made;
    App& app = *fx.app;
    Session& s = app.session;
    QString path = QDir(folder).filePath(QStringLiteral("Corv.mdb"));
    if (failure.startsWith(QLatin1String("lock file"))) {
        // Start-up opens the default file, in the program's folder.
        path = fx.dbPath();
        (failure == QLatin1String("lock file made") ? lockMakingFails : lockWritesFail) = number;
        const bool opened = startupOpen(app);
        lockMakingFails = 0;
        lockWritesFail = 0;
        QVERIFY(!opened);
        QVERIFY(!s.isOpen());
    } else if (failure.startsWith(QLatin1String("save"))) {
        path = QDir(folder).filePath(QStringLiteral("Spring.mdb"));
        // The syncs of a whole save, or of its database's copy, counted on
        // a save of its own: the copy's first is SQLite's, its last the
        // program's own, each before the save's commit point; the save's
        // last comes after it.
        const QByteArray copy =
            failure == QLatin1String("save last sync") ? QByteArray() : ".Spring.mdb.new.";
        QTemporaryDir counting;
        syncsFrom(0, 0, copy);
        DatabaseFiles::saveAs(s, QDir(counting.path()).filePath(QStringLiteral("Spring.mdb")),
                              QStringLiteral("Spring"));
        const int syncs = syncsSeen;
        QVERIFY(syncs > 1);
        QVERIFY(loadWindows(fx));
        SetupWindow* setup = setupWindow(app);
        fx.dialogs.clear();
        fx.dialogs.files.push_back(path);
        if (failure == QLatin1String("save write"))
            FailingSync::failFrom(FailingSync::Call::Write, 1, true, kind);
        else
            syncsFrom(failure == QLatin1String("save sync") ? 1 : syncs, number, copy);
        QTest::mouseClick(setup->databasePanel->saveDatabaseButton, Qt::LeftButton);
        const bool failed = failure == QLatin1String("save write") ? FailingSync::failedAny()
                                                                   : syncsSeen >= syncToFail;
        FailingSync::stopFailing();
        syncsFrom(0, 0);
        QVERIFY(failed);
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
                if (failure == QLatin1String("commit count"))
                    FailingSync::failFrom(FailingSync::Call::Write, 1, false, kind);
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
            FailingSync::failFrom(FailingSync::Call::Write, 1, true, kind);
        } else if (failure == "statement read") {
            FailingSync::failFrom(FailingSync::Call::Read, 1, true);
            // The page the write needs is read from the file again.
            s.db.releaseMemory();
        } else if (failure == "commit") {
            FailingSync::failNext(FailingSync::Point::DatabaseSync, kind);
        } else if (failure == "last sync") {
            FailingSync::failNext(FailingSync::Point::JournalClearedSync, kind);
        }
        const bool saved = writeTheClub();
        if (failure.startsWith(QLatin1String("statement")) || failure == "commit count")
            QVERIFY(FailingSync::failedAny());
        if (failure == "commit" || failure == "last sync")
            QVERIFY(FailingSync::fired());
        FailingSync::stopFailing();
        FailingSync::refuseJournals(false);
        FailingSync::fired();
        if (failure == "folder not writable" && !asRoot)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(saved, failure == "last sync");
        s.close();
    }
    const auto shown = fx.dialogs.messages();
    QVERIFY2(shown.size() == 1, qPrintable(boxesShown(fx.dialogs)));
    QCOMPARE(shown[0].title, title);
    QCOMPARE(shown[0].text, text.contains(QLatin1String("%1")) ? text.arg(path) : text);
    for (const QString& words : systemWords())
        QVERIFY2(!shown[0].text.contains(words, Qt::CaseInsensitive), qPrintable(words));
}

CORVANE_TEST_MAIN(TestFailureTexts)

#include "tst_failuretexts.moc"
