#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One node of a tab's pane tree: a pane (no children), or a division of its
// space among two or more children, side by side (Across: the bars between
// them stand upright) or one above the other (Down: the bars lie flat).
struct PaneNode {
    enum class Direction { Across, Down };

    // A pane's name and the index of the box it holds (0: none).
    QString name;
    int box = 0;
    // A division's direction, its children in order (left to right, top to
    // bottom) and their relative sizes, one per child.
    Direction direction = Direction::Across;
    std::vector<PaneNode> children;
    std::vector<int> sizes;

    bool isPane() const { return children.empty(); }
    bool operator==(const PaneNode&) const = default;
};

// The panes of one tab of the courts window.
//
// Pane order: the panes are counted depth-first, each division before its
// children and its children in their order on the screen (left to right
// across, top to bottom down); only panes count, divisions are passed
// through. Pane j of a tab in this order is the tab's pane j everywhere: its
// name after a renumbering is j + 1, and it owns the j-th of the tab's rows
// of EntryFees (LayoutRows). The order never depends on the sizes.
class PaneTree {
public:
    using Direction = PaneNode::Direction;

    // Most panes the five tabs hold together.
    static constexpr int MaxPanes = 200;

    // One pane named "1".
    PaneTree();
    explicit PaneTree(PaneNode root);

    // `count` panes in rows of equal panes, as square as they go, named "1"
    // to count; the tab of a missing layout file has four (two by two).
    static PaneTree grid(int count);
    static PaneTree initial() { return grid(4); }

    const PaneNode& root() const { return root_; }
    int paneCount() const;
    // The panes in pane order.
    std::vector<const PaneNode*> panes() const;
    QStringList namesInOrder() const;
    // The position of the named pane in pane order; -1 when none.
    int indexOf(const QString& name) const;

    // Splits the named pane in two, the pane itself first (left or top) and
    // a new empty pane after it, each taking half its room; a division of
    // the same direction takes the new pane in among its own children. The
    // tab's panes are then named "1" to n. False when there is no such pane.
    bool split(const QString& name, Direction direction);
    // Removes the named pane; its room goes to the pane or division before it
    // (after it when it is the first), and a division left with one child
    // gives way to that child. The panes are then named "1" to n. False when
    // there is no such pane or it is the tab's only pane.
    bool remove(const QString& name);
    // Adds `count` empty panes after the last ones, in a band of their own
    // below the others (laid out as grid(count)), each band given room by
    // its number of panes. The panes are then named "1" to n.
    void addPanes(int count);
    // Names the panes "1" to n in pane order.
    void renumber();

    // The box a pane holds (0 to empty it); false when there is no such pane.
    bool setBox(const QString& name, int box);
    // Empties the pane that holds the box; false when none does.
    bool takeBox(int box);
    // The box of each pane in pane order (0: none).
    std::vector<int> boxes() const;

    // The division reached from the root by these child positions.
    const PaneNode* division(const std::vector<int>& path) const;
    // Its children's sizes after a drag of its bars; false when the path
    // names no division or the count differs.
    bool setSizes(const std::vector<int>& path, const std::vector<int>& sizes);

    bool operator==(const PaneTree&) const = default;

private:
    PaneNode* findPane(const QString& name);
    PaneNode* parentOf(const PaneNode* node);

    PaneNode root_;
};
