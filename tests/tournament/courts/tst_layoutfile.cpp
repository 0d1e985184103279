/*
 * Checks how a PaneTree becomes the text of a layout file and is read back, and how bad text and
 * failing files are reported through LayoutFileError. The text lists the tree from the root down:
 * a division line gives a direction and one size for each child, and the children follow it in
 * order. Tests of the format alone use toText, fromText and parse, while the others build a path
 * with LayoutFile::path, mostly in a temporary folder, and go through the disk. The tree from
 * nested() serves several tests, so changing it changes the text they expect.
 */
#include "support/FileFixtures.h"
#include "tournament/courts/LayoutFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Direction = PaneNode::Direction;

namespace {

// Across: [1, Down: [2, Across: [3, 4]], 5], with dragged sizes.
PaneTree nested() {
    // Panes are renumbered in order after each split, so the names below refer to the tree at that
    // moment. Splitting 2 across again adds a third pane to the same division, then splitting 2
    // down turns it into 2 and 3 and moves the last pane to 4. Splitting 3 across gives 3 and 4,
    // and the last pane becomes 5.
    PaneTree tree;
    tree.split("1", Direction::Across);
    tree.split("2", Direction::Across);
    tree.split("2", Direction::Down);
    tree.split("3", Direction::Across);
    // The first argument is the path of child indexes from the root: empty for the root, {1} for
    // its second child, {1, 1} for the second child of that. The zero size is there because a pane
    // dragged shut must survive saving.
    tree.setSizes({}, {310, 420, 270});
    tree.setSizes({1}, {120, 380});
    tree.setSizes({1, 1}, {0, 77});
    return tree;
}

} // namespace

// The layout files of the courts window: their text, their reading back and
// their names.
class TestLayoutFile : public QObject {
    Q_OBJECT
private slots:
    void textOfANestedLayout();
    void writtenAndReadBack_data();
    void writtenAndReadBack();
    void textThatIsNoLayoutIsRefused_data();
    void textThatIsNoLayoutIsRefused();
    void deepNesting_data();
    void deepNesting();
    void keyOfTheRowsIsReadBack();
    void fileOfTheFirstFormatStillReads();
    void missingFileIsRefused();
    void fileTheDiskWillNotReadIsToldAsSuch();
    void unwritableFileIsTold();
    void writingReplacesTheFileWhole();
    void pathOfATab_data();
    void pathOfATab();
};

// Pins the text exactly. The three sizes after "across" announce three children: pane 1, the whole
// "down" block, and pane 5. No key is given, so there is no "rows" line.
void TestLayoutFile::textOfANestedLayout() {
    QCOMPARE(LayoutFile::toText(nested()), QStringLiteral("corvane-courts-layout 2\n"
                                                          "across 310 420 270\n"
                                                          "pane 1\n"
                                                          "down 120 380\n"
                                                          "pane 2\n"
                                                          "across 0 77\n"
                                                          "pane 3\n"
                                                          "pane 4\n"
                                                          "pane 5\n"));
}

void TestLayoutFile::writtenAndReadBack_data() {
    QTest::addColumn<int>("shape");
    QTest::newRow("one pane") << 0;
    QTest::newRow("four, two by two") << 1;
    QTest::newRow("nested splits with sizes") << 2;
    QTest::newRow("two hundred panes") << 3;
    QTest::newRow("names out of order") << 4;
}

void TestLayoutFile::writtenAndReadBack() {
    QFETCH(int, shape);
    // Shape 0 keeps this default tree, which is a single pane.
    PaneTree tree;
    switch (shape) {
    case 1:
        tree = PaneTree::initial();
        break;
    case 2:
        tree = nested();
        break;
    case 3:
        // The largest count that reads back, since 201 panes are refused.
        tree = PaneTree::grid(200);
        break;
    case 4: {
        // Names as a split leaves them before the renumbering.
        PaneNode root = nested().root();
        // A name may contain a space, so the reader must take the rest of the line after "pane ".
        // Children 0 and 2 are the panes at the root, while child 1 is the nested division.
        root.children[0].name = QStringLiteral("Court side");
        root.children[2].name = QStringLiteral("301");
        tree = PaneTree(root);
        break;
    }
    default:
        break;
    }
    QTemporaryDir dir;
    const QString path = LayoutFile::path(dir.path(), 2, QStringLiteral("Corv"));
    LayoutFile::write(path, tree);
    const PaneTree back = LayoutFile::read(path);
    QVERIFY(back == tree);
    QCOMPARE(back.namesInOrder(), tree.namesInOrder());
}

void TestLayoutFile::textThatIsNoLayoutIsRefused_data() {
    QTest::addColumn<QString>("text");
    // A valid header, so that the texts built on it are refused for the flaw their row names.
    const QString h = QStringLiteral("corvane-courts-layout 2\n");
    QTest::newRow("empty") << QString();
    QTest::newRow("a later format") << QStringLiteral("corvane-courts-layout 3\npane 1\n");
    // The "rows" line belongs to the second format only.
    QTest::newRow("rows in a file of the first format")
        << QStringLiteral("corvane-courts-layout 1\nrows 12ab\npane 1\n");
    QTest::newRow("another header") << QStringLiteral("splitter 1\npane 1\n");
    QTest::newRow("no root") << h;
    QTest::newRow("a division of one") << h + "across 100\npane 1\n";
    // Three sizes call for three children, but only two panes follow.
    QTest::newRow("a child missing") << h + "down 1 1 1\npane 1\npane 2\n";
    QTest::newRow("a line after the root") << h + "pane 1\npane 2\n";
    QTest::newRow("two panes of one name") << h + "across 1 1\npane 1\npane 1\n";
    QTest::newRow("a pane without a name") << h + "across 1 1\npane 1\npane \n";
    QTest::newRow("a negative size") << h + "across 1 -1\npane 1\npane 2\n";
    QTest::newRow("a size that is no number") << h + "across 1 x\npane 1\npane 2\n";
    QTest::newRow("an unknown line") << h + "across 1 1\npane 1\nbox 2\n";
    // Well formed apart from its count: one flat division with 201 sizes and 201 panes, one over
    // the limit.
    QString many = h + "across";
    for (int i = 0; i < 201; ++i)
        many += " 1";
    many += "\n";
    for (int i = 1; i <= 201; ++i)
        many += QStringLiteral("pane %1\n").arg(i);
    QTest::newRow("201 panes") << many;
}

void TestLayoutFile::textThatIsNoLayoutIsRefused() {
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(LayoutFileError, LayoutFile::fromText(text));
}

// Divisions nested as first children, each holding a pane after the next
// division: as deep as a layout goes for its number of panes, and deeper.
// A file of 40,000 such levels once brought the reader down.
void TestLayoutFile::deepNesting_data() {
    // The number of nested divisions. Each adds one pane to the innermost, so 199 levels make 200
    // panes, the most a layout may hold.
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("read");
    QTest::newRow("200 panes, nested as deep as they go") << 199 << true;
    QTest::newRow("201 levels") << 201 << false;
    QTest::newRow("40,000 levels") << 40000 << false;
}

void TestLayoutFile::deepNesting() {
    QFETCH(int, depth);
    QFETCH(bool, read);
    // For a depth of 2 this gives two "down" lines, then "innermost", "pane 2" and "pane 1": the
    // panes after the innermost close the divisions from the inside out.
    QByteArray text = "corvane-courts-layout 2\n";
    for (int level = 0; level < depth; ++level)
        text += "down 1 1\n";
    text += "pane innermost\n";
    for (int level = depth; level > 0; --level)
        text += "pane " + QByteArray::number(level) + "\n";
    QTemporaryDir dir;
    const QString path = LayoutFile::path(dir.path(), 0, QStringLiteral("Corv"));
    {
        // The inner block closes the file, which flushes the text to disk before it is read.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    if (read) {
        QCOMPARE(LayoutFile::read(path).paneCount(), depth + 1);
        return;
    }
    // The message is checked, not just the exception type: 201 levels also hold 202 panes, so a
    // refusal for the number of panes would otherwise pass as well.
    try {
        LayoutFile::read(path);
        QFAIL("a file nested too deep was read");
    } catch (const LayoutFileError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("nested more than")),
                 e.what());
    }
}

// The key given to write comes back from readContents beside the tree. In the text it stands on
// its own line between the header and the root.
void TestLayoutFile::keyOfTheRowsIsReadBack() {
    QTemporaryDir dir;
    const QString path = LayoutFile::path(dir.path(), 3, QStringLiteral("Corv"));
    LayoutFile::write(path, nested(), QStringLiteral("c0ffee"));
    const LayoutFile::Contents c = LayoutFile::readContents(path);
    QCOMPARE(c.rowsKey, QStringLiteral("c0ffee"));
    QVERIFY(c.tree == nested());
    QVERIFY(LayoutFile::toText(nested(), QStringLiteral("c0ffee"))
                .startsWith(QStringLiteral("corvane-courts-layout 2\nrows c0ffee\nacross ")));
}

// A file written by an earlier build opens as it was written.
void TestLayoutFile::fileOfTheFirstFormatStillReads() {
    // The first format has no line for a key, so the key comes back empty while the tree is read
    // as usual.
    const LayoutFile::Contents c = LayoutFile::parse(QStringLiteral("corvane-courts-layout 1\n"
                                                                    "down 600 400\n"
                                                                    "pane 1\n"
                                                                    "across 1 1\n"
                                                                    "pane 2\n"
                                                                    "pane 3\n"));
    QCOMPARE(c.tree.namesInOrder(), (QStringList{"1", "2", "3"}));
    QVERIFY(c.rowsKey.isEmpty());
}

// The error must name the file, here tab 0 of base "Corv". QFAIL is reached only if read returns
// without throwing.
void TestLayoutFile::missingFileIsRefused() {
    QTemporaryDir dir;
    const QString path = LayoutFile::path(dir.path(), 0, QStringLiteral("Corv"));
    try {
        LayoutFile::read(path);
        QFAIL("a missing file was read");
    } catch (const LayoutFileError& e) {
        QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("s0-Corv.slf")));
    }
}

// A file the disk will not read is told as that, not as a file that holds
// no layout.
void TestLayoutFile::fileTheDiskWillNotReadIsToldAsSuch() {
    QTemporaryDir dir;
    const QString path = LayoutFile::path(dir.path(), 2, QStringLiteral("Corv"));
    // Checked first, because if the set-up failed, the read below would fail for a different
    // reason.
    QVERIFY(FileFixtures::unreadableByTheDisk(path));
    try {
        LayoutFile::read(path);
        QFAIL("a file the disk would not read was read");
    } catch (const LayoutFileError& e) {
        // The whole message is compared, so that a disk error can't be worded like a fault in the
        // file's content.
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("The courts layout file s2-Corv.slf cannot be read: the disk "
                                "reported an error."));
    }
}

// The folder does not exist, so write must throw, and it must not create the folder to make the
// path work.
void TestLayoutFile::unwritableFileIsTold() {
    QTemporaryDir dir;
    const QString path =
        LayoutFile::path(QDir(dir.path()).filePath("no such folder"), 1, QStringLiteral("Corv"));
    QVERIFY_THROWS_EXCEPTION(LayoutFileError, LayoutFile::write(path, PaneTree::initial()));
    QVERIFY(!QFile::exists(path));
}

void TestLayoutFile::writingReplacesTheFileWhole() {
    QTemporaryDir dir;
    const QString path = LayoutFile::path(dir.path(), 0, QStringLiteral("Corv"));
    // The long file goes first: if the short one only overwrote its start, the remaining lines
    // would follow the root and the read would be refused.
    LayoutFile::write(path, PaneTree::grid(200));
    LayoutFile::write(path, PaneTree());
    QVERIFY(LayoutFile::read(path) == PaneTree());
    // Nothing of the temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"s0-Corv.slf"}));
}

// One trailing slash or backslash is dropped from the folder and a "/" is put before the file
// name, so "C:\club\" gives "C:\club/s1-Spring.slf". Only the text is compared, so none of these
// folders needs to exist.
void TestLayoutFile::pathOfATab_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain folder") << "/data/club" << 0 << "Corv"
                                  << "/data/club/s0-Corv.slf";
    QTest::newRow("trailing slash") << "/data/club/" << 4 << "Corv"
                                    << "/data/club/s4-Corv.slf";
    QTest::newRow("trailing backslash") << "C:\\club\\" << 1 << "Spring"
                                        << "C:\\club/s1-Spring.slf";
    QTest::newRow("two trailing, one dropped") << "/data/club//" << 2 << "Corv"
                                               << "/data/club//s2-Corv.slf";
}

void TestLayoutFile::pathOfATab() {
    QFETCH(QString, folder);
    QFETCH(int, tab);
    QFETCH(QString, base);
    QFETCH(QString, path);
    QCOMPARE(LayoutFile::path(folder, tab, base), path);
}

// Runs with a QCoreApplication and no GUI, which is enough because these tests handle only text,
// trees and files.
QTEST_GUILESS_MAIN(TestLayoutFile)
#include "tst_layoutfile.moc"
