#pragma once

#include "windows/schedule/ScheduleGridTab.h"

class MultiEventPanel;
class QCheckBox;
class QProgressBar;
class QPushButton;

// The automatic schedule tab: the grid the compiler fills, the compile
// button with its progress bar, the rest gaps and the separation of players
// in several events with the list of such players a compile shows over the
// grid, the highlight lists, the name of the schedule shown and the button
// of the saved-schedules panel.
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
    // "PRINT": the automatic schedule printed.
    QPushButton* printButton = nullptr;
    QLabel* scheduleName = nullptr;
    QProgressBar* progress = nullptr;
    // The list of players in several events, over the grid; made when
    // first needed, hidden.
    MultiEventPanel* multiEventPanel();
    bool hasMultiEventPanel() const { return multiEventPanel_ != nullptr; }

signals:
    // The list's two buttons.
    void closeAndCompileClicked();
    void cancelCompileClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    MultiEventPanel* multiEventPanel_ = nullptr;
};
