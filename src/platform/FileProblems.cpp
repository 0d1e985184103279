#include "platform/FileProblems.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

namespace FileProblems {

namespace {
// Less room than this cannot hold even an empty tournament file.
constexpr qint64 NearlyFullBytes = 64 * 1024;

QString diskFull() {
    return QStringLiteral("the disk is full");
}
QString diskReadOnly() {
    return QStringLiteral("the disk is read-only");
}
QString fileReadOnly() {
    return QStringLiteral("the file is read-only");
}
QString noPermission() {
    return QStringLiteral("there is no permission to write in its folder");
}

// What the system's number for a failure says of it; nothing for a number
// the program has no words of its own for.
QString causeOfNumber(const QFileInfo& file, int systemError) {
    switch (systemError) {
    case EIO:
        return diskError();
    case ENOSPC:
    case EDQUOT:
        return diskFull();
    case EROFS:
        return diskReadOnly();
    case EACCES:
    case EPERM:
        return file.exists() && !file.isWritable() ? fileReadOnly() : noPermission();
    default:
        return QString();
    }
}
} // namespace

QString diskError() {
    return QStringLiteral("the disk reported an error");
}

QString writeCause(const QString& path, const QString& error, int systemError) {
    const QFileInfo file(path);
    if (const QString cause = causeOfNumber(file, systemError); !cause.isEmpty())
        return cause;
    const QString lower = error.toLower();
    // SQLite's "database or disk is full".
    if (lower.contains(QLatin1String("disk is full")))
        return diskFull();
    // What the file system shows now.
    const QString folder = file.absolutePath();
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.isReady() && storage.bytesAvailable() >= 0 &&
        storage.bytesAvailable() < NearlyFullBytes)
        return diskFull();
    if (storage.isValid() && storage.isReadOnly())
        return diskReadOnly();
    if (file.exists() && !file.isWritable())
        return fileReadOnly();
    // SQLite's "attempt to write a readonly database".
    if (lower.contains(QLatin1String("readonly")))
        return fileReadOnly();
    const QFileInfo dir(folder);
    if (!dir.exists() || !dir.isWritable())
        return noPermission();
    // SQLite's words for an input or output error whose number is not
    // known, or no words at all.
    if (error.isEmpty() || error.contains(QLatin1String("disk I/O error")))
        return diskError();
    return error;
}

QString writeCause(const QString& path, const SystemFailure& failure) {
    return writeCause(path, failure.words, failure.number);
}

QString diskReported(const QString& cause) {
    if (cause == diskError())
        return cause;
    return diskError() + QStringLiteral(": ") + cause;
}

SystemFailure SystemFailure::last() {
    const int number = errno;
    return {number, QString::fromLocal8Bit(std::strerror(number))};
}

} // namespace FileProblems
