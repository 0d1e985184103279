#pragma once

#include "windows/schedule/ScheduleGridTab.h"

#include <QStringList>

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

    // The number of time slots shown, without telling anyone; and the
    // number the box holds.
    void showManualRows(int rows);
    int manualRows() const;
    // The items of the event choice, the first chosen, without telling
    // anyone; and the index of the item chosen.
    void fillEventChoice(const QStringList& items);
    int chosenEventIndex() const;
    // Whether the selection button offers to hide the list of matches to
    // place (the list is shown), and its caption for either.
    bool selectionShown() const;
    void showSelectionCaption(bool shown);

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
