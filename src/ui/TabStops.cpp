#include "ui/TabStops.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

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

} // namespace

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
