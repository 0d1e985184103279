#include "platform/PageDocument.h"
#include "platform/PageFlow.h"

#include <QtTest>

// The report-page layer: paragraphs and tables laid down pages between the
// margins.
class TestPageDocument : public QObject {
    Q_OBJECT
private slots:
    void paragraphsStackFromTheTopMargin();
    void tableCellsStandInTheirColumns();
    void aLongTableGoesOnWithItsHeadingsOnANewPage();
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
    QCOMPARE(texts[1]->cm.top(), 1.0 + 2 * PageFlow::lineHeight(font));
    QCOMPARE(texts[0]->font.family, QStringLiteral("Arial"));
}

void TestPageDocument::tableCellsStandInTheirColumns() {
    PageDocument doc;
    PageFlow flow(doc);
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

QTEST_GUILESS_MAIN(TestPageDocument)
#include "tst_pagedocument.moc"
