#pragma once

class QTabWidget;

namespace TabFrames {

// Has the frame around a tab widget's pages drawn in bands of a few rows
// each: the same pixels, sooner. Qt hands the blending of a shape taller
// than about a hundred rows to its worker threads, a task per 64 rows; for
// the frame's thin, half-transparent side lines, waking the threads costs
// far more than the lines (about 2 ms for a window-high frame, against
// 0.3 ms in bands). Only the tab widget's own drawing changes: its tab bar
// and pages keep the program's style.
void drawInBands(QTabWidget* tabs);

} // namespace TabFrames
