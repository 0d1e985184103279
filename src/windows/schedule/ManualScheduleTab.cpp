/*
 * Builds the controls of the manual schedule tab and gives the window simple ways to set and read
 * them. Values set by code go in with signals blocked, so that handlers react only to the user.
 * Whether the selection list is shown is not stored apart: the caption of its button is the state.
 */
#include "windows/schedule/ManualScheduleTab.h"

#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/TabStops.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

using namespace FormLayout;

namespace {
// selectionShown compares the button's text with the first of these, so the caption should be
// changed through showSelectionCaption alone.
const QString HideSelection = QStringLiteral("Hide Selection");
const QString ShowSelection = QStringLiteral("Show Selection");
} // namespace

ManualScheduleTab::ManualScheduleTab(QWidget* parent) : ScheduleGridTab(parent) {
    clearButton = button(this, QStringLiteral("CLEAR"), 120, 60, 1500, 375);
    // Past the show/hide button of the selection list.
    printButton = button(this, QStringLiteral("PRINT"), 7800, 60, 1500, 375);
    manualRowsBox = new QSpinBox(this);
    manualRowsBox->setRange(1, 300);
    // A typed number counts when the typing ends; each arrow click at once.
    manualRowsBox->setKeyboardTracking(false);
    manualRowsBox->setToolTip(QStringLiteral("Click Up or Down arrows to increase or decrease the "
                                             "number of rows (time slots) in the grid."));
    place(manualRowsBox, 1800, 60, 900, 375);
    eventChoice = combo(this, 2880, 90, 3000);
    multiEventBox = new QCheckBox(QStringLiteral("List Players in Multi Events Only"), this);
    multiEventBox->setToolTip(
        QStringLiteral("For selecting to show players in multible events only."));
    place(multiEventBox, 10200, 90, 3540, 315);
    // Starts with the hide caption, so selectionShown is true from the outset.
    selectionButton = button(this, HideSelection, 6000, 60, 1680, 375,
                             QStringLiteral("Show or hide the list of matches to place."));
    clearProgress = new QProgressBar(this);
    clearProgress->setTextVisible(false);
    place(clearProgress, 13860, 120, 4140, 255);
    clearProgress->hide();
    clearButton->setToolTip(QStringLiteral("This will clear all matches and reset the number of "
                                           "courts to use to the current number."));
    TabStops::followScreen(this);
}

void ManualScheduleTab::showManualRows(int rows) {
    const QSignalBlocker quiet(manualRowsBox);
    // The box holds the value within its range of 1 to 300: a call with 0 shows 1, and manualRows
    // then returns 1.
    manualRowsBox->setValue(rows);
}

int ManualScheduleTab::manualRows() const {
    return manualRowsBox->value();
}

void ManualScheduleTab::fillEventChoice(const QStringList& items) {
    // Blocked until the end of the method, as clearing, adding and choosing could each report a
    // change of the choice.
    const QSignalBlocker quiet(eventChoice);
    eventChoice->clear();
    eventChoice->addItems(items);
    eventChoice->setCurrentIndex(0);
    // The drop-down is as high as its items, up to 10 rows: 4 items give 4 rows, 25 give 10.
    eventChoice->setDropDownRows(std::min(static_cast<int>(items.size()), 10));
}

int ManualScheduleTab::chosenEventIndex() const {
    return eventChoice->currentIndex();
}

bool ManualScheduleTab::selectionShown() const {
    return selectionButton->text() == HideSelection;
}

void ManualScheduleTab::showSelectionCaption(bool shown) {
    selectionButton->setText(shown ? HideSelection : ShowSelection);
}
