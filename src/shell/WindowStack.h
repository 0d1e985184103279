#pragma once

#include <QStackedWidget>

class QScrollArea;

// The frame's windows, one in front at a time. Each window stands on a page
// of its own: its bar in a strip across the page's top, in sight whatever
// the page's scroll, and under it a view that keeps the window at least at
// its designed size (its minimum, less the band its bar was made in, which
// the view keeps out of sight) and scrolls what the frame cannot show; a
// larger frame gives the window the room as it is. The first page is the
// frame's own background, which holds no window.
// The page scrolls by one rule (bringIntoSight): the keyboard moving onto a
// control out of sight (Tab, a panel that opens, a window's home on
// arrival) brings into sight the part of it that has the keyboard (the
// control, or the current box of a sheet, the current cell of a grid,
// where the control is larger than the page), as does a page resized; a
// click leaves the page where it is, as does the keyboard coming back to
// where it was when the frame or a list's drop-down hands it back. A panel
// that opens over a window brings itself into sight, its top-left corner
// and its buttons first.
class WindowStack : public QStackedWidget {
    Q_OBJECT
public:
    explicit WindowStack(QWidget* parent = nullptr);
    ~WindowStack() override;

    // The window takes a page of its own, out of sight, unless it has one.
    void add(QWidget* window);
    // The view of the page holding the window, which scrolls it; null when
    // the stack holds it not.
    QScrollArea* pageOf(const QWidget* window) const;
    bool holds(const QWidget* window) const { return pageOf(window) != nullptr; }
    // The window on the page in front; null while the frame's background is.
    QWidget* currentWindow() const;
    // The window's page goes in front (the window given a page first when
    // it has none).
    void setCurrentWindow(QWidget* window);
    // The window's page leaves the stack; page and window go once the
    // running handler has ended.
    void remove(QWidget* window);

    // The control's page scrolls, where it must, until the part of the
    // control that has the keyboard (what of it shows inside the views
    // around it) is in sight; a page that shows it already stays.
    void bringIntoSight(QWidget* control);
    // The panel's page scrolls, where it must, until its top-left corner
    // and its buttons are in sight, then as much of the rest as the page
    // shows beside them.
    void bringPanelIntoSight(QWidget* panel);

protected:
    // The keyboard taken by a control of a page.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
