#include "ui/ControlReach.h"

#include <QEvent>
#include <QRegion>
#include <QWidget>

namespace ControlReach {

bool takesPointer(const QWidget* control) {
    return control->isEnabled() && control->isVisible();
}

bool takesKeys(const QWidget* control) {
    return takesPointer(control) && !isCovered(control);
}

bool isCovered(const QWidget* control, const std::function<bool(const QWidget* over)>& counts,
               Hidden hidden) {
    QRegion seen(control->rect());
    const QPoint middle = control->rect().center();
    // The widgets stacked over the control, or over a holder of it, are
    // those that follow it among its holder's children.
    for (const QWidget* w = control; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* holder = w->parentWidget();
        const QObjectList& parts = holder->children();
        for (qsizetype i = parts.indexOf(const_cast<QWidget*>(w)) + 1; i < parts.size(); ++i) {
            const auto* over = qobject_cast<const QWidget*>(parts.at(i));
            if (!over || over->isWindow() || over->isHidden() ||
                over->testAttribute(Qt::WA_TransparentForMouseEvents) || (counts && !counts(over)))
                continue;
            seen -= QRect(control->mapFrom(holder, over->pos()), over->size());
        }
        if (hidden == Hidden::AtItsMiddle ? !seen.contains(middle) : seen.isEmpty())
            return true;
    }
    return false;
}

bool reaches(const QObject* watched, const QEvent* event) {
    const auto* control = qobject_cast<const QWidget*>(watched);
    if (!control)
        return true;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return takesPointer(control);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return takesKeys(control);
    default:
        return true;
    }
}

} // namespace ControlReach
