#pragma once

#include "tournament/matches/RrCalls.h"
#include "tournament/matches/RrEntryMoves.h"

#include <QObject>
#include <QPoint>
#include <optional>

class App;
class CallMenu;
class CallPanel;
class DrawsWindow;
class RoundRobinSheetPanel;

// The mouse and keyboard work on the round-robin sheets of the draws window: a left press
// on a match's order-of-play box puts the keyboard into the match's score
// cell; a right press raises the call menu, which calls the match to a court
// next or now on the call panel in its sheet, or takes its call off again;
// dragging a name onto another changes the places of two entries. It owns
// the call menu and the call panel.
//
// The match being called is held here (its sheet and positions), never read
// back from the screen; its two names stand out until the call is made or
// given up; then the keyboard is back on the order-of-play box the call
// began on.
class RoundRobinMatchBoxes : public QObject {
    Q_OBJECT
public:
    RoundRobinMatchBoxes(App& app, DrawsWindow& window);

    CallMenu* callMenu = nullptr;
    CallPanel* callPanel = nullptr;

    // Handlers.
    // A mouse button went down on match k's order-of-play box of a sheet.
    void onBoxPressed(int sheet, int k, Qt::MouseButton button, QPoint globalPos,
                      bool byKeys = false);
    // The name of a position was dragged and let go at a point of the screen.
    void onNameDropped(int sheet, int position, QPoint globalPos);
    // The call panel's buttons.
    void onCallPressed(bool printCard);
    void onCallCancelled();

    // Closes the call panel without calling its match; the names show their
    // normal colour again. Nothing is written.
    void closeCallPanel();
    bool callPanelOpen() const;

private:
    // Connects a sheet's order-of-play boxes and names when it is made.
    void attach(RoundRobinSheetPanel* sheet);
    // The match of box k of a sheet, as the stored sheet's order of play
    // names it; nothing for a box the sheet does not have.
    std::optional<RrCalls::RrMatch> matchOf(int sheet, int k) const;

    // Raised by keys, the menu has its first item highlighted.
    void offerMenu(const RrCalls::RrMatch& match, int k, QPoint at, bool byKeys);
    void openCallPanel(bool next);
    void takeOff(const RrCalls::RrMatch& match, CourtCalls::Slot slot);
    // Ends the call panel's work: closed, and the sheets shown again.
    void finishCall();

    // Prints the match card of a call just made, naming the court by the
    // court list's item; a card that cannot be printed is told once and
    // leaves the call made.
    void printMatchCard(const RrCalls::RrCall& call, const QString& courtItem);

    App& app_;
    DrawsWindow& window_;
    std::optional<RrCalls::RrCall> pendingCall_;
    // The order-of-play box (1 to 28) of the sheet the call panel was
    // opened from.
    int callFrom_ = 1;
};
