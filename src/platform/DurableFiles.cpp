#include "platform/DurableFiles.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace DurableFiles {

namespace {

bool systemFailure(FileProblems::SystemFailure* why) {
    if (why)
        *why = FileProblems::SystemFailure::last();
    return false;
}

int openToSync(const QString& path, int flags) {
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), flags | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int syncRetrying(int fd) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

// Opens a file or folder, syncs it and closes it: 0, or -1 with errno
// telling why it could not be opened or synced.
int openAndSync(const QString& path, int flags) {
    const int fd = openToSync(path, flags);
    if (fd < 0)
        return -1;
    const int rc = syncRetrying(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    return rc;
}

} // namespace

bool syncFile(const QString& path, FileProblems::SystemFailure* why) {
    return openAndSync(path, O_RDONLY) == 0 || systemFailure(why);
}

bool syncFolder(const QString& folder, FileProblems::SystemFailure* why) {
    const int rc = openAndSync(folder, O_RDONLY | O_DIRECTORY);
    // Some file systems do not sync folders at all (EINVAL): their renames
    // are as lasting as they get.
    return rc == 0 || errno == EINVAL || systemFailure(why);
}

bool replace(const QString& from, const QString& to, FileProblems::SystemFailure* why) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) ==
               0 ||
           systemFailure(why);
}

} // namespace DurableFiles
