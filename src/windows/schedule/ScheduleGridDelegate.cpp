/*
 * Draws a schedule cell by itself, taking colours, flood and boldness from the model's roles. Each
 * layer covers the one before, so the order of the steps matters.
 */
#include "windows/schedule/ScheduleGridDelegate.h"

#include "windows/schedule/ScheduleGridModel.h"

#include <QPainter>
#include <algorithm>

void ScheduleGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, index.data(Qt::BackgroundRole).value<QColor>());
    // A missing value reads as 0, and the limit keeps the flood inside the cell.
    const int percent = std::clamp(index.data(ScheduleGridModel::FloodPercentRole).toInt(), 0, 100);
    if (percent > 0) {
        QRect flood = r;
        // Multiplied before dividing: 25 percent of 117 pixels is 2925 / 100 = 29, where 25 / 100
        // first would give 0.
        flood.setWidth(r.width() * percent / 100);
        painter->fillRect(flood, index.data(ScheduleGridModel::FloodColourRole).value<QColor>());
    }
    QFont font = option.font;
    font.setBold(index.data(ScheduleGridModel::BoldRole).toBool());
    painter->setFont(font);
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    painter->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter,
                      index.data(Qt::DisplayRole).toString());
    if (option.state & QStyle::State_Selected) {
        painter->setPen(QPen(option.palette.highlight().color(), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r.adjusted(1, 1, -1, -1));
    }
    // The cell the keys move from, while the grid has the keyboard and the
    // keys are in use (as every control shows its focus).
    if ((option.state & QStyle::State_HasFocus) &&
        (option.state & QStyle::State_KeyboardFocusChange)) {
        painter->setPen(QPen(index.data(Qt::ForegroundRole).value<QColor>(), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // An outline drawn with a 1 pixel pen reaches one pixel past its width: in a cell 100 wide
        // it covers 3 to 96, leaving 3 free on both sides.
        painter->drawRect(r.adjusted(3, 3, -4, -4));
    }
    painter->restore();
}
