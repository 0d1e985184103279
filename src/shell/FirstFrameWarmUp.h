#pragma once

#include <thread>

class QWidget;

// Readies on a thread of its own, while the window is built, what a window's
// first frame needs: the pixel buffer it is painted into, each page of it
// mapped there, where the first paint would otherwise stop at every page it
// touches first; and Qt's image-format plugins, which its first icon loads.
class FirstFrameWarmUp {
public:
    // `frame` is a top-level window, made (its native window exists) and at
    // the size it shows at: its pixel buffer is made now.
    explicit FirstFrameWarmUp(QWidget& frame);
    // Waits for the thread.
    ~FirstFrameWarmUp();
    FirstFrameWarmUp(const FirstFrameWarmUp&) = delete;
    FirstFrameWarmUp& operator=(const FirstFrameWarmUp&) = delete;

    // Waits for the thread; from then on the buffer is the frame's alone.
    // Called before the frame paints.
    void finish();

private:
    std::thread thread_;
};
