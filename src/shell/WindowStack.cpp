#include "shell/WindowStack.h"

#include "shell/NavBar.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <vector>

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

// What of a rectangle of the widget shows inside the views that hold it, in
// the coordinates of `top`, one of its holders.
QRect shownIn(const QWidget& top, const QWidget& widget, const QRect& part) {
    QRect shown(widget.mapTo(&top, part.topLeft()), part.size());
    for (const QWidget* w = &widget; w != &top; w = w->parentWidget())
        shown &= QRect(w->mapTo(&top, QPoint(0, 0)), w->size());
    return shown;
}

// The part of the control where its keyboard works, in its own
// coordinates: the current cell of a list or grid, the place a control
// says it works at (a sheet's current box); null when it tells none.
QRect currentPart(const QWidget& control) {
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&control)) {
        const QRect cell = view->visualRect(view->currentIndex());
        return cell.isValid()
                   ? QRect(view->viewport()->mapTo(&control, cell.topLeft()), cell.size())
                   : QRect();
    }
    return control.inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

// The view of a window's page: it scrolls the window's holder, takes no
// Tab and no keys of its own (the arrows and the page keys stay the
// window's), and scrolls by the stack's rule alone.
class PageView : public QScrollArea {
public:
    explicit PageView(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
    }

    // The window the view scrolls.
    QWidget* window = nullptr;

    // The view scrolls until the part of the control that has the keyboard
    // is in sight: the whole control along a way the room holds it, else
    // its current part (or its start). What is in sight stays as it is.
    void bringIntoSight(const QWidget& control) {
        if (!window || &control == window || !window->isAncestorOf(&control) ||
            !control.isVisibleTo(window))
            return;
        const QRect whole = shownIn(*window, control, control.rect());
        if (whole.isEmpty())
            return;
        const QSize room = viewport()->size();
        QRect part = whole;
        if (whole.width() > room.width() || whole.height() > room.height()) {
            const QRect current = currentPart(control);
            const QRect shown = current.isValid() ? shownIn(*window, control, current) : QRect();
            if (!shown.isEmpty()) {
                if (whole.width() > room.width())
                    part.setLeft(shown.left()), part.setRight(shown.right());
                if (whole.height() > room.height())
                    part.setTop(shown.top()), part.setBottom(shown.bottom());
            }
        }
        showRect(part);
    }

    // The least scroll that shows the rectangle of the window, its start
    // where it is larger than the room.
    void showRect(const QRect& r) {
        const QSize room = viewport()->size();
        const QPoint offset = window->mapTo(widget(), QPoint(0, 0));
        showAlong(horizontalScrollBar(), r.left() + offset.x(), r.right() + offset.x(),
                  room.width());
        showAlong(verticalScrollBar(), r.top() + offset.y(), r.bottom() + offset.y(),
                  room.height());
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    // Tab moves the keyboard as Qt moves it; the stack's watch brings the
    // control it reaches into sight, by the one rule.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    // The frame maximised or restored, or the page shown at its size for
    // the first time: the keyboard stays in sight.
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        if (QWidget* focus = QWidget::window()->focusWidget())
            bringIntoSight(*focus);
    }
};

// What the view scrolls: the window, at least at its designed size, with
// the band at its top where its bar was made kept out of sight above the
// holder's edge.
class WindowHolder : public QWidget {
public:
    WindowHolder(QWidget* window, QWidget* parent) : QWidget(parent), window_(window) {
        window->setParent(this);
    }
    void setBand(int band) {
        if (band == band_)
            return;
        band_ = band;
        window_->setGeometry(0, -band_, width(), height() + band_);
        updateGeometry();
    }
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return window_->minimumSize() - QSize(0, band_); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        window_->setGeometry(0, -band_, width(), height() + band_);
    }

private:
    QWidget* window_;
    int band_ = 0;
};

// A window's page: the window's bar across its top, the view that scrolls
// the window under it.
class WindowPage : public QWidget {
public:
    WindowPage(QWidget* window, QWidget* parent) : QWidget(parent), window_(window) {
        // The bar leaves the window's top edge for the page's.
        bar_ = NavBar::of(window);
        if (bar_ && bar_->parentWidget() == window) {
            // It letters in its window's font, and stands on its window's
            // colour, as on the window's edge.
            bar_->setFont(window->font());
            if (const qint64 back = WidgetColours::backColour(window); back != -1)
                WidgetColours::setBackColour(bar_, back);
            bar_->setParent(this);
            bar_->show();
            connect(bar_, &NavBar::wayGiven, this, [this] { layOut(); });
        } else {
            bar_ = nullptr;
        }
        view_ = new PageView(this);
        view_->window = window;
        holder_ = new WindowHolder(window, view_);
        view_->setWidget(holder_);
        layOut();
        // The keyboard given to the page (the stack hands it to the page
        // that comes in front) goes to its window.
        setFocusProxy(window);
    }

    QWidget* window() const { return window_; }
    PageView* view() const { return view_; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        layOut();
    }

private:
    // The bar across the top, as high as its rows at the page's width, the
    // view under it showing the window from under the bar's band; where the
    // bar gives way to the window's own controls, the view takes the whole
    // page and shows the window's top edge.
    void layOut() {
        const bool barShown = bar_ && !bar_->givesWay();
        const int barHeight = barShown ? bar_->heightForWidth(width()) : 0;
        if (bar_) {
            bar_->setVisible(barShown);
            bar_->setGeometry(0, 0, width(), barHeight);
        }
        holder_->setBand(barShown ? bar_->band() : 0);
        view_->setGeometry(0, barHeight, width(), height() - barHeight);
    }

    QWidget* window_;
    NavBar* bar_ = nullptr;
    PageView* view_ = nullptr;
    WindowHolder* holder_ = nullptr;
};

// The page of the stack that holds the widget; null when none does.
WindowPage* pageHolding(const QStackedWidget& stack, const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->parentWidget() == &stack)
            return dynamic_cast<WindowPage*>(const_cast<QWidget*>(w));
    return nullptr;
}

// Whether the widget is one the panel's buttons are: a button of it shown.
bool isPanelButton(const QWidget* w, const QWidget* panel) {
    return qobject_cast<const QAbstractButton*>(w) && w->isVisibleTo(panel) && w->isEnabled();
}

} // namespace

namespace {
// Every stack alive: a panel opening comes into sight in the one holding it.
std::vector<WindowStack*>& stacks() {
    static std::vector<WindowStack*> all;
    return all;
}
} // namespace

WindowStack::WindowStack(QWidget* parent) : QStackedWidget(parent) {
    qApp->installEventFilter(this);
    if (stacks().empty())
        OverlayPanel::setOpening([](QWidget* panel) {
            for (WindowStack* stack : stacks())
                stack->bringPanelIntoSight(panel);
        });
    stacks().push_back(this);
}

WindowStack::~WindowStack() {
    std::erase(stacks(), this);
    if (stacks().empty())
        OverlayPanel::setOpening(nullptr);
    qApp->removeEventFilter(this);
}

QScrollArea* WindowStack::pageOf(const QWidget* window) const {
    WindowPage* page = window ? pageHolding(*this, window) : nullptr;
    return page && page->window() == window ? page->view() : nullptr;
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
    auto* page = dynamic_cast<WindowPage*>(currentWidget());
    return page ? page->window() : nullptr;
}

void WindowStack::setCurrentWindow(QWidget* window) {
    add(window);
    setCurrentWidget(pageHolding(*this, window));
}

void WindowStack::remove(QWidget* window) {
    WindowPage* page = pageOf(window) ? pageHolding(*this, window) : nullptr;
    if (!page)
        return;
    removeWidget(page);
    // The window first, while its page still stands.
    window->deleteLater();
    page->deleteLater();
}

void WindowStack::bringIntoSight(QWidget* control) {
    if (WindowPage* page = pageHolding(*this, control); page && page == currentWidget())
        page->view()->bringIntoSight(*control);
}

void WindowStack::bringPanelIntoSight(QWidget* panel) {
    WindowPage* page = pageHolding(*this, panel);
    if (!page || page != currentWidget())
        return;
    QWidget* window = page->window();
    if (!window->isAncestorOf(panel) || !panel->isVisibleTo(window))
        return;
    const QRect whole = shownIn(*window, *panel, panel->rect());
    if (whole.isEmpty())
        return;
    // The panel, its start where it is larger than the page; then its
    // top-left corner with its buttons, where the page holds them.
    PageView* view = page->view();
    view->showRect(whole);
    QRect first(whole.topLeft(), QSize(1, 1));
    for (QWidget* w : panel->findChildren<QWidget*>())
        if (isPanelButton(w, panel))
            first |= shownIn(*window, *w, w->rect());
    view->showRect(first & whole);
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
