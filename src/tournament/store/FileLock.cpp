#include "tournament/store/FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

namespace {

// Who a lock that could not be taken names: nobody (a lock file that names
// no copy at all), another computer, or a live copy on this one (a lock of a
// copy that is gone is taken by tryLock itself).
FileLock::Outcome holderNamedBy(const QLockFile& lock, QString* computer) {
    qint64 pid = 0;
    QString host, program;
    if (!QFileInfo(lock.fileName()).isFile() || !lock.getLockInfo(&pid, &host, &program))
        return FileLock::Outcome::Taken;
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
        if (computer)
            *computer = host;
        return FileLock::Outcome::HeldByAnotherComputer;
    }
    return FileLock::Outcome::HeldByAnotherCopy;
}

// Clears a lock that names no live copy. A folder in its place is removed
// when empty and otherwise moved aside, so that nothing in it is lost.
void clearStale(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        if (QDir().rmdir(path))
            return;
        for (int n = 1; n < 1000; ++n) {
            const QString aside = path + QStringLiteral(".old%1").arg(n);
            if (!QFileInfo::exists(aside)) {
                QDir().rename(path, aside);
                return;
            }
        }
        return;
    }
    QFile::remove(path);
}

} // namespace

FileLock::FileLock(const QString& file) : file_(file) {}

FileLock::~FileLock() {
    release();
}

QString FileLock::pathOf(const QString& file) {
    return file + QStringLiteral(".lock");
}

FileLock::Outcome FileLock::take(const TakeOver& takeOver) {
    release();
    otherComputer_.clear();
    failure_ = FileProblems::SystemFailure();
    auto lock = std::make_unique<QLockFile>(pathOf(file_));
    // Held for as long as the file is open: never stale while its owner
    // runs, taken over once the owner is gone.
    lock->setStaleLockTime(0);
    bool cleared = false;
    while (!lock->tryLock(0)) {
        // The system's number for a lock file not made or not written, as
        // the failed call left it.
        if (lock->error() == QLockFile::PermissionError) {
            failure_ = FileProblems::SystemFailure::last();
            return Outcome::CannotWrite;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            failure_ = FileProblems::SystemFailure::last();
            return Outcome::WriteFailed;
        }
        QString computer;
        const Outcome holder = holderNamedBy(*lock, &computer);
        if (holder == Outcome::HeldByAnotherCopy)
            return holder;
        if (holder == Outcome::HeldByAnotherComputer) {
            otherComputer_ = computer;
            if (cleared || !takeOver || !takeOver(computer))
                return holder;
        }
        // A lock that names nobody, or a computer said to be done with the
        // file: cleared once, then taken.
        if (cleared)
            return Outcome::HeldByAnotherCopy;
        clearStale(pathOf(file_));
        cleared = true;
    }
    otherComputer_.clear();
    lock_ = std::move(lock);
    return Outcome::Taken;
}

bool FileLock::isTaken() const {
    return lock_ && lock_->isLocked();
}

void FileLock::release() {
    if (lock_) {
        lock_->unlock();
        lock_.reset();
    }
}

FileLock::Outcome FileLock::holderOf(const QString& file, QString* computer) {
    QLockFile probe(pathOf(file));
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return Outcome::Taken;
    }
    if (probe.error() != QLockFile::LockFailedError)
        return Outcome::Taken;
    return holderNamedBy(probe, computer);
}
