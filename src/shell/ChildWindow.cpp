#include "shell/ChildWindow.h"

#include "shell/NavBar.h"
#include "shell/WindowTeardown.h"
#include "ui/OverlayPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

ChildWindow::ChildWindow(QWidget* parent) : QWidget(parent) {
    // Panels find the window they stand in by it (OverlayPanel::windowOf).
    setProperty(OverlayPanel::WindowMark, true);
}

ChildWindow::~ChildWindow() {
    // The window's own members are gone by now; its parts (panels, boxes,
    // timers) would go after this, some handing on the focus or finishing
    // an edit as they go, into handlers that work on the window. They go
    // here instead, where nothing they set off reaches anything.
    const WindowTeardown teardown(*this);
    while (!children().isEmpty())
        delete children().constFirst();
}

void ChildWindow::keyPressEvent(QKeyEvent* event) {
    // A button outside a dialog answers Space alone and leaves Enter to the
    // window: here it is pressed by either.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button &&
        isAncestorOf(button) && button->isVisible() && button->isEnabled()) {
        event->accept();
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ChildWindow::focusNextPrevChild(bool next) {
    return OverlayPanel::tab(this, next) || QWidget::focusNextPrevChild(next);
}

QWidget* ChildWindow::keyboardHomeNow() {
    if (QWidget* home = keyboardHome(); OverlayPanel::canTake(home))
        return home;
    return OverlayPanel::firstControl(*this,
                                      [](QWidget* w) { return NavBar::holding(w) != nullptr; });
}

void ChildWindow::takeKeyboardHome() {
    QWidget* home = keyboardHomeNow();
    if (!home)
        return;
    home->setFocus(Qt::OtherFocusReason);
    // A box at home shows its text chosen, so that what is typed next
    // replaces it, also where the box had the keyboard already or its
    // window gets it back only later (from a dialog): neither tells the box
    // it has been given the keyboard.
    if (auto* box = qobject_cast<QLineEdit*>(home))
        box->selectAll();
}
