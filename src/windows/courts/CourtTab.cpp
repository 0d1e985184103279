/*
 * Turns a tree of panes into nested splitters and slots, and keeps the boxes in those slots as the
 * tree changes shape. build() walks the tree and makes the widgets, rebuild() swaps them in and
 * puts the boxes back, and a dragged bar writes its sizes into the tree. Code that reshapes the
 * tree must call rebuild() afterwards, as the widgets follow it only then. Lookups run a deferred
 * build first, except builtBox().
 */
#include "windows/courts/CourtTab.h"

#include "windows/courts/CourtBox.h"
#include "windows/courts/PaneSlot.h"

#include <QSplitter>
#include <QVBoxLayout>

namespace {
const QString kEditingTip = QStringLiteral("Right click to display popup menu");
}

CourtTab::CourtTab(int tab, QWidget* parent) : QWidget(parent), tab_(tab) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tree = PaneTree::initial();
}

void CourtTab::deferBuild(std::function<void()> build) {
    deferred_ = std::move(build);
}

void CourtTab::buildOnDemand() const {
    if (!deferred_)
        return;
    // Taken first: the making may ask for the tab's boxes itself.
    const std::function<void()> build = std::move(deferred_);
    // A moved-from std::function may still hold something, so it is emptied here; waiting() turns
    // false and a nested call returns at once.
    deferred_ = nullptr;
    build();
}

void CourtTab::setVisible(bool visible) {
    // Made while still hidden, the panes and boxes show with the tab.
    if (visible)
        buildOnDemand();
    QWidget::setVisible(visible);
}

const std::map<int, CourtBox*>& CourtTab::boxes() const {
    buildOnDemand();
    return boxes_;
}

CourtBox* CourtTab::box(int index) const {
    buildOnDemand();
    return builtBox(index);
}

CourtBox* CourtTab::builtBox(int index) const {
    const auto it = boxes_.find(index);
    return it == boxes_.end() ? nullptr : it->second;
}

const std::vector<QSplitter*>& CourtTab::splitters() const {
    buildOnDemand();
    return splitters_;
}

PaneSlot* CourtTab::pane(const QString& name) const {
    buildOnDemand();
    const auto it = panes_.find(name);
    return it == panes_.end() ? nullptr : it->second;
}

void CourtTab::rebuild() {
    buildOnDemand();
    // The boxes wait on the tab while their panes are made again.
    for (auto& [index, b] : boxes_) {
        b->hide();
        // On the tab itself, the box is no longer a descendant of root_ and outlives its deletion.
        b->setParent(this);
    }
    splitters_.clear();
    panes_.clear();
    // The old panes go once the event that changed them has been handled:
    // it may have come from one of them.
    if (root_) {
        layout()->removeWidget(root_);
        root_->hide();
        root_->deleteLater();
    }
    root_ = build(tree.root(), {});
    layout()->addWidget(root_);
    for (const PaneNode* p : tree.panes()) {
        // A pane whose box has not been attached yet stays empty until attach() fills it.
        if (CourtBox* b = builtBox(p->box)) {
            PaneSlot* slot = pane(p->name);
            slot->layout()->addWidget(b);
            b->show();
        }
    }
}

// Recurses depth first, with `path` as the child positions from the root: {1, 0} is the first
// child of the root's second child.
QWidget* CourtTab::build(const PaneNode& node, const std::vector<int>& path) {
    if (node.isPane()) {
        auto* slot = new PaneSlot(node.name);
        slot->setToolTip(editing_ ? kEditingTip : QString());
        connect(slot, &PaneSlot::pressed, this,
                [this](const QString& name, Qt::MouseButton button, QPoint at) {
                    emit panePressed(this, name, button, at);
                });
        panes_[node.name] = slot;
        return slot;
    }
    auto* s = new QSplitter(node.direction == PaneNode::Direction::Across ? Qt::Horizontal
                                                                          : Qt::Vertical);
    s->setChildrenCollapsible(false);
    s->setOpaqueResize(true);
    for (size_t i = 0; i < node.children.size(); ++i) {
        std::vector<int> childPath = path;
        childPath.push_back(static_cast<int>(i));
        s->addWidget(build(node.children[i], childPath));
    }
    // Sizes go to widgets already in the splitter, so the children are added first.
    s->setSizes(QList<int>(node.sizes.begin(), node.sizes.end()));
    // The path is held by value and names a place in the tree, so it fits only until the tree
    // changes shape; rebuild() then makes new splitters.
    connect(s, &QSplitter::splitterMoved, this, [this, s, path] {
        const QList<int> sizes = s->sizes();
        tree.setSizes(path, std::vector<int>(sizes.begin(), sizes.end()));
    });
    splitters_.push_back(s);
    dressSplitter(s);
    return s;
}

void CourtTab::dressSplitter(QSplitter* s) const {
    s->setHandleWidth(barWidth_);
    s->setToolTip(editing_ ? kEditingTip : QString());
    // Handle 0 stands before the first widget and is never shown: with three children the bars are
    // handles 1 and 2.
    for (int i = 1; i < s->count(); ++i)
        s->handle(i)->setEnabled(editing_);
}

bool CourtTab::attach(CourtBox* b, const QString& target) {
    buildOnDemand();
    PaneSlot* slot = pane(target);
    if (!slot)
        return false;
    // A box moved from another pane of the tab leaves that one empty.
    tree.takeBox(b->index());
    // Set after the taking, which goes by index alone and could otherwise empty the target.
    tree.setBox(target, b->index());
    boxes_[b->index()] = b;
    // Without this, a box attached again would emit boxPressed() twice for one press.
    disconnect(b, &CourtBox::pressed, this, nullptr);
    connect(b, &CourtBox::pressed, this,
            [this](CourtBox* pressedBox, Qt::MouseButton button, QPoint at) {
                emit boxPressed(this, pressedBox, button, at);
            });
    slot->layout()->addWidget(b);
    b->show();
    return true;
}

CourtBox* CourtTab::detach(int index) {
    buildOnDemand();
    CourtBox* b = builtBox(index);
    if (!b)
        return nullptr;
    tree.takeBox(index);
    boxes_.erase(index);
    disconnect(b, &CourtBox::pressed, this, nullptr);
    b->hide();
    // Without a parent, the box is not deleted with the tab.
    b->setParent(nullptr);
    return b;
}

void CourtTab::setBarWidth(int width) {
    // The bars are made dressed as the tab stands: nothing to do when
    // nothing changes.
    if (width == barWidth_)
        return;
    barWidth_ = width;
    // Reading splitters_ directly does not make a waiting tab; build() applies barWidth_ when it
    // runs.
    for (QSplitter* s : splitters_)
        dressSplitter(s);
}

void CourtTab::setEditing(bool editing) {
    if (editing == editing_)
        return;
    editing_ = editing;
    for (QSplitter* s : splitters_)
        dressSplitter(s);
    for (auto& [name, slot] : panes_)
        slot->setToolTip(editing ? kEditingTip : QString());
}
