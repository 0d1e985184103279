#include "platform/RowWrites.h"

#include "platform/Table.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <utility>

namespace {

using Values = std::vector<std::pair<int, QVariant>>;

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

bool alike(const Values& a, const Values& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].first != b[i].first || !alike(a[i].second, b[i].second))
            return false;
    return true;
}

size_t hashOf(const Values& values) {
    size_t h = values.size();
    for (const auto& [field, value] : values) {
        h = qHashMulti(h, field, value.typeId());
        if (value.typeId() == QMetaType::QString)
            h = qHashMulti(h, *static_cast<const QString*>(value.constData()));
        else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
            h = qHashMulti(h, value.toLongLong());
    }
    return h;
}

} // namespace

void RowWrites::add(int row, int field, const QVariant& value) {
    writes_.push_back({row, field, value});
}

void RowWrites::writeTo(Table& table) {
    std::vector<Write> writes = std::move(writes_);
    writes_.clear();
    // By row and field, a cell's writes in the order they were made.
    std::stable_sort(writes.begin(), writes.end(), [](const Write& a, const Write& b) {
        return a.row != b.row ? a.row < b.row : a.field < b.field;
    });
    struct Group {
        Values values;
        std::vector<int> rows;
    };
    std::vector<Group> groups;
    QMultiHash<size_t, size_t> groupsByHash;
    for (size_t i = 0; i < writes.size();) {
        const int row = writes[i].row;
        Values values;
        for (; i < writes.size() && writes[i].row == row; ++i) {
            if (!values.empty() && values.back().first == writes[i].field)
                values.back().second = std::move(writes[i].value);
            else
                values.emplace_back(writes[i].field, std::move(writes[i].value));
        }
        const size_t h = hashOf(values);
        bool placed = false;
        for (auto it = groupsByHash.constFind(h); it != groupsByHash.constEnd() && it.key() == h;
             ++it)
            if (alike(groups[*it].values, values)) {
                groups[*it].rows.push_back(row);
                placed = true;
                break;
            }
        if (!placed) {
            groupsByHash.insert(h, groups.size());
            groups.push_back({std::move(values), {row}});
        }
    }
    for (const Group& g : groups)
        table.setInRows(g.rows, g.values);
}
