#include "shell/WindowTeardown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

#ifdef NDEBUG
bool heldEventsTold = false;
#else
bool heldEventsTold = true;
#endif

// What a held-back event would have set off in a handler: a focus change,
// a timer's tick or a queued call; null for the events of painting, sizing
// and the like, which set off none.
const char* heldEventKind(QEvent::Type type) {
    switch (type) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
        return "focus";
    case QEvent::Timer:
    case QEvent::ZeroTimerEvent:
        return "timer";
    case QEvent::MetaCall:
        return "queued call";
    default:
        return nullptr;
    }
}

} // namespace

bool WindowTeardown::warnsOfHeldEvents() {
    return heldEventsTold;
}

void WindowTeardown::setWarnsOfHeldEvents(bool on) {
    heldEventsTold = on;
}

WindowTeardown::WindowTeardown(QWidget& window) : window_(window) {
    window_.blockSignals(true);
    for (QObject* part : window_.findChildren<QObject*>()) {
        part->blockSignals(true);
        if (heldEventsTold)
            classes_.insert(part, part->metaObject()->className());
    }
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
        if (o == &window_) {
            if (heldEventsTold)
                tellHeld(*receiver, *event);
            return true;
        }
    return false;
}

void WindowTeardown::tellHeld(const QObject& receiver, const QEvent& event) const {
    const char* kind = heldEventKind(event.type());
    if (!kind)
        return;
    const char* className = classes_.value(&receiver, receiver.metaObject()->className());
    QString text = QStringLiteral("A window's teardown held back a %1 event for a %2")
                       .arg(QLatin1String(kind), QLatin1String(className));
    if (!receiver.objectName().isEmpty())
        text += QStringLiteral(" named \"%1\"").arg(receiver.objectName());
    qWarning("%s", qPrintable(text));
}
