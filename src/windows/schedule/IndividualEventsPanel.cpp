#include "windows/schedule/IndividualEventsPanel.h"

#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"
#include "windows/schedule/TickGrid.h"

#include <QPushButton>

using namespace FormLayout;

namespace {
const QString kButtonTip = QStringLiteral(
    "Left mouse click to select individual events, only events not selected above are "
    "displayed.");
} // namespace

IndividualEventsPanel::IndividualEventsPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    WidgetColours::setBackColour(this, 0xF2FFFF);
    closeButton = button(this, QStringLiteral("Close Select Individual Events"), 120, 120, 5400,
                         420, kButtonTip);
    grid = new TickGrid(
        {QStringLiteral("E No"), QStringLiteral("Event Name"), QStringLiteral("Select")},
        {540, 2940, 795}, TickColumn, this);
    grid->setToolTip(QStringLiteral("For selecting individual events."));
    place(grid, 120, 660, 5400, 7500);
    hide();
}

void IndividualEventsPanel::fill(const std::vector<EventSelection::EventRow>& rows) {
    grid->resetRows(static_cast<int>(rows.size()));
    for (const EventSelection::EventRow& r : rows) {
        grid->setCellText(r.event, NumberColumn, r.number);
        grid->setCellText(r.event, NameColumn, r.name);
        grid->setTick(r.event, r.ticked);
        grid->setRowHidden(r.event - 1, r.coveredByCategory);
    }
}

void IndividualEventsPanel::open() {
    show();
    raise();
}
