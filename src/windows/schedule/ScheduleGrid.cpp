#include "windows/schedule/ScheduleGrid.h"

#include "ui/FormLayout.h"
#include "windows/schedule/ScheduleGridDelegate.h"
#include "windows/schedule/ScheduleGridModel.h"

#include <QHeaderView>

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
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(tw(255));
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
}

void ScheduleGrid::showRecords(const Table& table, int firstRecord, int rows, int columns) {
    model_->fill(table, firstRecord, rows, columns);
    horizontalHeader()->setDefaultSectionSize(tw(CourtColumnTwips));
    for (int c = 1; c < columns; ++c)
        setColumnWidth(c, tw(CourtColumnTwips));
    if (columns > 0)
        setColumnWidth(0, tw(LabelColumnTwips));
}
