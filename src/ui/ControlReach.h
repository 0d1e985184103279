#pragma once

#include <functional>

class QEvent;
class QObject;
class QWidget;

// Whether a press or a key reaches a control the user can work now: one that
// is enabled and shown, and, for a key, not under widgets laid over it (a
// panel shown over it). Qt gives a greyed control no press and no key of its
// own, but an event filter on it (a list's viewport) or on its holder sees
// them all the same: every filter that acts for a control on a press, a
// release or a key asks here first, and a greyed or covered control does
// nothing. A press where a panel lies over the control is the panel's: Qt
// gives it to the widget on top, so only a key (the control kept the
// keyboard) can come to a covered control.
namespace ControlReach {

// A press, release or move of the pointer: the control is enabled and shown.
bool takesPointer(const QWidget* control);
// A key: the control is enabled, shown and not covered.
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

// For an event filter: whether the event, a press, release, move of the
// pointer or the wheel, or a key, reaches the watched control. True for
// every other kind of event, and for a watched object that is no widget.
bool reaches(const QObject* watched, const QEvent* event);

} // namespace ControlReach
