#include "windows/draws/PanelList.h"

#include "ui/DropCombo.h"
#include "ui/FormLayout.h"

PanelList::PanelList(QWidget* parent, int left, int top, int width, const QString& tip)
    : QObject(parent) {
    combo = FormLayout::combo(parent, left, top, width, tip);
    connect(combo, &QComboBox::activated, this, &PanelList::chosenByUser);
}

void PanelList::fill(std::vector<LateChanges::Item> items) {
    items_ = std::move(items);
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const LateChanges::Item& item : items_)
        combo->addItem(item.text, item.number);
    combo->setCurrentIndex(-1);
    combo->setMaxVisibleItems(std::max(1, LateChanges::dropDownRows(count())));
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
