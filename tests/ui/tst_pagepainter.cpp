#include "platform/PageDocument.h"
#include "platform/PageFlow.h"
#include "ui/PagePainter.h"

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

// The one routine that paints the pages of a page document to a device.
class TestPagePainter : public QObject {
    Q_OBJECT
private slots:
    void paintsOnePdfPagePerPage();
};

void TestPagePainter::paintsOnePdfPagePerPage() {
    PageDocument doc;
    PageFlow flow(doc);
    std::vector<QStringList> rows;
    for (int i = 0; i < 70; ++i)
        rows.push_back({QStringLiteral("Row %1").arg(i)});
    flow.table({{4.0}}, rows, PageFont{}, true);
    QCOMPARE(doc.pageCount(), 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pages.pdf"));
    {
        QPdfWriter pdf(path);
        PagePainter::print(doc, pdf);
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // The page tree counts the pages.
    QVERIFY(bytes.contains("/Count 2"));
}

QTEST_MAIN(TestPagePainter)
#include "tst_pagepainter.moc"
