#include "ui/ControlReach.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <memory>

// A box on a panel of a shown window, greyed, hidden or covered by panels
// laid over it in turn: whether a press, the wheel, a key or a shortcut of
// the director's reaches it.
class TestControlReach : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void whatReachesABox_data();
    void whatReachesABox();

private:
    QFrame* panel(int left, int top, int width, int height);

    std::unique_ptr<QWidget> window_;
    QFrame* holder_ = nullptr;
    QLineEdit* box_ = nullptr;
};

QFrame* TestControlReach::panel(int left, int top, int width, int height) {
    auto* p = new QFrame(window_.get());
    p->setAutoFillBackground(true);
    p->setGeometry(left, top, width, height);
    p->show();
    return p;
}

void TestControlReach::init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(400, 200);
    holder_ = new QFrame(window_.get());
    holder_->setGeometry(10, 10, 300, 100);
    // The box stands at 20,20 to 120,44 of the window.
    box_ = new QLineEdit(holder_);
    box_->setGeometry(10, 10, 100, 24);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestControlReach::cleanup() {
    window_.reset();
}

void TestControlReach::whatReachesABox_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("pointer");
    QTest::addColumn<bool>("keys");
    QTest::newRow("shown") << QString() << true << true;
    QTest::newRow("greyed") << "grey" << false << false;
    QTest::newRow("its panel greyed") << "grey holder" << false << false;
    // No press or key of the director's comes to a control out of sight:
    // what a program sends it goes through.
    QTest::newRow("hidden") << "hide" << true << true;
    QTest::newRow("covered, then hidden") << "cover,hide" << true << true;
    QTest::newRow("a panel over part of it") << "cover part" << true << true;
    // A press there is the panel's: Qt gives it to the widget on top.
    QTest::newRow("a panel over all of it") << "cover" << true << false;
    QTest::newRow("two panels over all of it") << "cover halves" << true << false;
    QTest::newRow("a panel over all of it, hidden") << "cover,hide cover" << true << true;
    QTest::newRow("a panel lowered under its panel") << "cover,lower cover" << true << true;
}

void TestControlReach::whatReachesABox() {
    QFETCH(QString, step);
    QFETCH(bool, pointer);
    QFETCH(bool, keys);
    QFrame* cover = nullptr;
    for (const QString& s : step.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (s == QLatin1String("grey"))
            box_->setEnabled(false);
        else if (s == QLatin1String("grey holder"))
            holder_->setEnabled(false);
        else if (s == QLatin1String("hide"))
            box_->hide();
        else if (s == QLatin1String("cover part"))
            panel(60, 15, 120, 40);
        else if (s == QLatin1String("cover"))
            cover = panel(15, 15, 120, 40);
        else if (s == QLatin1String("cover halves")) {
            panel(15, 15, 60, 40);
            panel(70, 15, 60, 40);
        } else if (s == QLatin1String("hide cover"))
            cover->hide();
        else if (s == QLatin1String("lower cover"))
            cover->lower();
    }
    QCOMPARE(ControlReach::takesPointer(box_), pointer);
    QCOMPARE(ControlReach::takesKeys(box_), keys);
    const QPoint middle = box_->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, middle, box_->mapToGlobal(middle), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QWheelEvent wheel(middle, box_->mapToGlobal(middle), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QEvent focus(QEvent::FocusIn);
    QCOMPARE(ControlReach::reaches(box_, &press), pointer);
    QCOMPARE(ControlReach::reaches(box_, &wheel), pointer);
    QCOMPARE(ControlReach::reaches(box_, &key), keys);
    QCOMPARE(ControlReach::reaches(box_, &release), keys);
    // Other events are no press and no key: they reach it whatever its state.
    QVERIFY(ControlReach::reaches(box_, &focus));
}

QTEST_MAIN(TestControlReach)
#include "tst_controlreach.moc"
