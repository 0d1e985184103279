/*
 * Lets the user edit the events and the tournament's days, dates and courts, reading from and
 * writing to the session's entry fees table directly. The event selector decides which table row
 * the event boxes show and store; tournament-wide values use fixed rows. Two flags hold back
 * storing: the window's loading flag, and showingEvent_ while an event is being put into the
 * boxes. The code lists must be filled before an event is shown, because a stored code is selected
 * only if the list has an entry for it. Refused input brings the stored value back into its box.
 */
#include "windows/setup/EventsPanel.h"

#include "platform/Cell.h"
#include "shell/App.h"
#include "tournament/setup/EventDefinitions.h"
#include "tournament/setup/SetupSettings.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DateBox.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/RefusedValue.h"
#include "windows/setup/DropDownLists.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>

using namespace FormLayout;
using EventDefinitions::Check;

namespace {
// A box whose typing ended holding what the file holds (passed through by
// Tab, or Enter on it unchanged) stores nothing: the number stays as the
// file keeps it, never written again as text.
bool leftAsShown(const QLineEdit* box, const Table& entryFees, int row, int field) {
    // The box text is compared untrimmed, so a number with a space typed after it counts as
    // changed and goes on to the checks of the calling handler.
    return box->text() == entryFees.text(row, field);
}
} // namespace

// The loading flag is kept by reference and must outlive the panel. The widgets have to exist
// before wireHandlers connects them, so build comes first.
EventsPanel::EventsPanel(App& app, const bool& loading, QWidget* parent)
    : QWidget(parent), app_(app), loading_(loading) {
    build();
    wireHandlers();
}

// ---------------------------------------------------------------------------
// Layout

void EventsPanel::build() {
    const qint64 back = app_.shared.panelColour;
    QFrame* p = panel(this, QStringLiteral("EVENTS SETUP"), 240, 120, 10200, 8160, back);
    eventsFrame = p;
    const int lx = 240, lw = 3240, cx = 3600;
    // Rows are 600 units apart, starting at 600: row 0 lies at 600, row 4 at 3000 and row 11 at
    // 7200, inside the frame's height of 8160.
    auto y = [](int row) { return 600 + 600 * row; };
    label(p, QStringLiteral("Maximum No. of Events"), lx, y(0), lw);
    numberOfEventsEdit =
        edit(p, cx, y(0), 900,
             QStringLiteral("Olace the maximum number of events in the tournament in here."));
    auto* note = new QLabel(
        QStringLiteral("Changes will only take effect when the program is closed and reopened"), p);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #ff0000;"));
    place(note, 4680, y(0) - 120, 5400, 560);
    label(p, QStringLiteral("Select Event Number"), lx, y(1), lw);
    eventSelector =
        combo(p, cx, y(1), 900,
              QStringLiteral("Select the event number to place in the type of event etc."));
    label(p, QStringLiteral("Name of Event"), lx, y(2), lw);
    eventNameEdit =
        edit(p, cx, y(2), 6240, QStringLiteral("Place the name of this event numer in here."));
    label(p, QStringLiteral("Fee Per Player"), lx, y(3), lw);
    eventFeeEdit = edit(p, cx, y(3), 1500,
                        QStringLiteral("Place the fees per player for this event in here."));
    label(p, QStringLiteral("Type of Event"), lx, y(4), lw);
    eventTypeList = combo(p, cx, y(4), 3300, QStringLiteral("Select the type of event."));
    label(p, QStringLiteral("Age Cutoff Date"), lx, y(5), lw);
    ageCutOffDateEdit = edit(p, cx, y(5), 1500);
    ageCutOffDateEdit->setPlaceholderText(QStringLiteral("__/__/____"));
    label(p, QStringLiteral("Type of Match Round"), lx, y(6), lw);
    roundFormatList = combo(p, cx, y(6), 3300,
                            QStringLiteral("Select the number of games etc. for the matches."));
    label(p, QStringLiteral("Type of Match Final"), lx, y(7), lw);
    finalFormatList = combo(
        p, cx, y(7), 3300, QStringLiteral("Select the number of games etc. for the final matche."));
    label(p, QStringLiteral("Knock Out or Round Robin"), lx, y(8), lw);
    drawTypeList =
        combo(p, cx, y(8), 2400,
              QStringLiteral("Select if Round Robin or Knock Out matches for the event."));
    label(p, QStringLiteral("Event Grade"), lx, y(9), lw);
    eventGradeEdit =
        edit(p, cx, y(9), 3300, QStringLiteral("Place the event grade for this event in here."));
    label(p, QStringLiteral("Time per Match"), lx, y(10), lw);
    matchMinutesEdit =
        edit(p, cx, y(10), 900, QStringLiteral("Place the time in minutes for this event."));
    label(p, QStringLiteral("Minutes, This Event"), 4680, y(10), 3000);
    label(p, QStringLiteral("Number of Courts"), lx, y(11), lw);
    numberOfCourtsEdit = edit(p, cx, y(11), 900);
    // Qt takes a single & in a button's text as the shortcut mark, so it is doubled to show one.
    eventsListButton = button(p, QStringLiteral("Display all Events && Print"), 6480, y(11) - 60,
                              3480, 435, QStringLiteral("Print all events."));

    QFrame* d = panel(this, QStringLiteral("TOURNAMENT DAYS SETUP"), 10680, 120, 8400, 2400, back);
    tournamentDaysFrame = d;
    label(d, QStringLiteral("First Day of Tournament"), 240, 600, 3600);
    startDateEdit = edit(d, 4080, 600, 1800);
    label(d, QStringLiteral("Cut off Date For Entries."), 240, 1140, 3600);
    entryCutOffDateEdit = edit(d, 4080, 1140, 1800);
    label(d, QStringLiteral("Number of Days in Tournament"), 240, 1680, 3600);
    numberOfDaysEdit = edit(d, 4080, 1680, 900);
    for (QLineEdit* e : {startDateEdit, entryCutOffDateEdit})
        e->setPlaceholderText(QStringLiteral("__/__/____"));
}

void EventsPanel::wireHandlers() {
    connect(eventsListButton, &QPushButton::clicked, this, &EventsPanel::eventsListWanted);
    // activated is sent when the user picks an entry, not when code calls setCurrentIndex. Code
    // that changes the selected event must therefore call showChosenEvent itself, and selecting a
    // code while showing an event does not store it again.
    connect(eventSelector, &QComboBox::activated, this, &EventsPanel::showChosenEvent);
    // The numbers (the fee among them) are stored when the user presses
    // Enter or leaves the box, never half-typed: a refused number brings
    // back the one stored before the edit, never one typed on the way.
    connect(numberOfEventsEdit, &QLineEdit::editingFinished, this,
            &EventsPanel::onNumberOfEventsEdited);
    // textChanged comes with every keystroke and also from setText. The name and the grade are
    // thus stored while being typed, and showChosenEvent needs its flag to keep its own filling
    // from being stored.
    connect(eventNameEdit, &QLineEdit::textChanged, this, &EventsPanel::onEventNameEdited);
    connect(eventFeeEdit, &QLineEdit::editingFinished, this, &EventsPanel::onEventFeeEdited);
    connect(eventTypeList, &QComboBox::activated, this, &EventsPanel::onEventTypeChosen);
    connect(roundFormatList, &QComboBox::activated, this, &EventsPanel::onRoundFormatChosen);
    connect(finalFormatList, &QComboBox::activated, this, &EventsPanel::onFinalFormatChosen);
    connect(drawTypeList, &QComboBox::activated, this, &EventsPanel::onDrawTypeChosen);
    connect(eventGradeEdit, &QLineEdit::textChanged, this, &EventsPanel::onEventGradeEdited);
    connect(matchMinutesEdit, &QLineEdit::editingFinished, this,
            &EventsPanel::onMatchMinutesEdited);
    connect(numberOfCourtsEdit, &QLineEdit::editingFinished, this,
            &EventsPanel::onNumberOfCourtsEdited);
    connect(numberOfDaysEdit, &QLineEdit::editingFinished, this,
            &EventsPanel::onNumberOfDaysEdited);
    // A date is stored when its typing ends, and only a real one; anything
    // else puts the stored date back.
    Table& ef = app_.session.entryFees();
    // The date handlers hold on to this table reference for the panel's life, so the session has
    // to keep the same table object; the other handlers ask the session for it at each call.
    DateBox::storeOnLeave(
        startDateEdit, app_.dialogs(), [&ef] { return ef.text(Rows::Settings, EF::StartDate); },
        [this](const QString&) { onStartDateEdited(); });
    DateBox::storeOnLeave(
        entryCutOffDateEdit, app_.dialogs(),
        [&ef] { return ef.text(Rows::Settings, EF::EntryCutOffDate); },
        [this](const QString&) { onEntryCutOffDateEdited(); });
    DateBox::storeOnLeave(
        ageCutOffDateEdit, app_.dialogs(),
        [this, &ef] {
            // The row is looked up when the box is left, not when the handler is wired, because
            // the selected event changes in between. Without a selected event there is no stored
            // date to give back, so the text is empty.
            const int row = selectedEventRow();
            return row < 0 ? QString() : ef.text(row, EF::EventAgeDate);
        },
        [this](const QString&) { onAgeCutOffDateEdited(); });
}

// ---------------------------------------------------------------------------
// Loading

void EventsPanel::fillCodeLists() {
    // An entry's position in these lists is the code stored in the table. Reordering the texts in
    // EventDefinitions, or inserting one before the end, would change the meaning of codes already
    // stored.
    DropDownLists::fill(eventTypeList, EventDefinitions::eventTypes());
    DropDownLists::fill(roundFormatList, EventDefinitions::roundFormats());
    DropDownLists::fill(finalFormatList, EventDefinitions::finalFormats());
    DropDownLists::fill(drawTypeList, EventDefinitions::drawTypes());
}

void EventsPanel::showNumberOfEvents() {
    Table& ef = app_.session.entryFees();
    // ensure runs before the read, so the box shows what the table holds after it, including
    // anything it has put there.
    SetupSettings::ensure(ef, SetupSettings::numberOfEvents());
    numberOfEventsEdit->setText(ef.text(Rows::Settings, EF::NumberOfEvents));
}

void EventsPanel::showTournamentDates() {
    const Table& ef = app_.session.entryFees();
    // With no stored date the box is left as it is; a blank one goes on showing its placeholder.
    if (!ef.isEmpty(Rows::Settings, EF::StartDate))
        startDateEdit->setText(ef.text(Rows::Settings, EF::StartDate));
    if (!ef.isEmpty(Rows::Settings, EF::EntryCutOffDate))
        entryCutOffDateEdit->setText(ef.text(Rows::Settings, EF::EntryCutOffDate));
}

void EventsPanel::showNumberOfDays() {
    Table& ef = app_.session.entryFees();
    SetupSettings::ensure(ef, SetupSettings::numberOfDays());
    // The number of days is addressed through its own row constant, not Rows::Settings.
    // onNumberOfDaysEdited has to use the same row and field, or the box would show one value and
    // store another.
    numberOfDaysEdit->setText(ef.text(Rows::NumberOfDaysRow, EF::NumberOfDays));
}

void EventsPanel::showNumberOfCourts() {
    Table& ef = app_.session.entryFees();
    SetupSettings::ensure(ef, SetupSettings::numberOfCourts());
    numberOfCourtsEdit->setText(ef.text(Rows::Settings, EF::NumberOfCourts));
}

void EventsPanel::showStoredEvents() {
    // This fills the selector and picks its first event, but leaves the event's boxes alone; they
    // are filled by showChosenEvent.
    fillEventSelector(app_.session.settings().eventsInSetupSelector());
}

void EventsPanel::fillEventSelector(int events) {
    QStringList items;
    // Entries run from 1, positions from 0: for 3 events the list holds 1, 2 and 3, and event 3
    // sits at position 2. A count of 0 or less leaves the list empty, and selectedEventRow then
    // gives -1.
    for (int e = 1; e <= events; ++e)
        items << QString::number(e);
    DropDownLists::fill(eventSelector, items);
    if (eventSelector->count() > 0)
        eventSelector->setCurrentIndex(0);
    DropDownLists::fitHeight(eventSelector);
}

void EventsPanel::selectEvent(int index) {
    // The index is a position, not an event number. One outside the list falls back to the first
    // event: with 10 entries, 9 selects event 10, while 10 or -1 selects event 1. The event's
    // boxes are not refreshed here.
    if (eventSelector->count() > 0)
        eventSelector->setCurrentIndex(index >= 0 && index < eventSelector->count() ? index : 0);
}

void EventsPanel::fitDropDownHeights() {
    // The heights follow from the entry counts, so this belongs after the lists are filled and has
    // to be repeated for a list whose entries change.
    for (DropCombo* list :
         {eventSelector, eventTypeList, roundFormatList, finalFormatList, drawTypeList})
        DropDownLists::fitHeight(list);
}

// ---------------------------------------------------------------------------
// The event shown and its fields

int EventsPanel::selectedEventRow() const {
    const int i = eventSelector->currentIndex();
    // Position 0 is event 1, hence the + 1. The -1 for no selection is what callers test before
    // they touch the table.
    return i < 0 ? -1 : Rows::eventRow(i + 1);
}

void EventsPanel::showChosenEvent() {
    if (loading_)
        return;
    // setText on the name and grade boxes would otherwise run their handlers and write to the
    // table in the middle of showing. The flag goes back to its former value on every way out, the
    // early return included.
    const QScopedValueRollback showing(showingEvent_, true);
    app_.guard(QStringLiteral("Setup EventSelect SelChange Routine."), [&] {
        const int row = selectedEventRow();
        if (row < 0)
            return;
        Table& ef = app_.session.entryFees();
        // The defaults are written before any box is filled, so the boxes show what the table then
        // holds.
        EventDefinitions::writeEventDefaults(ef, row);
        matchMinutesEdit->setText(ef.text(row, EF::EventMatchMinutes));
        eventNameEdit->setText(ef.text(row, EF::EventName));
        eventFeeEdit->setText(ef.text(row, EF::EventFee));
        auto selectCode = [&](DropCombo* list, int field) {
            // A code is selected only if it is a whole number with an entry in the list. In a list
            // of 5, a stored 2 selects the third entry; 2.5, 5 or a value that is no number
            // selects nothing. The stored value is not altered by this and stays until the user
            // picks an entry.
            const QVariant& v = ef.value(row, field);
            const int code = Cell::toInt(v, -1);
            const bool listed =
                Cell::isNumber(v) && Cell::toNumber(v) == code && code >= 0 && code < list->count();
            list->setCurrentIndex(listed ? code : -1);
        };
        selectCode(eventTypeList, EF::EventType);
        ageCutOffDateEdit->setText(ef.text(row, EF::EventAgeDate));
        selectCode(roundFormatList, EF::EventRoundFormat);
        selectCode(finalFormatList, EF::EventFinalFormat);
        selectCode(drawTypeList, EF::EventKoRr);
        eventGradeEdit->setText(ef.text(row, EF::EventGrade));
    });
}

void EventsPanel::onNumberOfEventsEdited() {
    if (loading_ || showingEvent_)
        return;
    app_.guard(QStringLiteral("Setup MaxEntry Change Routine."), [&] {
        Table& ef = app_.session.entryFees();
        // Leaving the box also ends its editing. Without this test, merely tabbing through would
        // refill the selector and jump back to event 1.
        if (leftAsShown(numberOfEventsEdit, ef, Rows::Settings, EF::NumberOfEvents))
            return;
        const QString text = numberOfEventsEdit->text().trimmed();
        const EventDefinitions::EventCount c = EventDefinitions::checkNumberOfEvents(text);
        if (text.isEmpty() || c.check == Check::NotNumber || c.check == Check::OutOfRange) {
            // The number in force comes back: the events beyond a half-typed
            // number stay within reach.
            RefusedValue::refuse(
                numberOfEventsEdit, ef.text(Rows::Settings, EF::NumberOfEvents), app_.dialogs(),
                {c.check == Check::OutOfRange ? QStringLiteral("Not a Valid Number")
                                              : QStringLiteral("Not a Number"),
                 QStringLiteral("Only numerical numbers can be entered between 1 "
                                "and 40")});
            return;
        }
        ef.set(Rows::Settings, EF::NumberOfEvents, SetupSettings::typedNumber(text));
        // Refilling puts the selector on event 1, whichever event was open, and sends no activated
        // signal. The boxes would go on showing the former event while edits went to event 1, so
        // showChosenEvent must follow. It comes after the store and the refill because it reads
        // the selected row.
        fillEventSelector(c.events);
        showChosenEvent();
    });
}

// The common gate of the event fields: nothing is stored while loading, while an event is being
// shown or with none selected. The row is fixed before the body runs and handed to it, so a body
// need not check it. Bodies capture local variables by reference and so have to run before this
// returns.
template <typename Body> void EventsPanel::storeEventField(const char* routine, Body body) {
    const int row = selectedEventRow();
    if (loading_ || showingEvent_ || row < 0)
        return;
    app_.guard(QString::fromLatin1(routine), [&] { body(app_.session.entryFees(), row); });
}

void EventsPanel::onEventNameEdited() {
    storeEventField("Setup EntryName Change Routine.", [&](Table& ef, int row) {
        // Clearing the box stores nothing: the last name stored stays in the table and appears
        // again when the event is next shown. Since each keystroke stores, deleting a name letter
        // by letter leaves its last remaining letter stored.
        if (!eventNameEdit->text().isEmpty())
            ef.set(row, EF::EventName, eventNameEdit->text());
    });
}

void EventsPanel::onEventFeeEdited() {
    storeEventField("Setup EntryFee Change Routine.", [&](Table& ef, int row) {
        if (leftAsShown(eventFeeEdit, ef, row, EF::EventFee))
            return;
        const QString text = eventFeeEdit->text().trimmed();
        switch (EventDefinitions::checkFee(text)) {
        case Check::Ok:
            // The fee is stored as the trimmed text that was typed, not as a converted number.
            ef.set(row, EF::EventFee, text);
            return;
        case Check::Ignore:
            // Nothing to store (an empty box, a point alone): the box shows
            // the fee the event keeps.
            eventFeeEdit->setText(ef.text(row, EF::EventFee));
            return;
        default:
            RefusedValue::refuse(
                eventFeeEdit, ef.text(row, EF::EventFee), app_.dialogs(),
                {QStringLiteral("Not a Valid Fee"),
                 QStringLiteral("Only numerical numbers and a decimal point can be entered")});
            return;
        }
    });
}

void EventsPanel::storeChosenCode(const char* routine, DropCombo* list, int field) {
    // The position is stored as the code, counted from 0: picking the third entry stores 2, which
    // selectCode in showChosenEvent turns back into the third entry.
    storeEventField(routine, [&](Table& ef, int row) { ef.set(row, field, list->currentIndex()); });
}

void EventsPanel::onEventTypeChosen() {
    storeChosenCode("Setup EventType SelChange Routine.", eventTypeList, EF::EventType);
}

void EventsPanel::onAgeCutOffDateEdited() {
    // The text is tested before the row is touched, so an unacceptable date leaves the stored one
    // in place even when this is called directly and not through DateBox.
    if (!DateBox::isAcceptable(ageCutOffDateEdit->text()))
        return;
    storeEventField("Setup EntryCutoffDate Routine.", [&](Table& ef, int row) {
        ef.set(row, EF::EventAgeDate, ageCutOffDateEdit->text().trimmed());
    });
}

void EventsPanel::onRoundFormatChosen() {
    storeChosenCode("Setup EventMatchRound SelChange Routine.", roundFormatList,
                    EF::EventRoundFormat);
}

void EventsPanel::onFinalFormatChosen() {
    storeChosenCode("Setup EventMatchFinal SelChange Routine.", finalFormatList,
                    EF::EventFinalFormat);
}

void EventsPanel::onDrawTypeChosen() {
    storeEventField("Setup EventKoRr SelChange Routine.", [&](Table& ef, int row) {
        // The position is the code here too, as showChosenEvent expects when it reads this field
        // through selectCode.
        ef.set(row, EF::EventKoRr, drawTypeList->currentIndex());
    });
}

void EventsPanel::onEventGradeEdited() {
    storeEventField("Setup EventGrade SelChange Routine.", [&](Table& ef, int row) {
        // As with the name, an emptied box keeps the grade already stored.
        if (eventGradeEdit->text().isEmpty())
            return;
        ef.set(row, EF::EventGrade, eventGradeEdit->text());
    });
}

void EventsPanel::onMatchMinutesEdited() {
    storeEventField("Setup TDBTex1 Change Routine.", [&](Table& ef, int row) {
        if (leftAsShown(matchMinutesEdit, ef, row, EF::EventMatchMinutes))
            return;
        // Unlike the fee, the text goes to the check untrimmed, and what is stored further down is
        // the value the check returns, not the text in the box.
        const EventDefinitions::Minutes m =
            EventDefinitions::checkMinutes(matchMinutesEdit->text());
        if (!m.ok) {
            // The event's minutes stay as they were: a refusal never puts a
            // default in place of the director's number.
            RefusedValue::refuse(matchMinutesEdit, ef.text(row, EF::EventMatchMinutes),
                                 app_.dialogs(),
                                 {QStringLiteral("Not Possible"),
                                  QStringLiteral("You must enter a number between 0 and 180")});
            return;
        }
        ef.set(row, EF::EventMatchMinutes, m.value);
    });
}

// ---------------------------------------------------------------------------
// Courts and tournament days

void EventsPanel::onNumberOfCourtsEdited() {
    // The number of courts belongs to the whole tournament, so it does not go through
    // storeEventField and can be stored with no event selected.
    if (loading_ || showingEvent_)
        return;
    app_.guard(QStringLiteral("Setup NumofCourts Change Routine."), [&] {
        Table& ef = app_.session.entryFees();
        if (leftAsShown(numberOfCourtsEdit, ef, Rows::Settings, EF::NumberOfCourts))
            return;
        const QString text = numberOfCourtsEdit->text().trimmed();
        double courts = 0;
        QString refusal;
        // The value is looked at only if the text could be read as a number; courts holds nothing
        // useful otherwise. Text that cannot be read gets the first message, and a number below 1,
        // such as 0 or -2, the second. An empty refusal means the input passed.
        if (!Cell::parsePlainNumber(text, &courts))
            refusal = QStringLiteral("You must enter a number.");
        else if (courts < 1)
            refusal = QStringLiteral("You must enter a number above 0.");
        if (!refusal.isEmpty()) {
            RefusedValue::refuse(numberOfCourtsEdit, ef.text(Rows::Settings, EF::NumberOfCourts),
                                 app_.dialogs(), {QStringLiteral("Not Allowed"), refusal});
            return;
        }
        ef.set(Rows::Settings, EF::NumberOfCourts, SetupSettings::typedNumber(text));
    });
}

void EventsPanel::storeTournamentDate(const char* routine, QLineEdit* box, int field) {
    // Tournament dates lie in the settings row and showChosenEvent does not touch their boxes, so
    // only the loading flag is tested. Unacceptable text is dropped here without a message.
    if (loading_ || !DateBox::isAcceptable(box->text()))
        return;
    app_.guard(QString::fromLatin1(routine),
               [&] { app_.session.entryFees().set(Rows::Settings, field, box->text().trimmed()); });
}

void EventsPanel::onStartDateEdited() {
    storeTournamentDate("Setup EventDate Change Routine.", startDateEdit, EF::StartDate);
}

void EventsPanel::onEntryCutOffDateEdited() {
    storeTournamentDate("Setup CutDate Change Routine.", entryCutOffDateEdit, EF::EntryCutOffDate);
}

void EventsPanel::onNumberOfDaysEdited() {
    if (loading_)
        return;
    app_.guard(QStringLiteral("Setup DaysT Change Routine."), [&] {
        Table& ef = app_.session.entryFees();
        if (leftAsShown(numberOfDaysEdit, ef, Rows::NumberOfDaysRow, EF::NumberOfDays))
            return;
        const QString text = numberOfDaysEdit->text().trimmed();
        RefusedValue::Refusal refusal;
        // The rule comes from the same SetupSettings::numberOfDays() that showNumberOfDays gives
        // to ensure, so typed and loaded values answer to one definition. An accepted number is
        // stored and returns at once; the other two cases only choose the message and leave the
        // switch for the one refusal below it.
        switch (SetupSettings::checkTyped(SetupSettings::numberOfDays(), text)) {
        case SetupSettings::Typed::Kept:
            ef.set(Rows::NumberOfDaysRow, EF::NumberOfDays, SetupSettings::typedNumber(text));
            return;
        case SetupSettings::Typed::NotNumber:
            refusal = {QStringLiteral("Number Only"),
                       QStringLiteral("You can only place a number in this box."),
                       Dialogs::Icon::Exclamation};
            break;
        case SetupSettings::Typed::OutsideRule:
            refusal = {QStringLiteral("Not Allowed"),
                       QStringLiteral("The number of days must be a whole number above 0."),
                       Dialogs::Icon::Exclamation};
            break;
        }
        // The stored number is read from the table at this point; nothing has been written on this
        // path, so the box gets back the value from before the edit.
        RefusedValue::refuse(numberOfDaysEdit, ef.text(Rows::NumberOfDaysRow, EF::NumberOfDays),
                             app_.dialogs(), refusal);
    });
}
