#pragma once

#include <QTableWidget>
#include <vector>

// A grid of events with a tick column: a click anywhere in a tick cell
// ticks or unticks it, as the user expects of the schedule's event grids,
// and Space or Enter ticks or unticks the current row's; row r (from 0) is
// event r + 1. Ticks set by code tell nobody.
class TickGrid : public QTableWidget {
    Q_OBJECT
public:
    // Columns with their titles and widths in twips; the tick column among
    // them.
    TickGrid(const QStringList& titles, const std::vector<int>& widths, int tickColumn,
             QWidget* parent = nullptr);

    int tickColumn() const { return tickColumn_; }
    // Rows for events 1 to `events`, every cell empty and every tick off.
    void resetRows(int events);
    void setCellText(int event, int column, const QString& text);
    void setTick(int event, bool ticked);
    bool isTicked(int event) const;
    QString cellText(int event, int column) const;
    // The tick of the first row shown becomes the current cell (none when
    // no row is shown).
    void goToFirstRow();

signals:
    // The user ticked or unticked the event's tick (already toggled).
    void tickClicked(int event);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onCellClicked(int row, int column);

    int tickColumn_;
};
