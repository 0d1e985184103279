/*
 * Buffers changes to a run of table records so that only records that really changed are written.
 * Reads go to the table until a record is first changed; from then on they come from a full copy
 * of it. The methods that fill in headings, labels and marks all go through set, which decides
 * whether a copy is needed. The final write compares the copies with the table, hands over the
 * changed ones in one call and drops them all. The image holds a reference, so the table must
 * outlive it.
 */
#include "tournament/schedule/GridImage.h"

#include "platform/Cell.h"
#include "platform/DbError.h"
#include "platform/Table.h"
#include "tournament/store/ClockText.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <algorithm>

namespace {
const QVariant kEmpty = QVariant(QStringLiteral(""));

// Whether two values are stored alike: the same type and value, or both
// without a value.
bool same(const QVariant& a, const QVariant& b) {
    if (a.isNull() != b.isNull())
        return false;
    // The types are compared too, because an integer 1 and a double 1.0 count as equal QVariants
    // but are not stored alike.
    return a.isNull() || (a.typeId() == b.typeId() && a == b);
}
} // namespace

// The block is cut at the table's end: from record 10, 5 records of a 12-row table leave 2. A
// start past the end leaves 0.
GridImage::GridImage(const Table& table, int firstRecord, int records)
    : table_(table), first_(firstRecord),
      count_(std::max(0, std::min(firstRecord + records, table.rowCount()) - firstRecord)),
      fields_(table.columnCount()) {
    rows_.resize(static_cast<size_t>(count_));
    set_.resize(static_cast<size_t>(count_));
}

void GridImage::check(int record, int field) const {
    if (record < 0 || record >= count_ || field < 0 || field >= fields_)
        throw DbError(QStringLiteral("Record %1 of a schedule grid has no field %2.")
                          .arg(first_ + record)
                          .arg(field));
}

const QVariant& GridImage::value(int record, int field) const {
    check(record, field);
    const std::vector<QVariant>& row = rows_[static_cast<size_t>(record)];
    if (row.empty())
        return table_.value(first_ + record, field);
    return row[static_cast<size_t>(field)];
}

bool GridImage::isEmpty(int record, int field) const {
    check(record, field);
    const std::vector<QVariant>& row = rows_[static_cast<size_t>(record)];
    // A record not copied is read from the table without its values.
    if (row.empty())
        return table_.isEmpty(first_ + record, field);
    return Cell::isEmpty(row[static_cast<size_t>(field)]);
}

void GridImage::set(int record, int field, const QVariant& v) {
    check(record, field);
    // Normalising first lets the comparison see the value as it would be stored, so a difference
    // in form alone causes no copy.
    const QVariant stored =
        Table::normalise(table_.columns()[static_cast<size_t>(field)].affinity, v);
    if (same(value(record, field), stored))
        return;
    const size_t r = static_cast<size_t>(record);
    if (rows_[r].empty()) {
        rows_[r] = table_.rowValues(first_ + record);
        set_[r].assign(static_cast<size_t>(fields_), false);
    }
    rows_[r][static_cast<size_t>(field)] = stored;
    set_[r][static_cast<size_t>(field)] = true;
}

void GridImage::writeHeading() {
    if (records() == 0)
        return;
    for (int f = 0; f < ClockText::HeadingFields; ++f)
        set(0, f, ClockText::headingText(f));
}

void GridImage::emptySlots() {
    // Starts at 1 to keep the heading record's texts; the row marks cleared afterwards include the
    // heading's.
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
    // The first label goes to record 1, below the heading; labels beyond the last record are
    // dropped.
    for (size_t i = 0; i < labels.size() && static_cast<int>(i) + 1 < records(); ++i)
        set(static_cast<int>(i) + 1, SC::DayAndTime, labels[i]);
}

bool GridImage::differs(int record) const {
    const size_t r = static_cast<size_t>(record);
    if (rows_[r].empty())
        return false;
    // Only fields set since the copy are compared. One set to something else and then back to the
    // table's value counts as unchanged.
    for (int f = 0; f < fields_; ++f)
        if (set_[r][static_cast<size_t>(f)] &&
            !same(rows_[r][static_cast<size_t>(f)], table_.value(first_ + record, f)))
            return true;
    return false;
}

void GridImage::write(Table& table) {
    std::vector<std::pair<int, const std::vector<QVariant>*>> changed;
    // The list points into rows_, so the copies may be cleared only after setRows has returned.
    for (int r = 0; r < count_; ++r)
        if (differs(r))
            changed.emplace_back(first_ + r, &rows_[static_cast<size_t>(r)]);
    table.setRows(changed);
    for (int r = 0; r < count_; ++r) {
        rows_[static_cast<size_t>(r)].clear();
        set_[static_cast<size_t>(r)].clear();
    }
}
