#pragma once

#include <QFrame>
#include <QStringList>
#include <vector>

class QPushButton;
class TickGrid;

// A panel that opens over the category boxes of the set-up tab: a button
// that closes it (Escape too) and a grid of events with a tick column. It
// takes the keyboard on the grid's first row when it opens, and gives it
// back to the control it was opened from (its opening button) however it
// closes.
class EventTickPanel : public QFrame {
    Q_OBJECT
public:
    struct Design {
        QString buttonCaption;
        QString buttonTip;
        QStringList titles;
        std::vector<int> widths; // twips
        int tickColumn = 0;
        QString gridTip;
    };
    EventTickPanel(const Design& design, QWidget* parent = nullptr);

    // Shown in front of the tab.
    void open();

    QPushButton* closeButton = nullptr;
    TickGrid* grid = nullptr;
};
