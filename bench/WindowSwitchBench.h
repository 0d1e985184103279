#pragma once

#include <QString>

// The navigation bar's presses in the program's frame, shown, on a copy of
// the tournament file: the frame started as the program starts, every
// window loaded once, then a round of the bar from the player window to the
// draws, schedule, set-up, lists and times windows and back, each press up
// to the window shown and painted ("window_switch: N ms", the median press).
// Returns non-zero when a window was not brought up.
int benchWindowSwitch(const QString& file);
