#include "app/MainWindow.h"
#include "platform/Cell.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/ClearingPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

using namespace TestSupport;

// No question waits inside a transaction. While a box waits, the program
// goes on beneath it: the court clock counts a minute on every court with a
// match. That minute is an action of its own, kept whatever the director
// answers and whether or not the action asked about then fails; it never
// becomes a part of the director's action, undone with it.
class TestQuestionsOutsideActions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aMinuteCountedWhileTheQuestionWaitsIsKept_data();
    void aMinuteCountedWhileTheQuestionWaitsIsKept();
    void theLoadsBoxesWaitOutsideATransaction_data();
    void theLoadsBoxesWaitOutsideATransaction();
    void theBoxAfterTheLastPlayerDeletedWaitsOutsideATransaction();

private:
    // The frame started as the program starts it, on a file with players
    // unless told; the boxes shown meanwhile run `whileShown`.
    void start(const std::function<void()>& whileShown = nullptr, bool players = true);
    // The row of the court whose minutes the clock counts.
    int clockedRow() const { return Rows::courtRow(fx_->app->session.entryFees(), 4); }
    // The minutes of that court the file holds.
    int storedMinutes() const {
        return fileCell(fx_->dbPath(), QStringLiteral("EntryFees"), QStringLiteral("RowPos"),
                        clockedRow(), QStringLiteral("Field%1").arg(EF::OnCourtMinutes))
            .toInt();
    }
    // A trigger that has the file refuse a statement from now on.
    void refuse(const QString& what);

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
};

// Ames, Bell, Cole and Dunn in event 1; Ames and Bell of the club
// "Hilltop", Bell checked in; courts 1 to 4 laid out, Ames against Bell on
// court 4 (the minutes the clock counts) and Cole against Dunn on court 2.
void TestQuestionsOutsideActions::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{1, "Open Singles", 0, 1}});
    const char* names[] = {"Ames", "Bell", "Cole", "Dunn"};
    const char* given[] = {"Al", "Bo", "Cy", "Di"};
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 4; ++n) {
        people.push_back(entrant(n, names[n - 1], given[n - 1], "", 0, "Multiple", {1}));
        if (n <= 2)
            people.back().more.push_back({PD::ClubBelongsTo, "Hilltop"});
        people.back().more.push_back({PD::CheckedIn, n == 2 ? 1 : 0});
    }
    addPlayers(app, people);
    app.session.entryFees().set(1, EF::ClubListName, QStringLiteral("Hilltop"));
    layOutCourts(app, {{{1}, {2}, {3}, {4}}});
    putOnCourt(app, 4, {1, "Ames  Al", "", "Bell  Bo", "", "10:30:00 AM", 5});
    putOnCourt(app, 2, {1, "Cole  Cy", "", "Dunn  Di", "", "10:40:00 AM", 3});
}

void TestQuestionsOutsideActions::cleanup() {
    fx_->dialogs.whileMessageShown = nullptr;
    frame_.reset();
    fx_.reset();
}

void TestQuestionsOutsideActions::start(const std::function<void()>& whileShown, bool players) {
    App& app = *fx_->app;
    app.session.close();
    frame_ = std::make_unique<MainWindow>(app);
    fx_->dialogs.whileMessageShown = whileShown;
    QVERIFY(frame_->start());
    fx_->dialogs.whileMessageShown = nullptr;
    frame_->show();
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    QVERIFY(frame_->player());
    // The draws window is made behind a player's record.
    if (players)
        QTRY_VERIFY(app.windows().isLoaded(WinId::Draws));
    frame_->player()->startupPickTimer.stop();
}

void TestQuestionsOutsideActions::refuse(const QString& what) {
    fx_->app->session.db.exec(
        QStringLiteral("CREATE TRIGGER refused BEFORE %1 BEGIN SELECT RAISE(ABORT, 'Refused "
                       "by the test'); END")
            .arg(what));
}

void TestQuestionsOutsideActions::aMinuteCountedWhileTheQuestionWaitsIsKept_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("a player deleted") << "delete player";
    QTest::newRow("every player checked in") << "check all in";
    QTest::newRow("a club deleted") << "delete club";
    QTest::newRow("a court cleared") << "clear court";
    QTest::newRow("the check-ins cleared") << "clear check-ins";
    QTest::newRow("the day reset") << "reset all";
}

// The director answers OK to the question, and the action then fails (the
// file refuses one of its writes): the failure is told once, the file holds
// none of the action, and the minute the court clock counted while the
// question waited is in the file.
void TestQuestionsOutsideActions::aMinuteCountedWhileTheQuestionWaitsIsKept() {
    QFETCH(QString, action);
    start();
    App& app = *fx_->app;
    PlayerWindow* p = frame_->player();
    const int before = storedMinutes();
    QCOMPARE(before, 5);
    QPushButton* button = nullptr;
    if (action == QLatin1String("delete player")) {
        refuse(QStringLiteral("DELETE ON PlayerData"));
        button = p->deleteButton;
    } else if (action == QLatin1String("check all in")) {
        refuseChanges(app, 3, QStringLiteral("CheckedIn"));
        button = p->checkIn->checkAllInButton;
    } else if (action == QLatin1String("delete club")) {
        QCOMPARE(p->details->clubCombo->currentText(), QStringLiteral("Hilltop"));
        refuseChanges(app, 2, QStringLiteral("ClubBelongsTo"));
        button = p->details->deleteClubButton;
    } else {
        QTest::mouseClick(p->checkIn->resetAndClearButton, Qt::LeftButton);
        ClearingPanel* panel = p->clearingPanel();
        QTRY_VERIFY(panel->isVisible());
        if (action == QLatin1String("clear court")) {
            QCOMPARE(panel->chosenCourt(), 2);
            if (!panel->nowBox->isChecked())
                QTest::mouseClick(panel->nowBox, Qt::LeftButton);
            refuse(QStringLiteral("UPDATE OF Field%1 ON EntryFees WHEN OLD.RowPos = %2")
                       .arg(EF::OnCourtEvent)
                       .arg(Rows::courtRow(app.session.entryFees(), 2)));
            button = panel->buttons[ClearingPanel::ClearCourtButton];
        } else {
            refuseChanges(app, 2, QStringLiteral("CheckedIn"));
            button = panel->buttons[action == QLatin1String("reset all")
                                        ? ClearingPanel::ResetAllButton
                                        : ClearingPanel::ClearCheckInsButton];
        }
    }
    QVERIFY(button->isVisible());
    const std::vector<QVariantList> players =
        fileRows(fx_->dbPath(), QStringLiteral("SELECT * FROM PlayerData ORDER BY rowid"));
    fx_->dialogs.clear();
    // What the court clock did while the question waited.
    int depth = -1;
    int counted = -1;
    fx_->dialogs.whileMessageShown = [&] {
        if (counted >= 0 || fx_->dialogs.shown.back().title != QLatin1String("Warning"))
            return;
        depth = app.session.db.transactionDepth();
        frame_->onCourtClockTick();
        counted = app.session.entryFees().toInt(clockedRow(), EF::OnCourtMinutes);
    };
    fx_->dialogs.answers.push_back(Dialogs::Answer::Ok);
    QTest::mouseClick(button, Qt::LeftButton);
    fx_->dialogs.whileMessageShown = nullptr;

    QCOMPARE(counted, before + 1);
    const auto shown = fx_->dialogs.messages();
    QVERIFY2(shown.size() == 2, qPrintable(boxesShown(fx_->dialogs)));
    QCOMPARE(shown[1].title, QStringLiteral("Application Error"));
    QVERIFY2(shown[1].text.contains(QLatin1String("Refused by the test")) ||
                 shown[1].text.contains(QLatin1String("is locked")),
             qPrintable(shown[1].text));
    // The action is not in the file; the minute is, and the tables say so.
    QCOMPARE(storedMinutes(), before + 1);
    QCOMPARE(app.session.entryFees().toInt(clockedRow(), EF::OnCourtMinutes), before + 1);
    QVERIFY(fileRows(fx_->dbPath(), QStringLiteral("SELECT * FROM PlayerData ORDER BY rowid")) ==
            players);
    // The question waited with no transaction open.
    QCOMPARE(depth, 0);
    QCOMPARE(app.session.db.transactionDepth(), 0);
}

void TestQuestionsOutsideActions::theLoadsBoxesWaitOutsideATransaction_data() {
    QTest::addColumn<bool>("players");
    QTest::newRow("a new day asked") << true;
    QTest::newRow("a file without players told") << false;
}

// The load's boxes at start-up, the new day's question and "No Entries",
// wait with no transaction open; a minute counted meanwhile is kept, even
// when the reset asked for then fails.
void TestQuestionsOutsideActions::theLoadsBoxesWaitOutsideATransaction() {
    QFETCH(bool, players);
    App& app = *fx_->app;
    if (players) {
        // The day before the fixture's today; Bell's check-in cannot be
        // undone by the reset.
        app.session.entryFees().set(Rows::Settings, EF::LastUseDate, QStringLiteral("13/12/2026"));
        refuseChanges(app, 2, QStringLiteral("CheckedIn"));
        fx_->dialogs.answers.push_back(Dialogs::Answer::Yes);
    } else {
        app.session.db.exec(QStringLiteral("DELETE FROM PlayerData"));
    }
    const QString title = players ? QStringLiteral("New Day") : QStringLiteral("No Entries");
    const int before = storedMinutes();
    std::vector<int> depths;
    int counted = -1;
    start(
        [&] {
            if (fx_->dialogs.shown.back().title != title)
                return;
            depths.push_back(app.session.db.transactionDepth());
            frame_->onCourtClockTick();
            counted = app.session.entryFees().toInt(clockedRow(), EF::OnCourtMinutes);
        },
        players);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(depths, std::vector<int>{0});
    QVERIFY2(fx_->dialogs.titles().contains(title), qPrintable(boxesShown(fx_->dialogs)));
    if (!players)
        return;
    // The reset failed and was told; the minute is in the file.
    QVERIFY2(fx_->dialogs.titles().contains(QStringLiteral("Application Error")),
             qPrintable(boxesShown(fx_->dialogs)));
    QCOMPARE(counted, before + 1);
    QCOMPARE(storedMinutes(), before + 1);
    QCOMPARE(Cell::toInt(storedPlayerCell(*fx_, 2, PD::CheckedIn)), 1);
}

// The last player deleted: "No Entries" is told once the deletion is in
// the file, with no transaction open.
void TestQuestionsOutsideActions::theBoxAfterTheLastPlayerDeletedWaitsOutsideATransaction() {
    App& app = *fx_->app;
    app.session.db.exec(QStringLiteral("DELETE FROM PlayerData WHERE PlayerNumber > 1"));
    start();
    PlayerWindow* p = frame_->player();
    QCOMPARE(app.session.players().rowCount(), 1);
    fx_->dialogs.clear();
    std::vector<int> depths;
    fx_->dialogs.whileMessageShown = [&] { depths.push_back(app.session.db.transactionDepth()); };
    fx_->dialogs.answers.push_back(Dialogs::Answer::Ok);
    QTest::mouseClick(p->deleteButton, Qt::LeftButton);
    fx_->dialogs.whileMessageShown = nullptr;
    QCOMPARE(fx_->dialogs.titles(),
             (QStringList{QStringLiteral("Warning"), QStringLiteral("No Entries")}));
    QCOMPARE(depths, (std::vector<int>{0, 0}));
    QCOMPARE(app.session.players().rowCount(), 0);
    QVERIFY(fileRows(fx_->dbPath(), QStringLiteral("SELECT * FROM PlayerData")).empty());
    QCOMPARE(QApplication::focusWidget(), p->newButton);
}

CORVANE_TEST_MAIN(TestQuestionsOutsideActions)
#include "tst_questionsoutsideactions.moc"
