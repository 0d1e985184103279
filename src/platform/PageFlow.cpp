#include "platform/PageFlow.h"

PageFlow::PageFlow(PageDocument& document, Margins margins) : doc_(document), margins_(margins) {
    y_ = margins_.top;
}

qreal PageFlow::usableWidth() const {
    return doc_.paperCm.width() - margins_.left - margins_.right;
}

qreal PageFlow::lineHeight(const PageFont& font) {
    // A line is the font's size with a fifth added for the space between lines.
    return font.points * 1.2 / 72.0 * 2.54;
}

bool PageFlow::room(qreal height) {
    if (page_ >= 0 && y_ + height <= doc_.paperCm.height() - margins_.bottom)
        return false;
    doc_.addPage();
    page_ = doc_.pageCount() - 1;
    y_ = margins_.top;
    return true;
}

void PageFlow::paragraph(const QString& text, const PageFont& font, Qt::Alignment align) {
    const qreal h = lineHeight(font);
    room(h);
    if (!text.isEmpty())
        doc_.page(page_).texts.push_back(
            {QRectF(margins_.left, y_, usableWidth(), h), text, font, align | Qt::AlignVCenter});
    y_ += h;
}

void PageFlow::table(const std::vector<Column>& columns, const std::vector<QStringList>& rows,
                     const PageFont& font, bool borders) {
    const qreal h = lineHeight(font) + 0.1;
    const qreal pad = 0.1;
    auto place = [&](const QStringList& cells) {
        qreal x = margins_.left;
        Page& page = doc_.page(page_);
        for (size_t c = 0; c < columns.size(); ++c) {
            const QRectF cell(x, y_, columns[c].widthCm, h);
            if (borders)
                page.boxes.push_back({cell, true, -1});
            const QString text = c < static_cast<size_t>(cells.size())
                                     ? cells[static_cast<qsizetype>(c)]
                                     : QString();
            if (!text.isEmpty())
                page.texts.push_back({cell.adjusted(pad, 0, -pad, 0), text, font,
                                      columns[c].align | Qt::AlignVCenter});
            x += columns[c].widthCm;
        }
        y_ += h;
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        // A row that starts a new page has the headings above it again.
        if (room(h) && i > 0)
            place(rows.front());
        place(rows[i]);
    }
}
