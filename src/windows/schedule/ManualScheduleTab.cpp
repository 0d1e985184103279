#include "windows/schedule/ManualScheduleTab.h"

#include "ui/DropCombo.h"
#include "ui/FormLayout.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

using namespace FormLayout;

ManualScheduleTab::ManualScheduleTab(QWidget* parent) : ScheduleGridTab(parent) {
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
}

void ManualScheduleTab::showManualRows(int rows) {
    const QSignalBlocker quiet(manualRowsBox);
    manualRowsBox->setValue(rows);
}
