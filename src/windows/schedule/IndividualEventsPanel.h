#pragma once

#include "tournament/schedule/EventSelection.h"
#include "windows/schedule/EventTickPanel.h"

#include <vector>

// The panel that opens over the category boxes for choosing single events
// of the categories not ticked: one row per event with its own tick; the
// rows of ticked categories are hidden.
class IndividualEventsPanel : public EventTickPanel {
    Q_OBJECT
public:
    explicit IndividualEventsPanel(QWidget* parent = nullptr);

    // One row per event as the choice gives it.
    void fill(const std::vector<EventSelection::EventRow>& rows);

    // The grid's columns.
    static constexpr int NumberColumn = 0;
    static constexpr int NameColumn = 1;
    static constexpr int TickColumn = 2;
};
