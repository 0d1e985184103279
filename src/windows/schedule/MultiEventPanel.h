#pragma once

#include "tournament/schedule/MultiEventPlayers.h"

#include <QWidget>
#include <vector>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// The list of players in several events that a compile separating them
// shows before it goes on: the players with their codes, the buttons to
// compile or cancel, and the notes above. A click on a code, or Space or
// Enter on the current one, marks every code of the same event or sheet.
// Shown, it takes the keyboard on the list's first row; hidden, it gives it
// back to the control it took it from (COMPILE).
class MultiEventPanel : public QWidget {
    Q_OBJECT
public:
    explicit MultiEventPanel(QWidget* parent = nullptr);

    // The players listed, one a row, and the empty working row below.
    void showRows(const std::vector<MultiEventPlayers::Row>& rows);
    // The first row's first code becomes the current cell and takes the
    // keyboard, from the control that has it in the window.
    void takeKeyboard();
    // The code of a grid cell (rows from 0, code columns 2 to 7).
    QString codeAt(int row, int column) const;
    // Marks the codes of the clicked cell's event or sheet; any other click
    // only clears the marks.
    void onCellClicked(int row, int column);
    bool isMarked(int row, int column) const;

    QPushButton* closeAndCompileButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPlainTextEdit* hintText = nullptr;
    QPlainTextEdit* noteText = nullptr;
    QTableWidget* grid = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
