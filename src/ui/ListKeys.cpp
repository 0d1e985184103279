/*
 * Filters key presses on a list, table or drop-down before the widget itself handles them.
 * eventFilter() sends a press on the view to moveView() and one on a non-editable box to
 * chooseInBox(). Letters that pass isTyping() go on to rowForTyped(), which gathers them in typed_
 * and searches with rowFor(). isTyping() has to run first, because it reads the time of the last
 * letter, which rowForTyped() then restarts.
 */
#include "ui/ListKeys.h"

#include "ui/DropCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <utility>

ListKeys::ListKeys(QObject* parent, Surnames surnames)
    : QObject(parent), surnames_(std::move(surnames)) {}

bool ListKeys::clicks(const QKeyEvent* key) {
    // The keypad's Enter arrives with KeypadModifier, so that one alone is let through;
    // Shift+Space or Ctrl+Enter is no click.
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

ListKeys* ListKeys::attach(QAbstractItemView* view, Surnames surnames) {
    // The view is the parent, so the helper goes when the view does and the caller has nothing to
    // delete.
    auto* keys = new ListKeys(view, std::move(surnames));
    keys->watch(view);
    return keys;
}

ListKeys* ListKeys::attach(DropCombo* combo, Surnames surnames) {
    auto* keys = new ListKeys(combo, std::move(surnames));
    keys->combo_ = combo;
    combo->installEventFilter(keys);
    // The dropped-down list's view may be made or replaced until it drops
    // down; it is watched each time, ahead of the list's own handling.
    connect(combo, &DropCombo::droppedDown, keys, [keys, combo] { keys->watch(combo->view()); });
    return keys;
}

void ListKeys::watch(QAbstractItemView* view) {
    if (!view)
        return;
    if (view_ && view_ != view)
        view_->removeEventFilter(this);
    view_ = view;
    // Installing a filter that is already there moves it to the front instead of doubling it, so
    // the same view can be watched at each drop-down.
    view->installEventFilter(this);
}

const QAbstractItemModel* ListKeys::model() const {
    if (combo_)
        return combo_->model();
    return view_ ? view_->model() : nullptr;
}

int ListKeys::column() const {
    return combo_ ? combo_->modelColumn() : 0;
}

int ListKeys::rowFor(const QString& typed) const {
    const QAbstractItemModel* m = model();
    if (!m || typed.isEmpty())
        return -1;
    // A model found here means that combo_ or view_ is alive, since model() gives null without
    // them.
    const QModelIndex root = combo_ ? combo_->rootModelIndex() : view_->rootIndex();
    const int rows = m->rowCount(root);
    const auto textOf = [&](int r) { return m->index(r, column(), root).data().toString(); };
    // Surnames are tried over all rows before any row's text: for "an", row 4 with the surname
    // Andersen wins over row 0 reading "Anna Berg".
    if (surnames_)
        for (int r = 0; r < rows; ++r)
            for (const QString& name : surnames_(r))
                if (name.startsWith(typed, Qt::CaseInsensitive))
                    return r;
    // No surname begins so: the first row whose text does (a given name,
    // an event).
    for (int r = 0; r < rows; ++r)
        if (textOf(r).startsWith(typed, Qt::CaseInsensitive))
            return r;
    return -1;
}

int ListKeys::rowForTyped(const QString& text) {
    // Letters typed within a moment of each other make one surname; after a
    // pause, or when they lead nowhere, the letter starts a new one.
    if (!lastKey_.isValid() || lastKey_.elapsed() > QApplication::keyboardInputInterval())
        typed_.clear();
    lastKey_.restart();
    typed_ += text;
    int row = rowFor(typed_);
    // If "x" after "sm" makes "smx" match nothing, "x" is searched alone. A lone letter that fails
    // is not searched twice, as typed_ already equals it.
    if (row < 0 && typed_ != text) {
        typed_ = text;
        row = rowFor(typed_);
    }
    return row;
}

bool ListKeys::isTyping(const QKeyEvent* key) const {
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    // Enter, Escape and Backspace carry control characters and the arrows no text, so those keys
    // stay with the list.
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    // A blank belongs to a surname being typed; alone it is the list's own.
    const bool typing =
        lastKey_.isValid() && lastKey_.elapsed() <= QApplication::keyboardInputInterval();
    return !text.at(0).isSpace() || (typing && !typed_.isEmpty());
}

bool ListKeys::moveView(QAbstractItemView* view, const QKeyEvent* key) {
    const QAbstractItemModel* m = view->model();
    if (!m)
        return false;
    const QModelIndex root = view->rootIndex();
    const int rows = m->rowCount(root);
    int row = -1;
    if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) &&
        !(key->modifiers() & (Qt::AltModifier | Qt::MetaModifier))) {
        if (rows == 0)
            return true;
        row = key->key() == Qt::Key_Home ? 0 : rows - 1;
    } else if (isTyping(key)) {
        row = rowForTyped(key->text());
        // A letter that finds no row is still used up; passed on, it would start the view's own
        // key search.
        if (row < 0)
            return true;
    } else {
        return false;
    }
    const QModelIndex current = view->currentIndex();
    // The highlight keeps its column in a table; with no current cell it starts in column().
    const int col = current.isValid() ? current.column() : column();
    view->setCurrentIndex(m->index(row, col, root));
    view->scrollTo(view->currentIndex());
    return true;
}

bool ListKeys::chooseInBox(const QKeyEvent* key) {
    if (!isTyping(key))
        return false;
    // Items put in when the list is first used come before the search.
    combo_->fillNow();
    const int row = rowForTyped(key->text());
    // The signals go out only when the row changes, so retyping the letter of the chosen row
    // announces nothing.
    if (row >= 0 && row != combo_->currentIndex()) {
        combo_->setCurrentIndex(row);
        emit combo_->activated(row);
        emit combo_->textActivated(combo_->itemText(row));
    }
    return true;
}

bool ListKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (view_ && watched == view_)
        return moveView(view_, key);
    // An editable box keeps its letters for the text being typed into it.
    if (combo_ && watched == combo_ && !combo_->isEditable())
        return chooseInBox(key);
    return false;
}
