/*
 * Offers the actions for a pane or a box and returns the one chosen. One of the two offer methods
 * has to run before raiseAt(), since they set which items are enabled and the menu keeps that
 * state between raises.
 */
#include "windows/courts/PaneMenu.h"

PaneMenu::PaneMenu(QWidget* parent) : QMenu(QStringLiteral("Popup"), parent) {
    splitHorizontallyAction = addAction(QStringLiteral("Split Hoizontally"));
    splitVerticallyAction = addAction(QStringLiteral("Split Vertically"));
    removePaneAction = addAction(QStringLiteral("Remove Partition"));
    addSeparator();
    fillBoxAction = addAction(QStringLiteral("Fill Box with Court Number or Other"));
    emptyBoxAction = addAction(QStringLiteral("Delete Fill Box"));
    // exec() blocks until the menu closes and gives null when it is dismissed.
    popup = [](PaneMenu& menu, QPoint at) { return menu.exec(at); };
}

void PaneMenu::offerForEmptyPane(bool canRemove) {
    splitHorizontallyAction->setEnabled(true);
    splitVerticallyAction->setEnabled(true);
    fillBoxAction->setEnabled(true);
    emptyBoxAction->setEnabled(false);
    removePaneAction->setEnabled(canRemove);
}

void PaneMenu::offerForBox() {
    splitHorizontallyAction->setEnabled(false);
    splitVerticallyAction->setEnabled(false);
    fillBoxAction->setEnabled(false);
    emptyBoxAction->setEnabled(true);
    removePaneAction->setEnabled(false);
}

QAction* PaneMenu::raiseAt(QPoint globalPos) {
    QAction* chosen = popup(*this, globalPos);
    // A replaced popup could return a disabled item, which is treated here like no choice at all.
    return chosen && chosen->isEnabled() ? chosen : nullptr;
}
