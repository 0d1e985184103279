#include "ui/EscapeKey.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QVariant>
#include <utility>

EscapeKey::EscapeKey(QWidget* panel, std::function<void()> cancel)
    : QObject(panel), panel_(panel), cancel_(std::move(cancel)) {
    panel->installEventFilter(this);
    listen();
}

void EscapeKey::cancels(QWidget* panel, QAbstractButton* button) {
    const QPointer<QAbstractButton> b = button;
    new EscapeKey(panel, [b] {
        if (b && b->isVisible() && b->isEnabled())
            b->click();
    });
}

void EscapeKey::cancels(QWidget* panel, std::function<void()> cancel) {
    new EscapeKey(panel, std::move(cancel));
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
