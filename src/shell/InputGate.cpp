#include "shell/InputGate.h"

#include "shell/NavBar.h"
#include "ui/ControlReach.h"
#include "ui/OverlayPanel.h"

#include <QShortcut>
#include <QWheelEvent>
#include <QWidget>

namespace InputGate {

namespace {

using ControlReach::Input;

// The control the event is for: the widget it is sent to, or the owner of
// the shortcut it activates; null for what no control of the program owns.
QWidget* controlOf(QObject* receiver, Input input) {
    if (receiver->isWidgetType())
        return static_cast<QWidget*>(receiver);
    if (input == Input::Shortcut)
        if (auto* shortcut = qobject_cast<QShortcut*>(receiver))
            return qobject_cast<QWidget*>(shortcut->parent());
    return nullptr;
}

// The panel that holds the control's window while the control lies outside
// it; the bar keeps its own rule.
OverlayPanel* shutOutBy(QWidget* control) {
    OverlayPanel* hold = OverlayPanel::holdingOutside(control);
    return hold && !NavBar::holding(control) ? hold : nullptr;
}

// A key the control refuses goes on to its nearest holder that takes keys,
// in its window, as Qt hands on a key a control leaves.
bool handOnKey(QWidget* control, QEvent* event, const Deliver& deliver) {
    for (QWidget* holder = control; !holder->isWindow() && (holder = holder->parentWidget());)
        if (ControlReach::takesKeys(holder))
            return deliver(holder, event);
    event->ignore();
    return false;
}

// The wheel the control refuses goes up its holders, as Qt hands it on, to
// the first that takes it and uses it: the page the window scrolls on, a
// list beside it. Each is given it where the pointer stands on it.
bool handOnWheel(QWidget* control, QWheelEvent* wheel, const Deliver& deliver) {
    const QPointF global = wheel->globalPosition();
    for (QWidget* holder = control; !holder->isWindow() &&
                                    !holder->testAttribute(Qt::WA_NoMousePropagation) &&
                                    (holder = holder->parentWidget());) {
        if (!ControlReach::takesPointer(holder) || shutOutBy(holder))
            continue;
        QWheelEvent turned(holder->mapFromGlobal(global), global, wheel->pixelDelta(),
                           wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                           wheel->phase(), wheel->inverted(), wheel->source(),
                           wheel->pointingDevice());
        turned.setTimestamp(wheel->timestamp());
        if (deliver(holder, &turned) && turned.isAccepted()) {
            wheel->accept();
            return true;
        }
    }
    wheel->ignore();
    return false;
}

} // namespace

bool rules(const QEvent& event) {
    return ControlReach::inputOf(event) != Input::None;
}

bool admits(const QWidget* control, const QEvent& event) {
    return ControlReach::reaches(control, &event) && !shutOutBy(const_cast<QWidget*>(control));
}

bool pass(QObject* receiver, QEvent* event, const Deliver& deliver) {
    const Input input = ControlReach::inputOf(*event);
    QWidget* control = input == Input::None ? nullptr : controlOf(receiver, input);
    if (!control)
        return deliver(receiver, event);
    if (OverlayPanel* hold = shutOutBy(control)) {
        // The keyboard belongs in the panel: a key typed elsewhere brings it
        // back there.
        if (event->type() == QEvent::KeyPress)
            hold->takeKeyboard();
        if (input == Input::Wheel)
            return handOnWheel(control, static_cast<QWheelEvent*>(event), deliver);
        event->ignore();
        return false;
    }
    if (ControlReach::reaches(control, event))
        return deliver(receiver, event);
    switch (input) {
    case Input::Key:
        return handOnKey(control, event, deliver);
    case Input::Wheel:
        return handOnWheel(control, static_cast<QWheelEvent*>(event), deliver);
    default:
        event->ignore();
        return false;
    }
}

} // namespace InputGate
