#pragma once

#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/StatusColours.h"
#include "ui/TextFit.h"

#include <QFont>
#include <QLine>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <array>
#include <set>
#include <vector>

struct KoSheetContent;
struct KoSheetStatus;

// The knock-out sheet of the shown event, painted as one widget: a match box
// for every line of every round of the sheet and a score label above every
// box after the sheet's first round, each at the place the sheet's layout
// gives it (converted to pixels once, when the sheet is laid out). Each box
// keeps what it shows and what it stands for: its text, its tooltip, the
// numbers of its player and partner, and the status its colours show. Every
// text fits its box as on paper (TextFit); a score label reaches no further
// than its box's right edge, so that it never covers the next round. The
// widget is never smaller than the sheet; the draw area's scrolling view
// grows it to fill the view when the sheet is smaller.
//
// The sheet takes the keyboard by Tab or a click. One box is its current
// box (the last one pressed, or moved to by the arrow keys), framed while
// the sheet has the keyboard: Enter or Space there does what a left press
// does, the menu key or Shift+F10 what a right press does, and Delete what
// a double-click does.
class KnockoutSheetView : public QWidget {
    Q_OBJECT
public:
    struct Box {
        int index = 0; // box index (round code × 100 + line)
        QRect rect;    // in pixels
        QString text;
        QString toolTip;
        int player = 0; // 0 when the box holds no entry
        int partner = 0;
        int pointSize = 10;
        // The text as it fits inside the box's frame.
        TextFit::Fitted fitted;
        bool courtMark = false;
        DrawStatus status = DrawStatus::Normal;
        bool readOnly = false;
        // The tooltip the filling gave, which stands where the colouring
        // gives none.
        QString filledToolTip;
    };
    struct Label {
        int index = 0; // the index of the box under it
        QRect rect;    // in pixels; its width follows the caption
        int pointSize = 8;
        QString caption;
        // The caption as it fits: from the label's place to the right edge
        // of its box or, where it fits there at no size, from the box's left
        // edge.
        TextFit::Fitted fitted;
        QString toolTip;
    };

    explicit KnockoutSheetView(QWidget* parent = nullptr);

    // Lays out a sheet: every box empty in the normal colours, every label
    // with its laid-out caption.
    void layOut(const KoSheetGeometry& sheet);
    // Removes the sheet; the view takes the size of an empty sheet.
    void clear();
    const KoSheetGeometry& geometry() const { return sheet_; }
    // Lines of the sheet laid out (64 to 2); 0 when none.
    int lines() const { return sheet_.lines; }

    // Writes what the boxes and the labels after the first round show.
    void showContent(const KoSheetContent& content);
    // Colours the boxes; a box the colouring gives no tooltip shows the one
    // the filling gave it.
    void showStatus(const KoSheetStatus& status);

    const std::vector<Box>& boxes() const { return boxes_; }
    const std::vector<Label>& labels() const { return labels_; }
    // The box or label of an index; null when the sheet has none.
    const Box* box(int index) const;
    const Label* label(int index) const;
    // The box or label under a point of the view; -1 when none.
    int boxAt(const QPoint& at) const;
    int labelAt(const QPoint& at) const;
    // The sheet's size in pixels (its scrolling area).
    QSize sheetSize() const;

    // Boxes shown in the selection colour over the colour of their status
    // (the boxes of a match being called to a court), until the selection is
    // cleared; laying out or clearing the sheet clears it too.
    void select(const std::set<int>& indexes);
    void clearSelection();
    const std::set<int>& selection() const { return selected_; }

    // The box the keyboard works on; -1 when none.
    int currentBox() const { return current_; }
    // Makes a box of the sheet the current one and scrolls it into view.
    void setCurrentBox(int index);
    // Where the keyboard works on the sheet (Qt::ImCursorRectangle): the
    // current box with the score label above it, which the views round the
    // sheet bring into sight rather than the whole sheet.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // A mouse button went down on a box (its index; the point on the screen).
    void boxPressed(int index, Qt::MouseButton button, QPoint globalPos);
    // The left button was double-clicked on a box.
    void boxDoubleClicked(int index);
    // A box was dragged with the left button and let go over a box (maybe
    // the same one).
    void boxDropped(int from, int to);
    // A key did on the current box what a press of the button does (the
    // centre of the box on the screen).
    void boxKeyPressed(int index, Qt::MouseButton button, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The box the arrow key leads to from the current one; -1 when none.
    int boxToward(int key) const;
    void fitBox(Box& box) const;
    void fitLabel(Label& label, QRect place) const;
    void sizeToSheet();
    void buildBracket();

    KoSheetGeometry sheet_;
    // The lines that join the two boxes of each match to its winner's box.
    std::vector<QLine> bracket_;
    std::vector<Box> boxes_;
    std::vector<Label> labels_;
    std::set<int> selected_;
    // The box a left press went down on (-1 none), where, and whether the
    // pointer has since moved far enough to drag it.
    int dragFrom_ = -1;
    QPoint pressedAt_;
    bool dragging_ = false;
    int current_ = -1;
};
