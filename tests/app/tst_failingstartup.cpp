#include "app/MainWindow.h"
#include "shell/NavBar.h"
#include "support/FailingSync.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/EventSummaryPanel.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/PlayerWindow.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace TestSupport;

// The program started on a file whose readings the disk refuses once the
// opening is over, as a failing disk does a moment after it was read: the
// work done behind the first frame (the players read, the matches to play
// gathered, the draws window made behind) meets the refusal however its
// steps nest, and the director is told once. A window whose load could not
// read is loaded again, from the file, when next shown.
class TestFailingStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void anOutageAtStartUpIsToldOnce();
    void aRepairTheDiskRefusedIsMadeAtItsNextChance_data();
    void aRepairTheDiskRefusedIsMadeAtItsNextChance();
    void aNewDayTheDiskRefusesIsToldOnce();

private:
    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
};

Q_DECLARE_METATYPE(FailingSync::Call)

namespace {
constexpr int Event = 1;
constexpr int ToPlay = 3;
} // namespace

void TestFailingStartup::initTestCase() {
    FailingSync::install();
}

void TestFailingStartup::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    // A men's singles event whose knock-out draw is made, with matches to
    // play: the draws window lists it.
    defineEvents(app, {{Event, "Men's Singles", 0, 1, "20"}});
    std::vector<PlayerSpec> men;
    for (int n = 1; n <= 4; ++n)
        men.push_back(entrant(n, QStringLiteral("Man%1").arg(n), QStringLiteral("Al"), QString(), 0,
                              QStringLiteral("Multiple"), {Event}));
    addPlayers(app, men);
    makeKnockoutDraw(app, Event, 4, ToPlay);
    {
        TransactionGuard tx(app.session.db);
        app.session.events().set(Rows::koBlockRow(Event), EV::KoEntries, 4);
        tx.commit();
    }
    app.session.close();
}

void TestFailingStartup::cleanup() {
    FailingSync::stopFailing();
    fx_->dialogs.whileMessageShown = nullptr;
    frame_.reset();
    fx_.reset();
}

// The first box is up, and in its own event loop the timers beneath it run:
// the record's follow-up makes the draws window behind, whose load reads
// what the disk refuses again. One box tells it; the draws window, which
// could not read, is shown from the file at the bar's next press.
void TestFailingStartup::anOutageAtStartUpIsToldOnce() {
    App& app = *fx_->app;
    frame_ = std::make_unique<MainWindow>(app);
    QVERIFY(frame_->start());
    PlayerWindow* player = frame_->player();
    QVERIFY(player);
    player->startupPickTimer.stop();
    // The follow-up runs beneath the first box, as its timer would.
    player->recordFollowUpTimer.stop();
    bool followedUp = false;
    fx_->dialogs.whileMessageShown = [&] {
        if (followedUp)
            return;
        followedUp = true;
        QEventLoop boxLoop;
        QTimer::singleShot(0, &boxLoop, [&] {
            player->followUpRecord();
            boxLoop.quit();
        });
        boxLoop.exec();
    };
    FailingSync::failFrom(FailingSync::Call::Read, 1, true);
    app.session.db.releaseMemory();

    frame_->show();
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    QTRY_VERIFY(!fx_->dialogs.messages().empty());
    QCoreApplication::processEvents();
    QVERIFY(followedUp);
    QVERIFY(FailingSync::failedAny());
    FailingSync::stopFailing();

    const auto shown = fx_->dialogs.messages();
    QVERIFY2(shown.size() == 1, qPrintable(boxesShown(fx_->dialogs)));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    QVERIFY2(
        shown[0].text.section(QLatin1Char('\n'), 0, 0).endsWith(refusedReadEnding(app.session.db)),
        qPrintable(shown[0].text));

    // The disk reads again: the draws window, pressed on the bar, lists the
    // event and shows its draw with the matches it has to play.
    fx_->dialogs.clear();
    QTest::mouseClick(player->navBar->button(WinId::Draws), Qt::LeftButton);
    auto* draws = static_cast<DrawsWindow*>(app.windows().loaded(WinId::Draws));
    QVERIFY(draws);
    QTRY_VERIFY(draws->isVisible());
    QCOMPARE(draws->chooserPanel->itemCount(), 1);
    QCOMPARE(draws->chooserPanel->chosenEvent(), Event);
    QVERIFY2(draws->summaryPanel->matchesToPlayLabel->text().startsWith(
                 QStringLiteral("Total Matches to Play = ")),
             qPrintable(draws->summaryPanel->matchesToPlayLabel->text()));
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
}

void TestFailingStartup::aRepairTheDiskRefusedIsMadeAtItsNextChance_data() {
    QTest::addColumn<FailingSync::Call>("refused");
    QTest::newRow("a write refused") << FailingSync::Call::Write;
    QTest::newRow("a sync refused") << FailingSync::Call::Sync;
}

// A player past the first with an empty grade, sex and entry slot: the
// start-up repairs him behind its first frame, where the disk refuses the
// first write or sync: the repair is told once and the file keeps him as
// he was. The next press of the bar, which first makes what the start-up
// left undone, stores the repair.
void TestFailingStartup::aRepairTheDiskRefusedIsMadeAtItsNextChance() {
    QFETCH(FailingSync::Call, refused);
    App& app = *fx_->app;
    constexpr int Unrepaired = 3;
    app.session.open();
    QVERIFY(action(app.session, [&] {
        Table& players = app.session.players();
        const int row = rowOfPlayer(app, Unrepaired);
        for (int field : {int(PD::PlayersGrade), int(PD::PlayersSex), Rows::enteredEventField(2)})
            players.set(row, field, QVariant());
    }));
    app.session.close();
    const auto stored = [&](int field) { return storedPlayerCell(*fx_, Unrepaired, field); };
    QVERIFY(stored(PD::PlayersGrade).isNull());

    frame_ = std::make_unique<MainWindow>(app);
    QVERIFY(frame_->start());
    PlayerWindow* player = frame_->player();
    QVERIFY(player);
    player->startupPickTimer.stop();
    FailingSync::failFrom(refused, 1, false);
    frame_->show();
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    QTRY_VERIFY(app.session.players().isLoaded());
    QTRY_VERIFY(!player->recordFollowUpTimer.isActive());
    QCoreApplication::processEvents();
    QVERIFY(FailingSync::failedAny());
    FailingSync::stopFailing();
    {
        const auto shown = fx_->dialogs.messages();
        QVERIFY2(shown.size() == 1, qPrintable(boxesShown(fx_->dialogs)));
        QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
        QVERIFY2(shown[0].text.endsWith(QStringLiteral("\nPlayer Timer1 Routine.")),
                 qPrintable(shown[0].text));
    }
    QVERIFY(stored(PD::PlayersGrade).isNull());

    fx_->dialogs.clear();
    QTest::mouseClick(player->navBar->button(WinId::Draws), Qt::LeftButton);
    QCOMPARE(stored(PD::PlayersGrade).toString(), QStringLiteral("Multiple"));
    QCOMPARE(stored(PD::PlayersSex).toInt(), 0);
    QVERIFY(!stored(PD::PlayersSex).isNull());
    QCOMPARE(stored(Rows::enteredEventField(2)).toInt(), 0);
    QVERIFY(!stored(Rows::enteredEventField(2)).isNull());
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
}

// The program started on a file last used another day, whose writes the
// disk refuses: the director answers Yes to "New Day", and the reset is
// refused and told. The start goes on as far as it can (the draws window
// made behind), and nothing else is told: the refusal is one failure.
void TestFailingStartup::aNewDayTheDiskRefusesIsToldOnce() {
    App& app = *fx_->app;
    app.session.open();
    QVERIFY(action(app.session, [&] {
        app.session.entryFees().set(Rows::Settings, EF::LastUseDate, QStringLiteral("1/01/2020"));
    }));
    app.session.close();
    fx_->dialogs.answers.push_back(Dialogs::Answer::Yes);
    frame_ = std::make_unique<MainWindow>(app);
    bool asked = false;
    fx_->dialogs.whileMessageShown = [&] {
        // Refused from the answer on.
        if (!asked && fx_->dialogs.titles() == QStringList{QStringLiteral("New Day")}) {
            asked = true;
            FailingSync::failFrom(FailingSync::Call::Write, 1, true);
        }
    };
    QVERIFY(frame_->start());
    QVERIFY(asked);
    PlayerWindow* player = frame_->player();
    QVERIFY(player);
    player->startupPickTimer.stop();
    frame_->show();
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    QTRY_VERIFY(app.windows().isLoaded(WinId::Draws));
    QTRY_VERIFY(!player->recordFollowUpTimer.isActive());
    waitForTheHandlersEnd();
    QVERIFY(FailingSync::failedAny());
    const auto shown = fx_->dialogs.messages();
    QVERIFY2(shown.size() == 2, qPrintable(boxesShown(fx_->dialogs)));
    QCOMPARE(shown[0].title, QStringLiteral("New Day"));
    QCOMPARE(shown[1].title, QStringLiteral("Application Error"));
    QVERIFY2(shown[1].text.endsWith(QStringLiteral("\nPlayer Reset All Routine.")),
             qPrintable(shown[1].text));

    // What the director does next is another thing: its failure is told.
    fx_->dialogs.clear();
    QCheckBox* checkIn = player->checkIn->checkInBox;
    const bool checked = checkIn->isChecked();
    tick(checkIn);
    QVERIFY2(fx_->dialogs.messages().size() == 1, qPrintable(boxesShown(fx_->dialogs)));
    QCOMPARE(fx_->dialogs.titles(), QStringList{QStringLiteral("Application Error")});
    QCOMPARE(checkIn->isChecked(), checked);
    FailingSync::stopFailing();

    // The disk writes again: the draws window, pressed on the bar, is loaded
    // again and stores the marks of the events it lists.
    fx_->dialogs.clear();
    QTest::mouseClick(player->navBar->button(WinId::Draws), Qt::LeftButton);
    auto* draws = static_cast<DrawsWindow*>(app.windows().loaded(WinId::Draws));
    QVERIFY(draws);
    QTRY_VERIFY(draws->isVisible());
    QCOMPARE(draws->chooserPanel->chosenEvent(), Event);
    QCOMPARE(app.session.entryFees().toInt(Rows::eventRow(Event), EF::EventListed), Event);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
}

CORVANE_TEST_MAIN(TestFailingStartup)
#include "tst_failingstartup.moc"
