/*
 * Shows the fees of one player and stores the changes typed into them. Every text change in a box
 * reaches onFeeEdited, which refuses a bad extras or paid amount and otherwise has updateFees work
 * out entries and owing and store the four amounts at the window's shown row. The panel raises
 * writing_ around its own setText calls in showPlayer, showStoredAmount and updateFees, so that
 * they do not come back as edits; shared.loading silences the handler in the same way. The date
 * paid is stored separately, when its box is left.
 */
#include "windows/players/FeesPanel.h"

#include "platform/DbError.h"
#include "shell/App.h"
#include "tournament/players/AgeAndFees.h"
#include "tournament/store/Fields.h"
#include "ui/DateBox.h"
#include "ui/FormLayout.h"
#include "windows/players/PlayerWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

using namespace FormLayout;

FeesPanel::FeesPanel(App& app, PlayerWindow& window, QWidget* parent)
    : QFrame(parent), app_(app), window_(window) {
    dressAsPanel(this, QStringLiteral("FEES"), 16800, 4200, 3000, 3480, app_.shared.panelColour);
    // Each entry points at the member to fill, and its place in the array gives its row: Owing, at
    // index 3, stands at 540 + 480 * 3 = 1980.
    const std::pair<QLineEdit**, QString> boxes[] = {{&entriesEdit, "Entries"},
                                                     {&extrasEdit, "Extras"},
                                                     {&paidEdit, "Paid"},
                                                     {&owingEdit, "Owing"},
                                                     {&datePaidEdit, "Date Paid"}};
    int i = 0;
    for (const auto& [box, caption] : boxes) {
        label(this, caption, 240, 540 + 480 * i, 1100);
        *box = edit(this, 1380, 540 + 480 * i, 1440);
        ++i;
    }
    entriesEdit->setReadOnly(true); // worked out from the events entered
    owingEdit->setReadOnly(true);   // entries + extras - paid
    // With click focus only, Tab passes over the two worked-out boxes, while their text can still
    // be selected and copied with the mouse.
    entriesEdit->setFocusPolicy(Qt::ClickFocus);
    owingEdit->setFocusPolicy(Qt::ClickFocus);
    datePaidEdit->setPlaceholderText(QStringLiteral("__/__/____"));
    totalLabel = new QLabel(QStringLiteral("Fees Total $ "), parent);
    totalLabel->setToolTip(QStringLiteral("The total fees that are to be paid by the players."));
    place(totalLabel, 16800, 7800, 3000, 315);

    for (QLineEdit* box : {entriesEdit, extrasEdit, paidEdit, owingEdit, datePaidEdit}) {
        // textChanged fires for setText as well as for typing, which is why onFeeEdited has to
        // test writing_ and shared.loading first.
        connect(box, &QLineEdit::textChanged, this, [this, box] { onFeeEdited(box); });
        // Enter leaves the box.
        connect(box, &QLineEdit::returnPressed, this, [this] { setFocus(); });
    }
    // The date stored comes back into a box whose date is refused; read
    // under the guard, none when the record cannot be read.
    DateBox::storeOnLeave(
        datePaidEdit, app_.dialogs(),
        [this] {
            QString stored;
            app_.guardHandler(QStringLiteral("Player Fees Change Routine."), [&] {
                if (window_.playersAtHand())
                    stored = app_.session.players().text(window_.shownRow(), PD::FeesDatePaid);
            });
            return stored;
        },
        [this](const QString& date) {
            app_.guard(QStringLiteral("Player Fees Change Routine."), [&] {
                if (!app_.shared.loading && window_.playersAtHand())
                    app_.session.players().set(window_.shownRow(), PD::FeesDatePaid, date);
            });
        });
}

void FeesPanel::showPlayer(const Table& players, int row) {
    // Showing the stored fees stores nothing.
    const QScopedValueRollback showing(writing_, true);
    entriesEdit->setText(AgeAndFees::amountText(players.toNumber(row, PD::FeesEntries, 0.0)));
    extrasEdit->setText(AgeAndFees::amountText(players.toNumber(row, PD::FeesExtras, 0.0)));
    paidEdit->setText(AgeAndFees::amountText(players.toNumber(row, PD::FeesPaid, 0.0)));
    // PD::FeesOwing is not read. The list order must match the arguments of owing(): entries 20,
    // extras 5 and paid 10 show 15 owing.
    double amounts[3] = {0, 0, 0};
    int k = 0;
    for (QLineEdit* box : {entriesEdit, extrasEdit, paidEdit})
        AgeAndFees::readAmount(box->text(), &amounts[k++]);
    owingEdit->setText(
        AgeAndFees::amountText(AgeAndFees::owing(amounts[0], amounts[1], amounts[2])));
    // Dates are shown as stored, so that showing a player never loses one.
    datePaidEdit->setText(players.text(row, PD::FeesDatePaid));
}

void FeesPanel::showNewPlayer() {
    // writing_ is not raised here, so only shared.loading keeps these changes from being handled
    // as edits of the shown player; a caller needs it set.
    for (QLineEdit* box : {entriesEdit, extrasEdit, paidEdit, owingEdit})
        box->setText(AgeAndFees::amountText(0));
    datePaidEdit->clear();
}

void FeesPanel::clear() {
    for (QLineEdit* box : {entriesEdit, extrasEdit, paidEdit, owingEdit})
        box->setText(QStringLiteral("0"));
    datePaidEdit->clear();
}

void FeesPanel::onFeeEdited(QLineEdit* box) {
    if (writing_ || app_.shared.loading)
        return;
    app_.guard(QStringLiteral("Player Fees Change Routine."), [&] {
        if (!window_.playersAtHand())
            return;
        double amount = 0;
        // Only extras and paid are checked. A change in any other box, Date Paid included, goes
        // straight on to updateFees.
        if (box == extrasEdit || box == paidEdit) {
            const bool number = AgeAndFees::readAmount(box->text(), &amount);
            if (!number || !AgeAndFees::inWholeCents(amount)) {
                if (!number)
                    app_.dialogs().message(
                        QStringLiteral("Not a Number"),
                        QStringLiteral("Only numbers and a decimal point can be entered as "
                                       "fees and payments."),
                        Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
                else
                    app_.dialogs().message(
                        QStringLiteral("Not a Valid Amount"),
                        QStringLiteral("Fees and payments are in dollars and cents: no more "
                                       "than two figures can follow the decimal point."),
                        Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
                showStoredAmount(box);
                // Leaving here skips updateFees, so the refused text reaches neither the record
                // nor the amount owing.
                return;
            }
        }
        updateFees();
    });
}

void FeesPanel::showStoredAmount(QLineEdit* box) {
    // The box goes back to the amount stored; nothing is written. The
    // amount stands selected, so that what is typed next replaces it.
    const int field = box == extrasEdit ? PD::FeesExtras : PD::FeesPaid;
    {
        // The inner block lowers writing_ again before the text is selected; without the guard,
        // putting the amount back would run onFeeEdited and store it.
        const QScopedValueRollback showing(writing_, true);
        box->setText(AgeAndFees::amountText(
            app_.session.players().toNumber(window_.shownRow(), field, 0.0)));
    }
    box->selectAll();
}

void FeesPanel::updateFees() {
    app_.guard(QStringLiteral("Player FeesDo Routine."), [&] {
        if (app_.shared.loading || !window_.playersAtHand())
            return;
        Table& players = app_.session.players();
        const Table& ef = app_.session.entryFees();
        const int row = window_.shownRow();
        const double entries = AgeAndFees::entriesFee(ef, window_.enteredEvents());
        double extras = 0, paid = 0;
        // The window can call this without onFeeEdited having checked the boxes, so both are read
        // again. Throwing here, ahead of the first set, leaves the record as it was.
        if (!AgeAndFees::readAmount(extrasEdit->text(), &extras) ||
            !AgeAndFees::readAmount(paidEdit->text(), &paid))
            throw DbError(QStringLiteral("The extras and paid amounts must be numbers."));
        const double owing = AgeAndFees::owing(entries, extras, paid);
        {
            // Without this guard each setText below would run onFeeEdited, which would call
            // updateFees again from inside itself.
            const QScopedValueRollback showing(writing_, true);
            entriesEdit->setText(AgeAndFees::amountText(entries));
            owingEdit->setText(AgeAndFees::amountText(owing));
        }
        players.set(row, PD::FeesEntries, AgeAndFees::roundCents(entries));
        players.set(row, PD::FeesExtras, extras);
        players.set(row, PD::FeesPaid, paid);
        players.set(row, PD::FeesOwing, owing);
    });
}

void FeesPanel::showTotal() {
    // With no session open there are no players to add up, and the label keeps the text it has.
    if (!app_.session.isOpen())
        return;
    totalLabel->setText(AgeAndFees::feesTotalText(app_.session.players()));
}

void FeesPanel::clearTotal() {
    totalLabel->setText(QStringLiteral("Fees Total = $0.0"));
}
