/*
 * Lets the user save, open and delete named schedules and go back to the current one. The click
 * handlers take the name from chosenName or from the name box, do their database work inside the
 * guard of App, and call on ScheduleWindow when another schedule is to be shown. After a save, or
 * after deleting a schedule that is not on show, fill reads the list again. Double-clicks and
 * Return or Enter on the list arrive through eventFilter and end in the same open handler as the
 * button.
 */
#include "windows/schedule/SavedSchedulesPanel.h"

#include "shell/App.h"
#include "tournament/schedule/SavedSchedules.h"
#include "ui/FormLayout.h"
#include "ui/LossQuestion.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/ScheduleWindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

using namespace FormLayout;

// Places the controls at their design positions, fits the right-hand column to its captions and
// connects the handlers. The list stays empty until fill is called.
SavedSchedulesPanel::SavedSchedulesPanel(App& app, ScheduleWindow& window, QWidget* parent)
    : QFrame(parent), app_(app), window_(window) {
    setFrameShape(QFrame::Box);
    // A plain child widget lets its parent show through; with this set, the panel paints its own
    // background.
    setAutoFillBackground(true);
    WidgetColours::setBackColour(this, 0xEFFEEB);
    instructions = new QLabel(
        QStringLiteral("Save a Current Schedule or Open, Delete a Saved Schedule or Press "
                       "\"Current\" to Revert to the current schedule which can be compiled, "
                       "cleared, altered and saved. Saved schedules can only have the match times "
                       "altered."),
        this);
    instructions->setWordWrap(true);
    instructions->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    place(instructions, 120, 120, 3915, 1440);
    // The dividing line is a frame without a border, 30 twips high, seen only by its filled
    // background.
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    WidgetColours::setBackColour(line, 0x0000FF);
    place(line, 120, 1620, 3915, 30);

    scheduleList = new QComboBox(this);
    scheduleList->setEditable(false);
    scheduleList->setToolTip(QStringLiteral("Select the the schedule to open or delete."));
    place(scheduleList, 120, 1800, 2340, 315);
    openButton = button(
        this, QStringLiteral("Open Schedule"), 2580, 1770, 1455, 375,
        QStringLiteral("Press to open a saved schedule for printing and event time changes only."));
    currentButton = button(this, QStringLiteral("Current"), 2580, 2250, 1455, 375,
                           QStringLiteral("Press to open the current schedule for compiling etc."));
    deleteButton = button(
        this, QStringLiteral("Delete Schedule"), 2580, 2730, 1455, 375,
        QStringLiteral("Press to delete the selected schedule in the top of the dropdown box."));
    nameEdit = edit(this, 120, 3360, 3915);
    saveButton =
        button(this, QStringLiteral("Save Schedule"), 120, 3840, 1935, 375,
               QStringLiteral("Press to save the schedule that you type in the above box."));
    cancelButton = button(this, QStringLiteral("Cancel"), 2580, 4560, 1455, 375,
                          QStringLiteral("Press close this box."));
    // The buttons of the right-hand column, as wide as the widest caption
    // among them needs in the font and style shown where that is more than
    // the design gives, each keeping its right edge; the list beside them
    // gives up the room, the gap between them kept.
    const int right = openButton->geometry().right();
    int columnWidth = openButton->width();
    for (QPushButton* b : {openButton, currentButton, deleteButton, cancelButton})
        columnWidth = std::max(columnWidth, b->sizeHint().width());
    // QRect::right() is x + width - 1, hence the + 1: with a right edge of 268 and a width of 100
    // the button starts at 169 and ends at 268 again.
    for (QPushButton* b : {openButton, currentButton, deleteButton, cancelButton})
        b->setGeometry(right + 1 - columnWidth, b->y(), columnWidth, b->height());
    // The gap kept is the design's own: the list runs from 120 to 2460 twips and the buttons start
    // at 2580, which leaves 120.
    scheduleList->resize(openButton->x() - tw(120) - scheduleList->x(), scheduleList->height());
    // A child widget would otherwise appear together with its parent, so the panel is hidden until
    // it is asked for.
    hide();

    connect(saveButton, &QPushButton::clicked, this, &SavedSchedulesPanel::onSaveClicked);
    connect(openButton, &QPushButton::clicked, this, &SavedSchedulesPanel::onOpenClicked);
    connect(currentButton, &QPushButton::clicked, this, &SavedSchedulesPanel::onCurrentClicked);
    connect(deleteButton, &QPushButton::clicked, this, &SavedSchedulesPanel::onDeleteClicked);
    connect(cancelButton, &QPushButton::clicked, this, &SavedSchedulesPanel::onCancelClicked);
    // The callbacks look up autoTab and its button when they run, not here, so the tab need not
    // exist yet while this panel is being built.
    new OverlayPanel(
        this,
        {.cancel = OverlayPanel::clicks(cancelButton),
         .back = [this] { return static_cast<QWidget*>(window_.autoTab->selectScheduleButton); },
         .refusesBar = [this] { return refusesBar(); },
         // Its button beside it closes it again.
         .beside =
             [this] { return std::vector<QWidget*>{window_.autoTab->selectScheduleButton}; }});
    // The names of the open list are watched for a double-click; the list's
    // view is asked for before the list itself is watched, as making it
    // sends the list events.
    scheduleList->view()->viewport()->installEventFilter(this);
    scheduleList->installEventFilter(this);
}

void SavedSchedulesPanel::fill() {
    app_.guard(QStringLiteral("PreShed FillSch Routine."), [&] {
        // Emptied first, as fill runs again after saves and deletes and would otherwise list every
        // name twice.
        scheduleList->clear();
        scheduleList->addItems(SavedSchedules::list(app_.session.db));
        // A combo box makes its first item current when items are added to an empty list. Without
        // this line chosenName would return a schedule nobody picked, and Delete would offer to
        // remove it.
        scheduleList->setCurrentIndex(-1);
    });
}

// The index decides, not the text: -1 means nothing is chosen, and the handlers test for that with
// isEmpty().
QString SavedSchedulesPanel::chosenName() const {
    return scheduleList->currentIndex() < 0 ? QString() : scheduleList->currentText();
}

// The action is a bare verb set into the sentence: "open" gives "Select a schedule to open in the
// box to the left."
void SavedSchedulesPanel::showNoneChosen(const QString& action) {
    app_.dialogs().message(QStringLiteral("None Selected"),
                           QStringLiteral("There is no schedule selected.\nSelect a schedule to ") +
                               action + QStringLiteral(" in the box to the left."),
                           Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
}

void SavedSchedulesPanel::onSaveClicked() {
    Database& db = app_.session.db;
    std::optional<SavedSchedules::Refusal> refused;
    // A false result ends the handler before refused is looked at. It could still be empty then,
    // which would read as a name that may be saved.
    if (!app_.guard(QStringLiteral("PreShed SaveSch Click Routine."),
                    [&] { refused = SavedSchedules::refusal(db, nameEdit->text()); }))
        return;
    if (refused) {
        app_.dialogs().message(refused->title, refused->text, Dialogs::Buttons::Ok,
                               Dialogs::Icon::Exclamation);
        return;
    }
    // The result is not looked at, so the list is read again from the database whether or not the
    // save went through.
    app_.guard(QStringLiteral("PreShed SaveSch Click Routine."),
               [&] { SavedSchedules::save(db, nameEdit->text()); });
    // The name typed stays; the list shows the new schedule, none chosen.
    fill();
}

bool SavedSchedulesPanel::refusesBar() {
    // A name typed and saved stays in its box: nothing of it is lost.
    const QString name = SavedSchedules::nameOf(nameEdit->text());
    // Judged after nameOf, so text that it reduces to nothing does not hold the user here.
    if (name.isEmpty())
        return false;
    // Starts as false, so a lookup that does not finish counts as not saved and the user gets the
    // message. The names come from the database and not from the combo box, which may have been
    // filled earlier.
    bool saved = false;
    app_.quietly([&] {
        saved = !SavedSchedules::listedName(SavedSchedules::list(app_.session.db), name).isEmpty();
    });
    if (saved)
        return false;
    app_.dialogs().message(QStringLiteral("Schedule Not Saved"),
                           QStringLiteral("You have typed the name of a schedule that has not "
                                          "been saved.\nPress \"Save Schedule\" to save it or "
                                          "\"Cancel\" to leave it,\nbefore opening a different "
                                          "window."),
                           Dialogs::Buttons::Ok, Dialogs::Icon::Information);
    return true;
}

void SavedSchedulesPanel::onOpenClicked() {
    const QString name = chosenName();
    if (name.isEmpty())
        showNoneChosen(QStringLiteral("open"));
    window_.openSchedule(name);
}

void SavedSchedulesPanel::onCurrentClicked() {
    window_.returnToCurrent();
}

void SavedSchedulesPanel::onDeleteClicked() {
    const QString name = chosenName();
    if (name.isEmpty()) {
        showNoneChosen(QStringLiteral("delete"));
        return;
    }
    // Only Ok goes on to the delete; Cancel leaves the schedule and the list as they are.
    if (app_.dialogs().askBeforeLoss(
            QStringLiteral("Delete"),
            LossQuestion::text(
                QStringLiteral("Are you sure you want to delete this saved schedule.\n") + name,
                app_.session.dbFile),
            Dialogs::Buttons::OkCancel) != Dialogs::Answer::Ok)
        return;
    Session& s = app_.session;
    // Kept as a copy, because the session's own value may change below and the two are compared
    // afterwards.
    const QString shownBefore = s.scheduleTable;
    app_.guard(QStringLiteral("PreShed DeleteSch Click Routine."), [&] {
        // The schedule shown, in any letter case, is left for the current
        // one before it goes.
        if (name.compare(s.scheduleTable, Qt::CaseInsensitive) == 0)
            s.showSchedule(QStringLiteral("sch"));
        SavedSchedules::remove(s.db, name);
    });
    // Deleting "Finals" while "finals" is on show first moves the session to "sch", so the names
    // differ and the window shows the new table. Deleting any other schedule leaves the session
    // alone and only the list is filled again. Comparing the session's state, not the deleted
    // name, also covers a remove that fails after the move.
    if (s.scheduleTable != shownBefore)
        window_.showScheduleTable(false);
    else
        fill();
}

void SavedSchedulesPanel::onCancelClicked() {
    window_.closeSavedSchedules();
}

void SavedSchedulesPanel::onListDoubleClicked() {
    // As Enter does: the schedule named by the list opened, the panel
    // closed, no stale-schedule warning after it.
    onOpenClicked();
    window_.clearStale();
}

// Two objects are watched: the list box itself, for keys and double-clicks, and the viewport of
// its open list, where clicks on the names arrive. Returning true keeps the event from its target;
// returning false lets it through.
bool SavedSchedulesPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == scheduleList || watched == scheduleList->view()->viewport())) {
        QWidget* listItems = scheduleList->view()->viewport();
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // A double-click on a name of the open list chooses that name.
        if (watched == listItems) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // A point below the last name gives an invalid index, and the earlier choice then
            // stands.
            if (const QModelIndex item = scheduleList->view()->indexAt(at); item.isValid())
                scheduleList->setCurrentIndex(item.row());
        }
        // An open popup holds the mouse and the keyboard, so it is closed before the open handler,
        // which may put up a message box.
        scheduleList->hidePopup();
        onListDoubleClicked();
        return true;
    }
    if (watched == scheduleList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the key of the main keyboard, Key_Enter the one of the number pad; both
        // open the schedule.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            onOpenClicked();
            window_.clearStale();
            return true;
        }
        // Other keys also end the stale warning, but they go on to the combo box below, so the
        // arrows and letters still move the choice.
        window_.clearStale();
    }
    return QFrame::eventFilter(watched, event);
}
