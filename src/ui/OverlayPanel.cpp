#include "ui/OverlayPanel.h"

#include "ui/ControlReach.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleHints>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Every panel alive, in the order they were made.
std::vector<OverlayPanel*>& panels() {
    static std::vector<OverlayPanel*> all;
    return all;
}

quint64 openings = 0;

std::function<void(QWidget*)>& opening() {
    static std::function<void(QWidget*)> bring;
    return bring;
}

// The part of the widget that its holders leave in sight, in its
// top-level's coordinates.
QRect shownRect(const QWidget* w) {
    const QWidget* top = w->window();
    QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        r &= QRect(p->mapTo(top, QPoint(0, 0)), p->size());
    return r & top->rect();
}

// Whether `over` paints over `under`: it lies in `under`, or the part of
// their common holder that holds it stands above the part that holds
// `under`.
bool paintsOver(const QWidget* over, const QWidget* under) {
    if (under->isAncestorOf(over))
        return true;
    if (over->isAncestorOf(under))
        return false;
    const QWidget* underBranch = under;
    while (underBranch->parentWidget() && !underBranch->parentWidget()->isAncestorOf(over))
        underBranch = underBranch->parentWidget();
    const QWidget* common = underBranch->parentWidget();
    if (!common)
        return false;
    const QWidget* overBranch = over;
    while (overBranch->parentWidget() != common)
        overBranch = overBranch->parentWidget();
    const QObjectList& parts = common->children();
    return parts.indexOf(const_cast<QWidget*>(overBranch)) >
           parts.indexOf(const_cast<QWidget*>(underBranch));
}

// Whether the widget laid over a control is a panel that covers.
bool covers(const QWidget* over) {
    const OverlayPanel* p = OverlayPanel::of(over);
    return p && p->options().covers;
}

// Whether a panel that covers shows in the top-level.
bool anyCoverIn(const QWidget* top) {
    return std::any_of(panels().begin(), panels().end(), [top](const OverlayPanel* p) {
        return p->options().covers && p->panel()->window() == top && p->panel()->isVisible();
    });
}

// Whether Qt's own walk of the chain would stop on `test`, going from `from`
// (QApplicationPrivate::focusNextPrevChild_helper's test).
bool qtStopsOn(QWidget* test, const QWidget* from, const QWidget* top, bool next) {
    const Qt::FocusPolicy flag =
        QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls
            ? Qt::TabFocus
            : Qt::StrongFocus;
    QWidget* proxy = test->focusProxy();
    while (proxy && proxy->focusProxy())
        proxy = proxy->focusProxy();
    const QWidget* taker = proxy ? proxy : test;
    const Qt::FocusPolicy policy = taker->isEnabled() ? taker->focusPolicy() : Qt::NoFocus;
    const bool composite = proxy && (next ? proxy->isAncestorOf(test) : test->isAncestorOf(proxy));
    return (policy & flag) == flag && !composite && test->window() == top &&
           test->isVisibleTo(top) && test->isEnabled() && from != proxy;
}

} // namespace

OverlayPanel::OverlayPanel(QWidget* panel, Options options)
    : QObject(panel), panel_(panel), options_(std::move(options)), open_(!panel->isHidden()) {
    setObjectName(QStringLiteral("OverlayPanel"));
    panels().push_back(this);
    panel->installEventFilter(this);
    if (options_.cancel)
        listen();
}

OverlayPanel::~OverlayPanel() {
    auto& all = panels();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

OverlayPanel* OverlayPanel::of(const QWidget* panel) {
    if (!panel)
        return nullptr;
    return panel->findChild<OverlayPanel*>(QStringLiteral("OverlayPanel"),
                                           Qt::FindDirectChildrenOnly);
}

std::function<bool()> OverlayPanel::clicks(QAbstractButton* button) {
    return [b = QPointer<QAbstractButton>(button)] {
        if (!b || !b->isVisible() || !b->isEnabled())
            return false;
        b->click();
        return true;
    };
}

bool OverlayPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_) {
        switch (event->type()) {
        case QEvent::ShowToParent:
            if (!open_)
                onOpened();
            break;
        case QEvent::Show:
        case QEvent::ParentChange:
            if (options_.cancel)
                listen();
            break;
        case QEvent::Hide:
            // Hidden itself, not with its window: before Qt hands the
            // keyboard on to the next control in line.
            if (panel_->isHidden())
                giveKeyboardBack();
            break;
        case QEvent::HideToParent:
            if (open_)
                onClosed();
            break;
        default:
            break;
        }
    }
    // The window sees the key when the control that has the keyboard left
    // it unused (a panel that is a window of the frame is its own window).
    if (watched == window_ && event->type() == QEvent::KeyPress && options_.cancel) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
            panel_->isVisible() && panel_->isEnabled()) {
            // The cancel may take the panel, and this with it, away.
            const std::function<bool()> cancel = options_.cancel;
            if (cancel()) {
                key->accept();
                return true;
            }
        }
    }
    return false;
}

void OverlayPanel::onOpened() {
    open_ = true;
    openedAt_ = ++openings;
    if (options_.cancel)
        listen();
    const QPointer<OverlayPanel> alive = this;
    if (options_.holds && panel_->isVisible()) {
        comeToFront();
        if (!alive)
            return;
    }
    // In sight, where it stands now, before it takes the keyboard.
    if ((options_.holds || options_.inSight) && panel_->isVisible() && opening())
        opening()(panel_);
    if (options_.holds && panel_->isVisible())
        takeKeyboard(options_.first ? options_.first() : nullptr);
    emit opened();
}

void OverlayPanel::setOpening(std::function<void(QWidget*)> bringIntoSight) {
    opening() = std::move(bringIntoSight);
}

void OverlayPanel::onClosed() {
    open_ = false;
    giveKeyboardBack();
    // What went under it stands where it stood again.
    for (auto it = lowered_.rbegin(); it != lowered_.rend(); ++it) {
        if (!it->part)
            continue;
        if (it->under && it->under->parentWidget() == it->part->parentWidget())
            it->part->stackUnder(it->under);
        else
            it->part->raise();
    }
    lowered_.clear();
    emit closed();
}

void OverlayPanel::listen() {
    QWidget* w = windowOf(panel_);
    if (window_ && window_ != w)
        window_->removeEventFilter(this);
    window_ = w;
    // Installed again, the filter runs before those of panels shown
    // earlier.
    w->installEventFilter(this);
}

void OverlayPanel::comeToFront() {
    panel_->raise();
    QWidget* window = windowOf(panel_);
    const QRect mine = shownRect(panel_);
    std::vector<QPointer<OverlayPanel>> others;
    for (OverlayPanel* p : panels())
        if (p != this)
            others.emplace_back(p);
    for (const QPointer<OverlayPanel>& other : others) {
        if (!other || !other->open_ || !other->panel_->isVisible() ||
            windowOf(other->panel_) != window)
            continue;
        QWidget* q = other->panel_;
        if (q->isAncestorOf(panel_) || panel_->isAncestorOf(q) || !paintsOver(q, panel_) ||
            !shownRect(q).intersects(mine))
            continue;
        // A panel the director works beside gives way, as Escape puts it
        // away; another goes under this one.
        if (!other->options_.holds && other->options_.cancel) {
            const std::function<bool()> cancel = other->options_.cancel;
            if (cancel() && (!other || !other->panel_->isVisible()))
                continue;
            if (!other)
                continue;
        }
        QWidget* part = q;
        while (part->parentWidget() && !part->parentWidget()->isAncestorOf(panel_))
            part = part->parentWidget();
        QWidget* over = panel_;
        while (over->parentWidget() != part->parentWidget())
            over = over->parentWidget();
        const QObjectList& parts = part->parentWidget()->children();
        QWidget* next = nullptr;
        for (qsizetype i = parts.indexOf(part) + 1; i < parts.size() && !next; ++i)
            if (auto* w = qobject_cast<QWidget*>(parts[i]); w && !w->isWindow())
                next = w;
        lowered_.push_back({part, next});
        part->stackUnder(over);
    }
}

bool OverlayPanel::inPanel(const QWidget* w) const {
    return w && (w == panel_ || panel_->isAncestorOf(w));
}

QWidget* OverlayPanel::focusInWindow() const {
    QWidget* focus = panel_->window()->focusWidget();
    QWidget* window = windowOf(panel_);
    return focus && (focus == window || window->isAncestorOf(focus)) ? focus : nullptr;
}

void OverlayPanel::takeKeyboard(QWidget* first) {
    // The keyboard in another window (or nowhere in the frame yet) stays
    // where the user has it.
    QWidget* focus = focusInWindow();
    if (!focus)
        return;
    if (!inPanel(focus))
        opener_ = focus;
    if (!canTake(first) || !inPanel(first))
        first = firstControl(*panel_);
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

void OverlayPanel::giveKeyboardBack() {
    if (!inPanel(panel_->window()->focusWidget()))
        return;
    QWidget* back = canTake(opener_) && !inPanel(opener_) ? opener_.data()
                    : options_.back                       ? options_.back()
                                                          : nullptr;
    if (back)
        back->setFocus(Qt::OtherFocusReason);
}

bool OverlayPanel::holdsNow() const {
    return options_.holds && open_ && panel_->isVisible() && !panel_->property(WindowMark).toBool();
}

QWidget* OverlayPanel::windowOf(QWidget* panel) {
    QWidget* w = panel;
    while (!w->isWindow() && !w->property(WindowMark).toBool() && w->parentWidget())
        w = w->parentWidget();
    return w;
}

OverlayPanel* OverlayPanel::holding(const QWidget* focus,
                                    const std::function<bool(const OverlayPanel*)>& in) {
    OverlayPanel* holdingKeyboard = nullptr;
    OverlayPanel* last = nullptr;
    for (OverlayPanel* p : panels()) {
        if (!p->holdsNow() || !in(p))
            continue;
        if (p->inPanel(focus) &&
            (!holdingKeyboard || holdingKeyboard->panel_->isAncestorOf(p->panel_)))
            holdingKeyboard = p;
        if (!last || p->openedAt_ > last->openedAt_)
            last = p;
    }
    return holdingKeyboard ? holdingKeyboard : last;
}

OverlayPanel* OverlayPanel::openIn(QWidget* window) {
    return holding(window->window()->focusWidget(), [window](const OverlayPanel* p) {
        return p->panel_ != window && windowOf(p->panel_) == window;
    });
}

OverlayPanel* OverlayPanel::holdingOutside(QWidget* w) {
    if (std::none_of(panels().begin(), panels().end(),
                     [](const OverlayPanel* p) { return p->holdsNow(); }))
        return nullptr;
    OverlayPanel* hold = openIn(windowOf(w));
    if (!hold || hold->inPanel(w))
        return nullptr;
    if (hold->options_.beside)
        for (const QWidget* b : hold->options_.beside())
            if (b && (b == w || b->isAncestorOf(w)))
                return nullptr;
    return hold;
}

bool OverlayPanel::closeForBar(QWidget* window) {
    // Each close may open nothing new: as many rounds as panels at most.
    for (size_t round = 0; round <= panels().size(); ++round) {
        const QPointer<OverlayPanel> p = openIn(window);
        if (!p)
            return true;
        if (p->options_.refusesBar && p->options_.refusesBar()) {
            if (p && p->holdsNow() && !p->inPanel(window->window()->focusWidget()))
                p->takeKeyboard();
            return false;
        }
        const std::function<bool()> cancel = p->options_.cancel;
        if (!cancel || !cancel() || (p && p->holdsNow()))
            return false;
    }
    return false;
}

bool OverlayPanel::covered(const QWidget* control) {
    // A box typed into (a cell of a round-robin sheet's grid among them) is
    // seen to have the keyboard only where its middle shows; any other
    // control wherever a part of it shows.
    const ControlReach::Hidden hidden = qobject_cast<const QLineEdit*>(control)
                                            ? ControlReach::Hidden::AtItsMiddle
                                            : ControlReach::Hidden::Wholly;
    return control && control->isVisible() && ControlReach::isCovered(control, covers, hidden);
}

bool OverlayPanel::canTake(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

QWidget* OverlayPanel::firstControl(QWidget& within,
                                    const std::function<bool(QWidget*)>& passOver) {
    for (QWidget* w = within.nextInFocusChain(); w && w != &within; w = w->nextInFocusChain())
        if (within.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            !w->focusProxy() && canTake(w) && !covered(w) && !(passOver && passOver(w)))
            return w;
    return nullptr;
}

bool OverlayPanel::tab(QWidget* window, bool next) {
    QWidget* top = window->window();
    QWidget* from = top->focusWidget();
    if (!from)
        from = top;
    const OverlayPanel* hold =
        holding(from, [top](const OverlayPanel* p) { return p->panel_->window() == top; });
    const bool anyCover = anyCoverIn(top);
    if (!hold && !anyCover)
        return false;
    for (QWidget* test = next ? from->nextInFocusChain() : from->previousInFocusChain();
         test && test != from;
         test = next ? test->nextInFocusChain() : test->previousInFocusChain()) {
        if (!qtStopsOn(test, from, top, next) || (hold && !hold->inPanel(test)) ||
            (anyCover && covered(test)))
            continue;
        test->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // Held, the keyboard stays in the panel.
    return hold != nullptr;
}
