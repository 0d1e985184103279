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

// What the disk of the file's folder tells by itself: that it is full or
// read-only; nothing otherwise.
QString diskState(const QString& folder, const QString& lowerError, int systemError) {
    const QStorageInfo storage(folder);
    // SQLite's "database or disk is full".
    if (lowerError.contains(QLatin1String("disk is full")) || systemError == ENOSPC ||
        systemError == EDQUOT ||
        (storage.isValid() && storage.isReady() && storage.bytesAvailable() >= 0 &&
         storage.bytesAvailable() < NearlyFullBytes))
        return QStringLiteral("the disk is full");
    if ((storage.isValid() && storage.isReadOnly()) || systemError == EROFS)
        return QStringLiteral("the disk is read-only");
    return QString();
}
} // namespace

QString writeCause(const QString& path, const QString& error, int systemError) {
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    const QString lower = error.toLower();
    if (const QString disk = diskState(folder, lower, systemError); !disk.isEmpty())
        return disk;
    if (file.exists() && !file.isWritable())
        return QStringLiteral("the file is read-only");
    // SQLite's "attempt to write a readonly database".
    if (lower.contains(QLatin1String("readonly")))
        return QStringLiteral("the file is read-only");
    const QFileInfo dir(folder);
    // The system's refusal counts where the rights of the folder do not
    // (the program running as root on a folder that refuses root).
    if (!dir.exists() || !dir.isWritable() || systemError == EACCES || systemError == EPERM)
        return QStringLiteral("there is no permission to write in its folder");
    return error;
}

QString writeCause(const QString& path, const SystemFailure& failure) {
    return writeCause(path, failure.words, failure.number);
}

bool isDiskError(const QString& error, int systemError) {
    return systemError == EIO || error.contains(QLatin1String("disk I/O error"));
}

SystemFailure SystemFailure::last() {
    const int number = errno;
    return {number, QString::fromLocal8Bit(std::strerror(number))};
}

QString diskCause(const QString& path) {
    const QString disk = diskState(QFileInfo(path).absolutePath(), QString(), 0);
    return disk.isEmpty() ? QStringLiteral("the disk reported an error") : disk;
}

} // namespace FileProblems
