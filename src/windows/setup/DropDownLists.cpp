/*
 * Refills a combo box, selects an entry by its text and sizes the drop-down.
 */
#include "windows/setup/DropDownLists.h"

#include "ui/DropCombo.h"

#include <QComboBox>
#include <algorithm>

namespace DropDownLists {

void fill(QComboBox* list, const QStringList& items) {
    list->clear();
    list->addItems(items);
}

void selectExactText(QComboBox* list, const QString& text) {
    // findText gives -1 for no match, which clears the selection.
    list->setCurrentIndex(list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void fitHeight(DropCombo* list) {
    list->setDropDownRows(std::min(list->count(), 10));
}

} // namespace DropDownLists
