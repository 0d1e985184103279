#pragma once

#include "tournament/entries/EventEntries.h"

#include <QFrame>
#include <QList>
#include <QStringList>
#include <array>

class App;
class DropCombo;
class PlayerWindow;
class QLineEdit;
class QPushButton;
class QStandardItemModel;

// The "EVENTS ENTERED" panel of the player window: six slots, each with the
// number of an event the shown player has entered (its list offers the
// events the player may enter), the event's name, the partner for a doubles
// or mixed event, and the button that withdraws the player from the event.
// Every change is one action on the stored records, after which the window
// shows the same player again.
class EntriesPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int SlotCount = EventEntries::SlotCount;

    EntriesPanel(App& app, PlayerWindow& window, QWidget* parent);

    // Shows the entries of the player at `row` as stored; returns the age
    // list (the entered events in slot order). Nothing for -1.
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

    // Handlers of the slots.
    void onEventChosen(int slot);
    void onPartnerChosen(int slot);
    void onWithdrawClicked(int slot);

    std::array<DropCombo*, SlotCount> eventCombos{};
    std::array<QLineEdit*, SlotCount> eventNameEdits{};
    std::array<DropCombo*, SlotCount> partnerCombos{};
    std::array<QPushButton*, SlotCount> withdrawButtons{};

private:
    void showSlot(int slot, const EventEntries::SlotView& view,
                  const std::vector<EventEntries::EventChoice>& allowed);
    // Puts into the slot's partner list what the shown player's record
    // offers now: done when the list is first used after the slot is shown,
    // from the list's own key, wheel and drop-down events, under the
    // window's error guard. Whether the list is filled.
    bool fillPartnerList(int slot);
    void listPartners(int slot);
    // Shows a rule's message; true when there was one.
    bool tell(const std::optional<Notice>& notice);
    // The Delete button or partner list that has the keyboard; null when
    // none has it.
    QWidget* buttonWithKeyboard() const;
    // Where the slots shown again hid that control (its entry deleted, or
    // another player shown): the keyboard, which Qt handed on to the next
    // control, an event list where an arrow would enter an event, goes to
    // the window's home, where a stray key changes nothing. (On another
    // Delete button an arrow would hand it on to an event list too.)
    void keyboardOffTheLists(QWidget* had);
    // Whether a choice in a slot or a partner list can be taken now; when
    // not, the slots show the shown player's entries as stored.
    bool takesChoices();

    App& app_;
    PlayerWindow& window_;
    std::array<QStandardItemModel*, SlotCount> eventModels_{};
    std::array<QStandardItemModel*, SlotCount> partnerModels_{};
};
