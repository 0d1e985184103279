/*
 * Sorts an event into a kind of input by its type, then decides from the control's state whether
 * that input may reach it. Pointer, wheel and shortcut need only an enabled control; a key also
 * needs one that is not covered while visible. Covering is worked out afresh on each call from the
 * widget tree, so nothing is stored.
 */
#include "ui/ControlReach.h"

#include <QEvent>
#include <QRegion>
#include <QWidget>

namespace ControlReach {

Input inputOf(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return Input::Pointer;
    case QEvent::Wheel:
        return Input::Wheel;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return Input::Key;
    case QEvent::Shortcut:
        return Input::Shortcut;
    default:
        return Input::None;
    }
}

bool takesPointer(const QWidget* control) {
    return control->isEnabled();
}

bool takesKeys(const QWidget* control) {
    return takesPointer(control) && !(control->isVisible() && isCovered(control));
}

bool isCovered(const QWidget* control, const std::function<bool(const QWidget* over)>& counts,
               Hidden hidden) {
    // Starts as the whole control in its own coordinates; each widget above cuts its rectangle
    // out, so several partial covers can add up to a whole one.
    QRegion seen(control->rect());
    const QPoint middle = control->rect().center();
    // The widgets stacked over the control, or over a holder of it, are
    // those that follow it among its holder's children.
    for (const QWidget* w = control; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* holder = w->parentWidget();
        const QObjectList& parts = holder->children();
        // Qt keeps siblings in stacking order, the last on top, so the search starts just after w.
        for (qsizetype i = parts.indexOf(const_cast<QWidget*>(w)) + 1; i < parts.size(); ++i) {
            const auto* over = qobject_cast<const QWidget*>(parts.at(i));
            if (!over || over->isWindow() || over->isHidden() ||
                over->testAttribute(Qt::WA_TransparentForMouseEvents) || (counts && !counts(over)))
                continue;
            // The sibling's position is in the holder's coordinates and must be mapped to the
            // control's before it is subtracted.
            seen -= QRect(control->mapFrom(holder, over->pos()), over->size());
        }
        // Tested after each level, so the climb stops as soon as enough is hidden.
        if (hidden == Hidden::AtItsMiddle ? !seen.contains(middle) : seen.isEmpty())
            return true;
    }
    return false;
}

bool reaches(const QObject* control, const QEvent* event) {
    if (!control->isWidgetType())
        return true;
    const auto* w = static_cast<const QWidget*>(control);
    switch (inputOf(*event)) {
    case Input::Pointer:
    case Input::Wheel:
    case Input::Shortcut:
        return takesPointer(w);
    case Input::Key:
        return takesKeys(w);
    case Input::None:
        return true;
    }
    return true;
}

} // namespace ControlReach
