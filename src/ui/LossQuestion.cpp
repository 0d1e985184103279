#include "ui/LossQuestion.h"

#include <QDir>

namespace LossQuestion {

QString fileLine(const QString& dbFile) {
    return QStringLiteral("Database file: \"%1\"").arg(QDir::toNativeSeparators(dbFile));
}

QString text(const QString& words, const QString& dbFile, const QString& alsoGoes) {
    // The lines break as the words' own lines do.
    const QString br =
        words.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString t = words + br + fileLine(dbFile);
    if (!alsoGoes.isEmpty())
        t += br + alsoGoes;
    return t;
}

} // namespace LossQuestion
