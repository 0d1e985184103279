/*
 * Runs the game-set and tie-break boxes of one sheet: places them, shows their numbers and stores
 * what is typed. Typing passes through three steps: textEdited raises typed_, the next key release
 * caught by eventFilter stores the number in onKeyReleased, and losing the focus lets onFocusLost
 * tidy the display without storing. typingStart_ holds the value from before the typing, so that a
 * refused entry can be undone. sheet_ decides between the knock-out and round-robin variants, and
 * shownEvent_ is asked afresh at each use, so the boxes keep no event number that could go stale.
 */
#include "windows/draws/GameSetBoxes.h"

#include "platform/Units.h"
#include "shell/App.h"
#include "tournament/draws/GameSet.h"
#include "tournament/draws/RrSheetGeometry.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/FormLayout.h"
#include "ui/RefusedValue.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

using namespace FormLayout;

namespace {
// The knock-out draw's boxes on the game-set panel, in twips.
const TwipRect KoGameSetBox{120, 780, 375, 315};
const TwipRect KoTieBreakBox{1320, 1260, 375, 315};
constexpr int CaptionGap = 100;

// A caption that sizes itself to its text, in twips.
TwipRect sizeOf(QLabel* caption) {
    // The size must follow the present text before it is read. Widgets measure in pixels, so it is
    // turned back into twips, the unit of the boxes' places.
    caption->adjustSize();
    return {0, 0, Units::pixelsToTwips(caption->width()), Units::pixelsToTwips(caption->height())};
}

// Top of a caption of this height centred on a box.
int centredTop(const TwipRect& box, int height) {
    // For the knock-out tie-break box, top 1260 and height 315, a caption 195 high gets 1260 +
    // (315 - 195) / 2 = 1320.
    return box.top + (box.height - height) / 2;
}
} // namespace

GameSetBoxes::GameSetBoxes(App& app, int sheet, std::function<int()> shownEvent, QWidget* parent)
    : QObject(parent), app_(app), sheet_(sheet), shownEvent_(std::move(shownEvent)) {
    const TwipRect games = knockout() ? KoGameSetBox : RrSheet::gameSetBox();
    const TwipRect tieBreak = knockout() ? KoTieBreakBox : RrSheet::tieBreakBox();
    gameSetBox = edit(parent, games.left, games.top, games.width);
    // The captions start at 0, 0 because their places depend on their measured texts;
    // placeCaptions moves them below.
    gameSetCaption = label(parent, QStringLiteral("Game Set"), 0, 0, 1200);
    tieBreakCaption =
        label(parent, knockout() ? QStringLiteral("Tie Break @ ") : RrSheet::tieBreakCaption(0), 0,
              0, 1320);
    tieBreakBox = edit(parent, tieBreak.left, tieBreak.top, tieBreak.width,
                       QStringLiteral("The number of games when the tiebreak starts."));
    allCaption =
        label(parent, knockout() ? QStringLiteral("ALL") : RrSheet::allCaption(), 0, 0, 600);
    if (knockout())
        gameSetBox->setToolTip(
            QStringLiteral("This can be changed for each individual sheet by entering in a "
                           "number between 1 and 20. 0 = default."));
    placeCaptions();
    gameSetBox->installEventFilter(this);
    // Only the director's typing changes what the box holds for the file:
    // the program's own showing of a number does not count.
    connect(gameSetBox, &QLineEdit::textEdited, this, [this] { typed_ = true; });
}

bool GameSetBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gameSetBox) {
        // A key that typed nothing (Tab arriving, an arrow) stores nothing: a
        // sheet or draw keeps following the event's default until a number
        // is typed for it.
        if (event->type() == QEvent::KeyRelease && typed_)
            onKeyReleased();
        else if (event->type() == QEvent::FocusOut)
            onFocusLost();
    }
    // The events are only watched: the base class answers false, so the box still handles them
    // itself.
    return QObject::eventFilter(watched, event);
}

// Must run again after a caption's text changes or the tie-break box is shown or hidden. It asks
// isHidden(), which gives the box's own setting even while its panel is not on the screen.
void GameSetBoxes::placeCaptions() {
    const TwipRect games = knockout() ? KoGameSetBox : RrSheet::gameSetBox();
    const TwipRect tieBreak = knockout() ? KoTieBreakBox : RrSheet::tieBreakBox();
    const TwipRect g = sizeOf(gameSetCaption);
    const TwipRect t = sizeOf(tieBreakCaption);
    const TwipRect a = sizeOf(allCaption);
    if (knockout()) {
        place(gameSetCaption,
              {games.right() + CaptionGap, centredTop(games, g.height), g.width, g.height});
        // Grows leftwards from the box: a caption 900 twips wide starts at 1320 - 900 - 100 = 320.
        place(tieBreakCaption, {tieBreak.left - t.width - CaptionGap,
                                centredTop(tieBreak, t.height), t.width, t.height});
        place(allCaption,
              {tieBreak.right() + CaptionGap, centredTop(tieBreak, a.height), a.width, a.height});
        return;
    }
    place(gameSetCaption, RrSheet::gameSetCaptionPlace(g.width, g.height));
    // "No Tie Break" stands where the tie-break caption stood.
    if (!tieBreakBox->isHidden())
        place(tieBreakCaption, RrSheet::tieBreakCaptionPlace(t.width, t.height));
    else
        tieBreakCaption->resize(tieBreakCaption->sizeHint());
    place(allCaption, RrSheet::allCaptionPlace(a.width, a.height));
}

// Ends any typing under way, so the next typed key reads the stored value afresh. setText does not
// emit textEdited, so typed_ stays false.
void GameSetBoxes::showGames(int games) {
    typingStart_.reset();
    typed_ = false;
    gameSetBox->setText(QString::number(games));
    tieBreakBox->setText(QString::number(GameSet::tieBreakOf(games)));
}

std::optional<int> GameSetBoxes::defaultGames() const {
    const int event = shownEvent_();
    // Event 0 means that none is shown and has no row, so the range is checked before eventRow is
    // asked.
    if (event < 1 || event > Rows::MaxEvents)
        return std::nullopt;
    return GameSet::defaultGames(
        app_.session.entryFees().value(Rows::eventRow(event), EF::EventRoundFormat));
}

bool GameSetBoxes::showDefaultGames() {
    const std::optional<int> games = defaultGames();
    if (!games)
        return false;
    showGames(*games);
    return true;
}

void GameSetBoxes::showStored(const QVariant& stored) {
    if (const std::optional<int> own = GameSet::storedGames(stored))
        showGames(*own);
    else if (!showDefaultGames()) {
        // showGames was not reached on this path, so the typing mark is dropped here.
        typed_ = false;
        gameSetBox->clear();
    }
}

// The tie-break box is shown or hidden before showCaption, because placeCaptions goes by that
// setting. On the knock-out draw only the set's caption changes.
void GameSetBoxes::showFormat(const QVariant& format) {
    if (!knockout()) {
        const bool tieBreakPlayed = RrSheet::tieBreakShown(format);
        tieBreakCaption->setText(RrSheet::tieBreakCaption(format));
        tieBreakBox->setVisible(tieBreakPlayed);
        allCaption->setVisible(tieBreakPlayed);
    }
    showCaption(knockout() ? GameSet::koCaption(format) : GameSet::rrCaption(format));
}

void GameSetBoxes::showCaption(const QString& caption) {
    gameSetCaption->setText(caption);
    placeCaptions();
}

QString GameSetBoxes::gamesText() const {
    return gameSetBox->text();
}

// Built from the texts now on the screen, not from the store, so the boxes must already show the
// sheet the match belongs to.
QString GameSetBoxes::callRuleText(const QVariant& format) const {
    return GameSet::callRuleText(format, gameSetBox->text(), gameSetCaption->text(),
                                 tieBreakCaption->text(), tieBreakBox->text());
}

void GameSetBoxes::onKeyReleased() {
    const QString routine = knockout() ? QStringLiteral("Draws GSetKo KeyUp Routine.")
                                       : QStringLiteral("Draws GSet KetUp Routine.");
    bool refused = false;
    // Cleared before the guarded work, so that a later key that types nothing stores nothing,
    // however this one ends.
    typed_ = false;
    app_.guard(routine, [&] {
        const int event = shownEvent_();
        if (event < 1 || event > Rows::MaxEvents)
            return;
        Table& events = app_.session.events();
        // Read once per typing, or again when the shown event has changed. With 6 stored, typing
        // "2" stores 2 and "25" is then refused: 6 comes back, not 2.
        if (!typingStart_ || typingStart_->event != event)
            typingStart_ = TypingStart{event, GameSet::stored(events, event, sheet_)};
        const GameSet::Typed typed = GameSet::typed(gameSetBox->text(), defaultGames());
        if (typed.refused) {
            // The number stored before the typing began, not one typed on
            // the way, stays.
            GameSet::store(events, event, sheet_, typingStart_->stored);
            // A copy, because showStored can reset typingStart_ through showGames. The start is
            // then set again, so that further typing still falls back on the same value.
            const QVariant stored = typingStart_->stored;
            showStored(stored);
            typingStart_ = TypingStart{event, stored};
            refused = true;
            return;
        }
        GameSet::store(events, event, sheet_, typed.stored);
        if (typed.boxText)
            gameSetBox->setText(*typed.boxText);
        if (typed.tieBreak)
            tieBreakBox->setText(QString::number(*typed.tieBreak));
    });
    // The message waits until the guarded work is over and the box shows the restored number.
    if (refused)
        RefusedValue::refuse(
            gameSetBox, gameSetBox->text(), app_.dialogs(),
            {QStringLiteral("Not a Valid Number"),
             QStringLiteral("You must enter a number between 0 and 20 for the games in a set.\n"
                            "0 = the event's default.")});
}

void GameSetBoxes::onFocusLost() {
    const QString routine = knockout() ? QStringLiteral("Draws GSetKo Lost Focus Routine.")
                                       : QStringLiteral("Draws GSet LostFocus Routine.");
    // Outside the guard, so the typing ends even if the work below fails.
    typingStart_.reset();
    app_.guard(routine, [&] {
        // Changes only the display: when leaving gives nothing, both boxes keep their texts, and
        // the store is not written in either case.
        if (const auto shown = GameSet::leaving(gameSetBox->text(), defaultGames())) {
            gameSetBox->setText(shown->boxText);
            tieBreakBox->setText(QString::number(shown->tieBreak));
        }
    });
}
