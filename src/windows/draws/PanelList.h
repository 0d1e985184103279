#pragma once

#include "tournament/draws/LateChanges.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class DropCombo;
class QStandardItemModel;
class QWidget;

// One list of the panels that change a draw already made: a drop-down list
// of two columns, "Name" and "Number" (the player number, also the item
// data of the name), and the items it was filled with, so that the chosen
// row is read back whole (a round-robin entry with its position). A choice
// made by the user is signalled; one made by code is not, and its caller
// runs what follows itself. Typing a surname moves to the first item of a
// player of that surname, as in the player window's lists; Home and End to
// the first and last item.
class PanelList : public QObject {
    Q_OBJECT
public:
    PanelList(QWidget* parent, int left, int top, int width, const QString& tip);

    // Fills the list anew (nothing chosen) and sets its drop-down height.
    void fill(std::vector<LateChanges::Item> items);
    void clear() { fill({}); }
    // Chooses the first item, when there is one.
    void chooseFirst();
    // The chosen item, none when nothing is chosen.
    std::optional<LateChanges::Item> chosen() const;
    int count() const { return static_cast<int>(items_.size()); }
    const std::vector<LateChanges::Item>& items() const { return items_; }
    void setVisible(bool visible);

    // The surnames of the players of each item, for the typing; worked out
    // when first typed after a fill. Without it the item's text is searched.
    std::function<std::vector<QStringList>(const std::vector<LateChanges::Item>&)> surnamesOf;

    DropCombo* combo = nullptr;

signals:
    // The user chose an item.
    void chosenByUser();

private:
    QStringList surnamesAt(int row);

    QStandardItemModel* model_ = nullptr;
    std::vector<LateChanges::Item> items_;
    std::optional<std::vector<QStringList>> surnames_;
};
