#pragma once

#include <QMenu>
#include <functional>

// The pop-up menu of the panes and boxes of the courts window while its
// layout is edited. Each raise sets which items can be chosen.
class PaneMenu : public QMenu {
    Q_OBJECT
public:
    explicit PaneMenu(QWidget* parent = nullptr);

    QAction* splitHorizontallyAction = nullptr;
    QAction* splitVerticallyAction = nullptr;
    QAction* removePaneAction = nullptr;
    QAction* fillBoxAction = nullptr;
    QAction* emptyBoxAction = nullptr;

    // An empty pane: split it, fill it, or remove it when its tab has more
    // than one pane.
    void offerForEmptyPane(bool canRemove);
    // A box: empty it.
    void offerForBox();
    // Raises the menu at the point; the item chosen, or null.
    QAction* raiseAt(QPoint globalPos);

    // How the menu is raised (tests choose an item instead).
    std::function<QAction*(PaneMenu& menu, QPoint globalPos)> popup;
};
