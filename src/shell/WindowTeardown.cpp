#include "shell/WindowTeardown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

WindowTeardown::WindowTeardown(QWidget& window) : window_(window) {
    window_.blockSignals(true);
    for (QObject* part : window_.findChildren<QObject*>())
        part->blockSignals(true);
    // Installed last, it sees each event before any other filter does.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

WindowTeardown::~WindowTeardown() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool WindowTeardown::eventFilter(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    // What keeps the object tree and the layouts right as the parts go.
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::ParentAboutToChange:
    case QEvent::ParentChange:
    case QEvent::DeferredDelete:
        return false;
    default:
        break;
    }
    for (const QObject* o = receiver; o; o = o->parent())
        if (o == &window_)
            return true;
    return false;
}
