#include "platform/Dates.h"

#include <QLocale>
#include <QRegularExpression>

namespace Dates {

QDate parse(const QString& text) {
    const QString s = text.trimmed();
    static const QRegularExpression dayFirst(
        QStringLiteral("^(\\d{1,2})[/\\-.](\\d{1,2})[/\\-.](\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    QRegularExpressionMatch m = dayFirst.match(s);
    if (m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    m = iso.match(s);
    if (m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return QDate();
}

bool isDate(const QString& text) {
    return parse(text).isValid();
}

QString format(const QDate& date) {
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1/%2/%3")
        .arg(date.day())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QTime parseTime(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?\\s*$"));
    QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return QTime();
    int h = m.captured(1).toInt();
    int min = m.captured(2).toInt();
    int sec = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString ampm = m.captured(4).toUpper();
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12)
            return QTime();
        if (ampm == QLatin1String("AM") && h == 12)
            h = 0;
        else if (ampm == QLatin1String("PM") && h != 12)
            h += 12;
    }
    return QTime(h, min, sec);
}

QString formatTime(const QTime& time) {
    if (!time.isValid())
        return QString();
    int h = time.hour() % 12;
    if (h == 0)
        h = 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(h)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

} // namespace Dates
