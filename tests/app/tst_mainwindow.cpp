#include "app/MainWindow.h"
#include "platform/Units.h"
#include "shell/Windows.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerWindow.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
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
};

namespace {
// Whether the print system's plugin (that of CUPS, say) is loaded into this
// process: the first printer made loads it, and it looks up the printers.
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
    QVERIFY(m.playerSubWindow()->isMaximized());
    // The set-up window follows the first frame, behind the player window.
    QCOMPARE(m.mdiArea()->subWindowList().size(), 1);
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QTRY_COMPARE(m.mdiArea()->subWindowList().size(), 2);
    QCOMPARE(m.mdiArea()->activeSubWindow(), m.playerSubWindow());
    QVERIFY(m.player()->isVisible());
    QVERIFY(m.courtClockTimer.isActive());
    QCOMPARE(m.courtClockTimer.interval(), 60000);
    QCOMPARE(m.size(), QSize(Units::twipsToPixels(20490), Units::twipsToPixels(10950)));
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

CORVANE_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
