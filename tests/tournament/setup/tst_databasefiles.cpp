#include "support/FileFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/courts/LayoutFile.h"
#include "tournament/setup/DatabaseFiles.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace TestSupport;

// Saving the default database under another name, deleting an opened copy
// and compacting the open database, on temporary folders.
class TestDatabaseFiles : public QObject {
    Q_OBJECT
private slots:
    void onlyTheDefaultIsSaved();
    void reservedNames_data();
    void reservedNames();
    void saveCopiesTheFileAndTheLayoutFilesThatExist();
    void saveReplacesATarget();
    void saveFailingMidwayChangesNothing();
    void saveToAFullDiskChangesNothing();
    void saveToAReadOnlyFolderChangesNothing();
    void aTargetHeldByAnotherCopyIsRefused();
    void deleteRefusesTheDefault();
    void deleteTakesExactlyTheFiveLayoutFiles();
    void deleteTellsAFileItCouldNotDelete();
    void compactKeepsEveryRecord();
    void compactOnAFullDiskChangesNothing();
};

namespace {

// The files of a folder, hidden ones too.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The players' surnames and numbers as a file holds them.
QStringList playersIn(const QString& path) {
    Session s;
    s.dbFile = path;
    s.open();
    QStringList out;
    for (int r = 0; r < s.players().rowCount(); ++r)
        out << s.players().text(r, PD::PlayersSurnameName) + QLatin1Char(' ') +
                   s.players().text(r, PD::PlayerNumber);
    s.close();
    return out;
}

} // namespace

void TestDatabaseFiles::onlyTheDefaultIsSaved() {
    TournamentFixture fx;
    QVERIFY(!DatabaseFiles::saveRefusal(fx.session, fx.dbPath()));
    const auto r = DatabaseFiles::saveRefusal(fx.session, QDir(fx.folder()).filePath("Other.mdb"));
    QVERIFY(r);
    QCOMPARE(r->title, QStringLiteral("Not a Valid File"));
    QVERIFY(r->text.endsWith(QStringLiteral("Only the database file with the name \"Corv.mdb\" "
                                            "can be saved to another file name.")));
}

void TestDatabaseFiles::reservedNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inProgramFolder");
    QTest::addColumn<QString>("refusedAs"); // "" when accepted
    QTest::newRow("Corv.mdb") << "Corv.mdb" << true << "Corv.mdb";
    QTest::newRow("corv.MDB") << "corv.MDB" << true << "Corv.mdb";
    QTest::newRow("CORV1.mdb") << "CORV1.mdb" << true << "Corv1.mdb";
    QTest::newRow("Sched.mdb") << "Sched.mdb" << true << "sched.mdb";
    QTest::newRow("schedd.mdb") << "schedd.mdb" << true << "schedd.mdb";
    QTest::newRow("another name") << "Spring.mdb" << true << "";
    QTest::newRow("Corv.mdb elsewhere") << "Corv.mdb" << false << "";
    QTest::newRow("sched.mdb elsewhere") << "SCHED.mdb" << false << "";
}

void TestDatabaseFiles::reservedNames() {
    QFETCH(QString, name);
    QFETCH(bool, inProgramFolder);
    QFETCH(QString, refusedAs);
    TournamentFixture fx;
    QTemporaryDir other;
    // The program's folder reached through a path of its own.
    const QString folder = inProgramFolder ? fx.folder() + QStringLiteral("/./") : other.path();
    const auto r =
        DatabaseFiles::targetRefusal(fx.session, fx.folder(), QDir(folder).filePath(name));
    if (refusedAs.isEmpty()) {
        QVERIFY(!r);
        return;
    }
    QVERIFY(r);
    QCOMPARE(r->title, QStringLiteral("Not a Valid File"));
    QCOMPARE(r->text, QStringLiteral("You cannot save this database file to this name.\n"
                                     "Use a different name than \"%1\".")
                          .arg(refusedAs));
}

void TestDatabaseFiles::saveCopiesTheFileAndTheLayoutFilesThatExist() {
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}, {"Best", "Bo"}});
    const QStringList layouts = DatabaseFiles::layoutFiles(fx.folder(), fx.session.baseName);
    QVERIFY(QFile::remove(layouts[3]));
    const QByteArray original = fileBytes(fx.dbPath());
    QTemporaryDir other;
    const QString target = QDir(other.path()).filePath("Spring.mdb");
    DatabaseFiles::saveAs(fx.session, target, QStringLiteral("Spring"));
    QCOMPARE(filesIn(other.path()), (QStringList{"Spring.mdb", "s0-Spring.slf", "s1-Spring.slf",
                                                 "s2-Spring.slf", "s4-Spring.slf"}));
    const QStringList copies = DatabaseFiles::layoutFiles(other.path(), QStringLiteral("Spring"));
    for (int tab : {0, 1, 2, 4})
        QCOMPARE(fileBytes(copies[tab]), fileBytes(layouts[tab]));
    // The open file is as it was and still open.
    QCOMPARE(fileBytes(fx.dbPath()), original);
    QVERIFY(fx.session.isOpen());
    QCOMPARE(playersIn(target), (QStringList{"Able 1", "Best 2"}));
    QVERIFY(!filesIn(fx.folder()).join(' ').contains(QStringLiteral(".new.")));
}

void TestDatabaseFiles::saveReplacesATarget() {
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}});
    QTemporaryDir other;
    const QString target = QDir(other.path()).filePath("Spring.mdb");
    writeFile(target, "an older file");
    writeFile(target + QStringLiteral("-journal"), "its journal");
    writeFile(QDir(other.path()).filePath("s0-Spring.slf"), "an older layout");
    DatabaseFiles::saveAs(fx.session, target, QStringLiteral("Spring"));
    QCOMPARE(playersIn(target), QStringList{"Able 1"});
    QCOMPARE(fileBytes(QDir(other.path()).filePath("s0-Spring.slf")),
             fileBytes(QDir(fx.folder()).filePath("s0-Corv.slf")));
    QVERIFY(!QFile::exists(target + QStringLiteral("-journal")));
    QCOMPARE(filesIn(other.path()).size(), 6);
}

// The database is copied, then a layout file cannot be put in place (a
// folder stands there): nothing is left changed.
void TestDatabaseFiles::saveFailingMidwayChangesNothing() {
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}});
    QTemporaryDir other;
    const QString target = QDir(other.path()).filePath("Spring.mdb");
    writeFile(target, "an older file");
    writeFile(QDir(other.path()).filePath("s1-Spring.slf"), "an older layout");
    QVERIFY(QDir(other.path()).mkdir("s3-Spring.slf"));
    const QByteArray original = fileBytes(fx.dbPath());
    const QStringList before = filesIn(other.path());
    try {
        DatabaseFiles::saveAs(fx.session, target, QStringLiteral("Spring"));
        QFAIL("the save did not fail");
    } catch (const DatabaseFiles::FileError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("s3-Spring.slf")), e.what());
    }
    QCOMPARE(filesIn(other.path()), before);
    QCOMPARE(fileBytes(target), QByteArray("an older file"));
    QCOMPARE(fileBytes(QDir(other.path()).filePath("s1-Spring.slf")),
             QByteArray("an older layout"));
    QCOMPARE(fileBytes(fx.dbPath()), original);
}

void TestDatabaseFiles::saveToAFullDiskChangesNothing() {
    FileFixtures::SmallDisk disk(QStringLiteral("200k"));
    if (!disk.mounted)
        QSKIP("no right to mount a small disk");
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}});
    const QByteArray original = fileBytes(fx.dbPath());
    const QString target = disk.path("Spring.mdb");
    writeFile(target, "an older file");
    try {
        DatabaseFiles::saveAs(fx.session, target, QStringLiteral("Spring"));
        QFAIL("the save did not fail");
    } catch (const DatabaseFiles::FileError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("full")), e.what());
    }
    QCOMPARE(filesIn(disk.dir.path()), QStringList{"Spring.mdb"});
    QCOMPARE(fileBytes(target), QByteArray("an older file"));
    QCOMPARE(fileBytes(fx.dbPath()), original);
}

void TestDatabaseFiles::saveToAReadOnlyFolderChangesNothing() {
    FileFixtures::SmallDisk disk(QStringLiteral("8m"));
    if (!disk.mounted)
        QSKIP("no right to mount a small disk");
    TournamentFixture fx;
    const QByteArray original = fileBytes(fx.dbPath());
    const QString target = disk.path("Spring.mdb");
    writeFile(target, "an older file");
    QVERIFY(disk.makeReadOnly());
    try {
        DatabaseFiles::saveAs(fx.session, target, QStringLiteral("Spring"));
        QFAIL("the save did not fail");
    } catch (const DatabaseFiles::FileError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("read-only")), e.what());
    }
    QCOMPARE(filesIn(disk.dir.path()), QStringList{"Spring.mdb"});
    QCOMPARE(fileBytes(target), QByteArray("an older file"));
    QCOMPARE(fileBytes(fx.dbPath()), original);
}

void TestDatabaseFiles::aTargetHeldByAnotherCopyIsRefused() {
    TournamentFixture fx;
    QTemporaryDir other;
    const QString target = QDir(other.path()).filePath("Spring.mdb");
    Session made;
    createTournament(made, other.path(), fx.clock.today());
    QVERIFY(QFile::rename(dbPathIn(other.path()), target));
    const QByteArray held = fileBytes(target);
    const QByteArray original = fileBytes(fx.dbPath());
    FileFixtures::OtherCopy copy(target);
    QVERIFY(copy.holding());
    const auto r = DatabaseFiles::targetRefusal(fx.session, fx.folder(), target);
    QVERIFY(r);
    QCOMPARE(r->title, QStringLiteral("File In Use"));
    QVERIFY(r->text.contains(QStringLiteral("another copy of the program")));
    QCOMPARE(fileBytes(target), held);
    QCOMPARE(fileBytes(fx.dbPath()), original);
}

void TestDatabaseFiles::deleteRefusesTheDefault() {
    TournamentFixture fx;
    // However the default database was reached.
    QVERIFY(DatabaseFiles::deleteRefusal(fx.session, fx.folder() + QStringLiteral("/./Corv.mdb")));
    QCOMPARE(DatabaseFiles::deleteRefusal(fx.session, fx.dbPath())->text,
             QStringLiteral("You cannot delete this database"));
    fx.session.close();
    QTemporaryDir other;
    const QString copy = QDir(other.path()).filePath("b.mdb");
    QVERIFY(QFile::copy(fx.dbPath(), copy));
    fx.session.dbFile = copy;
    fx.session.open();
    QVERIFY(!DatabaseFiles::deleteRefusal(fx.session, fx.dbPath()));
    fx.session.close();
}

void TestDatabaseFiles::deleteTakesExactlyTheFiveLayoutFiles() {
    QTemporaryDir dir;
    const QString db = QDir(dir.path()).filePath("b.mdb");
    writeFile(db, "a copy");
    for (const char* name : {"s0-b.slf", "s1-b.slf", "s2-b.slf", "s3-b.slf", "s4-b.slf",
                             "s0-a-b.slf", "s5-b.slf", "a.mdb", "s0-B.slf.txt"})
        writeFile(QDir(dir.path()).filePath(name), "kept?");
    QVERIFY(QFile::remove(QDir(dir.path()).filePath("s0-b.slf")));
    QCOMPARE(DatabaseFiles::deleteFiles(db, dir.path(), QStringLiteral("b")), QStringList{});
    QCOMPARE(filesIn(dir.path()), (QStringList{"a.mdb", "s0-B.slf.txt", "s0-a-b.slf", "s5-b.slf"}));
}

void TestDatabaseFiles::deleteTellsAFileItCouldNotDelete() {
    QTemporaryDir dir;
    const QString db = QDir(dir.path()).filePath("b.mdb");
    writeFile(db, "a copy");
    writeFile(QDir(dir.path()).filePath("s0-b.slf"), "layout");
    QVERIFY(QDir(dir.path()).mkpath("s2-b.slf/inside"));
    const QStringList failed = DatabaseFiles::deleteFiles(db, dir.path(), QStringLiteral("b"));
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed[0].contains(QStringLiteral("s2-b.slf")), qPrintable(failed[0]));
    QVERIFY(!QFile::exists(db));
    QVERIFY(!QFile::exists(QDir(dir.path()).filePath("s0-b.slf")));
}

void TestDatabaseFiles::compactKeepsEveryRecord() {
    TournamentFixture fx;
    std::vector<PlayerSpec> many;
    for (int i = 0; i < 300; ++i)
        many.push_back({QStringLiteral("Name%1").arg(i, 3, 10, QLatin1Char('0')),
                        QStringLiteral("Given"), QString(), i % 2});
    addPlayers(fx.session, many);
    // Players deleted leave free pages, and their row numbers a gap.
    fx.session.db.exec(QStringLiteral("DELETE FROM PlayerData WHERE PlayerNumber <= 200"));
    fx.session.reopenPlayers();
    fx.session.schedule();
    const qint64 sizeBefore = QFileInfo(fx.dbPath()).size();
    const QString layoutDir = fx.session.layoutDir;
    DatabaseFiles::compact(fx.session);
    QVERIFY(QFileInfo(fx.dbPath()).size() < sizeBefore);
    QCOMPARE(fx.session.layoutDir, layoutDir);
    QCOMPARE(fx.session.scheduleTable, QStringLiteral("sch"));
    QCOMPARE(fx.session.players().rowCount(), 100);
    // Each row of the tables is still its player's: a write goes to him.
    const int row = rowOfPlayer(fx.session, 250);
    QVERIFY(row >= 0);
    QVERIFY(action(fx.session, [&] {
        fx.session.players().set(row, PD::PlayersTown, QStringLiteral("Hobart"));
    }));
    QCOMPARE(storedPlayerCell(fx.dbPath(), 250, PD::PlayersTown).toString(),
             QStringLiteral("Hobart"));
    fx.reopen();
    QCOMPARE(fx.session.players().rowCount(), 100);
}

void TestDatabaseFiles::compactOnAFullDiskChangesNothing() {
    FileFixtures::SmallDisk disk(QStringLiteral("8m"));
    if (!disk.mounted)
        QSKIP("no right to mount a small disk");
    TournamentFixture fx(false);
    const QString path = disk.path("Corv.mdb");
    QVERIFY(QFile::copy(fx.dbPath(), path));
    Session s;
    s.dbFile = path;
    s.open();
    // The disk is filled to the last few pages.
    {
        QFile filler(disk.path("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    const QByteArray before = fileBytes(path);
    QVERIFY_THROWS_EXCEPTION(DatabaseFiles::FileError, DatabaseFiles::compact(s));
    s.close();
    QCOMPARE(fileBytes(path), before);
}

int main(int argc, char* argv[]) {
    return FileFixtures::holdFileOrRun<TestDatabaseFiles>(argc, argv);
}

#include "tst_databasefiles.moc"
