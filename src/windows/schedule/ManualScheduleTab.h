#pragma once

#include <QWidget>

class DropCombo;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class ScheduleGrid;

// The manual schedule tab: the grid the user fills by hand, its number of
// time slots and its clearing, the choice of the event whose matches are
// placed, and the highlight lists.
class ManualScheduleTab : public QWidget {
    Q_OBJECT
public:
    explicit ManualScheduleTab(QWidget* parent = nullptr);

    void showMultiEventList(bool multi);
    // The number of time slots shown, without telling anyone.
    void showManualRows(int rows);

    QSpinBox* manualRowsBox = nullptr;
    QPushButton* clearButton = nullptr;
    DropCombo* eventChoice = nullptr;
    QCheckBox* multiEventBox = nullptr;
    DropCombo* highlightList = nullptr;
    DropCombo* multiHighlightList = nullptr;
    QLabel* highlightInfo = nullptr;
    QLabel* multiHighlightInfo = nullptr;
    ScheduleGrid* grid = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
