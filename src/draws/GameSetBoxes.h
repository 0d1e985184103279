#pragma once

#include <QObject>
#include <functional>

class App;
class QLabel;
class QLineEdit;
class QWidget;

// The game-set and tie-break boxes of one round-robin sheet: the games in a
// set of the sheet's matches ("Game Set") and the games-all score at which
// the tie-break is played ("Tie Break @" n "All"). Every key released in
// the game-set box stores its number for the sheet at once (0, the event's
// default, for anything that is not 0 to 20); a box left holding no number
// or 0 shows the event's default.
class GameSetBoxes : public QObject {
    Q_OBJECT
public:
    // `shownEvent` answers the event whose sheets are shown (0 for none).
    GameSetBoxes(App& app, int sheet, std::function<int()> shownEvent, QWidget* sheetPanel);

    // Shows a number of games and its tie-break.
    void showGames(int games);
    // Shows the default games of the shown event; false when its round
    // format has none.
    bool showDefaultGames();

    // A key was released in the game-set box.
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
    App& app_;
    int sheet_;
    std::function<int()> shownEvent_;
};
