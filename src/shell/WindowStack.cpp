#include "shell/WindowStack.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// What the page shows beside a control it scrolls to, as Qt's own scroll
// areas do: the control's neighbours, and the window's edge near it.
constexpr int Margin = 50;

// The bar scrolls the least that shows [from, to] of the page's window in
// its room, with the margin round it; the start of what is larger than the
// room. What is in sight already stays as it is.
void showAlong(QScrollBar* bar, int from, int to, int room) {
    int value = bar->value();
    if (from >= value && to < value + room)
        return;
    if (to + Margin >= value + room)
        value = to + Margin - room + 1;
    if (from - Margin < value)
        value = from - Margin;
    bar->setValue(value);
}

// The page scrolls until what shows of the control is in sight: a control
// inside a view of its own (a sheet, a list) counts as the part of it that
// view shows.
void showOnPage(QScrollArea& page, const QWidget& control) {
    // The window itself holding the keyboard is in sight wherever it stands.
    QWidget* window = page.widget();
    if (!window || &control == window || !window->isAncestorOf(&control) ||
        !control.isVisibleTo(window))
        return;
    QRect shown = window->rect();
    for (const QWidget* w = &control; w != window; w = w->parentWidget())
        shown &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    if (shown.isEmpty())
        return;
    const QSize room = page.viewport()->size();
    showAlong(page.horizontalScrollBar(), shown.left(), shown.right(), room.width());
    showAlong(page.verticalScrollBar(), shown.top(), shown.bottom(), room.height());
}

// A window's page: no stop of Tab, no keys of its own (the arrows and the
// page keys stay the window's), the window at least at its designed size.
class WindowPage : public QScrollArea {
public:
    WindowPage(QWidget* window, QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setWidget(window);
        // The keyboard given to the page (the stack hands it to the page
        // that comes in front) goes to its window.
        setFocusProxy(window);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    // The frame maximised or restored, or the page shown at its size for
    // the first time: the keyboard stays in sight.
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        if (QWidget* focus = window()->focusWidget())
            showOnPage(*this, *focus);
    }
};

} // namespace

WindowStack::WindowStack(QWidget* parent) : QStackedWidget(parent) {
    qApp->installEventFilter(this);
}

WindowStack::~WindowStack() {
    qApp->removeEventFilter(this);
}

QScrollArea* WindowStack::pageHolding(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->parentWidget() == this)
            return qobject_cast<QScrollArea*>(const_cast<QWidget*>(w));
    return nullptr;
}

QScrollArea* WindowStack::pageOf(const QWidget* window) const {
    QScrollArea* page = window ? pageHolding(window) : nullptr;
    return page && page->widget() == window ? page : nullptr;
}

void WindowStack::add(QWidget* window) {
    if (holds(window))
        return;
    // Sized as the stack from the first, so that the window lays out at its
    // size before it first shows.
    auto* page = new WindowPage(window, this);
    page->setGeometry(rect());
    addWidget(page);
}

QWidget* WindowStack::currentWindow() const {
    auto* page = qobject_cast<QScrollArea*>(currentWidget());
    return page ? page->widget() : nullptr;
}

void WindowStack::setCurrentWindow(QWidget* window) {
    add(window);
    setCurrentWidget(pageOf(window));
}

void WindowStack::remove(QWidget* window) {
    QScrollArea* page = pageOf(window);
    if (!page)
        return;
    removeWidget(page);
    // The window first, while its page still stands.
    window->deleteLater();
    page->deleteLater();
}

void WindowStack::bringIntoSight(QWidget* control) {
    if (QScrollArea* page = pageHolding(control); page && page == currentWidget())
        showOnPage(*page, *control);
}

bool WindowStack::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        // A click takes the keyboard where the director sees it, and the
        // keyboard handed back by the frame or a drop-down returns where he
        // left it: the page stays as he has it.
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::MouseFocusReason:
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break;
        default:
            bringIntoSight(static_cast<QWidget*>(watched));
            break;
        }
    }
    return QStackedWidget::eventFilter(watched, event);
}
