#include "app/MainWindow.h"
#include "platform/Units.h"
#include "shell/NavBar.h"
#include "shell/WindowStack.h"
#include "shell/Windows.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/SettingsFields.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/OrderOfPlayBoxes.h"
#include "windows/draws/RoundRobinGrid.h"
#include "windows/draws/RoundRobinScoreEntry.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerWindow.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTest>
#include <algorithm>

using namespace TestSupport;

// The frame window's start-up on a fresh program folder.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startUpOnAFreshFolder();
    void helpFileIsRegisteredWhenPresent();
    void clockTickCountsMinutesOnCourt();
    void startUpEndsWithoutADatabase();
    void copyOfTheFileHoldsTheLastAction();
    void startUpLeavesThePrintSystemAlone();
    void closingTheFrameTakesAHalfScoreAway();
    void aBlankNewPlayerLeftBehindGivesItsNumberBack_data();
    void aBlankNewPlayerLeftBehindGivesItsNumberBack();
    void theOpeningIsToldAfterTheNewDayQuestion();
};

namespace {
// Whether the print system's plugin (that of CUPS, say) is loaded into this
// process: the first printer made loads it, and it looks up the printers.
// The player window, counting how often it is told the file changed, and
// how often while its load has not ended or a box is up.
class WatchedPlayerWindow : public PlayerWindow {
public:
    explicit WatchedPlayerWindow(App& app) : PlayerWindow(app), dialogs_(app.dialogs()) {}
    bool load() override {
        loading_ = true;
        const bool loaded = PlayerWindow::load();
        loading_ = false;
        return loaded;
    }
    // Told wherever it stands, in front or behind.
    void followOptions() override {
        note();
        PlayerWindow::followOptions();
    }
    int told = 0;
    int toldWhileLoading = 0;
    int toldInABox = 0;

private:
    void note() {
        ++told;
        toldWhileLoading += loading_ ? 1 : 0;
        toldInABox += dialogs_.isOpen() ? 1 : 0;
    }
    Dialogs& dialogs_;
    bool loading_ = false;
};

bool printPluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/printsupport/");
}
} // namespace

void TestMainWindow::startUpOnAFreshFolder() {
    Fixture fx(false);
    QFile::remove(fx.dbPath());
    MainWindow m(*fx.app);
    QVERIFY(m.start());
    QVERIFY(QFile::exists(fx.dbPath()));
    QCOMPARE(m.windowTitle(), QStringLiteral("Corvane"));
    QCOMPARE(QDir::currentPath(), QDir(fx.folder()).canonicalPath());
    QVERIFY(m.player() != nullptr);
    // The player window in front fills the frame; the set-up window follows
    // the first frame, behind it (the frame's own background is the stack's
    // first page).
    QCOMPARE(m.stack()->currentWindow(), static_cast<QWidget*>(m.player()));
    QCOMPARE(m.stack()->count(), 2);
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QTRY_COMPARE(m.stack()->count(), 3);
    QCOMPARE(m.stack()->currentWindow(), static_cast<QWidget*>(m.player()));
    QTRY_VERIFY(fillsItsPage(*m.stack(), m.player()));
    QVERIFY(m.player()->isVisible());
    QVERIFY(m.courtClockTimer.isActive());
    QCOMPARE(m.courtClockTimer.interval(), 60000);
    // The frame's design; it starts at that size where the screen holds it
    // (tst_withinreach has the rule).
    QCOMPARE(MainWindow::designSize(),
             QSize(Units::twipsToPixels(20490), Units::twipsToPixels(10950)));
    QVERIFY(m.helpFile.isEmpty());
    QCOMPARE(fx.app->shared.currentWindowColour, 0x00C0FFFF);
    QCOMPARE(fx.app->shared.noEventColour, 0x00F2FFFF);
    QCOMPARE(fx.app->shared.panelColour, 0x00FDFEF1);
}

void TestMainWindow::helpFileIsRegisteredWhenPresent() {
    Fixture fx(false);
    const QString help = QDir(fx.folder()).filePath(QStringLiteral("the Corvane.chm"));
    QFile f(help);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    MainWindow m(*fx.app);
    QVERIFY(m.start());
    QCOMPARE(m.helpFile, help);
}

void TestMainWindow::clockTickCountsMinutesOnCourt() {
    Fixture fx(false);
    MainWindow m(*fx.app);
    QVERIFY(m.start());
    Table& t = fx.app->session.entryFees();
    t.set(3, EF::OnCourtEvent, 2);
    m.onCourtClockTick();
    m.onCourtClockTick();
    QCOMPARE(t.toInt(3, EF::OnCourtMinutes), 1);
    QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", 3, "Field62").toInt(), 1);
}

void TestMainWindow::startUpEndsWithoutADatabase() {
    Fixture fx(false);
    QFile::remove(fx.dbPath());
    {
        QFile f(fx.dbPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database");
    }
    MainWindow m(*fx.app);
    QVERIFY(!m.start());
    QVERIFY(m.player() == nullptr);
    QVERIFY(!m.courtClockTimer.isActive());
    QVERIFY(fx.dialogs.messages().at(0).text.startsWith(QStringLiteral("Unexpected Error: ")));
}

// Directors copy the tournament file with the file manager while the
// program runs: once an action is over, the file alone holds it.
void TestMainWindow::copyOfTheFileHoldsTheLastAction() {
    Fixture fx;
    const std::vector<int> numbers = addPlayers(*fx.app, {{"Smith", "Ann"}});
    fx.app->session.close();
    MainWindow m(*fx.app);
    QVERIFY(m.start());
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    PlayerWindow* p = m.player();
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Smith"));
    QTest::keyClicks(p->details->detailEdits[Detail::Surname], QStringLiteral("e"));
    QCOMPARE(fx.app->session.players().text(0, PD::PlayersSurnameName), QStringLiteral("Smithe"));

    const QString copy = QDir(fx.folder()).filePath(QStringLiteral("Copy of Corv.mdb"));
    QVERIFY(QFile::copy(fx.dbPath(), copy));
    Session opened;
    opened.dbFile = copy;
    opened.layoutDir = fx.folder();
    opened.open();
    const int row = rowOfPlayer(opened, numbers[0]);
    QVERIFY(row >= 0);
    QCOMPARE(opened.players().text(row, PD::PlayersSurnameName), QStringLiteral("Smithe"));
}

// The start-up, up to the windows made behind the first frame (the set-up
// window with its previews, the draws window) and the first record's
// follow-up, touches nothing of the print system: no print widget, no
// printer, no print plugin. Nothing in this test program prints.
void TestMainWindow::startUpLeavesThePrintSystemAlone() {
    Fixture fx;
    addPlayers(*fx.app, {{"Smith", "Ann"}, {"Jones", "Bob"}});
    fx.app->session.close();
    QVERIFY(!printPluginLoaded());
    MainWindow m(*fx.app);
    QVERIFY(m.start());
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QTRY_VERIFY(fx.app->windows().setupIfLoaded() != nullptr);
    QTRY_VERIFY(fx.app->windows().loaded(WinId::Draws) != nullptr);
    QTRY_VERIFY(!m.player()->recordFollowUpTimer.isActive());
    QVERIFY(!fx.app->shared.loading);
    const QWidgetList widgets = QApplication::allWidgets();
    QVERIFY(std::none_of(widgets.begin(), widgets.end(), [](QWidget* w) {
        return qobject_cast<QPrintPreviewWidget*>(w) != nullptr;
    }));
    QVERIFY(!printPluginLoaded());
}

// A round-robin score half typed when the director closes the program: the
// half score does not stay in the file, as "Cancel Result Entry" would
// have taken it.
void TestMainWindow::closingTheFrameTakesAHalfScoreAway() {
    Fixture fx;
    defineEvents(fx.app->session, {{.number = 1, .name = "Womens RR", .type = 1, .koRr = 0}});
    std::vector<PlayerSpec> women;
    for (int n = 1; n <= 3; ++n)
        women.push_back({QStringLiteral("Woman%1").arg(n),
                         "Ann",
                         "A",
                         1,
                         n,
                         {{PD::EnteredEvent1, 1}, {PD::CheckedIn, 1}}});
    addPlayers(*fx.app, women);
    fx.app->session.entryFees().set(Rows::optionRow(3), EF::OptionFlag, 1);
    {
        Table& events = fx.app->session.events();
        TransactionGuard tx(fx.app->session.db);
        DrawFixtures::makeRrSheet(events, 1, 1, 3, 0);
        for (int p = 1; p <= 3; ++p)
            DrawFixtures::putRrEntry(events, 1, 1, p, {QStringLiteral("Ann  Woman%1").arg(p), p});
        tx.commit();
    }
    fx.app->session.close();
    MainWindow m(*fx.app);
    QVERIFY(m.start());
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QTest::mouseClick(m.player()->navBar->button(WinId::Draws), Qt::LeftButton);
    auto* draws = static_cast<DrawsWindow*>(fx.app->windows().loaded(WinId::Draws));
    QVERIFY(draws);
    QTRY_VERIFY(draws->isVisible());
    showEvent(*draws, 1);
    RoundRobinSheetPanel* sheet = draws->drawArea->sheet(1);
    QTest::mouseClick(sheet->orderOfPlay->box(1), Qt::LeftButton);
    QLineEdit* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(cell);
    QTest::keyClicks(cell, QStringLiteral("3"));
    QTest::keyClick(cell, Qt::Key_Return);
    QVERIFY(draws->scoreEntry->pending());
    const auto scores = [&] {
        QStringList out;
        const Table& events = fx.app->session.events();
        for (int p = 1; p <= 3; ++p)
            for (int q = 1; q <= 3; ++q)
                out << events.text(Rows::rrEntryRow(1, 1, p), Rows::rrGamesField(q));
        return out.join(QLatin1Char(','));
    };
    QCOMPARE(scores().count(QLatin1Char('3')), 1);
    QVERIFY(m.close());
    QCOMPARE(scores(), QStringLiteral(",,,,,,,,"));
    QVERIFY(fx.dialogs.titles().isEmpty());
}

void TestMainWindow::aBlankNewPlayerLeftBehindGivesItsNumberBack_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("the frame closed") << "close";
    QTest::newRow("the bar to the draws window") << "bar";
    QTest::newRow("Escape") << "escape";
}

// A new player begun (F5) and left without a surname: the blank row goes,
// and so does the number it was given, however the director leaves it
// (closing the frame, the bar, Escape): the file holds no player of that
// number and gives it to the next new player.
void TestMainWindow::aBlankNewPlayerLeftBehindGivesItsNumberBack() {
    QFETCH(QString, way);
    Fixture fx;
    addPlayers(*fx.app, {entrant(1, "Ames", "Al", "", 0, "Multiple", {}),
                         entrant(2, "Bond", "Bo", "", 0, "Multiple", {})});
    const QString lastColumn = fx.app->session.entryFees().columns()[EF::LastPlayerNumber].name;
    const auto lastGiven = [&] {
        return fileCell(fx.dbPath(), QStringLiteral("EntryFees"), QStringLiteral("RowPos"),
                        Rows::Settings, lastColumn)
            .toInt();
    };
    const auto rowsOfNumber = [&](int number) {
        return fileRows(fx.dbPath(),
                        QStringLiteral("SELECT * FROM PlayerData WHERE PlayerNumber = ?"), {number})
            .size();
    };
    QCOMPARE(lastGiven(), 2);
    std::unique_ptr<MainWindow> frame;
    startFrame(fx, frame);
    PlayerWindow* p = frame->player();
    QVERIFY(p);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QVERIFY(p->addingNew());
    QCOMPARE(fx.app->shared.shownPlayerNumber, 3);
    QCOMPARE(lastGiven(), 3);
    QCOMPARE(rowsOfNumber(3), size_t(1));
    if (way == QLatin1String("close"))
        QVERIFY(frame->close());
    else if (way == QLatin1String("bar"))
        QTest::mouseClick(p->navBar->button(WinId::Draws), Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!p->addingNew());
    QCOMPARE(rowsOfNumber(3), size_t(0));
    QCOMPARE(lastGiven(), 2);
    QVERIFY(fx.dialogs.titles().isEmpty());
}

// The file opened at start-up is told to the windows once the frame has
// started and the event loop runs: not inside the "New Day" question, where
// the player window is half built.
void TestMainWindow::theOpeningIsToldAfterTheNewDayQuestion() {
    Fixture fx;
    addPlayers(*fx.app, {entrant(1, "Ames", "Al", "", 0, "Multiple", {})});
    fx.app->session.entryFees().set(0, EF::LastUseDate, QStringLiteral("1/01/2020"));
    fx.app->session.close();
    MainWindow m(*fx.app);
    WatchedPlayerWindow* watched = nullptr;
    fx.app->windows().registerWindow(WinId::Player, [&watched](App& app) {
        watched = new WatchedPlayerWindow(app);
        return watched;
    });
    fx.dialogs.answers.push_back(Dialogs::Answer::No);
    QVERIFY(m.start());
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("New Day")});
    QVERIFY(watched);
    QCOMPARE(m.player(), watched);
    QCOMPARE(watched->toldWhileLoading, 0);
    QCOMPARE(watched->toldInABox, 0);
    // Told once the event loop runs, as the window in front.
    m.show();
    QTRY_VERIFY(watched->told > 0);
    QCOMPARE(watched->toldWhileLoading, 0);
    QCOMPARE(watched->toldInABox, 0);
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("New Day")});
}

CORVANE_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
