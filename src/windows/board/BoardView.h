#pragma once

#include "tournament/board/BoardContent.h"

#include <QRect>
#include <QStaticText>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

// The all-events board's miniatures, painted as one widget: every event's
// panel with its label, the round-robin sheets with their labels and match
// boxes, and the knock-out boxes, each at the place the board's layout gives
// it (converted to pixels once, when the board is shown). The element under
// the pointer gives the tooltip and answers the double-click. The keys move
// a current element, an event's panel or a round-robin sheet, framed while
// the board has the keyboard and told by its label's hover text as the
// pointer tells it; Enter on it does what a double-click on it does, on a
// sheet what a double-click on one of its match boxes does.
class BoardView : public QWidget {
    Q_OBJECT
public:
    enum class Kind { None, Panel, EventLabel, Sheet, SheetLabel, Match, KoBox };
    // An element of the board: its kind and what it stands for.
    struct Hit {
        Kind kind = Kind::None;
        int event = 0;
        int sheet = 0; // a sheet, its label or a match box
        int match = 0; // a match box: k from 1
        int box = 0;   // a knock-out box: 0 to 126
        bool operator==(const Hit&) const = default;
    };

    explicit BoardView(QWidget* parent = nullptr);

    // Shows a board; the widget takes the size of its scrolling area.
    void showContent(BoardContent content);
    const BoardContent& content() const { return content_; }

    // The element under a point of the widget; the innermost one.
    Hit hitAt(const QPoint& at) const;
    // Where an element stands, in pixels; empty when the board has none.
    QRect rectOf(const Hit& element) const;

    // The hover text of an event's label, read when the pointer is on it.
    std::function<QString(int event)> eventToolTip;

signals:
    // The left button was double-clicked on an element, or Enter pressed on
    // the current one (a sheet told as one of its match boxes, `match` 0).
    void doubleClicked(const BoardView::Hit& element);
    // The current element moved to this place (for the area to bring it
    // into sight).
    void currentMoved(const QRect& place);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The elements the keys move through, in list order: each event's
    // panel, then its sheets.
    std::vector<Hit> stops() const;
    // The stop that holds the element (a box's panel, a match's sheet).
    static Hit stopOf(const Hit& element);
    // The stop the key moves to from the current one; the current one when
    // none lies that way.
    Hit stopTowards(int key) const;
    // Makes the element's panel or sheet the current one (an event's panel
    // or a round-robin sheet; none until the board first takes the keyboard
    // or a click) and tells it.
    void setCurrent(const Hit& element);
    // Each element's place in pixels, by panel, in the content's order.
    struct SheetPixels {
        QRect sheet;
        QRect label;
        std::vector<QRect> matches;
    };
    struct PanelPixels {
        QRect panel;
        QRect label;
        std::vector<SheetPixels> sheets;
        std::vector<QRect> koBoxes;
    };
    QString toolTipOf(const Hit& element) const;
    const QStaticText& staticText(const QString& text);

    BoardContent content_;
    std::vector<PanelPixels> pixels_;
    QFont labelFont_;
    QFont eventFont_;
    QFont matchFont_;
    std::map<QString, QStaticText> texts_;
    Hit current_;
};
