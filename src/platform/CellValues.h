#pragma once

#include <QByteArray>
#include <QHash>
#include <QVariant>
#include <cstdint>
#include <deque>
#include <optional>

// The values of a table's cells, each held once: a cell is the place of its
// value here (four bytes), however many cells hold that value. Most cells of
// a tournament are empty or hold one of a few numbers or codes, so the table
// costs a fraction of one value per cell. A value once placed keeps its place
// and its address until clear(), so a reference to it stays good while cells
// are written.
class CellValues {
public:
    using Place = std::uint32_t;
    // No value (NULL), and the empty text.
    static constexpr Place NoValue = 0;
    static constexpr Place EmptyText = 1;

    CellValues();

    // The place each small whole number (0 to 255) always has, however it
    // came to a cell; nothing for another number.
    static std::optional<Place> placeOfSmallInteger(qint64 n) {
        if (n < 0 || n >= SmallIntegers)
            return std::nullopt;
        return FirstSmallInteger + static_cast<Place>(n);
    }

    // The small whole number held at a place, if the place is one of theirs.
    static std::optional<qint64> smallIntegerAt(Place place) {
        if (place < FirstSmallInteger || place >= FirstSmallInteger + SmallIntegers)
            return std::nullopt;
        return static_cast<qint64>(place - FirstSmallInteger);
    }

    const QVariant& at(Place place) const { return values_[place]; }

    // The place of a value read from the file: numbers and texts already
    // held are found again.
    Place ofInteger(qint64 n);
    Place ofReal(double d);
    Place ofText(const char* utf8, int size);
    Place ofBytes(const QByteArray& bytes);
    // The place of a value as the table stores it (see Table::normalise).
    Place of(const QVariant& stored);

    // Once a table is read: the texts are no longer looked up by their bytes
    // (a text written later takes a place of its own).
    void finishReading();
    void clear();
    size_t size() const { return values_.size(); }

private:
    // The small integers (codes, flags, counts: most of a tournament's
    // numbers) are held from the start, each at a place of its own after
    // the empty text, so that reading one needs no look-up.
    static constexpr qint64 SmallIntegers = 256;
    static constexpr Place FirstSmallInteger = EmptyText + 1;

    Place add(QVariant v);

    std::deque<QVariant> values_;
    QHash<qint64, Place> integers_;
    QHash<quint64, Place> reals_;
    QHash<QByteArray, Place> texts_;
};
