#pragma once

#include "windows/schedule/ScheduleGrid.h"

#include <QString>
#include <QTimer>

class App;
class QPlainTextEdit;
class ScheduleWindow;

// The work on the schedule grids beyond their highlight: moving and
// exchanging matches by dragging in either grid with the knock-out order
// checked, placing matches dragged from the list of matches to place, the
// played marks and the hiding of played matches, the details of a match on
// a double-click, the event choice with its list, and the clearing of the
// manual schedule.
class GridEditor : public QObject {
    Q_OBJECT
public:
    GridEditor(App& app, ScheduleWindow& window);

    // Whether a grid shows its played matches (the manual one, or not).
    bool playedShown(bool manual) const { return manual ? playedShownManual_ : playedShownAuto_; }
    // A new start of the window: played matches shown, no drag.
    void reset();

    // The press, the release, a click and a double-click on a grid.
    void onPressed(bool manual, Qt::MouseButton button, ScheduleGrid::Spot at);
    void onReleased(bool manual, Qt::MouseButton button, ScheduleGrid::Spot at);
    void onHovered(bool manual, ScheduleGrid::Spot at);
    void onClicked(bool manual);
    void onDoubleClicked(bool manual, ScheduleGrid::Spot at);
    // A match dragged from the list released at a point of the screen.
    void onListDropped(int pickRow, int pickColumn, const QPoint& globalPos);
    // Enter on a match of the list: placed in the manual grid's current
    // cell as a drop there places it.
    void onListEntered(int pickRow, int pickColumn);

    // The played marks of both schedules brought up to date from the
    // draws; the grids show the new codes. Throws on a failed write.
    void updatePlayedMarks();
    // Shows or hides the played matches of a grid by its flag, then
    // re-applies its highlight.
    void showOrHidePlayed(bool manual);
    // The buttons: the played matches of a grid, the list's window.
    void onPlayedButtonClicked(bool manual);
    void onSelectionButtonClicked();

    // The event choice built again ("None" chosen); the list of the chosen
    // event's matches built again; the choice of an event by the user.
    void fillEventChoice();
    void fillSelectionList();
    void onEventChosen();
    // The same for a visit from another window: the list is shown only when
    // the manual schedule's tab is the one showing.
    void chooseEvent(bool show);
    // The list's window shown or hidden, with its button's caption.
    void showSelection(bool shown);

    // "CLEAR": after its question the manual schedule and its lists emptied.
    void onClearClicked();

    QTimer detailsTimer{this};

private:
    ScheduleGrid* gridOf(bool manual) const;
    int recordOf(bool manual, int row) const;
    void reapply(bool manual);
    void refuseWhileHidden(bool manual, ScheduleGrid::Spot at);
    // A match of the list placed in a cell of the manual grid, with the
    // drop's checks: nothing on the heading row, the time slots or a taken
    // cell, a knock-out match refused out of its draw's order.
    void placeFromList(int pickRow, int pickColumn, ScheduleGrid::Spot at);

    App& app_;
    ScheduleWindow& w_;
    bool playedShownAuto_ = true;
    bool playedShownManual_ = true;
    // The drag shared by both grids.
    int fromRow_ = 0;
    int fromColumn_ = 0;
    QString fromText_;
    qint64 fromBack_ = 0;
    QString pressText_;
    bool dragging_ = false;
    bool dragManual_ = false;
    // The set-up's order check of moves, read at every press.
    bool orderCheck_ = false;
};
