/*
 * Paints a knock-out draw as boxes, score labels and joining lines, and turns mouse and keyboard
 * input into signals that carry box indexes; what a signal leads to is decided by its receiver.
 * layOut takes the geometry and starts the boxes and labels afresh, then showContent fills in
 * texts and players, and showStatus sets the look. Both match their entries to the geometry by
 * position, so they must come after it and in its order. Text is fitted when it is set and painted
 * from the stored fit. The current box, where the keys work, is kept apart from the selected
 * boxes, which only take another colour.
 */
#include "windows/draws/KnockoutSheetView.h"

#include "platform/Units.h"
#include "tournament/draws/KoSheetFill.h"
#include "tournament/draws/KoSheetStatus.h"
#include "tournament/store/KoBracket.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>
#include <QtMath>

namespace {
// The score labels: white on grey.
constexpr qint64 LabelBack = 0x808080;
constexpr qint64 ScoreLabelFore = 0xFFFFFF;
// The frame of a box.
const QColor SheetBoxFrame(0x7a, 0x7a, 0x7a);
// Also the pen of the dashed frame that marks the current box.
const QColor BracketLine(0x40, 0x40, 0x40);
// Room between a box's frame and its text, in pixels.
constexpr int TextMargin = 3;

// The font is made on the first call, not at program start, when no application object exists yet.
// Fitting and painting both start from it, so text is drawn in the family it was measured in.
const QFont& sheetFont() {
    static const QFont arial(QStringLiteral("Arial"));
    return arial;
}

// The room inside a box's frame.
QRect textRoom(const QRect& box) {
    // Fitting and painting must use the same room, or text that was measured to fit would be
    // clipped or misplaced. A box of 100 by 40 pixels leaves 94 by 38.
    return box.adjusted(TextMargin, 1, -TextMargin, -1);
}
} // namespace

// The strong focus policy lets the sheet take the keyboard both by Tab and by a click; without it
// the key handling below would never run.
KnockoutSheetView::KnockoutSheetView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Units::colourFromBgr(StatusColours::NormalBack));
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);
    clear();
}

// Has to run again after a change to the box's text, point size or rectangle, because paintEvent
// draws the stored lines and size and measures nothing itself.
void KnockoutSheetView::fitBox(Box& box) const {
    // Each line without the blanks around it.
    QStringList lines = box.text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    box.fitted = TextFit::fit(lines.join(QLatin1Char('\n')), sheetFont(), box.pointSize,
                              logicalDpiY(), textRoom(box.rect).size());
}

// Everything shown before is dropped, including texts, statuses and the selection, so content and
// status must be given again afterwards. Pointers obtained from box() or label() no longer hold
// after this call.
void KnockoutSheetView::layOut(const KoSheetGeometry& sheet) {
    sheet_ = sheet;
    selected_.clear();
    boxes_.assign(sheet_.boxes.size(), Box{});
    for (size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i].index = sheet_.boxes[i].index;
        boxes_[i].rect = pixelRect(sheet_.boxes[i].rect);
    }
    labels_.assign(sheet_.labels.size(), Label{});
    for (size_t i = 0; i < labels_.size(); ++i) {
        const KoLabelPlace& place = sheet_.labels[i];
        Label& l = labels_[i];
        l.index = place.index;
        l.rect = pixelRect(place.rect);
        l.pointSize = place.pointSize;
        l.caption = place.caption;
        // fitLabel looks up the box the label belongs to, so the boxes must have their rectangles
        // by now.
        fitLabel(l, l.rect);
    }
    buildBracket();
    sizeToSheet();
    // A sheet laid out again keeps its current box where it still has it.
    if (!box(current_))
        current_ = -1;
    update();
}

// Each match gives four lines: a stub out of each of its boxes, an upright joining the stubs, and
// a stub into the winner's box. With both boxes ending at x 100, centred at heights 20 and 60, and
// the winner's box starting at 141 and centred at 40, the upright stands at (100 + 141) / 2 = 120
// and runs from 20 to 60, and the last stub runs from 120 to 141 at height 40.
void KnockoutSheetView::buildBracket() {
    bracket_.clear();
    for (const KoBoxPlace& winner : sheet_.boxes) {
        // Boxes of column 0 have no round before them on the sheet, so no lines lead into them.
        if (winner.column == 0)
            continue;
        // The match's two boxes stand in the round before.
        const std::optional<KoBracket::Match> match = KoBracket::matchInto(winner.index);
        if (!match)
            continue;
        const KoBoxPlace* upper = sheet_.box(match->firstIndex());
        const KoBoxPlace* lower = sheet_.box(match->secondIndex());
        // A match is joined only when the sheet holds both of its boxes.
        if (!upper || !lower)
            continue;
        const QRect a = pixelRect(upper->rect);
        const QRect b = pixelRect(lower->rect);
        const QRect w = pixelRect(winner.rect);
        const int x = (std::max(a.right(), b.right()) + w.left()) / 2;
        bracket_.push_back({a.right(), a.center().y(), x, a.center().y()});
        bracket_.push_back({b.right(), b.center().y(), x, b.center().y()});
        bracket_.push_back({x, a.center().y(), x, b.center().y()});
        bracket_.push_back({x, w.center().y(), w.left(), w.center().y()});
    }
}

// The current box number is left alone: with no boxes it finds nothing, and the next layOut keeps
// it if the new sheet has that box.
void KnockoutSheetView::clear() {
    sheet_ = KoSheetGeometry{};
    selected_.clear();
    bracket_.clear();
    boxes_.clear();
    labels_.clear();
    sizeToSheet();
    update();
}

void KnockoutSheetView::sizeToSheet() {
    // The scrolling view that holds the sheet fits it to the view, never
    // smaller than this.
    setMinimumSize(sheetSize());
    updateGeometry();
}

// Goes through the same conversion as the boxes, so the sheet's size and its boxes stay in one
// scale.
QSize KnockoutSheetView::sheetSize() const {
    return pixelRect({0, 0, sheet_.virtualWidth, sheet_.virtualHeight}).size();
}

// First tries the room from the label's own left edge to the box's right edge, then the whole
// width of the box. With a box from 100, 80 wide, and a label at 130, the first room is 50. A
// caption 60 wide is cut there but fits in 80, so the label moves to 100 and becomes 62 wide. If
// it is cut in both, the first place stands. A label without a box keeps to its own place.
void KnockoutSheetView::fitLabel(Label& label, QRect place) const {
    // A label sizes itself to its caption, within its box's width.
    const Box* under = box(label.index);
    const QRect boxRect = under ? under->rect : place;
    QRect room(place.left(), place.top(), boxRect.right() + 1 - place.left(), place.height());
    TextFit::Fitted fitted =
        TextFit::fit(label.caption, sheetFont(), label.pointSize, logicalDpiY(), room.size());
    if (fitted.cut) {
        const QRect wider(boxRect.left(), place.top(), boxRect.width(), place.height());
        TextFit::Fitted there =
            TextFit::fit(label.caption, sheetFont(), label.pointSize, logicalDpiY(), wider.size());
        if (!there.cut) {
            room = wider;
            fitted = there;
        }
    }
    label.fitted = fitted;
    // Two pixels are added to the measured width, but the label never grows beyond the room it was
    // fitted in.
    label.rect = QRect(room.left(), place.top(),
                       std::min(room.width(), qCeil(fitted.size.width()) + 2), place.height());
}

// Entries not marked as filled leave their box or label as it was, so an update can touch only
// part of the sheet. Surplus entries on either side are ignored.
void KnockoutSheetView::showContent(const KoSheetContent& content) {
    for (size_t i = 0; i < boxes_.size() && i < content.boxes.size(); ++i) {
        const KoBoxContent& c = content.boxes[i];
        if (!c.filled)
            continue;
        Box& b = boxes_[i];
        b.text = c.text;
        b.toolTip = c.toolTip;
        // A second copy is kept because showStatus may replace the tooltip and later has to bring
        // this one back.
        b.filledToolTip = c.toolTip;
        b.player = c.player;
        b.partner = c.partner;
        b.courtMark = c.courtMark;
        // An empty box keeps the size it had.
        if (!c.text.isEmpty())
            b.pointSize = c.pointSize;
        fitBox(b);
    }
    for (size_t i = 0; i < labels_.size() && i < content.labels.size(); ++i) {
        const KoLabelContent& c = content.labels[i];
        if (!c.filled)
            continue;
        labels_[i].caption = c.caption;
        labels_[i].toolTip = c.toolTip;
        // Starts from the place in the geometry, not from the label's present rectangle, which an
        // earlier fit may have narrowed or moved to the box's left edge. Otherwise a new caption
        // would inherit the place of the old one.
        fitLabel(labels_[i], pixelRect(sheet_.labels[i].rect));
    }
    update();
}

// Comes after showContent, which sets the tooltip back to the filled one. A tooltip given by the
// status wins, even an empty one; without one the filled tooltip returns. No text is fitted again,
// since only colours and marks change.
void KnockoutSheetView::showStatus(const KoSheetStatus& status) {
    for (size_t i = 0; i < boxes_.size() && i < status.boxes.size(); ++i) {
        const KoBoxLook& look = status.boxes[i];
        Box& b = boxes_[i];
        b.status = look.status;
        b.readOnly = look.readOnly;
        b.toolTip = look.toolTip ? *look.toolTip : b.filledToolTip;
    }
    update();
}

// Takes the sheet's box index, not a position in boxes_, and gives null for an index the sheet
// lacks. The position comes from sheet_, so sheet_ and boxes_ must be replaced together.
const KnockoutSheetView::Box* KnockoutSheetView::box(int index) const {
    const int p = sheet_.boxPosition(index);
    return p < 0 ? nullptr : &boxes_[static_cast<size_t>(p)];
}

const KnockoutSheetView::Label* KnockoutSheetView::label(int index) const {
    const int p = sheet_.labelPosition(index);
    return p < 0 ? nullptr : &labels_[static_cast<size_t>(p)];
}

// The -1 for empty ground can be passed straight to box(), which then gives null.
int KnockoutSheetView::boxAt(const QPoint& at) const {
    for (const Box& b : boxes_)
        if (b.rect.contains(at))
            return b.index;
    return -1;
}

int KnockoutSheetView::labelAt(const QPoint& at) const {
    for (const Label& l : labels_)
        if (l.rect.contains(at))
            return l.index;
    return -1;
}

// The order is what puts things on top: lines first, boxes over them, labels last, since a label
// may lie over a box.
void KnockoutSheetView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect exposed = event->rect();
    p.setPen(BracketLine);
    for (const QLine& line : bracket_)
        p.drawLine(line);
    for (const Box& b : boxes_) {
        if (!b.rect.intersects(exposed))
            continue;
        // Selection overrides both status colours, so a selected box does not show its status.
        const bool selected = selected_.count(b.index) > 0;
        p.fillRect(b.rect, Units::colourFromBgr(selected ? StatusColours::Selected
                                                         : StatusColours::backColour(b.status)));
        p.setPen(SheetBoxFrame);
        // A one-pixel outline drawn by QPainter reaches one pixel beyond the rectangle's width and
        // height; taking one off keeps the frame inside the box and inside the area repainted for
        // it.
        p.drawRect(b.rect.adjusted(0, 0, -1, -1));
        if (b.index == current_ && hasFocus()) {
            p.setPen(QPen(BracketLine, 1, Qt::DashLine));
            p.drawRect(b.rect.adjusted(2, 2, -3, -3));
        }
        if (b.text.isEmpty())
            continue;
        p.setFont(TextFit::fontAt(sheetFont(), b.fitted.points, logicalDpiY()));
        p.setPen(Units::colourFromBgr(selected ? StatusColours::NormalFore
                                               : StatusColours::foreColour(b.status)));
        p.drawText(textRoom(b.rect), Qt::AlignLeft | Qt::AlignVCenter,
                   b.fitted.lines.join(QLatin1Char('\n')));
    }
    for (const Label& l : labels_) {
        if (!l.rect.intersects(exposed))
            continue;
        p.fillRect(l.rect, Units::colourFromBgr(LabelBack));
        p.setFont(TextFit::fontAt(sheetFont(), l.fitted.points, logicalDpiY()));
        p.setPen(Units::colourFromBgr(ScoreLabelFore));
        p.drawText(l.rect, Qt::AlignLeft | Qt::AlignVCenter,
                   l.fitted.lines.join(QLatin1Char('\n')));
    }
}

bool KnockoutSheetView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // The tooltip of the box or label under the pointer.
    auto* help = static_cast<QHelpEvent*>(event);
    QString tip;
    QRect area;
    // Labels are asked first, in keeping with their being painted over the boxes.
    if (const Label* l = label(labelAt(help->pos()))) {
        tip = l->toolTip;
        area = l->rect;
    } else if (const Box* b = box(boxAt(help->pos()))) {
        tip = b->toolTip;
        area = b->rect;
    }
    if (tip.isEmpty()) {
        QToolTip::hideText();
        // An ignored tooltip event goes on to the parent widget, which may have a tip of its own.
        event->ignore();
    } else {
        // With the area given, Qt hides the tip once the pointer leaves that box or label, so it
        // does not linger over a neighbour.
        QToolTip::showText(help->globalPos(), tip, this, area);
    }
    return true;
}

// Replaces the earlier selection rather than adding to it. The numbers are box indexes; one that
// is not on the sheet colours nothing.
void KnockoutSheetView::select(const std::set<int>& indexes) {
    selected_ = indexes;
    update();
}

void KnockoutSheetView::clearSelection() {
    if (selected_.empty())
        return;
    selected_.clear();
    update();
}

// Any button makes the box current and is reported, but only the left one can begin a drag.
void KnockoutSheetView::mousePressEvent(QMouseEvent* event) {
    dragFrom_ = -1;
    dragging_ = false;
    const int index = boxAt(event->position().toPoint());
    if (index < 0)
        return;
    if (event->button() == Qt::LeftButton) {
        dragFrom_ = index;
        pressedAt_ = event->position().toPoint();
    }
    // Set before the signal, so a receiver already finds the pressed box current. It is set
    // directly, without setCurrentBox, so the sheet does not scroll under the pointer.
    current_ = index;
    update();
    emit boxPressed(index, event->button(), event->globalPosition().toPoint());
    // A press that opened a panel or a question ends any drag.
    if (!isEnabled())
        dragFrom_ = -1;
}

// A press becomes a drag only after the pointer has moved far enough, counted across plus down:
// with a drag distance of 10, a move of 6 right and 4 down is enough. Once begun, the drag lasts
// even if the pointer comes back.
void KnockoutSheetView::mouseMoveEvent(QMouseEvent* event) {
    if (dragFrom_ < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    if (!dragging_ && (event->position().toPoint() - pressedAt_).manhattanLength() >=
                          QApplication::startDragDistance()) {
        dragging_ = true;
        setCursor(Qt::DragMoveCursor);
    }
}

void KnockoutSheetView::mouseReleaseEvent(QMouseEvent* event) {
    // The drag's state is copied and cleared before the signal goes out, so a receiver that
    // rebuilds the sheet or opens a window leaves no half-finished drag behind. Releasing another
    // button during a drag ends it without a drop.
    const int from = dragFrom_;
    const bool dropped = dragging_ && event->button() == Qt::LeftButton;
    dragFrom_ = -1;
    dragging_ = false;
    unsetCursor();
    if (!dropped)
        return;
    // A release over the starting box is reported too, with both indexes equal; one over empty
    // ground is not.
    const int to = boxAt(event->position().toPoint());
    if (to >= 0)
        emit boxDropped(from, to);
}

// Qt sends the second press of a double-click here and not to mousePressEvent, so a double-click
// gives one boxPressed and then one boxDoubleClicked. The base class, which would treat it as
// another press, is not called.
void KnockoutSheetView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int index = boxAt(event->position().toPoint());
    if (index >= 0)
        emit boxDoubleClicked(index);
}

// ---------------------------------------------------------------------------
// The keyboard

void KnockoutSheetView::setCurrentBox(int index) {
    const Box* b = box(index);
    // An index the sheet lacks leaves no current box. This is set before scrolling because
    // inputMethodQuery, asked below, reads it.
    current_ = b ? index : -1;
    // The scrolling view that holds the sheet shows the box, with its score
    // label above it.
    if (b)
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                const QRect part = inputMethodQuery(Qt::ImCursorRectangle).toRect();
                // The scroll area takes a centre and margins around it, so half the size plus 4
                // shows the whole part with a little room: 100 by 40 pixels gives margins of 54
                // and 24.
                area->ensureVisible(part.center().x(), part.center().y(), part.width() / 2 + 4,
                                    part.height() / 2 + 4);
                break;
            }
    update();
}

// A round is recognised by the left edge of its boxes, so boxes of one round must share it
// exactly. Gives -1 when there is no current box or nothing lies that way.
int KnockoutSheetView::boxToward(int key) const {
    const Box* from = box(current_);
    if (!from)
        return -1;
    const QPoint c = from->rect.center();
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    // Up and down: the nearest box of the same round above or below.
    // Left and right: the nearest round before or after, and there the box
    // nearest in height.
    int nearestColumn = -1;
    // Here -1 means no column found yet. If none lies that way it stays -1, which matches no box
    // as long as none starts left of the sheet's edge.
    if (across)
        for (const Box& b : boxes_) {
            const int x = b.rect.left();
            if ((forward ? x > from->rect.left() : x < from->rect.left()) &&
                (nearestColumn < 0 ||
                 std::abs(x - from->rect.left()) < std::abs(nearestColumn - from->rect.left())))
                nearestColumn = x;
        }
    int best = -1;
    int bestDistance = 0;
    for (const Box& b : boxes_) {
        const QPoint bc = b.rect.center();
        int distance = 0;
        if (across) {
            if (b.rect.left() != nearestColumn)
                continue;
            distance = std::abs(bc.y() - c.y());
        } else {
            // The strict comparison of heights also leaves out the current box itself.
            if (b.rect.left() != from->rect.left() || (forward ? bc.y() <= c.y() : bc.y() >= c.y()))
                continue;
            distance = std::abs(bc.y() - c.y());
        }
        // On equal distance the box earlier in boxes_ wins: going left from a winner at height 40,
        // with boxes at 20 and 60, both are 20 away and the first one is taken.
        if (best < 0 || distance < bestDistance) {
            best = b.index;
            bestDistance = distance;
        }
    }
    return best;
}

void KnockoutSheetView::keyPressEvent(QKeyEvent* event) {
    // Keys left unused by a control on the sheet (a panel, a game-set box)
    // are not the sheet's.
    if (!hasFocus()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    // Points into boxes_, so it must not be used after a signal, whose receiver may lay the sheet
    // out again.
    const Box* b = box(current_);
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // An arrow key is used up even when no box lies that way; passed on, it would scroll the
        // surrounding view instead.
        if (const int to = boxToward(key); to >= 0)
            setCurrentBox(to);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Menu:
    case Qt::Key_F10:
    case Qt::Key_Delete: {
        // F10 counts as the menu key only with Shift and no other modifier; otherwise it goes on
        // to the base class.
        if (key == Qt::Key_F10 && event->modifiers() != Qt::ShiftModifier)
            break;
        if (!b)
            return;
        const int index = b->index;
        if (key == Qt::Key_Delete) {
            // Delete is the keyboard's double-click and sends the same signal, without a press
            // before it.
            emit boxDoubleClicked(index);
            return;
        }
        const Qt::MouseButton button =
            key == Qt::Key_Menu || key == Qt::Key_F10 ? Qt::RightButton : Qt::LeftButton;
        // With no pointer position to report, the middle of the box stands in for it, in screen
        // coordinates as with a mouse press.
        emit boxKeyPressed(index, button, mapToGlobal(b->rect.center()));
        return;
    }
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// Reports the current box together with its score label as the place being worked on.
// setCurrentBox scrolls by it, and QScrollArea asks for the same rectangle when it brings a
// focused child into view.
QVariant KnockoutSheetView::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle)
        if (const Box* b = box(current_)) {
            QRect part = b->rect;
            if (const Label* l = label(current_))
                part |= l->rect;
            return part;
        }
    return QWidget::inputMethodQuery(query);
}

// Without a current box the first one is taken and scrolled into view; otherwise only that box is
// repainted, because its dashed frame depends on the focus.
void KnockoutSheetView::focusInEvent(QFocusEvent* event) {
    // The keyboard arriving on the sheet finds a box to work on.
    if (!box(current_) && !boxes_.empty())
        setCurrentBox(boxes_.front().index);
    else if (const Box* b = box(current_))
        update(b->rect);
    QWidget::focusInEvent(event);
}

// Repainting the one box is enough to remove the dashed frame, which lies wholly inside it; the
// box stays current for when the keyboard returns.
void KnockoutSheetView::focusOutEvent(QFocusEvent* event) {
    if (const Box* b = box(current_))
        update(b->rect);
    QWidget::focusOutEvent(event);
}
