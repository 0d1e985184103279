#pragma once

#include <Qt>

class QAbstractScrollArea;
class QWidget;

// Which controls Tab and Shift+Tab stop on in a window, and in what order:
// only those the user can see and work, as the screen reads. A read-only box
// takes the keyboard by a click alone (Qt::ClickFocus, given where it is
// made); what a panel laid over the window hides, and what lies outside a
// panel that holds the window, OverlayPanel passes over.
namespace TabStops {

// A read-only box that answers keys of its own, as a button does (a match
// box of a draw): it takes Tab, as its maker sets.
void workedByKeys(QWidget* box);

// Sets the order Tab goes through the controls the holder holds to the
// order they stand in on the screen: row by row from the top, left to right
// in a row, the controls of a panel or page together where the panel
// stands. A control whose top lies above the middle of the row's first
// control stands in that row. Called once, where the holder is built.
void followScreen(QWidget* holder);

// Moves the controls of `holder` that Tab stops on, in their order, to
// follow the last such control of `before`, or to come just before the
// control `next`: a panel laid over others taking its turn where it stands
// rather than where it was made.
void followAfter(QWidget* before, QWidget* holder);
void comeBefore(QWidget* next, QWidget* holder);

// A list or view that shows nothing of the keyboard by itself (nothing in
// it to mark, or no cell to mark) has a frame in the colour of a button
// with the keyboard while it has it.
void framesItsFocus(QAbstractScrollArea* view);

} // namespace TabStops
