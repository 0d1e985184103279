/*
 * Fills a document's pages from the top down, keeping one position, the current page and the
 * height reached on it, which paragraphs and tables move and which text boxes and pictures leave
 * alone. The flow has no page until something asks for one, and newPage puts the position back at
 * the top margin. A table is walked twice: first to find its page breaks and count what each page
 * gets, then to place the cells and draw the rules. What is drawn ends as texts, boxes, lines and
 * pictures in the lists of the document's pages, in centimetres.
 */
#include "platform/PageFlow.h"

#include <QImage>
#include <algorithm>

PageFlow::PageFlow(PageDocument& document, Margins margins) : doc_(document), margins_(margins) {
    y_ = margins_.top;
}

qreal PageFlow::usableWidth() const {
    return doc_.paperCm.width() - margins_.left - margins_.right;
}

// A point is 1/72 inch, so a 10 point font gives 10 * 1.2 / 72 * 2.54, about 0.42 cm.
qreal PageFlow::lineHeight(const PageFont& font) {
    // A line is the font's size with a fifth added for the space between lines.
    return font.points * 1.2 / 72.0 * 2.54;
}

// Counts line feeds and knows nothing of wrapping; an empty text still has the height of one line.
qreal PageFlow::textHeight(const QString& text, const PageFont& font) {
    return (text.count(QLatin1Char('\n')) + 1) * lineHeight(font);
}

// A page_ of -1 starts the first page whatever the height. At most one page is started, so a
// height greater than a whole page is still laid at the top margin.
bool PageFlow::room(qreal height) {
    if (page_ >= 0 && y_ + height <= doc_.paperCm.height() - margins_.bottom)
        return false;
    newPage();
    return true;
}

void PageFlow::paragraph(const QString& text, const PageFont& font, Qt::Alignment align) {
    const qreal h = lineHeight(font);
    // Must come before the rectangle is built, as it may change both page_ and y_.
    room(h);
    if (!text.isEmpty())
        doc_.page(page_).texts.push_back(
            {QRectF(margins_.left, y_, usableWidth(), h), text, font, align | Qt::AlignVCenter});
    y_ += h;
}

void PageFlow::table(const std::vector<Column>& columns, const std::vector<QStringList>& rows,
                     const PageFont& font, bool borders) {
    std::vector<PageTable::Column> cols;
    for (const Column& c : columns)
        cols.push_back({c.widthCm, c.align});
    PageTable t(std::move(cols), font);
    t.border = borders ? PageTable::Border::AllColumns : PageTable::Border::None;
    t.repeatFirstRow = true;
    // The rows must exist before the texts are set, since setText ignores a cell outside the
    // table. For the same reason entries beyond the last column are dropped, while a short row
    // leaves its last cells empty.
    t.setRowCount(static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c)
            t.setText(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
    table(t);
}

void PageFlow::table(const PageTable& t) {
    using Border = PageTable::Border;
    const qreal pad = 0.1;
    const qreal left = margins_.left;
    const qreal right = left + t.width();
    // The rows laid on the current page so far: where the part of the table
    // on this page began, and the tops of its rows.
    qreal partTop = 0;
    std::vector<qreal> rowTops;
    auto rule = [&] {
        // No row is laid yet when the table is empty or when its first row moves straight to a new
        // page. AllColumns passes this test but matches no branch below, because place boxes each
        // cell itself.
        if (rowTops.empty() || t.border == Border::None)
            return;
        Page& p = page();
        const qreal bottom = y_;
        auto line = [&](qreal x1, qreal y1, qreal x2, qreal y2) {
            p.lines.push_back({QPointF(x1, y1), QPointF(x2, y2)});
        };
        const bool box = t.border == Border::AllRows || t.border == Border::BoxColumns;
        if (box || t.border == Border::TopBottom) {
            line(left, partTop, right, partTop);
            line(left, bottom, right, bottom);
        }
        if (box) {
            line(left, partTop, left, bottom);
            line(right, partTop, right, bottom);
        }
        if (t.border == Border::Columns || t.border == Border::BoxColumns) {
            qreal x = left;
            // Stops before the last column, so lines fall only between columns: widths 3, 2 and 4
            // from a left of 0.75 give lines at 3.75 and 5.75.
            for (int c = 1; c < t.columnCount(); ++c) {
                x += t.columns()[static_cast<size_t>(c - 1)].widthCm;
                line(x, partTop, x, bottom);
            }
        }
        // The first entry of rowTops is the top of the box, which is already drawn, so the lines
        // start at the second.
        if (t.border == Border::AllRows)
            for (size_t r = 1; r < rowTops.size(); ++r)
                line(left, rowTops[r], right, rowTops[r]);
    };
    // Lays one row at y_ and moves y_ below it. It does not test for room, since the first pass
    // has already chosen the breaks.
    auto place = [&](int row) {
        const qreal h = t.rowHeight(row);
        Page& p = page();
        rowTops.push_back(y_);
        qreal x = left;
        for (int c = 1; c <= t.columnCount(); ++c) {
            const qreal w = t.columns()[static_cast<size_t>(c - 1)].widthCm;
            const QRectF cell(x, y_, w, h);
            const qint64 fill = t.fill(row, c);
            if (t.border == Border::AllColumns || fill >= 0)
                p.boxes.push_back({cell, t.border == Border::AllColumns, fill});
            const QString text = t.text(row, c);
            if (!text.isEmpty())
                p.texts.push_back(
                    {cell.adjusted(pad, 0, -pad, 0), text, t.fontOf(row, c),
                     t.columns()[static_cast<size_t>(c - 1)].align | Qt::AlignVCenter});
            x += w;
        }
        y_ += h;
    };
    // First where the pages break and what each part of the table puts on
    // its page, so that the page's lists are made at their size once.
    struct Part {
        size_t texts = 0, boxes = 0;
    };
    std::vector<Part> parts(1);
    std::vector<bool> breaksBefore(static_cast<size_t>(t.rowCount()) + 1, false);
    {
        // Keeps to the same conditions as place, so that the sizes reserved match what place adds;
        // a change to one belongs in both.
        auto count = [&](Part& part, int row) {
            for (int c = 1; c <= t.columnCount(); ++c) {
                part.boxes += t.border == Border::AllColumns || t.fill(row, c) >= 0;
                part.texts += !t.text(row, c).isEmpty();
            }
        };
        page();
        qreal y = y_;
        for (int r = 1; r <= t.rowCount(); ++r) {
            // A row that would pass the bottom margin goes to a new page,
            // unless the page has nothing on it yet.
            if (y + t.rowHeight(r) > doc_.paperCm.height() - margins_.bottom + 1e-9 &&
                y > margins_.top + 1e-9) {
                // The 1e-9 absorbs rounding in the summed heights, so a row ending exactly on the
                // margin stays. After the move the row is not tested again, so one taller than the
                // room left is still laid there.
                breaksBefore[static_cast<size_t>(r)] = true;
                parts.emplace_back();
                y = margins_.top;
                // When row 1 is itself the row that moves, repeating it would show it twice.
                if (t.repeatFirstRow && r > 1) {
                    count(parts.back(), 1);
                    y += t.rowHeight(1);
                }
            }
            count(parts.back(), r);
            y += t.rowHeight(r);
        }
    }
    size_t part = 0;
    auto reserve = [&] {
        Page& p = page();
        p.texts.reserve(p.texts.size() + parts[part].texts);
        p.boxes.reserve(p.boxes.size() + parts[part].boxes);
    };
    page();
    partTop = y_;
    reserve();
    for (int r = 1; r <= t.rowCount(); ++r) {
        if (breaksBefore[static_cast<size_t>(r)]) {
            // The finished part is ruled while y_ still marks its bottom and the old page is
            // current; only then are the page, the row tops and partTop renewed.
            rule();
            newPage();
            rowTops.clear();
            partTop = y_;
            // Must come before reserve, which reads this part's counts. The first pass added one
            // part for each break, so the index stays in range.
            ++part;
            reserve();
            if (t.repeatFirstRow && r > 1)
                place(1);
        }
        place(r);
    }
    rule();
}

void PageFlow::newPage() {
    doc_.addPage();
    page_ = doc_.pageCount() - 1;
    y_ = margins_.top;
}

Page& PageFlow::page() {
    if (page_ < 0)
        newPage();
    return doc_.page(page_);
}

void PageFlow::textBox(const QRectF& cm, const QString& text, const PageFont& font,
                       Qt::Alignment align, qint64 shading, bool frame) {
    Page& p = page();
    if (shading >= 0 || frame)
        p.boxes.push_back({cm, frame, shading});
    // Text in a frame keeps off its lines.
    if (!text.isEmpty())
        p.texts.push_back({frame ? cm.adjusted(0.08, 0, -0.08, 0) : cm, text, font, align});
}

// A file that gives no image returns before page() is called, so it starts no page. An image 300
// dots wide without a resolution becomes 300 / (96 / 2.54), about 7.94 cm. The place asked for is
// stored beside the rectangle, so that fitLogos can place a smaller copy from it again.
void PageFlow::picture(const QString& file, const QPointF& cm) {
    const QImage image(file);
    if (image.isNull())
        return;
    // At its own size: by the resolution the file gives, else the screen's
    // usual 96 dots to the inch.
    const qreal dotsPerCm = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() / 100.0 : 96.0 / 2.54;
    const qreal dotsPerCmY =
        image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() / 100.0 : 96.0 / 2.54;
    const QSizeF size(image.width() / dotsPerCm, image.height() / dotsPerCmY);
    const qreal left = pictureLeft(cm.x(), size.width());
    page().pictures.push_back({QRectF(QPointF(left, cm.y()), size), file, cm});
}

// On paper 21 cm wide with a right margin of 0.75, a picture 3 cm wide asked for at 19 stands at
// 17.25. The result never goes below 0, the paper's left edge.
qreal PageFlow::pictureLeft(qreal left, qreal width) const {
    return std::max(0.0, std::min(left, paperWidth() - margins_.right - width));
}
