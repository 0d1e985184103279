#pragma once

#include <QWidget>

class QLabel;
class ScheduleGrid;
class ScheduleGridModel;

// The list of the chosen event's matches still to be placed by hand: a tool
// window of its own beside the frame, with the event's title over a list
// of eight columns (the knock-out rounds or the round-robin sheets) and 32
// rows. A match is dragged from the list with the left button; the release,
// wherever the pointer then is outside the list, tells where it was
// dropped. A press and release on the list only pick.
class ManualSelectionDialog : public QWidget {
    Q_OBJECT
public:
    explicit ManualSelectionDialog(QWidget* parent = nullptr);

    // Places the window beside the frame (`frame`, on the screen): its right
    // edge against the frame's left edge, or its left edge against the
    // frame's right edge, top level with the frame's, where the screen has
    // room; else over the right end of the manual grid (`grid`, on the
    // screen), top level with the grid's, no taller than the room under it.
    // Kept whole on the screen.
    void placeBeside(const QRect& frame, const QRect& grid);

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's height, the list filling what the caption leaves.
    void fitHeight(int height);
    void press(QMouseEvent* event);
    void release(QMouseEvent* event);

    bool dragging_ = false;
    bool skipNextUp_ = false;
    int pickRow_ = 0;
    int pickColumn_ = 0;
    qint64 pickBack_ = 0;
};
