#include "platform/Dates.h"

#include <QLocale>

namespace Dates {

namespace {

// Reads a text left to right, a part at a time; each read moves past what
// it read, or leaves the place as it was and says no.
class Reader {
public:
    explicit Reader(QStringView text) : text_(text) {}

    // `least` to `most` digits 0-9, as a number.
    bool number(int least, int most, int& value) {
        qsizetype end = at_;
        int n = 0;
        while (end < text_.size() && end - at_ < most && text_[end] >= u'0' && text_[end] <= u'9')
            n = n * 10 + (text_[end++].unicode() - u'0');
        if (end - at_ < least)
            return false;
        at_ = end;
        value = n;
        return true;
    }
    // One of the characters of `any`.
    bool oneOf(QStringView any) {
        if (at_ >= text_.size() || !any.contains(text_[at_]))
            return false;
        ++at_;
        return true;
    }
    void skipSpaces() {
        while (at_ < text_.size() && text_[at_].isSpace())
            ++at_;
    }
    bool atEnd() const { return at_ == text_.size(); }
    qsizetype place() const { return at_; }
    void goBack(qsizetype place) { at_ = place; }

private:
    QStringView text_;
    qsizetype at_ = 0;
};

} // namespace

QDate parse(const QString& text) {
    const QString s = text.trimmed();
    int day = 0, month = 0, year = 0;
    // Day first: "d/m/yyyy", each stroke a slash, a dash or a dot.
    Reader dayFirst(s);
    if (dayFirst.number(1, 2, day) && dayFirst.oneOf(u"/-.") && dayFirst.number(1, 2, month) &&
        dayFirst.oneOf(u"/-.") && dayFirst.number(4, 4, year) && dayFirst.atEnd())
        return QDate(year, month, day);
    // Year first: "yyyy-m-d".
    Reader yearFirst(s);
    if (yearFirst.number(4, 4, year) && yearFirst.oneOf(u"-") && yearFirst.number(1, 2, month) &&
        yearFirst.oneOf(u"-") && yearFirst.number(1, 2, day) && yearFirst.atEnd())
        return QDate(year, month, day);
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
    // "h:mm", "h:mm:ss", either followed by "AM" or "PM" in any case.
    Reader r(text);
    int h = 0, min = 0, sec = 0;
    r.skipSpaces();
    if (!r.number(1, 2, h) || !r.oneOf(u":") || !r.number(2, 2, min))
        return QTime();
    const qsizetype beforeSeconds = r.place();
    if (!(r.oneOf(u":") && r.number(2, 2, sec))) {
        r.goBack(beforeSeconds);
        sec = 0;
    }
    r.skipSpaces();
    bool am = false, pm = false;
    if (r.oneOf(u"AaPp")) {
        am = text[r.place() - 1].toUpper() == u'A';
        pm = !am;
        if (!r.oneOf(u"Mm"))
            return QTime();
    }
    r.skipSpaces();
    if (!r.atEnd())
        return QTime();
    if (am || pm) {
        if (h < 1 || h > 12)
            return QTime();
        if (am && h == 12)
            h = 0;
        else if (pm && h != 12)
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
