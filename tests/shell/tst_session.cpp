/*
 * Opens tournament databases of many kinds, from new to damaged, from held by another process to
 * standing on a full disk, and checks what the caller and the user are told. Two levels are
 * tested: Session::open, which refuses a file by throwing a typed exception, and startupOpen,
 * which gives back a bool and leaves its messages in the scripted dialogs. Several refusals are
 * also checked byte for byte, by reading the file before and after the attempt. The second copy of
 * the program is a real process: main either runs the tests or, started with "--hold", opens one
 * file and keeps it.
 */
#include "platform/Cell.h"
#include "platform/FileProblems.h"
#include "shell/Fields.h"
#include "shell/Rows.h"
#include "shell/Schema.h"
#include "shell/StartupOpen.h"
#include "support/TestSupport.h"

#include <QLockFile>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include <cstdio>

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
    // QTest pairs a slot with the one of the same name ending in _data, which supplies a row for
    // each run. Renaming one of the two without the other breaks the pair.
    void uncreatableDefaultAsksForAFile_data();
    void uncreatableDefaultAsksForAFile();
    void refusedFilesAreLeftUnchanged_data();
    void refusedFilesAreLeftUnchanged();
    void corruptDefaultEndsStartUpWithUnexpectedError();

    void secondCopyIsRefused();
    void lockOfAKilledCopyIsTakenOver();
    void heldFileRefusedAtStartUp();
    void lockGoesWithTheSession();
    void damagedFileIsRefusedUnchanged_data();
    void damagedFileIsRefusedUnchanged();
    void damagedDefaultEndsStartUpSayingSo();
    void writeCause_data();
    void writeCause();
    void fullDiskIsToldAtCreation();
    void readOnlyDiskIsToldAtOpening();
};

namespace {

// Another copy of the program: this test program run again with "--hold",
// which opens the file as the program does and waits to be killed.
struct OtherCopy {
    QProcess process;
    explicit OtherCopy(const QString& path) {
        // applicationFilePath needs a living QCoreApplication, which main makes before the tests
        // run.
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), path});
    }
    // True means that the other process has the file open, since it prints "holding" only after
    // its open has returned. If that open fails, the process ends without the word and this gives
    // false. The output is used up by the reading, so call this once for each copy.
    bool holding() {
        return process.waitForReadyRead(20000) && process.readAll().startsWith("holding");
    }
    // The process gets no chance to clean up, so what it held on disk stays behind. The wait makes
    // sure it is gone before the caller looks at the file.
    void kill() {
        process.kill();
        process.waitForFinished(10000);
    }
    // Also runs after an explicit kill(); with no process left, both calls then do nothing.
    ~OtherCopy() { kill(); }
};

// A small disk of its own (a memory file system) for the failures of a full
// or read-only disk; needs the right to mount, else the test is skipped.
struct SmallDisk {
    QTemporaryDir dir;
    bool mounted = false;
    explicit SmallDisk(const QString& size) {
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=") + size, QStringLiteral("tmpfs"), dir.path()});
        // False as well when the mount program is missing or takes longer than ten seconds, so
        // that the tests are skipped there and do not fail. The exit code means something only
        // after a normal exit, hence the order of the checks.
        mounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit &&
                  mount.exitCode() == 0;
    }
    // A remount keeps the contents, so a file made beforehand is still there and can only be read.
    bool makeReadOnly() {
        return QProcess::execute(
                   QStringLiteral("mount"),
                   {QStringLiteral("-o"), QStringLiteral("remount,ro"), dir.path()}) == 0;
    }
    // This body runs before the members are destroyed, so the disk is unmounted before
    // QTemporaryDir removes the folder it was mounted on. Declare a SmallDisk before the App that
    // uses it, so that the App is gone by then.
    ~SmallDisk() {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {dir.path()});
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
};

// Overwrites the first bytes of the root page of a table.
void breakRootPage(const QString& path, const QString& table) {
    // Both values are read through SQLite inside the block and used after it, when the query and
    // the database object are destroyed and the file can be written as plain bytes.
    int root = 0, pageSize = 0;
    {
        Database db;
        db.open(path, true);
        QSqlQuery q(db.connection());
        q.exec(QStringLiteral("PRAGMA page_size"));
        q.next();
        pageSize = q.value(0).toInt();
        q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(table));
        q.next();
        root = q.value(0).toInt();
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // A table that is not found gives 0. Page 1 holds the file header and the table list, and
    // breaking it would damage more than the one table meant.
    QVERIFY(root > 1);
    // SQLite counts pages from 1: with pages of 4096 bytes, root page 3 starts at byte 8192. The
    // cast keeps the product out of int range trouble.
    f.seek(qint64(root - 1) * pageSize);
    // The first byte of a table's page tells its type, and 0xEE is no valid type, so SQLite
    // reports the page as corrupt when it is read. The table list is untouched and still names the
    // table.
    f.write(QByteArray(12, '\xee'));
}

} // namespace

// A plain Fixture comes with its session open. Fixture(false) makes the default file but leaves
// the session closed, for tests that prepare the file or open it themselves.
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
    // Row 0 carries general settings, so the events start at row 1: row 1 reads 1 and row 40 reads
    // 40.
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
    // The last of the 2880 rows, so the check reaches the end of the table.
    QVERIFY(ev.isEmpty(2879, 24));
    // The schedule store opens with its day times.
    QCOMPARE(s.schedule().toInt(0, SC::DayStart), 540);
    QCOMPARE(s.schedule().toInt(0, SC::DayFinish), 1080);
}

// The names go in out of order and in mixed case. A plain comparison of character codes would put
// "baker" after "Cole"; the expected order ignores case and settles equal surnames by first name,
// so "Baker Al" comes before "baker Bo".
void TestSession::populatedDatabaseOpensWithPlayersInNameOrder() {
    Fixture fx;
    addPlayers(*fx.app, {{"Cole", "Cy"}, {"baker", "Bo"}, {"Baker", "Al"}, {"Able", "Zed"}});
    // The order under test is the one the rows have after an opening, not the one they were added
    // in.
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
    // The new file is made under this working name first; nothing may stay there once the default
    // stands under its own name.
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
    // The player marks the file: a database newly made by startupOpen would have no players, so
    // the count of 1 below shows that this one was opened.
    addPlayers(*fx.app, {{"Smith", "Ann"}});
    fx.app->session.close();
    QVERIFY(startupOpen(*fx.app));
    QCOMPARE(fx.app->session.players().rowCount(), 1);
    QCOMPARE(fx.app->session.baseName, QStringLiteral("Corv"));
    QCOMPARE(fx.app->session.scheduleTable, QStringLiteral("sch"));
}

// Cancelling and choosing a file that is no database must end alike, with start-up refused.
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
    // The scripted dialogs answer with the files queued here. For "cancel" nothing is queued,
    // which stands for a user who chooses no file.
    if (choice == "good")
        fx.dialogs.files.push_back(good);
    else if (choice == "bad")
        fx.dialogs.files.push_back(bad);

    const bool result = startupOpen(*fx.app);
    // The default must not appear in any of the three cases, even when another file is opened in
    // its place.
    QVERIFY(!QFile::exists(fx.dbPath()));

    QCOMPARE(result, opened);
    // First why the default could not be made, then where a database is.
    QCOMPARE(fx.dialogs.shown.at(0).title, QStringLiteral("Database Not Created"));
    QVERIFY(fx.dialogs.shown.at(0).text.contains(fx.dbPath()));
    QCOMPARE(fx.dialogs.shown.at(1).kind, QStringLiteral("open"));
    QCOMPARE(fx.dialogs.shown.at(1).title,
             QStringLiteral("Unable to find the corv.mdb file location"));
    if (opened) {
        QCOMPARE(fx.app->session.dbFile, good);
        // The base name does not follow the file chosen: it is "Corv" although the file is
        // club.mdb.
        QCOMPARE(fx.app->session.baseName, QStringLiteral("Corv"));
        // messages() leaves out the file dialog, which shown records at index 1. So one message is
        // left when a file is opened, and a refusal adds the closing one as the second.
        QCOMPARE(fx.dialogs.messages().size(), size_t(1));
        fx.app->session.close();
    } else {
        QCOMPARE(fx.dialogs.messages().size(), size_t(2));
        QCOMPARE(fx.dialogs.messages()[1].title, QStringLiteral("No DataBase"));
        QCOMPARE(
            fx.dialogs.messages()[1].text,
            QStringLiteral("There must be a database for this Program,\nin the same directory as "
                           "the program.\nThis program will end"));
    }
}

// Each reason is a part of the exception's description. The rows go from a file SQLite cannot
// read, through a missing table, to a single missing column.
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
        // Starts from a complete tournament file and takes one thing away, so that nothing else
        // can be the reason for the refusal.
        Schema::create(path, QDate(2026, 1, 1));
        Database db;
        db.open(path);
        if (kind == "nosch")
            db.exec("DROP TABLE sch");
        else
            db.exec("ALTER TABLE PlayerData DROP COLUMN FeesDatePaid");
        db.close();
    }
    // Read after the preparing connection is closed, so that the test's own changes are not taken
    // for changes made by the opening.
    const QByteArray before = fileBytes(path);
    fx.app->session.dbFile = path;
    // Only NotATournamentFile is caught; an exception of another type leaves the test function and
    // fails the test.
    try {
        fx.app->session.open();
        QFAIL("the file was accepted");
    } catch (const NotATournamentFile& e) {
        QVERIFY2(e.description().contains(reason), qPrintable(e.description()));
    }
    QVERIFY(!fx.app->session.isOpen());
    QCOMPARE(fileBytes(path), before);
    // SQLite keeps its rollback journal under this name while it writes, so a journal left here
    // would mean that a write had been started.
    QVERIFY(!QFile::exists(path + "-journal"));
}

// A default that exists but cannot be read is not treated like a missing one: no new database is
// put in its place, and the bytes stay "garbage".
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

// A second copy of the program holds the file: it is refused, named, and
// left as it was.
void TestSession::secondCopyIsRefused() {
    Fixture fx(false);
    OtherCopy other(fx.dbPath());
    QVERIFY(other.holding());
    // Read once the other copy holds the file, so that whatever its opening may write is already
    // included.
    const QByteArray before = fileBytes(fx.dbPath());
    try {
        fx.app->session.open();
        QFAIL("a file held by another copy was opened");
    } catch (const FileInUseError& e) {
        QVERIFY2(e.description().contains(fx.dbPath()), qPrintable(e.description()));
    }
    QVERIFY(!fx.app->session.isOpen());
    QCOMPARE(fileBytes(fx.dbPath()), before);
}

// A copy of the program that is killed leaves its lock file behind; the next
// copy finds its owner gone and takes the file over.
void TestSession::lockOfAKilledCopyIsTakenOver() {
    Fixture fx(false);
    {
        OtherCopy other(fx.dbPath());
        QVERIFY(other.holding());
        other.kill();
    }
    // Without the lock file left behind, the opening below would say nothing about taking a lock
    // over.
    QVERIFY(QFile::exists(Session::lockFileOf(fx.dbPath())));
    fx.app->session.open();
    QVERIFY(fx.app->session.isOpen());
    // And now this copy holds it.
    Session third;
    // A second Session in the same process is refused too, so the lock counts for each session and
    // not just for each process.
    third.dbFile = fx.dbPath();
    QVERIFY_THROWS_EXCEPTION(FileInUseError, third.open());
}

// The same refusal seen from start-up, where the exception becomes a single dialog that names the
// file.
void TestSession::heldFileRefusedAtStartUp() {
    Fixture fx(false);
    OtherCopy other(fx.dbPath());
    QVERIFY(other.holding());
    QVERIFY(!startupOpen(*fx.app));
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("File In Use")});
    QVERIFY(fx.dialogs.messages()[0].text.contains(fx.dbPath()));
}

// The lock is held while the file is open and given up when it closes.
void TestSession::lockGoesWithTheSession() {
    Fixture fx;
    Session other;
    other.dbFile = fx.dbPath();
    QVERIFY_THROWS_EXCEPTION(FileInUseError, other.open());
    fx.app->session.checkNotInUse(fx.dbPath()); // its own file is not held by another
    QVERIFY_THROWS_EXCEPTION(FileInUseError, other.checkNotInUse(fx.dbPath()));
    fx.app->session.close();
    // A normal close removes the lock file, unlike a kill, which leaves it for the next copy to
    // take over.
    QVERIFY(!QFile::exists(Session::lockFileOf(fx.dbPath())));
    // The same object that was refused above now opens the file, so a failed open leaves a Session
    // fit for another try.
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
    Fixture fx(false);
    if (damage == "truncated") {
        QFile f(fx.dbPath());
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The first half keeps the header at the start of the file, so it still passes for an
        // SQLite database, but one shorter than its header says. That is why damage is expected
        // here and not "is not a tournament database".
        QVERIFY(f.resize(f.size() / 2));
    } else {
        breakRootPage(fx.dbPath(), damage == "events" ? "Events" : "EntryFees");
    }
    const QByteArray before = fileBytes(fx.dbPath());
    try {
        fx.app->session.open();
        QFAIL("a damaged file was opened");
    } catch (const DamagedFileError& e) {
        QVERIFY2(e.description().contains(QStringLiteral("is damaged")),
                 qPrintable(e.description()));
        QVERIFY(e.description().contains(QStringLiteral("Keep a copy of the file")));
        // Damage must not be reported as a missing table, which would tell the user that the file
        // is of the wrong kind.
        QVERIFY(!e.description().contains(QStringLiteral("has no table")));
    }
    QVERIFY(!fx.app->session.isOpen());
    QCOMPARE(fileBytes(fx.dbPath()), before);
    // An open that fails after taking the lock must give it up, or the file would seem to be in
    // use.
    QVERIFY(!QFile::exists(Session::lockFileOf(fx.dbPath())));
}

void TestSession::damagedDefaultEndsStartUpSayingSo() {
    Fixture fx(false);
    breakRootPage(fx.dbPath(), QStringLiteral("Events"));
    const QByteArray before = fileBytes(fx.dbPath());
    QVERIFY(!startupOpen(*fx.app));
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Damaged Database")});
    QVERIFY(fx.dialogs.messages()[0].text.contains(QStringLiteral("Keep a copy of the file")));
    QCOMPARE(fileBytes(fx.dbPath()), before);
}

// The errors are texts as SQLite or the operating system words them. Two of them lead to the same
// cause, and a text that is not recognised comes back unchanged.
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
    // The folder is writable and holds no such file, so the causes expected here follow from the
    // error text.
    QCOMPARE(FileProblems::writeCause(QDir(dir.path()).filePath("Corv.mdb"), error), cause);
}

// On a full disk the first start says so, leaves nothing behind, then asks
// for a database elsewhere.
void TestSession::fullDiskIsToldAtCreation() {
    // The size has to stay below what a new database needs, or the creation would succeed. Check
    // it again if the schema becomes smaller.
    SmallDisk disk(QStringLiteral("160k"));
    if (!disk.mounted)
        QSKIP("mounting a small disk needs the right to mount");
    // Declared outside the block so that the record of dialogs outlives the App that is given a
    // pointer to it. No file is queued, so the question for a database elsewhere ends start-up.
    ScriptedDialogs dialogs;
    {
        App app(disk.dir.path(), &dialogs);
        QVERIFY(!startupOpen(app));
    }
    const auto shown = dialogs.shown;
    // Guards the two indexed reads below: a failed QVERIFY returns from the test before they are
    // reached.
    QVERIFY(shown.size() >= 2);
    QCOMPARE(shown[0].title, QStringLiteral("Database Not Created"));
    QVERIFY2(shown[0].text.contains(QStringLiteral("the disk is full")), qPrintable(shown[0].text));
    QCOMPARE(shown[1].kind, QStringLiteral("open"));
    QVERIFY(!QFile::exists(disk.path("Corv.mdb")));
    // The half-written working file has to go too, since it would go on taking up room on the full
    // disk.
    QVERIFY(!QFile::exists(disk.path("Corv.mdb.new")));
}

// A file that cannot be written is told when it is opened, not at the first
// edit.
void TestSession::readOnlyDiskIsToldAtOpening() {
    // Large enough for a whole database, so that being read-only is the only thing wrong with this
    // disk.
    SmallDisk disk(QStringLiteral("8m"));
    if (!disk.mounted)
        QSKIP("mounting a small disk needs the right to mount");
    // Has to come before the remount, after which no file can be made here.
    Schema::create(disk.path("Corv.mdb"), QDate(2026, 1, 1));
    QVERIFY(disk.makeReadOnly());
    ScriptedDialogs dialogs;
    {
        App app(disk.dir.path(), &dialogs);
        QVERIFY(!startupOpen(app));
        QVERIFY(!app.session.isOpen());
    }
    QCOMPARE(dialogs.titles(), QStringList{QStringLiteral("Read Only Database")});
    QVERIFY2(dialogs.messages()[0].text.contains(QStringLiteral("read-only")),
             qPrintable(dialogs.messages()[0].text));
}

int main(int argc, char* argv[]) {
    // "--hold FILE": a second copy of the program that holds FILE open until
    // it is killed.
    if (argc == 3 && QByteArray(argv[1]) == "--hold") {
        // Qt's SQL drivers are plugins and need an application object, so it comes before the
        // session.
        QCoreApplication copy(argc, argv);
        Session s;
        s.dbFile = QString::fromLocal8Bit(argv[2]);
        // Nothing catches an exception here: a refused file ends the process before "holding" is
        // printed, and the waiting test sees that as a failure to hold.
        s.open();
        std::printf("holding\n");
        // Output to a pipe is buffered, so without the flush the word would not reach the waiting
        // test during the sleep.
        std::fflush(stdout);
        // An upper limit: if the test run dies before it can kill this copy, the copy still ends
        // by itself after two minutes.
        QThread::sleep(120);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestSession test;
    // The number of failed tests becomes the exit code, so 0 means that none failed.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_session.moc"
