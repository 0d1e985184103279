/*
 * Keeps the panes of a tab as a tree of divisions and changes it by splitting, removing and adding
 * panes. Each of these changes first merges needless divisions and then numbers the panes afresh,
 * so names are positions in pane order and may pass to other panes. Finding a pane or a box walks
 * the tree depth first, in that same order. Pointers into the tree hold only until its structure
 * changes.
 */
#include "tournament/courts/PaneTree.h"

#include <cmath>
#include <functional>
#include <numeric>

namespace {

constexpr int kEqualShare = 1000;

// The sizes scaled to fill `room`, the last taking what rounding leaves.
std::vector<int> scaled(const std::vector<int>& sizes, int room) {
    std::vector<int> out(sizes.size(), 0);
    if (sizes.empty())
        return out;
    // Summed and multiplied in 64 bits, as a size times the room can exceed an int. Three sizes of
    // 1000 in a room of 1000 become 333, 333 and 334, so the sum is exactly the room. When the
    // sizes add up to 0, the room is shared equally.
    const long long total = std::accumulate(sizes.begin(), sizes.end(), 0LL);
    long long given = 0;
    for (size_t i = 0; i + 1 < sizes.size(); ++i) {
        out[i] = total > 0 ? static_cast<int>(sizes[i] * static_cast<long long>(room) / total)
                           : room / static_cast<int>(sizes.size());
        given += out[i];
    }
    out.back() = static_cast<int>(room - given);
    return out;
}

// A division with one child gives way to it; a child division of the same
// direction hands its children to its parent, in its place.
void normalise(PaneNode& node) {
    // Works from the bottom up, so a child is already in order when it is merged. Across 600 400,
    // whose second child is across 1000 1000, becomes across 600 200 200. The node passed in is
    // not itself replaced when one child is left; the caller sees to that.
    if (node.isPane())
        return;
    std::vector<PaneNode> children;
    std::vector<int> sizes;
    for (size_t i = 0; i < node.children.size(); ++i) {
        PaneNode child = std::move(node.children[i]);
        normalise(child);
        // Comes before the test of direction, because the child lifted here may run the same way
        // as the node and then has to be merged too.
        if (!child.isPane() && child.children.size() == 1) {
            PaneNode only = std::move(child.children.front());
            child = std::move(only);
        }
        const int room = node.sizes[i];
        if (!child.isPane() && child.direction == node.direction) {
            const std::vector<int> shares = scaled(child.sizes, room);
            for (size_t k = 0; k < child.children.size(); ++k) {
                children.push_back(std::move(child.children[k]));
                sizes.push_back(shares[k]);
            }
        } else {
            children.push_back(std::move(child));
            sizes.push_back(room);
        }
    }
    node.children = std::move(children);
    node.sizes = std::move(sizes);
}

void collectPanes(const PaneNode& node, std::vector<const PaneNode*>& out) {
    if (node.isPane()) {
        out.push_back(&node);
        return;
    }
    for (const PaneNode& child : node.children)
        collectPanes(child, out);
}

PaneNode pane() {
    return PaneNode{};
}

PaneNode divisionOf(PaneNode::Direction direction, std::vector<PaneNode> children) {
    PaneNode d;
    d.direction = direction;
    // The children are counted before they are moved away.
    d.sizes.assign(children.size(), kEqualShare);
    d.children = std::move(children);
    return d;
}

} // namespace

PaneTree::PaneTree() {
    root_.name = QStringLiteral("1");
}

PaneTree::PaneTree(PaneNode root) : root_(std::move(root)) {}

// Takes the square root rounded up as the number of columns: 5 panes give 3 columns, in rows of 3
// and 2. With 7, the last row is a single pane over the full width. A count below 1 gives one
// pane.
PaneTree PaneTree::grid(int count) {
    count = std::max(count, 1);
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    std::vector<PaneNode> rows;
    for (int first = 0; first < count; first += columns) {
        std::vector<PaneNode> row(static_cast<size_t>(std::min(columns, count - first)), pane());
        rows.push_back(row.size() == 1 ? row.front() : divisionOf(Direction::Across, row));
    }
    PaneTree tree(rows.size() == 1 ? rows.front() : divisionOf(Direction::Down, rows));
    tree.renumber();
    return tree;
}

int PaneTree::paneCount() const {
    return static_cast<int>(panes().size());
}

std::vector<const PaneNode*> PaneTree::panes() const {
    std::vector<const PaneNode*> out;
    collectPanes(root_, out);
    return out;
}

QStringList PaneTree::namesInOrder() const {
    QStringList names;
    for (const PaneNode* p : panes())
        names << p->name;
    return names;
}

// Gives the position from 0 in pane order, or -1 when no pane has the name.
int PaneTree::indexOf(const QString& name) const {
    return static_cast<int>(namesInOrder().indexOf(name));
}

PaneNode* PaneTree::findPane(const QString& name) {
    std::function<PaneNode*(PaneNode&)> find = [&](PaneNode& node) -> PaneNode* {
        if (node.isPane())
            return node.name == name ? &node : nullptr;
        for (PaneNode& child : node.children)
            if (PaneNode* found = find(child))
                return found;
        return nullptr;
    };
    return find(root_);
}

// Compares addresses, so the target must be a node of this tree and not a copy. The root has no
// parent and gives null.
PaneNode* PaneTree::parentOf(const PaneNode* target) {
    std::function<PaneNode*(PaneNode&)> find = [&](PaneNode& node) -> PaneNode* {
        for (PaneNode& child : node.children) {
            if (&child == target)
                return &node;
            if (PaneNode* found = find(child))
                return found;
        }
        return nullptr;
    };
    return find(root_);
}

bool PaneTree::split(const QString& name, Direction direction) {
    PaneNode* p = findPane(name);
    if (!p)
        return false;
    // The old pane keeps its content and comes first, the new one follows. Splitting pane 2 of
    // three makes the new pane 3 and the former 3 becomes 4.
    PaneNode old = std::move(*p);
    *p = divisionOf(direction, {std::move(old), pane()});
    normalise(root_);
    renumber();
    return true;
}

bool PaneTree::remove(const QString& name) {
    PaneNode* p = findPane(name);
    // The last pane of a tab is the root itself and cannot be removed.
    if (!p || p == &root_)
        return false;
    PaneNode* parent = parentOf(p);
    const size_t i = static_cast<size_t>(p - parent->children.data());
    const int room = parent->sizes[i];
    parent->children.erase(parent->children.begin() + static_cast<std::ptrdiff_t>(i));
    parent->sizes.erase(parent->sizes.begin() + static_cast<std::ptrdiff_t>(i));
    // The room goes to the sibling before, or to the one after when the first pane goes: 500 300
    // 200 without its second is 800 200. The parent must have had two children or more, so that a
    // size is left to grow.
    parent->sizes[i > 0 ? i - 1 : 0] += room;
    normalise(root_);
    if (!root_.isPane() && root_.children.size() == 1) {
        // Moved out first, because assigning to the root destroys the children it is taken from.
        PaneNode only = std::move(root_.children.front());
        root_ = std::move(only);
    }
    renumber();
    return true;
}

void PaneTree::addPanes(int count) {
    if (count <= 0)
        return;
    // Counted while the root still holds the panes.
    const int before = paneCount();
    PaneNode band = grid(count).root();
    PaneNode old = std::move(root_);
    root_ = divisionOf(Direction::Down, {});
    root_.children.push_back(std::move(old));
    root_.children.push_back(std::move(band));
    // Room by number of panes: 2 added to 4 get 2000 against 4000. The old panes come first, so
    // those already numbered in order keep their names, and rows naming them still match.
    root_.sizes = {before * kEqualShare, count * kEqualShare};
    normalise(root_);
    renumber();
}

void PaneTree::renumber() {
    int n = 0;
    std::function<void(PaneNode&)> name = [&](PaneNode& node) {
        if (node.isPane()) {
            node.name = QString::number(++n);
            return;
        }
        for (PaneNode& child : node.children)
            name(child);
    };
    name(root_);
}

// Does not look for the box in other panes; takeBox empties the pane that held it.
bool PaneTree::setBox(const QString& name, int box) {
    PaneNode* p = findPane(name);
    if (!p)
        return false;
    p->box = box;
    return true;
}

bool PaneTree::takeBox(int box) {
    // 0 marks an empty pane, so looking for it would find one and report a box taken.
    if (box == 0)
        return false;
    std::function<bool(PaneNode&)> take = [&](PaneNode& node) {
        if (node.isPane()) {
            if (node.box != box)
                return false;
            node.box = 0;
            return true;
        }
        for (PaneNode& child : node.children)
            if (take(child))
                return true;
        return false;
    };
    return take(root_);
}

std::vector<int> PaneTree::boxes() const {
    std::vector<int> out;
    for (const PaneNode* p : panes())
        out.push_back(p->box);
    return out;
}

// The path gives child positions from the root down, and an empty path means the root. A step out
// of range or an end on a pane gives null.
const PaneNode* PaneTree::division(const std::vector<int>& path) const {
    const PaneNode* node = &root_;
    for (int i : path) {
        if (i < 0 || static_cast<size_t>(i) >= node->children.size())
            return nullptr;
        node = &node->children[static_cast<size_t>(i)];
    }
    return node->isPane() ? nullptr : node;
}

bool PaneTree::setSizes(const std::vector<int>& path, const std::vector<int>& sizes) {
    auto* node = const_cast<PaneNode*>(division(path));
    if (!node || node->children.size() != sizes.size())
        return false;
    // Checked before anything is stored, so a refusal leaves the sizes as they were. Zeros are
    // accepted.
    for (int s : sizes)
        if (s < 0)
            return false;
    node->sizes = sizes;
    return true;
}
