#pragma once

#include "platform/Database.h"
#include "shell/ChildWindow.h"
#include "shell/WinId.h"
#include "shell/WindowInterfaces.h"

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class App;
class WindowStack;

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

    // The frame's stack of windows, one in front at a time; without one
    // (tests) windows stand alone.
    void setStack(WindowStack* stack);
    WindowStack* stack() const { return stack_; }

    // Registers the factory of a window the program has.
    void registerWindow(WinId id, Factory factory);
    // Whether the program has this window at all.
    bool has(WinId id) const;

    // A window made outside the registry (tests) takes its place in it.
    void attach(WinId id, ChildWindow* window);
    ChildWindow* loaded(WinId id) const;
    bool isLoaded(WinId id) const { return loaded(id) != nullptr; }

    // The window, made from its factory and loaded when it is not yet (or
    // put away by the bar and not reusable); null when the program has no
    // such window or its load failed (the window is then gone again).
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

    // Loads the window when needed and shows it in the frame, in front of
    // the others, what it shows read again where it changed
    // (ChildWindow::refresh), the keyboard on its home unless it has it
    // there already. False when it could not be loaded.
    bool show(WinId id);
    void showWidget(QWidget* window);
    // The window takes its place in the frame behind the window in front,
    // out of sight, taking neither the front nor the keyboard.
    void placeBehind(QWidget* window);
    // Closes the window; it is built anew when next shown. Safe from one of
    // the window's own handlers: the widget goes when the handler has ended.
    void unload(WinId id);
    // Hides the window as unload does, but keeps it: when next wanted it is
    // loaded again as it stands if it says it can be (ChildWindow::reusable),
    // and built anew otherwise.
    void park(WinId id);
    bool parked(WinId id) const { return parked_[static_cast<size_t>(id)]; }

    // The window takes the keyboard on its home for it (see
    // ChildWindow::keyboardHomeNow), as when it is shown afresh after another
    // database was opened.
    void giveKeyboardHome(WinId id);

    // What a press of a bar button does to the window it names, coming from
    // window `from`: loads it when needed and shows it, with the window's
    // own arriving step before the showing, its refresh (what it shows read
    // again where the file changed) and its arrived step after; arrived, the
    // window takes the keyboard on its home for it.
    void enter(WinId id, WinId from);

    // The window in front of the frame (without a frame, the active one of
    // the registry's); null when none.
    ChildWindow* inFront() const;

    // Called when a window that the program cannot do without fails to load.
    std::function<void()> onFatal;

private:
    // The window in front of the others, the keyboard left as it is.
    void bringForward(QWidget* window);
    void adopt(QWidget* window);
    // Stops the window's timers and takes it out of sight, handing the
    // front to no other window.
    void putAway(QWidget* window);
    // The keyboard leaves the window and its bar, given to no other control.
    static void takeKeyboardFrom(QWidget* window);

public:
    // The windows told that the file changed: each keeps in step what must
    // run out of sight (ChildWindow::followOptions); the one in front reads
    // again at once what its stamps say changed (ChildWindow::followChange),
    // the others do when the director next arrives at them. Run once the
    // handler that changed the file has ended (fileChanged).
    void tellWindows();

private:
    // The file changed (Database::addChangeHook): the windows are told once
    // the handler that changed it has ended, once for many changes.
    void fileChanged(Database::Change change);

    App& app_;
    WindowStack* stack_ = nullptr;
    int changeHook_ = 0;
    // The windows wait to be told; what the steps waiting for that hold,
    // gone with the registry.
    bool telling_ = false;
    // The window whose handlers made the changes waiting to be told, and
    // whether another window's, an undoing or another file came among them.
    QPointer<ChildWindow> changedBy_;
    bool othersChanged_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::array<Factory, WinCount> factories_{};
    std::array<bool, WinCount> parked_{};
    std::array<QPointer<ChildWindow>, WinCount> windows_{};
    std::vector<QPointer<QWidget>> owned_;
};
