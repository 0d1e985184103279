#pragma once

#include <QWidget>

class QLabel;
class ScheduleGrid;
class ScheduleGridModel;

// The list of the chosen event's matches still to be placed by hand, shown
// on the manual schedule's tab beside its grid: the event's title over a
// list of eight columns (the knock-out rounds or the round-robin sheets) and
// 32 rows. A match is dragged from the list with the left button; the
// release, wherever the pointer then is outside the list, tells where it
// was dropped. A press and release on the list only pick. By keys the list
// follows the grid in Tab's order: the arrows move its current cell, Enter
// places the current match in the grid's current cell, and Escape hides the
// list as "Hide Selection" does.
class ManualSelectionDialog : public QWidget {
    Q_OBJECT
public:
    explicit ManualSelectionDialog(QWidget* parent = nullptr);

    // Its width on the tab, whatever its height.
    static int panelWidth();

    // The event's title over the list, and the list's cells.
    void showCaption(const QString& text);
    ScheduleGridModel* cells() const;

    QLabel* caption = nullptr;
    ScheduleGrid* list = nullptr;

    bool dragging() const { return dragging_; }
    int pickRow() const { return pickRow_; }
    int pickColumn() const { return pickColumn_; }

signals:
    // A drag ended with the release at this point of the screen.
    void dropped(int pickRow, int pickColumn, const QPoint& globalPos);
    // Enter on the list's current cell: its match to be placed in the
    // grid's current cell.
    void placeAsked(int pickRow, int pickColumn);
    // Escape in the list.
    void hideAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void press(QMouseEvent* event);
    void release(QMouseEvent* event);
    bool key(QKeyEvent* event);

    bool dragging_ = false;
    bool skipNextUp_ = false;
    int pickRow_ = 0;
    int pickColumn_ = 0;
    qint64 pickBack_ = 0;
};
