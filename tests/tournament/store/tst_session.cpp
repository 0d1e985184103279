#include "platform/Cell.h"
#include "platform/FileProblems.h"
#include "support/FileFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"

#include <QtTest>

using namespace FileFixtures;
using namespace TestSupport;

// Opening the database: a new file, a populated one, files that are not
// tournament databases, files held by another copy and damaged files.
class TestSession : public QObject {
    Q_OBJECT
private slots:
    void newDatabaseHasItsLayout();
    void populatedDatabaseOpensWithPlayersInNameOrder();
    void refusedFilesAreLeftUnchanged_data();
    void refusedFilesAreLeftUnchanged();
    void secondCopyIsRefused();
    void lockOfAKilledCopyIsTakenOver();
    void lockGoesWithTheSession();
    void damagedFileIsRefusedUnchanged_data();
    void damagedFileIsRefusedUnchanged();
    void writeCause_data();
    void writeCause();
};

void TestSession::newDatabaseHasItsLayout() {
    TournamentFixture fx;
    Session& s = fx.session;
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
    TournamentFixture fx;
    addPlayers(fx.session, {{"Cole", "Cy"}, {"baker", "Bo"}, {"Baker", "Al"}, {"Able", "Zed"}});
    fx.reopen();
    Table& t = fx.session.players();
    QStringList order;
    for (int r = 0; r < t.rowCount(); ++r)
        order << t.text(r, PD::PlayersSurnameName) + QLatin1Char(' ') +
                     t.text(r, PD::PlayersChristianName);
    QCOMPARE(order, (QStringList{"Able Zed", "Baker Al", "baker Bo", "Cole Cy"}));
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
    TournamentFixture fx(false);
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
    fx.session.dbFile = path;
    try {
        fx.session.open();
        QFAIL("the file was accepted");
    } catch (const NotATournamentFile& e) {
        QVERIFY2(e.description().contains(reason), qPrintable(e.description()));
    }
    QVERIFY(!fx.session.isOpen());
    QCOMPARE(fileBytes(path), before);
    QVERIFY(!QFile::exists(path + "-journal"));
}

// A second copy of the program holds the file: it is refused, named, and
// left as it was.
void TestSession::secondCopyIsRefused() {
    TournamentFixture fx(false);
    OtherCopy other(fx.dbPath());
    QVERIFY(other.holding());
    const QByteArray before = fileBytes(fx.dbPath());
    try {
        fx.session.open();
        QFAIL("a file held by another copy was opened");
    } catch (const FileInUseError& e) {
        QVERIFY2(e.description().contains(fx.dbPath()), qPrintable(e.description()));
    }
    QVERIFY(!fx.session.isOpen());
    QCOMPARE(fileBytes(fx.dbPath()), before);
}

// A copy of the program that is killed leaves its lock file behind; the next
// copy finds its owner gone and takes the file over.
void TestSession::lockOfAKilledCopyIsTakenOver() {
    TournamentFixture fx(false);
    {
        OtherCopy other(fx.dbPath());
        QVERIFY(other.holding());
        other.kill();
    }
    QVERIFY(QFile::exists(Session::lockFileOf(fx.dbPath())));
    fx.session.open();
    QVERIFY(fx.session.isOpen());
    // And now this copy holds it.
    Session third;
    third.dbFile = fx.dbPath();
    QVERIFY_THROWS_EXCEPTION(FileInUseError, third.open());
}

// The lock is held while the file is open and given up when it closes.
void TestSession::lockGoesWithTheSession() {
    TournamentFixture fx;
    Session other;
    other.dbFile = fx.dbPath();
    QVERIFY_THROWS_EXCEPTION(FileInUseError, other.open());
    fx.session.checkNotInUse(fx.dbPath()); // its own file is not held by another
    QVERIFY_THROWS_EXCEPTION(FileInUseError, other.checkNotInUse(fx.dbPath()));
    fx.session.close();
    QVERIFY(!QFile::exists(Session::lockFileOf(fx.dbPath())));
    other.open();
    QVERIFY(other.isOpen());
}

void TestSession::damagedFileIsRefusedUnchanged_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("truncated to half") << "truncated";
    QTest::newRow("a broken page of the draws") << "events";
    QTest::newRow("a broken page of the settings") << "entryfees";
}

void TestSession::damagedFileIsRefusedUnchanged() {
    QFETCH(QString, damage);
    TournamentFixture fx(false);
    if (damage == "truncated") {
        QFile f(fx.dbPath());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(f.size() / 2));
    } else {
        breakRootPage(fx.dbPath(), damage == "events" ? "Events" : "EntryFees");
    }
    const QByteArray before = fileBytes(fx.dbPath());
    try {
        fx.session.open();
        QFAIL("a damaged file was opened");
    } catch (const DamagedFileError& e) {
        QVERIFY2(e.description().contains(QStringLiteral("is damaged")),
                 qPrintable(e.description()));
        QVERIFY(e.description().contains(QStringLiteral("Keep a copy of the file")));
        QVERIFY(!e.description().contains(QStringLiteral("has no table")));
    }
    QVERIFY(!fx.session.isOpen());
    QCOMPARE(fileBytes(fx.dbPath()), before);
    QVERIFY(!QFile::exists(Session::lockFileOf(fx.dbPath())));
}

void TestSession::writeCause_data() {
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("cause");
    QTest::newRow("sqlite full") << "database or disk is full"
                                 << "the disk is full";
    QTest::newRow("no space") << "No space left on device"
                              << "the disk is full";
    QTest::newRow("read-only database") << "attempt to write a readonly database"
                                        << "the file is read-only";
    QTest::newRow("permission") << "Permission denied"
                                << "there is no permission to write in its folder";
    QTest::newRow("anything else") << "something odd"
                                   << "something odd";
}

void TestSession::writeCause() {
    QFETCH(QString, error);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    QCOMPARE(FileProblems::writeCause(QDir(dir.path()).filePath("Corv.mdb"), error), cause);
}

int main(int argc, char* argv[]) {
    return holdFileOrRun<TestSession>(argc, argv);
}

#include "tst_session.moc"
