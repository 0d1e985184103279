#include "tournament/reports/FinderPreview.h"

#include <QtTest>

// The page of the player finder's preview: the heading and one row per
// player as the finder holds them.
class TestFinderPreview : public QObject {
    Q_OBJECT
private slots:
    void rowsInFinderOrder();
    void emptyFinderGivesTheHeadingsOnly();
};

void TestFinderPreview::rowsInFinderOrder() {
    const std::vector<QStringList> rows = {{"Dent", "Di", "Not Played", "4"},
                                           {"Bond", "Bob", "03--00", "2"},
                                           {"Able", "A", "00--30", "1"}};
    const PageDocument doc = FinderPreview::compose(rows);
    QCOMPARE(doc.pageCount(), 1);
    const auto texts = doc.textsInReadingOrder(0);
    QStringList read;
    for (const PageText* t : texts)
        read << t->text;
    QCOMPARE(read,
             (QStringList{FinderPreview::Heading, "Surname", "Given Name", "Time Hrs Min", "Dent",
                          "Di", "Not Played", "Bond", "Bob", "03--00", "Able", "A", "00--30"}));
    // Three columns of 3 cm from the left margin; the number is not printed.
    QCOMPARE(doc.find(QStringLiteral("Bond"))->cm.left(), 0.75 + 0.1);
    QCOMPARE(doc.find(QStringLiteral("Bob"))->cm.left(), 3.75 + 0.1);
    QCOMPARE(doc.find(QStringLiteral("03--00"))->cm.left(), 6.75 + 0.1);
    QVERIFY(!doc.find(QStringLiteral("2")));
    QVERIFY(doc.find(FinderPreview::Heading)->font.bold);
}

void TestFinderPreview::emptyFinderGivesTheHeadingsOnly() {
    const PageDocument doc = FinderPreview::compose({});
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.page(0).texts.size(), size_t(4));
    QCOMPARE(doc.page(0).boxes.size(), size_t(3));
}

QTEST_GUILESS_MAIN(TestFinderPreview)
#include "tst_finderpreview.moc"
