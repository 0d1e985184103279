#pragma once

#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/StatusColours.h"
#include "tournament/draws/TwipRect.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Table;

// What the all-events board shows: one panel per listed event, in list
// order, each a miniature of the event's draw read from the tables at the
// time of the build. A round-robin panel holds its sheets in use, each with
// one box per match in the order of play coloured by the match's state; a
// knock-out panel with a draw holds the 127 boxes of a 64-line bracket, the
// boxes holding an entry coloured by the state of its players, and the
// champion's box grey once the champion is known, when the panel's caption
// says the event is finished. Places are in twips, each relative to what
// holds it (BoardLayout).
struct BoardMatch {
    int number = 0; // k, from 1
    RrMatchOrder::Match match;
    QString text; // "1 v 2"
    TwipRect rect;
    DrawStatus status = DrawStatus::Unavailable;
};

struct BoardSheet {
    int sheet = 0; // 1 to 8
    int entries = 0;
    QString caption; // "Sh 3"
    TwipRect rect;
    std::vector<BoardMatch> matches;
};

struct BoardKoBox {
    int number = 0; // 0 to 126
    TwipRect rect;
    DrawStatus status = DrawStatus::Normal;
    QString toolTip;
};

struct BoardPanel {
    int event = 0;
    bool knockout = false;
    QString caption; // "Ev 5", "Ev 5  FINISHED"
    TwipRect rect;
    std::vector<BoardSheet> sheets;  // round robin
    std::vector<BoardKoBox> koBoxes; // knock-out with a draw: all 127
};

struct BoardContent {
    std::vector<BoardPanel> panels;
    int scrollWidth = 0;
    // The description of the first failure met; the event it struck shows
    // what was built of it, the others are whole.
    std::optional<QString> failure;

    // The panel of an event; null when the board does not show it.
    const BoardPanel* panelOf(int event) const;
};

namespace BoardBuild {

// Builds the board of the listed events. `step` runs once per event as its
// panel is built and once per event as its matches are coloured.
BoardContent build(const Table& entryFees, const Table& events, const Table& players,
                   const std::vector<int>& listedEvents, const std::function<void()>& step = {});

// The hover texts of an event's label ("Event No. 5  name") and of a
// sheet's label ("Sheet No. 3").
QString eventToolTip(const Table& entryFees, int event);
QString sheetToolTip(int sheet);

} // namespace BoardBuild
