#pragma once

#include <QFrame>

class App;
class QLabel;
class QProgressBar;
class QPushButton;

// The summary of the shown event beside the chooser: its number and name,
// the matches it has still to play, the button that opens the all-events
// board (with the progress bar of the board's build) and the button that
// opens the draw set-up panel.
class EventSummaryPanel : public QFrame {
    Q_OBJECT
public:
    EventSummaryPanel(App& app, QWidget* parent);

    // "Event No. ", the number, a line break and the name; the design text
    // "Event No. " when no event is shown.
    void showEvent(int event, const QString& name);

    QLabel* eventCaption = nullptr;
    QLabel* matchesToPlayLabel = nullptr;
    QPushButton* allEventsButton = nullptr;
    QPushButton* setupDrawButton = nullptr;
    QProgressBar* boardProgress = nullptr;
};
