#pragma once

#include <QHash>
#include <QVariant>
#include <array>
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
    // Writes every gathered cell and forgets them. A cell already holding
    // its value as the table stores it is left out, so that only the rows
    // with a cell to change are written.
    void writeTo(Table& table);

private:
    // A write names its value by its place among the values given, each
    // value held once: most writes of a whole-tournament action carry one
    // of a few codes.
    struct Write {
        int row;
        int field;
        int value;
    };
    int placeOf(const QVariant& value);
    void forget();

    std::vector<Write> writes_;
    std::vector<QVariant> values_;
    QMultiHash<size_t, int> valuesByHash_;
    // One more than the place of each small whole number (an int) given, 0
    // for one not given.
    static constexpr int SmallNumbers = 16;
    std::array<int, SmallNumbers> smallNumbers_{};
    int lastValue_ = -1;
};
