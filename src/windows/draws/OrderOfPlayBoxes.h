#pragma once

#include "tournament/draws/RrSheetStatus.h"

#include <QObject>
#include <QPoint>
#include <array>
#include <optional>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QWidget;

// The order-of-play boxes of one round-robin sheet: box k (1 to 28) shows
// match k of the sheet's order of play ("1 v 2") in the colour of its state.
// Only the boxes of the sheet's matches are shown. A mouse button pressed on
// a box is reported, and so is a key that does what a press does (Enter or
// Space the left button, the menu key or Shift+F10 the right); the box
// takes the keyboard by Tab, never from a press, and takes no press itself.
class OrderOfPlayBoxes : public QObject {
    Q_OBJECT
public:
    static constexpr int Count = 28;

    explicit OrderOfPlayBoxes(QWidget* sheetPanel);

    // Box k, 1 to 28, in the colours of its match.
    QLineEdit* box(int k);

    // Hides every box and gives them the normal text colour.
    void clear();
    // Shows the matches of a sheet of `entries` (3 to 8; none for any other
    // number); their colours and tooltips come with the colouring.
    void showOrder(int entries);
    // Colours match k by looks[k - 1].
    void showLooks(const std::vector<CellLook>& looks);
    // Whether the next sheet lies over the boxes, so that none of them can
    // be seen: their colours and tooltips then wait until the sheet is
    // uncovered or a box is asked for.
    void setCovered(bool covered);

signals:
    // A mouse button went down on box k (the point on the screen), or a key
    // that stands for it was pressed there (`byKeys`).
    void boxPressed(int k, Qt::MouseButton button, QPoint globalPos, bool byKeys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reports a key on a box that stands for a press; true when it did.
    bool keyPressed(QLineEdit* box, QKeyEvent* event);
    // Colours and tooltips of the boxes; those waiting while the boxes were
    // covered.
    void applyLooks(const std::vector<CellLook>& looks);
    void showWaitingLooks();

    std::array<QLineEdit*, Count> boxes_{};
    bool covered_ = false;
    std::optional<std::vector<CellLook>> waitingLooks_;
};
