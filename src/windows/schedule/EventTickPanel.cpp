/*
 * Builds a framed panel, a button above a tick grid, from the texts and widths of a Design, and
 * stays hidden until open shows it. The button's clicks and the grid are handed to OverlayPanel as
 * its way to cancel and its first control.
 */
#include "windows/schedule/EventTickPanel.h"

#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"
#include "windows/schedule/TickGrid.h"

#include <QPushButton>

using namespace FormLayout;

EventTickPanel::EventTickPanel(const Design& design, QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    WidgetColours::setBackColour(this, 0xF2FFFF);
    closeButton = button(this, design.buttonCaption, 120, 120, 5400, 420, design.buttonTip);
    grid = new TickGrid(design.titles, design.widths, design.tickColumn, this);
    grid->setToolTip(design.gridTip);
    place(grid, 60, 660, 5520, 7500);
    new OverlayPanel(this, {.cancel = OverlayPanel::clicks(closeButton),
                            .first = [this] { return static_cast<QWidget*>(grid); }});
    hide();
}

void EventTickPanel::open() {
    show();
    raise();
    // The raise before this lifts the panel among its siblings; this one lifts the grid among the
    // panel's own children.
    grid->raise();
    grid->goToFirstRow();
}
