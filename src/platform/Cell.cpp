#include "platform/Cell.h"

#include <QRegularExpression>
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
        return v.toString().isEmpty();
    return false;
}

QString text(const QVariant& v) {
    if (isEmpty(v))
        return QString();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return numberText(v.toDouble());
    return v.toString();
}

bool parseNumber(const QString& s, double* out) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    if (!re.match(s).hasMatch())
        return false;
    bool ok = false;
    double d = s.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    if (out)
        *out = d;
    return true;
}

bool parsePlainNumber(const QString& s, double* out) {
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!re.match(s).hasMatch())
        return false;
    return parseNumber(s, out);
}

bool isNumber(const QVariant& v) {
    if (isEmpty(v))
        return false;
    if (isNumericType(v))
        return true;
    return parseNumber(v.toString(), nullptr);
}

double toNumber(const QVariant& v, double fallback) {
    if (isEmpty(v))
        return fallback;
    if (isNumericType(v))
        return v.toDouble();
    double d = 0;
    return parseNumber(v.toString(), &d) ? d : fallback;
}

int toInt(const QVariant& v, int fallback) {
    if (!isNumber(v))
        return fallback;
    double d = toNumber(v);
    if (d > 2147483647.0 || d < -2147483648.0)
        return fallback;
    return static_cast<int>(std::nearbyint(d)); // halves go to the even neighbour
}

bool same(const QVariant& a, const QVariant& b) {
    bool ea = isEmpty(a), eb = isEmpty(b);
    if (ea || eb)
        return ea && eb;
    if (isNumber(a) && isNumber(b))
        return toNumber(a) == toNumber(b);
    return text(a) == text(b);
}

} // namespace Cell
