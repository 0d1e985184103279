#pragma once

#include "platform/PageDocument.h"
#include "platform/PageTable.h"

#include <QStringList>
#include <vector>

// Lays paragraphs and tables down the pages of a report from the top
// margin, starting a new page when the next line would pass the bottom
// margin. The report page's rules: margins of 1 cm at the top and bottom
// and 0.75 cm at the sides, Arial.
class PageFlow {
public:
    struct Margins {
        qreal top = 1.0, bottom = 1.0, left = 0.75, right = 0.75;
    };
    struct Column {
        qreal widthCm;
        Qt::Alignment align = Qt::AlignLeft;
    };

    explicit PageFlow(PageDocument& document, Margins margins);
    explicit PageFlow(PageDocument& document) : PageFlow(document, Margins{}) {}

    // The width between the side margins.
    qreal usableWidth() const;
    // The paper's size.
    qreal paperWidth() const { return doc_.paperCm.width(); }
    qreal paperHeight() const { return doc_.paperCm.height(); }
    // Where the next line goes, from the top of the paper.
    qreal y() const { return y_; }
    const Margins& margins() const { return margins_; }
    // The document the flow fills.
    const PageDocument& document() const { return doc_; }
    // The page being filled (the first is started when needed).
    Page& page();
    int pageIndex() const { return page_; }
    // A page break: what follows goes on a new page from its top margin.
    void newPage();

    // The height of one line of text in a font, in centimetres.
    static qreal lineHeight(const PageFont& font);
    // The height of a text of one or more lines ("\n" between them) in a
    // font: a row holding it grows to this and a little room.
    static qreal textHeight(const QString& text, const PageFont& font);

    // A paragraph of one line across the usable width; an empty text gives
    // a blank line of the font's height.
    void paragraph(const QString& text, const PageFont& font, Qt::Alignment align = Qt::AlignLeft);
    // A table: one line per row, the cells boxed when `borders`; a row that
    // does not fit goes to a new page, with the first row repeated there.
    void table(const std::vector<Column>& columns, const std::vector<QStringList>& rows,
               const PageFont& font, bool borders);
    // Lays a table down from the current line, its rows at their heights,
    // its cells' back colours, texts and fonts, ruled by its border style;
    // a row that does not fit goes to a new page (with the first row again
    // when the table asks for it). What follows goes under it.
    void table(const PageTable& table);

    // A text box placed on the current page, not in the flow: filled with
    // `shading` (-1 for none) and framed when asked (the text then a little
    // in from the frame).
    void textBox(const QRectF& cm, const QString& text, const PageFont& font, Qt::Alignment align,
                 qint64 shading = -1, bool frame = false);
    // A picture file at its own size with its top left corner at a place
    // of the current page, moved left as far as needed to stay inside the
    // right margin; nothing when the file holds no picture.
    void picture(const QString& file, const QPointF& cm);
    // Where a picture of that width asked for at `left` stands: moved left
    // as far as needed to stay inside the right margin.
    qreal pictureLeft(qreal left, qreal width) const;

private:
    // Makes room for a line of this height, starting a new page if needed;
    // true when a new page was started.
    bool room(qreal height);

    PageDocument& doc_;
    Margins margins_;
    qreal y_ = 0;
    int page_ = -1;
};
