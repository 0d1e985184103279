#include "tournament/schedule/GridImage.h"

#include "platform/Cell.h"
#include "platform/DbError.h"
#include "platform/Table.h"
#include "tournament/schedule/ClockText.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

namespace {
const QVariant kEmpty = QVariant(QStringLiteral(""));
} // namespace

GridImage::GridImage(const Table& table, int firstRecord, int records) : first_(firstRecord) {
    const int last = std::min(firstRecord + records, table.rowCount());
    for (int r = firstRecord; r < last; ++r)
        rows_.push_back(table.rowValues(r));
    changed_.assign(rows_.size(), false);
}

const QVariant& GridImage::value(int record, int field) const {
    if (record < 0 || record >= records() || field < 0 ||
        field >= static_cast<int>(rows_[static_cast<size_t>(record)].size()))
        throw DbError(QStringLiteral("Record %1 of a schedule grid has no field %2.")
                          .arg(first_ + record)
                          .arg(field));
    return rows_[static_cast<size_t>(record)][static_cast<size_t>(field)];
}

bool GridImage::isEmpty(int record, int field) const {
    return Cell::isEmpty(value(record, field));
}

void GridImage::set(int record, int field, const QVariant& v) {
    value(record, field);
    QVariant& cell = rows_[static_cast<size_t>(record)][static_cast<size_t>(field)];
    if (cell.isNull() == v.isNull() &&
        (cell.isNull() || (cell.typeId() == v.typeId() && cell == v)))
        return;
    cell = v;
    changed_[static_cast<size_t>(record)] = true;
}

void GridImage::writeHeading() {
    if (records() == 0)
        return;
    for (int f = 0; f < ClockText::HeadingFields; ++f)
        set(0, f, ClockText::headingText(f));
}

void GridImage::emptySlots() {
    for (int r = 1; r < records(); ++r)
        for (int c = 0; c <= 100; ++c)
            if (!isEmpty(r, c) || !isEmpty(r, c + 120)) {
                set(r, c, kEmpty);
                set(r, c + 120, kEmpty);
            }
    clearRowMarks();
}

void GridImage::clearRowMarks() {
    for (int r = 0; r < records(); ++r)
        set(r, SC::RowMark, 0);
}

void GridImage::label(const std::vector<QString>& labels) {
    for (size_t i = 0; i < labels.size() && static_cast<int>(i) + 1 < records(); ++i)
        set(static_cast<int>(i) + 1, SC::DayAndTime, labels[i]);
}

void GridImage::write(Table& table) {
    std::vector<std::pair<int, const std::vector<QVariant>*>> changed;
    for (size_t r = 0; r < rows_.size(); ++r)
        if (changed_[r])
            changed.emplace_back(first_ + static_cast<int>(r), &rows_[r]);
    table.setRows(changed);
    changed_.assign(rows_.size(), false);
}
