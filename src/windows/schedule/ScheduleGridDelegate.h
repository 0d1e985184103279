#pragma once

#include <QStyledItemDelegate>

// Paints a cell of a schedule grid: its back colour, then its flood colour
// over the flood percentage of its width from the left, then its text,
// centred, in its text colour and in bold when marked so; a chosen cell
// gets a frame.
class ScheduleGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
