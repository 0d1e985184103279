#pragma once

#include <functional>

// Work that must wait until the handler running now has ended: not run in
// the middle of it, nor inside an event loop it opens (a message box's, a
// dialog's), where the handler is only half done.
//
// The program's application object counts the events it is delivering, one
// inside another (a Delivery each): a handler runs inside the outermost, a
// box it shows runs its own events inside that one. Work given while a
// handler runs waits until the outermost delivery has ended; work given
// while none runs (code the program runs outside any event) waits for the
// event loop's next turn.
namespace AfterHandler {

// Runs `step` once the handler running now has ended, as described above.
// A step runs as a handler of its own: work it gives in turn waits until
// it has ended. Steps run in the order given.
void run(std::function<void()> step);

// Whether a handler is running: an event is being delivered.
bool handlerRunning();

// One event delivered, for as long as it lives.
class Delivery {
public:
    Delivery();
    ~Delivery();
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
};

// Code the program runs outside any event that may show a box (the frame's
// start, before the event loop runs, asks "New Day"): for as long as it
// lives, work given waits as it would for a handler's end; when it ends,
// that work waits for the event loop's next turn, as work given outside any
// handler does. So none of it runs inside the box, where the code is only
// half done.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

// Runs the steps waiting for the handler's end, when no delivery is under
// way any more: called by the application object once an event has been
// delivered. A step that throws goes on to the caller, as a handler's
// exception does.
void runWaiting();

} // namespace AfterHandler
