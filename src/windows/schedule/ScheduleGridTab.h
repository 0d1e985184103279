#pragma once

#include <QWidget>

class DropCombo;
class QLabel;
class QPushButton;
class ScheduleGrid;

// What the automatic and the manual schedule tabs have alike: their grid,
// taking the room the tab has below its controls, and the highlight lists
// of all events, sheets and players or of the players in several events,
// one of the two in front, each with its information label.
class ScheduleGridTab : public QWidget {
    Q_OBJECT
public:
    explicit ScheduleGridTab(QWidget* parent = nullptr);

    // The list of the players in several events in front, or the other.
    void showMultiEventList(bool multi);
    // The highlight list of the players in several events, or the other.
    DropCombo* highlightListFor(bool multi) const;
    // The count of the last highlight and the highlighted player's events.
    void showHighlightInfo(const QString& count, const QString& playerEvents);
    // The played button offers to hide the played matches while they are
    // shown, else to show them.
    void showPlayedCaption(bool playedShown);
    // A panel standing at the right end of the grid's room, as high as the
    // grid, while it is shown: the grid takes the room it leaves. Its
    // control `keys` comes after the grid in Tab's order.
    void holdBesideGrid(QWidget* panel, QWidget* keys);

    DropCombo* highlightList = nullptr;
    DropCombo* multiHighlightList = nullptr;
    // The count of the last highlight and the highlighted player's events.
    QLabel* countLabel = nullptr;
    QLabel* playerEventsLabel = nullptr;
    // Shows or hides the grid's played matches.
    QPushButton* playedButton = nullptr;
    QLabel* playedLegend = nullptr;
    ScheduleGrid* grid = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOutGrid();

    QWidget* besideGrid_ = nullptr;
};
