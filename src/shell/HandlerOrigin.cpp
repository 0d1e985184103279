#include "shell/HandlerOrigin.h"

#include "shell/ChildWindow.h"

#include <QPointer>

namespace HandlerOrigin {

namespace {
int depth = 0;
QPointer<QObject> outermost;
ChildWindow* acting = nullptr;
} // namespace

Acting::Acting(ChildWindow* window) : before_(acting) {
    acting = window;
}

Acting::~Acting() {
    acting = before_;
}

Delivery::Delivery(QObject* receiver) {
    if (depth++ == 0)
        outermost = receiver;
}

Delivery::~Delivery() {
    if (--depth == 0)
        outermost = nullptr;
}

ChildWindow* window() {
    if (acting)
        return acting;
    for (QObject* o = outermost.data(); o; o = o->parent())
        if (auto* w = qobject_cast<ChildWindow*>(o))
            return w;
    return nullptr;
}

} // namespace HandlerOrigin
