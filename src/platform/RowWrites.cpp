#include "platform/RowWrites.h"

#include "platform/Table.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// Whether two values are the same value of the same type; values of other
// types than text and numbers are never taken as alike (each row with one
// is written apart).
bool alike(const QVariant& a, const QVariant& b) {
    const bool noneA = a.isNull() || !a.isValid();
    const bool noneB = b.isNull() || !b.isValid();
    if (noneA || noneB)
        return noneA && noneB;
    if (a.typeId() != b.typeId())
        return false;
    switch (a.typeId()) {
    case QMetaType::QString:
        return *static_cast<const QString*>(a.constData()) ==
               *static_cast<const QString*>(b.constData());
    case QMetaType::Int:
        return *static_cast<const int*>(a.constData()) == *static_cast<const int*>(b.constData());
    case QMetaType::LongLong:
        return *static_cast<const qlonglong*>(a.constData()) ==
               *static_cast<const qlonglong*>(b.constData());
    case QMetaType::Double:
        return std::memcmp(a.constData(), b.constData(), sizeof(double)) == 0;
    default:
        return false;
    }
}

size_t hashOf(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return 0;
    size_t h = qHash(value.typeId());
    if (value.typeId() == QMetaType::QString)
        h = qHashMulti(h, *static_cast<const QString*>(value.constData()));
    else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        h = qHashMulti(h, value.toLongLong());
    return h;
}

// A row's writes, each field once with its value's place, in field order.
using FieldValues = std::pair<int, int>;

size_t hashOf(const FieldValues* first, const FieldValues* last) {
    size_t h = static_cast<size_t>(last - first);
    for (; first != last; ++first)
        h = qHashMulti(h, first->first, first->second);
    return h;
}

} // namespace

int RowWrites::placeOf(const QVariant& value) {
    // The small whole numbers, most codes written, are found by their value.
    if (value.typeId() == QMetaType::Int && !value.isNull()) {
        const int n = *static_cast<const int*>(value.constData());
        if (n >= 0 && n < SmallNumbers) {
            int& held = smallNumbers_[static_cast<size_t>(n)];
            if (held == 0) {
                values_.push_back(value);
                held = static_cast<int>(values_.size());
            }
            return held - 1;
        }
    }
    if (lastValue_ >= 0 && alike(values_[static_cast<size_t>(lastValue_)], value))
        return lastValue_;
    const size_t h = hashOf(value);
    for (auto it = valuesByHash_.constFind(h); it != valuesByHash_.constEnd() && it.key() == h;
         ++it)
        if (alike(values_[static_cast<size_t>(*it)], value))
            return lastValue_ = *it;
    lastValue_ = static_cast<int>(values_.size());
    values_.push_back(value);
    valuesByHash_.insert(h, lastValue_);
    return lastValue_;
}

void RowWrites::add(int row, int field, const QVariant& value) {
    writes_.push_back({row, field, placeOf(value)});
}

void RowWrites::forget() {
    writes_.clear();
    values_.clear();
    valuesByHash_.clear();
    smallNumbers_.fill(0);
    lastValue_ = -1;
}

void RowWrites::writeTo(Table& table) {
    std::vector<Write> writes = std::move(writes_);
    std::vector<QVariant> values = std::move(values_);
    forget();
    if (writes.empty())
        return;
    // Each row's writes together, rows in order, a row's writes in the
    // order they were made: counted into place by row. A row the table
    // or field the table does not have is refused as the table refuses it.
    const int rowCount = table.rowCount();
    std::vector<size_t> next(static_cast<size_t>(rowCount) + 1, 0);
    for (const Write& w : writes) {
        if (w.row < 0 || w.row >= rowCount || w.field < 0 || w.field >= table.columnCount())
            table.value(w.row, w.field);
        ++next[static_cast<size_t>(w.row) + 1];
    }
    for (size_t r = 1; r < next.size(); ++r)
        next[r] += next[r - 1];
    std::vector<Write> byRow(writes.size());
    for (const Write& w : writes)
        byRow[next[static_cast<size_t>(w.row)]++] = w;
    writes.clear();
    // Each value as a column of each affinity stores it, made when first
    // needed, to tell the cells that already hold it.
    constexpr size_t affinities = static_cast<size_t>(Affinity::Real) + 1;
    std::vector<std::optional<QVariant>> stored(values.size() * affinities);
    std::vector<Table::HoldsMemo> memos(stored.size());
    const auto holdsAlready = [&](int row, int field, int value) {
        const Affinity affinity = table.columns()[static_cast<size_t>(field)].affinity;
        const size_t slot = static_cast<size_t>(value) * affinities + static_cast<size_t>(affinity);
        std::optional<QVariant>& s = stored[slot];
        if (!s)
            s = Table::normalise(affinity, values[static_cast<size_t>(value)]);
        return table.holdsStored(row, field, *s, memos[slot]);
    };
    // Each row's writes that change a cell, by field, a cell's last value
    // kept, one after another; rows whose writes are alike share a group.
    std::vector<FieldValues> cells;
    cells.reserve(byRow.size());
    struct Group {
        size_t first, count;
        std::vector<int> rows;
    };
    std::vector<Group> groups;
    QMultiHash<size_t, size_t> groupsByHash;
    for (size_t i = 0; i < byRow.size();) {
        const int row = byRow[i].row;
        size_t end = i;
        while (end < byRow.size() && byRow[end].row == row)
            ++end;
        // By field, a cell's writes in the order they were made (a row has
        // a few writes: sorted by insertion).
        for (size_t j = i + 1; j < end; ++j) {
            const Write w = byRow[j];
            size_t k = j;
            for (; k > i && byRow[k - 1].field > w.field; --k)
                byRow[k] = byRow[k - 1];
            byRow[k] = w;
        }
        const size_t first = cells.size();
        for (; i < end; ++i) {
            if (i + 1 < end && byRow[i + 1].field == byRow[i].field)
                continue;
            if (!holdsAlready(row, byRow[i].field, byRow[i].value))
                cells.emplace_back(byRow[i].field, byRow[i].value);
        }
        const size_t count = cells.size() - first;
        if (count == 0)
            continue;
        const FieldValues* begin = cells.data() + first;
        const size_t h = hashOf(begin, begin + count);
        bool placed = false;
        for (auto it = groupsByHash.constFind(h); it != groupsByHash.constEnd() && it.key() == h;
             ++it) {
            Group& g = groups[*it];
            if (g.count == count && std::equal(begin, begin + count, cells.data() + g.first)) {
                g.rows.push_back(row);
                cells.resize(first);
                placed = true;
                break;
            }
        }
        if (!placed) {
            groupsByHash.insert(h, groups.size());
            groups.push_back({first, count, {row}});
        }
    }
    std::vector<std::pair<int, QVariant>> written;
    for (const Group& g : groups) {
        written.clear();
        for (size_t c = g.first; c < g.first + g.count; ++c)
            written.emplace_back(cells[c].first, values[static_cast<size_t>(cells[c].second)]);
        table.setInRows(g.rows, written);
    }
}
