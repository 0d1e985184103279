#pragma once

#include "tournament/draws/EventFilters.h"

#include <QTableWidget>
#include <functional>
#include <vector>

class App;

// The available-events grid: one row per event (number, name and a tick),
// opened over the draw area by the chooser's "Individual Events" button. A
// tick offers its event in the event list whatever the category boxes say;
// the grid shows only the events that no ticked category offers already.
// Each tick is kept in EntryFees. Opened, it takes the keyboard on its first
// row shown, where Space and Enter tick and untick the current row; closed,
// it gives the keyboard back to the control it took it from. Escape, or a
// bar button, asks the window to close it as its button does. While it
// holds the window the director works beside it on what `beside` names
// (the event list it fills, with its button, and the chosen event's
// summary).
class AvailabilityGrid : public QTableWidget {
    Q_OBJECT
public:
    AvailabilityGrid(App& app, QWidget* parent, std::function<std::vector<QWidget*>()> beside);

    // One row per event, its tick as stored.
    void fill(const std::vector<EventFilters::EventInfo>& events);
    // Shows every row, then hides the rows of events that a ticked category
    // offers (clearing and storing their ticks) and, unless events without
    // matches are shown, of events with no matches to play.
    void fit(const std::vector<EventFilters::EventInfo>& events,
             const EventFilters::Categories& categories, bool showWithoutMatches);

    // The event of a row (rows count from 0 for event 1).
    static int eventOfRow(int row) { return row + 1; }
    bool isTicked(int event) const;
    // Stores the tick the grid shows for the event.
    void storeTick(int event);
    // Shows the event's tick as stored again (a change refused).
    void showStoredTick(int event);

    // Opens the grid with its left edge at `leftTwips` of the window, or
    // closes it.
    void open(int leftTwips);
    void close();
    bool isOpen() const { return isVisible(); }

signals:
    // The user changed an event's tick.
    void tickChanged(int event);
    // Escape or the bar would close the grid.
    void closeWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setTick(int row, bool ticked);

    App& app_;
    bool filling_ = false;
};
