#pragma once

#include <functional>

class QEvent;
class QObject;
class QWidget;

// Whether the director's press or key reaches a control he can work now:
// one that is enabled and, for a key, not wholly under widgets laid over it
// (a panel shown over it while it kept the keyboard). Qt gives a greyed
// control no press and no key of its own, but an event filter on it (a
// list's view) or on its holder sees them all the same; the application
// object asks here for every press and key before any filter sees it
// (InputGate), so that a greyed or covered control does nothing. A press
// where a panel lies over the control is the panel's: Qt gives it to the
// widget on top, so only a key (the control kept the keyboard) can come to
// a covered control. A control out of sight is covered by nothing: no
// press or key of the director's comes to it.
namespace ControlReach {

// What kind of the director's input an event is.
enum class Input {
    // None of his: shown, painted, given the keyboard, a timer ...
    None,
    // A press, release, double-click or move of the pointer, its arrival
    // over the control, a right press's menu, or a drag and drop.
    Pointer,
    Wheel,
    // A key pressed or let go, and the key a shortcut is asked for.
    Key,
    // A shortcut (or a button's mnemonic) activated.
    Shortcut,
};
// Decided by the event's type alone: cheap, for every event.
Input inputOf(const QEvent& event);

// A press, release, move of the pointer or the wheel: the control is
// enabled.
bool takesPointer(const QWidget* control);
// A key: the control is enabled, and not covered while in sight.
bool takesKeys(const QWidget* control);
// How much of a control widgets laid over it must hide for it to count as
// covered: all of it (a button of which any part shows can be worked), or
// its middle (a box typed into shows what is typed, and the keyboard, where
// its text stands: a sliver of it shows neither).
enum class Hidden { Wholly, AtItsMiddle };

// Whether the control lies under widgets laid over it, or over a holder of
// it, as `hidden` says; only those `counts` names count when it is given
// (the panels that cover, for Tab: OverlayPanel::covered).
bool isCovered(const QWidget* control, const std::function<bool(const QWidget* over)>& counts = {},
               Hidden hidden = Hidden::Wholly);

// Whether the event, one of the director's inputs, reaches the control as
// it stands. True for every other kind of event, and for an object that is
// no widget.
bool reaches(const QObject* control, const QEvent* event);

} // namespace ControlReach
