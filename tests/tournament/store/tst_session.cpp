#include "platform/Cell.h"
#include "platform/FileProblems.h"
#include "support/FailingSync.h"
#include "support/FileFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"
#include "tournament/store/SettingsFields.h"

#include <QTest>
#include <cerrno>

using namespace FileFixtures;
using namespace TestSupport;

// Opening the database: a new file, a populated one, files that are not
// tournament databases, files held by another copy and damaged files.
class TestSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void newDatabaseHasItsLayout();
    void populatedDatabaseOpensWithPlayersInNameOrder();
    void refusedFilesAreLeftUnchanged_data();
    void refusedFilesAreLeftUnchanged();
    void secondCopyIsRefused();
    void heldFileIsToldInUseWhateverElseIsWrong_data();
    void heldFileIsToldInUseWhateverElseIsWrong();
    void lockOfAKilledCopyIsTakenOver();
    void lockNamingNoCopyIsTakenOver_data();
    void lockNamingNoCopyIsTakenOver();
    void lockOfAnotherComputer_data();
    void lockOfAnotherComputer();
    void actionCutShortByAKillIsRolledBack_data();
    void actionCutShortByAKillIsRolledBack();
    void fileMissingRowsIsDamaged_data();
    void fileMissingRowsIsDamaged();
    void lockGoesWithTheSession();
    void fileAnotherProgramLockedIsToldInUse();
    void noOtherProgramReachesTheOpenFile_data();
    void noOtherProgramReachesTheOpenFile();
    void damagedFileIsRefusedUnchanged_data();
    void damagedFileIsRefusedUnchanged();
    void aFileTheDiskWillNotReadIsNotCheckedAsDamaged_data();
    void aFileTheDiskWillNotReadIsNotCheckedAsDamaged();
    void writeCause_data();
    void writeCause();
};

void TestSession::initTestCase() {
    // Reads of the files can be refused as a failing disk refuses them.
    FailingSync::install();
}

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
        QCOMPARE(e.description(),
                 QStringLiteral("The database file \"%1\" is open in another copy of the "
                                "program.\nA database can be open in only one copy at a time.")
                     .arg(fx.dbPath()));
    }
    QVERIFY(!fx.session.isOpen());
    QCOMPARE(fileBytes(fx.dbPath()), before);
}

// The lock is taken while the file is read: a file held by another copy is
// told as in use even when it is also damaged, not a tournament file, or
// holds the journal of an action the other copy has under way, which is
// left alone.
void TestSession::heldFileIsToldInUseWhateverElseIsWrong_data() {
    QTest::addColumn<QString>("wrong");
    QTest::newRow("a broken page") << "damaged";
    QTest::newRow("a table missing") << "no table";
    QTest::newRow("an action under way") << "journal";
}

void TestSession::heldFileIsToldInUseWhateverElseIsWrong() {
    QFETCH(QString, wrong);
    TournamentFixture fx(false);
    const QString journal = fx.dbPath() + QStringLiteral("-journal");
    // The journal of an action cut short, put back once the other copy has
    // opened the file (rolling it back): a journal as an action under way
    // leaves it.
    QByteArray underWay;
    if (wrong == "journal") {
        QVERIFY(cutShortAnAction(fx.dbPath()));
        underWay = fileBytes(journal);
        QVERIFY(!underWay.isEmpty());
    }
    OtherCopy other(fx.dbPath());
    QVERIFY(other.holding());
    if (wrong == "damaged") {
        breakRootPage(fx.dbPath(), "Events");
    } else if (wrong == "no table") {
        const auto db = openPastLocks(fx.dbPath(), true);
        QCOMPARE(sqlite3_exec(db->get(), "DROP TABLE \"sch\"", nullptr, nullptr, nullptr),
                 SQLITE_OK);
    } else {
        QFile f(journal);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(underWay), underWay.size());
    }
    const QByteArray before = fileBytes(fx.dbPath());
    const QByteArray journalBefore = fileBytes(journal);
    QCOMPARE(Database::journalHoldsAnAction(fx.dbPath()), wrong == "journal");
    const QByteArray lockBefore = fileBytes(Session::lockFileOf(fx.dbPath()));
    try {
        fx.session.open();
        QFAIL("a file held by another copy was opened");
    } catch (const FileInUseError& e) {
        QVERIFY2(e.description().contains(QStringLiteral("open in another copy")),
                 qPrintable(e.description()));
    }
    QVERIFY(!fx.session.isOpen());
    QCOMPARE(fileBytes(fx.dbPath()), before);
    QCOMPARE(fileBytes(journal), journalBefore);
    QCOMPARE(fileBytes(Session::lockFileOf(fx.dbPath())), lockBefore);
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

// A lock file that names no copy of the program (what a power cut right
// after a start leaves, or a stray file or folder) locks nobody out.
void TestSession::lockNamingNoCopyIsTakenOver_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("empty") << "empty";
    QTest::newRow("garbage bytes") << "garbage";
    QTest::newRow("unreadable") << "unreadable";
    QTest::newRow("an empty folder") << "folder";
    QTest::newRow("a folder with a file in it") << "full folder";
}

void TestSession::lockNamingNoCopyIsTakenOver() {
    QFETCH(QString, kind);
    TournamentFixture fx(false);
    const QString lock = Session::lockFileOf(fx.dbPath());
    if (kind.endsWith("folder")) {
        QVERIFY(QDir().mkpath(lock));
        if (kind == "full folder") {
            QFile f(QDir(lock).filePath("notes.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kept");
        }
    } else {
        QFile f(lock);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (kind != "empty")
            f.write(QByteArray("\xff\xfe\x00\x01 lock \x80\n\x00", 12));
        f.close();
        if (kind == "unreadable")
            QVERIFY(f.setPermissions(QFileDevice::Permissions()));
    }
    fx.session.open();
    QVERIFY(fx.session.isOpen());
    // The lock is this copy's now.
    QVERIFY(QFileInfo(lock).isFile());
    Session other;
    other.dbFile = fx.dbPath();
    QVERIFY_THROWS_EXCEPTION(FileInUseError, other.open());
    if (kind == "full folder")
        QVERIFY(QFile::exists(lock + QStringLiteral(".old1/notes.txt")));
}

// A lock naming another computer cannot be checked from here: the file is
// taken over only when the one opening it says that computer is done.
void TestSession::lockOfAnotherComputer_data() {
    QTest::addColumn<QString>("answer"); // "none": nobody is asked
    QTest::addColumn<bool>("opened");
    QTest::newRow("nobody to ask") << "none" << false;
    QTest::newRow("still open there") << "open" << false;
    QTest::newRow("done with it") << "done" << true;
}

void TestSession::lockOfAnotherComputer() {
    QFETCH(QString, answer);
    QFETCH(bool, opened);
    TournamentFixture fx(false);
    lockAsAnotherComputer(fx.dbPath(), "desk-2");
    const QByteArray lockBefore = fileBytes(Session::lockFileOf(fx.dbPath()));
    const QByteArray before = fileBytes(fx.dbPath());
    QStringList asked;
    if (answer != "none")
        fx.session.takeOverFrom = [&](const QString& file, const QString& computer) {
            asked << file << computer;
            return answer == "done";
        };
    try {
        fx.session.open();
        QVERIFY(opened);
    } catch (const FileInUseError& e) {
        QVERIFY(!opened);
        QVERIFY2(e.description().contains(QStringLiteral("\"desk-2\"")) &&
                     e.description().contains(fx.dbPath()),
                 qPrintable(e.description()));
    }
    if (answer != "none")
        QCOMPARE(asked, (QStringList{fx.dbPath(), "desk-2"}));
    QCOMPARE(fx.session.isOpen(), opened);
    if (!opened) {
        QCOMPARE(fileBytes(Session::lockFileOf(fx.dbPath())), lockBefore);
        QCOMPARE(fileBytes(fx.dbPath()), before);
        // A look before opening does not count it as held here.
        fx.session.checkNotInUse(fx.dbPath());
    } else {
        QVERIFY(fileBytes(Session::lockFileOf(fx.dbPath())) != lockBefore);
    }
}

// A copy killed in the middle of an action leaves a hot journal beside an
// intact file: the file opens as it was before that action.
void TestSession::actionCutShortByAKillIsRolledBack_data() {
    QTest::addColumn<bool>("checkFirst"); // as the opening of another file does
    QTest::newRow("opened") << false;
    QTest::newRow("checked, then opened") << true;
}

void TestSession::actionCutShortByAKillIsRolledBack() {
    QFETCH(bool, checkFirst);
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}});
    QVERIFY(action(fx.session, [&] {
        fx.session.entryFees().set(0, EF::ClubName, QStringLiteral("Riverside"));
    }));
    fx.session.close();
    QVERIFY(cutShortAnAction(fx.dbPath()));
    const QFileInfo journal(fx.dbPath() + QStringLiteral("-journal"));
    QVERIFY(journal.exists() && journal.size() > 0);
    if (checkFirst)
        Session::checkTournamentFile(fx.dbPath());
    fx.session.open();
    QCOMPARE(fx.session.entryFees().text(0, EF::ClubName), QStringLiteral("Riverside"));
    QCOMPARE(fx.session.events().text(0, 0), QString());
    QCOMPARE(fx.session.players().rowCount(), 1);
    QVERIFY(!QFileInfo::exists(journal.filePath()));
    Session::checkIntegrity(fx.session.db, fx.dbPath());
}

// A tournament file whose table lacks rows it comes with is damaged, whether
// it is opened or looked at before another file's opening; a table with
// every row it needs, however few more, is not.
void TestSession::fileMissingRowsIsDamaged_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("checkFirst");
    QTest::addColumn<QString>("reason");
    for (const bool checkFirst : {false, true}) {
        const char* how = checkFirst ? "checked" : "opened";
        QTest::addRow("EntryFees short, %s", how)
            << "EntryFees" << 121 << checkFirst << "EntryFees holds 121 rows, it needs 200";
        QTest::addRow("Events short, %s", how)
            << "Events" << 2879 << checkFirst << "Events holds 2879 rows, it needs 2880";
        QTest::addRow("sch empty, %s", how)
            << "sch" << 0 << checkFirst << "sch holds 0 rows, it needs 661";
        QTest::addRow("sch whole, %s", how) << "sch" << 661 << checkFirst << QString();
    }
}

void TestSession::fileMissingRowsIsDamaged() {
    QFETCH(QString, table);
    QFETCH(int, kept);
    QFETCH(bool, checkFirst);
    QFETCH(QString, reason);
    TournamentFixture fx(false);
    {
        Database db;
        db.open(fx.dbPath());
        db.exec(QStringLiteral("DELETE FROM \"%1\" WHERE rowid NOT IN (SELECT rowid FROM \"%1\" "
                               "ORDER BY rowid LIMIT %2)")
                    .arg(table)
                    .arg(kept));
    }
    const QByteArray before = fileBytes(fx.dbPath());
    try {
        if (checkFirst)
            Session::checkTournamentFile(fx.dbPath());
        fx.session.open();
        QVERIFY2(reason.isEmpty(), "a file missing rows was opened");
        QCOMPARE(fx.session.schedule().rowCount(), 661);
    } catch (const DamagedFileError& e) {
        QVERIFY2(!reason.isEmpty(), qPrintable(e.description()));
        QVERIFY2(e.description().contains(reason), qPrintable(e.description()));
        QVERIFY(e.description().contains(QStringLiteral("Keep a copy of the file")));
        QVERIFY(!fx.session.isOpen());
        QCOMPARE(fileBytes(fx.dbPath()), before);
    }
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

// Another program has the file locked (with SQLite alone, without the
// program's lock file): the opening tells it as in use, not as damaged, and
// leaves the file as it was.
void TestSession::fileAnotherProgramLockedIsToldInUse() {
    TournamentFixture fx(false);
    OtherProgram other(fx.dbPath());
    QVERIFY(other.locking());
    const QByteArray before = fileBytes(fx.dbPath());
    try {
        fx.session.open();
        QFAIL("a file another program holds was opened");
    } catch (const FileInUseError& e) {
        QCOMPARE(e.description(),
                 QStringLiteral("The database file \"%1\" is open in another program.\n"
                                "A database can be open in only one program at a time.")
                     .arg(fx.dbPath()));
    }
    QVERIFY(!fx.session.isOpen());
    QCOMPARE(fileBytes(fx.dbPath()), before);
    QVERIFY(!QFile::exists(Session::lockFileOf(fx.dbPath())));
}

void TestSession::noOtherProgramReachesTheOpenFile_data() {
    QTest::addColumn<QString>("after");
    QTest::newRow("right after the opening") << "opening";
    QTest::newRow("after an action saved") << "saved";
    QTest::newRow("after an action undone") << "undone";
}

// From its opening to its closing the file is the program's alone: another
// program can neither read it nor write to it; once it is closed, it can.
void TestSession::noOtherProgramReachesTheOpenFile() {
    QFETCH(QString, after);
    TournamentFixture fx;
    if (after != "opening") {
        try {
            TransactionGuard tx(fx.session.db);
            fx.session.entryFees().set(Rows::Settings, EF::ClubName, QStringLiteral("Riverside"));
            if (after == "saved")
                tx.commit();
        } catch (const DbError&) {
            QFAIL("the action failed");
        }
    }
    OtherProgramAccess access = tryFromAnotherProgram(fx.dbPath());
    QVERIFY(access.ran);
    QVERIFY(!access.read);
    QVERIFY(!access.write);
    fx.session.close();
    access = tryFromAnotherProgram(fx.dbPath());
    QVERIFY(access.read);
    QVERIFY(access.write);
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

void TestSession::aFileTheDiskWillNotReadIsNotCheckedAsDamaged_data() {
    QTest::addColumn<QString>("trouble");
    // The disk refuses the reads of the check from this one on (counting
    // from 1; "last" the check's last read).
    QTest::addColumn<QString>("fromRead");
    QTest::addColumn<bool>("sticky");
    for (const char* from : {"1", "2", "3", "10", "69", "100", "last"})
        QTest::addRow("the disk refuses every read from read %s", from) << "reads" << from << true;
    for (const char* from : {"3", "69", "last"})
        QTest::addRow("the disk refuses read %s alone", from) << "reads" << from << false;
    for (const QString& damage : damages())
        QTest::newRow(qPrintable(damage)) << damage << QString() << false;
}

// The check of a file chosen to open (before the file open now is let go)
// tells a disk that refuses its reads, whichever it refuses, as what it is,
// never as damage, and passes the file once the disk reads again; a file
// that reads and fails its check is damaged. Neither is changed.
void TestSession::aFileTheDiskWillNotReadIsNotCheckedAsDamaged() {
    QFETCH(QString, trouble);
    QFETCH(QString, fromRead);
    QFETCH(bool, sticky);
    TournamentFixture fx(false);
    const QString path = fx.dbPath();
    if (trouble != "reads") {
        damage(path, trouble);
    } else {
        FailingSync::readsSinceLastAsked();
        Session::checkTournamentFile(path);
        const int reads = FailingSync::readsSinceLastAsked();
        QVERIFY(reads > 100);
        FailingSync::failFrom(FailingSync::Call::Read,
                              fromRead == "last" ? reads : fromRead.toInt(), sticky);
    }
    const QByteArray before = fileBytes(path);
    QString told;
    bool unreadable = false;
    try {
        Session::checkTournamentFile(path);
        QFAIL("the file passed its check");
    } catch (const UnreadableFileError& e) {
        unreadable = true;
        told = e.description();
    } catch (const DamagedFileError& e) {
        told = e.description();
    }
    const bool readsFailed = FailingSync::failedAny();
    FailingSync::stopFailing();
    QCOMPARE(unreadable, trouble == "reads");
    if (unreadable) {
        QVERIFY(readsFailed);
        QCOMPARE(told, QStringLiteral("The database file \"%1\" cannot be read (the disk "
                                      "reported an error).\nCheck the disk.")
                           .arg(path));
    } else {
        QVERIFY2(told.contains(QStringLiteral("is damaged (")), qPrintable(told));
    }
    QCOMPARE(fileBytes(path), before);
    if (unreadable)
        Session::checkTournamentFile(path);
    else
        QVERIFY_THROWS_EXCEPTION(DamagedFileError, Session::checkTournamentFile(path));
}

void TestSession::writeCause_data() {
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("cause");
    QTest::newRow("sqlite full") << "database or disk is full" << 0 << "the disk is full";
    QTest::newRow("input or output error")
        << "disk I/O error" << EIO << "the disk reported an error";
    QTest::newRow("input or output error, in German")
        << "Eingabe-/Ausgabefehler" << EIO << "the disk reported an error";
    QTest::newRow("sqlite's input or output error without its number")
        << "disk I/O error" << 0 << "the disk reported an error";
    QTest::newRow("no space, in SQLite's words for an input or output error")
        << "disk I/O error" << ENOSPC << "the disk is full";
    QTest::newRow("read-only disk, in SQLite's words for an input or output error")
        << "disk I/O error" << EROFS << "the disk is read-only";
    QTest::newRow("no space") << "No space left on device" << ENOSPC << "the disk is full";
    QTest::newRow("no space, in German")
        << "Auf dem Gerät ist kein Speicherplatz mehr verfügbar" << ENOSPC << "the disk is full";
    QTest::newRow("read-only database")
        << "attempt to write a readonly database" << 0 << "the file is read-only";
    QTest::newRow("read-only disk, in German")
        << "Das Dateisystem ist nur lesbar" << EROFS << "the disk is read-only";
    QTest::newRow("permission") << "Permission denied" << EACCES
                                << "there is no permission to write in its folder";
    QTest::newRow("permission, in German")
        << "Keine Berechtigung" << EACCES << "there is no permission to write in its folder";
    QTest::newRow("the system's words without its number")
        << "Permission denied" << 0 << "Permission denied";
    QTest::newRow("anything else") << "something odd" << 0 << "something odd";
}

void TestSession::writeCause() {
    QFETCH(QString, error);
    QFETCH(int, number);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    QCOMPARE(FileProblems::writeCause(QDir(dir.path()).filePath("Corv.mdb"), error, number), cause);
}

int main(int argc, char* argv[]) {
    return holdFileOrRun<TestSession>(argc, argv);
}

#include "tst_session.moc"
