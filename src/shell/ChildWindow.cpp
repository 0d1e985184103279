#include "shell/ChildWindow.h"

#include "shell/WindowTeardown.h"

ChildWindow::~ChildWindow() {
    // The window's own members are gone by now; its parts (panels, boxes,
    // timers) would go after this, some handing on the focus or finishing
    // an edit as they go, into handlers that work on the window. They go
    // here instead, where nothing they set off reaches anything.
    const WindowTeardown teardown(*this);
    while (!children().isEmpty())
        delete children().constFirst();
}
