#include "platform/Cell.h"

#include <cmath>

namespace Cell {

namespace {
bool isNumericType(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

QString numberText(double d) {
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(static_cast<qlonglong>(d));
    return QString::number(d, 'g', 15);
}
} // namespace

bool isEmpty(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return true;
    if (v.typeId() == QMetaType::QString)
        return static_cast<const QString*>(v.constData())->isEmpty();
    return false;
}

QString text(const QVariant& v) {
    // Most cells hold text: taken as it stands, without a conversion.
    if (v.typeId() == QMetaType::QString && !v.isNull()) {
        const QString& s = *static_cast<const QString*>(v.constData());
        return s.isEmpty() ? QString() : s;
    }
    if (isEmpty(v))
        return QString();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return numberText(v.toDouble());
    return v.toString();
}

namespace {
// Reads the number at s with an optional sign, digits with at most one
// decimal point, an optional exponent when `exponent`, and blanks around;
// no regular expression, since every comparison of cells comes here.
bool parse(const QString& s, bool exponent, double* out) {
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n && s.at(i).isSpace())
        ++i;
    const qsizetype begin = i;
    auto digits = [&] {
        const qsizetype from = i;
        while (i < n && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9'))
            ++i;
        return i - from;
    };
    if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        ++i;
    qsizetype mantissa = digits();
    if (i < n && s.at(i) == QLatin1Char('.')) {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (exponent && i < n && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E'))) {
        ++i;
        if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
            ++i;
        if (digits() == 0)
            return false;
    }
    const qsizetype end = i;
    while (i < n && s.at(i).isSpace())
        ++i;
    if (i != n)
        return false;
    // Whole numbers of up to 15 digits, most of what is stored, are exact
    // as read digit by digit.
    if (end - begin <= 16) {
        qsizetype k = begin;
        const bool negative = s.at(k) == QLatin1Char('-');
        if (negative || s.at(k) == QLatin1Char('+'))
            ++k;
        if (end - k <= 15) {
            double whole = 0;
            for (; k < end && s.at(k) >= QLatin1Char('0') && s.at(k) <= QLatin1Char('9'); ++k)
                whole = whole * 10 + (s.at(k).unicode() - '0');
            if (k == end) {
                if (out)
                    *out = negative ? -whole : whole;
                return true;
            }
        }
    }
    bool ok = false;
    const double d = QStringView(s).mid(begin, end - begin).toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    if (out)
        *out = d;
    return true;
}

// The cell as a number, when it reads as one.
bool numberOf(const QVariant& v, double* out) {
    // The types the tables hold numbers in, read without a conversion.
    if (v.typeId() == QMetaType::LongLong && !v.isNull()) {
        *out = static_cast<double>(*static_cast<const qlonglong*>(v.constData()));
        return true;
    }
    if (v.typeId() == QMetaType::Double && !v.isNull()) {
        *out = *static_cast<const double*>(v.constData());
        return true;
    }
    // The type of the program's own constants that cells are compared with.
    if (v.typeId() == QMetaType::Int && !v.isNull()) {
        *out = *static_cast<const int*>(v.constData());
        return true;
    }
    if (isEmpty(v))
        return false;
    if (isNumericType(v)) {
        *out = v.toDouble();
        return true;
    }
    if (v.typeId() == QMetaType::QString)
        return parse(*static_cast<const QString*>(v.constData()), true, out);
    return parse(v.toString(), true, out);
}
} // namespace

bool parseNumber(const QString& s, double* out) {
    return parse(s, true, out);
}

bool parsePlainNumber(const QString& s, double* out) {
    return parse(s, false, out);
}

bool isNumber(const QVariant& v) {
    double d = 0;
    return numberOf(v, &d);
}

double toNumber(const QVariant& v, double fallback) {
    double d = 0;
    return numberOf(v, &d) ? d : fallback;
}

int toInt(const QVariant& v, int fallback) {
    double d = 0;
    if (!numberOf(v, &d))
        return fallback;
    if (d > 2147483647.0 || d < -2147483648.0)
        return fallback;
    return static_cast<int>(std::nearbyint(d)); // halves go to the even neighbour
}

bool same(const QVariant& a, const QVariant& b) {
    bool ea = isEmpty(a), eb = isEmpty(b);
    if (ea || eb)
        return ea && eb;
    double da = 0, db = 0;
    if (numberOf(a, &da) && numberOf(b, &db))
        return da == db;
    return text(a) == text(b);
}

} // namespace Cell
