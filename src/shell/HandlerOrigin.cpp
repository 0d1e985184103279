#include "shell/HandlerOrigin.h"

#include "shell/ChildWindow.h"
#include "shell/NavBar.h"

#include <QPointer>
#include <vector>

namespace HandlerOrigin {

namespace {
// The work under way, innermost last: an event's receiver, or a window
// acting on its own behalf.
struct Work {
    QPointer<QObject> receiver;
    ChildWindow* acting = nullptr;
};
std::vector<Work>& underWay() {
    static std::vector<Work> work;
    return work;
}
} // namespace

Acting::Acting(ChildWindow* window) {
    underWay().push_back({nullptr, window});
}

Acting::~Acting() {
    underWay().pop_back();
}

Delivery::Delivery(QObject* receiver) {
    underWay().push_back({receiver, nullptr});
}

Delivery::~Delivery() {
    underWay().pop_back();
}

ChildWindow* window() {
    if (underWay().empty())
        return nullptr;
    const Work& innermost = underWay().back();
    if (innermost.acting)
        return innermost.acting;
    for (QObject* o = innermost.receiver.data(); o; o = o->parent()) {
        if (auto* w = qobject_cast<ChildWindow*>(o))
            return w;
        // A window's bar stands outside it, in the frame's strip.
        if (auto* bar = qobject_cast<NavBar*>(o))
            return qobject_cast<ChildWindow*>(bar->owner());
    }
    return nullptr;
}

} // namespace HandlerOrigin
