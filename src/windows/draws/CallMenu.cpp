#include "windows/draws/CallMenu.h"

CallMenu::CallMenu(QWidget* parent) : QMenu(QStringLiteral("Shedule"), parent) {
    nextAction = addAction(QStringLiteral("Shedule to Play Next"));
    nowAction = addAction(QStringLiteral("Shedule to Play Now"));
    addSeparator();
    deleteNextAction = addAction(QStringLiteral("Delete the Sheduled Next Match"));
    deleteNowAction = addAction(QStringLiteral("Delete the Sheduled Now (playing) Match"));
    addSeparator();
    cancelAction = addAction(QStringLiteral("Cancel"));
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

CallChoice CallMenu::raiseAt(QPoint globalPos) {
    QAction* chosen = popup(*this, globalPos);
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
