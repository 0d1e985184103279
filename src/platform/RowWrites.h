#pragma once

#include <QVariant>
#include <vector>

class Table;

// Cell writes gathered in any order and written together: the rows that
// take the same values into the same fields share one statement
// (Table::setInRows). The way to write many cells of a wide table, where a
// statement per cell would rewrite a row for each. Reads of the table see
// the cells unchanged until the writes are made.
class RowWrites {
public:
    // A cell written twice takes its last value.
    void add(int row, int field, const QVariant& value);
    bool isEmpty() const { return writes_.empty(); }
    // Writes every gathered cell and forgets them.
    void writeTo(Table& table);

private:
    struct Write {
        int row;
        int field;
        QVariant value;
    };
    std::vector<Write> writes_;
};
