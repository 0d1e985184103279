/*
 * Reports a mouse press with the pane's name, the button and the screen position, and accepts the
 * event so that it does not travel on to the parent.
 */
#include "windows/courts/PaneSlot.h"

#include <QMouseEvent>
#include <QVBoxLayout>

PaneSlot::PaneSlot(const QString& name, QWidget* parent) : QFrame(parent), name_(name) {
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(8, 8);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void PaneSlot::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(name_, event->button(), event->globalPosition().toPoint());
}
