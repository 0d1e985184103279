#include "platform/WriteGathering.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <sqlite3.h>
#include <string>

namespace {

// The most that is held back for one file: an action's journal is handed on
// in pieces of this size at worst.
constexpr int Capacity = 256 * 1024;
// The most handed to the system's way in one write (it takes under 128 KB).
constexpr int Piece = 64 * 1024;

// A file as SQLite sees it: the run of writes held back, then the file as the
// system's way opened it, in the same block.
struct GatheringFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool gathers;
    // A run could not be written: SQLite was told those writes were made,
    // so nothing more is done on the file until it is let go (unlocked or
    // closed), and SQLite rolls the action back from what the disk holds.
    bool failed;
    char* held;
    sqlite3_int64 start;
    int length;
    // A journal the system's way may have made anew: its name, until its
    // first sync (which syncs the folder too) makes the name lasting.
    const char* madeJournal;
};

sqlite3_vfs* below = nullptr;
sqlite3_vfs gathering;

// The journals made and synced here, not deleted since: their names are
// lasting in their folders. SQLite opens a journal for every action, asking
// for it to be made; the system's way then syncs the folder at the journal's
// first sync, so that a journal cut short is found after a power cut. For a
// journal kept between actions, made and synced before, that sync of the
// folder is spared: it is opened as it is.
std::mutex lastingMutex;
std::set<std::string>& lastingJournals() {
    static std::set<std::string> names;
    return names;
}

bool isLasting(const char* name) {
    const std::lock_guard<std::mutex> lock(lastingMutex);
    return lastingJournals().count(name) > 0;
}

void setLasting(const char* name, bool lasting) {
    const std::lock_guard<std::mutex> lock(lastingMutex);
    if (lasting)
        lastingJournals().insert(name);
    else
        lastingJournals().erase(name);
}

GatheringFile* of(sqlite3_file* file) {
    return reinterpret_cast<GatheringFile*>(file);
}

const sqlite3_io_methods* realMethods(GatheringFile* f) {
    return f->real->pMethods;
}

// Hands the held run to the file, before a call that needs the file as
// written; `refused` is what that call answers once the file has failed.
int handOn(GatheringFile* f, int refused) {
    if (f->failed)
        return refused;
    int rc = SQLITE_OK;
    for (int done = 0; done < f->length && rc == SQLITE_OK;) {
        const int n = std::min(Piece, f->length - done);
        rc = realMethods(f)->xWrite(f->real, f->held + done, n, f->start + done);
        done += n;
    }
    f->length = 0;
    f->failed = rc != SQLITE_OK;
    return rc;
}

int closeFile(sqlite3_file* file) {
    GatheringFile* f = of(file);
    const int handed = handOn(f, SQLITE_OK);
    const int closed = realMethods(f)->xClose(f->real);
    std::free(f->held);
    f->held = nullptr;
    return handed != SQLITE_OK ? handed : closed;
}

int readFile(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
    GatheringFile* f = of(file);
    if (const int rc = handOn(f, SQLITE_IOERR_READ); rc != SQLITE_OK)
        return rc;
    return realMethods(f)->xRead(f->real, into, amount, offset);
}

int writeFile(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
    GatheringFile* f = of(file);
    if (f->failed)
        return SQLITE_IOERR_WRITE;
    if (!f->gathers)
        return realMethods(f)->xWrite(f->real, from, amount, offset);
    // A write that does not carry on the run, or would overfill it, sends
    // the run on first.
    if (f->length > 0 && (offset != f->start + f->length || f->length + amount > Capacity))
        if (const int rc = handOn(f, SQLITE_IOERR_WRITE); rc != SQLITE_OK)
            return rc;
    if (amount > Capacity)
        return realMethods(f)->xWrite(f->real, from, amount, offset);
    if (!f->held) {
        f->held = static_cast<char*>(std::malloc(Capacity));
        if (!f->held)
            return realMethods(f)->xWrite(f->real, from, amount, offset);
    }
    if (f->length == 0)
        f->start = offset;
    std::memcpy(f->held + f->length, from, static_cast<size_t>(amount));
    f->length += amount;
    return SQLITE_OK;
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size) {
    GatheringFile* f = of(file);
    if (const int rc = handOn(f, SQLITE_IOERR_TRUNCATE); rc != SQLITE_OK)
        return rc;
    return realMethods(f)->xTruncate(f->real, size);
}

int syncFile(sqlite3_file* file, int flags) {
    GatheringFile* f = of(file);
    if (const int rc = handOn(f, SQLITE_IOERR_FSYNC); rc != SQLITE_OK)
        return rc;
    const int rc = realMethods(f)->xSync(f->real, flags);
    if (rc == SQLITE_OK && f->madeJournal) {
        setLasting(f->madeJournal, true);
        f->madeJournal = nullptr;
    }
    return rc;
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    GatheringFile* f = of(file);
    if (const int rc = handOn(f, SQLITE_IOERR_FSTAT); rc != SQLITE_OK)
        return rc;
    return realMethods(f)->xFileSize(f->real, size);
}

int lockFile(sqlite3_file* file, int level) {
    GatheringFile* f = of(file);
    if (const int rc = handOn(f, SQLITE_IOERR_LOCK); rc != SQLITE_OK)
        return rc;
    return realMethods(f)->xLock(f->real, level);
}

// The lock is let go even when the run could not be written. A file let go
// whole may be used again: SQLite reads it afresh, rolling back first what
// its journal on disk undoes.
int unlockFile(sqlite3_file* file, int level) {
    GatheringFile* f = of(file);
    const int handed = handOn(f, SQLITE_OK);
    const int unlocked = realMethods(f)->xUnlock(f->real, level);
    if (level == SQLITE_LOCK_NONE && unlocked == SQLITE_OK)
        f->failed = false;
    return handed != SQLITE_OK ? handed : unlocked;
}

int checkReservedLock(sqlite3_file* file, int* out) {
    GatheringFile* f = of(file);
    return realMethods(f)->xCheckReservedLock(f->real, out);
}

// Some controls size or query the file: the run goes first, and a failed
// file still answers them.
int fileControl(sqlite3_file* file, int op, void* arg) {
    GatheringFile* f = of(file);
    if (const int rc = handOn(f, SQLITE_OK); rc != SQLITE_OK)
        return rc;
    return realMethods(f)->xFileControl(f->real, op, arg);
}

int sectorSize(sqlite3_file* file) {
    GatheringFile* f = of(file);
    return realMethods(f)->xSectorSize(f->real);
}

int deviceCharacteristics(sqlite3_file* file) {
    GatheringFile* f = of(file);
    return realMethods(f)->xDeviceCharacteristics(f->real);
}

// The shared memory of a write-ahead log, passed through where the file has it.
int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    GatheringFile* f = of(file);
    if (realMethods(f)->iVersion < 2)
        return SQLITE_IOERR_SHMMAP;
    return realMethods(f)->xShmMap(f->real, region, size, extend, out);
}

int shmLock(sqlite3_file* file, int offset, int n, int flags) {
    GatheringFile* f = of(file);
    if (realMethods(f)->iVersion < 2)
        return SQLITE_IOERR_SHMLOCK;
    return realMethods(f)->xShmLock(f->real, offset, n, flags);
}

void shmBarrier(sqlite3_file* file) {
    GatheringFile* f = of(file);
    if (realMethods(f)->iVersion >= 2)
        realMethods(f)->xShmBarrier(f->real);
}

int shmUnmap(sqlite3_file* file, int remove) {
    GatheringFile* f = of(file);
    if (realMethods(f)->iVersion < 2)
        return SQLITE_OK;
    return realMethods(f)->xShmUnmap(f->real, remove);
}

// Version 2: no file is mapped into memory, where what is held back would
// not show.
const sqlite3_io_methods methods = {2,
                                    closeFile,
                                    readFile,
                                    writeFile,
                                    truncateFile,
                                    syncFile,
                                    fileSize,
                                    lockFile,
                                    unlockFile,
                                    checkReservedLock,
                                    fileControl,
                                    sectorSize,
                                    deviceCharacteristics,
                                    shmMap,
                                    shmLock,
                                    shmBarrier,
                                    shmUnmap,
                                    nullptr,
                                    nullptr};

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    GatheringFile* f = of(file);
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->real->pMethods = nullptr;
    f->held = nullptr;
    f->length = 0;
    f->start = 0;
    f->failed = false;
    f->madeJournal = nullptr;
    // Only a database file and its rollback journal: the statement journals
    // and temporary files stay as they are.
    f->gathers = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL)) != 0;
    const bool journal = name && (flags & SQLITE_OPEN_MAIN_JOURNAL) &&
                         (flags & SQLITE_OPEN_CREATE) &&
                         !(flags & (SQLITE_OPEN_EXCLUSIVE | SQLITE_OPEN_DELETEONCLOSE));
    if (journal && isLasting(name)) {
        const int rc = below->xOpen(below, name, f->real, flags & ~SQLITE_OPEN_CREATE, outFlags);
        if (rc == SQLITE_OK && f->real->pMethods) {
            f->base.pMethods = &methods;
            return rc;
        }
        // Gone since: made anew below, its folder synced again.
        if (f->real->pMethods)
            f->real->pMethods->xClose(f->real);
        f->real->pMethods = nullptr;
        setLasting(name, false);
    }
    if (journal)
        f->madeJournal = name;
    const int rc = below->xOpen(below, name, f->real, flags, outFlags);
    // A file the system's way left with methods is closed through them.
    if (f->real->pMethods)
        f->base.pMethods = &methods;
    return rc;
}

int deleteFile(sqlite3_vfs*, const char* name, int syncFolder) {
    if (name)
        setLasting(name, false);
    return below->xDelete(below, name, syncFolder);
}

} // namespace

namespace WriteGathering {

void install() {
    static std::once_flag once;
    std::call_once(once, [] {
        below = sqlite3_vfs_find(nullptr);
        if (!below)
            return;
        gathering = *below;
        gathering.iVersion = std::min(below->iVersion, 3);
        gathering.pNext = nullptr;
        gathering.zName = "corvane-gathering";
        // The file as the system's way opens it follows the gathering's own
        // fields (a size that keeps it aligned).
        gathering.szOsFile = static_cast<int>(sizeof(GatheringFile)) + below->szOsFile;
        gathering.xOpen = openFile;
        gathering.xDelete = deleteFile;
        sqlite3_vfs_register(&gathering, 1);
    });
}

} // namespace WriteGathering
