/*
 * Builds one sheet's frame and hands it to three helpers that put their controls on it. It starts
 * hidden at the corner of its parent; DrawArea::showSheets() gives it its place and shows it.
 */
#include "draws/RoundRobinSheetPanel.h"

#include "draws/GameSetBoxes.h"
#include "draws/OrderOfPlayBoxes.h"
#include "draws/SheetButtons.h"
#include "platform/FormLayout.h"
#include "platform/WidgetColours.h"

RoundRobinSheetPanel::RoundRobinSheetPanel(App& app, int sheet, std::function<int()> shownEvent,
                                           QWidget* parent)
    : QFrame(parent), sheet_(sheet) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    WidgetColours::setBackColour(this, 0x00FDFEF1);
    FormLayout::place(this, 0, 0, WidthTwips, HeightTwips);
    // The move empties shownEvent, so nothing below may call it.
    gameSet = new GameSetBoxes(app, sheet, std::move(shownEvent), this);
    buttons = new SheetButtons(this);
    orderOfPlay = new OrderOfPlayBoxes(this);
    hide();
}
