#pragma once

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

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QWidget& window_;
};
