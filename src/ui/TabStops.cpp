#include "ui/TabStops.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>

namespace TabStops {

namespace {

const char* const WorkedByKeys = "workedByKeys";
// On a control under a cover: how many covers lie over it, and its own
// focus policy, given back when the last one goes.
const char* const CoveredBy = "tabStopsCoveredBy";
const char* const OwnPolicy = "tabStopsOwnPolicy";
const char* const CoverName = "TabStops::Cover";

Qt::FocusPolicy withoutTab(Qt::FocusPolicy policy) {
    return static_cast<Qt::FocusPolicy>(policy & ~Qt::TabFocus);
}

// Takes a control's Tab for one more cover (or hold), its own policy kept.
void takeTab(QWidget* w) {
    const int covers = w->property(CoveredBy).toInt();
    if (covers == 0)
        w->setProperty(OwnPolicy, static_cast<int>(w->focusPolicy()));
    w->setProperty(CoveredBy, covers + 1);
    w->setFocusPolicy(withoutTab(w->focusPolicy()));
}

// Gives back the Tab of the controls one cover (or hold) took it from, when
// no other takes it still.
void giveTabBack(QList<QPointer<QWidget>>& taken) {
    for (const QPointer<QWidget>& w : std::as_const(taken)) {
        if (!w)
            continue;
        const int left = w->property(CoveredBy).toInt() - 1;
        if (left > 0) {
            w->setProperty(CoveredBy, left);
            continue;
        }
        const auto own = static_cast<Qt::FocusPolicy>(w->property(OwnPolicy).toInt());
        w->setProperty(CoveredBy, QVariant());
        w->setProperty(OwnPolicy, QVariant());
        w->setFocusPolicy(own);
    }
    taken.clear();
}

// Watches a panel laid over others; the controls under it, while it shows.
class Cover : public QObject {
public:
    explicit Cover(QWidget* panel) : QObject(panel), panel_(panel) {
        setObjectName(QLatin1String(CoverName));
        panel->installEventFilter(this);
    }
    // A panel deleted while shown sends no hide: what it covered takes Tab
    // again.
    ~Cover() override { lift(); }
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;

    // Gives back the Tab of the controls this cover took it from.
    void lift() { giveTabBack(under_); }

    // Takes the Tab of the controls under the panel, while it is shown.
    void lay() {
        QWidget* holder = panel_->parentWidget();
        if (!holder || panel_->isHidden())
            return;
        const QRect area = panel_->geometry();
        for (QObject* o : holder->children()) {
            if (o == panel_)
                break; // the rest are stacked over it
            auto* branch = qobject_cast<QWidget*>(o);
            if (!branch || branch->isWindow() || branch->isHidden())
                continue;
            QList<QWidget*> parts = branch->findChildren<QWidget*>();
            parts.prepend(branch);
            for (QWidget* w : std::as_const(parts)) {
                const QRect both = QRect(w->mapTo(holder, QPoint(0, 0)), w->size()) & area;
                // A holder that hands the keyboard on (its policy goes to its
                // proxy too) or takes none is no control of its own.
                if (w->isWindow() || w->focusProxy() || w->focusPolicy() == Qt::NoFocus ||
                    both.width() <= 1 || both.height() <= 1)
                    continue;
                takeTab(w);
                under_.push_back(w);
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ZOrderChange:
            if (QWidget* holder = panel_->parentWidget())
                layAll(holder);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Every cover of the holder anew: one restacked changes what the others
    // lie over.
    static void layAll(QWidget* holder) {
        std::vector<Cover*> all;
        for (QObject* o : holder->children())
            if (auto* w = qobject_cast<QWidget*>(o))
                if (QObject* c = w->findChild<QObject*>(QLatin1String(CoverName),
                                                        Qt::FindDirectChildrenOnly))
                    all.push_back(static_cast<Cover*>(c));
        for (Cover* c : all)
            c->lift();
        for (Cover* c : all)
            c->lay();
    }

    QWidget* panel_;
    QList<QPointer<QWidget>> under_;
};

// Watches a panel that holds its window while it shows: every control of
// the window outside the panel, the bar's too, takes no Tab meanwhile.
class Hold : public QObject {
public:
    Hold(QWidget* panel, std::function<QWidget*()> window)
        : QObject(panel), panel_(panel), window_(std::move(window)) {
        panel->installEventFilter(this);
    }
    ~Hold() override { giveTabBack(held_); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            giveTabBack(held_);
            // Shown within a window in sight: the window's controls held.
            QWidget* window = panel_->isVisible() ? window_() : nullptr;
            if (window && window != panel_ && window->isAncestorOf(panel_)) {
                for (QWidget* w : window->findChildren<QWidget*>()) {
                    if (w == panel_ || panel_->isAncestorOf(w) || w->isWindow() ||
                        w->focusProxy() ||
                        (!(w->focusPolicy() & Qt::TabFocus) && w->property(CoveredBy).toInt() == 0))
                        continue;
                    takeTab(w);
                    held_.push_back(w);
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* panel_;
    std::function<QWidget*()> window_;
    QList<QPointer<QWidget>> held_;
};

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

void covers(QWidget* panel) {
    new Cover(panel);
}

void holdsWindow(QWidget* panel, std::function<QWidget*()> window) {
    new Hold(panel, std::move(window));
}

void setFocusPolicy(QWidget* control, Qt::FocusPolicy policy) {
    if (control->property(CoveredBy).toInt() > 0) {
        control->setProperty(OwnPolicy, static_cast<int>(policy));
        policy = withoutTab(policy);
    }
    control->setFocusPolicy(policy);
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

} // namespace TabStops
