#pragma once

#include <QStackedWidget>

class QScrollArea;

// The frame's windows, one in front at a time. Each window stands on a page
// of its own, a scroll area that keeps the window at least at its designed
// size (its minimum) and scrolls what the frame cannot show; a larger frame
// gives the window the room as it is. The first page is the frame's own
// background, which holds no window.
// The keyboard moving onto a control out of sight (Tab, a panel that opens,
// a window's home on arrival) scrolls the page to bring it into sight, and
// so does a page resized (the frame maximised, restored); a click leaves
// the page where it is, as does the keyboard coming back to where it was
// when the frame or a list's drop-down hands it back.
class WindowStack : public QStackedWidget {
    Q_OBJECT
public:
    explicit WindowStack(QWidget* parent = nullptr);
    ~WindowStack() override;

    // The window takes a page of its own, out of sight, unless it has one.
    void add(QWidget* window);
    // The page holding the window; null when the stack holds it not.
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

    // The control's page scrolls, where it must, until the control (what
    // of it shows inside the views around it) is in sight.
    void bringIntoSight(QWidget* control);

protected:
    // The keyboard taken by a control of a page.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page of the stack that holds the widget; null when none does.
    QScrollArea* pageHolding(const QWidget* widget) const;
};
