#include "platform/RowWrites.h"

#include "platform/Table.h"

#include <algorithm>
#include <cstring>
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
    lastValue_ = -1;
}

void RowWrites::writeTo(Table& table) {
    std::vector<Write> writes = std::move(writes_);
    std::vector<QVariant> values = std::move(values_);
    forget();
    // By row and field, a cell's writes in the order they were made.
    std::stable_sort(writes.begin(), writes.end(), [](const Write& a, const Write& b) {
        return a.row != b.row ? a.row < b.row : a.field < b.field;
    });
    // Each row's writes, a cell's last value kept, one after another; rows
    // whose writes are alike share a group.
    std::vector<FieldValues> cells;
    cells.reserve(writes.size());
    struct Group {
        size_t first, count;
        std::vector<int> rows;
    };
    std::vector<Group> groups;
    QMultiHash<size_t, size_t> groupsByHash;
    for (size_t i = 0; i < writes.size();) {
        const int row = writes[i].row;
        const size_t first = cells.size();
        for (; i < writes.size() && writes[i].row == row; ++i) {
            if (cells.size() > first && cells.back().first == writes[i].field)
                cells.back().second = writes[i].value;
            else
                cells.emplace_back(writes[i].field, writes[i].value);
        }
        const FieldValues* begin = cells.data() + first;
        const size_t count = cells.size() - first;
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
