#pragma once

class ChildWindow;
class QObject;

// Whose handler is running: the object the application object delivers the
// innermost event to (GuardedApplication::notify), a control, a timer or a
// window, and the main window that holds it; or a window at work on its own
// behalf (Acting). A box or a menu a handler opens runs the program's events
// inside its own loop: a timer's tick there is the timer's handler, not the
// handler that opened the box. The window registry asks it when the file
// changes, so that a window in front that made the change itself, and shows
// what it wrote, is not made to read it again.
namespace HandlerOrigin {

// One event delivered, for as long as it lives: the innermost counts.
class Delivery {
public:
    explicit Delivery(QObject* receiver);
    ~Delivery();
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
};

// A window at work on its own behalf outside its own events, for as long
// as it lives: its reading again of what it shows (on arrival, told of a
// change), whose writes (counts stored as a draw is shown) are its own. An
// event delivered meanwhile (a timer's tick inside a box the reading shows)
// is its receiver's.
class Acting {
public:
    explicit Acting(ChildWindow* window);
    ~Acting();
    Acting(const Acting&) = delete;
    Acting& operator=(const Acting&) = delete;
};

// The window of the innermost work under way: a window Acting, else the
// main window whose control, timer or panel the innermost event being
// delivered went to; null outside any event, and for an event of no main
// window (the frame's court clock).
ChildWindow* window();

} // namespace HandlerOrigin
