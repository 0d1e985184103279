/*
 * Gives a tournament with an untouched courts layout one box per court on the first tab. The court
 * count, the boxes in the rows and then the stored layout are checked in turn, and each check can
 * end the work before anything is changed. Only after all pass are the trees built, the boxes tied
 * to pane names and both handed to one save.
 */
#include "tournament/courts/DefaultCourts.h"

#include "platform/Table.h"
#include "tournament/courts/CourtBoxTag.h"
#include "tournament/courts/LayoutRows.h"
#include "tournament/courts/LayoutStore.h"
#include "tournament/courts/PaneTree.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"

#include <algorithm>

namespace DefaultCourts {

namespace {

constexpr int MostCourts = 100;

bool anyBox(const Table& entryFees) {
    for (int r = 0; r < entryFees.rowCount(); ++r)
        if (LayoutRows::holdsBox(entryFees, r))
            return true;
    return false;
}

// Whether the tabs are as a new tournament has them.
bool untouched(const LayoutStore::Layout& layout) {
    // A tab that is refused() counts as touched, so its layout is not replaced from here.
    return std::all_of(layout.tabs.begin(), layout.tabs.end(), [](const LayoutStore::Tab& t) {
        return !t.refused() && t.tree == PaneTree::initial();
    });
}

} // namespace

bool layOut(Session& session) {
    const Table& ef = session.entryFees();
    const int courts = std::min(session.settings().courtCount(), MostCourts);
    // The rows first: once a box is laid out no file is read here.
    if (courts <= 0 || anyBox(ef))
        return false;
    const LayoutStore::Layout layout = LayoutStore::read(session);
    if (!untouched(layout))
        return false;
    std::array<PaneTree, LayoutStore::Tabs> trees;
    for (int t = 0; t < LayoutStore::Tabs; ++t)
        trees[static_cast<size_t>(t)] = layout.tabs[static_cast<size_t>(t)].tree;
    PaneTree& first = trees[0];
    // With 2 courts the grid is asked for 4 panes and two stay without a box; with 9 it is asked
    // for 9. The names must be taken after this, as boxes are placed by pane name.
    first = PaneTree::grid(std::max(4, courts));
    const QStringList panes = first.namesInOrder();
    std::vector<LayoutRows::Box> boxes;
    for (int court = 1; court <= courts; ++court) {
        const QString& pane = panes[court - 1];
        first.setBox(pane, court);
        // Court 5 carries the tag "NEW005Blank".
        boxes.push_back({court, 0, pane,
                         CourtBoxTag::make(QStringLiteral("NEW"), CourtBoxTag::threeDigits(court),
                                           QStringLiteral("Blank")),
                         BoxColour});
    }
    LayoutStore::save(session, {&trees[0], &trees[1], &trees[2], &trees[3], &trees[4]}, {}, boxes,
                      {});
    return true;
}

} // namespace DefaultCourts
