#include "ui/TabFrames.h"

#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// A tab widget away from its window's corner, as in the program's windows,
// so that its paint is moved into place; its first page filled with a
// colour of its own when `filledPage`: Qt then leaves the page's place out of
// what the tab widget paints.
std::unique_ptr<QWidget> window(QSize size, QTabWidget::TabPosition position, bool filledPage,
                                bool inBands) {
    auto window = std::make_unique<QWidget>();
    window->resize(size + QSize(40, 50));
    auto* tabs = new QTabWidget(window.get());
    tabs->setGeometry(QRect(QPoint(30, 40), size));
    auto* first = new QLabel(QStringLiteral("First page"));
    if (filledPage) {
        QPalette palette = first->palette();
        palette.setColor(QPalette::Window, QColor(0xE0, 0xFF, 0xFF));
        first->setPalette(palette);
        first->setAutoFillBackground(true);
    }
    tabs->addTab(first, QStringLiteral("First"));
    tabs->addTab(new QLabel(QStringLiteral("Second page")), QStringLiteral("Second"));
    tabs->setTabPosition(position);
    if (inBands)
        TabFrames::drawInBands(tabs);
    return window;
}

// The widget drawn over a grey ground, as much of it as `region` holds (all
// of it when empty).
QImage drawn(QWidget& window, const QRegion& region) {
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(128, 128, 128));
    window.render(&image, QPoint(), region);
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
    QTest::addColumn<bool>("filledPage");
    // A window-high frame; one whose height is no whole number of bands; one
    // lower than a band (drawn at once); tabs below (the frame's shadow line
    // moves) and at the side; and a part of the widget drawn again, as when a
    // window over it goes, with the bands inside a clip of its own; and a
    // filled page, whose place is left out of the frame's paint.
    QTest::newRow("window high") << QSize(1580, 880) << QTabWidget::North << QRect() << false;
    QTest::newRow("part band high") << QSize(600, 203) << QTabWidget::North << QRect() << false;
    QTest::newRow("lower than a band") << QSize(400, 60) << QTabWidget::North << QRect() << false;
    QTest::newRow("tabs below") << QSize(700, 500) << QTabWidget::South << QRect() << false;
    QTest::newRow("tabs at the side") << QSize(700, 500) << QTabWidget::West << QRect() << false;
    QTest::newRow("a part drawn again")
        << QSize(900, 700) << QTabWidget::North << QRect(0, 250, 420, 333) << false;
    QTest::newRow("filled page") << QSize(1580, 880) << QTabWidget::North << QRect() << true;
    QTest::newRow("filled page, tabs below")
        << QSize(700, 500) << QTabWidget::South << QRect() << true;
    QTest::newRow("filled page, a part drawn again")
        << QSize(900, 700) << QTabWidget::West << QRect(3, 100, 600, 333) << true;
}

void TestTabFrames::framesInBandsLookAsDrawnWhole() {
    QFETCH(QSize, size);
    QFETCH(QTabWidget::TabPosition, position);
    QFETCH(QRect, part);
    QFETCH(bool, filledPage);
    const QRegion region = part.isNull() ? QRegion() : QRegion(part);
    auto whole = window(size, position, filledPage, false);
    auto banded = window(size, position, filledPage, true);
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
