#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>
#include <array>

class App;
class QComboBox;
class QLineEdit;
class QPushButton;

// The "EVENTS ENTERED" panel of the player window: six slots, each with the
// number of an event the shown player has entered, the event's name, the
// partner for it and the button that changes it.
class EntriesPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int SlotCount = 6;

    EntriesPanel(App& app, QWidget* parent);

    // Shows the events entered by the player at this row (none for -1) and
    // returns their numbers, each once, in slot order.
    QStringList showEntered(int row);
    // The slots of a new player: event 0 in each, no partner.
    void showNoEvents();
    // No event name, no partner, the first item of each slot.
    void clear();
    // The first item of each slot selected.
    void selectFirstItems();
    void hidePartners();
    // The slots can be changed, or not while a new player is being added.
    void setSlotsEnabled(bool enabled);
    // The event number each slot shows (0 for none).
    QList<int> slotEvents() const;

    std::array<QComboBox*, SlotCount> eventCombos{};
    std::array<QLineEdit*, SlotCount> eventNameEdits{};
    std::array<QComboBox*, SlotCount> partnerCombos{};
    std::array<QPushButton*, SlotCount> partnerChangeButtons{};

private:
    App& app_;
};
