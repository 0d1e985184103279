#include "shell/ChildWindow.h"
#include "ui/OverlayPanel.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A window with a row of four boxes and panels laid over them: Tab goes
// round what the window shows, never to a box a shown panel hides wholly,
// and round a holding panel's controls alone while it is open; the panel
// takes the keyboard as it opens and gives it back as it closes, Escape
// runs its cancel, and a bar press closes it or is refused.
class TestOverlayPanel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tabPassesOverWhatAPanelCovers_data();
    void tabPassesOverWhatAPanelCovers();
    void tabFollowsWhatThePanelHidesWhateverCameFirst_data();
    void tabFollowsWhatThePanelHidesWhateverCameFirst();
    void aPanelDeletedWhileShownHidesNothing();
    void aHoldingPanelHasTheKeyboardWhileItIsOpen();
    void escapeIsAnsweredByThePanelShownLast();
    void aHoldingPanelOpensInFrontOfTheWindowsOtherPanels();
    void theBarClosesAPanelOrIsRefused_data();
    void theBarClosesAPanelOrIsRefused();

private:
    // The stops Tab reaches going round from the first box.
    QList<QWidget*> round(Qt::Key key = Qt::Key_Tab);
    // A holding panel at the window's foot with two boxes and a Cancel,
    // hidden; Escape clicks Cancel, which hides it.
    QFrame* holdingPanel(OverlayPanel::Options options = {});

    std::unique_ptr<ChildWindow> window_;
    QList<QLineEdit*> boxes_;
    QFrame* panel_ = nullptr;
    // An empty holder under the panel's right half, made before it.
    QWidget* under_ = nullptr;
};

void TestOverlayPanel::init() {
    window_ = std::make_unique<ChildWindow>();
    window_->resize(420, 160);
    boxes_.clear();
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(window_.get());
        box->setGeometry(10 + 100 * i, 10, 90, 24);
        boxes_ << box;
    }
    under_ = new QWidget(window_.get());
    under_->setGeometry(200, 40, 100, 24);
    panel_ = new QFrame(window_.get());
    panel_->setAutoFillBackground(true);
    panel_->setGeometry(105, 5, 200, 60);
    auto* inPanel = new QLineEdit(panel_);
    inPanel->setGeometry(5, 30, 80, 24);
    // Covers alone: no hold, no Escape.
    new OverlayPanel(panel_, {.holds = false});
    panel_->hide();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestOverlayPanel::cleanup() {
    window_.reset();
}

QList<QWidget*> TestOverlayPanel::round(Qt::Key key) {
    boxes_[0]->setFocus();
    QList<QWidget*> stops{boxes_[0]};
    for (int presses = 0; presses < 20; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), key);
        if (QApplication::focusWidget() == boxes_[0])
            return stops;
        stops << QApplication::focusWidget();
    }
    return stops;
}

QFrame* TestOverlayPanel::holdingPanel(OverlayPanel::Options options) {
    auto* panel = new QFrame(window_.get());
    panel->setAutoFillBackground(true);
    panel->setGeometry(10, 100, 400, 50);
    auto* first = new QLineEdit(panel);
    first->setGeometry(5, 5, 100, 24);
    auto* second = new QLineEdit(panel);
    second->setGeometry(110, 5, 100, 24);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), panel);
    cancel->setGeometry(215, 5, 80, 24);
    connect(cancel, &QPushButton::clicked, panel, &QWidget::hide);
    if (!options.cancel)
        options.cancel = OverlayPanel::clicks(cancel);
    new OverlayPanel(panel, std::move(options));
    panel->hide();
    return panel;
}

void TestOverlayPanel::tabPassesOverWhatAPanelCovers_data() {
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

void TestOverlayPanel::tabPassesOverWhatAPanelCovers() {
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
    QCOMPARE(round(), expected);
    // Shift+Tab goes the same way back.
    QList<QWidget*> back{expected.front()};
    for (qsizetype i = expected.size() - 1; i > 0; --i)
        back << expected[i];
    QCOMPARE(round(Qt::Key_Backtab), back);
    // A box under the panel still takes the keyboard by a press.
    boxes_[1]->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(boxes_[1]));
}

void TestOverlayPanel::tabFollowsWhatThePanelHidesWhateverCameFirst_data() {
    QTest::addColumn<QString>("probe");
    QTest::newRow("a box made under the shown panel") << "made under";
    QTest::newRow("a box set to take no focus while covered") << "policy while covered";
    QTest::newRow("a Tab-only box held, then covered") << "held then covered";
    QTest::newRow("a hidden group shown under the panel") << "group shown under";
    QTest::newRow("a box in sight but for 2 pixels") << "two pixels";
}

// What the panel hides is decided as Tab is pressed, whatever came first:
// a box made, a focus policy set, a hold lifted, a group shown, while the
// panel shows; a box of which any part shows is no box hidden.
void TestOverlayPanel::tabFollowsWhatThePanelHidesWhateverCameFirst() {
    QFETCH(QString, probe);
    if (probe == QLatin1String("made under")) {
        panel_->show();
        panel_->raise();
        auto* late = new QLineEdit(under_);
        late->setGeometry(40, 0, 40, 24);
        late->show();
        QVERIFY(!round().contains(late));
    } else if (probe == QLatin1String("policy while covered")) {
        panel_->show();
        panel_->raise();
        boxes_[1]->setFocusPolicy(Qt::NoFocus);
        panel_->hide();
        QVERIFY(!round().contains(boxes_[1]));
    } else if (probe == QLatin1String("held then covered")) {
        auto* tabOnly = new QLineEdit(window_.get());
        tabOnly->setGeometry(150, 40, 40, 20);
        tabOnly->setFocusPolicy(Qt::TabFocus);
        tabOnly->show();
        QFrame* holding = holdingPanel();
        holding->show();
        panel_->show();
        panel_->raise();
        holding->hide();
        QVERIFY(!round().contains(tabOnly));
    } else if (probe == QLatin1String("group shown under")) {
        auto* group = new QWidget(under_);
        group->setGeometry(0, 0, 60, 24);
        auto* inGroup = new QLineEdit(group);
        inGroup->setGeometry(0, 0, 60, 24);
        group->hide();
        panel_->show();
        panel_->raise();
        group->show();
        QVERIFY(!round().contains(inGroup));
    } else {
        // The panel hides the last box but for its left 2 pixels.
        boxes_[3]->move(303, 10);
        panel_->show();
        panel_->raise();
        QVERIFY(round().contains(boxes_[3]));
        QVERIFY(!OverlayPanel::covered(boxes_[3]));
        boxes_[3]->move(304, 10);
        QVERIFY(round().contains(boxes_[3]));
        boxes_[3]->move(200, 10);
        QVERIFY(OverlayPanel::covered(boxes_[3]));
        QVERIFY(!round().contains(boxes_[3]));
    }
}

// A panel deleted while it is shown (a preview closed by deleting it) hides
// nothing any more.
void TestOverlayPanel::aPanelDeletedWhileShownHidesNothing() {
    panel_->show();
    panel_->raise();
    QVERIFY(!round().contains(boxes_[1]));
    delete panel_;
    panel_ = nullptr;
    const QList<QWidget*> expected{boxes_[0], boxes_[1], boxes_[2], boxes_[3]};
    QCOMPARE(round(), expected);
}

// Opened, a holding panel takes the keyboard on its first control from the
// control the director works in; Tab and Shift+Tab go round its controls
// alone, from any control of the window a press gave the keyboard to;
// closed, it gives the keyboard back to that control and says it closed.
void TestOverlayPanel::aHoldingPanelHasTheKeyboardWhileItIsOpen() {
    QFrame* panel = holdingPanel();
    OverlayPanel* overlay = OverlayPanel::of(panel);
    QVERIFY(overlay);
    QSignalSpy closed(overlay, &OverlayPanel::closed);
    const QList<QLineEdit*> inPanel = panel->findChildren<QLineEdit*>();
    auto* cancel = panel->findChild<QPushButton*>();
    boxes_[2]->setFocus();
    panel->show();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(inPanel[0]));
    QCOMPARE(overlay->opener(), static_cast<QWidget*>(boxes_[2]));
    QCOMPARE(OverlayPanel::openIn(window_.get()), overlay);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QList<QWidget*> stops;
        for (int press = 0; press < 6; ++press) {
            QTest::keyClick(QApplication::focusWidget(), key);
            stops << QApplication::focusWidget();
        }
        const QList<QWidget*> expected =
            key == Qt::Key_Tab
                ? QList<QWidget*>{inPanel[1], cancel, inPanel[0], inPanel[1], cancel, inPanel[0]}
                : QList<QWidget*>{cancel, inPanel[1], inPanel[0], cancel, inPanel[1], inPanel[0]};
        QCOMPARE(stops, expected);
    }
    // A press on a box of the window: Tab from there goes into the panel.
    QTest::mouseClick(boxes_[3], Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(boxes_[3]));
    QTest::keyClick(boxes_[3], Qt::Key_Tab);
    QVERIFY(panel->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(closed.count(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(panel->isHidden());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(boxes_[2]));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(OverlayPanel::openIn(window_.get()), nullptr);
    // Closed, Tab goes round the window again.
    QCOMPARE(round().size(), 4);

    // Where the control it came from is gone, the keyboard goes to `back`.
    QFrame* other = holdingPanel({.back = [this] { return boxes_[1]; }});
    auto* gone = new QLineEdit(window_.get());
    gone->setGeometry(10, 40, 50, 24);
    gone->show();
    gone->setFocus();
    other->show();
    QVERIFY(other->isAncestorOf(QApplication::focusWidget()));
    delete gone;
    other->hide();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(boxes_[1]));
}

// Escape runs the cancel of the panel shown last first, then, pressed
// again, of the one shown before; a cancel that does not take the key
// leaves it to the window.
void TestOverlayPanel::escapeIsAnsweredByThePanelShownLast() {
    QFrame* first = holdingPanel();
    bool passOn = true;
    int asked = 0;
    QFrame* beside = holdingPanel({.holds = false, .cancel = [&] {
                                       ++asked;
                                       return !passOn;
                                   }});
    beside->move(10, 70);
    first->show();
    beside->show();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(asked, 1);
    QVERIFY(first->isHidden());
    passOn = false;
    first->show();
    beside->hide();
    beside->show();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(asked, 2);
    QVERIFY(first->isVisible());
}

// A holding panel opens in front of every panel of its window, not only of
// those beside it: one over the holder it stands in goes under it until it
// closes, and one the director works beside is put away as Escape puts it
// away.
void TestOverlayPanel::aHoldingPanelOpensInFrontOfTheWindowsOtherPanels() {
    auto* holder = new QFrame(window_.get());
    holder->setGeometry(10, 40, 300, 110);
    auto* inner = new QFrame(holder);
    inner->setAutoFillBackground(true);
    inner->setGeometry(10, 10, 200, 60);
    auto* ok = new QPushButton(QStringLiteral("OK"), inner);
    ok->setGeometry(10, 10, 60, 24);
    new OverlayPanel(inner, {.cancel = [inner] {
                         inner->hide();
                         return true;
                     }});
    inner->hide();
    holder->show();
    // Made after the holder, over it: one that holds, one worked beside.
    auto* over = new QFrame(window_.get());
    over->setAutoFillBackground(true);
    over->setGeometry(15, 45, 100, 40);
    new OverlayPanel(over, {.cancel = [over] {
                         over->hide();
                         return true;
                     }});
    over->show();
    auto* beside = new QFrame(window_.get());
    beside->setAutoFillBackground(true);
    beside->setGeometry(60, 50, 100, 40);
    new OverlayPanel(beside, {.holds = false, .cancel = [beside] {
                                  beside->hide();
                                  return true;
                              }});
    beside->show();
    inner->show();
    QVERIFY(!OverlayPanel::covered(ok));
    QCOMPARE(window_->childAt(ok->mapTo(window_.get(), ok->rect().center())),
             static_cast<QWidget*>(ok));
    QVERIFY(beside->isHidden());
    QVERIFY(over->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ok));
    // Closed, the holding panel put under it stands in front again.
    const QPoint overHolder = over->mapTo(window_.get(), QPoint(1, 1));
    QCOMPARE(window_->childAt(overHolder), static_cast<QWidget*>(holder));
    inner->hide();
    QCOMPARE(window_->childAt(overHolder), static_cast<QWidget*>(over));
}

void TestOverlayPanel::theBarClosesAPanelOrIsRefused_data() {
    QTest::addColumn<bool>("typed");
    QTest::newRow("nothing typed: closed") << false;
    QTest::newRow("typed: refused") << true;
}

// The bar closes the holding panel as Escape does, unless it holds what was
// typed: then the panel stays, the keyboard in it.
void TestOverlayPanel::theBarClosesAPanelOrIsRefused() {
    QFETCH(bool, typed);
    int told = 0;
    QFrame* panel = holdingPanel({.refusesBar = [&told, typed] {
        if (typed)
            ++told;
        return typed;
    }});
    boxes_[0]->setFocus();
    panel->show();
    // The keyboard went elsewhere meanwhile, by a press.
    boxes_[2]->setFocus(Qt::MouseFocusReason);
    QCOMPARE(OverlayPanel::closeForBar(window_.get()), !typed);
    QCOMPARE(told, typed ? 1 : 0);
    QCOMPARE(panel->isVisible(), typed);
    if (typed)
        QVERIFY(panel->isAncestorOf(QApplication::focusWidget()));
    else
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(boxes_[2]));
}

QTEST_MAIN(TestOverlayPanel)
#include "tst_overlaypanel.moc"
