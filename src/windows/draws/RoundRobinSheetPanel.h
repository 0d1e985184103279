#pragma once

#include <QFrame>
#include <QPoint>
#include <QVariant>
#include <functional>

class App;
class GameSetBoxes;
class OrderOfPlayBoxes;
class QLabel;
class QLineEdit;
class RoundRobinGrid;
class SheetButtons;
struct RrSheetContent;
struct RrSheetStatus;

// The panel of one round-robin sheet (1 to 8) of the shown event: its
// titles, its game-set and tie-break boxes, its buttons, the score grid with
// the names, the order-of-play boxes and the matches still to play.
class RoundRobinSheetPanel : public QFrame {
    Q_OBJECT
public:
    // Width and height of a sheet, in twips.
    static constexpr int WidthTwips = 11835;
    static constexpr int HeightTwips = 8055;

    RoundRobinSheetPanel(App& app, int sheet, std::function<int()> shownEvent, QWidget* parent);

    int sheet() const { return sheet_; }

    // Empties the sheet: no match boxes, no names, no scores, no position
    // numbers.
    void clear();
    // Lays the sheet out for an event whose round format is `format`, with
    // `entries` entries (3 to 8; no match boxes for any other number), its
    // button offering "Show Sheet". The names and scores that follow are
    // written whole; the colours come with the colouring.
    void layOut(int event, const QString& eventName, const QVariant& format, int entries);
    // The names, scores and count-back totals of the sheet, and its games in
    // a set.
    void showContent(const RrSheetContent& content);
    // The colours of the positions and matches, and the matches to play.
    void showStatus(const RrSheetStatus& status);
    // Locked names can be neither typed over nor dragged.
    void lockNames(bool locked);
    bool namesLocked() const;

    // The sheet's title and event name as it shows them.
    QString titleText() const;
    QString eventNameText() const;
    // The name shown at a position (1 to 8).
    QString entryName(int position) const;
    // What the sheet's games box holds, and the rule of play a call panel
    // shows for a match of the sheet, whose round format is `format`.
    QString gameSetText() const;
    QString callRuleText(const QVariant& format) const;
    // The names of a match's two positions shown highlighted; (0, 0) none.
    void highlightNames(int first, int second);
    // The score cell of a position's games against a column's, and the
    // keyboard put into it as a click of the mouse would.
    QLineEdit* scoreCell(int position, int column) const;
    void focusScoreCell(int position, int column);
    // Asked as a score cell takes the focus, with how it came; it answers
    // whether the cell may keep it.
    void
    setScoreFocusCheck(std::function<bool(int position, int column, Qt::FocusReason reason)> check);

    QLabel* titleLabel = nullptr;
    QLabel* eventNameLabel = nullptr;
    QLabel* toPlayLabel = nullptr;
    QLabel* resultHelpLabel = nullptr;
    QLabel* scheduleHelpLabel = nullptr;
    GameSetBoxes* gameSet = nullptr;
    SheetButtons* buttons = nullptr;
    RoundRobinGrid* grid = nullptr;
    OrderOfPlayBoxes* orderOfPlay = nullptr;

signals:
    // An order-of-play box was pressed (its match number, the button, where
    // on the screen, whether by a key).
    void orderOfPlayPressed(int k, Qt::MouseButton button, QPoint globalPos, bool byKeys);
    // A name was dragged from a position and let go at a point of the screen.
    void nameDropped(int position, QPoint globalPos);
    // A score was typed into a cell, its typing ended (Enter, or the cell
    // left).
    void scoreTyped(int position, int column);
    // A character was typed into a cell of games that takes no score
    // (`position` 0: the count-back of a column).
    void typedWhereNoScoreGoes(int position, int column);
    // The buttons that work on the sheet's entries and scores:
    // "Cancel Result Entry", "Add Player/Entry", "Print this Sheet" and
    // "Delete Player/Entry".
    void cancelResultClicked();
    void addEntryClicked();
    void printClicked();
    void deleteEntryClicked();

private:
    void showToPlay(int matches);

    int sheet_;
};
