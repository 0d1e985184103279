#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QWidget;

// Escape does what a panel's Cancel (or close) does, as Escape answers a
// box's Cancel: pressed while the panel is shown and the keyboard is
// anywhere in the window that holds it, whatever control of that window
// has it. A control that has a use for Escape of its own (an open
// drop-down list) keeps it. When two such panels of one window are shown,
// the one shown last goes first, and Escape pressed again cancels the next.
// While such a panel is open it holds its window (`openPanelIn`): Tab and
// Shift+Tab go round its controls alone (TabStops::holdsWindow), and the
// bar leaves nothing behind it (NavBar); but for a panel the director works
// beside, which holds nothing (`Holds::Nothing`: the start-up panel, the
// knock-out sheet's information).
class EscapeKey : public QObject {
    Q_OBJECT
public:
    enum class Holds { KeyboardAndBar, Nothing };

    // Escape clicks the button, while it can be clicked.
    static void cancels(QWidget* panel, QAbstractButton* button,
                        Holds holds = Holds::KeyboardAndBar);
    // Escape runs the cancel.
    static void cancels(QWidget* panel, std::function<void()> cancel,
                        Holds holds = Holds::KeyboardAndBar);

    // The panel with a Cancel, holding its window, that is open in the
    // window: the innermost one holding the keyboard, else one shown; null
    // when none is open. A main window that Escape closes is none.
    static QWidget* openPanelIn(QWidget* window);

    // The window whose keys reach the panel: the main window of the frame
    // that holds it (the widget marked by WindowMark), or the panel's own
    // window.
    static QWidget* windowOf(QWidget* panel);
    // The property that marks a main window of the frame.
    static constexpr const char* WindowMark = "frameWindow";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EscapeKey(QWidget* panel, std::function<void()> cancel, Holds holds);
    // Listens to the keys of the window that holds the panel now, ahead of
    // the panels shown before it.
    void listen();

    QWidget* panel_;
    std::function<void()> cancel_;
    Holds holds_;
    QPointer<QWidget> window_;
};
