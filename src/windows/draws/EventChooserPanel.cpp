/*
 * Builds the event chooser from a combo box with a three-column table as its drop-down, five
 * category check boxes and a button, placed in twips. The events live in one item model: setEvents
 * refills it, and the lookups read the event number back from column 0, so callers work with event
 * numbers rather than rows. Choices made by code stay quiet, while the user's choices and clicks
 * go out as signals for the owner to act on. Category ticks travel between the boxes and EntryFees
 * rows 0 to 4 in loadCategories and storeCategories; the constructor calls neither, so the boxes
 * start unticked.
 */
#include "windows/draws/EventChooserPanel.h"

#include "shell/App.h"
#include "tournament/store/Fields.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/ListKeys.h"
#include "ui/TabStops.h"
#include "ui/WidgetColours.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

using namespace FormLayout;

namespace {
// The order counts: index k joins the caption, the place, categoryBoxes[k], the Categories entry
// and the EntryFees row. Reordering the captions alone would give stored ticks to other
// categories.
const char* const kCategoryCaptions[] = {"Mens Singles", "Womens Singles", "Mens Doubles",
                                         "Womens Doubles", "Mixed Doubles"};
// Where each category box stands: two rows under the list.
constexpr int kBoxLeft[] = {120, 2760, 120, 2760, 5400};
// Read with kBoxLeft: index 2, Mens Doubles, stands at 120, 930, right under Mens Singles at 120,
// 600; index 4, Mixed Doubles, stands alone in the third column at 5400, 600.
constexpr int kBoxTop[] = {600, 600, 930, 930, 600};
} // namespace

EventChooserPanel::EventChooserPanel(App& app, QWidget* parent) : QFrame(parent), app_(app) {
    setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(this, app_.shared.panelColour);
    place(this, 120, 480, 7995, 1275);

    chooser = combo(this, 120, 120, 4920,
                    QStringLiteral("Click to select the event that is to be displayed below."));
    place(chooser, 120, 120, 4920, 345);
    items_ = new QStandardItemModel(0, 3, this);
    auto* view = new QTableView(chooser);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setShowGrid(false);
    chooser->setModel(items_);
    // The view gets the combo box's model here, so this must come before the column widths: a
    // header ignores a width for a section it does not have yet. The combo box also takes
    // ownership of the view.
    chooser->setView(view);
    view->setWordWrap(false);
    // The vertical header is hidden but still sets the row height, here the font's height and 6
    // pixels.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    // Number, name and kind; in twips.
    view->setColumnWidth(0, tw(525));
    view->setColumnWidth(1, tw(3600));
    view->setColumnWidth(2, tw(525));
    view->setMinimumWidth(tw(525 + 3600 + 525) + 24);
    // Home and End go to the first and the last event, as in a list of one
    // column (a table's own Home stays on its row); digits find an event.
    ListKeys::attach(chooser);
    // activated comes only from the user, and also when the current item is picked again, so
    // eventChosen may name the event already shown. The box text is renewed first, so that a
    // listener finds it up to date.
    connect(chooser, &QComboBox::activated, this, [this] {
        showChosenInBox();
        emit eventChosen();
    });
    connect(chooser, &DropCombo::droppedDown, this, &EventChooserPanel::droppedDown);

    const QString tip =
        QStringLiteral("Select to display these events in the drop down box in Select Event.");
    for (int k = 0; k < 5; ++k) {
        auto* box = new QCheckBox(QString::fromLatin1(kCategoryCaptions[k]), this);
        box->setToolTip(tip);
        place(box, kBoxLeft[k], kBoxTop[k], 2520, 285);
        // Only a user's click is a click: boxes set by code tell nobody.
        connect(box, &QCheckBox::clicked, this, &EventChooserPanel::categoryClicked);
        categoryBoxes[static_cast<size_t>(k)] = box;
    }

    individualEventsButton =
        button(this, QStringLiteral("Individual Events"), 5280, 105, 2520, 375,
               QStringLiteral("For selecting individual events to be available."));
    connect(individualEventsButton, &QPushButton::clicked, this,
            &EventChooserPanel::individualEventsPressed);
    // The list and its button, then the category boxes row by row.
    TabStops::followScreen(this);
}

EventFilters::Categories EventChooserPanel::categories() const {
    EventFilters::Categories c{};
    for (size_t k = 0; k < 5; ++k)
        c[k] = categoryBoxes[k]->isChecked();
    return c;
}

// Works in two passes: the first ticks the boxes and notes which rows need repair, the second
// writes 1 to those rows only. If just row 3 is unreadable, box 3 is ticked and row 3 alone is
// written.
void EventChooserPanel::loadCategories() {
    Table& ef = app_.session.entryFees();
    // The boxes first, so that a repair that cannot be stored still leaves
    // them as they read.
    std::array<bool, 5> rewrite{};
    for (int k = 0; k < 5; ++k)
        categoryBoxes[static_cast<size_t>(k)]->setChecked(EventFilters::categoryBoxFromStored(
            ef.value(k, EF::ShowEventType), &rewrite[static_cast<size_t>(k)]));
    for (int k = 0; k < 5; ++k)
        if (rewrite[static_cast<size_t>(k)])
            ef.set(k, EF::ShowEventType, 1);
}

// Writes all five rows, changed or not, as 1 or 0.
void EventChooserPanel::storeCategories() {
    Table& ef = app_.session.entryFees();
    for (int k = 0; k < 5; ++k)
        ef.set(k, EF::ShowEventType, categoryBoxes[static_cast<size_t>(k)]->isChecked() ? 1 : 0);
}

// The earlier choice is not kept: the first event is chosen even if the old one is still offered.
// A caller that wants the old one back calls chooseEvent afterwards.
void EventChooserPanel::setEvents(const std::vector<EventFilters::EventInfo>& offered) {
    // Refilling moves the current index; the blocker keeps the combo box silent about it until the
    // function ends.
    const QSignalBlocker quiet(chooser);
    items_->removeRows(0, items_->rowCount());
    for (const EventFilters::EventInfo& e : offered) {
        auto* number = new QStandardItem(QString::number(e.number));
        // The number is also kept as an int, so that eventOfItem need not parse the displayed
        // text.
        number->setData(e.number, Qt::UserRole);
        items_->appendRow(
            {number, new QStandardItem(e.name),
             new QStandardItem(e.knockout ? QStringLiteral("KO") : QStringLiteral("RR"))});
    }
    // With no rows the index is -1, for which chosenEvent gives 0 and the box text becomes empty.
    chooser->setCurrentIndex(items_->rowCount() > 0 ? 0 : -1);
    chooser->setDropDownRows(EventFilters::dropDownRows(items_->rowCount(), 20));
    showChosenInBox();
}

int EventChooserPanel::itemCount() const {
    return items_->rowCount();
}

int EventChooserPanel::eventOfItem(int item) const {
    // Covers the -1 of an empty list too; the model has no item to read outside this range.
    if (item < 0 || item >= items_->rowCount())
        return 0;
    return items_->item(item, 0)->data(Qt::UserRole).toInt();
}

int EventChooserPanel::chosenEvent() const {
    return eventOfItem(chooser->currentIndex());
}

QString EventChooserPanel::chosenName() const {
    const int item = chooser->currentIndex();
    if (item < 0 || item >= items_->rowCount())
        return QString();
    return items_->item(item, 1)->text();
}

// The item must lie between 0 and itemCount() - 1. A knock-out event 7 reads as "7", TAB, its
// name, TAB, "KO".
QString EventChooserPanel::itemText(int item) const {
    QStringList columns;
    for (int c = 0; c < 3; ++c)
        columns << items_->item(item, c)->text();
    return columns.join(QLatin1Char('\t'));
}

std::vector<int> EventChooserPanel::listedEvents() const {
    std::vector<int> out;
    for (int i = 0; i < items_->rowCount(); ++i)
        out.push_back(eventOfItem(i));
    return out;
}

// When the event is not listed, the present choice and the box text stay as they are.
bool EventChooserPanel::chooseEvent(int event) {
    for (int i = 0; i < items_->rowCount(); ++i)
        if (eventOfItem(i) == event) {
            const QSignalBlocker quiet(chooser);
            chooser->setCurrentIndex(i);
            showChosenInBox();
            return true;
        }
    return false;
}

// The caption itself is the state, with no flag beside it, so "Close" must be spelt the same here
// and in setGridButtonOpen.
bool EventChooserPanel::gridButtonOpen() const {
    return individualEventsButton->text() == QStringLiteral("Close");
}

void EventChooserPanel::setGridButtonOpen(bool open) {
    individualEventsButton->setText(open ? QStringLiteral("Close")
                                         : QStringLiteral("Individual Events"));
}

// The closed box has a text of its own, joining two columns, so each change of the choice must end
// here. Event 12 named "Mixed Open" shows as "12   Mixed Open".
void EventChooserPanel::showChosenInBox() {
    const int event = chosenEvent();
    chooser->setBoxText(event > 0 ? QString::number(event) + QStringLiteral("   ") + chosenName()
                                  : QString());
}
