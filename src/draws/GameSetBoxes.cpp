/*
 * Keeps one sheet's game-set box, its tie-break box and the events table in step. The event filter
 * passes key releases to onKeyReleased(), which reads the text by GameSetRules and stores the
 * games in the row of the shown event and this sheet, and passes loss of focus to onFocusLost(),
 * which fills in the default. The tie-break box is derived from the games and is not stored here.
 * The shown event is asked for at each use, so the same boxes serve whichever event is on show.
 */
#include "draws/GameSetBoxes.h"

#include "draws/GameSetRules.h"
#include "platform/Cell.h"
#include "platform/FormLayout.h"
#include "shell/App.h"
#include "shell/Fields.h"
#include "shell/Rows.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

using namespace FormLayout;

GameSetBoxes::GameSetBoxes(App& app, int sheet, std::function<int()> shownEvent,
                           QWidget* sheetPanel)
    : QObject(sheetPanel), app_(app), sheet_(sheet), shownEvent_(std::move(shownEvent)) {
    gameSetBox = edit(sheetPanel, 2040, 660, 375);
    gameSetCaption = label(sheetPanel, QStringLiteral("Game Set"), 2490, 660, 1200);
    tieBreakCaption = label(sheetPanel, QStringLiteral("Tie Break @"), 4920, 660, 1320);
    tieBreakCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tieBreakBox = edit(sheetPanel, 6300, 660, 375,
                       QStringLiteral("The number of games when the tiebreak starts."));
    allCaption = label(sheetPanel, QStringLiteral("All"), 6750, 660, 600);
    gameSetBox->installEventFilter(this);
}

bool GameSetBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gameSetBox) {
        if (event->type() == QEvent::KeyRelease)
            onKeyReleased();
        else if (event->type() == QEvent::FocusOut)
            onFocusLost();
    }
    // The base filter answers false, so the box still handles the key or focus change itself.
    return QObject::eventFilter(watched, event);
}

void GameSetBoxes::showGames(int games) {
    gameSetBox->setText(QString::number(games));
    // The tie-break comes at one game short of the set on both sides: 8 games show 7.
    tieBreakBox->setText(QString::number(games - 1));
}

bool GameSetBoxes::showDefaultGames() {
    const int event = shownEvent_();
    if (event < 1 || event > Rows::MaxEvents)
        return false;
    const int games = GameSetRules::defaultGames(
        app_.session.entryFees().toInt(Rows::eventRow(event), EF::EventRoundFormat, -1));
    // A round format outside 0 to 9 gives -1; both boxes then keep what they show.
    if (games < 0)
        return false;
    showGames(games);
    return true;
}

void GameSetBoxes::onKeyReleased() {
    app_.guard(QStringLiteral("Draws GSet KetUp Routine."), [&] {
        const int event = shownEvent_();
        // Checked before the row is worked out, since without a valid event there is no sheet row
        // to store in.
        if (event < 1 || event > Rows::MaxEvents)
            return;
        const int row = Rows::rrSheetRow(event, sheet_);
        Table& events = app_.session.events();
        const GameSetRules::Entry entry = GameSetRules::readEntry(gameSetBox->text());
        switch (entry.kind) {
        case GameSetRules::Entry::Kind::NotANumber:
            // Setting the text raises no key release, so rewriting the box does not call this
            // handler again.
            gameSetBox->setText(QString());
            events.set(row, EV::RrSheetGameSet, 0);
            return;
        case GameSetRules::Entry::Kind::OutOfRange:
            gameSetBox->setText(QStringLiteral("0"));
            events.set(row, EV::RrSheetGameSet, 0);
            return;
        case GameSetRules::Entry::Kind::Number:
            // A typed 0 is stored as 0 even though the default is then shown: with round format 2
            // the row holds 0 while the boxes read 10 and 9.
            events.set(row, EV::RrSheetGameSet, entry.games);
            if (entry.games != 0)
                tieBreakBox->setText(QString::number(entry.games - 1));
            else
                showDefaultGames();
            return;
        }
    });
}

void GameSetBoxes::onFocusLost() {
    app_.guard(QStringLiteral("Draws GSet LostFocus Routine."), [&] {
        double value = 0;
        // A number other than 0 is left as typed. Otherwise the default is only shown; the table
        // is not written here.
        if (Cell::parseNumber(gameSetBox->text(), &value) && value != 0)
            return;
        showDefaultGames();
    });
}
