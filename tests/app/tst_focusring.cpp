#include "app/MainWindow.h"
#include "shell/NavBar.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "tournament/draws/RrScores.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/OrderOfPlayBoxes.h"
#include "windows/draws/RoundRobinScoreEntry.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/players/PlayerWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>
#include <QTimer>

using namespace TestSupport;
using namespace DrawFixtures;

// Where the keyboard is shows from the first frame, as the style draws it:
// the control that has the keyboard carries the keyboard's mark without a
// Tab pressed first, in the frame and on a question box's default button.
class TestFocusRing : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theKeyboardShowsWithoutATabFirst_data();
    void theKeyboardShowsWithoutATabFirst();
    void aQuestionShowsItsDefaultButtonWithTheKeyboard();

private:
    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
};

namespace {
constexpr int WomensRoundRobin = 1;

enum class Moment { StartUp, ArrivalAtTheReports, AfterARoundRobinScore };

// Whether the style, drawing the widget, draws the ring of the keyboard:
// it has the keyboard, and its window is marked as worked by keys.
bool ringed(const QWidget* w) {
    if (!w)
        return false;
    QStyleOption option;
    option.initFrom(w);
    return (option.state & QStyle::State_HasFocus) &&
           (option.state & QStyle::State_KeyboardFocusChange);
}
} // namespace

// A women's round robin of three on one sheet, eight-game sets, the three
// checked in.
void TestFocusRing::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{.number = WomensRoundRobin,
                        .name = "Womens RR",
                        .type = 1,
                        .koRr = 0,
                        .roundFormat = 1}});
    std::vector<PlayerSpec> women;
    for (int n = 1; n <= 3; ++n)
        women.push_back({QStringLiteral("Woman%1").arg(n), "Ann", "A", 1, n, {{PD::CheckedIn, 1}}});
    addPlayers(app, women);
    Table& events = app.session.events();
    TransactionGuard tx(app.session.db);
    makeRrSheet(events, WomensRoundRobin, 1, 3, 0);
    for (int p = 1; p <= 3; ++p)
        putRrEntry(events, WomensRoundRobin, 1, p, {QStringLiteral("Ann  Woman%1").arg(p), p});
    events.set(Rows::rrSheetRow(WomensRoundRobin, 1), EV::RrEventToPlay, 3);
    tx.commit();
}

void TestFocusRing::cleanup() {
    frame_.reset();
    fx_.reset();
}

void TestFocusRing::theKeyboardShowsWithoutATabFirst_data() {
    QTest::addColumn<Moment>("moment");
    QTest::newRow("at start-up") << Moment::StartUp;
    QTest::newRow("on arrival at the reports window by the bar") << Moment::ArrivalAtTheReports;
    QTest::newRow("after a round-robin score is finished") << Moment::AfterARoundRobinScore;
}

// No Tab is pressed: the frame starts, then the director works by the
// mouse (a bar button, an order-of-play box) and types a score; wherever
// the keyboard is, its control shows it.
void TestFocusRing::theKeyboardShowsWithoutATabFirst() {
    QFETCH(Moment, moment);
    startFrame(*fx_, frame_);
    QVERIFY(!QTest::currentTestFailed());
    App& app = *fx_->app;
    PlayerWindow* player = frame_->player();
    switch (moment) {
    case Moment::StartUp:
        break;
    case Moment::ArrivalAtTheReports: {
        QTest::mouseClick(player->navBar->button(WinId::Report), Qt::LeftButton);
        QWidget* reports = app.windows().loaded(WinId::Report);
        QVERIFY(reports && reports->isVisible());
        QVERIFY(reports->isAncestorOf(QApplication::focusWidget()));
        break;
    }
    case Moment::AfterARoundRobinScore: {
        QTest::mouseClick(player->navBar->button(WinId::Draws), Qt::LeftButton);
        auto* draws = static_cast<DrawsWindow*>(app.windows().loaded(WinId::Draws));
        QVERIFY(draws && draws->isVisible());
        showEvent(*draws, WomensRoundRobin);
        QTest::mouseClick(draws->drawArea->sheet(1)->orderOfPlay->box(1), Qt::LeftButton);
        QVERIFY(draws->scoreEntry->pending());
        for (const QString& score : {QStringLiteral("8"), QStringLiteral("5")}) {
            QTest::keyClicks(QApplication::focusWidget(), score);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QVERIFY(fx_->dialogs.messages().empty());
        QVERIFY(!draws->scoreEntry->pending());
        QVERIFY(draws->isAncestorOf(QApplication::focusWidget()));
        break;
    }
    }
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && frame_->isAncestorOf(focus));
    QVERIFY(ringed(focus));
}

// A question before a loss, as a real box: its default button (Cancel) has
// the keyboard and shows it from the box's first frame.
void TestFocusRing::aQuestionShowsItsDefaultButtonWithTheKeyboard() {
    QtDialogs real;
    Dialogs& dialogs = real;
    bool seen = false;
    bool shown = false;
    std::function<void()> look = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Up, and given the keyboard by the desktop.
        if (!box || !box->isActiveWindow()) {
            QTimer::singleShot(0, look);
            return;
        }
        seen = true;
        QAbstractButton* cancel = box->button(QMessageBox::Cancel);
        shown = cancel && cancel == box->defaultButton() && ringed(cancel);
        QTest::keyClick(box, Qt::Key_Escape);
    };
    QTimer::singleShot(0, look);
    const Dialogs::Answer answer = dialogs.askBeforeLoss(
        QStringLiteral("Warning"), QStringLiteral("Are you sure,"), Dialogs::Buttons::OkCancel);
    QVERIFY(seen);
    QVERIFY(shown);
    QCOMPARE(answer, Dialogs::Answer::Cancel);
}

CORVANE_TEST_MAIN(TestFocusRing)
#include "tst_focusring.moc"
