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
    // Shows the design caption of the matches to play, until they are
    // counted.
    void showSummary(int event, const QString& name);
    // "Total Matches to Play = " and the count.
    void showMatchesToPlay(int matches);

    QLabel* eventCaption = nullptr;
    QLabel* matchesToPlayLabel = nullptr;
    QPushButton* allEventsButton = nullptr;
    QPushButton* setupDrawButton = nullptr;
    QProgressBar* boardProgress = nullptr;
};
