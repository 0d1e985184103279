#pragma once

#include <QMainWindow>
#include <QTimer>

class App;
class PlayerWindow;
class WindowStack;

// The frame window: holds every main window as a child, starts the program
// and runs the one-minute court clock.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Registers the program's windows with the run's window registry.
    explicit MainWindow(App& app, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence; false when the program must end (the user has
    // been told why).
    bool start();
    // One minute of the court clock.
    void onCourtClockTick();

    static bool fileExists(const QString& fileName);
    // The frame's designed size, 20490 by 10950 twips.
    static QSize designSize();
    // Whether a frame of that size, with the desktop's title bar and border
    // around it, overflows the room the screen gives windows: the frame then
    // starts maximised, and the windows scroll what it cannot show.
    static bool overflows(const QSize& frame, const QSize& room);

    // The program's windows, one in front at a time, changed only by the
    // navigation bar, each scrolling what the frame cannot show of it.
    WindowStack* stack() const { return stack_; }
    PlayerWindow* player() const;
    QTimer courtClockTimer;
    // The help file registered at start-up, "" when there is none.
    QString helpFile;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Shown the first time, the window in front has the keyboard on its home
    // for it; shown again, the keyboard stays where it was.
    void showEvent(QShowEvent* event) override;

private:
    App& app_;
    WindowStack* stack_;
    bool shownBefore_ = false;
};
