#pragma once

#include "shell/WinId.h"

#include <QWidget>
#include <vector>

class ReadStamps;

// A main window of the program, held in the frame and reached through the
// navigation bar. The window registry makes each one from its factory,
// loads it, and tells it when the bar brings it up.
// Once the window's own destructor has run, no handler, timer or focus
// event of its parts runs any more: they are taken apart out of reach (see
// WindowTeardown).
// Enter, as Space, presses the button that has the keyboard in any of them;
// Tab and Shift+Tab stop only on controls the user can see and work, going
// round an open panel's controls alone while it holds the window
// (OverlayPanel).
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChildWindow(QWidget* parent = nullptr);
    ~ChildWindow() override;

    // The window's load: fills it from the database. False when the program
    // cannot go on without this window (the user has been told why).
    virtual bool load() { return true; }

    // Asked when a window the bar put away (Windows::park) is wanted again:
    // true when it can be loaded again as it stands, keeping its widgets;
    // false has it closed and built anew.
    virtual bool reusable() { return false; }

    // Whether what the window shows was read from the file as it no longer
    // stands (ReadStamps): the registry then builds it anew before showing
    // it again, as if it had been unloaded. Asked of a window that is
    // loaded and wanted again.
    virtual bool outOfDate() { return false; }

    // The change stamps of what the window shows as it last read it
    // (ReadStamps), one for each part it reads again apart; none for a
    // window that keeps none.
    virtual std::vector<ReadStamps*> readStamps() { return {}; }
    // The file changed while this window is in front (told once the
    // handler that changed it has ended): what it shows is read again where
    // its stamps say it may have changed. A window behind reads again when
    // the director arrives at it (arrived()).
    virtual void followFile() {}
    // The file changed while this window is behind another (told as
    // followFile() is): what it must keep in step with while out of sight (a
    // timer an option turns on or off) follows now; what it shows it reads
    // again on arrival.
    virtual void followFileBehind() {}

    // The bar is about to bring this window up from window `from`; false
    // keeps it as it is (not shown again).
    virtual bool arriving(WinId /*from*/) { return true; }
    // The bar has shown this window, coming from window `from`.
    virtual void arrived(WinId /*from*/) {}
    // The registry is unloading the window: it is forgotten at once and
    // deleted once the running handler has ended.
    virtual void unloading() {}

    // The control that takes the keyboard at each arrival by the bar (and
    // the window shown at start or after another file was opened): null for
    // the window's first control past its bar.
    virtual QWidget* keyboardHome() { return nullptr; }
    // That home, or the first control past the bar when the home cannot take
    // the keyboard now; null when none can.
    QWidget* keyboardHomeNow();
    // The keyboard to that home, where a step of the window's own leaves the
    // director (a player saved, the last player deleted), and at each
    // arrival; a box there has its text chosen.
    void takeKeyboardHome();

protected:
    // Enter presses the button that has the keyboard, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab pass over what a panel covers, and stay in a panel
    // that holds the window (OverlayPanel::tab).
    bool focusNextPrevChild(bool next) override;
};
