#include "shell/DatabaseSwitch.h"
#include "shell/StartupOpen.h"
#include "support/FileFixtures.h"
#include "support/FolderChanges.h"
#include "support/TestSupport.h"
#include "tournament/courts/LayoutFile.h"
#include "tournament/setup/DatabaseFiles.h"
#include "tournament/store/Fields.h"

#include <QDir>
#include <QTest>

using namespace FolderChanges;
using namespace TestSupport;

// What a saving cut short left beside a tournament file, put right when the
// file is opened, whichever way it is opened, in whatever folder it is; and
// a saving that another copy of the program is making there left alone.
class TestSaveLeftovers : public QObject {
    Q_OBJECT
private slots:
    void aSaveCutShortIsPutRightWhenItsFileIsOpened_data();
    void aSaveCutShortIsPutRightWhenItsFileIsOpened();
    void aSaveAnotherCopyIsMakingIsLeftAlone();
};

namespace {

// The names a copy saved as "Spring.mdb" stands under, and what each holds.
const QStringList& springNames() {
    static const QStringList names{"Spring.mdb",    "s0-Spring.slf", "s1-Spring.slf",
                                   "s2-Spring.slf", "s3-Spring.slf", "s4-Spring.slf"};
    return names;
}

std::map<QString, QByteArray> springFilesIn(const QString& folder) {
    std::map<QString, QByteArray> out;
    for (const QString& name : springNames())
        if (QFileInfo::exists(QDir(folder).filePath(name)))
            out[name] = fileBytes(QDir(folder).filePath(name));
    return out;
}

QStringList hiddenIn(const QString& folder) {
    QStringList out;
    for (const QString& name : filesIn(folder))
        if (name.startsWith(QLatin1Char('.')))
            out << name;
    return out;
}

QStringList surnames(const Session& s) {
    QStringList out;
    for (int r = 0; r < s.players().rowCount(); ++r)
        out << s.players().text(r, PD::PlayersSurnameName);
    out.sort();
    return out;
}

} // namespace

void TestSaveLeftovers::aSaveCutShortIsPutRightWhenItsFileIsOpened_data() {
    QTest::addColumn<bool>("atStartUp");
    QTest::newRow("Open a Database") << false;
    QTest::newRow("at start-up, the default file missing") << true;
}

// The default database saved as "Spring.mdb" in a folder of its own, over a
// copy saved there before, and that saving cut short by a kill at each
// step in its order. Whenever "Spring.mdb" is then opened, before anything
// reads it, what the saving left is put right: no hidden file stays beside
// it, and it opens with the layout files of its own side of the saving,
// the one before or the one it made.
void TestSaveLeftovers::aSaveCutShortIsPutRightWhenItsFileIsOpened() {
    QFETCH(bool, atStartUp);
    // The folder outlives the file opened in it.
    QTemporaryDir other;
    Fixture fx;
    Session& session = fx.app->session;
    addPlayers(*fx.app, {{"Able", "Al"}});
    const QString folder = QDir(other.path()).filePath("saved");
    QVERIFY(QDir().mkpath(folder));
    const QString target = QDir(folder).filePath("Spring.mdb");
    DatabaseFiles::saveAs(session, target, QStringLiteral("Spring"));
    const std::map<QString, QByteArray> before = springFilesIn(folder);
    // The layout of the second saving differs from the first one's.
    addPlayers(*fx.app, {{"Best", "Bo"}});
    LayoutFile::write(LayoutFile::path(fx.folder(), 1, session.baseName), PaneTree::grid(6));
    const Watched saving = watchEntries(
        folder, [&] { DatabaseFiles::saveAs(session, target, QStringLiteral("Spring")); });
    const std::map<QString, QByteArray> after = springFilesIn(folder);
    QVERIFY(before.at("s1-Spring.slf") != after.at("s1-Spring.slf"));
    // What each file the states name holds: one from before the saving, or
    // one it made (a file it made and removed again holds nothing).
    std::map<QString, QByteArray> bytesOf;
    for (const auto& [name, bytes] : before)
        bytesOf[identityOf(saving.before.at(name))] = bytes;
    for (const auto& [name, bytes] : after)
        bytesOf[identityOf(saving.after.at(name))] = bytes;
    const std::vector<FolderState> states =
        orderedStates(stateOf(saving.before), changesOf(saving.events, identityOf));
    QVERIFY(states.size() > 10);

    if (atStartUp) {
        // The default file is missing and cannot be made: the user points
        // to the saved file.
        session.close();
        QVERIFY(QFile::remove(fx.dbPath()));
        QVERIFY(QDir().mkpath(fx.dbPath() + QStringLiteral(".new/x")));
    }
    int cut = 0;
    int newSide = 0;
    for (const FolderState& state : states) {
        const QString here = QDir(other.path()).filePath(QStringLiteral("cut%1").arg(++cut));
        makeFolder(here, state, bytesOf);
        const QString path = QDir(here).filePath("Spring.mdb");
        const QString what = QStringLiteral("cut after step %1: ").arg(cut - 1);
        QVERIFY2(!hiddenIn(here).isEmpty() || cut == 1 || cut == int(states.size()),
                 qPrintable(what + "the saving left nothing"));
        fx.dialogs.clear();
        fx.dialogs.files.push_back(path);
        if (atStartUp)
            QVERIFY2(startupOpen(*fx.app), qPrintable(what + "start-up ended"));
        else
            openOtherDatabase(*fx.app);
        QStringList told;
        for (const auto& m : fx.dialogs.messages())
            if (m.title != QLatin1String("Database Not Created"))
                told << m.title + QStringLiteral(": ") + m.text;
        QVERIFY2(told.isEmpty(), qPrintable(what + told.join('\n')));
        QVERIFY2(session.isOpen() && session.dbFile == path, qPrintable(what + "not opened"));
        QVERIFY2(hiddenIn(here).isEmpty(), qPrintable(what + hiddenIn(here).join(' ')));
        const bool saved = surnames(session) == QStringList{"Able", "Best"};
        QVERIFY2(saved || surnames(session) == QStringList{"Able"}, qPrintable(what));
        newSide += saved;
        std::map<QString, QByteArray> layouts = springFilesIn(here);
        std::map<QString, QByteArray> expected = saved ? after : before;
        layouts.erase("Spring.mdb");
        expected.erase("Spring.mdb");
        QVERIFY2(layouts == expected,
                 qPrintable(what + "the layout files are not the database's own"));
        if (atStartUp)
            session.close();
    }
    // Both sides of the saving were met.
    QVERIFY(newSide > 0 && newSide < cut);
}

// A saving that another copy of the program is making in the folder of the
// file opened holds its mark there: opening the file puts right only what
// savings whose copy has ended left, and leaves every file of the running
// one as it stands. Once that copy ends, the next opening puts its files
// right too.
void TestSaveLeftovers::aSaveAnotherCopyIsMakingIsLeftAlone() {
    QTemporaryDir other;
    Fixture fx;
    const QDir folder(other.path());
    const QString path = folder.filePath("Autumn.mdb");
    QVERIFY(QFile::copy(fx.dbPath(), path));
    const QString running = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QString ended = QStringLiteral("fedcba9876543210fedcba9876543210");
    FileFixtures::RunningSavingMark mark(folder.path(), "Spring.mdb", running);
    QVERIFY(mark.held());
    const std::map<QString, QByteArray> inProgress{
        {"Spring.mdb", "the older copy"},
        {".Spring.mdb.new." + running, "the new copy, being written"},
        {".Spring.mdb-journal.old." + running, "the older copy's journal"},
        {".s0-Spring.slf.layout." + running, "layout 0 of the new copy"},
        {".s2-Spring.slf.old." + running, "layout 2 moved aside"}};
    for (const auto& [name, bytes] : inProgress)
        writeFile(folder.filePath(name), bytes);
    writeFile(folder.filePath(".Winter.mdb.new." + ended), "a copy cut short");

    fx.dialogs.files.push_back(path);
    openOtherDatabase(*fx.app);
    QCOMPARE(fx.app->session.dbFile, path);
    QVERIFY(!QFile::exists(folder.filePath(".Winter.mdb.new." + ended)));
    QVERIFY(QFile::exists(folder.filePath(".Spring.mdb.saving." + running)));
    for (const auto& [name, bytes] : inProgress)
        QCOMPARE(fileBytes(folder.filePath(name)), bytes);

    // Its copy ends: the file open now, opened again, puts the saving
    // right.
    mark.end();
    fx.dialogs.files.push_back(path);
    openOtherDatabase(*fx.app);
    QCOMPARE(fx.app->session.dbFile, path);
    QCOMPARE(hiddenIn(folder.path()), QStringList());
    QCOMPARE(fileBytes(folder.filePath("Spring.mdb")), QByteArray("the older copy"));
    QCOMPARE(fileBytes(folder.filePath("Spring.mdb-journal")),
             QByteArray("the older copy's journal"));
    QCOMPARE(fileBytes(folder.filePath("s2-Spring.slf")), QByteArray("layout 2 moved aside"));
    QVERIFY(!QFile::exists(folder.filePath("s0-Spring.slf")));
}

int main(int argc, char* argv[]) {
    return FileFixtures::holdFileOrRun<TestSaveLeftovers, QApplication>(argc, argv);
}

#include "tst_saveleftovers.moc"
