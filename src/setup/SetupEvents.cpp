// The events-setup panel of the set-up window: the number of events, the
// event shown and each of its fields, written at once, and the player
// window's grade list that follows the events' grades.

#include "platform/Cell.h"
#include "platform/DropCombo.h"
#include "setup/EventDefinitions.h"
#include "setup/SetupWindow.h"
#include "shell/App.h"
#include "shell/Fields.h"
#include "shell/Rows.h"
#include "shell/StartupSteps.h"

#include <QLineEdit>
#include <algorithm>

using EventDefinitions::Check;

// Selector entries count from 0 and events from 1, so the first entry asks for eventRow(1). With
// nothing selected the result is -1, which callers must test before they use it as a row.
int SetupWindow::selectedEventRow() const {
    const int i = EventSelect->currentIndex();
    return i < 0 ? -1 : Rows::eventRow(i + 1);
}

void SetupWindow::EventSelect_SelChange() {
    if (app_.g.loading)
        return;
    // While this is set, the field handlers return at once. Without it, each setText and
    // setCurrentIndex below could write a half-filled record back into the table.
    showingEvent = true;
    app_.guard(QStringLiteral("Setup EventSelect SelChange Routine."), [&] {
        const int row = selectedEventRow();
        if (row < 0)
            return;
        Table& ef = app_.session.entryFees();
        skipNextMinutesChange = true;
        // Runs before any box is filled, so the boxes show the defaults it has just stored. It
        // returns the fields it wrote, which is how a grade given by default is noticed at the
        // end.
        const std::vector<int> written = EventDefinitions::writeEventDefaults(ef, row);
        TDBText1->setText(ef.text(row, EF::EventMatchMinutes));
        EntryName->setText(ef.text(row, EF::EventName));
        EntryFee->setText(ef.text(row, EF::EventFee));
        // Selects a stored code only if it is a whole number that the list has an entry for. With
        // three entries, 2 selects the last one, while 3, 1.5 or a text selects nothing instead of
        // showing a wrong choice.
        auto selectCode = [&](DropCombo* list, int field) {
            const QVariant& v = ef.value(row, field);
            const int code = Cell::toInt(v, -1);
            const bool listed =
                Cell::isNumber(v) && Cell::toNumber(v) == code && code >= 0 && code < list->count();
            list->setCurrentIndex(listed ? code : -1);
        };
        selectCode(EventType, EF::EventType);
        EntryCutoffDate->setText(ef.text(row, EF::EventAgeDate));
        selectCode(EventMatchRound, EF::EventRoundFormat);
        selectCode(EventMatchFinal, EF::EventFinalFormat);
        selectCode(EventKoRr, EF::EventKoRr);
        EventGrade->setText(ef.text(row, EF::EventGrade));
        // A grade given by default is offered to the players at once.
        if (std::find(written.begin(), written.end(), int(EF::EventGrade)) != written.end())
            UpdateGrades();
    });
    // Filling the boxes is not an edit of the user: every later change of
    // the minutes box is stored.
    skipNextMinutesChange = false;
    // Reset outside the guarded body, so the early return for no selected event cannot leave the
    // field handlers switched off.
    showingEvent = false;
}

// An empty box is ignored because the user passes through it while retyping the number. This also
// ends the further call that clear() causes after a refused entry.
void SetupWindow::MaxEntry_Change() {
    if (app_.g.loading || showingEvent || MaxEntry->text().isEmpty())
        return;
    app_.guard(QStringLiteral("Setup MaxEntry Change Routine."), [&] {
        const QString text = MaxEntry->text();
        const EventDefinitions::EventCount c = EventDefinitions::checkNumberOfEvents(text);
        if (c.check == Check::NotNumber || c.check == Check::OutOfRange) {
            app_.dialogs().message(c.check == Check::NotNumber
                                       ? QStringLiteral("Not a Number")
                                       : QStringLiteral("Not a Valid Number"),
                                   QStringLiteral("Only numerical numbers can be entered between 1 "
                                                  "and 40"),
                                   Dialogs::Buttons::Ok);
            MaxEntry->clear();
            return;
        }
        // The order matters: the table and g.eventCount take the new number first, then the
        // selector is refilled to match, and last the event now selected is shown, since its row
        // may differ from the one shown before.
        app_.session.entryFees().set(Rows::Settings, EF::NumberOfEvents, text);
        app_.g.eventCount = c.events;
        fillEventSelector(c.events);
        EventSelect_SelChange();
    });
}

namespace {
// The pattern of every field handler: nothing while the window fills its
// boxes or with no event selected; else the field of the selected event is
// written.
template <typename Body>
void eventField(App& app, SetupWindow& s, int row, const char* routine, Body body) {
    // The row is worked out by the caller before this test, so a body that asks for
    // selectedEventRow() again can count on a real row. Handlers that go through here need no test
    // of their own for loading or selection.
    if (app.g.loading || s.showingEvent || row < 0)
        return;
    app.guard(QString::fromLatin1(routine), [&] { body(app.session.entryFees()); });
}
} // namespace

// An emptied box is not stored: the event keeps its last name in the table until something new is
// typed.
void SetupWindow::EntryName_Change() {
    eventField(app_, *this, selectedEventRow(), "Setup EntryName Change Routine.", [&](Table& ef) {
        if (!EntryName->text().isEmpty())
            ef.set(selectedEventRow(), EF::EventName, EntryName->text());
    });
}

void SetupWindow::EntryFee_Change() {
    eventField(app_, *this, selectedEventRow(), "Setup EntryFee Change Routine.", [&](Table& ef) {
        const QString text = EntryFee->text();
        // Ignored text leaves the stored fee as it was, and accepted text is stored as typed. Any
        // other result is reported and the box emptied, without the refused text reaching the
        // table.
        switch (EventDefinitions::checkFee(text)) {
        case Check::Ignore:
            return;
        case Check::Ok:
            ef.set(selectedEventRow(), EF::EventFee, text);
            return;
        default:
            app_.dialogs().message(
                QStringLiteral("Not a Valid Fee"),
                QStringLiteral("Only numerical numbers and a decimal point can be entered"),
                Dialogs::Buttons::Ok);
            EntryFee->clear();
            return;
        }
    });
}

// The entry's position is what gets stored, and EventSelect_SelChange uses it as a position again.
// Reordering the list would therefore change the meaning of codes already in a database; the same
// holds for the three lists handled below.
void SetupWindow::EventType_SelChange() {
    eventField(
        app_, *this, selectedEventRow(), "Setup EventType SelChange Routine.",
        [&](Table& ef) { ef.set(selectedEventRow(), EF::EventType, EventType->currentIndex()); });
}

void SetupWindow::EntryCutoffDate_Change() {
    eventField(app_, *this, selectedEventRow(), "Setup EntryCutoffDate Routine.", [&](Table& ef) {
        // Stored as typed, an empty text included. The write comes before refreshAge so that an
        // age worked out from the table uses the new date.
        ef.set(selectedEventRow(), EF::EventAgeDate, EntryCutoffDate->text());
        if (PlayerWindowInterface* p = app_.windows().player())
            p->refreshAge();
    });
}

void SetupWindow::EventMatchRound_SelChange() {
    eventField(app_, *this, selectedEventRow(), "Setup EventMatchRound SelChange Routine.",
               [&](Table& ef) {
                   ef.set(selectedEventRow(), EF::EventRoundFormat,
                          EventMatchRound->currentIndex());
               });
}

void SetupWindow::EventMatchFinal_SelChange() {
    eventField(app_, *this, selectedEventRow(), "Setup EventMatchFinal SelChange Routine.",
               [&](Table& ef) {
                   ef.set(selectedEventRow(), EF::EventFinalFormat,
                          EventMatchFinal->currentIndex());
               });
}

void SetupWindow::EventKoRr_SelChange() {
    eventField(app_, *this, selectedEventRow(), "Setup EventKoRr SelChange Routine.",
               [&](Table& ef) {
                   ef.set(selectedEventRow(), EF::EventKoRr, EventKoRr->currentIndex());
                   // Called after the write, so that whatever it takes from the table already
                   // includes the new choice.
                   StartupSteps::loadEventIsKo(app_);
               });
}

void SetupWindow::EventGrade_Change() {
    eventField(app_, *this, selectedEventRow(), "Setup EventGrade SelChange Routine.",
               [&](Table& ef) {
                   // Clearing the box keeps the stored grade, so the player window's list does not
                   // lose a grade while it is being retyped.
                   if (EventGrade->text().isEmpty())
                       return;
                   ef.set(selectedEventRow(), EF::EventGrade, EventGrade->text());
                   UpdateGrades();
               });
}

void SetupWindow::TDBText1_Change() {
    if (app_.g.loading || showingEvent)
        return;
    // Tested after showingEvent on purpose: changes made while an event is being filled in return
    // earlier and do not use up the one skip.
    if (skipNextMinutesChange) {
        skipNextMinutesChange = false;
        return;
    }
    eventField(app_, *this, selectedEventRow(), "Setup TDBTex1 Change Routine.", [&](Table& ef) {
        const EventDefinitions::Minutes m = EventDefinitions::checkMinutes(TDBText1->text());
        // m.value is stored in both cases: the number typed, or the replacement that checkMinutes
        // supplies for a refused entry. The box gets the replacement first, so box and table
        // agree.
        if (!m.ok) {
            app_.dialogs().message(QStringLiteral("Not Possible"),
                                   QStringLiteral("You must enter a number between 0 and 180"),
                                   Dialogs::Buttons::Ok);
            TDBText1->setText(QString::number(m.value));
        }
        ef.set(selectedEventRow(), EF::EventMatchMinutes, m.value);
    });
}

void SetupWindow::UpdateGrades() {
    app_.guard(QStringLiteral("Setup UpdateGrades Clicl Routine."), [&] {
        PlayerWindowInterface* p = app_.windows().player();
        if (!p)
            return;
        // The events the selector lists; while the number box is being
        // retyped, the number of events in force.
        const EventDefinitions::EventCount c =
            EventDefinitions::checkNumberOfEvents(MaxEntry->text());
        // With 12 events in force and the box emptied to type 8, the check is not Ok and the
        // grades of all 12 are still collected. The list follows the 8 only once that number has
        // been accepted.
        const int events = c.check == Check::Ok ? c.events : app_.g.eventCount;
        p->refreshGrades(StartupSteps::gradeList(app_.session.entryFees(), events));
    });
}
