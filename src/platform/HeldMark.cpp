#include "platform/HeldMark.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int openRetrying(const QByteArray& name, int flags) {
    int fd;
    do {
        fd = ::open(name.constData(), flags | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int lockRetrying(int fd, int how) {
    int rc;
    do {
        rc = ::flock(fd, how);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

bool locksUnsupported(int error) {
    return error == ENOLCK || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// Whether `name` still names the file open as `fd`.
bool stillNamed(const QByteArray& name, int fd) {
    struct stat byName = {};
    struct stat byFd = {};
    return ::stat(name.constData(), &byName) == 0 && ::fstat(fd, &byFd) == 0 &&
           byName.st_dev == byFd.st_dev && byName.st_ino == byFd.st_ino;
}

} // namespace

HeldMark::~HeldMark() {
    remove();
}

bool HeldMark::make(const QString& path, FileProblems::SystemFailure* why) {
    remove();
    const QByteArray name = QFile::encodeName(path);
    // Between the making and the locking another process may find the mark
    // held by nobody, take it over and remove it: it is then made again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = openRetrying(name, O_RDWR | O_CREAT | O_EXCL);
        if (fd < 0) {
            if (why)
                *why = FileProblems::SystemFailure::last();
            return false;
        }
        // A file system that keeps no locks cannot hold the mark: it then
        // only names the work, as a leftover would.
        if (lockRetrying(fd, LOCK_EX) != 0 && !locksUnsupported(errno)) {
            const FileProblems::SystemFailure failure = FileProblems::SystemFailure::last();
            ::unlink(name.constData());
            ::close(fd);
            if (why)
                *why = failure;
            return false;
        }
        if (stillNamed(name, fd)) {
            path_ = path;
            fd_ = fd;
            return true;
        }
        ::close(fd);
    }
    if (why)
        *why = {0, QStringLiteral("its mark was taken away again and again")};
    return false;
}

bool HeldMark::takeOver(const QString& path) {
    remove();
    const QByteArray name = QFile::encodeName(path);
    // Opened for writing where it can be: some network file systems lock
    // only such files.
    int fd = openRetrying(name, O_RDWR);
    if (fd < 0 && errno != ENOENT)
        fd = openRetrying(name, O_RDONLY);
    // A mark already gone: its work is done. One that cannot be looked at
    // is taken as held.
    if (fd < 0)
        return errno == ENOENT;
    // Where the file system keeps no locks, nobody can hold a mark.
    if (lockRetrying(fd, LOCK_EX | LOCK_NB) != 0 && !locksUnsupported(errno)) {
        ::close(fd);
        return false;
    }
    path_ = path;
    fd_ = fd;
    return true;
}

void HeldMark::remove() {
    if (fd_ < 0)
        return;
    // Removed while still held, so that nobody finds it held by nobody
    // before it goes.
    if (stillNamed(QFile::encodeName(path_), fd_))
        ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}
