#pragma once

#include "tournament/matches/CourtCalls.h"
#include "tournament/matches/KoBoxRules.h"
#include "tournament/store/KoBracket.h"

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <optional>

class App;
class CallMenu;
class CallPanel;
class DrawsWindow;
class ResultPanel;

// The mouse and keyboard work on the match boxes of the knock-out sheet in
// the draws window: a press calls a match to a court next or now, takes a call back,
// or opens the result panel of a match; a double-click takes a result back;
// dragging a box onto another changes the places of two entries. It owns the
// call menu, the call panel in the sheet and the result panel on the window.
//
// A double-click begins with a press: on a box whose result a double-click
// would take back, the left press waits the double-click time before it
// opens the result, and a double-click in that time takes its place.
//
// When the call or result panel closes, the keyboard is back on the box it
// was opened from.
//
// The match being called or scored is held here (its boxes and players, by
// number), never read back from the screen; the boxes of a match being
// called show the selection colour until the call is made or given up.
class KnockoutMatchBoxes : public QObject {
    Q_OBJECT
public:
    KnockoutMatchBoxes(App& app, DrawsWindow& window);

    CallMenu* callMenu = nullptr;
    CallPanel* callPanel = nullptr;
    ResultPanel* resultPanel = nullptr;
    // Runs a waiting left press once no double-click has come.
    QTimer pressTimer;

    // Handlers.
    // A mouse button went down on a box, or a key on the sheet's current
    // box did what the button does.
    void onBoxPressed(int index, Qt::MouseButton button, QPoint globalPos, bool byKeys = false);
    // A key on the sheet's current box did what a button does there; the
    // menu keys on a box that holds an entry work on the match the entry
    // plays in, from the box its winner goes into.
    void onBoxKeyPressed(int index, Qt::MouseButton button, QPoint globalPos);
    // A box was double-clicked: its result is taken back.
    void onBoxDoubleClicked(int index);
    // The double-click time has passed after a waiting left press.
    void onPressTimeout();
    // A box was dragged onto another: their entries change places.
    void onBoxDropped(int from, int to);
    // The call panel's buttons.
    void onCallPressed(bool printCard);
    void onCallCancelled();
    // The result panel's buttons.
    void onResultUpdate();
    void onResultCancelled();

    // Closes the call panel without calling its match; the boxes show their
    // own colours again. Nothing is written.
    void closeCallPanel();
    bool callPanelOpen() const;
    bool resultPanelOpen() const;

private:
    struct PendingResult {
        int event = 0;
        KoBracket::Match match;
        KoBoxRules::MatchState state = KoBoxRules::MatchState::NotOnCourt;
    };

    KoBoxRules::BoxState stateOf(int index) const;
    int shownEvent() const;
    bool knockoutShown() const;
    int sheetCode() const;

    void openResult(int index);
    // Each raises the call menu; raised by keys, with its first item
    // highlighted.
    void offerDeletion(int index, QPoint at, bool byKeys);
    void offerCall(int index, QPoint at, bool byKeys);
    void offerRoundRobinMenu(int index, QPoint at, bool byKeys);
    void openCallPanel(int winnerIndex, bool next);
    // Ends the call panel's work: closed, and the event shown again.
    void finishCall();
    void closeResultPanel();
    // The keyboard back on the sheet, on the box a panel was opened from.
    void giveKeyboardBack(int index);
    // The panels around the sheet, disabled while the result panel is open.
    void enableAround(bool on);
    // The two entries of a match as the panels show them.
    QString entryText(int event, int roundCode, int line) const;

    // Commits the result entered in the result panel as one action; true when
    // it did (a failure leaves the draw, the players and the courts as they
    // were).
    bool commitResult(const PendingResult& result);

    // Prints the match card of a call just made, naming the court by the
    // court list's item; a card that cannot be printed is told once and
    // leaves the call made.
    void printMatchCard(const CourtCalls::KoCall& call, const QString& courtItem);

    App& app_;
    DrawsWindow& window_;
    std::optional<CourtCalls::KoCall> pendingCall_;
    std::optional<PendingResult> pendingResult_;
    // A left press waiting to see whether it begins a double-click.
    struct PendingPress {
        int event = 0;
        int index = 0;
    };
    std::optional<PendingPress> pendingPress_;
};
