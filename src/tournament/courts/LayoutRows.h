#pragma once

#include "tournament/store/Fields.h"

#include <QString>
#include <array>
#include <map>
#include <vector>

class Table;

// The layout rows of EntryFees: each box of the courts window keeps one row,
// which says which tab and which pane (by name) hold the box, whether the
// pane holds a box, which court or text the box shows, its colour and its
// index. The row of a court also carries the court's status (the match on
// it and the match called next), which stays on that row whatever becomes
// of the panes around it: a split, a removal or a renumbering of the panes
// only changes the names the rows give. A row that holds no box (PaneUsed
// other than "1") and no court status is free for the next new box.
namespace LayoutRows {

constexpr int Tabs = 5;

// The court status fields of a row.
constexpr std::array<int, 12> StatusFields = {
    EF::OnCourtEvent,   EF::NextCourtEvent,    EF::OnCourtLine1,     EF::OnCourtPartner1,
    EF::OnCourtLine2,   EF::OnCourtPartner2,   EF::NextCourtLine1,   EF::NextCourtPartner1,
    EF::NextCourtLine2, EF::NextCourtPartner2, EF::OnCourtStartTime, EF::OnCourtMinutes};

// A box of the window as its row keeps it.
struct Box {
    int index = 0; // CourtBoxIndex
    int tab = 0;   // 0 to 4
    QString pane;  // the name of the pane that holds it
    QString tag;   // CourtBoxTag
    qint64 backColour = 0;
    int row = -1; // its row; -1 for a box the rows do not hold yet
};

// Writes the boxes into their rows, each with its tab, pane, index and
// colour, and, for a box whose tag begins "OLD" or "NEW", its court and
// text ("Blank" for a court, the tag's text of at most 20 characters for a
// text box); a box with another tag is written with PaneUsed "0" and its
// court and text left as they were.
//
// A box new to the rows takes the row of its court when a row names the
// court and holds no other box (so a court keeps its status), else the
// first free row. The released rows (of boxes taken out of their panes)
// are emptied, layout and status alike. Other rows are not touched.
//
// Returns the row each new box took, by index. Throws, changing nothing,
// when a released row holds a court with a match on it or called next
// (naming the court), or when no row is free for a new box.
std::map<int, int> save(Table& entryFees, const std::vector<Box>& boxes,
                        const std::vector<int>& released);

// The key of the rows of a tab's boxes: it changes whenever a box of the
// tab is given to another pane or index, or is added or released. A layout
// file written with the rows carries it, so that a file can be matched
// with the rows it was written for.
QString key(const Table& entryFees, int tab);

// True when the row holds a box (PaneUsed "1") on one of the five tabs.
bool holdsBox(const Table& entryFees, int row);
// True when the court (1 to 100) has a box: the court's row (the first that
// names it) holds a box. Calls go only to such courts.
bool courtHasBox(const Table& entryFees, int court);

// What a box's row says, for the building of the box.
struct PaneRow {
    bool used = false; // the row holds a box
    int tab = -1;      // the tab that holds it; -1 when the row names none
    QString pane;      // the name of the pane that holds it
    int box = 0;       // its index
    QString court;     // three digits as stored; "000" for a text box
    qint64 backColour = 0;
    QString text; // as stored, before an empty text box text becomes "Blank"
    bool isTextBox() const { return court == QLatin1String("000"); }
    QString tag() const;
    bool operator==(const PaneRow&) const = default;
};
// Reads a row, without writing.
PaneRow read(const Table& entryFees, int row);
// Reads a box's row for its building; the empty text of a text box is
// written "Blank".
PaneRow readForBuilding(Table& entryFees, int row);
// Writes "0" into every empty PaneUsed (a database never laid out).
void markUnusedRows(Table& entryFees);

// True when the court's row has a match on court or one called next.
bool courtHasMatch(const Table& entryFees, int court);
// True when the row has a match on court or one called next.
bool rowHasMatch(const Table& entryFees, int row);

} // namespace LayoutRows
