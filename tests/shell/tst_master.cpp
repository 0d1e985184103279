/*
 * Runs the frame window's start-up, MDIForm_Load(), in a fixture's folder with the database
 * missing, present or unreadable, and checks the windows, timer and settings it leaves. A test
 * builds a Fixture, then a Master on its app, and looks at the results only after the load has
 * returned; the Fixture is declared first, so it outlives the Master.
 */
#include "platform/Units.h"
#include "players/Player.h"
#include "shell/Fields.h"
#include "shell/Master.h"
#include "support/TestSupport.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

using namespace TestSupport;

// The frame window's start-up on a fresh program folder.
class TestMaster : public QObject {
    Q_OBJECT
private slots:
    void startUpOnAFreshFolder();
    void helpFileIsRegisteredWhenPresent();
    void clockTickCountsMinutesOnCourt();
    void startUpEndsWithoutADatabase();
};

void TestMaster::startUpOnAFreshFolder() {
    Fixture fx(false);
    // Start-up must make the database itself: with the file gone, the existence check below passes
    // only if it did.
    QFile::remove(fx.dbPath());
    Master m(*fx.app);
    QVERIFY(m.MDIForm_Load());
    QVERIFY(QFile::exists(fx.dbPath()));
    QCOMPARE(m.windowTitle(), QStringLiteral("Corvane"));
    QCOMPARE(QDir::currentPath(), QDir(fx.folder()).canonicalPath());
    QVERIFY(m.player() != nullptr);
    QVERIFY(m.playerSubWindow()->isMaximized());
    // The set-up window is loaded at start-up too, behind the player window.
    QCOMPARE(m.mdiArea()->subWindowList().size(), 2);
    QCOMPARE(m.mdiArea()->activeSubWindow(), m.playerSubWindow());
    QVERIFY(m.Timer1.isActive());
    QCOMPARE(m.Timer1.interval(), 60000);
    QCOMPARE(m.size(), QSize(Units::twipsToPixels(20490), Units::twipsToPixels(10950)));
    QVERIFY(m.helpFile.isEmpty());
    QCOMPARE(fx.app->g.NavCurrentColour, 0x00C0FFFF);
    QCOMPARE(fx.app->g.NoEventColour, 0x00F2FFFF);
    QCOMPARE(fx.app->g.PanelBackColour, 0x00FDFEF1);
}

void TestMaster::helpFileIsRegisteredWhenPresent() {
    Fixture fx(false);
    const QString help = QDir(fx.folder()).filePath(QStringLiteral("the Corvane.chm"));
    QFile f(help);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    Master m(*fx.app);
    QVERIFY(m.MDIForm_Load());
    QCOMPARE(m.helpFile, help);
}

void TestMaster::clockTickCountsMinutesOnCourt() {
    Fixture fx(false);
    Master m(*fx.app);
    QVERIFY(m.MDIForm_Load());
    Table& t = fx.app->session.entryFees();
    t.set(3, EF::OnCourtEvent, 2);
    // Called directly, as the timer's own interval is 60000 ms; two ticks must leave the count at
    // 1, not 2.
    m.Timer1_Timer();
    m.Timer1_Timer();
    QCOMPARE(t.toInt(3, EF::OnCourtMinutes), 1);
    // Read back from the file by column name, so a count kept only in memory fails here.
    QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", 3, "Field62").toInt(), 1);
}

void TestMaster::startUpEndsWithoutADatabase() {
    Fixture fx(false);
    QFile::remove(fx.dbPath());
    {
        // Leaving the block flushes and closes the file, so start-up meets this text in it.
        QFile f(fx.dbPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database");
    }
    Master m(*fx.app);
    QVERIFY(!m.MDIForm_Load());
    QVERIFY(m.player() == nullptr);
    QVERIFY(!m.Timer1.isActive());
    QVERIFY(fx.dialogs.messages().at(0).text.startsWith(QStringLiteral("Unexpected Error: ")));
}

QTEST_MAIN(TestMaster)
#include "tst_master.moc"
