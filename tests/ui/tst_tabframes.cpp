#include "ui/TabFrames.h"

#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<QTabWidget> tabWidget(QSize size, QTabWidget::TabPosition position) {
    auto tabs = std::make_unique<QTabWidget>();
    tabs->addTab(new QLabel(QStringLiteral("First page")), QStringLiteral("First"));
    tabs->addTab(new QLabel(QStringLiteral("Second page")), QStringLiteral("Second"));
    tabs->setTabPosition(position);
    tabs->resize(size);
    return tabs;
}

// The widget drawn over a grey ground, as much of it as `region` holds (all
// of it when empty).
QImage drawn(QTabWidget& tabs, const QRegion& region) {
    QImage image(tabs.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(128, 128, 128));
    tabs.render(&image, QPoint(), region);
    return image;
}

} // namespace

class TestTabFrames : public QObject {
    Q_OBJECT
private slots:
    void framesInBandsLookAsDrawnWhole_data();
    void framesInBandsLookAsDrawnWhole();
};

void TestTabFrames::framesInBandsLookAsDrawnWhole_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QTabWidget::TabPosition>("position");
    QTest::addColumn<QRect>("part");
    // A window-high frame; one whose height is no whole number of bands; one
    // lower than a band (drawn at once); tabs below (the frame's shadow line
    // moves) and at the side; and a part of the widget drawn again, as when a
    // window over it goes, with the bands inside a clip of its own.
    QTest::newRow("window high") << QSize(1580, 880) << QTabWidget::North << QRect();
    QTest::newRow("part band high") << QSize(600, 203) << QTabWidget::North << QRect();
    QTest::newRow("lower than a band") << QSize(400, 60) << QTabWidget::North << QRect();
    QTest::newRow("tabs below") << QSize(700, 500) << QTabWidget::South << QRect();
    QTest::newRow("tabs at the side") << QSize(700, 500) << QTabWidget::West << QRect();
    QTest::newRow("a part drawn again")
        << QSize(900, 700) << QTabWidget::North << QRect(0, 250, 420, 333);
}

void TestTabFrames::framesInBandsLookAsDrawnWhole() {
    QFETCH(QSize, size);
    QFETCH(QTabWidget::TabPosition, position);
    QFETCH(QRect, part);
    const QRegion region = part.isNull() ? QRegion() : QRegion(part);
    auto whole = tabWidget(size, position);
    auto banded = tabWidget(size, position);
    TabFrames::drawInBands(banded.get());
    whole->show();
    banded->show();
    QVERIFY(QTest::qWaitForWindowExposed(banded.get()));
    const QImage expected = drawn(*whole, region);
    const QImage got = drawn(*banded, region);
    QCOMPARE(got.size(), expected.size());
    // Pixel for pixel the same, the first difference named.
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if (got.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("Pixel (%1, %2) is %3, drawn whole %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(got.pixel(x, y), 8, 16)
                                     .arg(expected.pixel(x, y), 8, 16)));
}

QTEST_MAIN(TestTabFrames)
#include "tst_tabframes.moc"
