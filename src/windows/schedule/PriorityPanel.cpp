#include "windows/schedule/PriorityPanel.h"

#include "tournament/schedule/Priorities.h"
#include "windows/schedule/TickGrid.h"

PriorityPanel::PriorityPanel(QWidget* parent)
    : EventTickPanel(
          {QStringLiteral("Finish Priority Select"),
           QStringLiteral(
               "Clears all priority selected if first entered and fixes priority iwhen closed."),
           {QStringLiteral("E No"), QStringLiteral("Event Name"), QStringLiteral("P No"),
            QStringLiteral("Select")},
           {570, 2940, 570, 795},
           TickColumn,
           QStringLiteral(
               "Select the priority for events to be played from first to last if required.")},
          parent) {}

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
