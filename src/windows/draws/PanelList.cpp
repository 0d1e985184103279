/*
 * Keeps a drop-down list in step with a vector of items: a fill replaces the vector and the
 * model's rows in the same order, so that a row number of the combo is also an index into the
 * vector. The choice is read back through that index, and so are the surnames searched by typing.
 * The current row is changed by code only with the combo's signals blocked.
 */
#include "windows/draws/PanelList.h"

#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/ListKeys.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

PanelList::PanelList(QWidget* parent, int left, int top, int width, const QString& tip)
    : QObject(parent) {
    combo = FormLayout::combo(parent, left, top, width, tip);
    // Two columns, so that two players of one name are told apart by their
    // numbers; the box shows the name.
    model_ = new QStandardItemModel(0, 2, this);
    model_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Number")});
    combo->setModel(model_);
    combo->setViewOnFirstDrop([this] {
        auto* view = new QTableView(combo);
        view->verticalHeader()->hide();
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setShowGrid(false);
        view->setWordWrap(false);
        view->setModel(model_);
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
        view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        return view;
    });
    // QComboBox emits activated only for a choice by the user, also when the same row is picked
    // again; setCurrentIndex does not lead here.
    connect(combo, &QComboBox::activated, this, &PanelList::chosenByUser);
    ListKeys::attach(combo, [this](int row) { return surnamesAt(row); });
}

QStringList PanelList::surnamesAt(int row) {
    if (row < 0 || row >= count())
        return {};
    if (!surnamesOf)
        return {items_[static_cast<size_t>(row)].text};
    // An unset optional means "not worked out since the last fill". An empty result counts as
    // worked out and is not asked for again.
    if (!surnames_)
        surnames_ = surnamesOf(items_);
    const auto at = static_cast<size_t>(row);
    return at < surnames_->size() ? (*surnames_)[at] : QStringList{};
}

void PanelList::fill(std::vector<LateChanges::Item> items) {
    items_ = std::move(items);
    // The surnames go by row: kept over a fill, row 0 would answer with those of the former first
    // item.
    surnames_.reset();
    const QSignalBlocker quiet(combo);
    model_->removeRows(0, model_->rowCount());
    for (const LateChanges::Item& item : items_) {
        auto* name = new QStandardItem(item.text);
        name->setData(item.number, Qt::UserRole);
        auto* number = new QStandardItem(QString::number(item.number));
        number->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
        for (QStandardItem* cell : {name, number})
            cell->setEditable(false);
        model_->appendRow({name, number});
    }
    // QComboBox makes the first row put into an empty list its current one, so the choice is
    // undone after the rows are in, not before.
    combo->setCurrentIndex(-1);
    combo->setDropDownRows(std::max(1, LateChanges::dropDownRows(count())));
}

void PanelList::chooseFirst() {
    if (!items_.empty()) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(0);
    }
}

std::optional<LateChanges::Item> PanelList::chosen() const {
    const int i = combo->currentIndex();
    if (i < 0 || i >= count())
        return std::nullopt;
    return items_[static_cast<size_t>(i)];
}

void PanelList::setVisible(bool visible) {
    combo->setVisible(visible);
}
