/*
 * Shows a round-robin sheet's matches in a fixed row of read-only line edits and turns presses and
 * certain keys on them into one signal, boxPressed. The boxes are made once, hidden; showOrder
 * gives them text and shows as many as there are matches, and showLooks colours them. While the
 * sheet is covered, the latest looks are held back in waitingLooks_ and applied when it is
 * uncovered, when a box is asked for, or before clearing.
 */
#include "windows/draws/OrderOfPlayBoxes.h"

#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/RrSheetGeometry.h"
#include "tournament/draws/RrSheetStatus.h"
#include "ui/FormLayout.h"
#include "ui/TabStops.h"
#include "ui/WidgetColours.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

OrderOfPlayBoxes::OrderOfPlayBoxes(QWidget* sheetPanel) : QObject(sheetPanel) {
    for (int k = 1; k <= Count; ++k) {
        auto* b = new QLineEdit(sheetPanel);
        b->setReadOnly(true);
        b->setAlignment(Qt::AlignCenter);
        const TwipRect r = RrSheet::orderBox(k);
        FormLayout::place(b, r.left, r.top, r.width, r.height);
        // Tab reaches the box, a press does not take the keyboard to it;
        // Enter or Space there does what a left press does, the menu key or
        // Shift+F10 what a right press does.
        b->setFocusPolicy(Qt::TabFocus);
        TabStops::workedByKeys(b);
        // Keeps the line edit's own editing menu from opening, so that a right press does no more
        // than boxPressed reports.
        b->setContextMenuPolicy(Qt::NoContextMenu);
        b->installEventFilter(this);
        b->hide();
        boxes_[static_cast<size_t>(k - 1)] = b;
    }
}

// k must lie in 1 to 28 and is not checked. Waiting looks are applied first, so that the caller
// gets the box in its current colours.
QLineEdit* OrderOfPlayBoxes::box(int k) {
    showWaitingLooks();
    return boxes_[static_cast<size_t>(k - 1)];
}

void OrderOfPlayBoxes::clear() {
    // Uses up the waiting looks before the reset; left waiting, they would later colour the
    // cleared boxes.
    showWaitingLooks();
    for (QLineEdit* b : boxes_) {
        b->hide();
        // The background is kept where the box has one; a negative value means none was set, and
        // the normal one is used.
        const qint64 back = WidgetColours::backColour(b);
        WidgetColours::setColours(b, back < 0 ? StatusColours::NormalBack : back,
                                  StatusColours::NormalFore);
    }
}

bool OrderOfPlayBoxes::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress)
        return keyPressed(static_cast<QLineEdit*>(watched), static_cast<QKeyEvent*>(event));
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    // Just a first press is reported, so a double-click gives one signal. The other mouse events
    // are swallowed too, which keeps the line edit from acting on them.
    for (size_t k = 0; k < boxes_.size(); ++k) {
        if (boxes_[k] != watched)
            continue;
        if (type == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            emit boxPressed(static_cast<int>(k) + 1, e->button(), e->globalPosition().toPoint(),
                            false);
        }
        // The box takes no selection of its text.
        return true;
    }
    return false;
}

bool OrderOfPlayBoxes::keyPressed(QLineEdit* box, QKeyEvent* event) {
    const int key = event->key();
    const bool left = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    const bool right =
        key == Qt::Key_Menu || (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    // Other keys go on to the line edit, so Tab still moves the keyboard along.
    if (!left && !right)
        return false;
    const auto k = std::find(boxes_.begin(), boxes_.end(), box);
    if (k == boxes_.end())
        return false;
    emit boxPressed(static_cast<int>(k - boxes_.begin()) + 1,
                    left ? Qt::LeftButton : Qt::RightButton, box->mapToGlobal(box->rect().center()),
                    true);
    return true;
}

void OrderOfPlayBoxes::showOrder(int entries) {
    const std::vector<RrMatchOrder::Match>& order = RrMatchOrder::matches(entries);
    for (size_t k = 0; k < boxes_.size(); ++k) {
        QLineEdit* b = boxes_[k];
        // With six matches in the order, boxes 1 to 6 are shown and 7 to 28 hidden, whatever an
        // earlier sheet left visible.
        if (k >= order.size()) {
            b->hide();
            continue;
        }
        b->setText(RrMatchOrder::text(order[k]));
        b->show();
    }
}

void OrderOfPlayBoxes::setCovered(bool covered) {
    covered_ = covered;
    if (!covered)
        showWaitingLooks();
}

void OrderOfPlayBoxes::showWaitingLooks() {
    if (!waitingLooks_)
        return;
    // Taken out and reset before being applied, so one set of looks is applied once.
    const std::vector<CellLook> looks = std::move(*waitingLooks_);
    waitingLooks_.reset();
    applyLooks(looks);
}

void OrderOfPlayBoxes::showLooks(const std::vector<CellLook>& looks) {
    if (covered_) {
        // Replaces looks already waiting: just the last colouring matters once the boxes are seen.
        waitingLooks_ = looks;
        return;
    }
    waitingLooks_.reset();
    applyLooks(looks);
}

void OrderOfPlayBoxes::applyLooks(const std::vector<CellLook>& looks) {
    // Stops at the shorter of the two; boxes beyond the looks given keep their colours and
    // tooltips.
    for (size_t k = 0; k < looks.size() && k < boxes_.size(); ++k) {
        const DrawStatus s = looks[k].status;
        WidgetColours::setColours(boxes_[k], StatusColours::backColour(s),
                                  StatusColours::foreColour(s));
        boxes_[k]->setToolTip(looks[k].toolTip);
    }
}
