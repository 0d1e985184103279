#pragma once

#include "shell/ChildWindow.h"
#include "shell/WinId.h"
#include "shell/WindowInterfaces.h"

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class App;
class NavBar;
class QMdiArea;
class QMdiSubWindow;

// The program's main windows: which the program has (each registers a
// factory), which are loaded, loading on first touch, showing them in the
// frame, and unloading them so that they are built again from the database
// when next shown (a window built from what the file no longer holds is
// built again when next wanted). The registry forgets a window when it is
// destroyed.
class Windows {
public:
    using Factory = std::function<ChildWindow*(App&)>;

    explicit Windows(App& app);
    ~Windows();
    // Deletes the windows this registry made that no frame holds.
    void closeAll();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    // The frame's child-window area; without one (tests) windows stand alone.
    // With one, the registry follows the keyboard in its windows.
    void setMdiArea(QMdiArea* mdi);
    QMdiArea* mdiArea() const { return mdi_; }

    // Registers the factory of a window the program has.
    void registerWindow(WinId id, Factory factory);
    // Whether the program has this window at all.
    bool has(WinId id) const;

    // A window made outside the registry (tests) takes its place in it.
    void attach(WinId id, ChildWindow* window);
    ChildWindow* loaded(WinId id) const;
    bool isLoaded(WinId id) const { return loaded(id) != nullptr; }

    // The window, made from its factory and loaded when it is not yet, or
    // when what it shows is out of date (ChildWindow::outOfDate); null when
    // the program has no such window or its load failed (the window is then
    // gone again).
    ChildWindow* get(WinId id);

    // What the other windows ask of the player and set-up windows; null
    // when not loaded.
    PlayerWindowInterface* player() const;
    SetupWindowInterface* setupIfLoaded() const;
    // The set-up window, loaded (and its load run) when it is not yet.
    SetupWindowInterface* setup();
    // The draws window; null when not loaded.
    DrawsWindowInterface* drawsIfLoaded() const;
    // The draws window, loaded (behind the window in front) when it is not
    // yet; null when the program has no draws window.
    DrawsWindowInterface* draws();
    // The pre-scheduling window; null when not loaded.
    ScheduleWindowInterface* scheduleIfLoaded() const;

    // Loads the window when needed and shows it in the frame, maximised or
    // as it is, in front of the others. False when it could not be loaded.
    bool show(WinId id, bool maximised);
    void showWidget(QWidget* window, bool maximised);
    // Makes the window visible without taking the front from the window
    // there.
    void showBehind(QWidget* window);
    // Closes the window; it is built anew when next shown. Safe from one of
    // the window's own handlers: the widget goes when the handler has ended.
    void unload(WinId id);
    // Hides the window as unload does, but keeps it: when next wanted it is
    // loaded again as it stands if it says it can be (ChildWindow::reusable),
    // and built anew otherwise.
    void park(WinId id);
    bool parked(WinId id) const { return parked_[static_cast<size_t>(id)]; }

    // The window takes the keyboard on its home for it (see
    // ChildWindow::keyboardHome), as when it is shown afresh after another
    // database was opened.
    void giveKeyboardHome(WinId id);

    // The frame takes the front back, as when a message box closes: the
    // window in front keeps it, and the keyboard goes back to the control
    // that had it or, where that control was hidden or closed meanwhile
    // (a panel the box's handler closed, a window rebuilt), to the first
    // control of the window in front, never to another window.
    void frameActivated();

    // The keyboard moved from one control to another. When the control that
    // had it went (a panel closed by its own button, a box disabled) and the
    // keyboard would fall onto the frame of the window in front or out of
    // that window, it goes to the window's first control instead. The bar
    // keeps the keyboard only where Tab took it there, or where it is given
    // back after a box: otherwise the first control of the window in front
    // takes it.
    void keyboardMoved(QWidget* from, QWidget* to);

    // What a press of a bar button does to the window it names, coming from
    // window `from`: loads it when needed and shows it maximised, with the
    // window's own arriving and arrived steps around the showing.
    void enter(WinId id, WinId from);

    // The window in front of the frame (without a frame, the active one of
    // the registry's); null when none.
    ChildWindow* inFront() const;

    // Called when a window that the program cannot do without fails to load.
    std::function<void()> onFatal;

private:
    void keyboardOnBar(NavBar& bar, QWidget* from, QWidget* to);
    void adopt(QWidget* window);
    // Stops the window's timers and takes its frame out of sight, handing
    // the keyboard and the front to no other window.
    void putAway(QWidget* window);
    // The window's frame in the child-window area, made on first showing.
    QMdiSubWindow* frameOf(QWidget* window);
    // The main window of the frame that holds the widget; null for any other.
    QWidget* windowHolding(QWidget* w) const;

    // The file changed (Database::addChangeHook): the windows are told once
    // the handler that changed it has ended, once for many changes.
    void fileChanged();
    // The windows told: the one in front reads again at once what its
    // stamps say changed (ChildWindow::followFile); the others do when the
    // director next arrives at them.
    void tellWindows();

    App& app_;
    QMdiArea* mdi_ = nullptr;
    int changeHook_ = 0;
    // The windows wait to be told; what the steps waiting for that hold,
    // gone with the registry.
    bool telling_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::array<Factory, WinCount> factories_{};
    std::array<bool, WinCount> parked_{};
    std::array<QPointer<ChildWindow>, WinCount> windows_{};
    std::vector<QPointer<QWidget>> owned_;
    QMetaObject::Connection keyboardWatch_;
};
