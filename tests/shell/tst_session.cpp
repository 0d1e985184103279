#include "platform/Cell.h"
#include "shell/Fields.h"
#include "shell/Rows.h"
#include "shell/Schema.h"
#include "shell/StartupOpen.h"
#include "support/TestSupport.h"

#include <QSqlQuery>
#include <QtTest>

using namespace TestSupport;

// Opening the database: a new file, a populated one, a missing default, and
// files that are not tournament databases.
class TestSession : public QObject {
    Q_OBJECT
private slots:
    void newDatabaseHasItsLayout();
    void populatedDatabaseOpensWithPlayersInNameOrder();
    void missingDefaultIsCreatedAtStartUp();
    void startUpOpensTheExistingDefault();
    void uncreatableDefaultAsksForAFile_data();
    void uncreatableDefaultAsksForAFile();
    void refusedFilesAreLeftUnchanged_data();
    void refusedFilesAreLeftUnchanged();
    void corruptDefaultEndsStartUpWithUnexpectedError();
};

void TestSession::newDatabaseHasItsLayout() {
    Fixture fx;
    Session& s = fx.app->session;
    QCOMPARE(s.entryFees().rowCount(), 200);
    QCOMPARE(s.entryFees().columnCount(), 90);
    QCOMPARE(s.events().rowCount(), 2880);
    QCOMPARE(s.events().columnCount(), 85);
    QCOMPARE(s.players().rowCount(), 0);
    QCOMPARE(s.players().columnCount(), 79);
    QCOMPARE(s.schedule().rowCount(), 661);
    QCOMPARE(s.schedule().columnCount(), 231);
    Table& ef = s.entryFees();
    for (int n = 1; n <= 40; ++n)
        QCOMPARE(ef.toInt(n, EF::EventNumber), n);
    // Every setting read at start-up has a value.
    QCOMPARE(ef.toInt(0, EF::NumberOfEvents), 1);
    QCOMPARE(ef.toInt(0, EF::NumberOfCourts), 10);
    QCOMPARE(ef.toInt(Rows::ListStyleRow, EF::PlayerListStyle), 0);
    for (int k = 0; k < 20; ++k)
        QVERIFY(Cell::same(ef.value(k, EF::OptionFlag), 0));
    QCOMPARE(ef.text(0, EF::ClubListName), QStringLiteral("--------"));
    QCOMPARE(ef.text(0, EF::StateListName), QStringLiteral("--------"));
    QCOMPARE(ef.text(0, EF::CountryListName), QStringLiteral("--------"));
    QCOMPARE(ef.toInt(Rows::NumberOfDaysRow, EF::NumberOfDays), 3);
    QCOMPARE(ef.toInt(0, EF::SplitterBarWidth), 5);
    QCOMPARE(ef.text(4, EF::CourtTabName), QStringLiteral("Not Set"));
    QCOMPARE(ef.toInt(0, EF::ScheduleCourts), 1);
    QCOMPARE(ef.toInt(0, EF::TimesMatchTypes), 7);
    QVERIFY(!ef.isEmpty(0, EF::LastUseDate));
    // The draws come empty: a cleared knock-out box reads "22", not "".
    Table& ev = s.events();
    QCOMPARE(ev.text(Rows::koLineRow(40, 63), Rows::koGroupBase(6) + EV::KoEntryState),
             QStringLiteral("22"));
    QVERIFY(ev.isEmpty(Rows::koBlockRow(1), EV::KoDrawMade));
    QCOMPARE(ev.toInt(Rows::rrEntryRow(1, 1, 1), EV::RrPlayerState), 2);
    QVERIFY(ev.isEmpty(2879, 24));
    // The schedule store opens with its day times.
    QCOMPARE(s.schedule().toInt(0, SC::DayStart), 540);
    QCOMPARE(s.schedule().toInt(0, SC::DayFinish), 1080);
}

void TestSession::populatedDatabaseOpensWithPlayersInNameOrder() {
    Fixture fx;
    addPlayers(*fx.app, {{"Cole", "Cy"}, {"baker", "Bo"}, {"Baker", "Al"}, {"Able", "Zed"}});
    fx.reopen();
    Table& t = fx.app->session.players();
    QStringList order;
    for (int r = 0; r < t.rowCount(); ++r)
        order << t.text(r, PD::PlayersSurnameName) + QLatin1Char(' ') +
                     t.text(r, PD::PlayersChristianName);
    QCOMPARE(order, (QStringList{"Able Zed", "Baker Al", "baker Bo", "Cole Cy"}));
}

void TestSession::missingDefaultIsCreatedAtStartUp() {
    Fixture fx(false);
    QFile::remove(fx.dbPath());
    QVERIFY(startupOpen(*fx.app));
    QVERIFY(QFile::exists(fx.dbPath()));
    QCOMPARE(fx.app->session.dbFile, fx.dbPath());
    QCOMPARE(fx.app->session.events().rowCount(), 2880);
    QVERIFY(fx.dialogs.shown.empty());
    QVERIFY(!QFile::exists(fx.dbPath() + QStringLiteral(".new")));
}

void TestSession::startUpOpensTheExistingDefault() {
    Fixture fx(false);
    {
        Fixture other;
        addPlayers(*other.app, {{"Smith", "Ann"}});
    }
    fx.app->session.dbFile = fx.dbPath();
    fx.app->session.open();
    addPlayers(*fx.app, {{"Smith", "Ann"}});
    fx.app->session.close();
    QVERIFY(startupOpen(*fx.app));
    QCOMPARE(fx.app->session.players().rowCount(), 1);
    QCOMPARE(fx.app->session.baseName, QStringLiteral("Corv"));
    QCOMPARE(fx.app->session.scheduleTable, QStringLiteral("sch"));
}

void TestSession::uncreatableDefaultAsksForAFile_data() {
    QTest::addColumn<QString>("choice"); // "cancel", "good", "bad"
    QTest::addColumn<bool>("opened");
    QTest::newRow("cancelled") << "cancel" << false;
    QTest::newRow("a tournament file") << "good" << true;
    QTest::newRow("not a database") << "bad" << false;
}

void TestSession::uncreatableDefaultAsksForAFile() {
    QFETCH(QString, choice);
    QFETCH(bool, opened);
    Fixture fx(false);
    QFile::remove(fx.dbPath());
    QTemporaryDir elsewhere;
    const QString good = QDir(elsewhere.path()).filePath("club.mdb");
    Schema::create(good, QDate(2026, 1, 1));
    const QString bad = QDir(elsewhere.path()).filePath("notes.mdb");
    {
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database at all");
    }
    // The default cannot be made: its working name is taken by a folder.
    QVERIFY(QDir().mkpath(fx.dbPath() + QStringLiteral(".new/x")));
    if (choice == "good")
        fx.dialogs.files.push_back(good);
    else if (choice == "bad")
        fx.dialogs.files.push_back(bad);

    const bool result = startupOpen(*fx.app);
    QVERIFY(!QFile::exists(fx.dbPath()));

    QCOMPARE(result, opened);
    QCOMPARE(fx.dialogs.shown.front().kind, QStringLiteral("open"));
    QCOMPARE(fx.dialogs.shown.front().title,
             QStringLiteral("Unable to find the corv.mdb file location"));
    if (opened) {
        QCOMPARE(fx.app->session.dbFile, good);
        QCOMPARE(fx.app->session.baseName, QStringLiteral("Corv"));
        QCOMPARE(fx.dialogs.messages().size(), size_t(0));
    } else {
        QCOMPARE(fx.dialogs.messages().size(), size_t(1));
        QCOMPARE(fx.dialogs.messages()[0].title, QStringLiteral("No DataBase"));
        QCOMPARE(
            fx.dialogs.messages()[0].text,
            QStringLiteral("There must be a database for this Program,\nin the same directory as "
                           "the program.\nThis program will end"));
    }
}

void TestSession::refusedFilesAreLeftUnchanged_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("text file") << "text"
                               << "is not a tournament database";
    QTest::newRow("other sqlite database") << "sqlite"
                                           << "has no table EntryFees";
    QTest::newRow("missing the schedule table") << "nosch"
                                                << "has no table sch";
    QTest::newRow("players table lacks a column") << "nocolumn"
                                                  << "lacks the column";
}

void TestSession::refusedFilesAreLeftUnchanged() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    Fixture fx(false);
    const QString path = QDir(fx.folder()).filePath("other.mdb");
    if (kind == "text") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Draw sheets for Saturday\n");
    } else if (kind == "sqlite") {
        Database db;
        db.open(path);
        db.exec("CREATE TABLE Notes (x)");
        db.close();
    } else {
        Schema::create(path, QDate(2026, 1, 1));
        Database db;
        db.open(path);
        if (kind == "nosch")
            db.exec("DROP TABLE sch");
        else
            db.exec("ALTER TABLE PlayerData DROP COLUMN FeesDatePaid");
        db.close();
    }
    const QByteArray before = fileBytes(path);
    fx.app->session.dbFile = path;
    try {
        fx.app->session.open();
        QFAIL("the file was accepted");
    } catch (const NotATournamentFile& e) {
        QVERIFY2(e.description().contains(reason), qPrintable(e.description()));
    }
    QVERIFY(!fx.app->session.isOpen());
    QCOMPARE(fileBytes(path), before);
    QVERIFY(!QFile::exists(path + "-journal"));
}

void TestSession::corruptDefaultEndsStartUpWithUnexpectedError() {
    Fixture fx(false);
    QFile::remove(fx.dbPath());
    {
        QFile f(fx.dbPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("garbage");
    }
    QVERIFY(!startupOpen(*fx.app));
    QCOMPARE(fx.dialogs.messages().size(), size_t(1));
    QCOMPARE(fx.dialogs.messages()[0].title, QString());
    QVERIFY(fx.dialogs.messages()[0].text.startsWith(QStringLiteral("Unexpected Error: ")));
    QCOMPARE(fileBytes(fx.dbPath()), QByteArray("garbage"));
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
