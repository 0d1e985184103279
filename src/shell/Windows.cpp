#include "shell/Windows.h"

#include "shell/App.h"
#include "shell/NavBar.h"
#include "ui/AfterHandler.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

Windows::Windows(App& app) : app_(app) {
    // Whenever the file changes (an action that wrote, an undoing, another
    // file opened), the windows learn of it in one way.
    changeHook_ = app_.session.db.addChangeHook([this] { fileChanged(); });
}

Windows::~Windows() {
    app_.session.db.removeChangeHook(changeHook_);
    QObject::disconnect(keyboardWatch_);
    closeAll();
}

void Windows::fileChanged() {
    if (telling_)
        return;
    telling_ = true;
    // Not while the handler that changed the file runs, nor in a box it
    // shows: once it has ended, and once for every change it made.
    AfterHandler::run([this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.expired())
            return;
        telling_ = false;
        tellWindows();
    });
}

void Windows::tellWindows() {
    // A change made while a window is in front (a timed check-in under the
    // board) shows without leaving it; the windows behind read again what
    // changed when the director arrives at them.
    if (ChildWindow* w = inFront())
        w->followFile();
}

ChildWindow* Windows::inFront() const {
    if (mdi_) {
        QMdiSubWindow* sub = mdi_->currentSubWindow();
        return sub && sub->isVisible() ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
    }
    for (const QPointer<ChildWindow>& w : windows_)
        if (w && w->isVisible() && w->isActiveWindow())
            return w.data();
    return nullptr;
}

void Windows::setMdiArea(QMdiArea* mdi) {
    QObject::disconnect(keyboardWatch_);
    mdi_ = mdi;
    if (mdi_)
        keyboardWatch_ =
            QObject::connect(qApp, &QApplication::focusChanged, mdi_,
                             [this](QWidget* from, QWidget* to) { keyboardMoved(from, to); });
}

void Windows::closeAll() {
    // Windows this registry made and that no frame has taken over.
    auto owned = std::move(owned_);
    owned_.clear();
    for (QPointer<QWidget>& w : owned)
        if (w && !w->parentWidget())
            delete w.data();
}

void Windows::registerWindow(WinId id, Factory factory) {
    factories_[static_cast<size_t>(id)] = std::move(factory);
}

bool Windows::has(WinId id) const {
    return static_cast<bool>(factories_[static_cast<size_t>(id)]);
}

void Windows::attach(WinId id, ChildWindow* window) {
    windows_[static_cast<size_t>(id)] = window;
}

ChildWindow* Windows::loaded(WinId id) const {
    return windows_[static_cast<size_t>(id)].data();
}

ChildWindow* Windows::get(WinId id) {
    if (ChildWindow* w = loaded(id)) {
        if (!parked(id)) {
            // A window that shows what the file no longer holds is built
            // anew.
            if (!w->outOfDate())
                return w;
        } else {
            parked_[static_cast<size_t>(id)] = false;
            if (w->reusable()) {
                if (!w->load()) {
                    unload(id);
                    return nullptr;
                }
                return w;
            }
        }
        unload(id);
    }
    const Factory& make = factories_[static_cast<size_t>(id)];
    if (!make)
        return nullptr;
    ChildWindow* w = make(app_);
    adopt(w);
    attach(id, w);
    if (!w->load()) {
        unload(id);
        return nullptr;
    }
    return w;
}

PlayerWindowInterface* Windows::player() const {
    return dynamic_cast<PlayerWindowInterface*>(loaded(WinId::Player));
}

SetupWindowInterface* Windows::setupIfLoaded() const {
    return dynamic_cast<SetupWindowInterface*>(loaded(WinId::Setup));
}

SetupWindowInterface* Windows::setup() {
    return dynamic_cast<SetupWindowInterface*>(get(WinId::Setup));
}

DrawsWindowInterface* Windows::drawsIfLoaded() const {
    return dynamic_cast<DrawsWindowInterface*>(loaded(WinId::Draws));
}

DrawsWindowInterface* Windows::draws() {
    return dynamic_cast<DrawsWindowInterface*>(get(WinId::Draws));
}

ScheduleWindowInterface* Windows::scheduleIfLoaded() const {
    return dynamic_cast<ScheduleWindowInterface*>(loaded(WinId::PreShed));
}

void Windows::park(WinId id) {
    ChildWindow* w = loaded(id);
    if (!w || parked(id))
        return;
    parked_[static_cast<size_t>(id)] = true;
    putAway(w);
}

void Windows::putAway(QWidget* w) {
    // Nothing of a window out of sight runs any more.
    for (QTimer* t : w->findChildren<QTimer*>())
        t->stop();
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (sub && mdi_) {
        // Hiding the window that holds the keyboard, or the one in front,
        // would hand them on to another window of the frame until the next
        // one shows: the window that shows next takes them. The frame's own
        // focus is asked, as the app has none while a message box is up.
        if (QWidget* focus = sub->window()->focusWidget(); focus && sub->isAncestorOf(focus))
            focus->clearFocus();
        if (mdi_->activeSubWindow() == sub)
            mdi_->setActiveSubWindow(nullptr);
        sub->hide();
        return;
    }
    w->hide();
}

void Windows::adopt(QWidget* window) {
    std::erase_if(owned_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    owned_.emplace_back(window);
}

bool Windows::show(WinId id, bool maximised) {
    ChildWindow* w = get(id);
    if (!w)
        return false;
    showWidget(w, maximised);
    return true;
}

void Windows::enter(WinId id, WinId from) {
    ChildWindow* w = get(id);
    if (!w || !w->arriving(from))
        return;
    showWidget(w, true);
    w->arrived(from);
    // A window with a home for the keyboard takes it there on arrival,
    // wherever the director left it (a box of a tab, whose every step is
    // stored).
    if (w->keyboardHome() && loaded(id) == w)
        giveKeyboardHome(id);
}

QMdiSubWindow* Windows::frameOf(QWidget* window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    QMdiSubWindow* sub = mdi_->addSubWindow(window);
    // A window is brought up, left and closed only by the program's own
    // steps (the navigation bar, an unload): its frame has a title and no
    // close, minimise or restore button, no menu and no close key (Ctrl+F4).
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->setSystemMenu(nullptr);
    return sub;
}

void Windows::showWidget(QWidget* window, bool maximised) {
    if (!mdi_) {
        window->show();
        window->raise();
        return;
    }
    QMdiSubWindow* sub = frameOf(window);
    if (maximised)
        sub->showMaximized();
    else
        sub->show();
    mdi_->setActiveSubWindow(sub);
    sub->raise();
}

void Windows::showBehind(QWidget* window) {
    if (!mdi_) {
        window->show();
        return;
    }
    QMdiSubWindow* front = mdi_->activeSubWindow();
    QMdiSubWindow* sub = frameOf(window);
    // A frame that shows takes the keyboard from the window in front (whose
    // boxes would see it leave); disabled while it shows, it cannot.
    const bool enabled = sub->isEnabled();
    if (front && front != sub)
        sub->setEnabled(false);
    sub->show();
    sub->setEnabled(enabled);
    if (front && front != sub) {
        mdi_->setActiveSubWindow(front);
        front->raise();
    }
}

namespace {

// Whether the keyboard can be handed to the widget.
bool canTakeKeyboard(const QWidget* w) {
    return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// Where the keyboard goes in the window when none of its controls has it:
// the window's own home for it, else its first control in the order the
// Tab key goes, past its bar.
QWidget* firstControlOf(QWidget* window) {
    if (auto* child = qobject_cast<ChildWindow*>(window))
        if (QWidget* home = child->keyboardHome(); home && canTakeKeyboard(home))
            return home;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            !w->focusProxy() && canTakeKeyboard(w) && !NavBar::holding(w))
            return w;
    return nullptr;
}

} // namespace

void Windows::giveKeyboardHome(WinId id) {
    ChildWindow* w = loaded(id);
    if (!w || !w->isVisible())
        return;
    if (QWidget* home = firstControlOf(w))
        home->setFocus(Qt::OtherFocusReason);
}

void Windows::frameActivated() {
    if (!mdi_)
        return;
    QMdiSubWindow* front = mdi_->activeSubWindow();
    if (!front || !front->isVisible())
        return;
    QWidget* focus = mdi_->window()->focusWidget();
    if (focus && front->isAncestorOf(focus) && canTakeKeyboard(focus))
        return;
    QWidget* first = front->widget() ? firstControlOf(front->widget()) : nullptr;
    (first ? first : front)->setFocus(Qt::ActiveWindowFocusReason);
}

QWidget* Windows::windowHolding(QWidget* w) const {
    for (; w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            return sub->mdiArea() == mdi_ ? w : nullptr;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

void Windows::keyboardMoved(QWidget* from, QWidget* to) {
    if (!mdi_ || !to)
        return;
    if (NavBar* bar = NavBar::holding(to)) {
        keyboardOnBar(*bar, from, to);
        return;
    }
    if (!from || canTakeKeyboard(from))
        return;
    // The control that had the keyboard went, and Qt handed it on to the
    // next control in line: within the window that is where the director
    // works; onto the window's frame, or into another window, it is not.
    QWidget* left = windowHolding(from);
    if (!left || left == from || (to != left && left->isAncestorOf(to)))
        return;
    QMdiSubWindow* front = mdi_->activeSubWindow();
    if (!front || front->widget() != left || !left->isVisible())
        return;
    if (QWidget* first = firstControlOf(left); first && first != to)
        first->setFocus(Qt::OtherFocusReason);
}

void Windows::keyboardOnBar(NavBar& bar, QWidget* from, QWidget* to) {
    QWidget* window = windowHolding(to);
    if (!window)
        return;
    const Qt::FocusReason reason = bar.lastFocusReason();
    // Tab or Shift+Tab pressed on a control of the window or on its frame
    // (where Tab goes round), or the bar given back the keyboard that Tab
    // took there before a box or a menu: the director took it there.
    const bool byTab = (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && from &&
                       canTakeKeyboard(from) &&
                       (windowHolding(from) == window || from == window->parentWidget());
    const bool givenBack =
        (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) &&
        bar.heldByTab();
    if (byTab || givenBack) {
        bar.setHeldByTab(true);
        return;
    }
    // Handed on by a control that went, or by a window coming to the front:
    // the first control of the window in front takes it instead.
    QMdiSubWindow* front = mdi_->activeSubWindow();
    QWidget* target = front && front->widget() ? front->widget() : window;
    if (QWidget* first = firstControlOf(target))
        first->setFocus(Qt::OtherFocusReason);
    else
        target->setFocus(Qt::OtherFocusReason);
}

void Windows::unload(WinId id) {
    ChildWindow* w = loaded(id);
    if (!w)
        return;
    windows_[static_cast<size_t>(id)] = nullptr;
    parked_[static_cast<size_t>(id)] = false;
    w->unloading();
    putAway(w);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (sub && mdi_) {
        mdi_->removeSubWindow(sub);
        sub->deleteLater();
        return;
    }
    const bool ours = std::any_of(owned_.begin(), owned_.end(),
                                  [w](const QPointer<QWidget>& o) { return o == w; });
    if (ours)
        w->deleteLater();
}
