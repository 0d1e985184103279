#pragma once

#include <QTableView>

class ScheduleGridDelegate;
class ScheduleGridModel;
class Table;

// A schedule grid: the automatic or the manual schedule as the schedule
// table holds it, one row a time slot under the heading row, one column a
// court beside the time-slot labels. Cells are painted with the colours
// the highlighting gives them.
class ScheduleGrid : public QTableView {
    Q_OBJECT
public:
    explicit ScheduleGrid(QWidget* parent = nullptr);

    // Shows `rows` rows from the record `firstRecord` on (the heading row
    // first) and `columns` columns, each court column 1750 twips wide, the
    // label column 2000.
    void showRecords(const Table& table, int firstRecord, int rows, int columns);

    ScheduleGridModel* cells() const { return model_; }

private:
    ScheduleGridModel* model_;
    ScheduleGridDelegate* delegate_;
};
