#include "ui/TabStops.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>

namespace TabStops {

namespace {

const char* const WorkedByKeys = "workedByKeys";

bool readOnly(const QWidget* w) {
    if (w->property(WorkedByKeys).toBool())
        return false;
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return s->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(w))
        return t->isReadOnly();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->isReadOnly();
    return false;
}

// A widget that hides what lies under it: a panel with its own back colour,
// a list or grid, one that paints all of itself.
bool opaque(const QWidget* w) {
    return w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent) ||
           qobject_cast<const QAbstractScrollArea*>(w);
}

// Whether the widget, or a shown widget it holds, hides part of `area` (in
// the coordinates of the widget's holder); neighbours that meet by a
// pixel's rounding hide nothing of each other.
bool hides(const QWidget* w, const QRect& area) {
    const QRect both = w->geometry() & area;
    if (w->isWindow() || w->isHidden() || both.width() <= 1 || both.height() <= 1)
        return false;
    if (opaque(w))
        return true;
    const QRect inside = area.translated(-w->pos());
    for (const QObject* o : w->children())
        if (o->isWidgetType() && hides(static_cast<const QWidget*>(o), inside))
            return true;
    return false;
}

bool covered(const QWidget* control, const QWidget* window) {
    QRect area = control->rect();
    for (const QWidget* w = control; w != window && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* holder = w->parentWidget();
        if (!holder)
            break;
        area.translate(w->pos());
        // The holder's children after this one are painted over it.
        const QObjectList& siblings = holder->children();
        const auto at = siblings.indexOf(const_cast<QWidget*>(w));
        for (auto i = at + 1; i < siblings.size(); ++i)
            if (siblings[i]->isWidgetType() &&
                hides(static_cast<const QWidget*>(siblings[i]), area))
                return true;
        area &= holder->rect();
        if (area.isEmpty())
            return false;
    }
    return false;
}

// Whether Tab stops on the widget itself: it takes the keyboard by Tab and
// hands it to no other widget.
bool takesTab(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy();
}

// The widgets Tab stops on within `holder`, in the order they stand on the
// screen. A widget stopped on is one stop with what it holds after it (a
// view's own controls); a panel or a widget that hands the keyboard to one
// it holds is the stops it holds.
void inScreenOrder(const QWidget* holder, std::vector<QWidget*>& stops) {
    std::vector<QWidget*> parts;
    for (QObject* o : holder->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            parts.push_back(w);
    std::stable_sort(parts.begin(), parts.end(), [](const QWidget* a, const QWidget* b) {
        return a->geometry().top() < b->geometry().top();
    });
    // Rows: a part joins the row while its top lies above the middle of the
    // row's first part; in a row, left to right.
    for (auto row = parts.begin(); row != parts.end();) {
        const int middle = (*row)->geometry().center().y();
        auto end = std::find_if(row + 1, parts.end(), [middle](const QWidget* w) {
            return w->geometry().top() > middle;
        });
        std::stable_sort(row, end, [](const QWidget* a, const QWidget* b) {
            return a->geometry().left() < b->geometry().left();
        });
        row = end;
    }
    for (QWidget* w : parts) {
        if (takesTab(w))
            stops.push_back(w);
        inScreenOrder(w, stops);
    }
}

} // namespace

void followScreen(QWidget* holder) {
    std::vector<QWidget*> stops;
    inScreenOrder(holder, stops);
    // The stops follow the holder itself in the chain, in order: the holder
    // taking Tab for the while, as Qt orders only what takes it. (A window
    // being built is the first of its own chain.)
    const Qt::FocusPolicy was = holder->focusPolicy();
    if (!(was & Qt::TabFocus))
        holder->setFocusPolicy(Qt::TabFocus);
    QWidget* previous = holder;
    for (QWidget* w : stops) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
    holder->setFocusPolicy(was);
}

void followAfter(QWidget* before, QWidget* holder) {
    const auto inside = [](const QWidget* outer, const QWidget* w) {
        return w == outer || outer->isAncestorOf(w);
    };
    QWidget* last = nullptr;
    for (QWidget* w = before; inside(before, w); w = w->nextInFocusChain()) {
        if (takesTab(w))
            last = w;
        if (w->nextInFocusChain() == before)
            break;
    }
    std::vector<QWidget*> stops;
    for (QWidget* w = holder; inside(holder, w); w = w->nextInFocusChain()) {
        if (takesTab(w))
            stops.push_back(w);
        if (w->nextInFocusChain() == holder)
            break;
    }
    for (QWidget* w : stops)
        if (last) {
            QWidget::setTabOrder(last, w);
            last = w;
        }
}

void comeBefore(QWidget* next, QWidget* holder) {
    for (QWidget* w = next->previousInFocusChain(); w != next; w = w->previousInFocusChain()) {
        if (w == holder || holder->isAncestorOf(w))
            return;
        if (takesTab(w)) {
            followAfter(w, holder);
            return;
        }
    }
}

bool passedOver(const QWidget* control, const QWidget* window) {
    return readOnly(control) || covered(control, window);
}

void workedByKeys(QWidget* box) {
    box->setProperty(WorkedByKeys, true);
}

void framesItsFocus(QAbstractScrollArea* view) {
    // The frame keeps its width, so that nothing in the view moves.
    view->setStyleSheet(
        QStringLiteral("QAbstractScrollArea { border: 1px solid #7a7a7a; padding: 1px; } "
                       "QAbstractScrollArea:focus { border: 2px solid #1f5fbf; padding: 0px; }"));
}

Skipping::Skipping(QWidget* window) {
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window) || !passedOver(w, window))
            continue;
        // Tab reads the way of the control's deepest focus proxy.
        QWidget* taker = w;
        while (taker->focusProxy())
            taker = taker->focusProxy();
        if (!(taker->focusPolicy() & Qt::TabFocus))
            continue;
        held_.emplace_back(taker, taker->focusPolicy());
        taker->setFocusPolicy(static_cast<Qt::FocusPolicy>(taker->focusPolicy() & ~Qt::TabFocus));
    }
}

Skipping::~Skipping() {
    for (auto& [w, policy] : held_)
        if (w)
            w->setFocusPolicy(policy);
}

} // namespace TabStops
