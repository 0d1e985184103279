#include "platform/RowWrites.h"

#include "platform/Table.h"

#include <QHash>
#include <optional>

namespace {

// What tells one row's writes from another's: each field with its value's
// type and exact content; none for a value of another type (written apart).
std::optional<QString> likeness(const std::vector<std::pair<int, QVariant>>& writes) {
    QString key;
    for (const auto& [field, value] : writes) {
        QString content;
        if (value.isNull() || !value.isValid()) {
            content = QStringLiteral("-");
        } else {
            switch (value.typeId()) {
            case QMetaType::QString:
            case QMetaType::Int:
            case QMetaType::LongLong:
                content = value.toString();
                break;
            case QMetaType::Double:
                content = QString::number(value.toDouble(), 'g', 17);
                break;
            default:
                return std::nullopt;
            }
        }
        key += QString::number(field) + QLatin1Char(':') + QString::number(value.typeId()) +
               QLatin1Char(':') + QString::number(content.size()) + QLatin1Char(':') + content;
    }
    return key;
}

} // namespace

void RowWrites::add(int row, int field, const QVariant& value) {
    rows_[row][field] = value;
}

void RowWrites::writeTo(Table& table) {
    auto rows = std::move(rows_);
    rows_.clear();
    struct Group {
        std::vector<std::pair<int, QVariant>> writes;
        std::vector<int> rows;
    };
    std::vector<Group> groups;
    QHash<QString, size_t> groupOf;
    for (const auto& [row, fields] : rows) {
        std::vector<std::pair<int, QVariant>> writes(fields.begin(), fields.end());
        const std::optional<QString> key = likeness(writes);
        if (!key) {
            groups.push_back({std::move(writes), {row}});
            continue;
        }
        const auto found = groupOf.constFind(*key);
        if (found != groupOf.constEnd()) {
            groups[*found].rows.push_back(row);
            continue;
        }
        groupOf.insert(*key, groups.size());
        groups.push_back({std::move(writes), {row}});
    }
    for (const Group& g : groups)
        table.setInRows(g.rows, g.writes);
}
