/*
 * Takes a new box from colour to finished tag in two steps. start() shows only the swatches; a
 * picked swatch is passed on through colourPicked and brings up the choice of kind, with the
 * fields that showKind() selects for it. OK then checks the input, builds the tag and emits it
 * through filled, while the overlay emits cancelled instead. The checked radio button is the one
 * record of the kind of box, read both by showKind() and by onOkClicked(). start() has to run
 * before each use, since it puts the fields and their visibility back.
 */
#include "windows/courts/FillBoxPanel.h"

#include "platform/Cell.h"
#include "shell/App.h"
#include "tournament/courts/CourtBoxTag.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"
#include "windows/courts/ColourSwatches.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

using namespace FormLayout;

FillBoxPanel::FillBoxPanel(App& app, QWidget* parent) : QFrame(parent), app_(app) {
    WidgetColours::setBackColour(this, 0xFDFEF1);
    place(this, 120, 120, 5232, 3735);
    selectColourCaption = label(this, QStringLiteral("Select Colour"), 3930, 540, 1200);
    swatches = new ColourSwatches(this, 4080, 840);
    connect(swatches, &ColourSwatches::picked, this, &FillBoxPanel::onSwatchPicked);
    question = new QLabel(QStringLiteral("Select Wether The Panel is A Court or Not"), this);
    QFont big(QStringLiteral("Arial"));
    big.setPointSizeF(11.25);
    question->setFont(big);
    question->setAlignment(Qt::AlignCenter);
    place(question, 540, 120, 4200, 400);
    courtChoice = new QRadioButton(QStringLiteral("Tennis Court"), this);
    place(courtChoice, 480, 840, 1700, 315);
    otherChoice = new QRadioButton(QStringLiteral("Other Panel"), this);
    place(otherChoice, 2340, 840, 1700, 315);
    connect(courtChoice, &QRadioButton::clicked, this, [this] { onKindClicked(true); });
    connect(otherChoice, &QRadioButton::clicked, this, [this] { onKindClicked(false); });
    courtNumberEdit = edit(this, 660, 1500, 615);
    courtNumberCaption = label(this, QStringLiteral("Court Number"), 1500, 1560, 1500);
    connect(courtNumberEdit, &QLineEdit::textChanged, this, &FillBoxPanel::onCourtNumberChanged);
    boxTextCaption = label(this, QStringLiteral("Name, 20 Charactures Max."), 540, 2100, 3000);
    boxTextEdit = edit(this, 240, 2460, 3675);
    okButton = button(this, QStringLiteral("OK"), 1320, 3000, 1695, 375);
    connect(okButton, &QPushButton::clicked, this, &FillBoxPanel::onOkClicked);
    new OverlayPanel(this, {.cancel = [this] {
                         emit cancelled();
                         return true;
                     }});
}

void FillBoxPanel::start() {
    // setChecked() does not emit clicked, so onKindClicked() does not run here and the number and
    // text fields stay out of sight until a colour is picked.
    otherChoice->setChecked(true);
    // If this alters the text, textChanged fires and onCourtNumberChanged() checks it; "1" is in
    // range, so no message appears.
    courtNumberEdit->setText(QStringLiteral("1"));
    boxTextEdit->clear();
    for (QWidget* w :
         std::initializer_list<QWidget*>{question, courtChoice, otherChoice, courtNumberEdit,
                                         courtNumberCaption, boxTextEdit, boxTextCaption, okButton})
        w->hide();
    selectColourCaption->show();
    swatches->show();
}

// Asks whether the button would show if the panel did. isVisible() would also depend on the panel
// and the dialog being on the screen.
bool FillBoxPanel::isOkShown() const {
    return okButton->isVisibleTo(this);
}

void FillBoxPanel::onSwatchPicked(qint64 colour) {
    app_.guard(QStringLiteral("split Picture1 Click Routine."), [&] {
        emit colourPicked(colour);
        // The colour is chosen once; then the kind of box.
        selectColourCaption->hide();
        swatches->hide();
        question->show();
        courtChoice->show();
        otherChoice->show();
        okButton->show();
        // Comes after the general widgets are shown, and adds just the pair of fields that fits
        // the checked kind, which after start() is the text pair.
        showKind();
    });
}

void FillBoxPanel::onKindClicked(bool court) {
    app_.guard(QStringLiteral("split Option1 Click Routine."), [&] {
        (court ? courtChoice : otherChoice)->setChecked(true);
        // The button is set first because showKind() reads courtChoice, not the argument. For a
        // real click it is checked already; a direct call of onKindClicked() depends on the line
        // above.
        showKind();
    });
}

void FillBoxPanel::showKind() {
    const bool court = courtChoice->isChecked();
    courtNumberEdit->setVisible(court);
    courtNumberCaption->setVisible(court);
    boxTextEdit->setVisible(!court);
    boxTextCaption->setVisible(!court);
}

// Returns a whole number from 1 to 100, or 0 for no usable number. Typing 100 passes through 1 and
// 10, both valid, so no message interrupts it; 101 or 0 is refused, and a value such as 2.5 fails
// because its floor is 2. An empty field returns 0 silently while typing, but with a message when
// OK is pressed.
int FillBoxPanel::courtNumberOrTell(bool emptyIsWrong) {
    const QString text = courtNumberEdit->text();
    if (text.isEmpty() && !emptyIsWrong)
        return 0;
    double n = 0;
    if (Cell::parsePlainNumber(text, &n) && n == std::floor(n) && n >= 1 && n <= 100)
        return static_cast<int>(n);
    app_.dialogs().message(QStringLiteral("Invalid Number"),
                           QStringLiteral("You must enter a number between 1 and 100,\n"
                                          "which corresponds to the tennis court number."),
                           Dialogs::Buttons::Ok);
    // Clearing emits textChanged and so enters this method again through onCourtNumberChanged().
    // That inner call sees an empty text with emptyIsWrong false and returns at once, which keeps
    // the message from appearing twice.
    courtNumberEdit->clear();
    courtNumberEdit->setFocus();
    return 0;
}

void FillBoxPanel::onCourtNumberChanged() {
    app_.guard(QStringLiteral("split Text1 Change Routine."), [&] { courtNumberOrTell(false); });
}

void FillBoxPanel::onOkClicked() {
    app_.guard(QStringLiteral("split Command1 Click Routine."), [&] {
        // The dialog's Enter key calls this method as well as the button, so the step is checked
        // here too. Each return in the lambda leaves the panel open with nothing emitted.
        if (!isOkShown())
            return;
        // "000" stands for a box without a court; it cannot clash with a real one, since court
        // numbers begin at 1.
        QString court = QStringLiteral("000");
        QString text = boxTextEdit->text();
        if (courtChoice->isChecked()) {
            const int n = courtNumberOrTell(true);
            // The user has already been told by courtNumberOrTell(), so no second message is
            // given.
            if (n == 0)
                return;
            // One box to a court: a second would show another box's status.
            if (courtShownElsewhere && courtShownElsewhere(n)) {
                app_.dialogs().message(QStringLiteral("Not Allowed"),
                                       QStringLiteral("Court %1 is already shown in another box.\n"
                                                      "Type the number of another court.")
                                           .arg(n),
                                       Dialogs::Buttons::Ok);
                // Selecting leaves the text unchanged, so no check is set off, and the next digit
                // typed replaces the refused number.
                courtNumberEdit->selectAll();
                courtNumberEdit->setFocus();
                return;
            }
            court = CourtBoxTag::threeDigits(n);
            // For a court, whatever is in the hidden text field is dropped in favour of this fixed
            // word.
            text = QStringLiteral("Blank");
        }
        emit filled(CourtBoxTag::make(QStringLiteral("NEW"), court, text));
    });
}
