/*
 * Exercises the parts printed reports share, mostly by laying something out and reading the page's
 * items back in centimetres. ReportPage supplies margins, fonts, the shading colour, money texts
 * and logo places; PageTable holds cells, styles and ruling until flow.table puts them on the
 * page; PageFlow turns them into the texts, boxes, lines and pictures of a PageDocument. Order
 * matters in places: a table is filled before it is laid, and the logos are fitted after the
 * heading and before the body. The logo tests write their pictures to temporary folders.
 */
#include "platform/PageDocument.h"
#include "platform/PageFlow.h"
#include "platform/PageTable.h"
#include "platform/ReportPage.h"
#include "support/LogoFixtures.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The report page every printout shares: margins, landscape paper, the
// logo, shaded text boxes, font styles, ruled and shaded tables, page
// breaks and the money format.
class TestReportPage : public QObject {
    Q_OBJECT
private slots:
    void marginsAndPaper();
    void columnFormats();
    void borderStylesRuleTheTable_data();
    void borderStylesRuleTheTable();
    void cellsKeepTheirShadingFontAndHeight();
    void cellStylesSurviveTheTableGrowing();
    void aFaceOtherThanArialIsKept();
    void aTableGoesOnOverAPageBreakWithItsRuling();
    void textBoxesAndPageBreaks();
    void moneyFormat_data();
    void moneyFormat();
    void logoIsAFileOfTheProgramsFolder();
    void logoStandsAtBothTopCornersAtItsOwnSize();
    void logoIsFittedIntoTheHeadingBand_data();
    void logoIsFittedIntoTheHeadingBand();
};

void TestReportPage::marginsAndPaper() {
    const PageFlow::Margins m = ReportPage::margins();
    QCOMPARE(m.top, 1.0);
    QCOMPARE(m.bottom, 1.0);
    QCOMPARE(m.left, 0.75);
    QCOMPARE(m.right, 0.75);
    QCOMPARE(ReportPage::margins(0.5).left, 0.5);
    PageDocument doc;
    QVERIFY(!doc.landscape());
    doc.setLandscape(true);
    QCOMPARE(doc.paperCm, QSizeF(29.7, 21.0));
    // Landscape is a state to be set, not a turn of the paper: asking twice must not swap the
    // sides back.
    doc.setLandscape(true);
    QCOMPARE(doc.paperCm, QSizeF(29.7, 21.0));
    // Made after the paper is turned, so the width is 29.7 - 1.5 = 28.2 cm and not 19.5.
    PageFlow flow(doc, m);
    QCOMPARE(flow.usableWidth(), 29.7 - 1.5);
    QCOMPARE(ReportPage::font(12, true).family.name(), QStringLiteral("Arial"));
}

void TestReportPage::columnFormats() {
    // Columns are separated by bars; each gives a side (<, ^ or >) and a width in cm or mm. The
    // part that cannot be read is dropped without leaving a gap, so +^6mm becomes columns[3], 0.6
    // cm wide.
    const auto columns =
        PageTable::columnsOf(QStringLiteral("+<3.3cm|+^1.5cm|+>2.2cm|nonsense|+^6mm"));
    QCOMPARE(columns.size(), size_t(4));
    QCOMPARE(columns[0].widthCm, 3.3);
    QCOMPARE(columns[0].align, Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(columns[1].align, Qt::Alignment(Qt::AlignHCenter));
    QCOMPARE(columns[2].align, Qt::Alignment(Qt::AlignRight));
    QCOMPARE(columns[2].widthCm, 2.2);
    QCOMPARE(columns[3].widthCm, 0.6);
    QCOMPARE(PageTable::borderOf(9), PageTable::Border::BoxColumns);
    // A number with no style of its own gives an empty optional, so a caller has to test the
    // result before using it.
    QCOMPARE(PageTable::borderOf(4), std::nullopt);
}

void TestReportPage::borderStylesRuleTheTable_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("framedCells");
    // A table of 3 columns and 4 rows.
    QTest::newRow("None") << 0 << 0 << 0 << 0;
    QTest::newRow("Top Bottom") << 3 << 2 << 0 << 0;
    QTest::newRow("Columns") << 5 << 0 << 2 << 0;
    // The frames are the borders of the 3 * 4 = 12 cell boxes, so no separate lines are counted.
    QTest::newRow("All Columns") << 7 << 0 << 0 << 12;
    // Top and bottom plus the 3 lines between 4 rows; the 2 verticals are the table's sides.
    QTest::newRow("All Rows") << 8 << 2 + 3 << 2 << 0;
    QTest::newRow("Box Colums") << 9 << 2 << 2 + 2 << 0;
}

void TestReportPage::borderStylesRuleTheTable() {
    QFETCH(int, style);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(int, framedCells);
    PageDocument doc;
    PageFlow flow(doc);
    PageTable t(PageTable::columnsOf(QStringLiteral("+<3cm|+<2cm|+<1cm")), PageFont{});
    // Valid only for numbers that have a style; a data row with 4 would dereference an empty
    // optional.
    t.border = *PageTable::borderOf(style);
    t.setRowCount(4);
    flow.table(t);
    int h = 0, v = 0, framed = 0;
    // A line is horizontal when both ends have the same y, vertical when they have the same x; a
    // slanting one would be in neither count.
    for (const PageLine& l : doc.page(0).lines) {
        if (l.from.y() == l.to.y())
            ++h;
        else if (l.from.x() == l.to.x())
            ++v;
        // Every line stays within the table.
        QVERIFY(l.from.x() >= 0.75 - 1e-9 && l.to.x() <= 0.75 + 6.0 + 1e-9);
    }
    for (const PageBox& b : doc.page(0).boxes)
        framed += b.border ? 1 : 0;
    QCOMPARE(h, horizontal);
    QCOMPARE(v, vertical);
    QCOMPARE(framed, framedCells);
}

void TestReportPage::cellsKeepTheirShadingFontAndHeight() {
    PageDocument doc;
    PageFlow flow(doc);
    PageFont bold = ReportPage::font(16, true);
    PageTable t(PageTable::columnsOf(QStringLiteral("+^6.0cm|+^0.8cm")), bold);
    t.setRowCount(5);
    t.setRowHeight(1, 0.8);
    t.setRowHeight(2, 1.6);
    t.shadeAlternateRows(ReportPage::Shading);
    t.setText(1, 1, QStringLiteral("Names Sheet 1"));
    t.setText(2, 1, QStringLiteral("Long Name"));
    t.setPoints(2, 1, 12);
    t.setText(9, 9, QStringLiteral("outside")); // ignored
    flow.paragraph(QStringLiteral("heading"), PageFont{});
    const qreal top = flow.y();
    flow.table(t);

    const PageText* sheet = doc.find(QStringLiteral("Names Sheet 1"));
    const PageText* name = doc.find(QStringLiteral("Long Name"));
    QVERIFY(sheet && name);
    QCOMPARE(sheet->cm.top(), top);
    QCOMPARE(name->cm.top(), top + 0.8);
    QCOMPARE(name->cm.height(), 1.6);
    QCOMPARE(name->font.points, 12.0);
    QVERIFY(name->font.bold);
    QCOMPARE(sheet->font.points, 16.0);
    QVERIFY(sheet->align & Qt::AlignHCenter);
    QVERIFY(!doc.find(QStringLiteral("outside")));
    // Rows 1, 3 and 5 shaded in both columns, rows 2 and 4 not.
    std::vector<qreal> shadedTops;
    for (const PageBox& b : doc.page(0).boxes)
        if (b.fill == ReportPage::Shading)
            shadedTops.push_back(b.cm.top());
    QCOMPARE(shadedTops.size(), size_t(6));
    // Added up a row at a time because std::count compares exactly; top + 2.4 could differ in the
    // last bit.
    const qreal row3 = top + 0.8 + 1.6;
    QCOMPARE(std::count(shadedTops.begin(), shadedTops.end(), row3), 2);
    QCOMPARE(std::count(shadedTops.begin(), shadedTops.end(), top + 0.8), 0);
    // What follows goes under the table.
    QVERIFY(flow.y() > row3);
}

// Back colours and sizes given before the table grows stay with their
// cells; the cells added have none, and a cell given none again is plain.
void TestReportPage::cellStylesSurviveTheTableGrowing() {
    PageTable t(PageTable::columnsOf(QStringLiteral("+<2cm|+<2cm|+<2cm")), ReportPage::font(10));
    t.setRowCount(2);
    // Giving no colour and the table's size to a plain table changes nothing.
    t.setFill(1, 1, -1);
    t.setPoints(1, 1, 0);
    QCOMPARE(t.fill(1, 1), qint64(-1));
    QCOMPARE(t.fontOf(1, 1).points, 10.0);
    // The last cell of the table while it has two rows; growing must not shift its colour to
    // another cell.
    t.setFill(2, 3, 0x00C0FFEE);
    t.setPoints(2, 2, 7);
    t.setText(2, 1, QStringLiteral("kept"));
    t.setRowCount(4);
    QCOMPARE(t.fill(2, 3), qint64(0x00C0FFEE));
    QCOMPARE(t.fontOf(2, 2).points, 7.0);
    QCOMPARE(t.text(2, 1), QStringLiteral("kept"));
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c) {
            if ((r == 2 && c == 3) || (r == 2 && c == 2))
                continue;
            QCOMPARE(t.fill(r, c), qint64(-1));
            QCOMPARE(t.fontOf(r, c).points, 10.0);
        }
    t.setFill(4, 1, 0x00102030);
    t.setPoints(4, 3, 14);
    // -1 takes the colour away and 0 goes back to the table's size, here 10.
    t.setFill(2, 3, -1);
    t.setPoints(2, 2, 0);
    QCOMPARE(t.fill(4, 1), qint64(0x00102030));
    QCOMPARE(t.fontOf(4, 3).points, 14.0);
    QCOMPARE(t.fill(2, 3), qint64(-1));
    QCOMPARE(t.fontOf(2, 2).points, 10.0);
    // Outside the table: nothing kept, nothing read.
    t.setFill(5, 1, 0x00102030);
    t.setPoints(1, 4, 14);
    QCOMPARE(t.fill(5, 1), qint64(-1));
    QCOMPARE(t.fontOf(1, 4).points, 10.0);
    // Shrinking discards the styles of the rows cut off: when row 4 comes back it is plain,
    // without the colour and the 14 points it had.
    t.setRowCount(3);
    QCOMPARE(t.fill(4, 1), qint64(-1));
    t.setRowCount(4);
    QCOMPARE(t.fill(4, 1), qint64(-1));
    QCOMPARE(t.fontOf(4, 3).points, 10.0);
}

// A text set in another face than Arial keeps its face on the page.
void TestReportPage::aFaceOtherThanArialIsKept() {
    PageFont courier = ReportPage::font(9);
    courier.family = QStringLiteral("Courier New");
    PageFont times = courier;
    times.family = QStringLiteral("Times New Roman");
    QCOMPARE(courier.family.name(), QStringLiteral("Courier New"));
    QCOMPARE(times.family.name(), QStringLiteral("Times New Roman"));
    QVERIFY(courier.family != times.family);
    // Equal although made separately from the same text, so families compare by value.
    QVERIFY(courier.family == FontFamily(QStringLiteral("Courier New")));
    QCOMPARE(PageFont{}.family.name(), QStringLiteral("Arial"));
    PageDocument doc;
    PageFlow flow(doc);
    // The table's font is the default of its cells, so Times New Roman reaches the text without
    // being set on the cell.
    PageTable t(PageTable::columnsOf(QStringLiteral("+<4cm")), times);
    t.setRowCount(1);
    t.setText(1, 1, QStringLiteral("In Times"));
    flow.paragraph(QStringLiteral("In Courier"), courier);
    flow.table(t);
    QCOMPARE(doc.find(QStringLiteral("In Courier"))->font.family.name(),
             QStringLiteral("Courier New"));
    QCOMPARE(doc.find(QStringLiteral("In Times"))->font.family.name(),
             QStringLiteral("Times New Roman"));
}

void TestReportPage::aTableGoesOnOverAPageBreakWithItsRuling() {
    PageDocument doc;
    PageFlow flow(doc);
    PageTable t(PageTable::columnsOf(QStringLiteral("+<4cm")), PageFont{});
    t.border = PageTable::Border::BoxColumns;
    // The 27.7 cm between the margins hold 27 rows of 1 cm. Row 28 would end at 29.0, past 28.7,
    // so it opens the second page, which takes the remaining 13.
    t.setRowCount(40);
    for (int r = 1; r <= 40; ++r) {
        t.setRowHeight(r, 1.0);
        t.setText(r, 1, QStringLiteral("Row %1").arg(r));
    }
    flow.table(t);
    QCOMPARE(doc.pageCount(), 2);
    int page = -1;
    QVERIFY(doc.find(QStringLiteral("Row 28"), &page));
    QCOMPARE(page, 1);
    QCOMPARE(doc.find(QStringLiteral("Row 28"))->cm.top(), 1.0);
    // Each page's part is boxed within the margins.
    for (int p = 0; p < 2; ++p) {
        // Each part is closed with its own top, bottom and two sides; a single column has no inner
        // edge to rule.
        QCOMPARE(doc.page(p).lines.size(), size_t(4));
        for (const PageLine& l : doc.page(p).lines)
            QVERIFY(l.to.y() <= 29.7 - 1.0 + 1e-9);
    }
}

void TestReportPage::textBoxesAndPageBreaks() {
    PageDocument doc;
    PageFlow flow(doc);
    PageFont played = ReportPage::font(10, true);
    played.strikeOut = true;
    // Text boxes go where their rectangle says, in centimetres of the page, whatever height the
    // flow has reached.
    flow.textBox(QRectF(1, 2, 3, 0.75), QStringLiteral("Al  Able"), ReportPage::font(9),
                 Qt::AlignLeft | Qt::AlignVCenter, ReportPage::Shading, true);
    flow.textBox(QRectF(5, 2, 3, 0.5), QStringLiteral("1 v 2"), played, Qt::AlignLeft);
    // With no text, fill or frame nothing is put on the page, which leaves one box and two texts.
    flow.textBox(QRectF(5, 3, 3, 0.5), QString(), played, Qt::AlignLeft);
    QCOMPARE(doc.page(0).boxes.size(), size_t(1));
    QCOMPARE(doc.page(0).boxes[0].fill, ReportPage::Shading);
    QVERIFY(doc.page(0).boxes[0].border);
    QCOMPARE(doc.page(0).texts.size(), size_t(2));
    // Framed text stands a little in from its frame.
    QCOMPARE(doc.find(QStringLiteral("Al  Able"))->cm, QRectF(1.08, 2, 2.84, 0.75));
    QVERIFY(doc.find(QStringLiteral("1 v 2"))->font.strikeOut);
    QVERIFY(!doc.find(QStringLiteral("Al  Able"))->font.strikeOut);
    flow.paragraph(QStringLiteral("first"), PageFont{});
    flow.newPage();
    flow.paragraph(QStringLiteral("second"), PageFont{});
    int page = -1;
    QVERIFY(doc.find(QStringLiteral("second"), &page));
    QCOMPARE(page, 1);
    QCOMPARE(doc.find(QStringLiteral("second"))->cm.top(), 1.0);
}

void TestReportPage::moneyFormat_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("cents") << 0.5 << "$ 0.50";
    QTest::newRow("no separator") << 1250.0 << "$ 1250.00";
    QTest::newRow("rounded") << 12.345 << "$ 12.35";
    // Rounds to nothing and must lose its sign too, or the page would show $ -0.00.
    QTest::newRow("zero") << -0.001 << "$ 0.00";
    QTest::newRow("owed back") << -3.0 << "$ -3.00";
}

void TestReportPage::moneyFormat() {
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(ReportPage::money(amount), text);
}

void TestReportPage::logoIsAFileOfTheProgramsFolder() {
    QTemporaryDir dir;
    // The program's folder is one level inside the temporary one, so that ../outside.png names a
    // file that exists: it is refused for where it is, not for being missing.
    const QString folder = dir.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/pictures")));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(folder + QStringLiteral("/logo.png")));
    QVERIFY(image.save(folder + QStringLiteral("/.hidden.png")));
    QVERIFY(image.save(dir.filePath(QStringLiteral("outside.png"))));
    // A link inside the folder to a picture outside it; the name looks plain, yet it must be
    // refused.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside.png")),
                        folder + QStringLiteral("/link.png")));

    QCOMPARE(ReportPage::logoPath(folder, QStringLiteral("logo.png")),
             QDir(folder).filePath(QStringLiteral("logo.png")));
    // Each refused name gives an empty path, which drawLogo takes as no logo.
    for (const QString& name :
         {QString(), QStringLiteral("missing.png"), QStringLiteral("../outside.png"),
          dir.filePath(QStringLiteral("outside.png")), QStringLiteral("..\\outside.png"),
          QStringLiteral("pictures"), QStringLiteral(".hidden.png"), QStringLiteral("link.png"),
          QStringLiteral("..")})
        QCOMPARE(ReportPage::logoPath(folder, name), QString());
}

void TestReportPage::logoStandsAtBothTopCornersAtItsOwnSize() {
    QTemporaryDir dir;
    // 96 by 48 dots at 96 dots to the inch: 2.54 by 1.27 cm.
    QImage image(96, 48, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // QImage keeps whole dots per metre: 96 / 0.0254 = 3779.5 becomes 3780, so the size on the
    // page is a hair under 2.54 cm and is compared with a tolerance of 0.01.
    image.setDotsPerMeterX(qRound(96 / 0.0254));
    image.setDotsPerMeterY(qRound(96 / 0.0254));
    const QString file = dir.filePath(QStringLiteral("logo.png"));
    QVERIFY(image.save(file));

    PageDocument doc;
    const PageFlow::Margins m = ReportPage::margins();
    PageFlow flow(doc, m);
    // L = 0.75 cm; W = 21 - 1.5 = 19.5 cm; W - (L - 200 twips).
    const std::vector<qreal> lefts = ReportPage::logoLefts(doc, m);
    QCOMPARE(lefts.size(), size_t(2));
    QCOMPARE(lefts[0], 0.75);
    // 19.5 - 0.75 + 0.353 = 19.103 cm; a twip is 1/1440 inch.
    QVERIFY(qAbs(lefts[1] - (19.5 - 0.75 + 200 / 1440.0 * 2.54)) < 1e-9);
    // Four copies for a pair's sheet, 500 twips in from the two.
    const std::vector<qreal> four = ReportPage::logoLefts(doc, m, 200, 500);
    QCOMPARE(four.size(), size_t(4));
    QVERIFY(qAbs(four[2] - (0.75 + 500 / 1440.0 * 2.54)) < 1e-9);
    QVERIFY(qAbs(four[3] - (lefts[1] - 500 / 1440.0 * 2.54)) < 1e-9);

    ReportPage::drawLogo(flow, file, lefts);
    // An empty path and a missing file put nothing down and stop nothing; the count of 2 below
    // covers both.
    ReportPage::drawLogo(flow, QString(), lefts);
    flow.picture(dir.filePath(QStringLiteral("missing.png")), QPointF(1, 1));
    const auto& pictures = doc.page(0).pictures;
    QCOMPARE(pictures.size(), size_t(2));
    QCOMPARE(pictures[0].cm.topLeft(), QPointF(0.75, 1.0));
    QVERIFY(qAbs(pictures[0].cm.width() - 2.54) < 0.01);
    QVERIFY(qAbs(pictures[0].cm.height() - 1.27) < 0.01);
    // The second copy is kept inside the right margin.
    QVERIFY(lefts[1] + 2.54 > 21.0 - 0.75);
    // 19.103 + 2.54 would end at 21.643, beyond the 20.25 where the margin begins, so the copy
    // moves left to 17.71.
    QVERIFY(qAbs(pictures[1].cm.left() - (21.0 - 0.75 - 2.54)) < 0.01);
    // A smaller logo stands where the rule puts it.
    QImage small(20, 20, QImage::Format_RGB32);
    small.fill(Qt::blue);
    const QString smallFile = dir.filePath(QStringLiteral("small.png"));
    QVERIFY(small.save(smallFile));
    // 20 pixels at 96 dots to the inch are 0.53 cm and end near 19.63, inside 20.25, so the place
    // is used unchanged.
    flow.picture(smallFile, QPointF(lefts[1], 1.0));
    QCOMPARE(pictures[2].cm.left(), lefts[1]);
    QCOMPARE(pictures[1].file, file);
}

void TestReportPage::logoIsFittedIntoTheHeadingBand_data() {
    QTest::addColumn<QSize>("pixels");
    // The logo's size on the page: its own, or the band's height (the
    // heading from the top margin to its last line), or a quarter of the
    // width between the margins.
    QTest::addColumn<QSizeF>("fitted");
    // A little room is left under the logo.
    const qreal band = PageFlow::lineHeight(ReportPage::font(12)) +
                       3 * PageFlow::lineHeight(ReportPage::font(10)) - 0.1;
    // A logo that fits keeps its size, 30 / 96 * 2.54 = 0.79 cm; it is not enlarged to fill the
    // band.
    QTest::newRow("smaller than the band")
        << QSize(30, 30) << QSizeF(30 / 96.0 * 2.54, 30 / 96.0 * 2.54);
    QTest::newRow("taller than the band") << QSize(120, 80) << QSizeF(band * 1.5, band);
    // The width is the limit here: 19.5 / 4 = 4.875 cm, and the proportion of 900 / 100 = 9 makes
    // it 0.54 cm high.
    QTest::newRow("wider than a quarter") << QSize(900, 100) << QSizeF(19.5 / 4, 19.5 / 4 / 9);
}

// The logo's copies are fitted into the heading band, in their proportions,
// at the corners they were asked for; the heading's lines keep clear of
// them, a centred one about its own centre; what follows the heading is
// laid as ever.
void TestReportPage::logoIsFittedIntoTheHeadingBand() {
    QFETCH(QSize, pixels);
    QFETCH(QSizeF, fitted);
    QTemporaryDir dir;
    const QString file = LogoFixtures::writeLogo(dir.path(), pixels);
    QVERIFY(!file.isEmpty());

    PageDocument doc;
    const PageFlow::Margins m = ReportPage::margins();
    PageFlow flow(doc, m);
    ReportPage::begin(flow, file, ReportPage::logoLefts(doc, m), QStringLiteral("Riverside"), 12);
    const PageFont plain = ReportPage::font(10);
    flow.paragraph(QString(), plain);
    flow.paragraph(QStringLiteral("Explanation of the list"), ReportPage::font(10, true));
    flow.paragraph(QString(), plain);
    const qreal bandBottom = flow.y();
    // The band's height is known only when its last line is laid, so the logos are fitted here,
    // after the heading. The body is laid after that and has to be unaffected.
    ReportPage::fitLogos(flow);
    flow.paragraph(QStringLiteral("First line of the body"), plain);

    const Page& page = doc.page(0);
    QCOMPARE(page.pictures.size(), size_t(2));
    for (const PagePicture& logo : page.pictures) {
        QVERIFY2(qAbs(logo.cm.width() - fitted.width()) < 0.01,
                 qPrintable(QString::number(logo.cm.width())));
        QVERIFY2(qAbs(logo.cm.height() - fitted.height()) < 0.01,
                 qPrintable(QString::number(logo.cm.height())));
        QCOMPARE(logo.cm.top(), 1.0);
        QVERIFY(logo.cm.bottom() <= bandBottom + 1e-9);
    }
    // At the left margin, and as far right as asked but inside the right
    // margin.
    QCOMPARE(page.pictures[0].cm.left(), 0.75);
    const qreal second = ReportPage::logoLefts(doc, m)[1];
    // The 30 pixel logo may stay at 19.10; the wide one, 4.875 cm, is held back to 20.25 - 4.875 =
    // 15.375.
    QVERIFY(qAbs(page.pictures[1].cm.left() - std::min(second, 21.0 - 0.75 - fitted.width())) <
            1e-9);
    const PageText* club = doc.find(QStringLiteral("Riverside"));
    const PageText* explanation = doc.find(QStringLiteral("Explanation of the list"));
    const PageText* body = doc.find(QStringLiteral("First line of the body"));
    QVERIFY(club && explanation && body);
    for (const PageText* heading : {club, explanation})
        for (const PagePicture& logo : page.pictures)
            QVERIFY(!heading->cm.intersects(logo.cm));
    // The club's line about the page's centre still; the explanation from
    // beside the left copy where that reaches down to it, else from the
    // margin.
    QVERIFY(qAbs(club->cm.center().x() - 10.5) < 0.01);
    // Which branch runs depends on the logo: the 120 by 80 one fills the band and reaches down
    // past this line's top, so the text begins beside it, less than 0.5 cm away.
    if (explanation->cm.top() < page.pictures[0].cm.bottom()) {
        QVERIFY(explanation->cm.left() > page.pictures[0].cm.right());
        QVERIFY(explanation->cm.left() < page.pictures[0].cm.right() + 0.5);
    } else {
        QCOMPARE(explanation->cm.left(), 0.75);
    }
    // The body under the band: from the margin, across the width.
    QCOMPARE(body->cm.left(), 0.75);
    QCOMPARE(body->cm.width(), 19.5);
    QVERIFY(body->cm.top() >= bandBottom - 1e-9);
}

// A QCoreApplication is enough, since QImage needs no QGuiApplication. The moc include that
// follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestReportPage)
#include "tst_reportpage.moc"
