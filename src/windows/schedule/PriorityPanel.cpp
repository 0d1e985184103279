/*
 * Pairs chosen events with the priority the schedule table holds for them and puts them into a
 * tick grid. shownRows does the reading from the table and touches no widget; fill then writes the
 * finished rows to the grid and needs no table.
 */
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

std::vector<PriorityPanel::Shown>
PriorityPanel::shownRows(const std::vector<EventSelection::EventRow>& rows, const Table& sch) {
    std::vector<Shown> out;
    out.reserve(rows.size());
    for (const EventSelection::EventRow& r : rows)
        out.push_back({r, Priorities::numberText(sch, r.event), Priorities::holds(sch, r.event)});
    return out;
}

void PriorityPanel::fill(const std::vector<Shown>& rows) {
    // Painted once filled; the grid keeps the keyboard and its current row.
    grid->setUpdatesEnabled(false);
    grid->resetRows(static_cast<int>(rows.size()));
    // Each row is placed by its event number, not by its position in the list: event 3 fills grid
    // row 3, which is view row 2 for setRowHidden. Event numbers must therefore lie between 1 and
    // rows.size().
    for (const Shown& shown : rows) {
        const EventSelection::EventRow& r = shown.row;
        grid->setCellText(r.event, NumberColumn, r.number);
        grid->setCellText(r.event, NameColumn, r.name);
        grid->setCellText(r.event, PriorityColumn, shown.priority);
        grid->setTick(r.event, shown.ticked);
        grid->setRowHidden(r.event - 1, !r.offeredForPriority());
    }
    grid->setUpdatesEnabled(true);
}
