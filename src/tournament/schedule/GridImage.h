#pragma once

#include <QString>
#include <QVariant>
#include <vector>

class Table;

// A block of records of the schedule table (a grid's heading record and its
// time slots, or a list) as the table holds them, changed in memory and written
// back with one write per record that ends up changed. A record is copied
// from the table only when a value set into it differs from what it holds,
// and written back only when some value still differs at the end.
class GridImage {
public:
    GridImage(const Table& table, int firstRecord, int records);

    int records() const { return count_; }
    const QVariant& value(int record, int field) const;
    bool isEmpty(int record, int field) const;
    // Sets the value as the table would store it.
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

    // Writes the records that differ from the table (which must be the
    // table the image was made from, unchanged since).
    void write(Table& table);

private:
    void check(int record, int field) const;
    // Whether a copied record still differs from the table in a field set.
    bool differs(int record) const;

    const Table& table_;
    int first_;
    int count_;
    int fields_;
    // A record's values, copied at its first change; empty until then.
    std::vector<std::vector<QVariant>> rows_;
    // For a copied record, the fields set since it was copied.
    std::vector<std::vector<bool>> set_;
};
