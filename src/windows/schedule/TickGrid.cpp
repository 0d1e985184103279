/*
 * Shows a table with one row per event and a single column of ticks. Events count from 1 and rows
 * from 0, so event 5 sits in row 4. The rows must be made by resetRows before they are filled,
 * since the setters pass over a missing cell. Mouse clicks and the keys ListKeys picks out both
 * end in onCellClicked, which flips the tick and then emits tickClicked.
 */
#include "windows/schedule/TickGrid.h"

#include "ui/FormLayout.h"
#include "ui/ListKeys.h"

#include <QHeaderView>
#include <QKeyEvent>

using FormLayout::tw;

TickGrid::TickGrid(const QStringList& titles, const std::vector<int>& widths, int tickColumn,
                   QWidget* parent)
    : QTableWidget(parent), tickColumn_(tickColumn) {
    // Tab leaves the grid for the next control, as from every control.
    setTabKeyNavigation(false);
    setColumnCount(static_cast<int>(titles.size()));
    setHorizontalHeaderLabels(titles);
    // Stops at the shorter list; a column without a given width keeps Qt's default.
    for (int c = 0; c < columnCount() && c < static_cast<int>(widths.size()); ++c)
        setColumnWidth(c, tw(widths[static_cast<size_t>(c)]));
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTableWidget::cellClicked, this, &TickGrid::onCellClicked);
}

void TickGrid::resetRows(int events) {
    setRowCount(events);
    for (int r = 0; r < events; ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* cell = item(r, c);
            if (!cell) {
                cell = new QTableWidgetItem;
                // Without Qt::ItemIsUserCheckable Qt never flips the tick itself; with it, a click
                // on the box would be flipped again by onCellClicked.
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                if (c == tickColumn_)
                    cell->setTextAlignment(Qt::AlignCenter);
                setItem(r, c, cell);
            }
            cell->setText(QString());
            if (c == tickColumn_)
                cell->setCheckState(Qt::Unchecked);
        }
        // Cells and rows are reused, so a row hidden earlier would otherwise stay hidden.
        setRowHidden(r, false);
    }
}

void TickGrid::setCellText(int event, int column, const QString& text) {
    if (QTableWidgetItem* cell = item(event - 1, column))
        cell->setText(text);
}

QString TickGrid::cellText(int event, int column) const {
    const QTableWidgetItem* cell = item(event - 1, column);
    return cell ? cell->text() : QString();
}

// Emits no tickClicked, so ticks can be filled in without setting off the click handlers.
void TickGrid::setTick(int event, bool ticked) {
    if (QTableWidgetItem* cell = item(event - 1, tickColumn_))
        cell->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

bool TickGrid::isTicked(int event) const {
    const QTableWidgetItem* cell = item(event - 1, tickColumn_);
    return cell && cell->checkState() == Qt::Checked;
}

void TickGrid::onCellClicked(int row, int column) {
    if (column != tickColumn_ || row < 0 || isRowHidden(row))
        return;
    setTick(row + 1, !isTicked(row + 1));
    emit tickClicked(row + 1);
}

// With every row hidden or none present, the current cell stays as it was.
void TickGrid::goToFirstRow() {
    for (int r = 0; r < rowCount(); ++r)
        if (!isRowHidden(r)) {
            setCurrentCell(r, tickColumn_);
            return;
        }
}

void TickGrid::keyPressEvent(QKeyEvent* event) {
    if (!ListKeys::clicks(event)) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // The key works the current row's tick as a click on it does.
    if (currentRow() >= 0)
        onCellClicked(currentRow(), tickColumn_);
    // Accepted even with no current row, so the key does not travel on to the parent widget.
    event->accept();
}
