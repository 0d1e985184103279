/*
 * Turns the values of cells into places in one growing list. Integers, reals and texts read as
 * UTF-8 are first looked up in a hash of their own and appended when missing; byte arrays are
 * appended without a look-up. Nothing is removed from the list before clear(), so the places kept
 * in the hashes stay right.
 */
#include "platform/CellValues.h"

#include <bit>

CellValues::CellValues() {
    clear();
}

void CellValues::clear() {
    values_.clear();
    integers_.clear();
    reals_.clear();
    texts_.clear();
    // The order fixes the places the header's constants name: NULL at 0, the empty text at 1, then
    // 0 to 255 from place 2, so that 7 is at place 9.
    values_.emplace_back();
    values_.emplace_back(QStringLiteral(""));
    for (qint64 n = 0; n < SmallIntegers; ++n)
        values_.emplace_back(static_cast<qlonglong>(n));
}

CellValues::Place CellValues::add(QVariant v) {
    values_.push_back(std::move(v));
    return static_cast<Place>(values_.size() - 1);
}

CellValues::Place CellValues::ofInteger(qint64 n) {
    if (const std::optional<Place> small = placeOfSmallInteger(n))
        return *small;
    auto found = integers_.constFind(n);
    if (found != integers_.constEnd())
        return *found;
    const Place p = add(QVariant(static_cast<qlonglong>(n)));
    integers_.insert(n, p);
    return p;
}

CellValues::Place CellValues::ofReal(double d) {
    // Keyed by bits: 0.0 and -0.0 stay apart, and a NaN, unequal to itself, is still found again.
    const auto bits = std::bit_cast<quint64>(d);
    auto found = reals_.constFind(bits);
    if (found != reals_.constEnd())
        return *found;
    const Place p = add(QVariant(d));
    reals_.insert(bits, p);
    return p;
}

CellValues::Place CellValues::ofText(const char* utf8, int size) {
    if (size == 0)
        return EmptyText;
    const QByteArray bytes = QByteArray::fromRawData(utf8, size);
    auto found = texts_.constFind(bytes);
    if (found != texts_.constEnd())
        return *found;
    const Place p = add(QVariant(QString::fromUtf8(utf8, size)));
    // The key looked up only borrows the caller's buffer; the one kept outlives the call and needs
    // its own copy.
    texts_.insert(QByteArray(utf8, size), p);
    return p;
}

CellValues::Place CellValues::ofBytes(const QByteArray& bytes) {
    return add(QVariant(bytes));
}

CellValues::Place CellValues::of(const QVariant& stored) {
    if (stored.isNull() || !stored.isValid())
        return NoValue;
    switch (stored.typeId()) {
    case QMetaType::LongLong:
        return ofInteger(*static_cast<const qlonglong*>(stored.constData()));
    case QMetaType::Double:
        return ofReal(*static_cast<const double*>(stored.constData()));
    case QMetaType::QString:
        if (static_cast<const QString*>(stored.constData())->isEmpty())
            return EmptyText;
        break;
    default:
        break;
    }
    return add(stored);
}

void CellValues::finishReading() {
    texts_.clear();
    texts_.squeeze();
}
