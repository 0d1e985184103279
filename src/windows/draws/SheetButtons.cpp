/*
 * Places a sheet's five push buttons at fixed positions on the panel it is given, which is also
 * this object's parent, so the object is deleted with the panel. No click is connected here: the
 * public pointers let the holder do that.
 */
#include "windows/draws/SheetButtons.h"

#include "ui/FormLayout.h"

#include <QPushButton>

using FormLayout::button;

SheetButtons::SheetButtons(QWidget* sheetPanel) : QObject(sheetPanel) {
    showButton = button(sheetPanel, QStringLiteral("Show Sheet"), 120, 660, 1455, 315,
                        QStringLiteral("Show all of this sheet or show all sheets alternatively."));
    // The four buttons of this row are 2595 wide and 225 apart: 360 + 2595 = 2955, and the next
    // starts at 3180.
    deleteEntryButton = button(sheetPanel, QStringLiteral("Delete Player/Entry"), 360, 1140, 2595,
                               375, QStringLiteral("Delete an entry or a partner from a player"));
    addEntryButton = button(sheetPanel, QStringLiteral("Add Player/Entry"), 3180, 1140, 2595, 375,
                            QStringLiteral("Add an entry or a partner to a player"));
    cancelResultButton = button(sheetPanel, QStringLiteral("Cancel Result Entry"), 6000, 1140, 2595,
                                375, QStringLiteral("Cancel or delete a match result"));
    printSheetButton = button(sheetPanel, QStringLiteral("Print this Sheet"), 8820, 1140, 2595, 375,
                              QStringLiteral("Print this sheet on A4 size paper"));
}
