#pragma once

class Session;

// The courts of a tournament whose courts layout was never laid out: a box
// for each court of Setup's number of courts, so that matches can be called
// to courts before anybody draws the layout by hand. A layout that holds a
// box, or whose tabs were ever divided otherwise than at the start, is the
// director's and is never changed.
namespace DefaultCourts {

// The colour of the boxes laid out so (light green).
constexpr long long BoxColour = 0xC0FFC0;

// Lays the courts out when no row holds a box and every tab has the panes
// a new tournament starts with (or no layout file at all): the first tab
// gets as many panes as courts (at least four, in rows of equal panes), box
// k showing court k in pane k, for courts 1 to Setup's number of courts (at
// most 100); the other tabs stay as they are. Saved as the courts window
// saves a layout, in a savepoint of the running action. True when boxes
// were laid out.
bool layOut(Session& session);

} // namespace DefaultCourts
