#pragma once

#include <QObject>
#include <QVariant>
#include <functional>
#include <optional>

class App;
class QLabel;
class QLineEdit;
class QWidget;

// The game-set and tie-break boxes of a sheet: the games in a set of the
// sheet's matches and the games-all score at which the tie-break is played,
// one game less. Each round-robin sheet has a pair ("Game Set", "Tie Break @"
// n "All"), and so has the knock-out draw of an event, on the panel beside
// its sheet ("Tie Break @ " n "ALL"). Every key released in the game-set box
// that typed into it stores its number 0 to 20 for the sheet or draw at once
// (0 or nothing: the event's default); anything else is refused, and the
// number stored before the typing began comes back. A key that typed nothing
// (Tab arriving or passing through, an arrow) stores nothing, so that a
// sheet only passed through keeps following the event's default. A box left
// holding no number or 0 shows the event's default.
class GameSetBoxes : public QObject {
    Q_OBJECT
public:
    // The boxes of the knock-out draw, in place of a sheet number.
    static constexpr int KnockoutDraw = 0;

    // `sheet` is 1 to 8 for a round-robin sheet's boxes, placed on its panel,
    // or KnockoutDraw for the knock-out draw's, placed on the game-set panel.
    // `shownEvent` answers the event whose draw is shown (0 for none).
    GameSetBoxes(App& app, int sheet, std::function<int()> shownEvent, QWidget* parent);

    // Shows a number of games and its tie-break.
    void showGames(int games);
    // Shows the default games of the shown event; false when its round
    // format has none.
    bool showDefaultGames();
    // The captions of a round format: the set's kind beside the games box;
    // on a round-robin sheet the tie-break box and its captions only for the
    // formats that play one ("No Tie Break" for the others).
    void showFormat(const QVariant& format);
    // The caption beside the games box.
    void showCaption(const QString& caption);
    // What the games box holds.
    QString gamesText() const;
    // The rule of play a call panel shows for a match of these boxes' sheet
    // or draw, whose round format is `format`.
    QString callRuleText(const QVariant& format) const;

    // A key that typed into the game-set box was released.
    void onKeyReleased();
    // The game-set box lost the focus.
    void onFocusLost();

    QLineEdit* gameSetBox = nullptr;
    QLineEdit* tieBreakBox = nullptr;
    QLabel* gameSetCaption = nullptr;
    QLabel* tieBreakCaption = nullptr;
    QLabel* allCaption = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool knockout() const { return sheet_ == KnockoutDraw; }
    // The default games of the shown event's round format.
    std::optional<int> defaultGames() const;
    // Sizes the captions to their texts and puts them beside their boxes.
    void placeCaptions();
    // Shows what a stored value gives: its own number, or the default.
    void showStored(const QVariant& stored);

    App& app_;
    int sheet_;
    std::function<int()> shownEvent_;
    // What the sheet or draw held when the typing in the box began, by
    // event: a refused number brings it back. Forgotten when the box is left
    // or shows another value.
    struct TypingStart {
        int event = 0;
        QVariant stored;
    };
    std::optional<TypingStart> typingStart_;
    // The director typed into the box since its number was last stored or
    // shown.
    bool typed_ = false;
};
