#pragma once

#include "tournament/matches/CallChoices.h"

#include <QMenu>
#include <functional>

// The pop-up menu raised on a match box of a draw to call its match to a
// court next or now, or to take such a call back. Each raise first sets which
// items can be chosen, and answers with the choice made: None for "Cancel"
// and for a menu closed without a choice.
class CallMenu : public QMenu {
    Q_OBJECT
public:
    explicit CallMenu(QWidget* parent = nullptr);

    QAction* nextAction = nullptr;
    QAction* nowAction = nullptr;
    QAction* deleteNextAction = nullptr;
    QAction* deleteNowAction = nullptr;
    QAction* cancelAction = nullptr;

    // Enables the items the offer holds and disables the others.
    void offer(const CallOffer& offer);
    // What the items now offer.
    CallOffer offered() const;
    // Raises the menu at the point and waits for the choice. Raised by keys,
    // its first item that can be chosen is highlighted, so that Enter
    // chooses it and the arrow keys move on from it.
    CallChoice raiseAt(QPoint globalPos, bool byKeys = false);

    // How the menu is raised: the item chosen, or null when the menu was
    // closed without a choice (tests choose an item instead).
    std::function<QAction*(CallMenu& menu, QPoint globalPos)> popup;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool highlightFirst_ = false;
};
