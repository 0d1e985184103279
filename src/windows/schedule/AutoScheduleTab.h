#pragma once

#include "windows/schedule/ScheduleGridTab.h"

class QCheckBox;
class QPushButton;

// The automatic schedule tab: the grid the compiler fills, the compile
// button, the rest gaps and the separation of players in several events,
// the highlight lists, the name of the schedule shown and the button of the
// saved-schedules panel.
class AutoScheduleTab : public ScheduleGridTab {
    Q_OBJECT
public:
    explicit AutoScheduleTab(QWidget* parent = nullptr);

    // "Current Schedule : sch" and the like, in its colours.
    void showScheduleName(const QString& text, qint64 back, qint64 fore);

    QPushButton* compileButton = nullptr;
    QCheckBox* rrGapBox = nullptr;
    QCheckBox* koGapBox = nullptr;
    QCheckBox* separateBox = nullptr;
    QCheckBox* multiEventBox = nullptr;
    QPushButton* selectScheduleButton = nullptr;
    QLabel* scheduleName = nullptr;
};
