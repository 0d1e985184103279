#pragma once

#include <QTableView>

class ScheduleGridDelegate;
class ScheduleGridModel;
class Table;

// A schedule grid: the automatic or the manual schedule as the schedule
// table holds it, one row a time slot under the heading row, one column a
// court beside the time-slot labels. Cells are painted with the colours
// the highlighting gives them. The mouse is told in grid rows and columns:
// row 0 the heading row, column 0 the time-slot labels, -1 past the last
// row or column.
class ScheduleGrid : public QTableView {
    Q_OBJECT
public:
    explicit ScheduleGrid(QWidget* parent = nullptr);

    // Shows `rows` rows from the record `firstRecord` on (the heading row
    // first) and `columns` columns, each court column 1750 twips wide, the
    // label column 2000.
    void showRecords(const Table& table, int firstRecord, int rows, int columns);
    // Sizes the columns of a grid filled otherwise: each `width` twips.
    void sizeColumns(int labelTwips, int courtTwips);

    ScheduleGridModel* cells() const { return model_; }

    struct Spot {
        int row = -1;
        int column = -1;
    };
    // The grid cell under a point of the viewport.
    Spot spotAt(const QPoint& viewportPos) const;
    // The grid cell under a point of the screen; both -1 when the point is
    // not over the grid's cells at all (outside it, or on its heading row
    // when `headingCounts` is false).
    Spot spotAtGlobal(const QPoint& globalPos) const;
    // The centre of a grid cell in the viewport (row from 1).
    QPoint centreOf(int row, int column) const;
    // Scrolls a grid cell (row from 1) into sight, at the top of the view
    // when it lies out of sight; a cell in sight leaves the grid where it is.
    void showCell(int row, int column);

signals:
    void pressed(Qt::MouseButton button, ScheduleGrid::Spot at);
    void released(Qt::MouseButton button, ScheduleGrid::Spot at);
    void hovered(Qt::MouseButtons buttons, ScheduleGrid::Spot at);
    void clicked(ScheduleGrid::Spot at);
    void doubleClicked(ScheduleGrid::Spot at);

protected:
    // A grid out of sight (its tab not in front) lays out its heading row
    // and scroll bars when it shows, rather than at each fill.
    void updateGeometries() override;
    void showEvent(QShowEvent* event) override;
    // The keyboard arriving finds a cell to show and move from.
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ScheduleGridModel* model_;
    ScheduleGridDelegate* delegate_;
    Spot pressedAt_;
    bool afterDoubleClick_ = false;
    bool geometriesDue_ = false;
};
