/*
 * Lays out a panel for giving a match its court, and holds the steps around it that ask for free
 * courts and write the call. open fills the texts and the court list, and onCourtChosen keeps the
 * two call buttons in step with that list. Pressing a button only emits a signal; the panel
 * neither writes the call nor hides itself then. freeCourts supplies the list for open,
 * goOnWithoutCourts puts the question for an empty one, and makeCall runs the check and the write
 * that its caller passes in.
 */
#include "windows/draws/CallPanel.h"

#include "shell/App.h"
#include "tournament/courts/DefaultCourts.h"
#include "tournament/store/KoBracket.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/TextFit.h"
#include "ui/WidgetColours.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace FormLayout;

namespace {
constexpr int Margin = 96;
// Where the courts that matches are called to are laid out.
const QString CourtsWhereText =
    QStringLiteral("The courts are laid out in \"Courts Layout\": press \"Set Court Layout\", "
                   "right click an empty pane and choose \"Fill Box with Court Number or "
                   "Other\".");
// The width left between the two margins: 2292 - 2 * 96 = 2100 twips.
constexpr int Inner = CallPanel::WidthTwips - 2 * Margin;
// The panel's own back colour, as stored colours are given (0x00BBGGRR).
constexpr qint64 BackColour = 0x00FEFED8;

// The panel's texts, in Arial of 9 points where they fit their boxes.
QFont textFont() {
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9);
    return arial;
}

// Makes a label for text of several lines: label() places it first, then place() gives it the
// taller box, where the text wraps and starts at the top.
QLabel* tallLabel(QWidget* parent, int top, int height) {
    QLabel* l = label(parent, QString(), Margin, top, Inner);
    place(l, Margin, top, Inner, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}
} // namespace

CallPanel::CallPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(this, BackColour);
    place(this, 0, 0, WidthTwips, HeightTwips);

    heading = FormLayout::heading(this, QStringLiteral("SHEDULE NEXT"), Margin, 60, Inner, 300, 9);
    heading->setAlignment(Qt::AlignHCenter);
    eventTitle = label(this, QString(), Margin, 420, Inner);
    eventName = label(this, QString(), Margin, 720, Inner);
    ruleText = tallLabel(this, 1020, 600);
    firstEntry = tallLabel(this, 1740, 600);
    versus = label(this, QStringLiteral("V"), Margin, 2380, Inner);
    versus->setAlignment(Qt::AlignHCenter);
    secondEntry = tallLabel(this, 2700, 600);
    courtCaption = label(this, QStringLiteral("Select Court Number"), Margin, 3420, Inner);
    courtCaption->setAlignment(Qt::AlignHCenter);
    // The match's entries and the "V" between them in red; the other
    // captions are blue.
    for (QLabel* l : {firstEntry, versus, secondEntry})
        colourText(l, QColor(0xFF, 0, 0));
    // setAlignment replaces the whole alignment, so AlignTop is given again to keep what tallLabel
    // set.
    for (QLabel* l : {firstEntry, secondEntry})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (QLabel* l :
         {eventTitle, eventName, ruleText, firstEntry, versus, secondEntry, courtCaption})
        l->setFont(textFont());
    courtList = new QComboBox(this);
    place(courtList, Margin, 3740, Inner, 315);
    courtList->setToolTip(QStringLiteral("Select the court to put this match on now or next."));
    printAndCallButton = button(
        this, QStringLiteral("Shedule Match\nPrint Match Card\nand Exit"), Margin, 4260, Inner, 800,
        QStringLiteral(
            "Left click to shedule this match now or next and print the match chit for the "
            "players."));
    callButton = button(this, QStringLiteral("Shedule Match Only\nand Exit"), Margin, 5160, Inner,
                        600, QStringLiteral("Left click to shedule this match now or next."));
    cancelButton = button(this, QStringLiteral("Cancel"), Margin, 5880, Inner, 400,
                          QStringLiteral("Cacel the operation."));

    // This also fires while open clears and refills the list, so onCourtChosen has to cope with a
    // list that has no current item.
    connect(courtList, &QComboBox::currentIndexChanged, this, &CallPanel::onCourtChosen);
    // The flag tells the receiver whether to print the match card: true from this button, false
    // from the next.
    connect(printAndCallButton, &QPushButton::clicked, this, [this] { emit callPressed(true); });
    connect(callButton, &QPushButton::clicked, this, [this] { emit callPressed(false); });
    connect(cancelButton, &QPushButton::clicked, this, &CallPanel::cancelPressed);
    // Opened, it takes the keyboard on the court list: the court is chosen
    // and the call made from the keyboard too.
    new OverlayPanel(this, {.cancel = OverlayPanel::clicks(cancelButton)});
    hide();
}

void CallPanel::open(const Contents& c) {
    // Kept so that callsNext can still answer when a call button is pressed later.
    next_ = c.next;
    heading->setText(c.next ? QStringLiteral("SHEDULE NEXT") : QStringLiteral("SHEDULE NOW"));
    // Each whole in its box, made smaller where it must be.
    TextFit::showFitted(eventTitle, c.eventTitle);
    TextFit::showFitted(eventName, c.eventName);
    TextFit::showFitted(ruleText, c.ruleText);
    TextFit::showFitted(firstEntry, c.firstEntry);
    TextFit::showFitted(secondEntry, c.secondEntry);
    courtList->clear();
    // The court number travels as the item's data, so chosenCourt reads it without parsing the
    // text shown.
    for (int court : c.courts)
        courtList->addItem(CourtCalls::courtItem(court), court);
    courtList->setCurrentIndex(courtList->count() > 0 ? 0 : -1);
    // Called directly because setCurrentIndex emits nothing when the index stays the same: a combo
    // box selects its first item by itself as it is added, and a list that was and stays empty
    // remains at -1. Without this call, a first opening with no courts would leave the call
    // buttons enabled.
    onCourtChosen();
    show();
    raise();
}

void CallPanel::close() {
    hide();
}

int CallPanel::chosenCourt() const {
    // 0 stands for no court, which onCourtChosen relies on when it tests for a number above 0.
    return courtList->currentIndex() < 0 ? 0 : courtList->currentData().toInt();
}

QString CallPanel::chosenCourtItem() const {
    return courtList->currentIndex() < 0 ? QString() : courtList->currentText();
}

void CallPanel::onCourtChosen() {
    const bool chosen = chosenCourt() > 0;
    printAndCallButton->setEnabled(chosen);
    callButton->setEnabled(chosen);
}

bool CallPanel::opensLeft(int sheetCode, int winnerCode) {
    using namespace KoBracket;
    // The larger the sheet, the more of its last rounds count: the final's box gives true on a
    // sheet of 32 but false on one of 16, and the semi-finals' box gives true only on one of 64.
    // Any other sheet code gives false.
    switch (sheetCode) {
    case RoundOf16:
        return winnerCode == Champion;
    case RoundOf32:
        return winnerCode == Champion || winnerCode == Final;
    case RoundOf64:
        return winnerCode == Champion || winnerCode == Final || winnerCode == SemiFinals;
    default:
        return false;
    }
}

std::vector<int> CallPanel::freeCourts(App& app, CourtCalls::Slot slot) {
    // A courts window built before is built again with the courts laid
    // out now when next shown: its layout changed.
    app.guard(QStringLiteral("Courts load_split Routine."),
              [&] { DefaultCourts::layOut(app.session); });
    // The outcome of the guarded layout above is not looked at: once it returns, the free courts
    // are read from whatever layout the session then holds.
    return CourtCalls::freeCourts(app.session.entryFees(), app.session.courtsQuery(), slot);
}

bool CallPanel::goOnWithoutCourts(Dialogs& dialogs) {
    const QString lineBreak = QStringLiteral("\r\n");
    // Any answer other than Cancel counts as going on.
    return dialogs.message(
               QStringLiteral("No Courts"),
               QStringLiteral("Their are no courts available,") + lineBreak +
                   QStringLiteral("Press OK to continue to shedule the match or") + lineBreak +
                   QStringLiteral("Press Cancel to exit without sheduleing the match.") +
                   lineBreak + lineBreak + CourtsWhereText,
               Dialogs::Buttons::OkCancel, Dialogs::Icon::None) != Dialogs::Answer::Cancel;
}

CallPanel::Outcome
CallPanel::makeCall(App& app, const std::function<std::optional<CourtCalls::Refusal>()>& refusal,
                    const std::function<void()>& commit) {
    // Declared outside the guarded action so that the reason outlives it and can be told
    // afterwards.
    std::optional<CourtCalls::Refusal> refused;
    const bool done = app.guard(QStringLiteral("Draws Shed Click Routine."), [&] {
        // The check runs in the same guarded action as the write and just before it, so commit is
        // reached only when refusal gave no reason.
        refused = refusal();
        if (!refused)
            commit();
    });
    if (refused) {
        // Nothing was written; another court may be chosen, or the call
        // cancelled.
        app.dialogs().message(refused->title, refused->text, Dialogs::Buttons::Ok,
                              Dialogs::Icon::None);
        return Outcome::Refused;
    }
    // Reached only without a refusal, so done now separates a commit that ran through from an
    // action that failed, whether in the check or in the write.
    return done ? Outcome::Made : Outcome::Failed;
}
