/*
 * Makes a sheet's 28 read-only boxes, hidden, numbered down each column in turn.
 */
#include "draws/OrderOfPlayBoxes.h"

#include "platform/FormLayout.h"

#include <QLineEdit>

OrderOfPlayBoxes::OrderOfPlayBoxes(QWidget* sheetPanel) : QObject(sheetPanel) {
    for (int k = 1; k <= Count; ++k) {
        // Three columns down the right of the sheet: 10, 9 and 9 boxes.
        const int column = k <= 10 ? 0 : k <= 19 ? 1 : 2;
        // The column's first box number gives the row: box 15 is in column 1, four below box 11,
        // at 10080, 2700.
        const int first = column == 0 ? 1 : column == 1 ? 11 : 20;
        auto* b = new QLineEdit(sheetPanel);
        b->setReadOnly(true);
        b->setAlignment(Qt::AlignCenter);
        FormLayout::place(b, 9300 + 780 * column, 1740 + 240 * (k - first), 555, 255);
        b->hide();
        boxes_[static_cast<size_t>(k - 1)] = b;
    }
}
