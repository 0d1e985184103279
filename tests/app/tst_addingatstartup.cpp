#include "LargeTournament.h"
#include "app/MainWindow.h"
#include "platform/Database.h"
#include "shell/App.h"
#include "shell/NavBar.h"
#include "support/TestSupport.h"
#include "tournament/players/PlayerRecords.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"
#include "tournament/store/SettingsFields.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/players/StartupPanel.h"
#include "windows/setup/DatabasePanel.h"
#include "windows/setup/SetupWindow.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace TestSupport;

namespace {

// The players of the generated tournament.
constexpr int Players = 1000;

// How the director begins a new player.
enum class Adding { F5, Click };
// Where the window was loaded: at the program's start, or again by "Return
// to Current Database".
enum class Arrival { StartUp, ReturnToDefault };

} // namespace

Q_DECLARE_METATYPE(Adding)
Q_DECLARE_METATYPE(Arrival)

// A new player begun at once, in the first second after the player window
// shows (at start-up, or after "Return to Current Database"), while the
// program still does its own work behind the first frame: that work leaves
// the new player shown, every letter goes into him and nobody else, and
// Escape takes back only his number. On the generated tournament of 1,000
// players, whose first listed player plays on a round-robin sheet.
class TestAddingAtStartUp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void aPlayerAddedBeforeTheStartUpPickRenamesNobody_data();
    void aPlayerAddedBeforeTheStartUpPickRenamesNobody();
    void escapeTakesBackOnlyTheNumberAdded();

private:
    App& app() { return *fx_->app; }
    // The program started on a copy of the generated tournament, shown and
    // active, its start-up pick still to come: the test runs the pick
    // itself, as its timer would, once the director has begun.
    void start();
    // "Return to Current Database" clicked on the set-up window's database
    // page: the player window is loaded again, its start-up pick to come.
    void returnToDefault();
    PlayerWindow* player() { return frame_->player(); }
    std::vector<QVariantList> stored(const QString& table, const QString& order) const;
    // The last player number given out, as the file holds it.
    QVariant lastNumberGiven() const;

    QTemporaryDir dir_;
    QString generated_;
    // The first player in name order, on a round-robin sheet.
    int first_ = 0;
    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
};

// The generated tournament, its first listed player one who plays on a
// round-robin sheet (renamed "Aardvark", in the draws too), the start-up
// panel closing by itself.
void TestAddingAtStartUp::initTestCase() {
    QVERIFY(dir_.isValid());
    generated_ = dir_.filePath(QStringLiteral("Generated.mdb"));
    makeLargeTournament(generated_, Players);
    Session session;
    session.dbFile = generated_;
    session.layoutDir = dir_.path();
    session.open();
    {
        TransactionGuard tx(session.db);
        Table& events = session.events();
        for (int r = 0; r < events.rowCount() && first_ == 0; ++r)
            first_ = events.toInt(r, EV::RrPlayerNumber);
        QVERIFY(first_ > 0);
        Table& players = session.players();
        const int row = PlayerRecords::rowOfNumber(players, first_);
        players.set(row, PD::PlayersSurnameName, QStringLiteral("Aardvark"));
        PlayerRecords::renameInDraws(events, first_, PlayerRecords::drawName(players, row));
        session.entryFees().set(Rows::Settings, EF::SplashAutoClose, 1);
        tx.commit();
    }
    session.close();
}

void TestAddingAtStartUp::cleanup() {
    frame_.reset();
    fx_.reset();
}

void TestAddingAtStartUp::start() {
    fx_ = std::make_unique<Fixture>(false);
    QVERIFY(QFile::remove(fx_->dbPath()));
    QVERIFY(QFile::copy(generated_, fx_->dbPath()));
    frame_ = std::make_unique<MainWindow>(app());
    QVERIFY(frame_->start());
    frame_->show();
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    PlayerWindow* p = player();
    QVERIFY(p);
    // The pick waits for its second; the test gives it its turn.
    QVERIFY(p->startupPickTimer.isActive());
    p->startupPickTimer.stop();
    fx_->dialogs.clear();
}

void TestAddingAtStartUp::returnToDefault() {
    QTest::mouseClick(player()->navBar->button(WinId::Setup), Qt::LeftButton);
    auto* setup = setupWindow(app());
    QVERIFY(setup);
    QTRY_VERIFY(!app().shared.loading);
    setup->tabs->setCurrentWidget(setup->databasePanel);
    QTest::mouseClick(setup->databasePanel->returnToDefaultButton, Qt::LeftButton);
    PlayerWindow* p = player();
    QVERIFY(p);
    QVERIFY(p->isVisible());
    QVERIFY(p->startupPickTimer.isActive());
    p->startupPickTimer.stop();
    fx_->dialogs.clear();
}

std::vector<QVariantList> TestAddingAtStartUp::stored(const QString& table,
                                                      const QString& order) const {
    return fileRows(fx_->dbPath(),
                    QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, order));
}

QVariant TestAddingAtStartUp::lastNumberGiven() const {
    return fileCell(fx_->dbPath(), QStringLiteral("EntryFees"), QStringLiteral("RowPos"),
                    Rows::Settings,
                    fx_->app->session.entryFees().columns()[EF::LastPlayerNumber].name);
}

void TestAddingAtStartUp::aPlayerAddedBeforeTheStartUpPickRenamesNobody_data() {
    QTest::addColumn<Adding>("adding");
    QTest::addColumn<Arrival>("arrival");
    QTest::newRow("F5 at start-up") << Adding::F5 << Arrival::StartUp;
    QTest::newRow("Add a New Player clicked at start-up") << Adding::Click << Arrival::StartUp;
    QTest::newRow("F5 after Return to Current Database") << Adding::F5 << Arrival::ReturnToDefault;
}

// The director begins a new player at once and types his surname; the
// start-up pick comes between the letters, and what else the start-up does
// behind the first frame ends meanwhile. Every letter is the new player's:
// the first listed player keeps his name, in the draws too, and the list
// and the record both stay on the new player. Escape then takes the new
// player back, and nothing else of the file has changed.
void TestAddingAtStartUp::aPlayerAddedBeforeTheStartUpPickRenamesNobody() {
    QFETCH(Adding, adding);
    QFETCH(Arrival, arrival);
    start();
    if (arrival == Arrival::ReturnToDefault)
        returnToDefault();
    QVERIFY(!QTest::currentTestFailed());
    PlayerWindow* p = player();
    const std::vector<QVariantList> players =
        stored(QStringLiteral("PlayerData"), QStringLiteral("PlayerNumber"));
    const std::vector<QVariantList> draws =
        stored(QStringLiteral("Events"), QStringLiteral("RowPos"));
    const QVariant lastNumber = lastNumberGiven();
    QCOMPARE(int(players.size()), Players);

    if (adding == Adding::F5)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    else
        QTest::mouseClick(p->newButton, Qt::LeftButton);
    QVERIFY(p->addingNew());
    const int added = app().shared.shownPlayerNumber;
    QVERIFY(added > Players);
    QLineEdit* surname = p->details->detailEdits[Detail::Surname];
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(surname));
    QTest::keyClicks(surname, QStringLiteral("New"));
    // The pick's second has come; the rest of the start-up's work ends.
    p->onStartupPickTimeout();
    QTRY_VERIFY(app().windows().isLoaded(WinId::Draws));
    QTRY_VERIFY(p->startup->isHidden());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(surname));
    QTest::keyClicks(surname, QStringLiteral("man"));

    QCOMPARE(app().shared.shownPlayerNumber, added);
    QCOMPARE(surname->text(), QStringLiteral("Newman"));
    QCOMPARE(p->details->playerNumberText().toInt(), added);
    QCOMPARE(storedPlayerCell(*fx_, added, PD::PlayersSurnameName).toString(),
             QStringLiteral("Newman"));
    QCOMPARE(storedPlayerCell(*fx_, first_, PD::PlayersSurnameName).toString(),
             QStringLiteral("Aardvark"));
    QCOMPARE(stored(QStringLiteral("Events"), QStringLiteral("RowPos")), draws);
    // The list shows no other player picked while the new one is typed.
    QVERIFY(!p->search->shownList()->isEnabled());
    QVERIFY(p->addingNew());

    QTest::keyClick(surname, Qt::Key_Escape);
    QVERIFY(!p->addingNew());
    QCOMPARE(stored(QStringLiteral("PlayerData"), QStringLiteral("PlayerNumber")), players);
    QCOMPARE(stored(QStringLiteral("Events"), QStringLiteral("RowPos")), draws);
    QCOMPARE(lastNumberGiven(), lastNumber);
    QVERIFY(fx_->dialogs.messages().empty());
}

// Whatever record the window shows by the time Escape is pressed, taking
// back a new player removes the number that was added and no other player.
void TestAddingAtStartUp::escapeTakesBackOnlyTheNumberAdded() {
    start();
    QVERIFY(!QTest::currentTestFailed());
    PlayerWindow* p = player();
    QTRY_VERIFY(app().windows().isLoaded(WinId::Draws));
    QTRY_VERIFY(p->startup->isHidden());
    const std::vector<QVariantList> players =
        stored(QStringLiteral("PlayerData"), QStringLiteral("PlayerNumber"));
    const QVariant lastNumber = lastNumberGiven();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QVERIFY(p->addingNew());
    const int added = app().shared.shownPlayerNumber;
    QVERIFY(added > Players);
    QLineEdit* surname = p->details->detailEdits[Detail::Surname];
    QTest::keyClicks(surname, QStringLiteral("Newman"));
    // Another player's record brought up while the new one is typed.
    p->showAgain(first_);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!p->addingNew());
    QCOMPARE(stored(QStringLiteral("PlayerData"), QStringLiteral("PlayerNumber")), players);
    QCOMPARE(lastNumberGiven(), lastNumber);
}

CORVANE_TEST_MAIN(TestAddingAtStartUp)
#include "tst_addingatstartup.moc"
