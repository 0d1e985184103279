/*
 * Checks what PageFlow writes into a PageDocument by reading the placed items back, in centimetres
 * from the paper's top left corner. Paragraphs and tables go in through the flow, which keeps the
 * current height and opens pages; texts, boxes and lines come out through the document. Each test
 * builds its own document and flow and can run alone. The last test works out the same table by
 * its own arithmetic and compares the two layouts item by item, in the order they were added.
 */
#include "platform/PageDocument.h"
#include "platform/PageFlow.h"
#include "platform/PageTable.h"

#include <QTest>

// The report-page layer: paragraphs and tables laid down pages between the
// margins.
class TestPageDocument : public QObject {
    Q_OBJECT
private slots:
    void paragraphsStackFromTheTopMargin();
    void tableCellsStandInTheirColumns();
    void aLongTableGoesOnWithItsHeadingsOnANewPage();
    // Qt Test finds the data slot by its name, the test's own with _data added, and runs the test
    // once for each row it supplies, so the two names must change together.
    void everyItemOfALongTableInItsPlace_data();
    void everyItemOfALongTableInItsPlace();
};

void TestPageDocument::paragraphsStackFromTheTopMargin() {
    PageDocument doc;
    PageFlow flow(doc);
    PageFont font;
    font.points = 10;
    flow.paragraph(QStringLiteral("Club"), font, Qt::AlignHCenter);
    flow.paragraph(QString(), font);
    flow.paragraph(QStringLiteral("Second"), font);
    QCOMPARE(doc.pageCount(), 1);
    const auto texts = doc.textsInReadingOrder(0);
    QCOMPARE(texts.size(), size_t(2)); // a blank paragraph puts no text
    QCOMPARE(texts[0]->cm.top(), 1.0);
    QCOMPARE(texts[0]->cm.left(), 0.75);
    QCOMPARE(texts[0]->cm.width(), 21.0 - 1.5);
    QVERIFY(texts[0]->align & Qt::AlignHCenter);
    // The blank paragraph still takes a line: Second stands two line heights under the top margin,
    // not one.
    QCOMPARE(texts[1]->cm.top(), 1.0 + 2 * PageFlow::lineHeight(font));
    QCOMPARE(texts[0]->font.family.name(), QStringLiteral("Arial"));
}

void TestPageDocument::tableCellsStandInTheirColumns() {
    PageDocument doc;
    PageFlow flow(doc);
    // The last argument asks for a box around each cell, which gives the 2 by 2 table its four
    // boxes below. The second column begins at 0.75 + 3.0 = 3.75 cm.
    flow.table({{3.0}, {1.5, Qt::AlignHCenter}},
               {{QStringLiteral("Name"), QStringLiteral("No.")},
                {QStringLiteral("Able"), QStringLiteral("7")}},
               PageFont{}, true);
    const PageText* able = doc.find(QStringLiteral("Able"));
    const PageText* seven = doc.find(QStringLiteral("7"));
    const PageText* name = doc.find(QStringLiteral("Name"));
    QVERIFY(able && seven && name);
    QCOMPARE(able->cm.top(), seven->cm.top());
    QVERIFY(able->cm.top() > name->cm.top());
    QVERIFY(able->cm.left() < 0.75 + 3.0 && seven->cm.left() >= 0.75 + 3.0);
    QVERIFY(seven->align & Qt::AlignHCenter);
    QCOMPARE(doc.page(0).boxes.size(), size_t(4)); // every cell boxed
}

void TestPageDocument::aLongTableGoesOnWithItsHeadingsOnANewPage() {
    PageDocument doc;
    PageFlow flow(doc);
    std::vector<QStringList> rows{{QStringLiteral("Heading")}};
    for (int i = 1; i <= 80; ++i)
        rows.push_back({QStringLiteral("Row %1").arg(i)});
    // The headings are repeated on the new page although the call says nothing of them; its last
    // argument is about the boxes.
    flow.table({{4.0}}, rows, PageFont{}, false);
    QCOMPARE(doc.pageCount(), 2);
    int page = -1;
    QVERIFY(doc.find(QStringLiteral("Row 80"), &page));
    QCOMPARE(page, 1);
    const auto second = doc.textsInReadingOrder(1);
    QCOMPARE(second.front()->text, QStringLiteral("Heading"));
    QCOMPARE(second.front()->cm.top(), 1.0);
    // Nothing passes the bottom margin.
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const PageText& t : doc.page(p).texts)
            QVERIFY(t.cm.bottom() <= 29.7 - 1.0 + 1e-9);
}

void TestPageDocument::everyItemOfALongTableInItsPlace_data() {
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("repeatFirstRow");
    QTest::newRow("no border, heading repeated") << int(PageTable::Border::None) << true;
    QTest::newRow("every cell boxed") << int(PageTable::Border::AllColumns) << false;
    QTest::newRow("lines between rows, heading repeated")
        << int(PageTable::Border::AllRows) << true;
    QTest::newRow("box and columns") << int(PageTable::Border::BoxColumns) << false;
    QTest::newRow("top and bottom") << int(PageTable::Border::TopBottom) << true;
}

// A table of rows of several heights, some cells empty, shaded or in their
// own size, laid from the middle of a page over several pages: every text,
// box and rule of every page where the rows' heights put it.
void TestPageDocument::everyItemOfALongTableInItsPlace() {
    QFETCH(int, border);
    QFETCH(bool, repeatFirstRow);
    PageFont font;
    font.points = 9;
    PageTable t({{3.0, Qt::AlignLeft}, {1.5, Qt::AlignHCenter}, {2.0, Qt::AlignRight}}, font);
    t.border = static_cast<PageTable::Border>(border);
    t.repeatFirstRow = repeatFirstRow;
    const int rows = 150;
    t.setRowCount(rows);
    // The special cases meet in some rows: row 77 has two lines in its first column and three in
    // its third, row 143 three lines and a set height of 1.3.
    for (int r = 1; r <= rows; ++r) {
        t.setText(r, 1,
                  r % 7 == 0 ? QStringLiteral("Line %1\n  second").arg(r)
                             : QStringLiteral("Name %1").arg(r));
        if (r % 3 != 0)
            t.setText(r, 2, QString::number(r));
        if (r % 11 == 0)
            t.setText(r, 3, QStringLiteral("a\nb\nc"));
        if (r % 13 == 0)
            t.setRowHeight(r, 1.3);
        if (r % 17 == 0)
            t.setPoints(r, 2, 6);
    }
    t.shadeAlternateRows(0xE6E6E6);
    // Comes after the texts and sizes because the heights are fitted to them. The expected layout
    // reads t.rowHeight() instead of working heights out, so it checks where rows go, not how tall
    // they are.
    t.fitRowHeights();

    PageDocument doc;
    PageFlow flow(doc);
    for (int i = 0; i < 30; ++i)
        flow.paragraph(QStringLiteral("Before %1").arg(i), font);
    // The table starts on the page the paragraphs ended on, so their texts come first in that
    // page's list and are counted here. The height is copied now because laying the table moves
    // the flow on.
    const int firstPage = doc.pageCount() - 1;
    const size_t textsBefore = doc.page(firstPage).texts.size();
    qreal y = flow.y();
    flow.table(t);

    // The pages as the rows' heights lay them.
    struct Expected {
        std::vector<PageText> texts;
        std::vector<PageBox> boxes;
        std::vector<PageLine> lines;
    };
    std::vector<Expected> pages(1);
    const qreal bottomMargin = 29.7 - 1.0;
    const qreal left = 0.75, right = 0.75 + 6.5;
    qreal partTop = y;
    std::vector<qreal> tops;
    // Rules the finished part of the table, from partTop down to y, and so must run before either
    // moves to the next page. The lines are compared by index at the end, so their order counts.
    // AllColumns adds none here, its frames being part of the cells' boxes.
    auto rule = [&] {
        std::vector<PageLine>& lines = pages.back().lines;
        const auto b = t.border;
        auto line = [&](qreal x1, qreal y1, qreal x2, qreal y2) {
            lines.push_back({QPointF(x1, y1), QPointF(x2, y2)});
        };
        const bool box = b == PageTable::Border::AllRows || b == PageTable::Border::BoxColumns;
        if (box || b == PageTable::Border::TopBottom) {
            line(left, partTop, right, partTop);
            line(left, y, right, y);
        }
        if (box) {
            line(left, partTop, left, y);
            line(right, partTop, right, y);
        }
        if (b == PageTable::Border::Columns || b == PageTable::Border::BoxColumns) {
            line(3.75, partTop, 3.75, y);
            line(5.25, partTop, 5.25, y);
        }
        // Starts at 1 because tops[0] is the part's top edge, already drawn: a part of 5 rows gets
        // 4 lines between them.
        if (b == PageTable::Border::AllRows)
            for (size_t i = 1; i < tops.size(); ++i)
                line(left, tops[i], right, tops[i]);
    };
    auto place = [&](int r) {
        tops.push_back(y);
        qreal x = left;
        for (int c = 1; c <= 3; ++c) {
            const qreal w = t.columns()[static_cast<size_t>(c - 1)].widthCm;
            const QRectF cell(x, y, w, t.rowHeight(r));
            // Frame and shade share one box; a framed cell in an even row has the fill -1, no
            // colour. Row 1 is odd, so a repeated heading is shaded on each page.
            if (t.border == PageTable::Border::AllColumns || r % 2 == 1)
                pages.back().boxes.push_back(
                    {cell, t.border == PageTable::Border::AllColumns, r % 2 == 1 ? 0xE6E6E6 : -1});
            if (!t.text(r, c).isEmpty()) {
                PageFont f = font;
                f.points = c == 2 && r % 17 == 0 ? 6 : 9;
                pages.back().texts.push_back(
                    {cell.adjusted(0.1, 0, -0.1, 0), t.text(r, c), f,
                     t.columns()[static_cast<size_t>(c - 1)].align | Qt::AlignVCenter});
            }
            x += w;
        }
        y += t.rowHeight(r);
    };
    for (int r = 1; r <= rows; ++r) {
        // A row is not split: one that would end below 28.7 moves whole to a new page. The tiny
        // allowance keeps a row ending exactly on the margin from being pushed over by rounding.
        if (y + t.rowHeight(r) > bottomMargin + 1e-9) {
            if (t.border != PageTable::Border::None)
                rule();
            pages.emplace_back();
            tops.clear();
            y = 1.0;
            partTop = y;
            // Comes after partTop is set, so that the heading lies inside the new part's frame and
            // counts as its first row.
            if (repeatFirstRow)
                place(1);
        }
        place(r);
    }
    if (t.border != PageTable::Border::None)
        rule();

    QCOMPARE(doc.pageCount(), firstPage + static_cast<int>(pages.size()));
    QVERIFY(pages.size() >= 4);
    for (size_t p = 0; p < pages.size(); ++p) {
        const Page& page = doc.page(firstPage + static_cast<int>(p));
        // Only the texts need an offset: the paragraphs before the table put down no boxes or
        // lines.
        const size_t skipped = p == 0 ? textsBefore : 0;
        QCOMPARE(page.texts.size(), skipped + pages[p].texts.size());
        for (size_t i = 0; i < pages[p].texts.size(); ++i) {
            const PageText& got = page.texts[skipped + i];
            const PageText& want = pages[p].texts[i];
            QCOMPARE(got.text, want.text);
            QCOMPARE(got.cm, want.cm);
            QCOMPARE(got.font.points, want.font.points);
            QCOMPARE(got.font.family.name(), want.font.family.name());
            QCOMPARE(got.align, want.align);
        }
        QCOMPARE(page.boxes.size(), pages[p].boxes.size());
        for (size_t i = 0; i < pages[p].boxes.size(); ++i) {
            QCOMPARE(page.boxes[i].cm, pages[p].boxes[i].cm);
            QCOMPARE(page.boxes[i].border, pages[p].boxes[i].border);
            QCOMPARE(page.boxes[i].fill, pages[p].boxes[i].fill);
        }
        QCOMPARE(page.lines.size(), pages[p].lines.size());
        for (size_t i = 0; i < pages[p].lines.size(); ++i) {
            QCOMPARE(page.lines[i].from, pages[p].lines[i].from);
            QCOMPARE(page.lines[i].to, pages[p].lines[i].to);
        }
    }
    // The table leaves the flow at the bottom edge of its last row, with no gap added.
    QCOMPARE(flow.y(), y);
}

QTEST_GUILESS_MAIN(TestPageDocument)
#include "tst_pagedocument.moc"
