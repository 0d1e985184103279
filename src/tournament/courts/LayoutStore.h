#pragma once

#include "tournament/courts/LayoutRows.h"
#include "tournament/courts/PaneTree.h"

#include <QString>
#include <array>
#include <map>
#include <vector>

class Session;

// The courts layout as it is kept: a layout file per tab beside the
// tournament file (LayoutFile), holding how the tab is divided into panes,
// and the layout rows of EntryFees (LayoutRows), holding each box with the
// tab and the pane that hold it.
//
// The two are written so that a crash at any point leaves the layout as it
// was or as it was saved, never a mixture: the files are first written
// beside their places ("s0-Corv.slf.new"), each with the key of its tab's
// rows as they are about to be; then the rows are written and committed;
// then the files are put in place. When the layout is next read, a file left
// beside its place is put in place when its key is that of the rows (they
// were committed), and dropped otherwise.
namespace LayoutStore {

constexpr int Tabs = LayoutRows::Tabs;

struct Tab {
    PaneTree tree;
    // Why the tab's file could not be read; empty when it was read, or was
    // missing (the tab then takes a plain layout and its file is written at
    // the next save). A file that could not be read is never written over.
    QString refusal;
    bool refused() const { return !refusal.isEmpty(); }
    bool operator==(const Tab&) const = default;
};

// A row that holds a box, and the tab and pane the box goes into (tab -1
// when no pane can hold it: the row is kept as it is, unshown).
struct Placement {
    int row = 0;
    int tab = -1;
    QString pane;
    bool operator==(const Placement&) const = default;
};

struct Layout {
    std::array<Tab, Tabs> tabs;
    // In row order.
    std::vector<Placement> boxes;
    bool operator==(const Layout&) const = default;
};

// Reads the layout of the open tournament. Each box goes into the pane its
// row names; a box whose pane is missing or taken goes into the first empty
// pane of its tab. A tab whose file is missing or cannot be read is laid out
// in a plain grid of at least four panes, one for each of its boxes at
// least, so that every box shows.
Layout read(const Session& session);

// Saves the layout: the trees of the tabs (their files, but for the tabs
// whose file was refused) and the boxes with their rows (LayoutRows::save),
// in a transaction of its own (a savepoint inside an action already
// running). The files are put in place once the action is committed.
// Returns the rows the new boxes took, by index. Throws, leaving the layout
// as it was, when a file or a row cannot be written or a change is refused.
std::map<int, int> save(Session& session, const std::array<const PaneTree*, Tabs>& trees,
                        const std::array<bool, Tabs>& refused,
                        const std::vector<LayoutRows::Box>& boxes,
                        const std::vector<int>& released);

// Writes the five files of a new tournament: four panes on each tab.
void createFiles(const QString& folder, const QString& baseName);

} // namespace LayoutStore
