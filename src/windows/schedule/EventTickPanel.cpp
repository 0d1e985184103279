#include "windows/schedule/EventTickPanel.h"

#include "ui/EscapeKey.h"
#include "ui/FormLayout.h"
#include "ui/TabStops.h"
#include "ui/WidgetColours.h"
#include "windows/schedule/TickGrid.h"

#include <QPushButton>

using namespace FormLayout;

EventTickPanel::EventTickPanel(const Design& design, QWidget* parent) : QFrame(parent) {
    // Tab passes over what the panel covers while it shows.
    TabStops::covers(this);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    WidgetColours::setBackColour(this, 0xF2FFFF);
    closeButton = button(this, design.buttonCaption, 120, 120, 5400, 420, design.buttonTip);
    grid = new TickGrid(design.titles, design.widths, design.tickColumn, this);
    grid->setToolTip(design.gridTip);
    place(grid, 60, 660, 5520, 7500);
    EscapeKey::cancels(this, closeButton);
    hide();
}

void EventTickPanel::open() {
    show();
    raise();
    grid->raise();
    grid->goToFirstRow();
    keyboard_.take(grid);
}

void EventTickPanel::setVisible(bool visible) {
    // Hidden with the keyboard, the panel would hand it on to the next
    // control in line: a category box it covered, one Space from a change.
    if (!visible && isVisible())
        keyboard_.giveBack();
    QFrame::setVisible(visible);
}
