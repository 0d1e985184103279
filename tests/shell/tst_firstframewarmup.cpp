#include "shell/FirstFrameWarmUp.h"

#include <QBackingStore>
#include <QBuffer>
#include <QFrame>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// A top-level window whose native window is made as show() makes it.
class Window : public QWidget {
public:
    using QWidget::create;
};

// A window of coloured panels, text and a button, as the program's windows
// are made.
std::unique_ptr<Window> makeWindow() {
    auto w = std::make_unique<Window>();
    w->setAutoFillBackground(true);
    QPalette back;
    back.setColor(QPalette::Window, QColor(0xc0, 0xff, 0xff));
    w->setPalette(back);
    auto* panel = new QFrame(w.get());
    panel->setFrameShape(QFrame::Box);
    QPalette panelColours;
    panelColours.setColor(QPalette::Window, QColor(0xf1, 0xfe, 0xfd));
    panel->setPalette(panelColours);
    panel->setAutoFillBackground(true);
    panel->setGeometry(20, 30, 300, 200);
    auto* label = new QLabel(QStringLiteral("Player and Entry Data"), panel);
    label->setGeometry(10, 10, 250, 24);
    auto* button = new QPushButton(QStringLiteral("Add a New Player    [ F5 ]"), w.get());
    button->setGeometry(340, 240, 220, 32);
    w->resize(640, 400);
    return w;
}

// The pixels the window's first frame left in its buffer.
QImage shownFrame(QWidget& w) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return {};
    QCoreApplication::processEvents();
    QPaintDevice* device = w.backingStore() ? w.backingStore()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    return static_cast<QImage*>(device)->copy();
}

} // namespace

class TestFirstFrameWarmUp : public QObject {
    Q_OBJECT
private slots:
    void imagesReadAfterIt_data();
    void imagesReadAfterIt();
    void firstFrameShowsWhatTheWindowPaints_data();
    void firstFrameShowsWhatTheWindowPaints();
};

void TestFirstFrameWarmUp::imagesReadAfterIt_data() {
    QTest::addColumn<QByteArray>("format");
    // Whether the format keeps every pixel.
    QTest::addColumn<bool>("exact");
    QTest::newRow("png, read by Qt itself") << QByteArray("png") << true;
    QTest::newRow("ico, read by a plugin") << QByteArray("ico") << true;
    QTest::newRow("jpeg, read by a plugin") << QByteArray("jpeg") << false;
}

// The image-format plugins loaded on the warm-up's thread serve the
// window's thread once it has ended: an image of each kind reads back as
// it was written.
void TestFirstFrameWarmUp::imagesReadAfterIt() {
    QFETCH(QByteArray, format);
    QFETCH(bool, exact);
    {
        Window frame;
        frame.resize(200, 100);
        frame.create();
        FirstFrameWarmUp warmUp(frame);
        warmUp.finish();
    }
    QImage written(16, 16, QImage::Format_ARGB32);
    written.fill(QColor(0x20, 0x80, 0xf0));
    for (int i = 0; i < 16; ++i)
        written.setPixelColor(i, i, Qt::white);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QVERIFY2(QImageWriter(&file, format).write(written), format.constData());
    file.close();
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file);
    QCOMPARE(reader.format(), format);
    const QImage read = reader.read();
    QCOMPARE(read.size(), written.size());
    if (exact)
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), written);
}

void TestFirstFrameWarmUp::firstFrameShowsWhatTheWindowPaints_data() {
    QTest::addColumn<bool>("madeFirst");
    QTest::addColumn<bool>("waited");
    QTest::newRow("made, waited for") << true << true;
    QTest::newRow("made, left to its end") << true << false;
    QTest::newRow("not yet made") << false << true;
}

// The readied buffer is the one the first frame is painted into, and it
// shows exactly what the same window shows when nothing was readied.
void TestFirstFrameWarmUp::firstFrameShowsWhatTheWindowPaints() {
    QFETCH(bool, madeFirst);
    QFETCH(bool, waited);

    std::unique_ptr<Window> plain = makeWindow();
    const QImage expected = shownFrame(*plain);
    QVERIFY(!expected.isNull());

    std::unique_ptr<Window> readied = makeWindow();
    const uchar* readiedBytes = nullptr;
    {
        if (madeFirst)
            readied->create();
        FirstFrameWarmUp warmUp(*readied);
        if (madeFirst) {
            QPaintDevice* device = readied->backingStore()->paintDevice();
            QVERIFY(device && device->devType() == QInternal::Image);
            readiedBytes = static_cast<QImage*>(device)->constBits();
            QCOMPARE(static_cast<QImage*>(device)->size(), readied->size());
        }
        if (waited)
            warmUp.finish();
    }
    const QImage shown = shownFrame(*readied);
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown, expected);
    if (madeFirst)
        QCOMPARE(static_cast<QImage*>(readied->backingStore()->paintDevice())->constBits(),
                 readiedBytes);
}

QTEST_MAIN(TestFirstFrameWarmUp)
#include "tst_firstframewarmup.moc"
