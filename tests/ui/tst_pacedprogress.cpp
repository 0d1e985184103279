#include "ui/PacedProgress.h"

#include <QProgressBar>
#include <QTest>

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A shown bar of 0 to 80 at 0, everything painted.
struct ShownBar {
    ShownBar() {
        window.resize(300, 80);
        bar = new QProgressBar(&window);
        bar->setGeometry(10, 10, 240, 24);
        bar->setTextVisible(false);
        bar->setRange(0, 80);
        bar->setValue(0);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was not shown");
        QCoreApplication::processEvents();
        bar->installEventFilter(&counter);
        counter.paints = 0;
    }
    QWidget window;
    QProgressBar* bar = nullptr;
    PaintCounter counter;
};

} // namespace

// A progress bar moved through a long step: painted at once no more than
// once an interval, and showing its last value once the event loop runs.
class TestPacedProgress : public QObject {
    Q_OBJECT
private slots:
    void movesWithinTheIntervalPaintLater();
    void aMoveAfterTheIntervalPaintsAtOnce();
};

void TestPacedProgress::movesWithinTheIntervalPaintLater() {
    ShownBar shown;
    PacedProgress paced(shown.bar, 24 * 3600 * 1000);
    paced.setValue(40);
    paced.setValue(80);
    PacedProgress::setQuietly(shown.bar, 60);
    QCOMPARE(shown.counter.paints, 0);
    QCOMPARE(shown.bar->value(), 60);
    QVERIFY(shown.bar->updatesEnabled());
    QCoreApplication::processEvents();
    QVERIFY(shown.counter.paints > 0);
    // It looks as a bar set to 60 the usual way.
    ShownBar plain;
    plain.bar->setValue(60);
    QCoreApplication::processEvents();
    QCOMPARE(shown.bar->grab().toImage(), plain.bar->grab().toImage());
}

void TestPacedProgress::aMoveAfterTheIntervalPaintsAtOnce() {
    ShownBar shown;
    PacedProgress paced(shown.bar, 0);
    paced.setValue(40);
    QCOMPARE(shown.counter.paints, 1);
    QCOMPARE(shown.bar->value(), 40);
}

QTEST_MAIN(TestPacedProgress)
#include "tst_pacedprogress.moc"
