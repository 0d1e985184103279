#include "windows/board/BoardView.h"

#include "platform/Units.h"
#include "tournament/board/BoardLayout.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace {
constexpr qint64 PanelBack = 0xFEFED8;
constexpr qint64 SheetBack = 0xFDFEF1;
constexpr qint64 BoardLabelFore = 0xFF0000; // blue
const QColor BoardBoxFrame(0x7a, 0x7a, 0x7a);
const QColor SheetFrame(0xa0, 0xa0, 0xa0);
// Boxes lower than this, in pixels, get a line under them in place of a frame.
constexpr int MinFramedHeight = 6;

QRect offset(const TwipRect& r, int left, int top) {
    return pixelRect({r.left + left, r.top + top, r.width, r.height});
}
} // namespace

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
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
}

void BoardView::showContent(BoardContent content) {
    content_ = std::move(content);
    pixels_.clear();
    pixels_.reserve(content_.panels.size());
    for (const BoardPanel& p : content_.panels) {
        PanelPixels px;
        const TwipRect& r = p.rect;
        px.panel = pixelRect(r);
        px.label =
            offset({0, BoardLayout::LabelTop, r.width, BoardLayout::LabelHeight}, r.left, r.top);
        for (const BoardSheet& s : p.sheets) {
            SheetPixels sp;
            const int left = r.left + s.rect.left;
            const int top = r.top + s.rect.top;
            sp.sheet = pixelRect({left, top, s.rect.width, s.rect.height});
            sp.label = offset({0, BoardLayout::LabelTop, s.rect.width, BoardLayout::LabelHeight},
                              left, top);
            for (const BoardMatch& m : s.matches)
                sp.matches.push_back(offset(m.rect, left, top));
            px.sheets.push_back(std::move(sp));
        }
        px.koBoxes.reserve(p.koBoxes.size());
        for (const BoardKoBox& b : p.koBoxes)
            px.koBoxes.push_back(offset(b.rect, r.left, r.top));
        pixels_.push_back(std::move(px));
    }
    const int height = BoardLayout::RowTops[1] + BoardLayout::PanelHeight + 120;
    const QSize size = pixelRect({0, 0, content_.scrollWidth, height}).size();
    setMinimumSize(size);
    resize(size);
    update();
}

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
            return {sp.label.contains(at) ? Kind::SheetLabel : Kind::Sheet, p.event, sheet, 0, 0};
        }
        if (px.label.contains(at))
            hit.kind = Kind::EventLabel;
        return hit;
    }
    return {};
}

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

const QStaticText& BoardView::staticText(const QString& text) {
    auto it = texts_.find(text);
    if (it == texts_.end()) {
        QStaticText st(text);
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), matchFont_);
        it = texts_.emplace(text, st).first;
    }
    return it->second;
}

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
            p.fillRect(sp.sheet, sheetBack);
            p.setPen(SheetFrame);
            p.drawRect(sp.sheet.adjusted(0, 0, -1, -1));
            p.setFont(labelFont_);
            p.setPen(labelFore);
            p.drawText(sp.label, Qt::AlignHCenter | Qt::AlignTop, panel.sheets[s].caption);
            p.setFont(matchFont_);
            for (size_t m = 0; m < sp.matches.size(); ++m) {
                const QRect& r = sp.matches[m];
                const BoardMatch& match = panel.sheets[s].matches[m];
                p.fillRect(r, Units::colourFromBgr(StatusColours::backColour(match.status)));
                p.setPen(BoardBoxFrame);
                p.drawRect(r.adjusted(0, 0, -1, -1));
                p.setPen(Units::colourFromBgr(StatusColours::foreColour(match.status)));
                const QStaticText& text = staticText(match.text);
                const QSizeF size = text.size();
                p.drawStaticText(QPointF(r.left() + (r.width() - size.width()) / 2.0,
                                         r.top() + (r.height() - size.height()) / 2.0),
                                 text);
            }
        }
        p.setPen(BoardBoxFrame);
        for (size_t b = 0; b < px.koBoxes.size(); ++b) {
            const QRect& r = px.koBoxes[b];
            if (!r.intersects(exposed))
                continue;
            p.fillRect(r, Units::colourFromBgr(StatusColours::backColour(panel.koBoxes[b].status)));
            // The first round's boxes touch and are a few pixels high: a line
            // under each keeps them apart and leaves their colour readable.
            if (r.height() < MinFramedHeight)
                p.drawLine(r.bottomLeft(), r.bottomRight());
            else
                p.drawRect(r.adjusted(0, 0, -1, -1));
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
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, this, rectOf(hit));
    }
    return true;
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const Hit hit = hitAt(event->position().toPoint());
    if (hit.kind != Kind::None)
        emit doubleClicked(hit);
}
