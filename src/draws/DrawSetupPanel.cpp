/*
 * Lays out the set-up panel once, hidden, and gives its opener small methods that reset the
 * choices and write the labels. No signal is connected here: the choices rest in the widgets and
 * are read through the public pointers. The sheet lists are empty and no order is chosen until the
 * two reset methods have run.
 */
#include "draws/DrawSetupPanel.h"

#include "platform/FormLayout.h"
#include "platform/WidgetColours.h"
#include "shell/App.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

using namespace FormLayout;

DrawSetupPanel::DrawSetupPanel(App& app, QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(this, app.g.panelColour);
    place(this, 1000, 1836, 9000, 3600);
    heading(this, QStringLiteral("SETUP AN EVENT"), 0, 60, 9000, 360, 12)
        ->setAlignment(Qt::AlignCenter);
    eventKindLabel = label(this, QString(), 240, 540, 4200);
    entriesLabel = label(this, QString(), 4560, 540, 4200);
    // Columns are 1080 twips apart; the eighth list starts at 7800 and ends at 8640, inside the
    // panel's 9000.
    for (int i = 0; i < 8; ++i) {
        label(this, QStringLiteral("Sheet %1").arg(i + 1), 240 + 1080 * i, 1020, 960);
        auto* list = new QComboBox(this);
        place(list, 240 + 1080 * i, 1320, 840, 315);
        sheetEntries[static_cast<size_t>(i)] = list;
    }
    // The two order buttons exclude each other because they share this panel as parent; another
    // radio button placed directly on it would join the same choice.
    alphabeticalOrder = new QRadioButton(QStringLiteral("Alphabetical"), this);
    place(alphabeticalOrder, 240, 1920, 2400, 285);
    randomOrder = new QRadioButton(QStringLiteral("Random"), this);
    place(randomOrder, 240, 2280, 2400, 285);
    separateClubs = new QCheckBox(QStringLiteral("Separate Clubs"), this);
    place(separateClubs, 2880, 2280, 2400, 285);
    hide();
}

void DrawSetupPanel::resetSheetEntries() {
    for (QComboBox* list : sheetEntries) {
        // Emptied first, or a second reset would add the items again.
        list->clear();
        // With no "1" or "2", a list's index is not its number of entries: index 1 is "3". The
        // text has to be read instead.
        list->addItems({"0", "3", "4", "5", "6", "7", "8"});
        list->setCurrentIndex(0);
    }
}

void DrawSetupPanel::resetOrderOptions() {
    randomOrder->setChecked(true);
    separateClubs->setChecked(true);
}

void DrawSetupPanel::showEventKind(bool knockout) {
    eventKindLabel->setText(knockout ? QStringLiteral("Type of Event is Knockout")
                                     : QStringLiteral("Type of Event is Round Robin"));
}

void DrawSetupPanel::showEntries(int entries) {
    entriesLabel->setText(QStringLiteral("The Number of Entries = ") + QString::number(entries));
}
