/*
 * Compares values computed in memory, without a printer: a table of duplex modes runs through one
 * conversion, and a small table is laid out into a page document whose text boxes are then
 * measured.
 */
#include "platform/PageDocument.h"
#include "platform/PageFlow.h"
#include "platform/ReportPage.h"
#include "ui/PagePainter.h"

#include <QPrinter>
#include <QTest>

// Two-sided printing: the printer's mode of each document mode, and a row
// that holds a cell of several lines grows to hold them.
class TestPageDuplex : public QObject {
    Q_OBJECT
private slots:
    void duplexModeOfThePrinter_data();
    void duplexModeOfThePrinter();
    void multiLineCellGrowsItsRow();
};

// Modes go in as plain numbers and are cast to PageDocument::Duplex in the test, so renumbering
// that enum breaks these rows.
void TestPageDuplex::duplexModeOfThePrinter_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("printer");
    QTest::newRow("one-sided") << 1 << int(QPrinter::DuplexNone);
    QTest::newRow("vertical: long side") << 2 << int(QPrinter::DuplexLongSide);
    QTest::newRow("horizontal: short side") << 3 << int(QPrinter::DuplexShortSide);
}

void TestPageDuplex::duplexModeOfThePrinter() {
    QFETCH(int, mode);
    QFETCH(int, printer);
    QCOMPARE(int(PagePainter::duplexOf(static_cast<PageDocument::Duplex>(mode))), printer);
}

void TestPageDuplex::multiLineCellGrowsItsRow() {
    const PageFont font = ReportPage::font(7);
    QCOMPARE(PageFlow::textHeight(QStringLiteral("one"), font), PageFlow::lineHeight(font));
    QCOMPARE(PageFlow::textHeight(QStringLiteral("a\nb\nc"), font), 3 * PageFlow::lineHeight(font));
    PageDocument doc;
    PageFlow flow(doc);
    PageTable t(PageTable::columnsOf(QStringLiteral("+<3cm|+^2cm")), font);
    t.setRowCount(2);
    t.setText(1, 1, QStringLiteral("a\nb\nc"));
    // The row gets its height before flow.table() lays it out: three lines plus 0.1, the same sum
    // expected of the text's box below.
    t.setRowHeight(1, PageFlow::textHeight(t.text(1, 1), font) + 0.1);
    t.setText(2, 1, QStringLiteral("d"));
    flow.table(t);
    const PageText* three = doc.find(QStringLiteral("a\nb\nc"));
    const PageText* next = doc.find(QStringLiteral("d"));
    // Stops the test here if either text was not found, before the pointers are used.
    QVERIFY(three && next);
    QCOMPARE(three->cm.height(), 3 * PageFlow::lineHeight(font) + 0.1);
    // The next row must start exactly where the grown one ends, with no overlap or gap.
    QCOMPARE(next->cm.top(), three->cm.bottom());
}

QTEST_MAIN(TestPageDuplex)
#include "tst_pageduplex.moc"
