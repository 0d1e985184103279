#pragma once

#include "tournament/draws/RrScores.h"
#include "tournament/draws/RrSheetGeometry.h"
#include "tournament/store/Rows.h"

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;
struct CellLook;
struct RrSheetContent;

// The score grid of one round-robin sheet: the header row, the name of the
// entry in each position, the score cells (column 1 the position's number,
// coloured by its entry's state; columns 2 to 9 the games won against each
// other position; column 10 the total) and the count-back row under it.
// The score cells of two positions that both hold an entry take two
// characters (what is no number of games is refused when it is taken) and
// are the grid's only stops of Tab; every other cell takes no typing, and
// the keyboard only by a click, and a character typed into one of the
// cells of games (the totals, the count-back, the cells of no match) is
// told about. A cell that takes the keyboard as a choice takes its value
// whole: what is typed next replaces it (never "56" typed over a 5). The
// names can be dragged onto
// another position's name while they are not locked. The header and the
// count-back captions never change.
class RoundRobinGrid : public QObject {
    Q_OBJECT
public:
    RoundRobinGrid(int sheet, QWidget* sheetPanel);

    int sheet() const { return sheet_; }

    // Empties the names, every cell of the grid (the positions' numbers too)
    // and the count-back totals, and gives the position cells their normal
    // colours.
    void clear();
    // Writes each position's number into its cell.
    void showPositionNumbers();
    // Names, scores and count-back totals; the score cells of the positions
    // that hold an entry take typing. Each name fits its cell as on paper
    // (TextFit): in a smaller font, or broken between words, where it must.
    void showContent(const RrSheetContent& content);
    // The position cells' colours and tooltips, for positions 1 to
    // `entries`; the others show no status.
    void showPositions(const std::array<CellLook, Rows::RrPositions>& looks, int entries);
    // Locked names can be neither typed over nor dragged to another place.
    void lockNames(bool locked);
    bool namesLocked() const { return namesLocked_; }
    // The names of the two positions of a match stand out; the others show
    // their normal colour. Position 0 marks none.
    void highlightNames(int first, int second);

    QLineEdit* headerCell(int k) const { return header_[static_cast<size_t>(k - 1)]; }
    QLabel* nameCell(int position) const { return names_[static_cast<size_t>(position - 1)]; }
    // The name shown at a position, whole: its cell may show it broken into
    // more lines to fit.
    const QString& name(int position) const {
        return shownNames_[static_cast<size_t>(position - 1)];
    }
    // Columns 1 to 10.
    QLineEdit* scoreCell(int position, int column) const {
        return scores_[static_cast<size_t>(position - 1)][static_cast<size_t>(column - 1)];
    }
    QLineEdit* countBackCell(int k) const { return countBack_[static_cast<size_t>(k - 1)]; }
    // The cell (columns 1 to 10) that an object is, if it is one.
    std::optional<RrScores::ScoreCell> cellAt(const QObject* o) const;

    // Asked when a cell of the grid (columns 1 to 10) takes the keyboard
    // focus as a choice (not when the keyboard comes back to it with its
    // window or frame), with how it came (a click, Tab, Shift+Tab): false
    // refuses it, and the cell does not take it. A cell that takes it has
    // its value selected: at once where the keyboard came by a key or by
    // chooseCell(), once the press has placed the caret where it came by a
    // click on the cell.
    std::function<bool(int position, int column, Qt::FocusReason reason)> focusTaken;
    // Gives a cell the keyboard as a click on it does (its value selected at
    // once: no press on the cell follows); a cell that holds it already is
    // chosen again.
    void chooseCell(int position, int column);

signals:
    // The typing of a score cell's text ended: Enter, or the cell left.
    void scoreTyped(int position, int column);
    // The typing ended by Enter, once its score has been taken (scoreTyped).
    void scoreEntered(int position, int column);
    // A position's name was dragged and let go at a point of the screen.
    void nameDropped(int position, QPoint globalPos);
    // A character was typed into a cell of games that takes no score: a
    // score cell of no match, a total (column 10), or the count-back of a
    // column (`position` 0).
    void typedWhereNoScoreGoes(int position, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The position of a name cell, 0 when the object is none.
    int positionOfName(const QObject* o) const;
    bool nameEvent(int position, QEvent* event);
    // A key typed into a cell of games that takes no typing is told about
    // and goes no further.
    bool fixedCellKey(QObject* watched, QEvent* event);
    // Selects the value of a cell that took the keyboard as a choice, so
    // that typing replaces it.
    void takeWhole(QLineEdit* cell, Qt::FocusReason reason);

    void showName(int position, const QString& name);

    int sheet_;
    bool namesLocked_ = false;
    // The names' own font.
    QFont nameFont_;
    std::array<QLineEdit*, RrSheet::Columns> header_{};
    std::array<QLabel*, Rows::RrPositions> names_{};
    std::array<QString, Rows::RrPositions> shownNames_{};
    std::array<std::array<QLineEdit*, RrSheet::Columns>, Rows::RrPositions> scores_{};
    std::array<QLineEdit*, RrSheet::Columns> countBack_{};
    // The name a left press went down on (0 none), where, and whether the
    // pointer has since moved far enough to drag it.
    // The cell that last took the keyboard, as asked of focusTaken.
    QPointer<QLineEdit> lastFocused_;
    // The cell whose typing Enter is ending.
    QLineEdit* entering_ = nullptr;
    // The cell a press of the mouse gave the keyboard: its value is selected
    // at the release, the press having placed the caret.
    QPointer<QLineEdit> selectAtRelease_;
    // Set while chooseCell() gives a cell the keyboard.
    bool choosing_ = false;
    int dragFrom_ = 0;
    QPoint pressedAt_;
    bool dragging_ = false;
};
