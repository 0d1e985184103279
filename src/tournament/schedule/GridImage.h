#pragma once

#include <QString>
#include <QVariant>
#include <vector>

class Table;

// The records of one schedule grid (its heading record, then its time
// slots) copied from the schedule table, changed in memory and written
// back with one write per changed record.
class GridImage {
public:
    GridImage(const Table& table, int firstRecord, int records);

    int records() const { return static_cast<int>(rows_.size()); }
    const QVariant& value(int record, int field) const;
    bool isEmpty(int record, int field) const;
    void set(int record, int field, const QVariant& value);

    // The heading record: "Day & Time", "Event/Match 1" to "Event/Match 100".
    void writeHeading();
    // Every slot record's cells and labels emptied (a cell pair where either
    // field holds something); every record's row mark 0.
    void emptySlots();
    // Every record's row mark 0.
    void clearRowMarks();
    // The labels of the slots from slot 1.
    void label(const std::vector<QString>& labels);

    // Writes the changed records.
    void write(Table& table);

private:
    int first_;
    std::vector<std::vector<QVariant>> rows_;
    std::vector<bool> changed_;
};
