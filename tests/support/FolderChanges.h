#pragma once

#include "support/TournamentSupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <map>
#include <set>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

// What a piece of work asked the system to do to the entries of one folder,
// and to sync, and the states a power cut or a kill can leave the folder in
// from it. The calls are caught on their way to the C library, from the
// program's code and from Qt's and SQLite's alike: include this header in
// one source file of a test program only, and build that program with
// ENABLE_EXPORTS so that the libraries' calls reach its stand-ins.

namespace FolderChanges {

// The files of a folder, hidden ones too.
inline QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// One thing the system was asked to do in the watched folder.
struct FolderEvent {
    enum Kind { Rename, Link, Remove, FileSync, FolderSync, Create } kind;
    QString from; // a name in the folder (Rename, Remove)
    QString to;   // a name in the folder (Rename, Link, Create)
    ino_t inode = 0;
};

inline QString watchedFolder;
inline std::vector<FolderEvent> folderEvents;

inline void note(FolderEvent::Kind kind, const QString& from, const QString& to, ino_t inode) {
    FolderEvent e;
    e.kind = kind;
    e.from = from;
    e.to = to;
    e.inode = inode;
    folderEvents.push_back(e);
}

// The name of `path` in the watched folder, or nothing.
inline QString inWatched(const char* path) {
    if (watchedFolder.isEmpty() || !path)
        return QString();
    const QFileInfo info(QString::fromLocal8Bit(path));
    return QDir(info.absolutePath()).canonicalPath() == watchedFolder ? info.fileName() : QString();
}

inline ino_t inodeOf(const char* path) {
    struct stat st {};
    return ::lstat(path, &st) == 0 ? st.st_ino : 0;
}

template <class F> inline F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

inline void noteRename(const char* from, const char* to) {
    const QString f = inWatched(from), t = inWatched(to);
    if (!t.isEmpty() || !f.isEmpty())
        note(FolderEvent::Rename, f, t, inodeOf(from));
}

// The syncs of files and folders, counted from failSync() on: the `nth`
// fails once, with the system's number `failure`, as on a disk that reports
// an error (EIO), is full (ENOSPC) or read-only (EROFS), or a file system
// that refuses the program (EACCES); none when 0.
inline int syncToFail = 0;
inline int syncsSeen = 0;
inline int syncFailure = EIO;
inline void failSync(int nth, int failure = EIO) {
    syncToFail = nth;
    syncsSeen = 0;
    syncFailure = failure;
}
// Whether this sync is the one to fail; errno is its number when it is.
inline bool syncFails() {
    if (++syncsSeen != syncToFail)
        return false;
    errno = syncFailure;
    return true;
}

inline void noteSync(int fd) {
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

} // namespace FolderChanges

extern "C" {
int rename(const char* from, const char* to) {
    FolderChanges::noteRename(from, to);
    return FolderChanges::real<int (*)(const char*, const char*)>("rename")(from, to);
}
int renameat(int fromDir, const char* from, int toDir, const char* to) {
    if (fromDir == AT_FDCWD && toDir == AT_FDCWD)
        FolderChanges::noteRename(from, to);
    return FolderChanges::real<int (*)(int, const char*, int, const char*)>("renameat")(
        fromDir, from, toDir, to);
}
int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    if (fromDir == AT_FDCWD && toDir == AT_FDCWD)
        FolderChanges::noteRename(from, to);
    return FolderChanges::real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(
        fromDir, from, toDir, to, flags);
}
int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
    const int rc = FolderChanges::real<int (*)(int, const char*, int, const char*, int)>("linkat")(
        fromDir, from, toDir, to, flags);
    if (rc == 0 && toDir == AT_FDCWD && !FolderChanges::inWatched(to).isEmpty())
        FolderChanges::note(FolderChanges::FolderEvent::Link, QString(),
                            FolderChanges::inWatched(to), FolderChanges::inodeOf(to));
    return rc;
}
}

namespace FolderChanges {

// A file made by opening it: noted once it is there.
inline int noteCreated(const char* path, int flags, int fd) {
    if (fd >= 0 && (flags & O_CREAT) != 0)
        if (const QString name = inWatched(path); !name.isEmpty())
            note(FolderEvent::Create, QString(), name, inodeOf(path));
    return fd;
}

inline bool existed(const char* path) {
    struct stat st {};
    return ::lstat(path, &st) == 0;
}

inline mode_t modeOf(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

} // namespace FolderChanges

extern "C" {
int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = FolderChanges::modeOf(flags, args);
    va_end(args);
    const bool was = FolderChanges::existed(path);
    const int fd = FolderChanges::real<int (*)(const char*, int, ...)>("open")(path, flags, mode);
    return was ? fd : FolderChanges::noteCreated(path, flags, fd);
}
int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = FolderChanges::modeOf(flags, args);
    va_end(args);
    const bool was = FolderChanges::existed(path);
    const int fd = FolderChanges::real<int (*)(const char*, int, ...)>("open64")(path, flags, mode);
    return was ? fd : FolderChanges::noteCreated(path, flags, fd);
}
int openat(int dir, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = FolderChanges::modeOf(flags, args);
    va_end(args);
    const bool was = dir == AT_FDCWD && FolderChanges::existed(path);
    const int fd =
        FolderChanges::real<int (*)(int, const char*, int, ...)>("openat")(dir, path, flags, mode);
    return was || dir != AT_FDCWD ? fd : FolderChanges::noteCreated(path, flags, fd);
}
int openat64(int dir, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = FolderChanges::modeOf(flags, args);
    va_end(args);
    const bool was = dir == AT_FDCWD && FolderChanges::existed(path);
    const int fd = FolderChanges::real<int (*)(int, const char*, int, ...)>("openat64")(
        dir, path, flags, mode);
    return was || dir != AT_FDCWD ? fd : FolderChanges::noteCreated(path, flags, fd);
}
int unlink(const char* path) {
    if (const QString name = FolderChanges::inWatched(path); !name.isEmpty())
        FolderChanges::note(FolderChanges::FolderEvent::Remove, name, QString(), 0);
    return FolderChanges::real<int (*)(const char*)>("unlink")(path);
}
int fsync(int fd) {
    if (FolderChanges::syncFails())
        return -1;
    const int rc = FolderChanges::real<int (*)(int)>("fsync")(fd);
    if (rc == 0)
        FolderChanges::noteSync(fd);
    return rc;
}
int fdatasync(int fd) {
    if (FolderChanges::syncFails())
        return -1;
    const int rc = FolderChanges::real<int (*)(int)>("fdatasync")(fd);
    if (rc == 0)
        FolderChanges::noteSync(fd);
    return rc;
}
}

namespace FolderChanges {

using Entries = std::map<QString, ino_t>;

inline Entries entriesOf(const QString& folder) {
    Entries out;
    for (const QString& name : filesIn(folder))
        out[name] = inodeOf(QFile::encodeName(QDir(folder).filePath(name)).constData());
    return out;
}

inline void applyEvent(Entries& entries, const FolderEvent& e) {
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

// A folder as a power cut or a kill may leave it: each name and the file it
// names (an identity that stands for the file's contents).
using FolderState = std::map<QString, QString>;

// A change to a folder's names, by the identities of the files.
struct FolderChange {
    FolderEvent::Kind kind;
    QString from, to, file;
};

inline void applyChange(FolderState& state, const FolderChange& c) {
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
inline std::set<CutState> cutStates(const FolderState& start,
                                    const std::vector<FolderChange>& changes,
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
inline std::vector<FolderChange> changesOf(const std::vector<FolderEvent>& events,
                                           const std::function<QString(ino_t)>& identity) {
    std::vector<FolderChange> out;
    for (const FolderEvent& e : events)
        out.push_back({e.kind, e.from, e.to, e.inode ? identity(e.inode) : QString()});
    return out;
}

// A folder made to be `state`: each file holds its identity. Gives the
// identity of each file made, by its inode.
inline std::map<ino_t, QString> makeFolder(const QString& folder, const FolderState& state) {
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

inline FolderState folderNow(const QString& folder) {
    FolderState out;
    for (const QString& name : filesIn(folder))
        out[name] = QString::fromUtf8(TestSupport::fileBytes(QDir(folder).filePath(name)));
    return out;
}

// Runs `work`, watching what it asks of the system in `folder`.
inline std::vector<FolderEvent> watch(const QString& folder, const std::function<void()>& work) {
    folderEvents.clear();
    watchedFolder = QDir(folder).canonicalPath();
    work();
    watchedFolder.clear();
    return std::exchange(folderEvents, {});
}

// A piece of work watched in a folder: the folder's entries before and
// after it, and what it asked of the system.
struct Watched {
    Entries before;
    std::vector<FolderEvent> events;
    Entries after;
};

inline Watched watchEntries(const QString& folder, const std::function<void()>& work) {
    Watched w;
    w.before = entriesOf(folder);
    w.events = watch(folder, work);
    w.after = entriesOf(folder);
    return w;
}

// The identity that stands for the file of an inode.
inline QString identityOf(ino_t inode) {
    return QStringLiteral("file %1").arg(inode);
}

// A folder's entries as a state, each file by its identity.
inline FolderState stateOf(const Entries& entries) {
    FolderState out;
    for (const auto& [name, inode] : entries)
        out[name] = identityOf(inode);
    return out;
}

// Every state the changes leave the folder in when they are cut short by a
// kill, at each point in their order: the changes before that point, all
// lasting.
inline std::vector<FolderState> orderedStates(const FolderState& start,
                                              const std::vector<FolderChange>& changes) {
    std::vector<FolderState> out{start};
    FolderState now = start;
    for (const FolderChange& c : changes) {
        if (c.kind == FolderEvent::FileSync || c.kind == FolderEvent::FolderSync)
            continue;
        applyChange(now, c);
        if (now != out.back())
            out.push_back(now);
    }
    return out;
}

// A folder made to be `state`, each file holding the bytes its identity
// stands for (nothing for a file not known).
inline void makeFolder(const QString& folder, const FolderState& state,
                       const std::map<QString, QByteArray>& bytesOf) {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const auto& [name, file] : state) {
        const auto known = bytesOf.find(file);
        writeFile(QDir(folder).filePath(name),
                  known == bytesOf.end() ? QByteArray() : known->second);
    }
}

// A scratch folder for the states: in memory where there is one.
inline QString scratchBase() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.absoluteFilePath() : QDir::tempPath();
}

} // namespace FolderChanges
