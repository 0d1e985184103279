/*
 * Shows one row per event with its number, name and tick, on the grid supplied by EventTickPanel.
 * The constructor hands over the texts, headings and widths, and fill writes the rows.
 */
#include "windows/schedule/IndividualEventsPanel.h"

#include "windows/schedule/TickGrid.h"

IndividualEventsPanel::IndividualEventsPanel(QWidget* parent)
    : EventTickPanel(
          {QStringLiteral("Close Select Individual Events"),
           QStringLiteral("Left mouse click to select individual events, only events "
                          "not selected above are displayed."),
           {QStringLiteral("E No"), QStringLiteral("Event Name"), QStringLiteral("Select")},
           {540, 2940, 795},
           TickColumn,
           QStringLiteral("For selecting individual events.")},
          parent) {}

void IndividualEventsPanel::fill(const std::vector<EventSelection::EventRow>& rows) {
    // The rows have to exist before they are written.
    grid->resetRows(static_cast<int>(rows.size()));
    for (const EventSelection::EventRow& r : rows) {
        grid->setCellText(r.event, NumberColumn, r.number);
        grid->setCellText(r.event, NameColumn, r.name);
        grid->setTick(r.event, r.ticked);
        // Cell rows count from 1 and the view's rows from 0, so event 3 is written to row 3 and
        // hidden as row 2. The flag is set either way, so a row hidden earlier can show again.
        grid->setRowHidden(r.event - 1, r.coveredByCategory);
    }
}
