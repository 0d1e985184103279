#pragma once

#include <QStringList>

class DropCombo;
class QComboBox;

// What the set-up window does to its drop-down lists.
namespace DropDownLists {

// The list emptied, then given the items in order.
void fill(QComboBox* list, const QStringList& items);
// Selects the first entry whose text equals the text exactly; no selection
// when none does.
void selectExactText(QComboBox* list, const QString& text);
// The rows the list shows when it is opened, kept to: its entries, ten at
// the most.
void fitHeight(DropCombo* list);

} // namespace DropDownLists
