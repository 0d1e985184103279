#pragma once

#include <QPointer>
#include <utility>
#include <vector>

#include <Qt>

class QAbstractScrollArea;
class QWidget;

// Which controls Tab and Shift+Tab stop on in a window: only those the user
// can see and work. A control that is read-only (a box that shows a value
// worked out elsewhere), or that lies under a panel or sheet stacked above
// it, is passed over, however it was made; a press of the mouse may still
// give it the keyboard.
namespace TabStops {

// Whether the control, shown in `window`, is read-only (and not worked by
// keys) or lies wholly or in part under a sibling (of it or of a holder
// within the window) stacked above it that hides what lies under it.
bool passedOver(const QWidget* control, const QWidget* window);

// A read-only box that answers keys of its own, as a button does (a match
// box of a draw): Tab stops on it.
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

// While it lives, the controls of the window that Tab passes over take no
// keyboard by Tab; each gets its own way of taking the keyboard back when
// it goes.
class Skipping {
public:
    explicit Skipping(QWidget* window);
    ~Skipping();
    Skipping(const Skipping&) = delete;
    Skipping& operator=(const Skipping&) = delete;

private:
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> held_;
};

} // namespace TabStops
