#pragma once

#include "tournament/courts/PaneTree.h"

#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class CourtBox;
class PaneSlot;
class QSplitter;

// One tab of the courts window: its panes, shown by splitters built from
// the tab's pane tree, and the boxes its panes hold. The tree is the truth:
// a drag of a bar writes the new sizes into it, and after every change of
// its shape the tab is built again from it, each box going back into the
// pane that holds it.
//
// A tab out of sight may have its panes and boxes made later: the window
// hands over how to make them (deferBuild), and they are made before the
// tab first shows, or as soon as anything asks for its panes, bars or
// boxes.
class CourtTab : public QWidget {
    Q_OBJECT
public:
    explicit CourtTab(int tab, QWidget* parent = nullptr);

    int tab() const { return tab_; }
    PaneTree tree;
    // Why the tab's layout file could not be read; empty when it was read
    // (or missing). Such a file is kept as it is.
    QString refusal;
    bool refused() const { return !refusal.isEmpty(); }

    // Builds the splitters and panes from the tree, each box in its pane.
    void rebuild();

    // Keeps the making of the tab's panes and boxes until they are first
    // needed; buildOnDemand() makes them then, once.
    void deferBuild(std::function<void()> build);
    void buildOnDemand() const;
    bool waiting() const { return static_cast<bool>(deferred_); }
    void setVisible(bool visible) override;

    // The boxes the tab's panes hold, by index.
    const std::map<int, CourtBox*>& boxes() const;
    CourtBox* box(int index) const;
    // The box when it has been made already; never makes the tab's boxes.
    CourtBox* builtBox(int index) const;
    // Puts the box into the named pane (the tab takes it over); false when
    // the tab has no such pane.
    bool attach(CourtBox* box, const QString& pane);
    // Takes the box out of its pane and out of the tab, hidden; the caller
    // owns it.
    CourtBox* detach(int index);

    PaneSlot* pane(const QString& name) const;
    // The bars between the panes: their width, and whether they can be
    // dragged (while the layout is edited, with a tip saying so).
    void setBarWidth(int width);
    int barWidth() const { return barWidth_; }
    void setEditing(bool editing);
    bool barsFree() const { return editing_; }
    const std::vector<QSplitter*>& splitters() const;

signals:
    void panePressed(CourtTab* tab, const QString& pane, Qt::MouseButton button, QPoint at);
    void boxPressed(CourtTab* tab, CourtBox* box, Qt::MouseButton button, QPoint at);

private:
    QWidget* build(const PaneNode& node, const std::vector<int>& path);
    void dressSplitter(QSplitter* s) const;

    int tab_;
    // How to make the tab's panes and boxes, while they wait to be made.
    mutable std::function<void()> deferred_;
    QWidget* root_ = nullptr;
    std::vector<QSplitter*> splitters_;
    std::map<QString, PaneSlot*> panes_;
    std::map<int, CourtBox*> boxes_;
    int barWidth_ = 5;
    bool editing_ = false;
};
