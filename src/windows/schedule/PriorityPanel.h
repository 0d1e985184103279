#pragma once

#include "tournament/schedule/EventSelection.h"
#include "windows/schedule/EventTickPanel.h"

#include <vector>

class Table;

// The panel that opens over the category boxes for giving chosen events a
// priority: one row per chosen event with its priority number and a tick;
// ticking gives the next priority, unticking takes it back.
class PriorityPanel : public EventTickPanel {
    Q_OBJECT
public:
    explicit PriorityPanel(QWidget* parent = nullptr);

    // An event's row as the grid shows it: the event with the priority the
    // schedule table holds for it.
    struct Shown {
        EventSelection::EventRow row;
        QString priority;
        bool ticked = false;
    };
    static std::vector<Shown> shownRows(const std::vector<EventSelection::EventRow>& rows,
                                        const Table& sch);
    // One row per event; only the rows offered for a priority are shown.
    void fill(const std::vector<Shown>& rows);

    static constexpr int NumberColumn = 0;
    static constexpr int NameColumn = 1;
    static constexpr int PriorityColumn = 2;
    static constexpr int TickColumn = 3;
};
