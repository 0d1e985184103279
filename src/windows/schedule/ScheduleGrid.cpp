/*
 * Shows a ScheduleGridModel as a table and reports the mouse in grid coordinates. The mouse
 * handlers turn a point into a Spot with spotAt and emit it as a signal, while pressedAt_ and
 * afterDoubleClick_ carry what the release needs to tell a click from a drag or the end of a
 * double-click. Layout asked for while the grid is hidden is noted in geometriesDue_ and done when
 * it shows.
 */
#include "windows/schedule/ScheduleGrid.h"

#include "ui/FormLayout.h"
#include "windows/schedule/ScheduleGridDelegate.h"
#include "windows/schedule/ScheduleGridModel.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QMouseEvent>

using FormLayout::tw;

namespace {
constexpr int LabelColumnTwips = 2000;
constexpr int CourtColumnTwips = 1750;
} // namespace

ScheduleGrid::ScheduleGrid(QWidget* parent)
    : QTableView(parent), model_(new ScheduleGridModel(this)),
      delegate_(new ScheduleGridDelegate(this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    // Tab leaves the grid for the next control, as from every control; the
    // arrow keys move among its cells.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(tw(255));
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // Without tracking, moves arrive only while a button is held, and hovered would miss plain
    // hovering.
    setMouseTracking(true);
}

void ScheduleGrid::showRecords(const Table& table, int firstRecord, int rows, int columns) {
    // Filled first, since sizeColumns takes the number of columns from the model.
    model_->fill(table, firstRecord, rows, columns);
    sizeColumns(LabelColumnTwips, CourtColumnTwips);
}

void ScheduleGrid::sizeColumns(int labelTwips, int courtTwips) {
    const int columns = model_->gridColumns();
    horizontalHeader()->setDefaultSectionSize(tw(courtTwips));
    for (int c = 1; c < columns; ++c)
        setColumnWidth(c, tw(courtTwips));
    if (columns > 0)
        setColumnWidth(0, tw(labelTwips));
}

void ScheduleGrid::updateGeometries() {
    if (!isVisible()) {
        geometriesDue_ = true;
        return;
    }
    geometriesDue_ = false;
    QTableView::updateGeometries();
}

void ScheduleGrid::showEvent(QShowEvent* event) {
    // Qt marks a widget visible before it sends the show event, so the call gets past the
    // visibility test this time.
    if (geometriesDue_)
        updateGeometries();
    QTableView::showEvent(event);
}

void ScheduleGrid::focusInEvent(QFocusEvent* event) {
    // A mouse press chooses its own cell, so only other ways of arriving need one. NoUpdate makes
    // the cell current without selecting it.
    if (!currentIndex().isValid() && event->reason() != Qt::MouseFocusReason)
        if (const QModelIndex first = model_->cellIndex(1, 0); first.isValid())
            selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    QTableView::focusInEvent(event);
}

ScheduleGrid::Spot ScheduleGrid::spotAt(const QPoint& pos) const {
    Spot s;
    s.column = pos.x() < 0 ? -1 : columnAt(pos.x());
    if (pos.y() < 0)
        s.row = 0;
    else {
        const int row = rowAt(pos.y());
        // The view counts from 0 below the heading, so its row 4 is grid row 5. The -1 past the
        // last row is kept, as adding 1 would turn it into the heading row.
        s.row = row < 0 ? -1 : row + 1;
    }
    return s;
}

ScheduleGrid::Spot ScheduleGrid::spotAtGlobal(const QPoint& globalPos) const {
    const QPoint pos = viewport()->mapFromGlobal(globalPos);
    // The viewport leaves out the header, so a point over the heading row gives -1 for both, not
    // row 0.
    if (!viewport()->rect().contains(pos))
        return {};
    return spotAt(pos);
}

QPoint ScheduleGrid::centreOf(int row, int column) const {
    return visualRect(model_->cellIndex(row, column)).center();
}

void ScheduleGrid::showCell(int row, int column) {
    const QModelIndex cell = model_->cellIndex(row, column);
    if (!cell.isValid())
        return;
    // The whole cell must be in sight; one cut off at an edge is scrolled too.
    if (!viewport()->rect().contains(visualRect(cell)))
        scrollTo(cell, QAbstractItemView::PositionAtTop);
}

void ScheduleGrid::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    afterDoubleClick_ = false;
    pressedAt_ = spotAt(event->position().toPoint());
    emit pressed(event->button(), pressedAt_);
}

void ScheduleGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    const Spot at = spotAt(event->position().toPoint());
    emit released(event->button(), at);
    // The release that ends a double-click is no click of its own.
    const bool afterDouble = afterDoubleClick_;
    afterDoubleClick_ = false;
    // Press and release must hit the same cell. Two spots past the last row match as well, so
    // clicked can carry -1.
    if (!afterDouble && event->button() == Qt::LeftButton && at.row == pressedAt_.row &&
        at.column == pressedAt_.column)
        emit clicked(at);
}

void ScheduleGrid::mouseMoveEvent(QMouseEvent* event) {
    // The grid itself keeps no drag selection: the press and the release
    // tell the move.
    const Spot at = spotAt(event->position().toPoint());
    // The current cell follows the mouse, but stays where it is while the left button is held.
    if (at.row > 0 && at.column >= 0 && !(event->buttons() & Qt::LeftButton))
        setCurrentIndex(model_->cellIndex(at.row, at.column));
    emit hovered(event->buttons(), at);
}

void ScheduleGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    afterDoubleClick_ = true;
    emit doubleClicked(spotAt(event->position().toPoint()));
}
