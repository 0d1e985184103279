/*
 * Turns board content into pixel rectangles once, then paints, finds the element under the pointer
 * and moves a current element by keys from those rectangles. showContent() fills pixels_ in
 * parallel with content_.panels, down to sheets, matches and boxes, and hitAt(), rectOf() and
 * paintEvent() rely on equal indexes in both. A Hit names an element by its numbers, not its
 * position, so the current one can be found again in new content. The keys stop only at panels and
 * sheets, and stopOf() reduces any finer hit to one of these.
 */
#include "windows/board/BoardView.h"

#include "platform/Units.h"
#include "tournament/board/BoardLayout.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {
// Blue is in the high byte here too: 0xFEFED8 is red D8, green FE, blue FE.
constexpr qint64 PanelBack = 0xFEFED8;
constexpr qint64 SheetBack = 0xFDFEF1;
constexpr qint64 BoardLabelFore = 0xFF0000; // blue
const QColor BoardBoxFrame(0x7a, 0x7a, 0x7a);
const QColor SheetFrame(0xa0, 0xa0, 0xa0);
// Boxes lower than this, in pixels, get a line under them in place of a frame.
constexpr int MinFramedHeight = 6;
// The frame of the current element while the board has the keyboard: the
// colour of a control's frame with the keyboard.
const QColor CurrentFrame(0x1f, 0x5f, 0xbf);

// Adds the origin while still in twips and converts once, so rounding applies to the final place
// and not to each part of the sum.
QRect offset(const TwipRect& r, int left, int top, qreal dpi) {
    return pixelRect({r.left + left, r.top + top, r.width, r.height}, dpi);
}

// A box in its colour inside a frame of one pixel, filled rather than drawn
// with a pen: the same pixels, without stroking the outline.
void framed(QPainter& p, const QRect& r, const QColor& frame, const QColor& back) {
    // The second fill leaves one pixel of the first showing all round: a 10 by 8 box keeps an 8 by
    // 6 inside. A box two pixels high has no inside and comes out all frame, which is why
    // paintEvent() treats low boxes differently.
    p.fillRect(r, frame);
    p.fillRect(r.adjusted(1, 1, -1, -1), back);
}
} // namespace

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Qt fills the background before paintEvent(), which therefore draws only the panels; the gaps
    // between them keep this palette colour.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Units::colourFromBgr(SheetBack));
    setPalette(pal);
    labelFont_ = QFont(QStringLiteral("Arial"));
    labelFont_.setPointSize(9);
    eventFont_ = labelFont_;
    eventFont_.setBold(true);
    matchFont_ = QFont(QStringLiteral("Arial"));
    matchFont_.setPointSize(8);
    // Takes the keyboard by Tab as well as by a click.
    setFocusPolicy(Qt::StrongFocus);
}

void BoardView::showContent(BoardContent content) {
    content_ = std::move(content);
    // The old rectangles belong to the old content and must go with it, as the two are read by the
    // same index.
    pixels_.clear();
    pixels_.reserve(content_.panels.size());
    // The screen's resolution, read once for every element.
    const qreal dpi = Units::screenDpi();
    for (const BoardPanel& p : content_.panels) {
        PanelPixels px;
        const TwipRect& r = p.rect;
        px.panel = pixelRect(r, dpi);
        // The label's place is relative to its panel, hence the left of 0 and the panel's own
        // width.
        px.label = offset({0, BoardLayout::LabelTop, r.width, BoardLayout::LabelHeight}, r.left,
                          r.top, dpi);
        for (const BoardSheet& s : p.sheets) {
            SheetPixels sp;
            // Sheets are placed relative to their panel and matches relative to their sheet: a
            // panel at 1000, a sheet at 200 and a match at 50 put the match at 1250.
            const int left = r.left + s.rect.left;
            const int top = r.top + s.rect.top;
            sp.sheet = pixelRect({left, top, s.rect.width, s.rect.height}, dpi);
            sp.label = offset({0, BoardLayout::LabelTop, s.rect.width, BoardLayout::LabelHeight},
                              left, top, dpi);
            sp.matches.reserve(s.matches.size());
            for (const BoardMatch& m : s.matches)
                sp.matches.push_back(offset(m.rect, left, top, dpi));
            px.sheets.push_back(std::move(sp));
        }
        px.koBoxes.reserve(p.koBoxes.size());
        // Knock-out boxes hang directly on the panel, so its corner is their origin.
        for (const BoardKoBox& b : p.koBoxes)
            px.koBoxes.push_back(offset(b.rect, r.left, r.top, dpi));
        pixels_.push_back(std::move(px));
    }
    // The current element stays when the board still shows it.
    if (current_.kind != Kind::None && rectOf(current_).isNull())
        current_ = {};
    // Down to the bottom of the second row of panels, with 120 twips to spare.
    const int height = BoardLayout::RowTops[1] + BoardLayout::PanelHeight + 120;
    const QSize size = pixelRect({0, 0, content_.scrollWidth, height}, dpi).size();
    // The view holds the whole board's size, so the area around it scrolls instead of squeezing
    // it.
    setMinimumSize(size);
    resize(size);
    update();
}

// Goes from the outside in and returns the finest element at the point: a box, then a match, then
// a sheet's label or the sheet, then the event's label, then the bare panel. A point outside the
// panels gives an empty hit, which callers recognise by its kind.
BoardView::Hit BoardView::hitAt(const QPoint& at) const {
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const PanelPixels& px = pixels_[i];
        if (!px.panel.contains(at))
            continue;
        const BoardPanel& p = content_.panels[i];
        Hit hit{Kind::Panel, p.event, 0, 0, 0};
        for (size_t b = 0; b < px.koBoxes.size(); ++b)
            if (px.koBoxes[b].contains(at))
                return {Kind::KoBox, p.event, 0, 0, p.koBoxes[b].number};
        for (size_t s = 0; s < px.sheets.size(); ++s) {
            const SheetPixels& sp = px.sheets[s];
            if (!sp.sheet.contains(at))
                continue;
            const int sheet = p.sheets[s].sheet;
            for (size_t m = 0; m < sp.matches.size(); ++m)
                if (sp.matches[m].contains(at))
                    return {Kind::Match, p.event, sheet, p.sheets[s].matches[m].number, 0};
            // A point inside a sheet ends the search here, so the event's label is tried only
            // outside the sheets.
            return {sp.label.contains(at) ? Kind::SheetLabel : Kind::Sheet, p.event, sheet, 0, 0};
        }
        if (px.label.contains(at))
            hit.kind = Kind::EventLabel;
        return hit;
    }
    return {};
}

// The reverse of hitAt(): finds the numbers in the content and returns the rectangle at the same
// indexes. A null rectangle means the board does not show the element, and showContent() uses that
// to drop a stale current one. Only the first panel with the event number is searched.
QRect BoardView::rectOf(const Hit& element) const {
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const BoardPanel& p = content_.panels[i];
        if (p.event != element.event)
            continue;
        const PanelPixels& px = pixels_[i];
        switch (element.kind) {
        case Kind::Panel:
            return px.panel;
        case Kind::EventLabel:
            return px.label;
        case Kind::KoBox:
            for (size_t b = 0; b < p.koBoxes.size(); ++b)
                if (p.koBoxes[b].number == element.box)
                    return px.koBoxes[b];
            return {};
        default:
            // The kinds that belong to a sheet leave the switch and are looked up below.
            break;
        }
        for (size_t s = 0; s < p.sheets.size(); ++s) {
            if (p.sheets[s].sheet != element.sheet)
                continue;
            if (element.kind == Kind::Sheet)
                return px.sheets[s].sheet;
            if (element.kind == Kind::SheetLabel)
                return px.sheets[s].label;
            for (size_t m = 0; m < p.sheets[s].matches.size(); ++m)
                if (p.sheets[s].matches[m].number == element.match)
                    return px.sheets[s].matches[m];
        }
        return {};
    }
    return {};
}

// Only the two labels and the knock-out boxes have tips; an empty text means none, and the callers
// then hide whatever tip is showing.
QString BoardView::toolTipOf(const Hit& element) const {
    switch (element.kind) {
    case Kind::EventLabel:
        return eventToolTip ? eventToolTip(element.event) : QString();
    case Kind::SheetLabel:
        return BoardBuild::sheetToolTip(element.sheet);
    case Kind::KoBox:
        if (const BoardPanel* p = content_.panelOf(element.event))
            for (const BoardKoBox& b : p->koBoxes)
                if (b.number == element.box)
                    return b.toolTip;
        return {};
    default:
        return {};
    }
}

// Keeps one prepared layout for each distinct text, since the same texts can recur in many boxes
// and at each repaint. The cache outlives showContent(). It is prepared for matchFont_, so the
// painter must have that font set when drawing it.
const QStaticText& BoardView::staticText(const QString& text) {
    auto it = texts_.find(text);
    if (it == texts_.end()) {
        QStaticText st(text);
        // Keeps characters such as "<" from being taken as markup.
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), matchFont_);
        it = texts_.emplace(text, st).first;
    }
    return it->second;
}

// Paints from the back forwards, each panel before its sheets and boxes, and the current frame
// last so nothing covers it. Whatever lies outside the exposed area is skipped, which keeps
// scrolling cheap.
void BoardView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect exposed = event->rect();
    const QColor panelBack = Units::colourFromBgr(PanelBack);
    const QColor sheetBack = Units::colourFromBgr(SheetBack);
    const QColor labelFore = Units::colourFromBgr(BoardLabelFore);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const PanelPixels& px = pixels_[i];
        if (!px.panel.intersects(exposed))
            continue;
        const BoardPanel& panel = content_.panels[i];
        p.fillRect(px.panel, panelBack);
        p.setFont(eventFont_);
        p.setPen(labelFore);
        p.drawText(px.label, Qt::AlignHCenter | Qt::AlignTop, panel.caption);
        for (size_t s = 0; s < px.sheets.size(); ++s) {
            const SheetPixels& sp = px.sheets[s];
            if (!sp.sheet.intersects(exposed))
                continue;
            framed(p, sp.sheet, SheetFrame, sheetBack);
            p.setFont(labelFont_);
            p.setPen(labelFore);
            p.drawText(sp.label, Qt::AlignHCenter | Qt::AlignTop, panel.sheets[s].caption);
            p.setFont(matchFont_);
            for (size_t m = 0; m < sp.matches.size(); ++m) {
                const QRect& r = sp.matches[m];
                const BoardMatch& match = panel.sheets[s].matches[m];
                framed(p, r, BoardBoxFrame,
                       Units::colourFromBgr(StatusColours::backColour(match.status)));
                p.setPen(Units::colourFromBgr(StatusColours::foreColour(match.status)));
                const QStaticText& text = staticText(match.text);
                const QSizeF size = text.size();
                // Centred by half the spare room: a text 25 wide in a box 40 wide starts 7.5
                // pixels in. A text wider than its box overhangs equally on both sides.
                p.drawStaticText(QPointF(r.left() + (r.width() - size.width()) / 2.0,
                                         r.top() + (r.height() - size.height()) / 2.0),
                                 text);
            }
        }
        for (size_t b = 0; b < px.koBoxes.size(); ++b) {
            const QRect& r = px.koBoxes[b];
            if (!r.intersects(exposed))
                continue;
            const QColor back =
                Units::colourFromBgr(StatusColours::backColour(panel.koBoxes[b].status));
            // The first round's boxes touch and are a few pixels high: a line
            // under each keeps them apart and leaves their colour readable.
            if (r.height() < MinFramedHeight) {
                // A box 4 pixels high gets 3 rows of colour and 1 of line.
                p.fillRect(r.adjusted(0, 0, 0, -1), back);
                p.fillRect(r.left(), r.bottom(), r.width(), 1, BoardBoxFrame);
            } else {
                framed(p, r, BoardBoxFrame, back);
            }
        }
    }
    if (hasFocus() && current_.kind != Kind::None) {
        const QRect r = rectOf(current_);
        if (r.intersects(exposed)) {
            p.setPen(QPen(CurrentFrame, 2));
            p.setBrush(Qt::NoBrush);
            // A pen of 2 pixels straddles the outline, so drawing it one pixel in keeps the frame
            // within the element's own rectangle, the one tested against the exposed area.
            p.drawRect(r.adjusted(1, 1, -1, -1));
        }
    }
}

bool BoardView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const Hit hit = hitAt(help->pos());
    const QString tip = toolTipOf(hit);
    if (tip.isEmpty()) {
        QToolTip::hideText();
        // Ignored but still reported as handled, so the base class does not look for a tip of its
        // own.
        event->ignore();
    } else {
        // Given the element's rectangle, Qt hides the tip when the pointer leaves it.
        QToolTip::showText(help->globalPos(), tip, this, rectOf(hit));
    }
    return true;
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    const Hit hit = hitAt(event->position().toPoint());
    // A press on a match or a label makes its sheet or panel current; one in a gap leaves the
    // current element alone. Nothing is emitted, so a click does not scroll the board.
    if (hit.kind != Kind::None && stopOf(hit) != current_) {
        current_ = stopOf(hit);
        update();
    }
    QWidget::mousePressEvent(event);
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const Hit hit = hitAt(event->position().toPoint());
    // Sends the exact hit, not its stop, so the receiver can tell a match from its sheet.
    if (hit.kind != Kind::None)
        emit doubleClicked(hit);
}

// The order in which Left and Right walk: each panel followed by its sheets. Event 4 with sheets 1
// and 2, then event 7, gives 4, 4/1, 4/2, 7.
std::vector<BoardView::Hit> BoardView::stops() const {
    std::vector<Hit> out;
    for (const BoardPanel& p : content_.panels) {
        out.push_back({Kind::Panel, p.event, 0, 0, 0});
        for (const BoardSheet& sheet : p.sheets)
            out.push_back({Kind::Sheet, p.event, sheet.sheet, 0, 0});
    }
    return out;
}

// The unused numbers are set to 0 so that the result compares equal to the entry in stops(); with
// a match number left in, the current element would not be found there.
BoardView::Hit BoardView::stopOf(const Hit& element) {
    switch (element.kind) {
    case Kind::None:
        return {};
    case Kind::Sheet:
    case Kind::SheetLabel:
    case Kind::Match:
        return {Kind::Sheet, element.event, element.sheet, 0, 0};
    default:
        return {Kind::Panel, element.event, 0, 0, 0};
    }
}

BoardView::Hit BoardView::stopTowards(int key) const {
    const std::vector<Hit> all = stops();
    if (all.empty())
        return {};
    // A current element that is not among the stops, or none at all, leads to the first stop
    // whatever the key.
    const auto at = std::find(all.begin(), all.end(), current_);
    if (at == all.end())
        return all.front();
    switch (key) {
    case Qt::Key_Home:
        return all.front();
    case Qt::Key_End:
        return all.back();
    case Qt::Key_Right:
        // At either end the key stays put; there is no wrapping round.
        return at + 1 == all.end() ? *at : *(at + 1);
    case Qt::Key_Left:
        return at == all.begin() ? *at : *(at - 1);
    default:
        break;
    }
    // Up and Down: the stop in the row of panels above or below whose
    // middle is nearest the current one's.
    const QRect from = rectOf(*at);
    // Starting from the current stop means that Up in the top row, or Down in the bottom one,
    // changes nothing.
    Hit best = *at;
    int distance = std::numeric_limits<int>::max();
    for (const Hit& h : all) {
        const QRect r = rectOf(h);
        const bool there = key == Qt::Key_Down ? r.top() > from.bottom() : r.bottom() < from.top();
        const int d = std::abs(r.center().x() - from.center().x());
        // Only the sideways distance counts: from a middle at 100, a stop at 90 wins over one at
        // 130, by 10 to 30. On a tie the earlier stop stays, so a panel is preferred to a sheet
        // centred beneath its caption.
        if (there && d < distance) {
            distance = d;
            best = h;
        }
    }
    return best;
}

void BoardView::setCurrent(const Hit& element) {
    current_ = stopOf(element);
    update();
    const QRect place = rectOf(current_);
    if (place.isNull())
        return;
    // Emitted before the tip is placed: the listener scrolls the board, and mapToGlobal() below
    // must see the view where it ends up.
    emit currentMoved(place);
    // Told as the pointer on the element's label tells it.
    const Hit label{current_.kind == Kind::Sheet ? Kind::SheetLabel : Kind::EventLabel,
                    current_.event, current_.sheet, 0, 0};
    const QString tip = toolTipOf(label);
    const QRect labelPlace = rectOf(label);
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(mapToGlobal(labelPlace.bottomLeft()), tip, this, labelPlace);
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    // Arrow and Enter keys on the number pad carry the keypad modifier, so it counts as plain.
    // With other modifiers the key goes on to the base class.
    const bool plain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!plain)
            break;
        setCurrent(current_.kind == Kind::None ? stopTowards(Qt::Key_Home)
                                               : stopTowards(event->key()));
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (!plain || current_.kind == Kind::None)
            break;
        event->accept();
        // A round-robin sheet stands, for the keys, for its match boxes,
        // which they do not reach: Enter on it shows that sheet, as a
        // double-click on one of them does.
        Hit chosen = current_;
        if (chosen.kind == Kind::Sheet)
            chosen.kind = Kind::Match;
        // For a sheet turned into a match the match number is still 0; a receiver can rely on the
        // event and sheet only.
        emit doubleClicked(chosen);
        return;
    }
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void BoardView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The first event is current when the board first takes the keyboard.
    if (current_.kind == Kind::None)
        current_ = stopTowards(Qt::Key_Home);
    // Reached by Tab it is told; back with its window, or clicked, only
    // framed.
    const Qt::FocusReason reason = event->reason();
    // setCurrent() also scrolls to the element and shows its tip, while update() just draws the
    // frame. On an empty board there is no stop, and neither shows anything.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        setCurrent(current_);
    else
        update();
}

void BoardView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // The frame is drawn only with focus, so this repaint removes it; current_ is kept for when
    // the keyboard returns.
    update();
}
