#pragma once

#include "tournament/draws/RrScores.h"
#include "tournament/matches/RrCalls.h"

#include <QObject>
#include <QTimer>
#include <optional>

class App;
class DrawsWindow;
class QLineEdit;
class QWidget;
class RoundRobinSheetPanel;

// The typing of round-robin scores in the draws window. A score cell of two
// positions that hold entries, taking the focus, opens the score entry of
// its match: the match's two cells turn light grey and, 3 seconds later,
// flash every half second until both hold a score (or, left both empty,
// for 5 seconds more); while it is open no cell of another match keeps the
// focus: a click there is refused and told, while Tab lets go of a match with
// no score typed yet, and passes over the other matches' cells once one of
// its scores is stored, so that the keyboard moves along the cells and meets
// no box. The entry is over once both scores are stored. Each score typed is
// taken when its typing ends, checked by the event's match format and the
// sheet's games in a set: a refused one is told and changes nothing; one
// that passes may fill the other cell (the "Auto result" option) and is
// stored with the sheet's totals; a complete pair records the match's
// result, asking first, where that option is ticked, for a match that was
// neither called to a court nor played. A character typed into a cell of
// games that takes no score is told about too. A sheet's "Cancel Result
// Entry" takes its chosen match's scores and result back. While the entry
// is open the director stays on its sheet: the bar, the sheet's panels,
// "Show Sheet" and another event are refused alike; where the window goes
// all the same (the end of the run), half a score goes with the entry.
//
// The chosen match is held here by its sheet and cells; what the cells show
// is always read back from the stored sheet after each change.
class RoundRobinScoreEntry : public QObject {
    Q_OBJECT
public:
    RoundRobinScoreEntry(App& app, DrawsWindow& window);

    // Whether a score entry is open (its cells flash).
    bool pending() const { return flashTimer.isActive(); }
    // Ends the entry and forgets the chosen match.
    void forget();
    // While an entry is open its match keeps the director on its sheet:
    // every way off it (the bar, a sheet's panels and "Show Sheet", another
    // event) is refused, told once ("No Score"), and the keyboard goes back
    // into the cell of the score still to type. True when refused.
    bool refusesLeaving();
    // The director leaves the sheet all the same (the window goes with the
    // run or the file, or another event is shown): the entry ends, and half
    // a score of its match goes with it, as "Cancel Result Entry" takes it.
    void leave();

    // Handlers.
    // A cell of a sheet's grid takes the focus (by a click, Tab or Shift+Tab
    // as `reason` says); false when it is refused or passed over.
    bool onCellFocused(int sheet, int position, int column, Qt::FocusReason reason);
    // A score was typed into a cell and its typing ended (Enter, or the
    // cell left): it is taken then, so that a box it raises (a refusal, the
    // question before a result) comes after the key that ends the typing,
    // which never answers it unread, and a digit typed on does not leave
    // the one before it stored.
    void onScoreTyped(int sheet, int position, int column);
    // Enter ended the typing of a score: while the match waits for its
    // other score, the keyboard moves on to the match's other cell.
    void onScoreEntered(int sheet, int position, int column);
    // A character typed into a cell of games that takes no score
    // (`position` 0: a count-back); it is told why.
    void onTypedWhereNoScoreGoes(int sheet, int position, int column);
    // A sheet's "Cancel Result Entry".
    void onCancelResultPressed(int sheet);
    // Any button of a sheet: for half a second no cell is filled by itself.
    void onSheetButtonPressed();
    void onFlashTick();
    void onStopTick();
    void onHoldOver();

    // The flashing of the chosen cells, the stop of an entry left empty, and
    // the half-second hold after a sheet button.
    QTimer flashTimer;
    QTimer stopTimer;
    QTimer holdTimer;

    // The chosen match: the cell through which it was chosen, on its sheet.
    struct Chosen {
        int sheet = 0;
        RrScores::ScoreCell cell;
    };
    const std::optional<Chosen>& chosen() const { return chosen_; }

protected:
    // Tab leaving the chosen match's cells with no score typed lets go of it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach(RoundRobinSheetPanel* sheet);
    QLineEdit* cellOf(int sheet, RrScores::ScoreCell cell) const;
    // Whether positions `a` and `b` of the sheet both hold an entry.
    bool bothEntered(int sheet, int a, int b) const;
    // Whether a cell is one of the chosen match's two.
    bool inChosenPair(int sheet, RrScores::ScoreCell cell) const;
    // Whether a score of the chosen match is stored.
    bool chosenHoldsAScore() const;
    // The control Tab (or Shift+Tab) takes the keyboard to from `from` while
    // an entry holds a score: the next in the window that takes Tab, other
    // than a cell of another match or a control a panel hides; null when
    // there is none.
    QWidget* nextTabStop(QWidget* from, bool forward) const;
    RrCalls::RrMatch matchOf(int sheet, RrScores::ScoreCell cell) const;
    // Gives the chosen pair of cells the highlight or the normal colour.
    void colourPair(bool highlighted);
    void openEntry();
    void closeEntry();
    // What a score typed into a cell comes to, before anything is written;
    // none when there is nothing to take (the cell holds what is stored, or
    // a position of its match holds no entry).
    struct Judged {
        QString typed; // the score as stored ("" for a refused text)
        QString other; // the other cell's score, filled where it is filled
        RrScores::Verdict verdict;
        RrCalls::RrMatch match;
        bool complete = false; // both cells hold a score
        bool asks = false;     // ... of a match neither called nor played, asked about
    };
    std::optional<Judged> judge(int sheet, RrScores::ScoreCell cell, const QString& typed) const;
    // Takes the score typed into a cell.
    void take(int sheet, RrScores::ScoreCell cell, const QString& typed);
    // Asks before a result for a match neither called nor played; true to go on.
    bool confirmedUnscheduled();
    // Shows what the sheets hold after a change.
    void showChange();

    App& app_;
    DrawsWindow& window_;
    std::optional<Chosen> chosen_;
    bool holding_ = false;
    // Set while a typed score is taken: what its questions and messages
    // make the cells do meanwhile (the focus leaving a cell) is no typing.
    bool taking_ = false;
};
