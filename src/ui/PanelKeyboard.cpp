/*
 * Moves the keyboard into a panel and back to the control that had it. note and take store the
 * outside control, and giveBack reads it before the panel hides. The stored pointer turns null
 * when its control is deleted, which canTake refuses, so the fallback is used then.
 */
#include "ui/PanelKeyboard.h"

#include "ui/EscapeKey.h"

bool PanelKeyboard::canTake(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

QWidget* PanelKeyboard::firstControl(QWidget& panel,
                                     const std::function<bool(QWidget*)>& passOver) {
    // The focus chain is a ring through the window's widgets, so the walk ends on coming back to
    // the panel and must skip those outside it.
    for (QWidget* w = panel.nextInFocusChain(); w && w != &panel; w = w->nextInFocusChain())
        if (panel.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            !w->focusProxy() && canTake(w) && !(passOver && passOver(w)))
            return w;
    return nullptr;
}

QWidget* PanelKeyboard::focusInWindow() const {
    QWidget* focus = panel_.window()->focusWidget();
    QWidget* window = EscapeKey::windowOf(&panel_);
    return focus && (focus == window || window->isAncestorOf(focus)) ? focus : nullptr;
}

bool PanelKeyboard::inPanel(const QWidget* w) const {
    return w && (w == &panel_ || panel_.isAncestorOf(w));
}

void PanelKeyboard::note() {
    QWidget* focus = focusInWindow();
    if (focus && !inPanel(focus))
        before_ = focus;
}

void PanelKeyboard::take(QWidget* first) {
    // The keyboard in another window (or nowhere in the frame yet) stays
    // where the user has it.
    QWidget* focus = focusInWindow();
    if (!focus)
        return;
    // A second call with the keyboard already inside keeps the control noted earlier.
    if (!inPanel(focus))
        before_ = focus;
    if (!canTake(first))
        first = firstControl(panel_);
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

void PanelKeyboard::giveBack(QWidget* fallback) {
    if (!inPanel(panel_.window()->focusWidget()))
        return;
    QWidget* back = canTake(before_) ? before_.data() : fallback;
    if (back)
        back->setFocus(Qt::OtherFocusReason);
}
