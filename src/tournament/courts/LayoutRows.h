#pragma once

#include "tournament/courts/PaneTree.h"
#include "tournament/store/Fields.h"

#include <QString>
#include <QVariant>
#include <array>
#include <map>

class Table;

// The layout rows of EntryFees: one row per pane of the courts window, from
// row 0, the panes of tab 0 in pane order (PaneTree), then those of tab 1,
// and so on to tab 4, with no gap. Each row says whether its pane holds a
// box, which court or text the box shows, its colour and its index; the
// row of a court also carries the court's status (the match on it and the
// match called next).
namespace LayoutRows {

constexpr int Tabs = 5;
using TabTrees = std::array<const PaneTree*, Tabs>;

// The row of pane j of tab t, given the panes of each tab.
int rowOf(const TabTrees& tabs, int tab, int pane);

// The court status fields of a row, which a save carries with its court.
constexpr std::array<int, 12> StatusFields = {
    EF::OnCourtEvent,   EF::NextCourtEvent,    EF::OnCourtLine1,     EF::OnCourtPartner1,
    EF::OnCourtLine2,   EF::OnCourtPartner2,   EF::NextCourtLine1,   EF::NextCourtPartner1,
    EF::NextCourtLine2, EF::NextCourtPartner2, EF::OnCourtStartTime, EF::OnCourtMinutes};

// A box of the window as the save needs it.
struct Box {
    QString tag; // CourtBoxTag
    qint64 backColour = 0;
};

// Writes the rows of the panes of the five tabs from their trees and the
// boxes they hold (by index). A pane holding a box with an "OLD" or "NEW"
// tag gets its tab, name, index, colour, court and text ("Blank" for a
// court, the tag's text of at most 20 characters for a text box); a pane
// holding another box is written as empty apart from its tab, name, index
// and colour; a pane without a box is written empty.
//
// The status of each court goes with the court: it is read, before anything
// is written, from the first row that names the court, and written onto the
// row that names it afterwards; a row that names no court gets none. The
// rows after the last pane are emptied, layout and status alike, so that no
// lookup by court number finds a court the layout no longer shows. Panes
// beyond the table's last row get no row.
void save(Table& entryFees, const TabTrees& tabs, const std::map<int, Box>& boxes);

// What a pane's row says, for the building of the boxes.
struct PaneRow {
    bool used = false; // the pane holds a box
    int box = 0;       // its index
    QString court;     // three digits as stored; "000" for a text box
    qint64 backColour = 0;
    QString text; // as stored, before an empty text box text becomes "Blank"
    bool isTextBox() const { return court == QLatin1String("000"); }
    QString tag() const;
};
// Reads a pane's row. An empty PaneUsed is written "0"; the empty text of
// a text box is written "Blank".
PaneRow readForBuilding(Table& entryFees, int row);

// True when the court's row has a match on court or one called next.
bool courtHasMatch(const Table& entryFees, int court);

} // namespace LayoutRows
