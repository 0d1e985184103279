#include "tournament/courts/PaneTree.h"

#include <QTest>

using Direction = PaneNode::Direction;

namespace {

// A tab of n panes side by side, pane j holding box 10 + j, so that each
// pane can be followed through the changes.
PaneTree across(int n) {
    PaneNode root;
    root.direction = Direction::Across;
    for (int j = 0; j < n; ++j) {
        PaneNode p;
        p.box = 10 + j;
        root.children.push_back(p);
        root.sizes.push_back(100);
    }
    PaneTree tree(root);
    tree.renumber();
    return tree;
}

QList<int> boxesOf(const PaneTree& tree) {
    const std::vector<int> b = tree.boxes();
    return QList<int>(b.begin(), b.end());
}

} // namespace

// The panes of a tab: their order, names and room through splits and
// removals, and the rows of EntryFees they own.
class TestPaneTree : public QObject {
    Q_OBJECT
private slots:
    void initialLayoutHasFourPanesTwoByTwo();
    void gridNamesItsPanesInOrder_data();
    void gridNamesItsPanesInOrder();
    void splitPutsTheNewPaneAfterTheSplitOne_data();
    void splitPutsTheNewPaneAfterTheSplitOne();
    void splitHalvesThePanesRoom();
    void splitOfAnUnknownPaneChangesNothing();
    void removalGivesTheRoomToTheNeighbour();
    void divisionLeftWithOneChildGivesWay();
    void theOnlyPaneStays();
    void paneOrderIsDepthFirst();
    void boxesAfterChangesOnSeveralTabs();
    void boxesMoveWithTheirPanes();
    void addedPanesComeAfterTheOthers_data();
    void addedPanesComeAfterTheOthers();
};

void TestPaneTree::initialLayoutHasFourPanesTwoByTwo() {
    const PaneTree tree = PaneTree::initial();
    QCOMPARE(tree.namesInOrder(), QStringList({"1", "2", "3", "4"}));
    const PaneNode& root = tree.root();
    QCOMPARE(root.direction, Direction::Down);
    QCOMPARE(root.children.size(), size_t(2));
    for (const PaneNode& row : root.children) {
        QCOMPARE(row.direction, Direction::Across);
        QCOMPARE(row.children.size(), size_t(2));
    }
}

void TestPaneTree::gridNamesItsPanesInOrder_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::newRow("one pane") << 1 << 1;
    QTest::newRow("three") << 3 << 2;
    QTest::newRow("eight") << 8 << 3;
    QTest::newRow("sixteen") << 16 << 4;
    QTest::newRow("two hundred") << 200 << 14;
}

void TestPaneTree::gridNamesItsPanesInOrder() {
    QFETCH(int, count);
    QFETCH(int, rows);
    const PaneTree tree = PaneTree::grid(count);
    QCOMPARE(tree.paneCount(), count);
    QStringList expected;
    for (int i = 1; i <= count; ++i)
        expected << QString::number(i);
    QCOMPARE(tree.namesInOrder(), expected);
    const size_t shownRows = tree.root().isPane() || tree.root().direction == Direction::Across
                                 ? 1
                                 : tree.root().children.size();
    QCOMPARE(shownRows, size_t(rows));
}

void TestPaneTree::splitPutsTheNewPaneAfterTheSplitOne_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QList<int>>("boxes");
    // Split pane "2" of three side by side; 0 marks the new empty pane.
    QTest::newRow("across, the middle")
        << int(Direction::Across) << "2" << QList<int>{10, 11, 0, 12};
    QTest::newRow("down, the middle") << int(Direction::Down) << "2" << QList<int>{10, 11, 0, 12};
    QTest::newRow("across, the first")
        << int(Direction::Across) << "1" << QList<int>{10, 0, 11, 12};
    QTest::newRow("down, the last") << int(Direction::Down) << "3" << QList<int>{10, 11, 12, 0};
}

void TestPaneTree::splitPutsTheNewPaneAfterTheSplitOne() {
    QFETCH(int, direction);
    QFETCH(QString, pane);
    QFETCH(QList<int>, boxes);
    PaneTree tree = across(3);
    QVERIFY(tree.split(pane, Direction(direction)));
    QCOMPARE(boxesOf(tree), boxes);
    QCOMPARE(tree.namesInOrder(), QStringList({"1", "2", "3", "4"}));
    // A split across joins the row; one down makes a column inside it.
    const PaneNode& root = tree.root();
    QCOMPARE(root.children.size(), size_t(Direction(direction) == Direction::Across ? 4 : 3));
}

void TestPaneTree::splitHalvesThePanesRoom() {
    PaneTree tree = across(2);
    QVERIFY(tree.split("1", Direction::Across));
    QCOMPARE(tree.root().sizes, (std::vector<int>{50, 50, 100}));
    QVERIFY(tree.split("3", Direction::Down));
    const PaneNode& column = tree.root().children[2];
    QCOMPARE(column.direction, Direction::Down);
    QCOMPARE(column.sizes[0], column.sizes[1]);
    QCOMPARE(tree.root().sizes[2], 100);
}

void TestPaneTree::splitOfAnUnknownPaneChangesNothing() {
    PaneTree tree = across(3);
    const PaneTree before = tree;
    QVERIFY(!tree.split("9", Direction::Across));
    QVERIFY(tree == before);
}

void TestPaneTree::removalGivesTheRoomToTheNeighbour() {
    PaneTree tree = across(3);
    QVERIFY(tree.remove("2"));
    QCOMPARE(boxesOf(tree), (QList<int>{10, 12}));
    QCOMPARE(tree.root().sizes, (std::vector<int>{200, 100}));
    QVERIFY(tree.remove("1"));
    QVERIFY(tree.root().isPane());
    QCOMPARE(tree.namesInOrder(), QStringList({"1"}));
    QCOMPARE(boxesOf(tree), (QList<int>{12}));
}

void TestPaneTree::divisionLeftWithOneChildGivesWay() {
    PaneTree tree = PaneTree::initial(); // two rows of two
    QVERIFY(tree.remove("2"));
    // The first row is pane "1" alone now, straight under the root.
    QCOMPARE(tree.paneCount(), 3);
    QVERIFY(tree.root().children[0].isPane());
    QVERIFY(tree.remove("1"));
    // The root is left with the second row: it becomes the root.
    QCOMPARE(tree.root().direction, Direction::Across);
    QCOMPARE(tree.namesInOrder(), QStringList({"1", "2"}));
}

void TestPaneTree::theOnlyPaneStays() {
    PaneTree tree;
    QVERIFY(!tree.remove("1"));
    QCOMPARE(tree.paneCount(), 1);
    QVERIFY(!across(2).division({5}));
}

void TestPaneTree::paneOrderIsDepthFirst() {
    // Across: [a, Down: [b, Across: [c, d]], e]
    PaneTree tree = across(3);
    QVERIFY(tree.split("2", Direction::Down));
    QVERIFY(tree.split("3", Direction::Across));
    QCOMPARE(boxesOf(tree), (QList<int>{10, 11, 0, 0, 12}));
    QVERIFY(tree.setBox("3", 20));
    QVERIFY(tree.setBox("4", 21));
    QCOMPARE(boxesOf(tree), (QList<int>{10, 11, 20, 21, 12}));
    QCOMPARE(tree.indexOf("4"), 3);
    // Sizes never change the order.
    QVERIFY(tree.setSizes({1}, {900, 10}));
    QCOMPARE(boxesOf(tree), (QList<int>{10, 11, 20, 21, 12}));
}

void TestPaneTree::boxesAfterChangesOnSeveralTabs() {
    std::array<PaneTree, 5> trees = {across(3), across(2), across(2), PaneTree(), PaneTree()};
    // Tab 1's boxes are 20 and 21, tab 2's 30 and 31.
    QVERIFY(trees[1].setBox("1", 20) && trees[1].setBox("2", 21));
    QVERIFY(trees[2].setBox("1", 30) && trees[2].setBox("2", 31));
    QVERIFY(trees[0].split("1", Direction::Down)); // a pane after box 10
    QVERIFY(trees[1].remove("1"));                 // box 20's pane goes
    QVERIFY(trees[2].split("2", Direction::Across));
    QVERIFY(trees[3].split("1", Direction::Down));
    QList<int> inPaneOrder;
    for (const PaneTree& t : trees)
        inPaneOrder << boxesOf(t);
    QCOMPARE(inPaneOrder, (QList<int>{10, 0, 11, 12, 21, 30, 31, 0, 0, 0, 0}));
    // Each tab's panes are named in their order again.
    QCOMPARE(trees[2].namesInOrder(), (QStringList{"1", "2", "3"}));
    QCOMPARE(trees[2].indexOf("2"), 1);
}

void TestPaneTree::boxesMoveWithTheirPanes() {
    PaneTree tree = across(3);
    QVERIFY(tree.takeBox(11));
    QVERIFY(!tree.takeBox(11));
    QVERIFY(tree.setBox("2", 40));
    QVERIFY(!tree.setBox("7", 41));
    QCOMPARE(boxesOf(tree), (QList<int>{10, 40, 12}));
}

QTEST_GUILESS_MAIN(TestPaneTree)
// Panes added below the others keep every pane before them, with its box,
// its place in pane order and its name.
void TestPaneTree::addedPanesComeAfterTheOthers_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("added");
    QTest::newRow("three across, one more") << "across" << 1;
    QTest::newRow("three across, five more") << "across" << 5;
    QTest::newRow("a split tab, two more") << "split" << 2;
    QTest::newRow("none") << "across" << 0;
}

void TestPaneTree::addedPanesComeAfterTheOthers() {
    QFETCH(QString, shape);
    QFETCH(int, added);
    PaneTree tree = across(3);
    if (shape == "split")
        QVERIFY(tree.split("2", Direction::Down));
    const QList<int> before = boxesOf(tree);
    const QStringList names = tree.namesInOrder();
    const PaneTree original = tree;
    tree.addPanes(added);
    QCOMPARE(tree.paneCount(), int(before.size()) + added);
    QCOMPARE(boxesOf(tree).mid(0, before.size()), before);
    QCOMPARE(boxesOf(tree).mid(before.size()), QList<int>(added, 0));
    QCOMPARE(tree.namesInOrder().mid(0, names.size()), names);
    QCOMPARE(tree.namesInOrder().last(), QString::number(before.size() + added));
    if (added > 0) {
        // Below the others, which keep their division whole.
        QCOMPARE(tree.root().direction, Direction::Down);
        QVERIFY(tree.root().children.front() == original.root());
    }
}

#include "tst_panetree.moc"
