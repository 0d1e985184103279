#include "support/FileFixtures.h"
#include "support/FolderChanges.h"
#include "support/TournamentSupport.h"
#include "tournament/courts/LayoutFile.h"
#include "tournament/setup/DatabaseFiles.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

using namespace FolderChanges;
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
    void saveSurvivesAPowerCutOnceItReturns_data();
    void saveSurvivesAPowerCutOnceItReturns();
    void aSaveCutShortIsPutRightToOneSide_data();
    void aSaveCutShortIsPutRightToOneSide();
    void aNewDefaultSurvivesAPowerCut_data();
    void aNewDefaultSurvivesAPowerCut();
    void leftoversOfASaveCutShortGo();
    void aSaveKilledMidwayLeavesNoHiddenCopy();
    void aSaveInProgressIsLeftAlone_data();
    void aSaveInProgressIsLeftAlone();
    void aSaveByAnotherCopyIsNeverBroken();
    void saveFailingMidwayChangesNothing();
    void aSyncTheDiskFailsOnceLeavesNothingBeside_data();
    void aSyncTheDiskFailsOnceLeavesNothingBeside();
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

void TestDatabaseFiles::saveSurvivesAPowerCutOnceItReturns_data() {
    QTest::addColumn<bool>("replacing");
    QTest::newRow("a new name") << false;
    QTest::newRow("replacing a copy saved before") << true;
}

// The folder's entries as a power cut can leave them, from what the saving
// asked of the system: a name made, renamed or removed lasts once the
// folder is synced after it; one not yet synced may or may not last; a
// file's contents last once the file is synced. Every state the folder can
// be left in after the call returns holds the new copy under the target's
// names, and at no moment while the saving runs does the database's name
// stand empty.
void TestDatabaseFiles::saveSurvivesAPowerCutOnceItReturns() {
    QFETCH(bool, replacing);
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}});
    QTemporaryDir other;
    const QString folder = QDir(other.path()).canonicalPath();
    const QString target = QDir(folder).filePath("Spring.mdb");
    if (replacing) {
        DatabaseFiles::saveAs(fx.session, target, QStringLiteral("Spring"));
        addPlayers(fx.session, {{"Best", "Bo"}});
    }
    const auto [before, events, after] = watchEntries(
        folder, [&] { DatabaseFiles::saveAs(fx.session, target, QStringLiteral("Spring")); });
    QCOMPARE(playersIn(target),
             replacing ? (QStringList{"Able 1", "Best 2"}) : QStringList{"Able 1"});
    const QStringList names{"Spring.mdb",    "s0-Spring.slf", "s1-Spring.slf",
                            "s2-Spring.slf", "s3-Spring.slf", "s4-Spring.slf"};
    QCOMPARE(QStringList(filesIn(folder)), names);

    std::vector<ino_t> synced;
    Entries lasting = before;
    Entries now = before;
    size_t lastFolderSync = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        const FolderEvent& e = events[i];
        applyEvent(now, e);
        QVERIFY2(now.count("Spring.mdb") || !before.count("Spring.mdb"),
                 "the database's name stood empty");
        if (e.kind == FolderEvent::FileSync)
            synced.push_back(e.inode);
        if (e.kind == FolderEvent::FolderSync) {
            lasting = now;
            lastFolderSync = i + 1;
        }
    }
    // What followed the last sync of the folder: any of it may be lost.
    std::vector<FolderEvent> unsynced;
    for (size_t i = lastFolderSync; i < events.size(); ++i)
        if (events[i].kind != FolderEvent::FileSync && events[i].kind != FolderEvent::FolderSync)
            unsynced.push_back(events[i]);
    QVERIFY2(unsynced.size() <= 12, "too many unsynced changes to try every subset");
    for (unsigned kept = 0; kept < (1u << unsynced.size()); ++kept) {
        Entries state = lasting;
        for (size_t i = 0; i < unsynced.size(); ++i)
            if (kept & (1u << i))
                applyEvent(state, unsynced[i]);
        for (const QString& name : names) {
            QVERIFY2(state.count(name) && state.at(name) == after.at(name),
                     qPrintable(name + QStringLiteral(" is not the new copy after a power cut")));
            QVERIFY2(std::count(synced.begin(), synced.end(), after.at(name)) > 0,
                     qPrintable(name + QStringLiteral(" was never synced")));
        }
    }
}

void TestDatabaseFiles::aSaveCutShortIsPutRightToOneSide_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("a new name") << "new";
    QTest::newRow("replacing a copy saved before") << "replacing";
    QTest::newRow("replacing a copy with a layout file of its own and a journal")
        << "replacing more";
}

// A saving cut short at any point, by a kill or a power cut, and then the
// clean-up of the next start or saving, itself cut short at any point and
// run again: the target's database and its layout files are always the
// ones from before the saving or the ones it made, never some of each, no
// hidden file is left, and a file the saving made stands at a target's
// name only once its contents were on the disk.
void TestDatabaseFiles::aSaveCutShortIsPutRightToOneSide() {
    QFETCH(QString, target);
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}});
    QTemporaryDir other;
    const QString folder = QDir(other.path()).canonicalPath();
    const QString path = QDir(folder).filePath("Spring.mdb");
    if (target != "new") {
        DatabaseFiles::saveAs(fx.session, path, QStringLiteral("Spring"));
        addPlayers(fx.session, {{"Best", "Bo"}});
    }
    if (target == "replacing more") {
        // The open database lacks a layout file the target has.
        QVERIFY(QFile::remove(DatabaseFiles::layoutFiles(fx.folder(), fx.session.baseName)[3]));
        writeFile(path + QStringLiteral("-journal"), "the target's journal");
    }
    const Watched saving = watchEntries(
        folder, [&] { DatabaseFiles::saveAs(fx.session, path, QStringLiteral("Spring")); });
    const std::vector<FolderEvent>& events = saving.events;
    const FolderState start = stateOf(saving.before);
    const FolderState made = stateOf(saving.after);
    QCOMPARE(made.size(), size_t(target == "replacing more" ? 5 : 6));
    const QStringList names{"Spring.mdb",    "Spring.mdb-journal", "s0-Spring.slf", "s1-Spring.slf",
                            "s2-Spring.slf", "s3-Spring.slf",      "s4-Spring.slf"};
    const auto side = [&](const FolderState& state) {
        FolderState out;
        for (const QString& name : names)
            if (state.count(name))
                out[name] = state.at(name);
        return out;
    };
    const FolderState oldSide = side(start);
    const FolderState newSide = side(made);
    std::set<QString> existing;
    for (const auto& [name, file] : start)
        existing.insert(file);

    const QString scratch =
        QDir(scratchBase())
            .filePath(QStringLiteral("corvane-cut-%1").arg(QCoreApplication::applicationPid()));
    const QString again = scratch + QStringLiteral("-again");
    int states = 0;
    std::set<CutState> tried;
    const auto check = [&](const FolderState& now, const std::set<QString>& synced,
                           const QString& what) {
        for (const auto& [name, file] : now)
            QVERIFY2(!name.startsWith(QLatin1Char('.')),
                     qPrintable(what + QStringLiteral(": ") + name + QStringLiteral(" is left")));
        const FolderState sideNow = side(now);
        QVERIFY2(sideNow == oldSide || sideNow == newSide,
                 qPrintable(what + QStringLiteral(": the database and its layout files are of "
                                                  "both sides")));
        for (const auto& [name, file] : sideNow)
            QVERIFY2(existing.count(file) || synced.count(file),
                     qPrintable(what + QStringLiteral(": ") + name +
                                QStringLiteral(" was never synced")));
    };
    for (const CutState& cut : cutStates(start, changesOf(events, identityOf), {})) {
        ++states;
        std::map<ino_t, QString> files = makeFolder(scratch, cut.state);
        folderEvents.clear();
        watchedFolder = QDir(scratch).canonicalPath();
        DatabaseFiles::removeLeftovers(scratch);
        watchedFolder.clear();
        const std::vector<FolderEvent> cleanUp = folderEvents;
        check(folderNow(scratch), cut.synced, QStringLiteral("after a clean-up"));
        if (QTest::currentTestFailed())
            return;
        // The clean-up cut short in its turn, and run again.
        const auto fileOf = [&](ino_t inode) {
            return files.count(inode) ? files[inode] : QString();
        };
        for (const CutState& second :
             cutStates(cut.state, changesOf(cleanUp, fileOf), cut.synced)) {
            if (!tried.insert(second).second)
                continue;
            makeFolder(again, second.state);
            DatabaseFiles::removeLeftovers(again);
            check(folderNow(again), second.synced,
                  QStringLiteral("after a clean-up cut short and run again"));
            if (QTest::currentTestFailed())
                return;
        }
    }
    QDir(scratch).removeRecursively();
    QDir(again).removeRecursively();
    // Every step of the saving was cut.
    QVERIFY(states > int(events.size()) / 2);
}

void TestDatabaseFiles::aNewDefaultSurvivesAPowerCut_data() {
    QTest::addColumn<bool>("withLayoutFiles");
    QTest::newRow("the database") << false;
    QTest::newRow("the database and its layout files") << true;
}

// The default file made at the first start, and its courts layout files,
// are in their folder, whole, once they are made: their contents and their
// names are on the disk.
void TestDatabaseFiles::aNewDefaultSurvivesAPowerCut() {
    QFETCH(bool, withLayoutFiles);
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).canonicalPath();
    const QString path = QDir(folder).filePath(QStringLiteral("Corv.mdb"));
    QStringList names{QStringLiteral("Corv.mdb")};
    if (withLayoutFiles)
        for (const QString& layout : DatabaseFiles::layoutFiles(folder, QStringLiteral("Corv")))
            names << QFileInfo(layout).fileName();
    const std::vector<FolderEvent> events = watch(folder, [&] {
        if (withLayoutFiles)
            DatabaseFiles::createDefault(path, QDate(2026, 12, 1), folder, QStringLiteral("Corv"));
        else
            Schema::create(path, QDate(2026, 12, 1));
    });
    const Entries made = entriesOf(folder);
    QCOMPARE(QStringList(filesIn(folder)), names);
    Entries lasting;
    Entries now;
    std::set<ino_t> synced;
    for (const FolderEvent& e : events) {
        applyEvent(now, e);
        if (e.kind == FolderEvent::FileSync)
            synced.insert(e.inode);
        if (e.kind == FolderEvent::FolderSync)
            lasting = now;
        if ((e.kind == FolderEvent::Rename || e.kind == FolderEvent::Link) && names.contains(e.to))
            QVERIFY2(synced.count(e.inode),
                     qPrintable(e.to + " was named before its contents were on the disk"));
    }
    for (const QString& name : names)
        QVERIFY2(lasting.count(name) && lasting.at(name) == made.at(name),
                 qPrintable(name + " is not on the disk"));
}

// What a saving cut short leaves is put right by the next saving into the
// folder, saving by saving. One whose database copy is still there never
// committed: what it moved aside goes back (a journal only where nothing
// took its place, a layout file in place of one an earlier build had put
// there) and its copies go. One whose database copy is gone committed: its
// layout copies are put in place and what it moved aside goes. Files of
// other names, and other folders, are left alone.
void TestDatabaseFiles::leftoversOfASaveCutShortGo() {
    TournamentFixture fx;
    QTemporaryDir other;
    const QDir folder(other.path());
    const QString one = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QString two = QStringLiteral("fedcba9876543210fedcba9876543210");
    // Saved as Autumn.mdb, the database in place, cut short after.
    writeFile(folder.filePath("Autumn.mdb"), "the new copy");
    writeFile(folder.filePath(".s0-Autumn.slf.old." + one), "layout 0 moved aside");
    writeFile(folder.filePath("s1-Autumn.slf"), "layout 1 put in place");
    writeFile(folder.filePath(".s1-Autumn.slf.old." + one), "layout 1 moved aside");
    writeFile(folder.filePath(".s2-Autumn.slf.layout." + one), "layout 2 not yet in place");
    writeFile(folder.filePath(".Autumn.mdb-journal.old." + one), "the older copy's journal");
    // Saved as Spring.mdb, cut short before the database was in place.
    writeFile(folder.filePath("Spring.mdb"), "the older copy");
    writeFile(folder.filePath(".Spring.mdb.new." + two), "a copy cut short");
    writeFile(folder.filePath(".Spring.mdb.new." + two + "-journal"), "its journal");
    writeFile(folder.filePath(".Spring.mdb-journal.old." + two), "the older copy's journal");
    writeFile(folder.filePath(".s3-Spring.slf.layout." + two), "layout 3 not yet in place");
    writeFile(folder.filePath("s4-Spring.slf"), "layout 4 an earlier build put in place");
    writeFile(folder.filePath(".s4-Spring.slf.old." + two), "layout 4 moved aside");
    const QStringList others{".Spring.mdb.new.1234", "Spring.mdb.new." + one, ".hidden",
                             ".Spring.mdb.tmp." + one, ".Spring.mdb.new." + one.toUpper()};
    for (const QString& name : others)
        writeFile(folder.filePath(name), "not the program's");
    QVERIFY(folder.mkpath("inner"));
    writeFile(folder.filePath("inner/.Spring.mdb.new." + one), "another folder's");

    DatabaseFiles::saveAs(fx.session, folder.filePath("Summer.mdb"), QStringLiteral("Summer"));
    QStringList expected = others;
    expected << "Autumn.mdb"
             << "s1-Autumn.slf"
             << "s2-Autumn.slf"
             << "Spring.mdb"
             << "Spring.mdb-journal"
             << "s4-Spring.slf"
             << "Summer.mdb"
             << "s0-Summer.slf"
             << "s1-Summer.slf"
             << "s2-Summer.slf"
             << "s3-Summer.slf"
             << "s4-Summer.slf";
    expected.sort();
    QStringList found = filesIn(folder.path());
    found.sort();
    QCOMPARE(found, expected);
    QCOMPARE(fileBytes(folder.filePath("s1-Autumn.slf")), QByteArray("layout 1 put in place"));
    QCOMPARE(fileBytes(folder.filePath("s2-Autumn.slf")), QByteArray("layout 2 not yet in place"));
    QCOMPARE(fileBytes(folder.filePath("Spring.mdb-journal")),
             QByteArray("the older copy's journal"));
    QCOMPARE(fileBytes(folder.filePath("s4-Spring.slf")), QByteArray("layout 4 moved aside"));
    QVERIFY(QFile::exists(folder.filePath("inner/.Spring.mdb.new." + one)));
}

// A saving killed at whatever step it had reached: once the next saving or
// start-up has removed what it left, the folder holds no hidden copy, and
// the target is a whole tournament file (the one before, or the new one).
void TestDatabaseFiles::aSaveKilledMidwayLeavesNoHiddenCopy() {
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}});
    fx.session.close();
    QTemporaryDir other;
    const QString target = QDir(other.path()).filePath("Spring.mdb");
    for (int kill = 0; kill < 6; ++kill) {
        QProcess saver;
        saver.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--save-again"), fx.dbPath(), target});
        // Killed during its first saving, or after some whole ones.
        qsizetype lines = 0;
        while (lines <= kill && saver.waitForReadyRead(20000))
            lines += saver.readAll().count('\n');
        QVERIFY(lines > kill);
        saver.kill();
        QVERIFY(saver.waitForFinished(10000));
        DatabaseFiles::removeLeftovers(other.path());
        for (const QString& name : filesIn(other.path()))
            QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
        if (QFile::exists(target))
            QCOMPARE(playersIn(target), QStringList{"Able 1"});
    }
}

void TestDatabaseFiles::aSaveInProgressIsLeftAlone_data() {
    QTest::addColumn<bool>("committed");
    QTest::newRow("before its commit point") << false;
    QTest::newRow("after its commit point") << true;
}

// A saving that a running copy of the program is making holds its mark: a
// clean-up of the folder meanwhile leaves every file of it as it stands,
// and puts right only the savings whose copy has ended (a mark nobody
// holds, or none). Once its copy ends, its files are put right as any
// other's.
void TestDatabaseFiles::aSaveInProgressIsLeftAlone() {
    QFETCH(bool, committed);
    QTemporaryDir other;
    const QDir folder(other.path());
    const QString running = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QString ended = QStringLiteral("fedcba9876543210fedcba9876543210");
    FileFixtures::RunningSavingMark mark(folder.path(), "Spring.mdb", running);
    QVERIFY(mark.held());
    std::map<QString, QByteArray> inProgress{
        {"Spring.mdb", committed ? "the new copy" : "the older copy"},
        {"s1-Spring.slf", "layout 1 of the older copy"},
        {".s0-Spring.slf.layout." + running, "layout 0 of the new copy"},
        {".s2-Spring.slf.old." + running, "layout 2 moved aside"}};
    if (!committed) {
        inProgress[".Spring.mdb.new." + running] = "the new copy";
        inProgress[".Spring.mdb-journal.old." + running] = "the older copy's journal";
    }
    for (const auto& [name, bytes] : inProgress)
        writeFile(folder.filePath(name), bytes);
    // A saving whose copy was killed, its mark left, and one of an earlier
    // build that made no mark.
    writeFile(folder.filePath(".Autumn.mdb.saving." + ended), "");
    writeFile(folder.filePath(".Autumn.mdb.new." + ended), "a copy cut short");
    writeFile(folder.filePath(".Winter.mdb.new." + ended), "a copy cut short");

    DatabaseFiles::removeLeftovers(folder.path());
    QStringList expected{".Spring.mdb.saving." + running};
    for (const auto& [name, bytes] : inProgress) {
        expected << name;
        QCOMPARE(fileBytes(folder.filePath(name)), bytes);
    }
    expected.sort();
    QCOMPARE(filesIn(folder.path()), expected);

    mark.end();
    DatabaseFiles::removeLeftovers(folder.path());
    if (committed) {
        QCOMPARE(filesIn(folder.path()),
                 (QStringList{"Spring.mdb", "s0-Spring.slf", "s1-Spring.slf"}));
        QCOMPARE(fileBytes(folder.filePath("s0-Spring.slf")),
                 QByteArray("layout 0 of the new copy"));
    } else {
        QCOMPARE(filesIn(folder.path()), (QStringList{"Spring.mdb", "Spring.mdb-journal",
                                                      "s1-Spring.slf", "s2-Spring.slf"}));
        QCOMPARE(fileBytes(folder.filePath("Spring.mdb")), QByteArray("the older copy"));
        QCOMPARE(fileBytes(folder.filePath("s2-Spring.slf")), QByteArray("layout 2 moved aside"));
    }
}

// Another copy of the program saves into a folder again and again while
// this one puts the folder right over and over, as opening a file there
// does: every one of its savings is made whole, none is told as failed.
void TestDatabaseFiles::aSaveByAnotherCopyIsNeverBroken() {
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}});
    fx.session.close();
    QTemporaryDir other;
    const QString target = QDir(other.path()).filePath("Spring.mdb");
    const int times = 12;
    QProcess saver;
    saver.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--save-again"), fx.dbPath(), target, QString::number(times)});
    QVERIFY(saver.waitForReadyRead(20000));
    int cleanUps = 0;
    while (!saver.waitForFinished(1)) {
        QVERIFY2(saver.state() == QProcess::Running, "the saving copy did not run");
        DatabaseFiles::removeLeftovers(other.path());
        ++cleanUps;
    }
    const QByteArray said = saver.readAll();
    QVERIFY2(saver.exitStatus() == QProcess::NormalExit && saver.exitCode() == 0, said.constData());
    QCOMPARE(said.count("saved\n"), times);
    QVERIFY(cleanUps > 0);
    QCOMPARE(filesIn(other.path()),
             (QStringList{"Spring.mdb", "s0-Spring.slf", "s1-Spring.slf", "s2-Spring.slf",
                          "s3-Spring.slf", "s4-Spring.slf"}));
    QCOMPARE(playersIn(target), QStringList{"Able 1"});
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

// Each sync of a save failed once, in turn, as a disk that reports an
// error, is full or read-only does, or a file system that refuses the
// program: a save told not done leaves the folder as it was; one told done
// (with the disk's error) leaves the copy and its layout files and nothing
// of its own beside them. Each cause is told in one wording, whichever part
// of the save met it.
void TestDatabaseFiles::aSyncTheDiskFailsOnceLeavesNothingBeside_data() {
    QTest::addColumn<QString>("messages");
    // The system's number for the failure, and the program's words for it.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("cause");
    QTest::newRow("an error of the disk, the system's words in English")
        << QStringLiteral("C") << EIO << QStringLiteral("the disk reported an error");
    QTest::newRow("an error of the disk, the system's words in German")
        << QStringLiteral("de_DE.UTF-8") << EIO << QStringLiteral("the disk reported an error");
    QTest::newRow("a full disk, the system's words in German")
        << QStringLiteral("de_DE.UTF-8") << ENOSPC << QStringLiteral("the disk is full");
    QTest::newRow("a read-only disk, the system's words in German")
        << QStringLiteral("de_DE.UTF-8") << EROFS << QStringLiteral("the disk is read-only");
    QTest::newRow("no permission, the system's words in German")
        << QStringLiteral("de_DE.UTF-8") << EACCES
        << QStringLiteral("there is no permission to write in its folder");
}

// Whatever language the desktop gives the system's words (LC_MESSAGES), the
// failure is told by the system's number for it, in the program's words.
void TestDatabaseFiles::aSyncTheDiskFailsOnceLeavesNothingBeside() {
    QFETCH(QString, messages);
    QFETCH(int, number);
    QFETCH(QString, cause);
    const std::string before = std::setlocale(LC_MESSAGES, nullptr);
    const auto restore = qScopeGuard([&] { std::setlocale(LC_MESSAGES, before.c_str()); });
    if (messages != QLatin1String("C")) {
        if (!FileFixtures::useMessagesOf(messages))
            QSKIP("No German locale can be made here");
        QVERIFY(std::strcmp(std::strerror(EIO), "Input/output error") != 0);
    }
    TournamentFixture fx;
    addPlayers(fx.session, {{"Able", "Al"}});
    int syncs = 0;
    {
        QTemporaryDir counting;
        FolderChanges::failSync(0);
        DatabaseFiles::saveAs(fx.session, QDir(counting.path()).filePath("Spring.mdb"),
                              QStringLiteral("Spring"));
        syncs = FolderChanges::syncsSeen;
    }
    QVERIFY(syncs > 3);
    const QStringList saved{"Spring.mdb",    "s0-Spring.slf", "s1-Spring.slf",
                            "s2-Spring.slf", "s3-Spring.slf", "s4-Spring.slf"};
    int refused = 0;
    int savedAll = 0;
    for (int nth = 1; nth <= syncs; ++nth) {
        QTemporaryDir other;
        const QString target = QDir(other.path()).filePath("Spring.mdb");
        FolderChanges::failSync(nth, number);
        std::optional<QString> told;
        bool done = true;
        try {
            DatabaseFiles::saveAs(fx.session, target, QStringLiteral("Spring"));
        } catch (const SavedWithDiskError& e) {
            told = QString::fromUtf8(e.what());
            ++savedAll;
            QCOMPARE(*told, QStringLiteral("The database was saved as \"%1\", but the disk "
                                           "reported an error%2.\nCheck the disk, and save it "
                                           "again.")
                                .arg(target, number == EIO ? QString() : ": " + cause));
        } catch (const DatabaseFiles::FileError& e) {
            told = QString::fromUtf8(e.what());
            done = false;
            ++refused;
            QCOMPARE(*told, QStringLiteral("The database could not be saved as \"%1\": %2.")
                                .arg(target, cause));
        }
        FolderChanges::failSync(0);
        const QString which = QStringLiteral("sync %1 failing: %2")
                                  .arg(nth)
                                  .arg(told.value_or(QStringLiteral("told done")));
        QVERIFY2(filesIn(other.path()) == (done ? saved : QStringList()),
                 qPrintable(which + QStringLiteral(" left ") + filesIn(other.path()).join(' ')));
        if (done)
            QCOMPARE(playersIn(target), QStringList{"Able 1"});
    }
    QVERIFY(refused > 0);
    QVERIFY(savedAll > 0);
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
    const QByteArray original = fileBytes(fx.dbPath());
    FileFixtures::OtherCopy copy(target);
    QVERIFY(copy.holding());
    const QByteArray held = fileBytes(target);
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
    // Run as "--save-again FILE TARGET [TIMES]", it opens FILE as the
    // program does and saves it as TARGET again and again, a line written
    // after each saving, until it is killed or has saved TIMES times; a
    // saving that fails is told and ends it.
    if ((argc == 4 || argc == 5) && QByteArray(argv[1]) == "--save-again") {
        QCoreApplication app(argc, argv);
        Session s;
        s.dbFile = QString::fromLocal8Bit(argv[2]);
        s.layoutDir = QFileInfo(s.dbFile).absolutePath();
        s.open();
        std::printf("open\n");
        std::fflush(stdout);
        const int times = argc == 5 ? std::atoi(argv[4]) : -1;
        for (int saved = 0; saved != times; ++saved) {
            try {
                DatabaseFiles::saveAs(s, QString::fromLocal8Bit(argv[3]), QStringLiteral("Spring"));
            } catch (const std::exception& e) {
                std::printf("failed: %s\n", e.what());
                return 1;
            }
            std::printf("saved\n");
            std::fflush(stdout);
        }
        return 0;
    }
    return FileFixtures::holdFileOrRun<TestDatabaseFiles>(argc, argv);
}

#include "tst_databasefiles.moc"
