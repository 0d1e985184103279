#pragma once

#include "tournament/draws/EventFilters.h"
#include "tournament/matches/PlayerFinderRules.h"

#include <QFrame>
#include <QSet>
#include <QStringList>
#include <functional>
#include <vector>

class App;
class DropCombo;
class QLabel;
class QPushButton;
class PlayerFinderModel;

// The player finder: the players who are checked in, free and still in an
// event the window's filters show, each with the time since the last match
// ("Find Player,  Listed in Time From Last match"); the events and the
// round-robin sheets of the player chosen; and the button that previews the
// list. Players are told apart by their numbers.
class PlayerFinderPanel : public QFrame {
    Q_OBJECT
public:
    // Takes the keyboard on a choice unless the window's loading flag is set.
    PlayerFinderPanel(App& app, const bool& loading, QWidget* parent);

    // The window's ticked category boxes.
    std::function<EventFilters::Categories()> categories;

    // Builds the list again from the database and chooses the player chosen
    // before when still listed (else the row where that player stood, or the
    // last row), then shows that player's events; a file without players
    // lists nobody. The keyboard focus stays where it is: a refill runs for
    // actions of other windows too. A match time that is no time of day
    // leaves that player's time blank, and is told once, not at every
    // refill; the refill's other work stands. False when the players could
    // not be read.
    bool refill();
    // Shows the events and sheets of the player chosen in the list.
    void showChosenPlayer();

    int count() const;
    // The columns of a row: surname, given name, time, number.
    QStringList row(int index) const;
    // The number of the player chosen; 0 when none.
    int chosenNumber() const { return chosenNumber_; }
    int chosenRow() const;

    QLabel* heading = nullptr;
    DropCombo* finder = nullptr;
    QPushButton* previewButton = nullptr;
    QLabel* eventsCaption = nullptr;
    QLabel* sheetsCaption = nullptr;

signals:
    void previewPressed();

private:
    // The user chose a row: its player is shown and the finder takes the
    // keyboard.
    void onPlayerChosen(int row);
    void choose(int row);

    App& app_;
    const bool& loading_;
    // The rows as the rules gave them, in list order.
    PlayerFinderModel* rows_ = nullptr;
    int chosenNumber_ = 0;
    int chosenRow_ = 0;
    // The unreadable match times told already ("number:text").
    QSet<QString> toldTimes_;
};
