/*
 * Collects the choices for one event's draw and turns them into a make or a clear of the stored
 * draw. open() reads the event's kind and entries, asks before a stored draw is lost, remembers
 * the event in event_ and entries_ and only then shows the panel. The button handlers work on that
 * remembered event. The choices have no copy of their own: chosenSheets() and chosenOrder() read
 * them from the controls when they are needed. The handlers close through finish(), whose closed()
 * signal lets the window enable its event list and show the event again.
 */
#include "windows/draws/DrawSetupPanel.h"

#include "shell/App.h"
#include "tournament/draws/DrawMaking.h"
#include "tournament/matches/LateChangeActions.h"
#include "ui/FormLayout.h"
#include "ui/LossQuestion.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace FormLayout;

namespace {
const QString RoundRobinHelp = QStringLiteral(
    "When the sheets have been populated. Entries can be swapped from one position or sheet to "
    "another by selecting (left click and hold) an entry and draging to a new position or sheet, "
    "swapping the entries.");
const QString KnockoutHelp = QStringLiteral(
    "When the sheet has been populated. Entries can be swapped from one position to another by "
    "selecting (left click and hold) an entry and draging to a new position, swapping the "
    "entries.");
} // namespace

// Builds the controls once, for every event; open() later sets which show and what they read. The
// sheet lists stay empty here until resetSheetEntries() fills them, which the window does in its
// load and before it shows round-robin sheets.
DrawSetupPanel::DrawSetupPanel(App& app, QWidget* parent) : QFrame(parent), app_(app) {
    setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(this, app.shared.panelColour);
    place(this, 1000, 1836, 9000, 4680);
    heading(this, QStringLiteral("SETUP AN EVENT"), 0, 60, 9000, 360, 12)
        ->setAlignment(Qt::AlignCenter);
    eventNumberLabel = label(this, QStringLiteral("Event No. "), 240, 480, 2040);
    eventNameLabel = label(this, QString(), 2400, 480, 6360);
    eventKindLabel = label(this, QString(), 240, 780, 4200);
    entriesLabel = label(this, QString(), 4560, 780, 4200);
    toInsertLabel = label(this, QString(), 4560, 1080, 4200);
    sheetsCaption =
        label(this, QStringLiteral("Select the Number of Entries for Each Sheet (Max 64)"), 240,
              1440, 8520);
    // One column for each sheet, 1080 apart: sheet 1 stands at 240 and sheet 8 at 240 + 1080 * 7 =
    // 7800, so its list of 840 ends at 8640, inside the panel's 9000.
    for (int i = 0; i < Rows::RrSheets; ++i) {
        sheetLabels[static_cast<size_t>(i)] =
            label(this, QStringLiteral("Sheet %1").arg(i + 1), 240 + 1080 * i, 1740, 960);
        auto* list = new QComboBox(this);
        list->setToolTip(QStringLiteral("Select the number of entries to place in this sheet."));
        place(list, 240 + 1080 * i, 2040, 840, 315);
        sheetEntries[static_cast<size_t>(i)] = list;
        // activated comes only from a choice by the user, so the setCurrentIndex calls in this
        // class do not run the handler again. The index is captured by value because the loop
        // variable is gone when the signal arrives.
        connect(list, &QComboBox::activated, this, [this, i] { onSheetEntriesChosen(i); });
    }

    separateSeeds = new QCheckBox(QStringLiteral("Separate Seeds"), this);
    separateSeeds->setToolTip(QStringLiteral("Select to separate the seeds in the draw."));
    place(separateSeeds, 240, 2520, 2400, 285);
    separateClubs = new QCheckBox(QStringLiteral("Separate Clubs"), this);
    separateClubs->setToolTip(
        QStringLiteral("Select to separate players from the same club in the draw."));
    place(separateClubs, 240, 2880, 2400, 285);

    sortFrame = new QGroupBox(QStringLiteral("Sort"), this);
    place(sortFrame, 2760, 2460, 2400, 1020);
    // Both radio buttons have the group box as parent, which makes them exclude each other, and
    // their positions count from the box, not from the panel.
    randomOrder = new QRadioButton(QStringLiteral("Random"), sortFrame);
    randomOrder->setToolTip(QStringLiteral("Select to sort players randomly in the draws."));
    place(randomOrder, 180, 300, 2040, 285);
    alphabeticalOrder = new QRadioButton(QStringLiteral("Alphabetical"), sortFrame);
    alphabeticalOrder->setToolTip(
        QStringLiteral("Select to sort players alphabeticaly in the draws."));
    place(alphabeticalOrder, 180, 630, 2040, 285);

    helpLabel = new QLabel(this);
    helpLabel->setWordWrap(true);
    helpLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(helpLabel, 5400, 2400, 3360, 1560);

    makeDrawButton = button(this, QStringLiteral("Make Draw"), 240, 4140, 1695, 375,
                            QStringLiteral("Left click to make the draw."));
    // Shown as the panel's default: Enter presses it (keyPressEvent).
    makeDrawButton->setDefault(true);
    clearDrawButton = button(this, QStringLiteral("Clear Draw"), 2160, 4140, 1695, 375,
                             QStringLiteral("Left click to clear the draw of this event."));
    cancelButton = button(this, QStringLiteral("Cancel"), 4080, 4140, 1695, 375,
                          QStringLiteral("Left click to cancel and leave the draw as is."));
    connect(makeDrawButton, &QPushButton::clicked, this, &DrawSetupPanel::onMakeDrawClicked);
    connect(clearDrawButton, &QPushButton::clicked, this, &DrawSetupPanel::onClearDrawClicked);
    connect(cancelButton, &QPushButton::clicked, this, &DrawSetupPanel::onCancelClicked);
    // Opened, its first control shown (the first sheet's entries, or
    // "Separate Seeds" for a knock-out) takes the keyboard; closing gives it
    // back where the user was, else to the window, never on along the
    // window's chain of controls.
    new OverlayPanel(this, {.cancel = OverlayPanel::clicks(cancelButton),
                            .back = [this] { return parentWidget(); }});
    // isOpen() tests isHidden(), which is false for a child never hidden explicitly. Without this
    // call the panel would count as open from the start and would appear together with its window.
    hide();
}

// The index is not the number of entries: index 1 is "3" and index 6 is "8". Whoever reads a
// choice must take the text, as chosenSheets() does.
void DrawSetupPanel::resetSheetEntries() {
    for (QComboBox* list : sheetEntries) {
        list->clear();
        list->addItems({"0", "3", "4", "5", "6", "7", "8"});
        list->setCurrentIndex(0);
    }
}

// Checking "Random" unchecks "Alphabetical". "Separate Seeds" is left as it stands; open() ticks
// it itself.
void DrawSetupPanel::resetOrderOptions() {
    randomOrder->setChecked(true);
    separateClubs->setChecked(true);
}

void DrawSetupPanel::showEventKind(bool knockout) {
    eventKindLabel->setText(knockout ? QStringLiteral("Type of Event is Knockout")
                                     : QStringLiteral("Type of Event is Round Robin"));
}

// Changes the label only. The window calls this too when it shows an event, and entries_, against
// which the sheets are checked, keeps the count taken by open().
void DrawSetupPanel::showEntries(int entries) {
    entriesLabel->setText(QStringLiteral("The Number of Entries = ") + QString::number(entries));
}

// Places are those already given to sheets: with 14 entries and 8 places the label reads 6.
void DrawSetupPanel::showToInsert(int places) {
    toInsertLabel->setText(QStringLiteral("Entries to Insert = ") +
                           QString::number(entries_ - places));
}

RrPlacement::SheetSizes DrawSetupPanel::chosenSheets() const {
    RrPlacement::SheetSizes sizes{};
    // A list still empty has an empty text, which toInt() turns into 0, the same as a sheet not
    // used.
    for (size_t i = 0; i < sheetEntries.size(); ++i)
        sizes[i] = sheetEntries[i]->currentText().toInt();
    return sizes;
}

EntryOrder::Options DrawSetupPanel::chosenOrder() const {
    // Only "Alphabetical" is passed on; false stands for "Random", since one of the two is checked
    // once resetOrderOptions() has run.
    return {separateSeeds->isChecked(), separateClubs->isChecked(), alphabeticalOrder->isChecked()};
}

// ---------------------------------------------------------------------------
// Handlers

void DrawSetupPanel::open(int event, const QString& name) {
    // The messages are shown between the guarded steps, so that no action
    // stays open while the user answers.
    const QString routine = QStringLiteral("Draws CmdSetup Click Routine.");
    const Session& s = app_.session;
    bool proceed = false, knockout = true, hasDraw = false;
    app_.guard(routine, [&] {
        // The two answers below are asked for only when this holds, so event 0 never reaches the
        // settings or the draw tables.
        proceed = event >= 1 && s.players().rowCount() > 0;
        knockout = proceed && s.settings().eventIsKnockout(event);
        hasDraw = proceed && DrawMaking::hasDraw(s.entryFees(), s.events(), event);
    });
    // Just one case is explained to the user: players are there but no event is shown. Without
    // players the click does nothing.
    if (!proceed) {
        if (event < 1 && s.isOpen() && s.players().rowCount() > 0)
            app_.dialogs().message(
                QStringLiteral("No Event"),
                QStringLiteral("There is no event shown to set up.\r\nChoose the event in "
                               "\"Select Event\" first; tick its category when it is not "
                               "listed."),
                Dialogs::Buttons::Ok, Dialogs::Icon::Information);
        return;
    }
    // The callback is optional, and calling an empty std::function throws, so it is tested first.
    // It comes before the question about the old draw, so that nobody confirms a loss and is then
    // held back by a half-entered score.
    if (keptOnSheet && keptOnSheet())
        return;
    if (hasDraw) {
        const QString what = knockout ? QStringLiteral("This will delete all names in the sheet "
                                                       "and repopulate the sheet")
                                      : QStringLiteral("This will delete all sheets in the event "
                                                       "and repopulate the sheets");
        // The scores and results go with the names, and the event's matches
        // leave every schedule with the draw.
        const QString question = LossQuestion::text(
            QStringLiteral("Are you sure,\r\n") + what +
                QStringLiteral("\r\nAlso any match on or sheduled will be lost."),
            s.dbFile,
            QStringLiteral("It also clears every score and result of the event, and its matches "
                           "in the schedule and in every saved schedule."));
        // Any answer but Ok returns before event_ and entries_ are set, so the panel stays closed
        // and still holds the event of its last opening.
        if (app_.dialogs().askBeforeLoss(QStringLiteral("Warning"), question,
                                         Dialogs::Buttons::OkCancel) != Dialogs::Answer::Ok)
            return;
    }
    app_.guard(routine, [&] {
        // Set before anything is shown, because showToInsert() subtracts from entries_ and the
        // handlers act on event_.
        event_ = event;
        kind_ = DrawMaking::entryKindOf(s.entryFees(), event);
        entries_ = DrawMaking::entryCount(s.players(), event, kind_);

        // The window answers by disabling its event list and emptying the draw area, before the
        // panel appears in front.
        emit opened();
        helpLabel->setText(knockout ? KnockoutHelp : RoundRobinHelp);
        sheetsCaption->setVisible(!knockout);
        for (size_t i = 0; i < sheetEntries.size(); ++i) {
            sheetLabels[i]->setVisible(!knockout);
            sheetEntries[i]->setVisible(!knockout);
            // Choices left from an earlier opening would count as places for this event. No
            // handler runs on this change, so the label of entries to insert is set below with 0
            // places.
            sheetEntries[i]->setCurrentIndex(0);
        }
        resetOrderOptions();
        separateSeeds->setChecked(true);
        eventNumberLabel->setText(QStringLiteral("Event No. ") + QString::number(event));
        eventNameLabel->setText(name);
        showEventKind(knockout);
        showEntries(entries_);
        showToInsert(0);
        // Clear Draw can be pressed only where a draw is stored, and for that the user has already
        // agreed to the loss above.
        clearDrawButton->setEnabled(hasDraw);
        show();
        raise();
    });
}

void DrawSetupPanel::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries the keypad modifier, which is masked out so that both keys
    // count; with Shift or Ctrl held the key goes on to the base class. Check boxes and radio
    // buttons are not QPushButtons, so Enter on them makes the draw as well.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        !qobject_cast<QPushButton*>(QApplication::focusWidget()) && makeDrawButton->isEnabled()) {
        event->accept();
        makeDrawButton->click();
        return;
    }
    QFrame::keyPressEvent(event);
}

// Only the sheet just chosen can have pushed the total over, as every earlier choice passed this
// same check. With 10 entries and 8 places given, choosing "3" makes 11, so that list returns to
// "0".
void DrawSetupPanel::onSheetEntriesChosen(int index) {
    app_.guard(QStringLiteral("Draws NumE Click Routine."), [&] {
        // More places than entries: the sheet just chosen goes back to "0".
        if (RrPlacement::placesOf(chosenSheets()) > entries_)
            sheetEntries[static_cast<size_t>(index)]->setCurrentIndex(0);
        // The lists are read a second time because the reset may have changed them: in that
        // example 8 places count again and 2 entries are left to insert.
        showToInsert(RrPlacement::placesOf(chosenSheets()));
    });
}

void DrawSetupPanel::onMakeDrawClicked() {
    // The checks and the question come before the action that makes the
    // draw, so that no action stays open while the user answers.
    const QString routine = QStringLiteral("Draws Command2 Click Routine.");
    const EntryOrder::Options order = chosenOrder();
    std::optional<DrawMaking::Refusal> refused;
    std::optional<DrawMaking::Question> question;
    // The guard returns false when the step failed, which is kept apart from a refusal: a refusal
    // has a text to show here, a failure has none.
    const bool checked = app_.guard(routine, [&] {
        refused = DrawMaking::refusal(app_.session, event_, chosenSheets());
        if (!refused && order.separateSeeds)
            question = DrawMaking::repeatedSeedQuestion(app_.session, event_);
    });
    if (refused)
        app_.dialogs().message(refused->title, refused->text, Dialogs::Buttons::Ok,
                               Dialogs::Icon::None);
    // A refusal or a failed check closes the panel, unlike Cancel at the question below, so the
    // user has to open it again to choose anew.
    if (!checked || refused) {
        finish(false);
        return;
    }
    // Cancel leaves the panel open with the choices as they stand.
    if (question && app_.dialogs().message(question->title, question->text,
                                           Dialogs::Buttons::OkCancel) != Dialogs::Answer::Ok)
        return;
    const bool made = app_.guard(routine, [&] {
        LateChangeActions::makeDraw(app_.session, app_.random, event_, order, chosenSheets());
    });
    // A failed action reports false, and the window then shows the event again without discarding
    // its knock-out layout.
    finish(made);
}

// Asks nothing itself, since open() put the question about losing the draw before the panel could
// appear.
void DrawSetupPanel::onClearDrawClicked() {
    const bool cleared = app_.guard(QStringLiteral("Draws ClearDe Routine."),
                                    [&] { LateChangeActions::clearDraw(app_.session, event_); });
    finish(cleared);
}

void DrawSetupPanel::onCancelClicked() {
    finish(false);
}

void DrawSetupPanel::closeUnchanged() {
    // The window calls this on every change of its categories or ticks, mostly with the panel
    // closed. Without the test each call would emit closed() and have the event shown once more
    // for nothing.
    if (isOpen())
        finish(false);
}

void DrawSetupPanel::finish(bool drawChanged) {
    // Hidden before the signal, because the window's handler runs inside the emit and its parts
    // for the draw are held as long as isOpen() is true.
    hide();
    emit closed(drawChanged);
}
