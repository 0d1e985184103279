#include "windows/schedule/ScheduleGridTab.h"

#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "windows/schedule/ScheduleGrid.h"

#include <QLabel>
#include <algorithm>

using namespace FormLayout;

namespace {
constexpr int GridTop = 900;
} // namespace

ScheduleGridTab::ScheduleGridTab(QWidget* parent) : QWidget(parent) {
    highlightList = combo(this, 120, 510, 4200);
    multiHighlightList = combo(this, 120, 510, 4200);
    multiHighlightList->hide();
    highlightInfo = label(this, QString(), 4440, 510, 4200);
    multiHighlightInfo = label(this, QString(), 8760, 510, 4200);
    grid = new ScheduleGrid(this);
    place(grid, 120, GridTop, 19560, 7800);
}

void ScheduleGridTab::showMultiEventList(bool multi) {
    multiHighlightList->setVisible(multi);
    highlightList->setVisible(!multi);
    (multi ? multiHighlightList : highlightList)->raise();
}

void ScheduleGridTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    grid->setGeometry(tw(120), tw(GridTop), std::max(width() - tw(240), tw(2000)),
                      std::max(height() - tw(GridTop) - tw(120), tw(1000)));
}
