/*
 * Builds a menu of five items and turns the item picked into a CallChoice. offer sets which items
 * are enabled and should run before raiseAt, which shows the menu through the replaceable popup
 * function and waits for its answer. raiseAt tells showEvent through highlightFirst_ whether the
 * menu was raised by keys.
 */
#include "windows/draws/CallMenu.h"

#include <algorithm>

CallMenu::CallMenu(QWidget* parent) : QMenu(QStringLiteral("Shedule"), parent) {
    nextAction = addAction(QStringLiteral("Shedule to Play Next"));
    nowAction = addAction(QStringLiteral("Shedule to Play Now"));
    addSeparator();
    deleteNextAction = addAction(QStringLiteral("Delete the Sheduled Next Match"));
    deleteNowAction = addAction(QStringLiteral("Delete the Sheduled Now (playing) Match"));
    addSeparator();
    cancelAction = addAction(QStringLiteral("Cancel"));
    // exec returns only once the menu has closed, which lets raiseAt hand back the choice as its
    // result.
    popup = [](CallMenu& menu, QPoint at) { return menu.exec(at); };
}

void CallMenu::offer(const CallOffer& offer) {
    nextAction->setEnabled(offer.next);
    nowAction->setEnabled(offer.now);
    deleteNextAction->setEnabled(offer.deleteNext);
    deleteNowAction->setEnabled(offer.deleteNow);
    cancelAction->setEnabled(offer.cancel);
}

CallOffer CallMenu::offered() const {
    return {nextAction->isEnabled(), nowAction->isEnabled(), deleteNextAction->isEnabled(),
            deleteNowAction->isEnabled(), cancelAction->isEnabled()};
}

CallChoice CallMenu::raiseAt(QPoint globalPos, bool byKeys) {
    // Set before popup, because showEvent runs inside that call, and lowered afterwards so that a
    // later raise by mouse highlights nothing.
    highlightFirst_ = byKeys;
    QAction* chosen = popup(*this, globalPos);
    highlightFirst_ = false;
    // A replaced popup may return an item that is disabled; that counts as no choice.
    if (!chosen || !chosen->isEnabled())
        return CallChoice::None;
    if (chosen == nextAction)
        return CallChoice::Next;
    if (chosen == nowAction)
        return CallChoice::Now;
    if (chosen == deleteNextAction)
        return CallChoice::DeleteNext;
    if (chosen == deleteNowAction)
        return CallChoice::DeleteNow;
    return CallChoice::None;
}

void CallMenu::showEvent(QShowEvent* event) {
    QMenu::showEvent(event);
    if (!highlightFirst_)
        return;
    // The items come in the order they were added: with "next" disabled and "now" enabled, "now"
    // is highlighted.
    const QList<QAction*> items = actions();
    const auto first = std::find_if(items.begin(), items.end(), [](const QAction* a) {
        return a->isEnabled() && a->isVisible() && !a->isSeparator();
    });
    if (first != items.end())
        setActiveAction(*first);
}
