#include "support/FileFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/courts/CourtBoxTag.h"
#include "tournament/courts/LayoutFile.h"
#include "tournament/courts/LayoutStore.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QProcess>
#include <QTest>

using namespace TestSupport;
using Direction = PaneNode::Direction;

namespace {

// Tab 0 of three courts, before (A) and after (B) its first pane is split:
// courts 1, 2 and 3 in panes 1, 2, 3, then in panes 1, 3, 4. The boxes keep
// rows 0 to 2, as layOutCourts gives them.
struct Shapes {
    std::array<PaneTree, 5> a, b;
    std::vector<LayoutRows::Box> boxesA, boxesB;

    Shapes() {
        for (size_t t = 1; t < 5; ++t)
            a[t] = b[t] = PaneTree();
        a[0] = PaneTree::grid(3);
        b[0] = a[0];
        b[0].split("1", Direction::Down);
        const QStringList inA = {"1", "2", "3"}, inB = {"1", "3", "4"};
        for (int c = 1; c <= 3; ++c) {
            const QString tag = CourtBoxTag::make("OLD", CourtBoxTag::threeDigits(c), "Blank");
            boxesA.push_back({c, 0, inA[c - 1], tag, 0xC0FFC0, c - 1});
            boxesB.push_back({c, 0, inB[c - 1], tag, 0xC0FFC0, c - 1});
        }
    }
    static std::array<const PaneTree*, 5> pointers(const std::array<PaneTree, 5>& trees) {
        return {&trees[0], &trees[1], &trees[2], &trees[3], &trees[4]};
    }
};

QString fileOf(const Session& s, int tab) {
    return LayoutFile::path(s.layoutDir, tab, s.baseName);
}

// A layout file as a crash, an earlier build or a hand left it.
bool putFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A tab of three panes in the first format, as an earlier build wrote it.
const QByteArray kThreePanesFirstFormat =
    "corvane-courts-layout 1\nacross 1000 1000 1000\npane 1\npane 2\npane 3\n";

// The files beside the tournament file whose names end in ".new".
QStringList pendingFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.new")}, QDir::Files);
}

// A copy of the program that saves the layout over and over, A and B in
// turn, until it is killed.
int saveLayoutsUntilKilled(int argc, char* argv[]) {
    QCoreApplication copy(argc, argv);
    Session s;
    s.dbFile = QString::fromLocal8Bit(argv[2]);
    s.layoutDir = QFileInfo(s.dbFile).absolutePath();
    s.open();
    const Shapes shapes;
    for (int n = 0;; ++n) {
        const bool b = n % 2;
        LayoutStore::save(s, Shapes::pointers(b ? shapes.b : shapes.a), {},
                          b ? shapes.boxesB : shapes.boxesA, {});
        if (n == 1) {
            std::printf("saving\n");
            std::fflush(stdout);
        }
    }
}

} // namespace

// The courts layout kept in the layout files and the rows together: saved
// as one change, read back whole after a crash at any point, and a file that
// cannot be read kept as it is while every box still shows.
class TestLayoutStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void savePutsFilesAndRowsInPlaceTogether();
    void cutShortBeforeTheRowsAreCommittedLeavesTheOldLayout();
    void cutShortAfterTheRowsAreCommittedGivesTheNewLayout();
    void killedWhileSavingLeavesOneLayoutOrTheOther();
    void fileThatCannotBeReadIsNeverWritten();
    void missingFileGivesEveryBoxAPane();
    void boxWhosePaneIsGoneTakesAnEmptyOne();
    void fileOfFewerPanesThanBoxesGetsPanesAdded();
    void layoutOfAnEarlierBuildStillOpens();
    void newTournamentFilesHaveFourPanesATab();

private:
    Session& session() { return fx_->session; }
    Table& ef() { return session().entryFees(); }
    // Where the layout read puts each row's box: "tab:pane", by row.
    std::map<int, QString> placed(const LayoutStore::Layout& l) {
        std::map<int, QString> out;
        for (const LayoutStore::Placement& p : l.boxes)
            out[p.row] =
                p.tab < 0 ? QStringLiteral("none") : QStringLiteral("%1:%2").arg(p.tab).arg(p.pane);
        return out;
    }

    std::unique_ptr<TournamentFixture> fx_;
};

void TestLayoutStore::init() {
    fx_ = std::make_unique<TournamentFixture>();
    layOutCourts(session(), {{{1}, {2}, {3}}});
    putOnCourt(session(), 2, {.event = 1, .side1 = "Ames", .side2 = "Bell", .minutes = 5});
}

void TestLayoutStore::cleanup() {
    fx_.reset();
}

void TestLayoutStore::savePutsFilesAndRowsInPlaceTogether() {
    const Shapes shapes;
    LayoutStore::save(session(), Shapes::pointers(shapes.b), {}, shapes.boxesB, {});
    QVERIFY(pendingFiles(fx_->folder()).isEmpty());
    for (int t = 0; t < 5; ++t) {
        const LayoutFile::Contents c = LayoutFile::readContents(fileOf(session(), t));
        QCOMPARE(c.rowsKey, LayoutRows::key(ef(), t));
        QVERIFY(c.tree == shapes.b[size_t(t)]);
    }
    QCOMPARE(ef().text(1, EF::PaneName), QStringLiteral("3"));
    QCOMPARE(ef().text(1, EF::OnCourtLine1), QStringLiteral("Ames"));
    fx_->reopen();
    const LayoutStore::Layout l = LayoutStore::read(session());
    QVERIFY(l.tabs[0].tree == shapes.b[0]);
    QCOMPARE(placed(l), (std::map<int, QString>{{0, "0:1"}, {1, "0:3"}, {2, "0:4"}}));
}

// The files were written beside their places, then the action failed (or
// the program was killed) before its rows were committed.
void TestLayoutStore::cutShortBeforeTheRowsAreCommittedLeavesTheOldLayout() {
    const Shapes shapes;
    const QByteArray before = fileBytes(fileOf(session(), 0));
    const QString error = actionError(session(), [&] {
        LayoutStore::save(session(), Shapes::pointers(shapes.b), {}, shapes.boxesB, {});
        throw std::runtime_error("cut short");
    });
    QCOMPARE(error, QStringLiteral("cut short"));
    QCOMPARE(pendingFiles(fx_->folder()).size(), 5);
    QCOMPARE(fileBytes(fileOf(session(), 0)), before);
    fx_->reopen();
    const LayoutStore::Layout l = LayoutStore::read(session());
    QVERIFY(l.tabs[0].tree == shapes.a[0]);
    QCOMPARE(placed(l), (std::map<int, QString>{{0, "0:1"}, {1, "0:2"}, {2, "0:3"}}));
    QVERIFY(pendingFiles(fx_->folder()).isEmpty());
    QCOMPARE(fileBytes(fileOf(session(), 0)), before);
}

// The rows were committed, and the program was killed before the files it
// had written beside their places were put in place.
void TestLayoutStore::cutShortAfterTheRowsAreCommittedGivesTheNewLayout() {
    const Shapes shapes;
    const QByteArray old = fileBytes(fileOf(session(), 0));
    LayoutStore::save(session(), Shapes::pointers(shapes.b), {}, shapes.boxesB, {});
    const QString path = fileOf(session(), 0);
    QVERIFY(QFile::rename(path, path + QStringLiteral(".new")));
    QVERIFY(putFile(path, old));
    fx_->reopen();
    const LayoutStore::Layout l = LayoutStore::read(session());
    QVERIFY(l.tabs[0].tree == shapes.b[0]);
    QCOMPARE(placed(l), (std::map<int, QString>{{0, "0:1"}, {1, "0:3"}, {2, "0:4"}}));
    QVERIFY(pendingFiles(fx_->folder()).isEmpty());
    QVERIFY(LayoutFile::read(path) == shapes.b[0]);
}

// A real copy of the program saving the layout, killed at moments spread
// over its saves: the tournament opens after each kill with one layout or
// the other, rows and files agreeing, court 2 showing its match.
void TestLayoutStore::killedWhileSavingLeavesOneLayoutOrTheOther() {
    const Shapes shapes;
    session().close();
    for (int delay : {0, 1, 2, 3, 5, 8, 11, 15, 20, 26, 33, 41}) {
        QProcess copy;
        copy.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--save-layouts"), fx_->dbPath()});
        QVERIFY(copy.waitForReadyRead(20000));
        QThread::msleep(static_cast<unsigned long>(delay));
        copy.kill();
        QVERIFY(copy.waitForFinished(10000));
        session().open();
        const LayoutStore::Layout l = LayoutStore::read(session());
        // Which of the two the kill left depends on its moment; each run
        // must find one of them whole.
        const bool isB = l.tabs[0].tree == shapes.b[0];
        QVERIFY2(isB || l.tabs[0].tree == shapes.a[0],
                 qPrintable(QStringLiteral("neither layout after a kill at %1 ms").arg(delay)));
        // Each box in the pane its row names: rows and file agree.
        const QStringList names = isB ? QStringList{"1", "3", "4"} : QStringList{"1", "2", "3"};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(ef().text(row, EF::PaneName), names[row]);
            QCOMPARE(placed(l)[row], QStringLiteral("0:") + names[row]);
        }
        QCOMPARE(ef().text(Rows::courtRow(ef(), 2), EF::OnCourtLine1), QStringLiteral("Ames"));
        QVERIFY(pendingFiles(fx_->folder()).isEmpty());
        session().close();
    }
}

void TestLayoutStore::fileThatCannotBeReadIsNeverWritten() {
    layOutCourts(session(), {{{1}}, {{9}, {10}, {11}, {12}, {13}, {14}}});
    putOnCourt(session(), 14, {.event = 1, .side1 = "Ames"});
    const QString broken = fileOf(session(), 1);
    QVERIFY(putFile(broken, "corvane-courts-layout 2\nacross 1 1\npane 1\n"));
    const QByteArray before = fileBytes(broken);
    LayoutStore::Layout l = LayoutStore::read(session());
    QVERIFY(l.tabs[1].refused());
    QVERIFY(l.tabs[1].refusal.contains(QStringLiteral("s1-Corv.slf")));
    QVERIFY(!l.tabs[0].refused());
    // Every box of the tab shows, court 14 with its match included.
    QCOMPARE(l.tabs[1].tree.paneCount(), 6);
    for (int row = 1; row <= 6; ++row)
        QCOMPARE(placed(l)[row], QStringLiteral("1:%1").arg(row));
    // Another tab's change saves around it.
    PaneTree first = l.tabs[0].tree;
    first.split("1", Direction::Across);
    std::vector<LayoutRows::Box> boxes = {
        {1, 0, "1", CourtBoxTag::make("OLD", "001", "Blank"), 0xC0FFC0, 0}};
    for (int c = 9; c <= 14; ++c)
        boxes.push_back({c - 7, 1, QString::number(c - 8),
                         CourtBoxTag::make("OLD", CourtBoxTag::threeDigits(c), "Blank"), 0xC0FFC0,
                         c - 8});
    LayoutStore::save(session(),
                      {&first, &l.tabs[1].tree, &l.tabs[2].tree, &l.tabs[3].tree, &l.tabs[4].tree},
                      {false, true, false, false, false}, boxes, {});
    QCOMPARE(fileBytes(broken), before);
    QVERIFY(!QFile::exists(broken + QStringLiteral(".new")));
    QCOMPARE(LayoutFile::read(fileOf(session(), 0)).paneCount(), 2);
    l = LayoutStore::read(session());
    QVERIFY(l.tabs[1].refused());
    QCOMPARE(placed(l)[6], QStringLiteral("1:6"));
    QCOMPARE(ef().text(Rows::courtRow(ef(), 14), EF::OnCourtLine1), QStringLiteral("Ames"));
}

void TestLayoutStore::missingFileGivesEveryBoxAPane() {
    layOutCourts(session(), {{{1}}, {{9}, {10}, {11}, {12}, {13}, {14}, {15}, {16}}});
    QVERIFY(QFile::remove(fileOf(session(), 1)));
    const LayoutStore::Layout l = LayoutStore::read(session());
    QVERIFY(!l.tabs[1].refused());
    QCOMPARE(l.tabs[1].tree.paneCount(), 8);
    for (int row = 1; row <= 8; ++row)
        QCOMPARE(placed(l)[row], QStringLiteral("1:%1").arg(row));
    // A tab of fewer boxes still has four panes.
    QVERIFY(QFile::remove(fileOf(session(), 0)));
    QVERIFY(LayoutStore::read(session()).tabs[0].tree == PaneTree::initial());
}

void TestLayoutStore::boxWhosePaneIsGoneTakesAnEmptyOne() {
    // Court 3's row names a pane the file lacks; court 2's names court 1's.
    ef().set(2, EF::PaneName, QStringLiteral("9"));
    const LayoutStore::Layout l = LayoutStore::read(session());
    QCOMPARE(placed(l), (std::map<int, QString>{{0, "0:1"}, {1, "0:2"}, {2, "0:3"}}));
    ef().set(1, EF::PaneName, QStringLiteral("1"));
    QCOMPARE(placed(LayoutStore::read(session())),
             (std::map<int, QString>{{0, "0:1"}, {1, "0:2"}, {2, "0:3"}}));
    // A row that names no tab cannot be placed, and is kept as it is.
    ef().set(2, EF::PaneTab, QStringLiteral("x"));
    QCOMPARE(placed(LayoutStore::read(session()))[2], QStringLiteral("none"));
    QCOMPARE(ef().text(2, EF::CourtNumber), QStringLiteral("003"));
}

// The rows and the file of an earlier build that a crash left disagreeing:
// five boxes on the first tab, and a file of three panes. Every box shows,
// court 5 with its match.
void TestLayoutStore::fileOfFewerPanesThanBoxesGetsPanesAdded() {
    layOutCourts(session(), {{{1}, {2}, {3}, {4}, {5}}, {{9}}});
    putOnCourt(session(), 5, {.event = 1, .side1 = "Ames"});
    const QString path = fileOf(session(), 0);
    QVERIFY(putFile(path, kThreePanesFirstFormat));
    const QByteArray before = fileBytes(path);
    const LayoutStore::Layout l = LayoutStore::read(session());
    QVERIFY(!l.tabs[0].refused());
    QCOMPARE(l.tabs[0].tree.paneCount(), 5);
    QCOMPARE(placed(l),
             (std::map<int, QString>{
                 {0, "0:1"}, {1, "0:2"}, {2, "0:3"}, {3, "0:4"}, {4, "0:5"}, {5, "1:1"}}));
    // Read only: the file is written at the next save.
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(ef().text(Rows::courtRow(ef(), 5), EF::OnCourtLine1), QStringLiteral("Ames"));
}

// An earlier build kept a row for every pane, empty ones included, and
// wrote its files in the first format: the boxes still go into their panes,
// and the next save writes the files anew.
void TestLayoutStore::layoutOfAnEarlierBuildStillOpens() {
    layOutCourts(session(), {});
    const QString path = fileOf(session(), 0);
    QVERIFY(putFile(path, kThreePanesFirstFormat));
    QVERIFY(action(session(), [&] {
        ef().set(0, EF::PaneUsed, QStringLiteral("0"));
        for (int row : {1, 2}) {
            ef().set(row, EF::PaneUsed, QStringLiteral("1"));
            ef().set(row, EF::PaneTab, 0);
            ef().set(row, EF::PaneName, QString::number(row + 1));
            ef().set(row, EF::CourtNumber, CourtBoxTag::threeDigits(row + 4));
            ef().set(row, EF::CourtBoxIndex, row);
            ef().set(row, EF::CourtBoxBackColor, QStringLiteral("12648384"));
            ef().set(row, EF::CourtBoxText, QStringLiteral("Blank"));
        }
    }));
    putOnCourt(session(), 5, {.event = 1, .side1 = "Ames"});
    fx_->reopen();
    LayoutStore::Layout l = LayoutStore::read(session());
    QCOMPARE(l.tabs[0].tree.paneCount(), 3);
    QCOMPARE(placed(l), (std::map<int, QString>{{1, "0:2"}, {2, "0:3"}}));
    LayoutStore::save(
        session(),
        {&l.tabs[0].tree, &l.tabs[1].tree, &l.tabs[2].tree, &l.tabs[3].tree, &l.tabs[4].tree}, {},
        {{1, 0, "2", CourtBoxTag::make("OLD", "005", "Blank"), 0xC0FFC0, 1},
         {2, 0, "3", CourtBoxTag::make("OLD", "006", "Blank"), 0xC0FFC0, 2}},
        {});
    QCOMPARE(LayoutFile::readContents(path).rowsKey, LayoutRows::key(ef(), 0));
    QCOMPARE(ef().text(Rows::courtRow(ef(), 5), EF::OnCourtLine1), QStringLiteral("Ames"));
    QCOMPARE(placed(LayoutStore::read(session())),
             (std::map<int, QString>{{1, "0:2"}, {2, "0:3"}}));
}

void TestLayoutStore::newTournamentFilesHaveFourPanesATab() {
    QTemporaryDir dir;
    LayoutStore::createFiles(dir.path(), QStringLiteral("Spring"));
    for (int t = 0; t < 5; ++t)
        QVERIFY(LayoutFile::read(LayoutFile::path(dir.path(), t, "Spring")) == PaneTree::initial());
}

int main(int argc, char* argv[]) {
    if (argc == 3 && QByteArray(argv[1]) == "--save-layouts")
        return saveLayoutsUntilKilled(argc, argv);
    return FileFixtures::holdFileOrRun<TestLayoutStore>(argc, argv);
}

#include "tst_layoutstore.moc"
