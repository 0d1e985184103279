#pragma once

#include <QWidget>

class DropCombo;
class QCheckBox;
class QLabel;
class QPushButton;
class ScheduleGrid;

// The automatic schedule tab: the grid the compiler fills, the compile
// button, the rest gaps and the separation of players in several events,
// the highlight lists, the name of the schedule shown and the button of the
// saved-schedules panel.
class AutoScheduleTab : public QWidget {
    Q_OBJECT
public:
    explicit AutoScheduleTab(QWidget* parent = nullptr);

    // The highlight list of all events, sheets and players in front, or the
    // one of the players in several events.
    void showMultiEventList(bool multi);
    // "Current Schedule : sch" and the like, in its colours.
    void showScheduleName(const QString& text, qint64 back, qint64 fore);

    QPushButton* compileButton = nullptr;
    QCheckBox* rrGapBox = nullptr;
    QCheckBox* koGapBox = nullptr;
    QCheckBox* separateBox = nullptr;
    QCheckBox* multiEventBox = nullptr;
    QPushButton* selectScheduleButton = nullptr;
    QLabel* scheduleName = nullptr;
    DropCombo* highlightList = nullptr;
    DropCombo* multiHighlightList = nullptr;
    QLabel* highlightInfo = nullptr;
    QLabel* multiHighlightInfo = nullptr;
    ScheduleGrid* grid = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
