#include "windows/schedule/PriorityPanel.h"

#include "tournament/schedule/Priorities.h"
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"
#include "windows/schedule/TickGrid.h"

#include <QPushButton>

using namespace FormLayout;

PriorityPanel::PriorityPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    WidgetColours::setBackColour(this, 0xF2FFFF);
    finishButton = button(
        this, QStringLiteral("Finish Priority Select"), 120, 120, 5400, 420,
        QStringLiteral(
            "Clears all priority selected if first entered and fixes priority iwhen closed."));
    grid = new TickGrid({QStringLiteral("E No"), QStringLiteral("Event Name"),
                         QStringLiteral("P No"), QStringLiteral("Select")},
                        {570, 2940, 570, 795}, TickColumn, this);
    grid->setToolTip(QStringLiteral(
        "Select the priority for events to be played from first to last if required."));
    place(grid, 60, 660, 5520, 7500);
    hide();
}

void PriorityPanel::fill(const std::vector<EventSelection::EventRow>& rows, const Table& sch) {
    grid->hide();
    grid->resetRows(static_cast<int>(rows.size()));
    for (const EventSelection::EventRow& r : rows) {
        grid->setCellText(r.event, NumberColumn, r.number);
        grid->setCellText(r.event, NameColumn, r.name);
        grid->setCellText(r.event, PriorityColumn, Priorities::numberText(sch, r.event));
        grid->setTick(r.event, Priorities::holds(sch, r.event));
        grid->setRowHidden(r.event - 1, !r.offeredForPriority());
    }
    grid->show();
}

void PriorityPanel::open() {
    show();
    raise();
    grid->raise();
}
