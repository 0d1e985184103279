#include "ui/EscapeKey.h"

#include "ui/TabStops.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QVariant>
#include <utility>

EscapeKey::EscapeKey(QWidget* panel, std::function<void()> cancel, Holds holds)
    : QObject(panel), panel_(panel), cancel_(std::move(cancel)), holds_(holds) {
    // While open it holds its window's Tab (a main window Escape closes
    // holds nothing: it is the window).
    if (holds == Holds::KeyboardAndBar && !panel->property(WindowMark).toBool())
        TabStops::holdsWindow(panel, [panel] { return windowOf(panel); });
    panel->installEventFilter(this);
    listen();
}

void EscapeKey::cancels(QWidget* panel, QAbstractButton* button, Holds holds) {
    const QPointer<QAbstractButton> b = button;
    new EscapeKey(
        panel,
        [b] {
            if (b && b->isVisible() && b->isEnabled())
                b->click();
        },
        holds);
}

void EscapeKey::cancels(QWidget* panel, std::function<void()> cancel, Holds holds) {
    new EscapeKey(panel, std::move(cancel), holds);
}

QWidget* EscapeKey::openPanelIn(QWidget* window) {
    QWidget* focus = window->window()->focusWidget();
    QWidget* holdingKeyboard = nullptr;
    QWidget* shown = nullptr;
    for (EscapeKey* key : window->findChildren<EscapeKey*>()) {
        QWidget* panel = key->panel_;
        if (key->holds_ != Holds::KeyboardAndBar || panel == window ||
            panel->property(WindowMark).toBool() || !panel->isVisible() ||
            windowOf(panel) != window)
            continue;
        if (focus && panel->isAncestorOf(focus)) {
            if (!holdingKeyboard || holdingKeyboard->isAncestorOf(panel))
                holdingKeyboard = panel;
        } else if (!shown) {
            shown = panel;
        }
    }
    return holdingKeyboard ? holdingKeyboard : shown;
}

QWidget* EscapeKey::windowOf(QWidget* panel) {
    QWidget* w = panel;
    while (!w->isWindow() && !w->property(WindowMark).toBool() && w->parentWidget())
        w = w->parentWidget();
    return w;
}

void EscapeKey::listen() {
    QWidget* w = windowOf(panel_);
    if (window_ && window_ != w)
        window_->removeEventFilter(this);
    window_ = w;
    // Installed again, the filter runs before those of panels shown
    // earlier.
    w->installEventFilter(this);
}

bool EscapeKey::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_ &&
        (event->type() == QEvent::Show || event->type() == QEvent::ParentChange))
        listen();
    // The window sees the key when the control that has the keyboard left
    // it unused.
    if (watched == window_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
            panel_->isVisible() && panel_->isEnabled()) {
            key->accept();
            // The cancel may take the panel, and this with it, away.
            const std::function<void()> cancel = cancel_;
            cancel();
            return true;
        }
    }
    return false;
}
