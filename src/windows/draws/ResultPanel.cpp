/*
 * Takes the result of one match: which of two entries won, and a score as free text. Clicks and
 * keys on the entry boxes come through the event filter to chooseWinner, which sets the winner and
 * both colours together. The panel neither changes the draw nor closes itself: it emits
 * updatePressed or cancelPressed and stays open until close is called. The winner must be read
 * before that, as close unmarks it.
 */
#include "windows/draws/ResultPanel.h"

#include "tournament/draws/StatusColours.h"
#include "ui/Dialogs.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace FormLayout;

namespace {
QLabel* entryBox(QWidget* parent, int top) {
    auto* box = new QLabel(parent);
    place(box, 240, top, 2295, 615);
    box->setFrameShape(QFrame::Box);
    box->setWordWrap(true);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setToolTip(QStringLiteral("Left click if this entry is the winner."));
    // Tab reaches the box, and Space or Enter there marks the winner as a
    // click does.
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}
} // namespace

ResultPanel::ResultPanel(Dialogs& dialogs, QWidget* parent) : QFrame(parent), dialogs_(dialogs) {
    setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(this, 0x00FDFEF1);
    place(this, 0, 0, WidthTwips, HeightTwips);
    winnerCaption =
        label(this, QStringLiteral("Press the Left mouse button on the winner(s)"), 120, 60, 2595);
    place(winnerCaption, 120, 60, 2595, 480);
    winnerCaption->setWordWrap(true);
    firstEntryBox = entryBox(this, 600);
    versus = label(this, QStringLiteral("V"), 240, 1215, 2295);
    // Between the two entry boxes, neither reaching into the other.
    place(versus, 240, 1215, 2295, 285);
    versus->setAlignment(Qt::AlignHCenter);
    // The boxes meet edge to edge: the first ends at 600 + 615 = 1215, where the "V" starts, and
    // that ends at 1215 + 285 = 1500, where this one starts. A change to one of these numbers
    // needs the others changed too.
    secondEntryBox = entryBox(this, 1500);
    scoreCaption = label(this, QStringLiteral("Type in The Score if Required"), 240, 2190, 2355);
    place(scoreCaption, 240, 2190, 2355, 540);
    scoreCaption->setWordWrap(true);
    scoreBox = edit(this, 240, 2760, 2355, QStringLiteral("Place the score in this box."));
    // The doubled ampersand shows as one; a single one would be taken as the mark of a shortcut
    // key.
    updateButton = button(this, QStringLiteral("UPDATE && EXIT"), 300, 3240, 2295, 375,
                          QStringLiteral("Left click to update the draw and exit."));
    cancelButton = button(this, QStringLiteral("CANCEL"), 300, 3780, 2295, 375,
                          QStringLiteral("Left click to cancel entering a match result."));
    // A QLabel has no signal for a click, so the panel watches the events of both boxes itself.
    firstEntryBox->installEventFilter(this);
    secondEntryBox->installEventFilter(this);
    connect(scoreBox, &QLineEdit::returnPressed, this, &ResultPanel::updatePressed);
    connect(updateButton, &QPushButton::clicked, this, &ResultPanel::updatePressed);
    connect(cancelButton, &QPushButton::clicked, this, &ResultPanel::cancelPressed);
    new OverlayPanel(this, {.cancel = OverlayPanel::clicks(cancelButton),
                            .first = [this] { return scoreBox; },
                            .refusesBar = [this] { return refusesBar(); }});
    // Also gives the two boxes their first colours, which entryBox leaves unset.
    chooseWinner(Winner::None);
    hide();
}

void ResultPanel::open(const QString& firstEntry, const QString& secondEntry) {
    chooseWinner(Winner::None);
    firstEntryBox->setText(firstEntry);
    secondEntryBox->setText(secondEntry);
    // close leaves the typed score in the box, so it is emptied here; until the next opening score
    // still returns the old text.
    scoreBox->clear();
    show();
    raise();
}

// Hides QWidget::close by its name. That one is not virtual, so a call through a QWidget pointer
// would not come here and would leave the winner marked.
void ResultPanel::close() {
    chooseWinner(Winner::None);
    hide();
}

void ResultPanel::chooseWinner(Winner winner) {
    winner_ = winner;
    // Both boxes are coloured at each call, so the mark moves from one entry to the other without
    // being taken off first.
    WidgetColours::setBackColour(firstEntryBox, winner == Winner::First
                                                    ? StatusColours::Available
                                                    : StatusColours::NormalBack);
    WidgetColours::setBackColour(secondEntryBox, winner == Winner::Second
                                                     ? StatusColours::Available
                                                     : StatusColours::NormalBack);
}

QString ResultPanel::score() const {
    return scoreBox->text();
}

// Returns true to refuse, after telling the user why. The score is not trimmed: a single space
// already counts as typed.
bool ResultPanel::refusesBar() {
    if (winner_ == Winner::None && scoreBox->text().isEmpty())
        return false;
    dialogs_.message(QStringLiteral("Result Not Entered"),
                     QStringLiteral("You have not finished entering the result of the match.\n"
                                    "Press \"UPDATE & EXIT\" to enter it or \"CANCEL\" to leave "
                                    "it,\nbefore opening a different window."),
                     Dialogs::Buttons::Ok, Dialogs::Icon::Information);
    return true;
}

// Sees the events of the entry boxes before the boxes do. Only a key that marks the winner is kept
// from the box; a press and the focus changes are acted on and then passed on.
bool ResultPanel::eventFilter(QObject* watched, QEvent* event) {
    const bool first = watched == firstEntryBox;
    if (!first && watched != secondEntryBox)
        return QFrame::eventFilter(watched, event);
    const Winner entry = first ? Winner::First : Winner::Second;
    // Only the two entry boxes get past the test above, and both are QLabels, so the cast holds.
    auto* box = static_cast<QLabel*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Marks without toggling: a second click on the same box leaves it the winner, and a click
        // on the other moves the mark there.
        chooseWinner(entry);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseWinner(entry);
            // The key ends here. Passed on, it would be ignored by the label and travel up to the
            // parent widgets.
            return true;
        }
        break;
    }
    // The box with the keyboard stands out by its thicker frame.
    case QEvent::FocusIn:
        box->setLineWidth(3);
        break;
    case QEvent::FocusOut:
        // 1 is QFrame's default line width, the one the box was made with.
        box->setLineWidth(1);
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}
