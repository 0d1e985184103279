#include "windows/schedule/ManualScheduleTab.h"

#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "windows/schedule/ScheduleGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using namespace FormLayout;

namespace {
constexpr int GridTop = 900;
} // namespace

ManualScheduleTab::ManualScheduleTab(QWidget* parent) : QWidget(parent) {
    clearButton = button(this, QStringLiteral("CLEAR"), 120, 60, 1500, 375);
    manualRowsBox = new QSpinBox(this);
    manualRowsBox->setRange(1, 300);
    // The manual grid's set-up changes the number of slots; until then it
    // only shows it.
    manualRowsBox->setReadOnly(true);
    manualRowsBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    place(manualRowsBox, 1800, 60, 900, 375);
    eventChoice = combo(this, 2880, 90, 3000);
    multiEventBox = new QCheckBox(QStringLiteral("List Players in Multi Events Only"), this);
    multiEventBox->setToolTip(
        QStringLiteral("For selecting to show players in multible events only."));
    place(multiEventBox, 10200, 90, 3540, 315);

    highlightList = combo(this, 120, 510, 4200);
    multiHighlightList = combo(this, 120, 510, 4200);
    multiHighlightList->hide();
    highlightInfo = label(this, QString(), 4440, 510, 4200);
    multiHighlightInfo = label(this, QString(), 8760, 510, 4200);

    grid = new ScheduleGrid(this);
    place(grid, 120, GridTop, 19560, 7800);
}

void ManualScheduleTab::showMultiEventList(bool multi) {
    multiHighlightList->setVisible(multi);
    highlightList->setVisible(!multi);
    (multi ? multiHighlightList : highlightList)->raise();
}

void ManualScheduleTab::showManualRows(int rows) {
    const QSignalBlocker quiet(manualRowsBox);
    manualRowsBox->setValue(rows);
}

void ManualScheduleTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    grid->setGeometry(tw(120), tw(GridTop), std::max(width() - tw(240), tw(2000)),
                      std::max(height() - tw(GridTop) - tw(120), tw(1000)));
}
