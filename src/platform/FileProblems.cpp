#include "platform/FileProblems.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace FileProblems {

namespace {
// Less room than this cannot hold even an empty tournament file.
constexpr qint64 NearlyFullBytes = 64 * 1024;
} // namespace

QString writeCause(const QString& path, const QString& error) {
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    const QStorageInfo storage(folder);
    const QString lower = error.toLower();
    if (lower.contains(QLatin1String("disk is full")) ||
        lower.contains(QLatin1String("no space left")) ||
        (storage.isValid() && storage.isReady() && storage.bytesAvailable() >= 0 &&
         storage.bytesAvailable() < NearlyFullBytes))
        return QStringLiteral("the disk is full");
    if (storage.isValid() && storage.isReadOnly())
        return QStringLiteral("the disk is read-only");
    if (file.exists() && !file.isWritable())
        return QStringLiteral("the file is read-only");
    if (lower.contains(QLatin1String("readonly")) || lower.contains(QLatin1String("read-only")))
        return QStringLiteral("the file is read-only");
    const QFileInfo dir(folder);
    if (!dir.exists() || !dir.isWritable() || lower.contains(QLatin1String("permission")))
        return QStringLiteral("there is no permission to write in its folder");
    return error;
}

} // namespace FileProblems
