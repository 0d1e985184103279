#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class App;
class Player;
class QMdiArea;
class QMdiSubWindow;
class Setup;

// The main windows, numbered as the navigation bar's buttons that open them.
enum class WinId {
    Player = 0,
    Report = 1,
    Draws = 2,
    Times = 3,
    Courts = 4,
    Setup = 5,
    PreShed = 6
};
constexpr int WinCount = 7;

// The program's main windows: which are loaded, loading on first touch,
// showing them in the frame, and unloading them so that they are built again
// from the database when next shown. A window registers itself when it is
// made; the registry forgets it when it is destroyed.
class Windows {
public:
    explicit Windows(App& app);
    ~Windows();
    // Deletes the windows this registry made that no frame holds.
    void closeAll();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    // The frame's child-window area; without one (tests) windows stand alone.
    void setMdiArea(QMdiArea* mdi) { mdi_ = mdi; }
    QMdiArea* mdiArea() const { return mdi_; }

    // Whether the program has this window at all.
    static bool isBuilt(WinId id);

    void attach(WinId id, QWidget* window);
    QWidget* loaded(WinId id) const;
    bool isLoaded(WinId id) const { return loaded(id) != nullptr; }

    Player* player() const;
    Setup* setupIfLoaded() const;
    // The set-up window, loaded (and its load run) when it is not yet.
    Setup* setup();

    // Makes and loads the player window and shows it maximised; false when its
    // load ended the program (the user has been told why).
    bool loadPlayer();

    // Loads the window when needed and shows it in the frame, maximised or
    // as it is, in front of the others.
    void show(WinId id, bool maximised);
    void showWidget(QWidget* window, bool maximised);
    // Makes the window visible without taking the front from the window
    // there.
    void showBehind(QWidget* window);
    // Closes the window; it is built anew when next shown. Safe from one of
    // the window's own handlers: the widget goes when the handler has ended.
    void unload(WinId id);

    // Called when a window that the program cannot do without fails to load.
    std::function<void()> onFatal;

private:
    void adopt(QWidget* window);
    // The window's frame in the child-window area, made on first showing.
    QMdiSubWindow* frameOf(QWidget* window);

    App& app_;
    QMdiArea* mdi_ = nullptr;
    std::array<QPointer<QWidget>, WinCount> windows_{};
    std::vector<QPointer<QWidget>> owned_;
};
