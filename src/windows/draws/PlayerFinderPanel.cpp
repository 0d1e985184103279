/*
 * Lists players in a drop-down table and keeps one of them chosen, by number, while the list is
 * rebuilt. refill takes the rows from the rules, puts them in the model and looks for the chosen
 * player again. A refill and a choice by the user then take the same path: choose records the row
 * and the number, and showChosenPlayer writes the captions and the box text from the database. The
 * categories function must be set before a refill that finds players, as both the listing and the
 * captions call it.
 */
#include "windows/draws/PlayerFinderPanel.h"

#include "ui/ListKeys.h"
#include "ui/OverlayPanel.h"
#include "windows/draws/PlayerFinderModel.h"

#include "shell/App.h"
#include "tournament/matches/PlayerFinderRules.h"
#include "tournament/players/Namesakes.h"
#include "tournament/store/Fields.h"
#include "ui/DropCombo.h"
#include "ui/ErrorGuard.h"
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using namespace FormLayout;

// The loading flag is held by reference: it is read afresh at each choice, and the variable behind
// it must outlive the panel.
PlayerFinderPanel::PlayerFinderPanel(App& app, const bool& loading, QWidget* parent)
    : QFrame(parent), app_(app), loading_(loading) {
    // Tab passes over what the panel covers; the director works in it
    // beside the rest of the window.
    new OverlayPanel(this, {.holds = false});
    setFrameShape(QFrame::Box);
    setFocusPolicy(Qt::ClickFocus);
    WidgetColours::setBackColour(this, app_.shared.panelColour);
    place(this, 11400, 480, 4395, 1275);

    heading = new QLabel(QStringLiteral("Find Player,  Listed in Time From Last match"), this);
    heading->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold; font-size: 8pt;"));
    place(heading, 120, 45, 4155, 255);

    finder = combo(this, 120, 330, 2835);
    place(finder, 120, 330, 2835, 345);
    rows_ = new PlayerFinderModel(this);
    auto* view = new QTableView(finder);
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->horizontalHeader()->setSectionsClickable(false);
    // The model is set before the view: setView hands the table the combo's model, and the column
    // widths below need its four columns, since a header ignores a width for a section it does not
    // have.
    finder->setModel(rows_);
    finder->setView(view);
    // Column widths in twips, wide enough for the headings and "Not Played".
    const int widths[] = {1650, 1425, 1425, 675};
    int total = 0;
    for (int c = 0; c < 4; ++c) {
        view->setColumnWidth(c, tw(widths[c]));
        // The converted widths are added, not the twips, so that the total matches the columns as
        // set, whatever the conversion rounds.
        total += tw(widths[c]);
    }
    view->setWordWrap(false);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    // The columns come to 1650 + 1425 + 1425 + 675 = 5175 twips and the box is 2835 wide, so the
    // table asks for a width of its own.
    view->setMinimumWidth(total + 24);
    connect(finder, &QComboBox::activated, this, &PlayerFinderPanel::onPlayerChosen);
    ListKeys::attach(finder);

    previewButton = button(this, QStringLiteral("Preview All"), 3060, 315, 1215, 375,
                           QStringLiteral("Left click to display all on a preveiw page."));
    connect(previewButton, &QPushButton::clicked, this, &PlayerFinderPanel::previewPressed);

    eventsCaption = label(this, QStringLiteral("Event"), 120, 750, 4155);
    eventsCaption->setToolTip(QStringLiteral("The event numbers that the player is entered."));
    sheetsCaption = label(this, QStringLiteral("Sheet"), 120, 990, 4155);
    sheetsCaption->setToolTip(QStringLiteral("The sheet number the players entry is on, \"N\" "
                                             "means not on a sheet (it is a knock out)."));
    for (QLabel* l : {eventsCaption, sheetsCaption})
        place(l, 120, l == eventsCaption ? 750 : 990, 4155, 240);
}

int PlayerFinderPanel::count() const {
    return rows_->rowCount();
}

QStringList PlayerFinderPanel::row(int index) const {
    QStringList out;
    for (int c = 0; c < 4; ++c)
        out << rows_->text(index, c);
    return out;
}

int PlayerFinderPanel::chosenRow() const {
    return finder->currentIndex();
}

bool PlayerFinderPanel::refill() {
    QStringList unreadable;
    const bool read = app_.guard(QStringLiteral("Draws Load Plist Routine."), [&] {
        Table& players = app_.session.players();
        {
            // Setting the rows resets the model, and the combo loses its current row with it. The
            // signals are blocked meanwhile; the choice is not lost, as the number and row are
            // kept in members and choose puts it back below.
            const QSignalBlocker quiet(finder);
            // A file without players lists nobody (the players deleted or
            // cleared are not shown, nor printed).
            rows_->setRows(players.rowCount() == 0
                               ? std::vector<PlayerFinderRules::Row>{}
                               : PlayerFinderRules::listedPlayers(players, app_.session.entryFees(),
                                                                  categories(), app_.clock.time()));
            for (const PlayerFinderRules::Row& r : rows_->rows()) {
                if (r.unreadableTime.isEmpty())
                    continue;
                // The text is part of the key: player 12 with "25:70" gives "12:25:70" and is told
                // once, but another unreadable text of the same player makes a new key and is told
                // as well.
                const QString told =
                    QString::number(r.number) + QLatin1Char(':') + r.unreadableTime;
                if (toldTimes_.contains(told))
                    continue;
                toldTimes_.insert(told);
                unreadable << QStringLiteral("The match time \"%1\" of player %2 is not a time of "
                                             "day.")
                                  .arg(r.unreadableTime)
                                  .arg(r.number);
            }
            finder->setDropDownRows(EventFilters::dropDownRows(count(), 24));
        }
        if (count() == 0) {
            const QSignalBlocker quiet(finder);
            finder->setCurrentIndex(-1);
            finder->setBoxText(QString());
            // Nobody chosen: no events or sheets of a player listed before.
            eventsCaption->setText(QStringLiteral("Event"));
            sheetsCaption->setText(QStringLiteral("Sheet"));
            // Leaves the guarded action only: the times collected above are still told after it.
            return;
        }
        // The player chosen before, found by number; else the same place.
        int row = -1;
        for (int i = 0; i < count() && row < 0; ++i)
            if (rows_->at(i).number == chosenNumber_)
                row = i;
        // With the player gone from row 7 and 5 rows left, min(7, 4) takes row 4, the last. The
        // list is not empty here, so the result is never negative; before any choice chosenRow_ is
        // 0, which gives the first row.
        if (row < 0)
            row = std::min(chosenRow_, count() - 1);
        choose(row);
        showChosenPlayer();
    });
    // Told once, after the refill's action has ended with its writes kept.
    if (!unreadable.isEmpty())
        app_.dialogs().message(QStringLiteral("Application Error"),
                               ErrorGuard::text(unreadable.join(QLatin1Char('\n')),
                                                QStringLiteral("Draws Load Plist Routine.")),
                               Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
    return read;
}

// The row must be in the list. Row and number are recorded together because a refill needs both:
// the number finds the player again, the row is the fallback.
void PlayerFinderPanel::choose(int row) {
    const QSignalBlocker quiet(finder);
    finder->setCurrentIndex(row);
    chosenRow_ = row;
    chosenNumber_ = rows_->at(row).number;
}

void PlayerFinderPanel::onPlayerChosen(int row) {
    if (row < 0 || row >= count())
        return;
    // The order matters: showChosenPlayer takes the row from the combo and the player from
    // chosenNumber_, and choose sets both.
    choose(row);
    showChosenPlayer();
    // The user works in this window: the finder takes the keyboard.
    if (!loading_)
        setFocus();
}

void PlayerFinderPanel::showChosenPlayer() {
    app_.guard(QStringLiteral("Draws Plist selChange Routine."), [&] {
        const int row = finder->currentIndex();
        if (count() == 0 || row < 0)
            return;
        const Table& players = app_.session.players();
        // A row of the finder is not a row of the players table, so the player is looked up by
        // number. When no record has it, the captions and the box text stay as they are.
        int playerRow = -1;
        for (int r = 0; r < players.rowCount() && playerRow < 0; ++r)
            if (players.toInt(r, PD::PlayerNumber) == chosenNumber_)
                playerRow = r;
        if (playerRow < 0)
            return;
        const auto places = PlayerFinderRules::entryPlaces(
            players, playerRow, app_.session.entryFees(), app_.session.events(), categories());
        eventsCaption->setText(PlayerFinderRules::eventsCaption(places));
        sheetsCaption->setText(PlayerFinderRules::sheetsCaption(places));
        const PlayerFinderRules::Row& r = rows_->at(row);
        // The box shows the whole name where the list's first column has the surname alone: given
        // "Ann" and surname "Lee" give "Ann  Lee". The mark is applied to the joined name, not to
        // the given name as in the list. This comes after choose, which changes the current row.
        finder->setBoxText(Namesakes::withMark(r.given + QStringLiteral("  ") + r.surname, r.mark));
    });
}
