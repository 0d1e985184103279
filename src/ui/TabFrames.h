#pragma once

class QTabWidget;

namespace TabFrames {

// Has the frame around a tab widget's pages drawn in bands of 64 rows, only
// where the paint reaches it: the same pixels, sooner. Qt hands a blend of
// about a hundred row pieces or more to its worker threads, a task per 64;
// for the frame's thin, half-transparent side lines, waking the threads
// costs far more than drawing the lines. Only the tab widget's own drawing
// changes: its tab bar and pages keep the program's style.
void drawInBands(QTabWidget* tabs);

} // namespace TabFrames
