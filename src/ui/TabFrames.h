#pragma once

class QTabWidget;

namespace TabFrames {

// Has the frame around a tab widget's pages drawn in bands of 64 rows, only
// where the paint reaches it: the same pixels, sooner. Qt hands a blend of
// about a hundred row pieces or more to its worker threads, a task per 64;
// for the frame's thin, half-transparent side lines, waking the threads
// costs far more than drawing the lines, and a window-high frame drawn whole
// wakes them a hundred times or more at each paint. Used where that shows:
// the schedule window's tabs and its scheduling lists, and the set-up
// window's tabs, whose every whole paint (the window's first frame, a box
// over it gone) and tab switch it makes measurably shorter. What the courts
// window's paint reaches of its frame is cut into many pieces around the
// court boxes: a hundred bands, each drawing the frame again, cost more
// there than the threads they spare, so that frame is drawn whole. Only the
// tab widget's own drawing changes: its tab bar and pages keep the
// program's style.
void drawInBands(QTabWidget* tabs);

} // namespace TabFrames
