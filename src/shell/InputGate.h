#pragma once

#include <functional>

class QEvent;
class QObject;
class QWidget;

// What of the director's input may reach a control, decided once for every
// event, before any event filter or handler sees it, as Qt decides it for a
// greyed widget: the application object passes each event through here
// (GuardedApplication::notify), and no filter asks for itself. A control
// refuses:
//
// - a press, release, double-click or move of the pointer, its arrival, a
//   right press's menu, a drag and drop or the wheel: while it is greyed, or
//   while a panel holds its window and it lies outside that panel and what
//   the panel is worked beside (OverlayPanel::holdingOutside);
// - a key: the same, and while it lies wholly under widgets laid over it in
//   sight (the one rule Qt does not know: a control that kept the keyboard
//   while a panel came over it; a press there lands on the panel);
// - a shortcut (the window's F5, a button's mnemonic): while its owner is
//   greyed or lies outside the panel that holds its window.
//
// ControlReach holds the rule for one control. The bar keeps its own rule: a
// press on it while a panel holds its window closes the panel or is refused
// with a box (NavBar, OverlayPanel::closeForBar), wherever the bar stands. A
// control of another top-level window (a message box, a drop-down list's
// popup, a menu, the file dialog) answers by its own window, where no panel
// of the frame stands.
//
// What a control refuses goes where Qt sends what a greyed control leaves: a
// key on to its nearest holder that takes keys (the window, where Escape puts
// a covering panel away and Tab goes on), the wheel up its holders to the
// first that takes it (the page the window scrolls on); a press, a move or a
// drop goes nowhere. A key typed beside the panel that holds its window
// brings the keyboard back into the panel and does nothing else.
namespace InputGate {

// Delivers an event to an object as Qt does (QApplication::notify); true
// when the object took it.
using Deliver = std::function<bool(QObject* receiver, QEvent* event)>;

// Whether the event is one of the director's inputs, on which the gate has
// a say: decided by its type alone, cheap, asked first.
bool rules(const QEvent& event);
// Passes the event to the receiver through `deliver`, or to where a
// refused event goes, or nowhere; what `deliver` returned, false when the
// event went nowhere.
bool pass(QObject* receiver, QEvent* event, const Deliver& deliver);
// Whether the control itself takes the event (for a handler that acts for
// the control that has the keyboard, as the window's Enter does).
bool admits(const QWidget* control, const QEvent& event);

} // namespace InputGate
