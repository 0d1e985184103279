#include "support/FileFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/courts/LayoutFile.h"
#include "tournament/setup/DatabaseFiles.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace TestSupport;

// Saving the default database under another name, deleting an opened copy
// and compacting the open database, on temporary folders.
class TestDatabaseFiles : public QObject {
    Q_OBJECT
private slots:
    void onlyTheDefaultIsSaved();
    void reservedNames_data();
    void reservedNames();
    void saveCopiesTheFileAndTheLayoutFilesThatExist();
    void saveReplacesATarget();
    void saveSurvivesAPowerCutOnceItReturns_data();
    void saveSurvivesAPowerCutOnceItReturns();
    void aSaveCutShortIsPutRightToOneSide_data();
    void aSaveCutShortIsPutRightToOneSide();
    void aNewDefaultSurvivesAPowerCut();
    void leftoversOfASaveCutShortGo();
    void aSaveKilledMidwayLeavesNoHiddenCopy();
    void saveFailingMidwayChangesNothing();
    void saveToAFullDiskChangesNothing();
    void saveToAReadOnlyFolderChangesNothing();
    void aTargetHeldByAnotherCopyIsRefused();
    void deleteRefusesTheDefault();
    void deleteTakesExactlyTheFiveLayoutFiles();
    void deleteTellsAFileItCouldNotDelete();
    void compactKeepsEveryRecord();
    void compactOnAFullDiskChangesNothing();
};

namespace {

// The files of a folder, hidden ones too.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The players' surnames and numbers as a file holds them.
QStringList playersIn(const QString& path) {
    Session s;
    s.dbFile = path;
    s.open();
    QStringList out;
    for (int r = 0; r < s.players().rowCount(); ++r)
        out << s.players().text(r, PD::PlayersSurnameName) + QLatin1Char(' ') +
                   s.players().text(r, PD::PlayerNumber);
    s.close();
    return out;
}

// What the system was asked to do to the entries of one folder, and to
// sync, while a saving ran: the calls are caught on their way to the C
// library, from the program's code and from Qt's and SQLite's alike.
struct FolderEvent {
    enum Kind { Rename, Link, Remove, FileSync, FolderSync, Create } kind;
    QString from; // a name in the folder (Rename, Remove)
    QString to;   // a name in the folder (Rename, Link, Create)
    ino_t inode = 0;
};

QString watchedFolder;
std::vector<FolderEvent> folderEvents;

void note(FolderEvent::Kind kind, const QString& from, const QString& to, ino_t inode) {
    FolderEvent e;
    e.kind = kind;
    e.from = from;
    e.to = to;
    e.inode = inode;
    folderEvents.push_back(e);
}

// The name of `path` in the watched folder, or nothing.
QString inWatched(const char* path) {
    if (watchedFolder.isEmpty() || !path)
        return QString();
    const QFileInfo info(QString::fromLocal8Bit(path));
    return QDir(info.absolutePath()).canonicalPath() == watchedFolder ? info.fileName() : QString();
}

ino_t inodeOf(const char* path) {
    struct stat st {};
    return ::lstat(path, &st) == 0 ? st.st_ino : 0;
}

template <class F> F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void noteRename(const char* from, const char* to) {
    const QString f = inWatched(from), t = inWatched(to);
    if (!t.isEmpty() || !f.isEmpty())
        note(FolderEvent::Rename, f, t, inodeOf(from));
}

void noteSync(int fd) {
    if (watchedFolder.isEmpty())
        return;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return;
    char link[4096] = {};
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(proc.constData(), link, sizeof link - 1);
    if (n <= 0)
        return;
    const QString path = QString::fromLocal8Bit(link, int(n));
    if (S_ISDIR(st.st_mode)) {
        if (QDir(path).canonicalPath() == watchedFolder)
            note(FolderEvent::FolderSync, QString(), QString(), 0);
    } else {
        note(FolderEvent::FileSync, QString(), QString(), st.st_ino);
    }
}

} // namespace

extern "C" {
int rename(const char* from, const char* to) {
    noteRename(from, to);
    return real<int (*)(const char*, const char*)>("rename")(from, to);
}
int renameat(int fromDir, const char* from, int toDir, const char* to) {
    if (fromDir == AT_FDCWD && toDir == AT_FDCWD)
        noteRename(from, to);
    return real<int (*)(int, const char*, int, const char*)>("renameat")(fromDir, from, toDir, to);
}
int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    if (fromDir == AT_FDCWD && toDir == AT_FDCWD)
        noteRename(from, to);
    return real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(
        fromDir, from, toDir, to, flags);
}
int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
    const int rc = real<int (*)(int, const char*, int, const char*, int)>("linkat")(
        fromDir, from, toDir, to, flags);
    if (rc == 0 && toDir == AT_FDCWD && !inWatched(to).isEmpty())
        note(FolderEvent::Link, QString(), inWatched(to), inodeOf(to));
    return rc;
}
}

namespace {

// A file made by opening it: noted once it is there.
int noteCreated(const char* path, int flags, int fd) {
    if (fd >= 0 && (flags & O_CREAT) != 0)
        if (const QString name = inWatched(path); !name.isEmpty())
            note(FolderEvent::Create, QString(), name, inodeOf(path));
    return fd;
}

bool existed(const char* path) {
    struct stat st {};
    return ::lstat(path, &st) == 0;
}

mode_t modeOf(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

} // namespace

extern "C" {
int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    const bool was = existed(path);
    const int fd = real<int (*)(const char*, int, ...)>("open")(path, flags, mode);
    return was ? fd : noteCreated(path, flags, fd);
}
int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    const bool was = existed(path);
    const int fd = real<int (*)(const char*, int, ...)>("open64")(path, flags, mode);
    return was ? fd : noteCreated(path, flags, fd);
}
int openat(int dir, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    const bool was = dir == AT_FDCWD && existed(path);
    const int fd = real<int (*)(int, const char*, int, ...)>("openat")(dir, path, flags, mode);
    return was || dir != AT_FDCWD ? fd : noteCreated(path, flags, fd);
}
int openat64(int dir, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    const bool was = dir == AT_FDCWD && existed(path);
    const int fd = real<int (*)(int, const char*, int, ...)>("openat64")(dir, path, flags, mode);
    return was || dir != AT_FDCWD ? fd : noteCreated(path, flags, fd);
}
int unlink(const char* path) {
    if (const QString name = inWatched(path); !name.isEmpty())
        note(FolderEvent::Remove, name, QString(), 0);
    return real<int (*)(const char*)>("unlink")(path);
}
int fsync(int fd) {
    const int rc = real<int (*)(int)>("fsync")(fd);
    if (rc == 0)
        noteSync(fd);
    return rc;
}
int fdatasync(int fd) {
    const int rc = real<int (*)(int)>("fdatasync")(fd);
    if (rc == 0)
        noteSync(fd);
    return rc;
}
}

namespace {

using Entries = std::map<QString, ino_t>;

Entries entriesOf(const QString& folder) {
    Entries out;
    for (const QString& name : filesIn(folder))
        out[name] = inodeOf(QFile::encodeName(QDir(folder).filePath(name)).constData());
    return out;
}

void applyEvent(Entries& entries, const FolderEvent& e) {
    switch (e.kind) {
    case FolderEvent::Create:
        entries[e.to] = e.inode;
        return;
    case FolderEvent::Rename:
        // A name made by opening a file is not seen, only where it goes.
        if (!e.from.isEmpty())
            entries.erase(e.from);
        if (!e.to.isEmpty())
            entries[e.to] = e.inode;
        return;
    case FolderEvent::Link:
        entries[e.to] = e.inode;
        return;
    case FolderEvent::Remove:
        entries.erase(e.from);
        return;
    default:
        return;
    }
}

} // namespace

void TestDatabaseFiles::onlyTheDefaultIsSaved() {
    TournamentFixture fx;
    QVERIFY(!DatabaseFiles::saveRefusal(fx.session, fx.dbPath()));
    const auto r = DatabaseFiles::saveRefusal(fx.session, QDir(fx.folder()).filePath("Other.mdb"));
    QVERIFY(r);
    QCOMPARE(r->title, QStringLiteral("Not a Valid File"));
    QVERIFY(r->text.endsWith(QStringLiteral("Only the database file with the name \"Corv.mdb\" "
                                            "can be saved to another file name.")));
}

void TestDatabaseFiles::reservedNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inProgramFolder");
    QTest::addColumn<QString>("refusedAs"); // "" when accepted
    QTest::newRow("Corv.mdb") << "Corv.mdb" << true << "Corv.mdb";
    QTest::newRow("corv.MDB") << "corv.MDB" << true << "Corv.mdb";
    QTest::newRow("CORV1.mdb") << "CORV1.mdb" << true << "Corv1.mdb";
    QTest::newRow("Sched.mdb") << "Sched.mdb" << true << "sched.mdb";
    QTest::newRow("schedd.mdb") << "schedd.mdb" << true << "schedd.mdb";
    QTest::newRow("another name") << "Spring.mdb" << true << "";
    QTest::newRow("Corv.mdb elsewhere") << "Corv.mdb" << false << "";
    QTest::newRow("sched.mdb elsewhere") << "SCHED.mdb" << false << "";
}

void TestDatabaseFiles::reservedNames() {
    QFETCH(QString, name);
    QFETCH(bool, inProgramFolder);
    QFETCH(QString, refusedAs);
    TournamentFixture fx;
    QTemporaryDir other;
    // The program's folder reached through a path of its own.
    const QString folder = inProgramFolder ? fx.folder() + QStringLiteral("/./") : other.path();
    const auto r =
        DatabaseFiles::targetRefusal(fx.session, fx.folder(), QDir(folder).filePath(name));
    if (refusedAs.isEmpty()) {
        QVERIFY(!r);
        return;
    }
    QVERIFY(r);
    QCOMPARE(r->title, QStringLiteral("Not a Valid File"));
    QCOMPARE(r->text, QStringLiteral("You cannot save this database file to this name.\n"
                                     "Use a different name than \"%1\".")
                          .arg(refusedAs));
}

void TestDatabaseFiles::saveCopiesTheFileAndTheLayoutFilesThatExist() {
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}, {"Best", "Bo"}});
    const QStringList layouts = DatabaseFiles::layoutFiles(fx.folder(), fx.session.baseName);
    QVERIFY(QFile::remove(layouts[3]));
    const QByteArray original = fileBytes(fx.dbPath());
    QTemporaryDir other;
    const QString target = QDir(other.path()).filePath("Spring.mdb");
    DatabaseFiles::saveAs(fx.session, target, QStringLiteral("Spring"));
    QCOMPARE(filesIn(other.path()), (QStringList{"Spring.mdb", "s0-Spring.slf", "s1-Spring.slf",
                                                 "s2-Spring.slf", "s4-Spring.slf"}));
    const QStringList copies = DatabaseFiles::layoutFiles(other.path(), QStringLiteral("Spring"));
    for (int tab : {0, 1, 2, 4})
        QCOMPARE(fileBytes(copies[tab]), fileBytes(layouts[tab]));
    // The open file is as it was and still open.
    QCOMPARE(fileBytes(fx.dbPath()), original);
    QVERIFY(fx.session.isOpen());
    QCOMPARE(playersIn(target), (QStringList{"Able 1", "Best 2"}));
    QVERIFY(!filesIn(fx.folder()).join(' ').contains(QStringLiteral(".new.")));
}

void TestDatabaseFiles::saveReplacesATarget() {
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}});
    QTemporaryDir other;
    const QString target = QDir(other.path()).filePath("Spring.mdb");
    writeFile(target, "an older file");
    writeFile(target + QStringLiteral("-journal"), "its journal");
    writeFile(QDir(other.path()).filePath("s0-Spring.slf"), "an older layout");
    DatabaseFiles::saveAs(fx.session, target, QStringLiteral("Spring"));
    QCOMPARE(playersIn(target), QStringList{"Able 1"});
    QCOMPARE(fileBytes(QDir(other.path()).filePath("s0-Spring.slf")),
             fileBytes(QDir(fx.folder()).filePath("s0-Corv.slf")));
    QVERIFY(!QFile::exists(target + QStringLiteral("-journal")));
    QCOMPARE(filesIn(other.path()).size(), 6);
}

void TestDatabaseFiles::saveSurvivesAPowerCutOnceItReturns_data() {
    QTest::addColumn<bool>("replacing");
    QTest::newRow("a new name") << false;
    QTest::newRow("replacing a copy saved before") << true;
}

// The folder's entries as a power cut can leave them, from what the saving
// asked of the system: a name made, renamed or removed lasts once the
// folder is synced after it; one not yet synced may or may not last; a
// file's contents last once the file is synced. Every state the folder can
// be left in after the call returns holds the new copy under the target's
// names, and at no moment while the saving runs does the database's name
// stand empty.
void TestDatabaseFiles::saveSurvivesAPowerCutOnceItReturns() {
    QFETCH(bool, replacing);
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}});
    QTemporaryDir other;
    const QString folder = QDir(other.path()).canonicalPath();
    const QString target = QDir(folder).filePath("Spring.mdb");
    if (replacing) {
        DatabaseFiles::saveAs(fx.session, target, QStringLiteral("Spring"));
        addPlayers(fx.session, {{"Best", "Bo"}});
    }
    const Entries before = entriesOf(folder);
    folderEvents.clear();
    watchedFolder = folder;
    DatabaseFiles::saveAs(fx.session, target, QStringLiteral("Spring"));
    watchedFolder.clear();
    const std::vector<FolderEvent> events = folderEvents;
    const Entries after = entriesOf(folder);
    QCOMPARE(playersIn(target),
             replacing ? (QStringList{"Able 1", "Best 2"}) : QStringList{"Able 1"});
    const QStringList names{"Spring.mdb",    "s0-Spring.slf", "s1-Spring.slf",
                            "s2-Spring.slf", "s3-Spring.slf", "s4-Spring.slf"};
    QCOMPARE(QStringList(filesIn(folder)), names);

    std::vector<ino_t> synced;
    Entries lasting = before;
    Entries now = before;
    size_t lastFolderSync = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        const FolderEvent& e = events[i];
        applyEvent(now, e);
        QVERIFY2(now.count("Spring.mdb") || !before.count("Spring.mdb"),
                 "the database's name stood empty");
        if (e.kind == FolderEvent::FileSync)
            synced.push_back(e.inode);
        if (e.kind == FolderEvent::FolderSync) {
            lasting = now;
            lastFolderSync = i + 1;
        }
    }
    // What followed the last sync of the folder: any of it may be lost.
    std::vector<FolderEvent> unsynced;
    for (size_t i = lastFolderSync; i < events.size(); ++i)
        if (events[i].kind != FolderEvent::FileSync && events[i].kind != FolderEvent::FolderSync)
            unsynced.push_back(events[i]);
    QVERIFY2(unsynced.size() <= 12, "too many unsynced changes to try every subset");
    for (unsigned kept = 0; kept < (1u << unsynced.size()); ++kept) {
        Entries state = lasting;
        for (size_t i = 0; i < unsynced.size(); ++i)
            if (kept & (1u << i))
                applyEvent(state, unsynced[i]);
        for (const QString& name : names) {
            QVERIFY2(state.count(name) && state.at(name) == after.at(name),
                     qPrintable(name + QStringLiteral(" is not the new copy after a power cut")));
            QVERIFY2(std::count(synced.begin(), synced.end(), after.at(name)) > 0,
                     qPrintable(name + QStringLiteral(" was never synced")));
        }
    }
}

namespace {

// A folder as a power cut or a kill may leave it: each name and the file it
// names (an identity that stands for the file's contents).
using FolderState = std::map<QString, QString>;

// A change to a folder's names, by the identities of the files.
struct FolderChange {
    FolderEvent::Kind kind;
    QString from, to, file;
};

void applyChange(FolderState& state, const FolderChange& c) {
    switch (c.kind) {
    case FolderEvent::Create:
    case FolderEvent::Link:
        state[c.to] = c.file;
        return;
    case FolderEvent::Rename:
        if (!c.from.isEmpty())
            state.erase(c.from);
        if (!c.to.isEmpty())
            state[c.to] = c.file;
        return;
    case FolderEvent::Remove:
        state.erase(c.from);
        return;
    default:
        return;
    }
}

// A state the folder can be left in, and the files whose contents were
// synced by then.
struct CutState {
    FolderState state;
    std::set<QString> synced;
    bool operator<(const CutState& o) const {
        return std::tie(state, synced) < std::tie(o.state, o.synced);
    }
};

// Every state the changes can leave the folder in when they are cut short,
// at each point: what was lasting at the last sync of the folder before
// that point, with any of the changes made since (with the first of them,
// in order, where they are many).
std::set<CutState> cutStates(const FolderState& start, const std::vector<FolderChange>& changes,
                             const std::set<QString>& syncedBefore) {
    std::set<CutState> out;
    for (size_t cut = 0; cut <= changes.size(); ++cut) {
        FolderState lasting = start;
        std::set<QString> synced = syncedBefore;
        std::vector<FolderChange> since;
        for (size_t i = 0; i < cut; ++i) {
            const FolderChange& c = changes[i];
            if (c.kind == FolderEvent::FileSync) {
                synced.insert(c.file);
            } else if (c.kind == FolderEvent::FolderSync) {
                for (const FolderChange& d : since)
                    applyChange(lasting, d);
                since.clear();
            } else {
                since.push_back(c);
            }
        }
        if (since.size() > 10) {
            // Too many to try each subset: in the order they were made, as
            // a file system that keeps its changes in order loses the last
            // of them.
            for (size_t kept = 0; kept <= since.size(); ++kept) {
                CutState s{lasting, synced};
                for (size_t i = 0; i < kept; ++i)
                    applyChange(s.state, since[i]);
                out.insert(s);
            }
            continue;
        }
        for (unsigned kept = 0; kept < (1u << since.size()); ++kept) {
            CutState s{lasting, synced};
            for (size_t i = 0; i < since.size(); ++i)
                if (kept & (1u << i))
                    applyChange(s.state, since[i]);
            out.insert(s);
        }
    }
    return out;
}

// The folder's events as changes, each file named by `identity`.
std::vector<FolderChange> changesOf(const std::vector<FolderEvent>& events,
                                    const std::function<QString(ino_t)>& identity) {
    std::vector<FolderChange> out;
    for (const FolderEvent& e : events)
        out.push_back({e.kind, e.from, e.to, e.inode ? identity(e.inode) : QString()});
    return out;
}

// A folder made to be `state`: each file holds its identity. Gives the
// identity of each file made, by its inode.
std::map<ino_t, QString> makeFolder(const QString& folder, const FolderState& state) {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    std::map<ino_t, QString> made;
    for (const auto& [name, file] : state) {
        const QString path = QDir(folder).filePath(name);
        writeFile(path, file.toUtf8());
        made[inodeOf(QFile::encodeName(path).constData())] = file;
    }
    return made;
}

FolderState folderNow(const QString& folder) {
    FolderState out;
    for (const QString& name : filesIn(folder))
        out[name] = QString::fromUtf8(fileBytes(QDir(folder).filePath(name)));
    return out;
}

// A scratch folder for the states: in memory where there is one.
QString scratchBase() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.absoluteFilePath() : QDir::tempPath();
}

} // namespace

void TestDatabaseFiles::aSaveCutShortIsPutRightToOneSide_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("a new name") << "new";
    QTest::newRow("replacing a copy saved before") << "replacing";
    QTest::newRow("replacing a copy with a layout file of its own and a journal")
        << "replacing more";
}

// A saving cut short at any point, by a kill or a power cut, and then the
// clean-up of the next start or saving, itself cut short at any point and
// run again: the target's database and its layout files are always the
// ones from before the saving or the ones it made, never some of each, no
// hidden file is left, and a file the saving made stands at a target's
// name only once its contents were on the disk.
void TestDatabaseFiles::aSaveCutShortIsPutRightToOneSide() {
    QFETCH(QString, target);
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}});
    QTemporaryDir other;
    const QString folder = QDir(other.path()).canonicalPath();
    const QString path = QDir(folder).filePath("Spring.mdb");
    if (target != "new") {
        DatabaseFiles::saveAs(fx.session, path, QStringLiteral("Spring"));
        addPlayers(fx.session, {{"Best", "Bo"}});
    }
    if (target == "replacing more") {
        // The open database lacks a layout file the target has.
        QVERIFY(QFile::remove(DatabaseFiles::layoutFiles(fx.folder(), fx.session.baseName)[3]));
        writeFile(path + QStringLiteral("-journal"), "the target's journal");
    }
    const Entries before = entriesOf(folder);
    folderEvents.clear();
    watchedFolder = folder;
    DatabaseFiles::saveAs(fx.session, path, QStringLiteral("Spring"));
    watchedFolder.clear();
    const std::vector<FolderEvent> events = folderEvents;
    const Entries after = entriesOf(folder);

    const auto identity = [](ino_t inode) { return QStringLiteral("file %1").arg(inode); };
    FolderState start;
    for (const auto& [name, inode] : before)
        start[name] = identity(inode);
    FolderState made;
    for (const auto& [name, inode] : after)
        made[name] = identity(inode);
    QCOMPARE(made.size(), size_t(target == "replacing more" ? 5 : 6));
    const QStringList names{"Spring.mdb",    "Spring.mdb-journal", "s0-Spring.slf", "s1-Spring.slf",
                            "s2-Spring.slf", "s3-Spring.slf",      "s4-Spring.slf"};
    const auto side = [&](const FolderState& state) {
        FolderState out;
        for (const QString& name : names)
            if (state.count(name))
                out[name] = state.at(name);
        return out;
    };
    const FolderState oldSide = side(start);
    const FolderState newSide = side(made);
    std::set<QString> existing;
    for (const auto& [name, file] : start)
        existing.insert(file);

    const QString scratch =
        QDir(scratchBase())
            .filePath(QStringLiteral("corvane-cut-%1").arg(QCoreApplication::applicationPid()));
    const QString again = scratch + QStringLiteral("-again");
    int states = 0;
    std::set<CutState> tried;
    const auto check = [&](const FolderState& now, const std::set<QString>& synced,
                           const QString& what) {
        for (const auto& [name, file] : now)
            QVERIFY2(!name.startsWith(QLatin1Char('.')),
                     qPrintable(what + QStringLiteral(": ") + name + QStringLiteral(" is left")));
        const FolderState sideNow = side(now);
        QVERIFY2(sideNow == oldSide || sideNow == newSide,
                 qPrintable(what + QStringLiteral(": the database and its layout files are of "
                                                  "both sides")));
        for (const auto& [name, file] : sideNow)
            QVERIFY2(existing.count(file) || synced.count(file),
                     qPrintable(what + QStringLiteral(": ") + name +
                                QStringLiteral(" was never synced")));
    };
    for (const CutState& cut : cutStates(start, changesOf(events, identity), {})) {
        ++states;
        std::map<ino_t, QString> files = makeFolder(scratch, cut.state);
        folderEvents.clear();
        watchedFolder = QDir(scratch).canonicalPath();
        DatabaseFiles::removeLeftovers(scratch);
        watchedFolder.clear();
        const std::vector<FolderEvent> cleanUp = folderEvents;
        check(folderNow(scratch), cut.synced, QStringLiteral("after a clean-up"));
        if (QTest::currentTestFailed())
            return;
        // The clean-up cut short in its turn, and run again.
        const auto fileOf = [&](ino_t inode) {
            return files.count(inode) ? files[inode] : QString();
        };
        for (const CutState& second :
             cutStates(cut.state, changesOf(cleanUp, fileOf), cut.synced)) {
            if (!tried.insert(second).second)
                continue;
            makeFolder(again, second.state);
            DatabaseFiles::removeLeftovers(again);
            check(folderNow(again), second.synced,
                  QStringLiteral("after a clean-up cut short and run again"));
            if (QTest::currentTestFailed())
                return;
        }
    }
    QDir(scratch).removeRecursively();
    QDir(again).removeRecursively();
    // Every step of the saving was cut.
    QVERIFY(states > int(events.size()) / 2);
}

// The default file made at the first start is in its folder, whole, once
// it is made: its contents and its name are on the disk.
void TestDatabaseFiles::aNewDefaultSurvivesAPowerCut() {
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).canonicalPath();
    const QString path = QDir(folder).filePath(QStringLiteral("Corv.mdb"));
    folderEvents.clear();
    watchedFolder = folder;
    Schema::create(path, QDate(2026, 12, 1));
    watchedFolder.clear();
    const ino_t made = inodeOf(QFile::encodeName(path).constData());
    Entries lasting;
    Entries now;
    bool synced = false;
    for (const FolderEvent& e : folderEvents) {
        applyEvent(now, e);
        if (e.kind == FolderEvent::FileSync && e.inode == made)
            synced = true;
        if (e.kind == FolderEvent::FolderSync)
            lasting = now;
        if (e.kind == FolderEvent::Rename && e.to == QLatin1String("Corv.mdb"))
            QVERIFY2(synced, "the file was named before its contents were on the disk");
    }
    QVERIFY2(lasting.count(QStringLiteral("Corv.mdb")) && lasting.at("Corv.mdb") == made,
             "the new file's name is not on the disk");
    QCOMPARE(filesIn(folder), QStringList{"Corv.mdb"});
}

// What a saving cut short leaves is put right by the next saving into the
// folder, saving by saving. One whose database copy is still there never
// committed: what it moved aside goes back (a journal only where nothing
// took its place, a layout file in place of one an earlier build had put
// there) and its copies go. One whose database copy is gone committed: its
// layout copies are put in place and what it moved aside goes. Files of
// other names, and other folders, are left alone.
void TestDatabaseFiles::leftoversOfASaveCutShortGo() {
    TournamentFixture fx;
    QTemporaryDir other;
    const QDir folder(other.path());
    const QString one = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QString two = QStringLiteral("fedcba9876543210fedcba9876543210");
    // Saved as Autumn.mdb, the database in place, cut short after.
    writeFile(folder.filePath("Autumn.mdb"), "the new copy");
    writeFile(folder.filePath(".s0-Autumn.slf.old." + one), "layout 0 moved aside");
    writeFile(folder.filePath("s1-Autumn.slf"), "layout 1 put in place");
    writeFile(folder.filePath(".s1-Autumn.slf.old." + one), "layout 1 moved aside");
    writeFile(folder.filePath(".s2-Autumn.slf.layout." + one), "layout 2 not yet in place");
    writeFile(folder.filePath(".Autumn.mdb-journal.old." + one), "the older copy's journal");
    // Saved as Spring.mdb, cut short before the database was in place.
    writeFile(folder.filePath("Spring.mdb"), "the older copy");
    writeFile(folder.filePath(".Spring.mdb.new." + two), "a copy cut short");
    writeFile(folder.filePath(".Spring.mdb.new." + two + "-journal"), "its journal");
    writeFile(folder.filePath(".Spring.mdb-journal.old." + two), "the older copy's journal");
    writeFile(folder.filePath(".s3-Spring.slf.layout." + two), "layout 3 not yet in place");
    writeFile(folder.filePath("s4-Spring.slf"), "layout 4 an earlier build put in place");
    writeFile(folder.filePath(".s4-Spring.slf.old." + two), "layout 4 moved aside");
    const QStringList others{".Spring.mdb.new.1234", "Spring.mdb.new." + one, ".hidden",
                             ".Spring.mdb.tmp." + one, ".Spring.mdb.new." + one.toUpper()};
    for (const QString& name : others)
        writeFile(folder.filePath(name), "not the program's");
    QVERIFY(folder.mkpath("inner"));
    writeFile(folder.filePath("inner/.Spring.mdb.new." + one), "another folder's");

    DatabaseFiles::saveAs(fx.session, folder.filePath("Summer.mdb"), QStringLiteral("Summer"));
    QStringList expected = others;
    expected << "Autumn.mdb"
             << "s1-Autumn.slf"
             << "s2-Autumn.slf"
             << "Spring.mdb"
             << "Spring.mdb-journal"
             << "s4-Spring.slf"
             << "Summer.mdb"
             << "s0-Summer.slf"
             << "s1-Summer.slf"
             << "s2-Summer.slf"
             << "s3-Summer.slf"
             << "s4-Summer.slf";
    expected.sort();
    QStringList found = filesIn(folder.path());
    found.sort();
    QCOMPARE(found, expected);
    QCOMPARE(fileBytes(folder.filePath("s1-Autumn.slf")), QByteArray("layout 1 put in place"));
    QCOMPARE(fileBytes(folder.filePath("s2-Autumn.slf")), QByteArray("layout 2 not yet in place"));
    QCOMPARE(fileBytes(folder.filePath("Spring.mdb-journal")),
             QByteArray("the older copy's journal"));
    QCOMPARE(fileBytes(folder.filePath("s4-Spring.slf")), QByteArray("layout 4 moved aside"));
    QVERIFY(QFile::exists(folder.filePath("inner/.Spring.mdb.new." + one)));
}

// A saving killed at whatever step it had reached: once the next saving or
// start-up has removed what it left, the folder holds no hidden copy, and
// the target is a whole tournament file (the one before, or the new one).
void TestDatabaseFiles::aSaveKilledMidwayLeavesNoHiddenCopy() {
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}});
    fx.session.close();
    QTemporaryDir other;
    const QString target = QDir(other.path()).filePath("Spring.mdb");
    for (int kill = 0; kill < 6; ++kill) {
        QProcess saver;
        saver.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--save-again"), fx.dbPath(), target});
        // Killed during its first saving, or after some whole ones.
        qsizetype lines = 0;
        while (lines <= kill && saver.waitForReadyRead(20000))
            lines += saver.readAll().count('\n');
        QVERIFY(lines > kill);
        saver.kill();
        QVERIFY(saver.waitForFinished(10000));
        DatabaseFiles::removeLeftovers(other.path());
        for (const QString& name : filesIn(other.path()))
            QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
        if (QFile::exists(target))
            QCOMPARE(playersIn(target), QStringList{"Able 1"});
    }
}

// The database is copied, then a layout file cannot be put in place (a
// folder stands there): nothing is left changed.
void TestDatabaseFiles::saveFailingMidwayChangesNothing() {
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}});
    QTemporaryDir other;
    const QString target = QDir(other.path()).filePath("Spring.mdb");
    writeFile(target, "an older file");
    writeFile(QDir(other.path()).filePath("s1-Spring.slf"), "an older layout");
    QVERIFY(QDir(other.path()).mkdir("s3-Spring.slf"));
    const QByteArray original = fileBytes(fx.dbPath());
    const QStringList before = filesIn(other.path());
    try {
        DatabaseFiles::saveAs(fx.session, target, QStringLiteral("Spring"));
        QFAIL("the save did not fail");
    } catch (const DatabaseFiles::FileError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("s3-Spring.slf")), e.what());
    }
    QCOMPARE(filesIn(other.path()), before);
    QCOMPARE(fileBytes(target), QByteArray("an older file"));
    QCOMPARE(fileBytes(QDir(other.path()).filePath("s1-Spring.slf")),
             QByteArray("an older layout"));
    QCOMPARE(fileBytes(fx.dbPath()), original);
}

void TestDatabaseFiles::saveToAFullDiskChangesNothing() {
    FileFixtures::SmallDisk disk(QStringLiteral("200k"));
    if (!disk.mounted)
        QSKIP("no right to mount a small disk");
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}});
    const QByteArray original = fileBytes(fx.dbPath());
    const QString target = disk.path("Spring.mdb");
    writeFile(target, "an older file");
    try {
        DatabaseFiles::saveAs(fx.session, target, QStringLiteral("Spring"));
        QFAIL("the save did not fail");
    } catch (const DatabaseFiles::FileError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("full")), e.what());
    }
    QCOMPARE(filesIn(disk.dir.path()), QStringList{"Spring.mdb"});
    QCOMPARE(fileBytes(target), QByteArray("an older file"));
    QCOMPARE(fileBytes(fx.dbPath()), original);
}

void TestDatabaseFiles::saveToAReadOnlyFolderChangesNothing() {
    FileFixtures::SmallDisk disk(QStringLiteral("8m"));
    if (!disk.mounted)
        QSKIP("no right to mount a small disk");
    TournamentFixture fx;
    const QByteArray original = fileBytes(fx.dbPath());
    const QString target = disk.path("Spring.mdb");
    writeFile(target, "an older file");
    QVERIFY(disk.makeReadOnly());
    try {
        DatabaseFiles::saveAs(fx.session, target, QStringLiteral("Spring"));
        QFAIL("the save did not fail");
    } catch (const DatabaseFiles::FileError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("read-only")), e.what());
    }
    QCOMPARE(filesIn(disk.dir.path()), QStringList{"Spring.mdb"});
    QCOMPARE(fileBytes(target), QByteArray("an older file"));
    QCOMPARE(fileBytes(fx.dbPath()), original);
}

void TestDatabaseFiles::aTargetHeldByAnotherCopyIsRefused() {
    TournamentFixture fx;
    QTemporaryDir other;
    const QString target = QDir(other.path()).filePath("Spring.mdb");
    Session made;
    createTournament(made, other.path(), fx.clock.today());
    QVERIFY(QFile::rename(dbPathIn(other.path()), target));
    const QByteArray original = fileBytes(fx.dbPath());
    FileFixtures::OtherCopy copy(target);
    QVERIFY(copy.holding());
    const QByteArray held = fileBytes(target);
    const auto r = DatabaseFiles::targetRefusal(fx.session, fx.folder(), target);
    QVERIFY(r);
    QCOMPARE(r->title, QStringLiteral("File In Use"));
    QVERIFY(r->text.contains(QStringLiteral("another copy of the program")));
    QCOMPARE(fileBytes(target), held);
    QCOMPARE(fileBytes(fx.dbPath()), original);
}

void TestDatabaseFiles::deleteRefusesTheDefault() {
    TournamentFixture fx;
    // However the default database was reached.
    QVERIFY(DatabaseFiles::deleteRefusal(fx.session, fx.folder() + QStringLiteral("/./Corv.mdb")));
    QCOMPARE(DatabaseFiles::deleteRefusal(fx.session, fx.dbPath())->text,
             QStringLiteral("You cannot delete this database"));
    fx.session.close();
    QTemporaryDir other;
    const QString copy = QDir(other.path()).filePath("b.mdb");
    QVERIFY(QFile::copy(fx.dbPath(), copy));
    fx.session.dbFile = copy;
    fx.session.open();
    QVERIFY(!DatabaseFiles::deleteRefusal(fx.session, fx.dbPath()));
    fx.session.close();
}

void TestDatabaseFiles::deleteTakesExactlyTheFiveLayoutFiles() {
    QTemporaryDir dir;
    const QString db = QDir(dir.path()).filePath("b.mdb");
    writeFile(db, "a copy");
    for (const char* name : {"s0-b.slf", "s1-b.slf", "s2-b.slf", "s3-b.slf", "s4-b.slf",
                             "s0-a-b.slf", "s5-b.slf", "a.mdb", "s0-B.slf.txt"})
        writeFile(QDir(dir.path()).filePath(name), "kept?");
    QVERIFY(QFile::remove(QDir(dir.path()).filePath("s0-b.slf")));
    QCOMPARE(DatabaseFiles::deleteFiles(db, dir.path(), QStringLiteral("b")), QStringList{});
    QCOMPARE(filesIn(dir.path()), (QStringList{"a.mdb", "s0-B.slf.txt", "s0-a-b.slf", "s5-b.slf"}));
}

void TestDatabaseFiles::deleteTellsAFileItCouldNotDelete() {
    QTemporaryDir dir;
    const QString db = QDir(dir.path()).filePath("b.mdb");
    writeFile(db, "a copy");
    writeFile(QDir(dir.path()).filePath("s0-b.slf"), "layout");
    QVERIFY(QDir(dir.path()).mkpath("s2-b.slf/inside"));
    const QStringList failed = DatabaseFiles::deleteFiles(db, dir.path(), QStringLiteral("b"));
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed[0].contains(QStringLiteral("s2-b.slf")), qPrintable(failed[0]));
    QVERIFY(!QFile::exists(db));
    QVERIFY(!QFile::exists(QDir(dir.path()).filePath("s0-b.slf")));
}

void TestDatabaseFiles::compactKeepsEveryRecord() {
    TournamentFixture fx;
    std::vector<PlayerSpec> many;
    for (int i = 0; i < 300; ++i)
        many.push_back({QStringLiteral("Name%1").arg(i, 3, 10, QLatin1Char('0')),
                        QStringLiteral("Given"), QString(), i % 2});
    addPlayers(fx.session, many);
    // Players deleted leave free pages, and their row numbers a gap.
    fx.session.db.exec(QStringLiteral("DELETE FROM PlayerData WHERE PlayerNumber <= 200"));
    fx.session.reopenPlayers();
    fx.session.schedule();
    const qint64 sizeBefore = QFileInfo(fx.dbPath()).size();
    const QString layoutDir = fx.session.layoutDir;
    DatabaseFiles::compact(fx.session);
    QVERIFY(QFileInfo(fx.dbPath()).size() < sizeBefore);
    QCOMPARE(fx.session.layoutDir, layoutDir);
    QCOMPARE(fx.session.scheduleTable, QStringLiteral("sch"));
    QCOMPARE(fx.session.players().rowCount(), 100);
    // Each row of the tables is still its player's: a write goes to him.
    const int row = rowOfPlayer(fx.session, 250);
    QVERIFY(row >= 0);
    QVERIFY(action(fx.session, [&] {
        fx.session.players().set(row, PD::PlayersTown, QStringLiteral("Hobart"));
    }));
    QCOMPARE(storedPlayerCell(fx.dbPath(), 250, PD::PlayersTown).toString(),
             QStringLiteral("Hobart"));
    fx.reopen();
    QCOMPARE(fx.session.players().rowCount(), 100);
}

void TestDatabaseFiles::compactOnAFullDiskChangesNothing() {
    FileFixtures::SmallDisk disk(QStringLiteral("8m"));
    if (!disk.mounted)
        QSKIP("no right to mount a small disk");
    TournamentFixture fx(false);
    const QString path = disk.path("Corv.mdb");
    QVERIFY(QFile::copy(fx.dbPath(), path));
    Session s;
    s.dbFile = path;
    s.open();
    // The disk is filled to the last few pages.
    {
        QFile filler(disk.path("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    const QByteArray before = fileBytes(path);
    QVERIFY_THROWS_EXCEPTION(DatabaseFiles::FileError, DatabaseFiles::compact(s));
    s.close();
    QCOMPARE(fileBytes(path), before);
}

int main(int argc, char* argv[]) {
    // Run as "--save-again FILE TARGET", it opens FILE as the program does
    // and saves it as TARGET again and again, a line written after each
    // saving, until it is killed.
    if (argc == 4 && QByteArray(argv[1]) == "--save-again") {
        QCoreApplication app(argc, argv);
        Session s;
        s.dbFile = QString::fromLocal8Bit(argv[2]);
        s.layoutDir = QFileInfo(s.dbFile).absolutePath();
        s.open();
        std::printf("open\n");
        std::fflush(stdout);
        for (;;) {
            DatabaseFiles::saveAs(s, QString::fromLocal8Bit(argv[3]), QStringLiteral("Spring"));
            std::printf("saved\n");
            std::fflush(stdout);
        }
    }
    return FileFixtures::holdFileOrRun<TestDatabaseFiles>(argc, argv);
}

#include "tst_databasefiles.moc"
