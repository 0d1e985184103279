#include "support/FailingSync.h"

#include <QtGlobal>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <utility>

namespace FailingSync {

namespace {

// A file as SQLite sees it, then the file as the system's way opened it.
struct WrappedFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool journal;
    bool database;
    // The journal's header was cleared (an action's commit is at its end).
    bool cleared;
    // Syncs of the journal since the last one after a clearing.
    int syncs;
    // The file on its disk, as the system knows it (when `onDisk`): its
    // reads are failed where the system reads it.
    bool onDisk;
    dev_t device;
    ino_t inode;
    // The system's number of the last call failed here, and what the
    // system's own way then held as this file's last error: as the system's
    // way does, the file keeps the number of its last failure, whichever
    // way failed it last.
    int failedWith;
    int realErrorThen;
};

sqlite3_vfs* below = nullptr;
sqlite3_vfs failing;
sqlite3_io_methods methods;
Point armed = Point::None;
Failure armedFailure = Failure::Io;
bool happened = false;

// failFrom's failures: the kind of call, how many of them are still let
// through, whether the failure stays, and whether one failed.
std::optional<Call> failingCall;
int letThrough = 0;
bool stays = false;
Failure failingWith = Failure::Io;
bool failedSome = false;
std::atomic<int> sleeps{0};
std::atomic<int> reads{0};
bool journalsRefused = false;

// The system's number for a failure.
int numberOf(Failure failure) {
    switch (failure) {
    case Failure::Full:
        return ENOSPC;
    case Failure::ReadOnly:
        return EROFS;
    case Failure::Denied:
        return EACCES;
    case Failure::Io:
        break;
    }
    return EIO;
}

// Whether this call of the armed kind fails, counted among them.
bool armedCallFails() {
    if (letThrough > 0) {
        --letThrough;
        return false;
    }
    if (letThrough < 0)
        return false;
    if (!stays)
        letThrough = -1;
    failedSome = true;
    return true;
}

// Whether this write or sync (of a database file or a journal) fails.
bool failsNow(const WrappedFile* w, Call call) {
    if (!failingCall || *failingCall != call || (!w->journal && !w->database))
        return false;
    return armedCallFails();
}

// The database files and journals open through this way, by their place on
// the disk, each with how many times it is open.
std::mutex openFilesMutex;
std::map<std::pair<dev_t, ino_t>, int> openFiles;

void noteOpened(WrappedFile* w, const char* name) {
    struct stat st {};
    if ((!w->journal && !w->database) || !name || ::stat(name, &st) != 0)
        return;
    w->onDisk = true;
    w->device = st.st_dev;
    w->inode = st.st_ino;
    const std::lock_guard<std::mutex> hold(openFilesMutex);
    ++openFiles[std::make_pair(w->device, w->inode)];
}

void noteClosed(WrappedFile* w) {
    if (!w->onDisk)
        return;
    w->onDisk = false;
    const std::lock_guard<std::mutex> hold(openFilesMutex);
    const auto found = openFiles.find(std::make_pair(w->device, w->inode));
    if (found != openFiles.end() && --found->second == 0)
        openFiles.erase(found);
}

bool isDatabaseOrJournal(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    const std::lock_guard<std::mutex> hold(openFilesMutex);
    return openFiles.count(std::make_pair(st.st_dev, st.st_ino)) != 0;
}

// SQLite's unix way reads a file through the system's pread (pread64 where
// the system has it), which it lets a program replace. A failed read comes
// back as the system gives it, -1 with errno, so that SQLite takes it as it
// takes a failing disk's: an EIO it reports as damage (SQLITE_CORRUPT), a
// page it could not read as one never used by the quick check.
using SystemPread = ssize_t (*)(int, void*, size_t, off_t);
SystemPread systemPread = nullptr;
SystemPread systemPread64 = nullptr;

bool readFails(int fd) {
    if (!isDatabaseOrJournal(fd))
        return false;
    ++reads;
    if (!failingCall || *failingCall != Call::Read || !armedCallFails())
        return false;
    errno = numberOf(failingWith);
    return true;
}

ssize_t failingPread(int fd, void* into, size_t n, off_t at) {
    return readFails(fd) ? -1 : systemPread(fd, into, n, at);
}

ssize_t failingPread64(int fd, void* into, size_t n, off_t at) {
    return readFails(fd) ? -1 : systemPread64(fd, into, n, at);
}

// Puts the failing pread in place of the system's one of this name; false
// when SQLite does not read through it.
bool replacePread(const char* name, SystemPread& system, SystemPread failing) {
    if (below->iVersion < 3 || !below->xGetSystemCall || !below->xSetSystemCall)
        return false;
    system = reinterpret_cast<SystemPread>(below->xGetSystemCall(below, name));
    return system && below->xSetSystemCall(
                         below, name, reinterpret_cast<sqlite3_syscall_ptr>(failing)) == SQLITE_OK;
}

// The result of a failed call, with the system's number for it left where
// SQLite asks for it (errno), as the system's own way leaves it: a write
// that finds no room is SQLITE_FULL, any other failure the call's own.
int failed(Failure failure, int ioError) {
    errno = numberOf(failure);
    return failure == Failure::Full && ioError == SQLITE_IOERR_WRITE ? SQLITE_FULL : ioError;
}

// The last error the system's own way holds for a file.
int realLastError(sqlite3_file* real) {
    int last = 0;
    real->pMethods->xFileControl(real, SQLITE_FCNTL_LAST_ERRNO, &last);
    return last;
}

WrappedFile* of(sqlite3_file* f) {
    return reinterpret_cast<WrappedFile*>(f);
}
sqlite3_file* real(sqlite3_file* f) {
    return of(f)->real;
}

// A call failed on this file: its number kept as the file's last error.
int failedHere(WrappedFile* w, Failure failure, int ioError) {
    w->realErrorThen = realLastError(w->real);
    w->failedWith = numberOf(failure);
    return failed(failure, ioError);
}

int closeFile(sqlite3_file* f) {
    noteClosed(of(f));
    return real(f)->pMethods->xClose(real(f));
}
int readFile(sqlite3_file* f, void* into, int n, sqlite3_int64 at) {
    return real(f)->pMethods->xRead(real(f), into, n, at);
}
int writeFile(sqlite3_file* f, const void* from, int n, sqlite3_int64 at) {
    WrappedFile* w = of(f);
    if (w->journal && at == 0) {
        const char* bytes = static_cast<const char*>(from);
        bool zero = true;
        for (int i = 0; i < n && zero; ++i)
            zero = bytes[i] == 0;
        if (zero)
            w->cleared = true;
    }
    if (failsNow(w, Call::Write))
        return failedHere(w, failingWith, SQLITE_IOERR_WRITE);
    return real(f)->pMethods->xWrite(real(f), from, n, at);
}
int truncateFile(sqlite3_file* f, sqlite3_int64 size) {
    if (of(f)->journal && size == 0)
        of(f)->cleared = true;
    return real(f)->pMethods->xTruncate(real(f), size);
}
int syncFile(sqlite3_file* f, int flags) {
    WrappedFile* w = of(f);
    Point point = Point::None;
    if (w->database) {
        point = Point::DatabaseSync;
    } else if (w->journal) {
        if (w->cleared) {
            point = Point::JournalClearedSync;
            w->cleared = false;
            w->syncs = 0;
        } else {
            point = w->syncs++ == 0 ? Point::JournalFirstSync : Point::None;
        }
    }
    if (point != Point::None && point == armed) {
        armed = Point::None;
        happened = true;
        return failedHere(w, armedFailure, SQLITE_IOERR_FSYNC);
    }
    if (failsNow(w, Call::Sync))
        return failedHere(w, failingWith, SQLITE_IOERR_FSYNC);
    return real(f)->pMethods->xSync(real(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int lockFile(sqlite3_file* f, int level) {
    return real(f)->pMethods->xLock(real(f), level);
}
int unlockFile(sqlite3_file* f, int level) {
    return real(f)->pMethods->xUnlock(real(f), level);
}
int checkReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg) {
    WrappedFile* w = of(f);
    if (op == SQLITE_FCNTL_LAST_ERRNO && w->failedWith != 0 &&
        realLastError(w->real) == w->realErrorThen) {
        *static_cast<int*>(arg) = w->failedWith;
        return SQLITE_OK;
    }
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int sectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int deviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}

int sleepCounted(sqlite3_vfs*, int microseconds) {
    ++sleeps;
    return below->xSleep(below, microseconds);
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    WrappedFile* w = of(f);
    w->base.pMethods = nullptr;
    w->onDisk = false;
    if (journalsRefused && (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0) {
        errno = EACCES;
        return SQLITE_CANTOPEN;
    }
    w->real = reinterpret_cast<sqlite3_file*>(w + 1);
    w->real->pMethods = nullptr;
    w->journal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
    w->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    w->cleared = false;
    w->syncs = 0;
    w->failedWith = 0;
    w->realErrorThen = 0;
    const int rc = below->xOpen(below, name, w->real, flags, outFlags);
    // A file the system's way left with methods is closed through them.
    if (w->real->pMethods)
        w->base.pMethods = &methods;
    if (rc == SQLITE_OK)
        noteOpened(w, name);
    return rc;
}

} // namespace

void install() {
    static std::once_flag once;
    std::call_once(once, [] {
        below = sqlite3_vfs_find(nullptr);
        failing = *below;
        failing.iVersion = 1;
        failing.pNext = nullptr;
        failing.zName = "failing-sync";
        failing.szOsFile = static_cast<int>(sizeof(WrappedFile)) + below->szOsFile;
        failing.xOpen = openFile;
        failing.xSleep = sleepCounted;
        std::memset(&methods, 0, sizeof methods);
        // Version 1: no shared memory and no file mapped into memory.
        methods.iVersion = 1;
        methods.xClose = closeFile;
        methods.xRead = readFile;
        methods.xWrite = writeFile;
        methods.xTruncate = truncateFile;
        methods.xSync = syncFile;
        methods.xFileSize = fileSize;
        methods.xLock = lockFile;
        methods.xUnlock = unlockFile;
        methods.xCheckReservedLock = checkReservedLock;
        methods.xFileControl = fileControl;
        methods.xSectorSize = sectorSize;
        methods.xDeviceCharacteristics = deviceCharacteristics;
        sqlite3_vfs_register(&failing, 1);
        const bool pread = replacePread("pread", systemPread, failingPread);
        const bool pread64 = replacePread("pread64", systemPread64, failingPread64);
        if (!pread && !pread64)
            qFatal("SQLite reads files through neither pread nor pread64 here: reads cannot "
                   "be failed as a disk fails them");
    });
}

void failNext(Point point, Failure failure) {
    armed = point;
    armedFailure = failure;
    happened = false;
}

bool fired() {
    const bool was = happened;
    armed = Point::None;
    happened = false;
    return was;
}

void failFrom(Call call, int nth, bool sticky, Failure failure) {
    failingCall = call;
    letThrough = nth - 1;
    stays = sticky;
    failingWith = failure;
    failedSome = false;
}

bool failedAny() {
    return failedSome;
}

void stopFailing() {
    failingCall.reset();
}

void refuseJournals(bool refuse) {
    journalsRefused = refuse;
}

int sleepsSinceLastAsked() {
    return sleeps.exchange(0);
}

int readsSinceLastAsked() {
    return reads.exchange(0);
}

} // namespace FailingSync
