#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

// A caption coloured by its palette looks, pixel for pixel, as the caption
// coloured by a style sheet that it stands in for.
class TestFormLayout : public QObject {
    Q_OBJECT
private slots:
    void captionLooksAsStyledLabel_data();
    void captionLooksAsStyledLabel();
    void captionTextTakesItsColour();
};

namespace {

// A frame of the given back colour with one caption made by `make`, shown
// and painted, enabled or not.
QImage shot(const std::function<QLabel*(QWidget*)>& make, qint64 back, bool enabled,
            const QString& text) {
    QFrame frame;
    frame.resize(320, 40);
    WidgetColours::setBackColour(&frame, back);
    QLabel* l = make(&frame);
    l->setText(text);
    frame.setEnabled(enabled);
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame))
        qFatal("the frame was not shown");
    QCoreApplication::processEvents();
    return frame.grab().toImage();
}

} // namespace

void TestFormLayout::captionLooksAsStyledLabel_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<qint64>("colour");
    QTest::addColumn<qint64>("back");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");
    const QString blue = QStringLiteral("color: #0000ff;");
    const QString red = QStringLiteral("color: #ff0000;");
    QTest::newRow("blue on white") << blue << qint64(0xFF0000) << qint64(0xFFFFFF) << true
                                   << QStringLiteral("Set The Start Time");
    QTest::newRow("blue on a panel") << blue << qint64(0xFF0000) << qint64(0xC0FFFF) << true
                                     << QStringLiteral("Average Match Time Min");
    QTest::newRow("blue, disabled")
        << blue << qint64(0xFF0000) << qint64(0xFFFFFF) << false << QStringLiteral("0   Matches");
    QTest::newRow("red on a panel") << red << qint64(0x0000FF) << qint64(0xC0FFFF) << true
                                    << QStringLiteral("Extra match time slots have been added");
    QTest::newRow("red, disabled") << red << qint64(0x0000FF) << qint64(0xC0FFFF) << false
                                   << QStringLiteral("Extra match time slots have been added");
}

void TestFormLayout::captionLooksAsStyledLabel() {
    QFETCH(QString, sheet);
    QFETCH(qint64, colour);
    QFETCH(qint64, back);
    QFETCH(bool, enabled);
    QFETCH(QString, text);
    const QImage styled = shot(
        [&](QWidget* parent) {
            QLabel* l = FormLayout::label(parent, QString(), 120, 60, 4000);
            l->setStyleSheet(sheet);
            return l;
        },
        back, enabled, text);
    const QImage plain = shot(
        [&](QWidget* parent) {
            return FormLayout::caption(parent, QString(), 120, 60, 4000, colour);
        },
        back, enabled, text);
    QCOMPARE(plain.size(), styled.size());
    QVERIFY(plain == styled);
}

void TestFormLayout::captionTextTakesItsColour() {
    // The text is drawn in the colour asked for, not the palette's black.
    const QImage red = shot(
        [](QWidget* parent) {
            return FormLayout::caption(parent, QString(), 0, 0, 4000, 0x0000FF);
        },
        0xFFFFFF, true, QStringLiteral("MMMM"));
    bool sawRed = false;
    for (int y = 0; y < red.height() && !sawRed; ++y)
        for (int x = 0; x < red.width() && !sawRed; ++x) {
            const QColor c = red.pixelColor(x, y);
            sawRed = c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    QVERIFY(sawRed);
}

QTEST_MAIN(TestFormLayout)
#include "tst_formlayout.moc"
