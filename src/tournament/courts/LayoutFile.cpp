/*
 * Turns a pane tree into a small line-based text and back, and moves that text to and from disk. A
 * division is written before its children, depth first, so the reader rebuilds the tree in one
 * forward pass, the count of sizes telling how many children follow. Reading a file goes from
 * readContents() through parse() to the Parser; read() and fromText() drop the rows key. Refused
 * content is reported as LayoutFileError, to which readContents() adds the file's name.
 */
#include "tournament/courts/LayoutFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace LayoutFile {

namespace {

const QString kHeader = QStringLiteral("corvane-courts-layout 2");
// Files of the first format hold no key of the rows.
const QString kFirstHeader = QStringLiteral("corvane-courts-layout 1");
const QString kRows = QStringLiteral("rows ");
const QString kPane = QStringLiteral("pane ");

QString directionWord(PaneNode::Direction d) {
    return d == PaneNode::Direction::Across ? QStringLiteral("across") : QStringLiteral("down");
}

// Two panes side by side come out as "across 300 500" followed by "pane A" and "pane B" on lines
// of their own. Sizes and children must be equal in number, as the parser reads one child for each
// size.
void writeNode(const PaneNode& node, QString& out) {
    if (node.isPane()) {
        out += kPane + node.name + QLatin1Char('\n');
        return;
    }
    out += directionWord(node.direction);
    for (int s : node.sizes)
        out += QLatin1Char(' ') + QString::number(s);
    out += QLatin1Char('\n');
    for (const PaneNode& child : node.children)
        writeNode(child, out);
}

// Reads the lines once from top to bottom with next_ as the cursor. One object serves a single
// parse() call, since names_ gathers the pane names of the whole tree and is not emptied.
class Parser {
public:
    explicit Parser(const QString& text) : lines_(text.split(QLatin1Char('\n'))) {
        // Files with CR LF line ends are read too; otherwise the CR would become part of a pane's
        // name.
        for (QString& l : lines_)
            if (l.endsWith(QLatin1Char('\r')))
                l.chop(1);
    }

    Contents parse() {
        if (lines_.isEmpty() || (lines_.front() != kHeader && lines_.front() != kFirstHeader))
            fail(QStringLiteral("it is not a courts layout"));
        next_ = 1;
        Contents c;
        // The key is optional and stands only on the second line of the newer format; in a
        // first-format file such a line is read as a node and refused.
        if (lines_.front() == kHeader && next_ < lines_.size() && lines_[next_].startsWith(kRows)) {
            c.rowsKey = lines_[next_].mid(kRows.size()).trimmed();
            ++next_;
        }
        PaneNode root = node(0);
        // toText() ends with a line feed, so splitting leaves an empty last line, which must pass.
        for (; next_ < lines_.size(); ++next_)
            if (!lines_[next_].trimmed().isEmpty())
                fail(QStringLiteral("line %1 follows the last pane").arg(next_ + 1));
        c.tree = PaneTree(std::move(root));
        return c;
    }

private:
    [[noreturn]] void fail(const QString& why) const { throw LayoutFileError(why.toStdString()); }

    // One node and its children; `depth` divisions hold it.
    PaneNode node(int depth) {
        if (next_ >= lines_.size())
            fail(QStringLiteral("it ends before its last pane"));
        // No layout of MaxPanes panes has its divisions nested deeper.
        if (depth > MaxDepth)
            fail(QStringLiteral("its divisions are nested more than %1 deep").arg(MaxDepth));
        const int number = static_cast<int>(next_) + 1;
        const QString line = lines_[next_++];
        PaneNode n;
        if (line.startsWith(kPane)) {
            // The name runs to the end of the line, spaces included.
            n.name = line.mid(kPane.size());
            if (n.name.isEmpty())
                fail(QStringLiteral("the pane on line %1 has no name").arg(number));
            if (names_.contains(n.name))
                fail(QStringLiteral("two panes are named %1").arg(n.name));
            names_.insert(n.name);
            if (names_.size() > PaneTree::MaxPanes)
                fail(QStringLiteral("it has more than %1 panes").arg(PaneTree::MaxPanes));
            return n;
        }
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty() ||
            (words.front() != QLatin1String("across") && words.front() != QLatin1String("down")))
            fail(QStringLiteral("line %1 is neither a pane nor a division").arg(number));
        n.direction = words.front() == QLatin1String("across") ? PaneNode::Direction::Across
                                                               : PaneNode::Direction::Down;
        // The direction word plus two sizes make three words, so "across 300" is refused.
        if (words.size() < 3)
            fail(QStringLiteral("the division on line %1 has fewer than two panes").arg(number));
        for (qsizetype i = 1; i < words.size(); ++i) {
            bool ok = false;
            const int size = words[i].toInt(&ok);
            if (!ok || size < 0)
                fail(QStringLiteral("line %1 has a size that is not a whole number").arg(number));
            n.sizes.push_back(size);
        }
        // Each call moves the cursor past one whole subtree, so the next child starts where the
        // last one ended.
        for (size_t i = 0; i < n.sizes.size(); ++i)
            n.children.push_back(node(depth + 1));
        return n;
    }

    QStringList lines_;
    qsizetype next_ = 0;
    QSet<QString> names_;
};

QString describe(const QString& path, const QString& why) {
    return QStringLiteral("The courts layout file %1 cannot be read: %2.")
        .arg(QFileInfo(path).fileName(), why);
}

} // namespace

// At most one trailing separator is dropped: folder "data/", tab 2 and base name "open" give
// "data/s2-open.slf".
QString path(const QString& folder, int tab, const QString& baseName) {
    QString dir = folder;
    if (dir.endsWith(QLatin1Char('\\')) || dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir + QStringLiteral("/s") + QString::number(tab) + QLatin1Char('-') + baseName +
           QStringLiteral(".slf");
}

QString toText(const PaneTree& tree, const QString& rowsKey) {
    QString out = kHeader + QLatin1Char('\n');
    if (!rowsKey.isEmpty())
        out += kRows + rowsKey + QLatin1Char('\n');
    writeNode(tree.root(), out);
    return out;
}

Contents parse(const QString& text) {
    return Parser(text).parse();
}

PaneTree fromText(const QString& text) {
    return parse(text).tree;
}

PaneTree read(const QString& path) {
    return readContents(path).tree;
}

Contents readContents(const QString& path) {
    QFile f(path);
    if (!f.exists())
        throw LayoutFileError(
            describe(path, QStringLiteral("there is no such file")).toStdString());
    if (!f.open(QIODevice::ReadOnly))
        throw LayoutFileError(describe(path, f.errorString()).toStdString());
    // A layout is a few kilobytes; a large file is not one.
    if (f.size() > 1 << 20)
        throw LayoutFileError(describe(path, QStringLiteral("it is too large")).toStdString());
    const QByteArray bytes = f.readAll();
    // A read the disk refused gives what it read before: told as what it
    // is, not as a file that holds no layout.
    if (f.error() != QFileDevice::NoError)
        throw LayoutFileError(
            describe(path, QStringLiteral("the disk reported an error")).toStdString());
    // The parser knows only the text, so the file name is added to its reason here; the reasons
    // carry no full stop because describe() ends the sentence.
    try {
        return parse(QString::fromUtf8(bytes));
    } catch (const LayoutFileError& e) {
        throw LayoutFileError(describe(path, QString::fromUtf8(e.what())).toStdString());
    }
}

void write(const QString& path, const PaneTree& tree, const QString& rowsKey) {
    // A pane takes one line, so a line break in its name would split it, and an empty name would
    // be refused on reading. Checked before the file is opened.
    for (const PaneNode* p : tree.panes())
        if (p->name.isEmpty() || p->name.contains(QLatin1Char('\n')) ||
            p->name.contains(QLatin1Char('\r')))
            throw LayoutFileError(QStringLiteral("A pane name cannot be written: \"%1\".")
                                      .arg(p->name)
                                      .toStdString());
    // QSaveFile writes to a temporary file and replaces the old layout only at commit(), so a
    // failed write leaves the old one in place.
    QSaveFile f(path);
    const QByteArray bytes = toText(tree, rowsKey).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw LayoutFileError(QStringLiteral("The courts layout file %1 cannot be written: %2.")
                                  .arg(QFileInfo(path).fileName(), f.errorString())
                                  .toStdString());
}

} // namespace LayoutFile
