/*
 * Lays out the event slots at fixed places and fills them from the players and entry fees tables.
 * The arrays of controls share one index, so slot s is the same line of the panel in each of them.
 * Showing a player only reads the tables; nothing here writes an entry. A slot's event number
 * lives in the current text of its combo, and slotEvents reads it back from there.
 */
#include "players/EntriesPanel.h"

#include "platform/FormLayout.h"
#include "platform/WidgetColours.h"
#include "shell/App.h"
#include "shell/Fields.h"
#include "shell/Rows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace FormLayout;

EntriesPanel::EntriesPanel(App& app, QWidget* parent) : QFrame(parent), app_(app) {
    dressAsPanel(this, QString(), 180, 6180, 11715, 3735, app_.g.panelColour);
    const QString headings[] = {"Event No.", "0 = None", "Partner", "EVENTS ENTERED", "Event Name"};
    const int lefts[] = {120, 1080, 2520, 5160, 9105};
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(headings[i], this);
        // Index 3 is the panel's title: red, in 12 point Arial and 3000 wide, where the column
        // headings are blue and 1400 wide.
        if (i == 3) {
            l->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
            l->setFont(QFont(QStringLiteral("Arial"), 12));
        } else {
            l->setStyleSheet(QStringLiteral("color: #0000ff;"));
        }
        place(l, lefts[i], 120, i == 3 ? 3000 : 1400, 360);
    }
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #0000ff;"));
    place(line, 0, 480, 11700, 30);
    for (size_t s = 0; s < SlotCount; ++s) {
        // Slots stand 480 apart: slot 0 at 660, slot 5 at 660 + 480 * 5 = 3060.
        const int top = 660 + 480 * static_cast<int>(s);
        auto* event = new QComboBox(this);
        place(event, 240, top, 1095, 315);
        event->setToolTip(QStringLiteral("Select the event this player has entered into."));
        eventCombos[s] = event;
        auto* partner = new QComboBox(this);
        place(partner, 1860, top, 3315, 315);
        partner->setToolTip(QStringLiteral("Select the partner for this event."));
        partnerCombos[s] = partner;
        partnerChangeButtons[s] =
            button(this, QStringLiteral("Delete"), 5700, top, 1755, 315,
                   QStringLiteral("Click to delete this event from the selected player."));
        auto* name = edit(this, 7860, top, 3315, QStringLiteral("The event name."));
        name->setReadOnly(true);
        name->setText(QStringLiteral("No Event"));
        eventNameEdits[s] = name;
        partner->hide();
        partnerChangeButtons[s]->hide();
    }
}

QStringList EntriesPanel::showEntered(int row) {
    // The slots show the events the player has entered; the listing of the
    // events a player may enter, and the partners, belong to the entries work.
    const Table& ef = app_.session.entryFees();
    QStringList entered;
    for (size_t s = 0; s < SlotCount; ++s) {
        // Slots count from 0 and the entry fields from 1, so slot 0 reads enteredEventField(1).
        const int event = row >= 0 ? app_.session.players().toInt(
                                         row, Rows::enteredEventField(static_cast<int>(s) + 1))
                                   : 0;
        // The combo keeps one item, the number as stored, even when it is outside 1 to MaxEvents;
        // only the name then falls back to "No Event".
        eventCombos[s]->clear();
        eventCombos[s]->addItem(QString::number(event));
        const bool none = event < 1 || event > Rows::MaxEvents;
        eventNameEdits[s]->setText(none ? QStringLiteral("No Event")
                                        : ef.text(Rows::eventRow(event), EF::EventName));
        WidgetColours::setBackColour(eventNameEdits[s], none ? app_.g.noEventColour : 0x00FFFFFF);
        // Slots holding 3, 0, 3 and 5 give the list 3, 5, as long as MaxEvents reaches 5.
        if (!none && !entered.contains(QString::number(event)))
            entered << QString::number(event);
    }
    return entered;
}

void EntriesPanel::showNoEvents() {
    for (size_t s = 0; s < SlotCount; ++s) {
        eventCombos[s]->clear();
        eventCombos[s]->addItem(QStringLiteral("0"));
        eventCombos[s]->setCurrentIndex(0);
        partnerCombos[s]->hide();
        eventNameEdits[s]->setText(QStringLiteral("No Event"));
    }
}

// The combos keep their items here, where showNoEvents replaces them with a single "0".
void EntriesPanel::clear() {
    for (size_t s = 0; s < SlotCount; ++s) {
        partnerCombos[s]->hide();
        partnerChangeButtons[s]->hide();
        eventNameEdits[s]->setText(QStringLiteral("No Event"));
    }
    selectFirstItems();
}

void EntriesPanel::selectFirstItems() {
    for (QComboBox* event : eventCombos)
        if (event->count() > 0)
            event->setCurrentIndex(0);
}

void EntriesPanel::hidePartners() {
    for (QComboBox* partner : partnerCombos)
        partner->hide();
}

void EntriesPanel::setSlotsEnabled(bool enabled) {
    for (QComboBox* event : eventCombos)
        event->setEnabled(enabled);
}

QList<int> EntriesPanel::slotEvents() const {
    QList<int> events;
    // toInt gives 0 for an empty combo or a text that is not a number, so the list has one entry
    // for each slot.
    for (const QComboBox* event : eventCombos)
        events << event->currentText().toInt();
    return events;
}
