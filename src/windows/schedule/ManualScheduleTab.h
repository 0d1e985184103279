#pragma once

#include "windows/schedule/ScheduleGridTab.h"

class QCheckBox;
class QProgressBar;
class QPushButton;
class QSpinBox;

// The manual schedule tab: the grid the user fills by hand, its number of
// time slots and its clearing, the choice of the event whose matches are
// placed, and the highlight lists.
class ManualScheduleTab : public ScheduleGridTab {
    Q_OBJECT
public:
    explicit ManualScheduleTab(QWidget* parent = nullptr);

    // The number of time slots shown, without telling anyone.
    void showManualRows(int rows);

    QSpinBox* manualRowsBox = nullptr;
    QPushButton* clearButton = nullptr;
    // "PRINT": the manual schedule printed.
    QPushButton* printButton = nullptr;
    DropCombo* eventChoice = nullptr;
    QCheckBox* multiEventBox = nullptr;
    // Shows or hides the list of matches to place.
    QPushButton* selectionButton = nullptr;
    // The progress of "CLEAR".
    QProgressBar* clearProgress = nullptr;
};
