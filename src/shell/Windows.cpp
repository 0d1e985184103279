#include "shell/Windows.h"

#include "players/Player.h"
#include "setup/Setup.h"
#include "shell/App.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

Windows::Windows(App& app) : app_(app) {}

Windows::~Windows() {
    closeAll();
}

void Windows::closeAll() {
    // Windows this registry made and that no frame has taken over.
    auto owned = std::move(owned_);
    owned_.clear();
    for (QPointer<QWidget>& w : owned)
        if (w && !w->parentWidget())
            delete w.data();
}

bool Windows::isBuilt(WinId id) {
    return id == WinId::Player || id == WinId::Setup;
}

void Windows::attach(WinId id, QWidget* window) {
    windows_[static_cast<size_t>(id)] = window;
}

QWidget* Windows::loaded(WinId id) const {
    return windows_[static_cast<size_t>(id)].data();
}

Player* Windows::player() const {
    return static_cast<Player*>(loaded(WinId::Player));
}

Setup* Windows::setupIfLoaded() const {
    return static_cast<Setup*>(loaded(WinId::Setup));
}

Setup* Windows::setup() {
    if (Setup* s = setupIfLoaded())
        return s;
    auto* s = new Setup(app_);
    adopt(s);
    s->Form_Load();
    return s;
}

bool Windows::loadPlayer() {
    auto* p = new Player(app_);
    adopt(p);
    if (!p->Form_Load()) {
        unload(WinId::Player);
        return false;
    }
    showWidget(p, true);
    return true;
}

void Windows::adopt(QWidget* window) {
    std::erase_if(owned_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    owned_.emplace_back(window);
}

void Windows::show(WinId id, bool maximised) {
    if (id == WinId::Setup) {
        showWidget(setup(), maximised);
        return;
    }
    if (QWidget* w = loaded(id))
        showWidget(w, maximised);
}

QMdiSubWindow* Windows::frameOf(QWidget* window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    QMdiSubWindow* sub = mdi_->addSubWindow(window);
    // The player window holds the program's working state: it is left only
    // through the navigation bar, never closed by its frame.
    if (window == player())
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowMinMaxButtonsHint);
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
    sub->show();
    if (front && front != sub) {
        mdi_->setActiveSubWindow(front);
        front->raise();
    }
}

void Windows::unload(WinId id) {
    QWidget* w = loaded(id);
    if (!w)
        return;
    windows_[static_cast<size_t>(id)] = nullptr;
    // Nothing of a closed window runs any more.
    for (QTimer* t : w->findChildren<QTimer*>())
        t->stop();
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (sub && mdi_) {
        mdi_->removeSubWindow(sub);
        sub->hide();
        sub->deleteLater();
        return;
    }
    w->hide();
    const bool ours = std::any_of(owned_.begin(), owned_.end(),
                                  [w](const QPointer<QWidget>& o) { return o == w; });
    if (ours)
        w->deleteLater();
}
