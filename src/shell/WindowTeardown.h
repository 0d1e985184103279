#pragma once

#include <QHash>
#include <QObject>

class QWidget;

// Holds a window and everything it holds out of reach while it is taken
// apart, for as long as this object lives: none of their signals reaches a
// handler, and no event reaches them but those that take the object tree
// apart (a child added or removed). The handlers of a window's panels and
// boxes work on the window, which is no longer whole once its teardown has
// begun: a box that loses the focus as it goes must not finish its edit
// into it, nor a timer tick, nor a key or a pointer's move.
class WindowTeardown : public QObject {
public:
    explicit WindowTeardown(QWidget& window);
    ~WindowTeardown() override;
    WindowTeardown(const WindowTeardown&) = delete;
    WindowTeardown& operator=(const WindowTeardown&) = delete;

    // Whether a focus, timer or queued-call event held back is told by a
    // warning that names the class of the part it was meant for, so that a
    // handler that reaches into a dying window is found, not only silenced.
    // On in debug builds.
    static bool warnsOfHeldEvents();
    static void setWarnsOfHeldEvents(bool on);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void tellHeld(const QObject& receiver, const QEvent& event) const;

    QWidget& window_;
    // Each part's class as it was when the teardown began: a part on its
    // way out has lost its own class by the time its last events come.
    QHash<const QObject*, const char*> classes_;
};
