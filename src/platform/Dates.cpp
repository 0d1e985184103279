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

QString fillDateMask(const QString& typed, int* cursor) {
    QString digits;
    int digitsBeforeCursor = 0;
    for (int i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (c.isDigit()) {
            if (c.unicode() > '9')
                return typed; // a digit of another script
            digits += c;
            if (cursor && i < *cursor)
                ++digitsBeforeCursor;
        } else if (c == QLatin1Char('/')) {
            // A slash only where the mask has one, once.
            const int before = static_cast<int>(digits.size());
            if ((before != 2 && before != 4) || (i > 0 && typed.at(i - 1) == QLatin1Char('/')))
                return typed;
        } else {
            return typed;
        }
    }
    if (digits.size() > 8)
        return typed;
    QString out;
    int cursorOut = 0;
    for (int k = 0; k < digits.size(); ++k) {
        if (k == 2 || k == 4)
            out += QLatin1Char('/');
        out += digits.at(k);
        if (k < digitsBeforeCursor)
            cursorOut = static_cast<int>(out.size());
    }
    // A slash typed after the day or the month stays, ready for the next part.
    if (typed.endsWith(QLatin1Char('/')) && (digits.size() == 2 || digits.size() == 4)) {
        out += QLatin1Char('/');
        if (cursor && *cursor >= typed.size())
            cursorOut = static_cast<int>(out.size());
    }
    if (cursor)
        *cursor = cursorOut;
    return out;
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
