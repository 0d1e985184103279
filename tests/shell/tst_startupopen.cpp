#include "shell/StartupOpen.h"
#include "support/FailingSync.h"
#include "support/FileFixtures.h"
#include "support/TestSupport.h"
#include "tournament/courts/LayoutFile.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Schema.h"
#include "tournament/store/SettingsFields.h"

#include <QDir>
#include <QTest>

using namespace FileFixtures;
using namespace TestSupport;

// Opening the database at start-up: a missing default made, the existing
// default opened, a file asked for when the default cannot be made, and the
// refusals told.
class TestStartupOpen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void missingDefaultIsCreatedAtStartUp();
    void startUpOpensTheExistingDefault();
    void startUpRemovesWhatACutShortSaveLeft();
    void uncreatableDefaultAsksForAFile_data();
    void uncreatableDefaultAsksForAFile();
    void corruptDefaultEndsStartUpWithUnexpectedError();
    void heldFileRefusedAtStartUp();
    void actionCutShortIsUndoneAtStartUp();
    void lockOfAnotherComputerAsksTheUser_data();
    void lockOfAnotherComputerAsksTheUser();
    void fileMissingRowsIsRefusedAsDamaged();
    void damagedDefaultEndsStartUpSayingSo();
    void onlyAFileThatReadsAndFailsItsCheckIsDamaged_data();
    void onlyAFileThatReadsAndFailsItsCheckIsDamaged();
    void fullDiskIsToldAtCreation();
    void readOnlyDiskIsToldAtOpening();
};

void TestStartupOpen::initTestCase() {
    // SQLite's waits for a lock are counted.
    FailingSync::install();
}

void TestStartupOpen::missingDefaultIsCreatedAtStartUp() {
    Fixture fx(false);
    QFile::remove(fx.dbPath());
    for (int t = 0; t < 5; ++t)
        QFile::remove(LayoutFile::path(fx.folder(), t, "Corv"));
    QVERIFY(startupOpen(*fx.app));
    QVERIFY(QFile::exists(fx.dbPath()));
    // Its courts layout files come with it: four panes on each tab.
    for (int t = 0; t < 5; ++t)
        QVERIFY(LayoutFile::read(LayoutFile::path(fx.folder(), t, "Corv")) == PaneTree::initial());
    QCOMPARE(fx.app->session.dbFile, fx.dbPath());
    QCOMPARE(fx.app->session.events().rowCount(), 2880);
    QVERIFY(fx.dialogs.shown.empty());
    QVERIFY(!QFile::exists(fx.dbPath() + QStringLiteral(".new")));
}

void TestStartupOpen::startUpOpensTheExistingDefault() {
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

// A copy saved into the program's folder, its saving killed midway: the
// hidden copy it was writing goes at the next start-up, and a layout file
// it had moved aside comes back; files of other names stay.
void TestStartupOpen::startUpRemovesWhatACutShortSaveLeft() {
    Fixture fx(false);
    const QDir folder(fx.folder());
    const QString id = QStringLiteral("00112233445566778899aabbccddeeff");
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(folder.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(".Spring.mdb.new." + id, "a copy cut short");
    write(".Spring.mdb.new." + id + "-journal", "its journal");
    write(".s2-Spring.slf.old." + id, "a layout moved aside");
    write(".Spring.mdb.keep", "not the program's");
    QVERIFY(startupOpen(*fx.app));
    QVERIFY(fx.app->session.isOpen());
    const QStringList hidden =
        folder.entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden, QDir::Name);
    QCOMPARE(hidden, QStringList{".Spring.mdb.keep"});
    QCOMPARE(fileBytes(folder.filePath("s2-Spring.slf")), QByteArray("a layout moved aside"));
}

void TestStartupOpen::uncreatableDefaultAsksForAFile_data() {
    QTest::addColumn<QString>("choice"); // "cancel", "good", "bad"
    QTest::addColumn<bool>("opened");
    QTest::newRow("cancelled") << "cancel" << false;
    QTest::newRow("a tournament file") << "good" << true;
    QTest::newRow("not a database") << "bad" << false;
}

void TestStartupOpen::uncreatableDefaultAsksForAFile() {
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
    // First why the default could not be made, then where a database is.
    QCOMPARE(fx.dialogs.shown.at(0).title, QStringLiteral("Database Not Created"));
    QVERIFY(fx.dialogs.shown.at(0).text.contains(fx.dbPath()));
    QCOMPARE(fx.dialogs.shown.at(1).kind, QStringLiteral("open"));
    QCOMPARE(fx.dialogs.shown.at(1).title,
             QStringLiteral("Unable to find the corv.mdb file location"));
    if (opened) {
        QCOMPARE(fx.app->session.dbFile, good);
        QCOMPARE(fx.app->session.baseName, QStringLiteral("Corv"));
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

void TestStartupOpen::corruptDefaultEndsStartUpWithUnexpectedError() {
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

// Another copy holds the file, and has written to it: the start-up is
// refused at once, without waiting for the other copy's lock.
void TestStartupOpen::heldFileRefusedAtStartUp() {
    Fixture fx(false);
    OtherCopy other(fx.dbPath());
    QVERIFY(other.holding());
    FailingSync::sleepsSinceLastAsked();
    QVERIFY(!startupOpen(*fx.app));
    QCOMPARE(FailingSync::sleepsSinceLastAsked(), 0);
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("File In Use")});
    QVERIFY(fx.dialogs.messages()[0].text.contains(fx.dbPath()));
}

// A copy killed in the middle of an action left its journal: start-up opens
// the file with the action undone, and says nothing.
void TestStartupOpen::actionCutShortIsUndoneAtStartUp() {
    Fixture fx;
    addPlayers(*fx.app, {{"Smith", "Ann"}, {"Jones", "Bob"}});
    QVERIFY(fx.app->guard(QStringLiteral("test"), [&] {
        fx.app->session.entryFees().set(0, EF::ClubName, QStringLiteral("Riverside"));
    }));
    fx.app->session.close();
    QVERIFY(cutShortAnAction(fx.dbPath()));
    QVERIFY(QFileInfo::exists(fx.dbPath() + QStringLiteral("-journal")));
    fx.dialogs.clear();
    QVERIFY(startupOpen(*fx.app));
    QVERIFY(fx.dialogs.shown.empty());
    Session& s = fx.app->session;
    QCOMPARE(s.players().rowCount(), 2);
    QCOMPARE(s.players().text(0, PD::PlayersSurnameName), QStringLiteral("Jones"));
    QCOMPARE(s.events().text(0, 0), QString());
    QCOMPARE(s.entryFees().text(0, EF::ClubName), QStringLiteral("Riverside"));
}

// The lock of the file names another computer: the user is asked, naming
// it, whether that computer still has the file open.
void TestStartupOpen::lockOfAnotherComputerAsksTheUser_data() {
    QTest::addColumn<bool>("stillOpenThere");
    QTest::newRow("still open there") << true;
    QTest::newRow("that computer is done with it") << false;
}

void TestStartupOpen::lockOfAnotherComputerAsksTheUser() {
    QFETCH(bool, stillOpenThere);
    Fixture fx(false);
    lockAsAnotherComputer(fx.dbPath(), "RECEPTION-PC");
    fx.dialogs.answers.push_back(stillOpenThere ? Dialogs::Answer::Yes : Dialogs::Answer::No);
    QCOMPARE(startupOpen(*fx.app), !stillOpenThere);
    const auto shown = fx.dialogs.messages();
    QCOMPARE(shown.size(), size_t(stillOpenThere ? 2 : 1));
    QCOMPARE(shown[0].title, QStringLiteral("File In Use"));
    QCOMPARE(shown[0].buttons, Dialogs::Buttons::YesNo);
    QVERIFY(shown[0].text.contains(QStringLiteral("\"RECEPTION-PC\"")));
    QVERIFY(shown[0].text.contains(fx.dbPath()));
    QVERIFY(shown[0].text.contains(QStringLiteral("Is it still open on that computer?")));
    QCOMPARE(fx.app->session.isOpen(), !stillOpenThere);
    if (stillOpenThere) {
        QCOMPARE(shown[1].title, QStringLiteral("File In Use"));
        QVERIFY(shown[1].text.contains(QStringLiteral("\"RECEPTION-PC\"")));
    }
}

// A tournament file missing rows is refused as the other refusals are.
void TestStartupOpen::fileMissingRowsIsRefusedAsDamaged() {
    Fixture fx(false);
    {
        Database db;
        db.open(fx.dbPath());
        db.exec("DELETE FROM Events WHERE RowPos >= 2000");
    }
    const QByteArray before = fileBytes(fx.dbPath());
    QVERIFY(!startupOpen(*fx.app));
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Damaged Database")});
    QCOMPARE(fx.dialogs.messages()[0].icon, Dialogs::Icon::Exclamation);
    QVERIFY(fx.dialogs.messages()[0].text.contains(
        QStringLiteral("its table Events holds 2000 rows, it needs 2880")));
    QVERIFY(fx.dialogs.messages()[0].text.contains(fx.dbPath()));
    QCOMPARE(fileBytes(fx.dbPath()), before);
}

void TestStartupOpen::damagedDefaultEndsStartUpSayingSo() {
    Fixture fx(false);
    breakRootPage(fx.dbPath(), QStringLiteral("Events"));
    const QByteArray before = fileBytes(fx.dbPath());
    QVERIFY(!startupOpen(*fx.app));
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Damaged Database")});
    QVERIFY(fx.dialogs.messages()[0].text.contains(QStringLiteral("Keep a copy of the file")));
    QCOMPARE(fileBytes(fx.dbPath()), before);
}

void TestStartupOpen::onlyAFileThatReadsAndFailsItsCheckIsDamaged_data() {
    QTest::addColumn<QString>("trouble");
    // The disk refuses the reads of the opening from this one on (counting
    // from 1; "last" the opening's last read, "half" the one half-way).
    QTest::addColumn<QString>("fromRead");
    // Every read from then on, or that one alone.
    QTest::addColumn<bool>("sticky");
    QTest::addColumn<QString>("title");
    for (const char* from : {"1", "2", "3", "5", "10", "30", "69", "150", "half", "last"})
        QTest::addRow("the disk refuses every read from read %s", from)
            << "reads" << from << true << "Disk Error";
    for (const char* from : {"1", "3", "69", "150", "half", "last"})
        QTest::addRow("the disk refuses read %s alone", from)
            << "reads" << from << false << "Disk Error";
    for (const QString& damage : damages())
        QTest::newRow(qPrintable(damage)) << damage << QString() << false << "Damaged Database";
}

// The disk refusing to read a sound file, whichever of the opening's reads
// it refuses, is told as what it is, never as damage, and the file opens
// once the disk reads again; a file that reads and fails its check is told
// as damaged. Either is left as it was.
void TestStartupOpen::onlyAFileThatReadsAndFailsItsCheckIsDamaged() {
    QFETCH(QString, trouble);
    QFETCH(QString, fromRead);
    QFETCH(bool, sticky);
    QFETCH(QString, title);
    Fixture fx(false);
    const QString path = fx.dbPath();
    if (trouble != "reads") {
        damage(path, trouble);
    } else {
        // The reads of a whole opening, counted on the sound file.
        FailingSync::readsSinceLastAsked();
        QVERIFY(startupOpen(*fx.app));
        const int reads = FailingSync::readsSinceLastAsked();
        fx.app->session.close();
        QVERIFY(reads > 150);
        const int nth = fromRead == "last"   ? reads
                        : fromRead == "half" ? reads / 2
                                             : fromRead.toInt();
        FailingSync::failFrom(FailingSync::Call::Read, nth, sticky);
    }
    const QByteArray before = fileBytes(path);

    const bool opened = startupOpen(*fx.app);
    const bool readsFailed = FailingSync::failedAny();
    FailingSync::stopFailing();
    QVERIFY(!opened);
    QVERIFY(!fx.app->session.isOpen());
    if (trouble == "reads")
        QVERIFY(readsFailed);
    const auto shown = fx.dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QVERIFY2(shown[0].title == title, qPrintable(shown[0].title + ": " + shown[0].text));
    QCOMPARE(shown[0].icon, Dialogs::Icon::Exclamation);
    if (trouble == "reads") {
        QCOMPARE(shown[0].text,
                 QStringLiteral("The database file \"%1\" cannot be read (the disk reported an "
                                "error).\nCheck the disk.\nThis program will end")
                     .arg(path));
    } else {
        QVERIFY2(shown[0].text.contains(QStringLiteral("\"%1\" is damaged (").arg(path)),
                 qPrintable(shown[0].text));
        QVERIFY(shown[0].text.contains(QStringLiteral("Keep a copy of the file")));
    }
    QCOMPARE(fileBytes(path), before);
    QVERIFY(!QFile::exists(Session::lockFileOf(path)));

    // Once the disk reads again, the sound file opens and nothing more is
    // told; a damaged one is refused again.
    fx.dialogs.clear();
    QCOMPARE(startupOpen(*fx.app), trouble == "reads");
    QCOMPARE(fx.dialogs.messages().size(), size_t(trouble == "reads" ? 0 : 1));
    fx.app->session.close();
}

// On a full disk the first start says so, leaves nothing behind, then asks
// for a database elsewhere.
void TestStartupOpen::fullDiskIsToldAtCreation() {
    SmallDisk disk(QStringLiteral("160k"));
    if (!disk.mounted)
        QSKIP("mounting a small disk needs the right to mount");
    ScriptedDialogs dialogs;
    {
        App app(disk.dir.path(), &dialogs);
        QVERIFY(!startupOpen(app));
    }
    const auto shown = dialogs.shown;
    QVERIFY(shown.size() >= 2);
    QCOMPARE(shown[0].title, QStringLiteral("Database Not Created"));
    QVERIFY2(shown[0].text.contains(QStringLiteral("the disk is full")), qPrintable(shown[0].text));
    QCOMPARE(shown[1].kind, QStringLiteral("open"));
    QVERIFY(!QFile::exists(disk.path("Corv.mdb")));
    QVERIFY(!QFile::exists(disk.path("Corv.mdb.new")));
}

// A file that cannot be written is told when it is opened, not at the first
// edit.
void TestStartupOpen::readOnlyDiskIsToldAtOpening() {
    SmallDisk disk(QStringLiteral("8m"));
    if (!disk.mounted)
        QSKIP("mounting a small disk needs the right to mount");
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
    return holdFileOrRun<TestStartupOpen>(argc, argv);
}

#include "tst_startupopen.moc"
