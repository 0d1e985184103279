#include "shell/ChildWindow.h"

#include "shell/HandlerOrigin.h"
#include "shell/InputGate.h"
#include "shell/NavBar.h"
#include "shell/WindowTeardown.h"
#include "ui/AfterHandler.h"
#include "ui/OverlayPanel.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

ChildWindow::ChildWindow(QWidget* parent) : QWidget(parent) {
    // Panels find the window they stand in by it (OverlayPanel::windowOf).
    setProperty(OverlayPanel::WindowMark, true);
}

ChildWindow::~ChildWindow() {
    // The window's own members are gone by now; its parts (panels, boxes,
    // timers) would go after this, some handing on the focus or finishing
    // an edit as they go, into handlers that work on the window. They go
    // here instead, where nothing they set off reaches anything.
    const WindowTeardown teardown(*this);
    while (!children().isEmpty())
        delete children().constFirst();
}

void ChildWindow::keyPressEvent(QKeyEvent* event) {
    // A button outside a dialog answers Space alone and leaves Enter to the
    // window: here it is pressed by either.
    // A button the key could not reach (one wholly under a panel) is not
    // pressed for it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button &&
        isAncestorOf(button) && button->isVisible() && InputGate::admits(button, *event)) {
        event->accept();
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ChildWindow::focusNextPrevChild(bool next) {
    return OverlayPanel::tab(this, next) || QWidget::focusNextPrevChild(next);
}

QWidget* ChildWindow::keyboardHomeNow() {
    if (QWidget* home = keyboardHome(); OverlayPanel::canTake(home))
        return home;
    return OverlayPanel::firstControl(*this,
                                      [](QWidget* w) { return NavBar::holding(w) != nullptr; });
}

void ChildWindow::takeKeyboardHome() {
    QWidget* home = keyboardHomeNow();
    if (!home)
        return;
    home->setFocus(Qt::OtherFocusReason);
    // A box at home shows its text chosen, so that what is typed next
    // replaces it, also where the box had the keyboard already or its
    // window gets it back only later (from a dialog): neither tells the box
    // it has been given the keyboard.
    if (auto* box = qobject_cast<QLineEdit*>(home))
        box->selectAll();
}

bool ChildWindow::hasWidget(const QWidget* w) const {
    if (!w)
        return false;
    const NavBar* bar = NavBar::of(this);
    return w == this || isAncestorOf(w) || (bar && bar->isAncestorOf(w));
}

ChildWindow::Part& ChildWindow::addPart(QString shows, std::function<ReadStamps::Stamps()> stamps,
                                        std::function<bool()> read, Part::Own own) {
    auto owned = std::make_unique<ReadStamps>(std::move(stamps));
    Part& part = addPart(std::move(shows), *owned, std::move(read), own);
    part.owned = std::move(owned);
    return part;
}

ChildWindow::Part& ChildWindow::addPart(QString shows, ReadStamps& stamps,
                                        std::function<bool()> read, Part::Own own) {
    auto part = std::make_unique<Part>();
    part->shows = std::move(shows);
    part->stamps = &stamps;
    part->read = std::move(read);
    part->own = own;
    parts_.push_back(std::move(part));
    return *parts_.back();
}

std::vector<ReadStamps*> ChildWindow::readStamps() const {
    std::vector<ReadStamps*> stamps;
    for (const std::unique_ptr<Part>& p : parts_)
        stamps.push_back(p->stamps);
    return stamps;
}

bool ChildWindow::changedSince(const Part& part) const {
    // The stamps read a table that waits to be read: one that cannot be
    // read is read again by the part's own guarded reading, which tells why.
    try {
        return part.stamps->changed();
    } catch (const std::exception&) {
        return true;
    }
}

void ChildWindow::markRead(Part& part) {
    try {
        part.stamps->markRead();
    } catch (const std::exception&) {
        part.stamps->forget();
    }
}

void ChildWindow::markAllRead() {
    for (const std::unique_ptr<Part>& p : parts_)
        markRead(*p);
    refreshDue_ = false;
}

bool ChildWindow::partsChanged() const {
    return std::any_of(parts_.begin(), parts_.end(),
                       [this](const std::unique_ptr<Part>& p) { return changedSince(*p); });
}

void ChildWindow::refresh() {
    readParts(true);
}

void ChildWindow::readParts(bool onArrival) {
    const QScopedValueRollback arriving(onArrival_, onArrival);
    if (holdsParts()) {
        refreshDue_ = true;
        return;
    }
    refreshDue_ = false;
    // In order: a part read may show others with it (a list built again
    // shows the chosen draw, a start-up every part), which it marks read as
    // it shows them.
    for (const std::unique_ptr<Part>& p : parts_) {
        if (ownChange_ && p->own == Part::Own::OnArrival)
            continue;
        if (p->arrivalOnly && !onArrival)
            continue;
        if (!changedSince(*p))
            continue;
        if (p->held && p->held()) {
            refreshDue_ = true;
            continue;
        }
        if (p->read())
            markRead(*p);
        else
            p->stamps->forget();
    }
}

void ChildWindow::followChange(bool own) {
    // A change of others that waited for a panel to close is read all the
    // same.
    if (own && !refreshDue_)
        for (const std::unique_ptr<Part>& p : parts_)
            if (p->own == Part::Own::KeptShown && p->stamps->wasRead())
                markRead(*p);
    ownChange_ = own && !refreshDue_;
    readParts(false);
    ownChange_ = false;
}

void ChildWindow::refreshWhenClosed(QWidget* panel) {
    if (OverlayPanel* overlay = OverlayPanel::of(panel))
        connect(overlay, &OverlayPanel::closed, this, &ChildWindow::holdEnded);
}

void ChildWindow::holdEnded() {
    if (!refreshDue_)
        return;
    // Once the handler that closed it has ended, as a change is told.
    AfterHandler::run([this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.expired() || !refreshDue_ || !isVisible())
            return;
        const HandlerOrigin::Acting acting(this);
        readParts(false);
    });
}
