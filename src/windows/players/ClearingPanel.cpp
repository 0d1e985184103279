/*
 * Offers three ways of clearing courts and check-ins, each behind a question, and an exit that
 * changes nothing. Opening the panel reads the courts into a list, and choosing a row copies its
 * court and two event numbers into members that the clearing works from. A button press reads the
 * list again, keeps the chosen court, runs its clearing, hides the panel and has the window show
 * the player afresh. Reading and asking happen under the handler's guard, and writing happens in a
 * separate guarded action. A message about a half-done court waits in toldAfterClearing_ until the
 * end.
 */
#include "windows/players/ClearingPanel.h"

#include "shell/App.h"
#include "tournament/matches/CalledPlayers.h"
#include "tournament/players/CheckInClearing.h"
#include "tournament/players/DayReset.h"
#include "tournament/reports/DayEndPrint.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/LossQuestion.h"
#include "ui/OverlayPanel.h"
#include "ui/TabStops.h"
#include "ui/WidgetColours.h"
#include "windows/players/PlayerWindow.h"

#include <QCheckBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <algorithm>

using namespace FormLayout;

namespace {

const QString ClearingRoutine = QStringLiteral("Player Command3 Click Routine.");
// What "Reset All" does, on two lines beside the button; its question
// tells it on one.
const char* const ResetAllText =
    "Clears all players to not checked in & clears all players match times & clears any\n"
    "sheduled matches. Prints current sheduled matches and players checked in first.";
constexpr int CourtListRows = 10;

QLabel* explanation(QWidget* parent, const QString& text, int left, int top, int width,
                    int height) {
    auto* l = new QLabel(text, parent);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    l->setFont(font);
    l->setWordWrap(true);
    colourText(l, QColor(0, 0, 0xff));
    place(l, left, top, width, height);
    return l;
}

} // namespace

ClearingPanel::ClearingPanel(App& app, PlayerWindow& window, QWidget* parent)
    : QFrame(parent), app_(app), window_(window) {
    // Built complete but hidden: it appears only when refresh shows it.
    build();
    hide();
}

void ClearingPanel::build() {
    setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(this, 0x00FEFED8);
    place(this, 180, 2040, 15135, 4395);

    titleLabel = new QLabel(QStringLiteral("RESETTING & CLEARING"), this);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(12);
    titleFont.setUnderline(true);
    titleLabel->setFont(titleFont);
    titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    colourText(titleLabel, QColor(0xff, 0, 0));
    place(titleLabel, 4920, 120, 4695, 315);

    struct Place {
        const char* caption;
        int top;
        const char* text;
        int left, textTop, width, height;
    };
    // The position of an entry is its button's number, because k is turned into a Button below.
    // Moving an entry without changing the enumeration would make a caption run another button's
    // action.
    const Place places[] = {
        {"Exit ", 3780, "Exits without doing anything.", 2340, 3855, 3840, 240},
        {"Clear the Court", 2820,
         "Clears & resets a match playing and/or sheduled to play next on a court.", 2640, 2625,
         6720, 270},
        {"Reset All", 1800, ResetAllText, 3000, 1680, 7560, 510},
        {"Clear all Checkin", 900,
         "Clears all players to not checked in and clears match played times and leaves any "
         "player\nplaying or playing next as is and sets them to checked in",
         2460, 840, 9660, 510},
    };
    for (int k = 0; k < 4; ++k) {
        const Place& p = places[k];
        buttons[k] = button(this, QString::fromLatin1(p.caption), 480, p.top, 1695, 375);
        explanations[k] =
            explanation(this, QString::fromLatin1(p.text), p.left, p.textTop, p.width, p.height);
        // k is captured by value; a reference would outlive the loop variable it refers to.
        connect(buttons[k], &QPushButton::clicked, this,
                [this, k] { onButtonClicked(static_cast<Button>(k)); });
    }
    // Opened, it takes the keyboard on "Exit ", the button that changes
    // nothing; Escape exits as it does.
    new OverlayPanel(this, {.cancel = OverlayPanel::clicks(buttons[ExitButton]),
                            .first = [this] { return buttons[ExitButton]; }});
    // The lines fall between the rows of buttons: "Clear all Checkin" ends at 900 + 375 = 1275,
    // the line is at 1560 and "Reset All" starts at 1800.
    for (int y : {600, 1560, 2460, 3540}) {
        auto* rule = new QFrame(this);
        WidgetColours::setBackColour(rule, 0x00FF0000);
        place(rule, 0, y, 15135, 15);
    }

    nowBox = new QCheckBox(QStringLiteral("Now"), this);
    nowBox->setToolTip(QStringLiteral("Cilck to select or not to select to delete playing now."));
    place(nowBox, 11220, 2640, 735, 255);
    nextBox = new QCheckBox(QStringLiteral("Next"), this);
    nextBox->setToolTip(QStringLiteral("Cilck to select or not to select to delete playing next."));
    place(nextBox, 12180, 2640, 855, 255);
    courtListLabel = label(this, QStringLiteral("Select Court"), 13365, 2640, 1080);

    courtList = new DropCombo(this);
    courtModel_ = new QStandardItemModel(0, 5, courtList);
    courtModel_->setHorizontalHeaderLabels({QStringLiteral("Court"), QStringLiteral("Event"),
                                            QStringLiteral("Playing Now"), QStringLiteral("Event"),
                                            QStringLiteral("Playing Next")});
    auto* view = new QTreeView(courtList);
    view->setRootIsDecorated(false);
    // The names in a cell may stand on several lines, so each row needs a height of its own.
    view->setUniformRowHeights(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    courtList->setModel(courtModel_);
    courtList->setView(view);
    const int widths[] = {40, 40, 250, 40, 250};
    for (int c = 0; c < 5; ++c)
        view->header()->resizeSection(c, tw(widths[c] * 15));
    place(courtList, 2520, 3000, 12195, 315);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // refresh has to call choose itself.
    connect(courtList, &QComboBox::activated, this, &ClearingPanel::onCourtChosen);
    TabStops::followScreen(this);
}

// Puts the panel back to its starting state: hidden, both halves ticked and no court chosen. A
// zero in the chosen numbers stands for none.
void ClearingPanel::reset() {
    hide();
    nowBox->setChecked(true);
    nextBox->setChecked(true);
    chosenCourt_ = chosenNowEvent_ = chosenNextEvent_ = 0;
    items_.clear();
    courtModel_->removeRows(0, courtModel_->rowCount());
    raise();
}

void ClearingPanel::open() {
    // Opening does not keep an earlier choice: the first court of the list is chosen, or none if
    // the list is empty.
    app_.guard(QStringLiteral("Player Clear All Click Routine."), [&] { refresh(false); });
}

// Reads the courts again and rebuilds the rows, then sets the chosen numbers to match. With
// keepChosen it looks for the court chosen before, otherwise it takes the first one.
void ClearingPanel::refresh(bool keepChosen) {
    show();
    raise();
    courtModel_->removeRows(0, courtModel_->rowCount());
    const Session& s = app_.session;
    // The items and the model's rows are filled in the same order, so a row index of the list is
    // also an index into items_.
    items_ = CourtClearing::items(
        s.entryFees(), CalledPlayers::courtNamesakes(s.players(), s.events(), s.entryFees()));
    for (const CourtClearing::Item& item : items_) {
        QList<QStandardItem*> cells;
        // Stored line breaks of two characters become single ones, which the view shows as plain
        // new lines.
        for (const QString& text : {QString::number(item.court), item.nowEvent, item.nowPlayers,
                                    item.nextEvent, item.nextPlayers})
            cells << new QStandardItem(
                QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        courtModel_->appendRow(cells);
    }
    // The list drops down as far as it has rows, within limits: 0 courts give 1 row, 4 give 4 and
    // 23 give 10.
    courtList->setDropDownRows(std::clamp(static_cast<int>(items_.size()), 1, CourtListRows));
    int index = items_.empty() ? -1 : 0;
    if (keepChosen) {
        // Starting from -1 means that a court no longer listed leaves nothing chosen, rather than
        // passing the choice to another court.
        index = -1;
        // The search goes by court number because rows can shift: if court 5 was in row 3 and a
        // court before it has left the list, it is found in row 2.
        for (size_t k = 0; k < items_.size(); ++k)
            if (items_[k].court == chosenCourt_) {
                index = static_cast<int>(k);
                break;
            }
    }
    courtList->setCurrentIndex(index);
    // Called even when the court is the same, since its matches, and so the event numbers, may
    // have changed since the last reading.
    choose(index);
}

void ClearingPanel::choose(int index) {
    // Any index outside the list, -1 included, clears all three numbers together, so a court is
    // never left paired with the events of another.
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        chosenCourt_ = chosenNowEvent_ = chosenNextEvent_ = 0;
        return;
    }
    const CourtClearing::Item& item = items_[static_cast<size_t>(index)];
    chosenCourt_ = item.court;
    // An event number of 0 means that this half of the court has no match, which is how clearCourt
    // tests it.
    chosenNowEvent_ = item.nowEventNumber();
    chosenNextEvent_ = item.nextEventNumber();
}

void ClearingPanel::onCourtChosen(int index) {
    app_.guard(QStringLiteral("Player TDB1 SelChange Routine."), [&] { choose(index); });
}

void ClearingPanel::onButtonClicked(Button button) {
    // Drops any message left from an earlier press, so that it cannot be shown for this one.
    toldAfterClearing_.reset();
    // The panel reads and asks under the handler's guard, and each clearing
    // writes in an action of its own: no question, nor the printer's box of
    // the day's record, waits inside a transaction.
    const bool done = app_.guardHandler(ClearingRoutine, [&] {
        // The courts may have changed while the panel stood open. Reading them again before the
        // switch makes the clearing work on the current event numbers of the chosen court.
        refresh(true);
        switch (button) {
        case ExitButton:
            break;
        case ClearCourtButton:
            clearCourt();
            break;
        case ResetAllButton:
            resetAll();
            break;
        case ClearCheckInsButton:
            clearCheckIns();
            break;
        }
    });
    // The writes are committed; this window shows what they left, also after
    // a failed action was undone (the others when next shown).
    hide();
    // Exit wrote nothing and needs no redrawing. The two window tests keep showPlayer from being
    // called when the players are unread or there are none.
    if (button != ExitButton && !window_.playersWaiting() && window_.hasPlayers())
        window_.showPlayer();
    // Told last, after the panel is hidden and the player redrawn, and only if the handler itself
    // ran without an error.
    if (done && toldAfterClearing_)
        app_.dialogs().message(toldAfterClearing_->title, toldAfterClearing_->text,
                               Dialogs::Buttons::Ok);
    toldAfterClearing_.reset();
}

// True only for an answer of Ok, so cancelling stops the clearing. The second text names further
// losses that the question's own words leave out.
bool ClearingPanel::confirmed(const QString& words, const QString& alsoGoes) {
    // Every question names the file it clears in.
    return app_.dialogs().askBeforeLoss(QStringLiteral("Warning"),
                                        LossQuestion::text(words, app_.session.dbFile, alsoGoes),
                                        Dialogs::Buttons::OkCancel) == Dialogs::Answer::Ok;
}

// Runs its tests in order: players at hand, a court chosen, the question answered, a box ticked, a
// match in a ticked half. Only then does it write.
bool ClearingPanel::clearCourt() {
    Dialogs& dialogs = app_.dialogs();
    if (!window_.playersAtHand())
        return false;
    if (chosenCourt_ == 0) {
        dialogs.message(QStringLiteral("None Sheduled"),
                        QStringLiteral("Their are no sheduled to play now or next."),
                        Dialogs::Buttons::Ok);
        return false;
    }
    if (!confirmed(QStringLiteral("Are you sure,\nThis will clear all players sheduled now "
                                  "and/or next for court number %1 and leave checked in or not "
                                  "as is")
                       .arg(chosenCourt_)))
        return false;
    const bool now = nowBox->isChecked();
    const bool next = nextBox->isChecked();
    if (!now && !next) {
        dialogs.message(QStringLiteral("None Ticked"),
                        QStringLiteral("No check boxes were ticked, nothing will be cleared."),
                        Dialogs::Buttons::Ok);
        return false;
    }
    // A half is cleared only if it is ticked and has a match. With both ticked, event 12 now and 0
    // next, only the first flag is true and the "Now Cleared" message is prepared; with only Now
    // ticked, no message follows.
    const bool clearNow = now && chosenNowEvent_ != 0;
    const bool clearNext = next && chosenNextEvent_ != 0;
    if (!clearNow && !clearNext) {
        // Nothing at all goes: each ticked half says so before the court
        // row is written as it was.
        if (now)
            dialogs.message(QStringLiteral("None Selected"),
                            QStringLiteral("There is no match Now selected, nothing will be "
                                           "cleared."),
                            Dialogs::Buttons::Ok);
        if (next)
            dialogs.message(QStringLiteral("None Selected"),
                            QStringLiteral("There is no match Next selected, nothing will be "
                                           "cleared."),
                            Dialogs::Buttons::Ok);
    } else if (now && next && !(clearNow && clearNext)) {
        // One half goes and the other has no match: told once the clearing
        // is done, so the box never speaks of a match as staying that went.
        toldAfterClearing_ =
            clearNow ? partlyCleared(QStringLiteral("Now Cleared"), QStringLiteral("playing Now"),
                                     QStringLiteral("Next"))
                     : partlyCleared(QStringLiteral("Next Cleared"), QStringLiteral("called Next"),
                                     QStringLiteral("Now"));
    }
    Session& s = app_.session;
    // Both halves go in one action, so a failure in the second also undoes the first. With neither
    // flag set the action writes nothing.
    const bool cleared = app_.guard(ClearingRoutine, [&] {
        // The event number goes along with the court and the half, naming the match that the list
        // showed when it was last read.
        if (clearNow)
            CourtClearing::clearHalf(s.events(), s.players(), s.entryFees(), chosenCourt_,
                                     CourtClearing::Half::Now, chosenNowEvent_);
        if (clearNext)
            CourtClearing::clearHalf(s.events(), s.players(), s.entryFees(), chosenCourt_,
                                     CourtClearing::Half::Next, chosenNextEvent_);
    });
    // Nothing cleared is told as cleared.
    if (!cleared)
        toldAfterClearing_.reset();
    return cleared;
}

ClearingPanel::Told ClearingPanel::partlyCleared(const QString& title, const QString& cleared,
                                                 const QString& missing) const {
    // The text is complete before the clearing starts, so it holds the court number as chosen now,
    // whatever happens to the members later.
    return {title, QStringLiteral("The match %1 on court number %2 was cleared.\nThere was no "
                                  "match %3 selected to clear.")
                       .arg(cleared)
                       .arg(chosenCourt_)
                       .arg(missing)};
}

bool ClearingPanel::resetAll() {
    // The players are tested first and the question is asked only if they are at hand. The
    // button's two-line text is joined into one line, with a space for the break.
    if (!window_.playersAtHand() ||
        !confirmed(
            QStringLiteral("Are you sure,\n") +
                QString::fromLatin1(ResetAllText).replace(QLatin1Char('\n'), QLatin1Char(' ')),
            QStringLiteral("It also takes every match playing now off its court, sets "
                           "every player's time available to 11:00:00 AM and clears "
                           "every player's record of matches played.")))
        return false;
    // The day's record first: the day is reset only once both documents
    // went to the printer or into their PDF files, as they are all that is
    // left of the day's check-ins and courts afterwards.
    Session& s = app_.session;
    const QString club = s.settings().clubName();
    const QString logo = app_.logoPath();
    // The documents are printed in turn, and a failure of the first skips the second. Either
    // failure leads to the refusal below, before anything has been written.
    if (!app_.printing.print(DayEndPrint::checkedInList(s.players(), club, logo), app_.dialogs(),
                             ClearingRoutine, QStringLiteral("Players Checked In")) ||
        !app_.printing.print(
            DayEndPrint::courtsTable(
                s.entryFees(),
                CalledPlayers::courtNamesakes(s.players(), s.events(), s.entryFees()), club, logo),
            app_.dialogs(), ClearingRoutine, QStringLiteral("Courts Now and Next"))) {
        app_.dialogs().message(
            NothingResetTitle,
            QStringLiteral("Nothing was reset: the day's record (the players who have checked "
                           "in and the courts' matches now and next) could not be printed or "
                           "saved, and the reset would leave no other record of it.") +
                Dialogs::LineBreak +
                QStringLiteral("The check-ins, match times and courts are as they were."),
            Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        return false;
    }
    // The only write of this method, reached after the question and both documents, so every
    // earlier return leaves the data as it was.
    return app_.guard(ClearingRoutine, [&] { resetForNewDay(s, app_.clock.today()); });
}

// Clears without printing a record first, unlike resetAll; the question is the only step between
// the button and the write.
bool ClearingPanel::clearCheckIns() {
    if (!window_.playersAtHand() ||
        !confirmed(QStringLiteral("Are you sure,\nThis will clear all checked in players and "
                                  "match times and reset the times to 11:00:00 AM, leaving "
                                  "players playing and sheduled next as is."),
                   QStringLiteral("It also clears every player's record of matches played.")))
        return false;
    Session& s = app_.session;
    // The current time is handed over with the players and events, and the result is false if the
    // action fails.
    return app_.guard(ClearingRoutine,
                      [&] { clearAllCheckIns(s.players(), s.events(), app_.clock.time()); });
}
