#include "ui/TabStops.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

#include <memory>

// A row of four boxes, a panel laid over the middle two: Tab goes round the
// boxes the window shows, never to one under the panel while it is shown.
class TestCovers : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tabPassesOverWhatAPanelCovers_data();
    void tabPassesOverWhatAPanelCovers();
    void aPolicySetUnderACoverComesBackWithIt();
    void aPanelDeletedWhileShownGivesTabBack();

private:
    // The boxes Tab stops on, going round from the first.
    QList<QWidget*> round();

    std::unique_ptr<QWidget> window_;
    QList<QLineEdit*> boxes_;
    QFrame* panel_ = nullptr;
};

void TestCovers::init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(420, 100);
    boxes_.clear();
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(window_.get());
        box->setGeometry(10 + 100 * i, 10, 90, 24);
        boxes_ << box;
    }
    panel_ = new QFrame(window_.get());
    panel_->setAutoFillBackground(true);
    panel_->setGeometry(105, 5, 200, 60);
    auto* inPanel = new QLineEdit(panel_);
    inPanel->setGeometry(5, 30, 80, 24);
    TabStops::covers(panel_);
    panel_->hide();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestCovers::cleanup() {
    window_.reset();
}

QList<QWidget*> TestCovers::round() {
    boxes_[0]->setFocus();
    QList<QWidget*> stops{boxes_[0]};
    for (int presses = 0; presses < 20; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == boxes_[0])
            return stops;
        stops << QApplication::focusWidget();
    }
    return stops;
}

void TestCovers::tabPassesOverWhatAPanelCovers_data() {
    QTest::addColumn<QString>("step");
    // The boxes (by their place, 0 to 3; 4 the panel's own) Tab stops on.
    QTest::addColumn<QList<int>>("stops");
    QTest::newRow("panel hidden") << QString() << QList<int>{0, 1, 2, 3};
    QTest::newRow("panel shown") << QStringLiteral("show") << QList<int>{0, 3, 4};
    QTest::newRow("panel shown, then hidden")
        << QStringLiteral("show,hide") << QList<int>{0, 1, 2, 3};
    QTest::newRow("panel moved over the last box")
        << QStringLiteral("show,move") << QList<int>{0, 1, 2, 4};
    QTest::newRow("panel lowered under the boxes")
        << QStringLiteral("show,lower") << QList<int>{0, 1, 2, 3, 4};
}

void TestCovers::tabPassesOverWhatAPanelCovers() {
    QFETCH(QString, step);
    QFETCH(QList<int>, stops);
    for (const QString& s : step.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (s == QLatin1String("show")) {
            panel_->show();
            panel_->raise();
        } else if (s == QLatin1String("hide")) {
            panel_->hide();
        } else if (s == QLatin1String("move")) {
            panel_->move(305, 5);
        } else if (s == QLatin1String("lower")) {
            panel_->lower();
        }
    }
    QWidget* inPanel = panel_->findChild<QLineEdit*>();
    QList<QWidget*> expected;
    for (int i : stops)
        expected << (i < 4 ? boxes_[i] : inPanel);
    const QList<QWidget*> reached = round();
    QCOMPARE(reached.size(), expected.size());
    for (qsizetype i = 0; i < reached.size(); ++i)
        QCOMPARE(reached[i], expected[i]);
    // A box under the panel still takes the keyboard by a press.
    boxes_[1]->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(boxes_[1]));
}

// A box whose policy the program sets while the panel covers it takes that
// policy, Tab and all, once the panel goes.
void TestCovers::aPolicySetUnderACoverComesBackWithIt() {
    boxes_[2]->setFocusPolicy(Qt::ClickFocus);
    panel_->show();
    panel_->raise();
    TabStops::setFocusPolicy(boxes_[2], Qt::StrongFocus);
    QVERIFY(!round().contains(boxes_[2]));
    panel_->hide();
    QCOMPARE(boxes_[2]->focusPolicy(), Qt::StrongFocus);
    QVERIFY(round().contains(boxes_[2]));
    TabStops::setFocusPolicy(boxes_[2], Qt::ClickFocus);
    QVERIFY(!round().contains(boxes_[2]));
}

// A panel deleted while it is shown (a preview closed by deleting it) gives
// the controls it covered their Tab back.
void TestCovers::aPanelDeletedWhileShownGivesTabBack() {
    panel_->show();
    panel_->raise();
    QVERIFY(!round().contains(boxes_[1]));
    delete panel_;
    panel_ = nullptr;
    const QList<QWidget*> expected{boxes_[0], boxes_[1], boxes_[2], boxes_[3]};
    QCOMPARE(round(), expected);
}

QTEST_MAIN(TestCovers)
#include "tst_covers.moc"
