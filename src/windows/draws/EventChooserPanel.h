#pragma once

#include "tournament/draws/EventFilters.h"

#include <QFrame>
#include <array>
#include <vector>

class App;
class DropCombo;
class QCheckBox;
class QPushButton;
class QStandardItemModel;

// The event chooser along the top of the draws window: the list of the
// events offered (number, name, "KO" or "RR"), the five category boxes that
// offer whole categories, and the button that opens the available-events
// grid. The category boxes keep their state in EntryFees.
class EventChooserPanel : public QFrame {
    Q_OBJECT
public:
    EventChooserPanel(App& app, QWidget* parent);

    // The ticked category boxes.
    EventFilters::Categories categories() const;
    // Sets the boxes from their stored states; an unreadable state ticks its
    // box and is stored again as ticked.
    void loadCategories();
    // Stores every box's state.
    void storeCategories();

    // Fills the list with the offered events, chooses the first (none when
    // the list is empty) and lets the drop-down show at most 20 rows.
    void setEvents(const std::vector<EventFilters::EventInfo>& offered);
    int itemCount() const;
    // The event of an item, or of the chosen item; 0 when there is none.
    int eventOfItem(int item) const;
    int chosenEvent() const;
    QString chosenName() const;
    // The item's columns joined by TAB: number, name, "KO" or "RR".
    QString itemText(int item) const;
    // The events listed, in list order.
    std::vector<int> listedEvents() const;
    // Chooses the item of an event without telling anyone; false when the
    // event is not listed.
    bool chooseEvent(int event);

    // The grid button reads "Close" while the grid is open.
    bool gridButtonOpen() const;
    void setGridButtonOpen(bool open);

    DropCombo* chooser = nullptr;
    std::array<QCheckBox*, 5> categoryBoxes{};
    QPushButton* individualEventsButton = nullptr;

signals:
    // The user chose an event in the list.
    void eventChosen();
    // The user is dropping the list down.
    void droppedDown();
    // The user clicked a category box.
    void categoryClicked();
    void individualEventsPressed();

private:
    void showChosenInBox();

    App& app_;
    QStandardItemModel* items_ = nullptr;
};
