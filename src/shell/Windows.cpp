#include "shell/Windows.h"

#include "shell/App.h"
#include "shell/HandlerOrigin.h"
#include "shell/NavBar.h"
#include "shell/WindowStack.h"
#include "ui/AfterHandler.h"

#include <QTimer>

Windows::Windows(App& app) : app_(app) {
    // Whenever the file changes (an action that wrote, an undoing, another
    // file opened), the windows learn of it in one way.
    changeHook_ =
        app_.session.db.addChangeHook([this](Database::Change change) { fileChanged(change); });
}

Windows::~Windows() {
    app_.session.db.removeChangeHook(changeHook_);
    closeAll();
}

void Windows::fileChanged(Database::Change change) {
    if (!telling_) {
        changedBy_ = nullptr;
        othersChanged_ = false;
    }
    // Whose handler made it: a window shows what its own handlers wrote. An
    // undoing takes away what it showed, and another file is nobody's; so
    // is a change the program made outside any window's work (the court
    // clock's minute, the start): each is read again by the window in front.
    ChildWindow* by = change == Database::Change::Committed ? HandlerOrigin::window() : nullptr;
    if (!by || (changedBy_ && by != changedBy_))
        othersChanged_ = true;
    else
        changedBy_ = by;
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
    // changed when the director arrives at them, and keep in step now only
    // what must run while they are out of sight.
    ChildWindow* front = inFront();
    const bool own = front && !othersChanged_ && changedBy_ == front;
    changedBy_ = nullptr;
    othersChanged_ = false;
    for (const QPointer<ChildWindow>& w : windows_)
        if (w)
            w->followOptions();
    // A window the others' following unloaded is told no more. What its
    // reading writes is its own.
    if (front && front == inFront()) {
        const HandlerOrigin::Acting acting(front);
        front->followChange(own);
    }
}

ChildWindow* Windows::inFront() const {
    if (stack_) {
        auto* w = qobject_cast<ChildWindow*>(stack_->currentWindow());
        return w && w->isVisible() ? w : nullptr;
    }
    for (const QPointer<ChildWindow>& w : windows_)
        if (w && w->isVisible() && w->isActiveWindow())
            return w.data();
    return nullptr;
}

void Windows::setStack(WindowStack* stack) {
    stack_ = stack;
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
        // What it shows is read again where it changed as it is shown
        // (ChildWindow::refresh).
        if (!parked(id))
            return w;
        parked_[static_cast<size_t>(id)] = false;
        if (w->reusable()) {
            if (!w->load()) {
                unload(id);
                return nullptr;
            }
            return w;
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
    // Its keyboard goes with it: the window shown next takes it at its
    // arrival, and no control of another page in between.
    takeKeyboardFrom(w);
    // The window in front goes: the frame shows its own background until
    // the next window is brought up, and no other window comes to the front
    // meanwhile.
    if (stack_ && stack_->currentWindow() == w && stack_->count() > 0)
        stack_->setCurrentIndex(0);
    w->hide();
}

void Windows::takeKeyboardFrom(QWidget* window) {
    const NavBar* bar = NavBar::of(window);
    if (QWidget* focus = window->window()->focusWidget();
        focus && (window->isAncestorOf(focus) || (bar && bar->isAncestorOf(focus))))
        focus->clearFocus();
}

void Windows::adopt(QWidget* window) {
    std::erase_if(owned_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    owned_.emplace_back(window);
}

bool Windows::show(WinId id) {
    ChildWindow* w = get(id);
    if (!w)
        return false;
    {
        const HandlerOrigin::Acting acting(w);
        w->refresh();
    }
    if (loaded(id) != w)
        return false;
    showWidget(w);
    return true;
}

void Windows::enter(WinId id, WinId from) {
    ChildWindow* w = get(id);
    if (!w || !w->arriving(from))
        return;
    bringForward(w);
    // What it shows, read again where the file changed since; its own
    // button shows it again as it stands.
    const HandlerOrigin::Acting acting(w);
    if (from != id)
        w->refresh();
    if (loaded(id) != w)
        return;
    w->arrived(from);
    // The keyboard's one place on arrival, whatever had it before: the
    // window's home for it.
    if (loaded(id) == w)
        giveKeyboardHome(id);
}

void Windows::bringForward(QWidget* window) {
    if (!stack_) {
        window->show();
        window->raise();
        return;
    }
    // The window left takes its keyboard with it, which Qt would hand to
    // the first control of the page shown, the window's bar: the window
    // shown takes the keyboard on its home once it has arrived.
    if (QWidget* front = stack_->currentWindow(); front && front != window)
        takeKeyboardFrom(front);
    stack_->setCurrentWindow(window);
    // A window put away while in front is still the stack's current one.
    window->show();
}

void Windows::showWidget(QWidget* window) {
    bringForward(window);
    if (!stack_)
        return;
    // Qt hands the keyboard of the window left to the first control of the
    // one shown, its bar: the window's home takes it instead.
    QWidget* focus = window->window()->focusWidget();
    if (auto* child = qobject_cast<ChildWindow*>(window);
        child && (!focus || !window->isAncestorOf(focus) || NavBar::holding(focus)))
        child->takeKeyboardHome();
}

void Windows::placeBehind(QWidget* window) {
    if (!stack_) {
        window->show();
        return;
    }
    stack_->add(window);
}

void Windows::giveKeyboardHome(WinId id) {
    ChildWindow* w = loaded(id);
    if (!w || !w->isVisible())
        return;
    w->takeKeyboardHome();
}

void Windows::unload(WinId id) {
    ChildWindow* w = loaded(id);
    if (!w)
        return;
    windows_[static_cast<size_t>(id)] = nullptr;
    parked_[static_cast<size_t>(id)] = false;
    w->unloading();
    putAway(w);
    if (stack_ && stack_->holds(w)) {
        stack_->remove(w);
        return;
    }
    const bool ours = std::any_of(owned_.begin(), owned_.end(),
                                  [w](const QPointer<QWidget>& o) { return o == w; });
    if (ours)
        w->deleteLater();
}
