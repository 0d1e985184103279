#pragma once

#include <QStringList>
#include <QTabWidget>
#include <array>
#include <vector>

class EventListModel;
class QTableView;

// The two pages under the set-up tab's controls: the chosen events in
// event-number order, and the scheduling list (the events with a priority
// first, then the others by matches to play). Each page shows up to forty
// events in four grids of ten, side by side. The lists live in their
// models; the scheduling list's grids are made when its page is first
// shown.
class SchedulingListPanel : public QTabWidget {
    Q_OBJECT
public:
    explicit SchedulingListPanel(QWidget* parent = nullptr);

    // An event as a grid shows it: number, name, matches still to play.
    struct Entry {
        QString number;
        QString name;
        QString toPlay;
    };

    // The chosen events, every grid emptied first.
    void showSelected(const std::vector<Entry>& entries);
    // The scheduling list; the rows after its last entry are emptied. True
    // when any shown text changed.
    bool showOrder(const std::vector<Entry>& entries);
    // The scheduling list's grids emptied; true when any text changed.
    bool clearOrder();

    // Entry n (1 to 40) stands in grid (n - 1) / 10, row (n - 1) % 10.
    static constexpr int Grids = 4;
    static constexpr int RowsPerGrid = 10;
    std::array<EventListModel*, Grids> selectedLists{};
    std::array<EventListModel*, Grids> orderLists{};
    std::array<QTableView*, Grids> selectedGrids{};
    // Made when the scheduling list's page is first shown.
    std::array<QTableView*, Grids> orderGrids{};

    // The texts of an entry of the chosen events or of the scheduling list
    // (empty when none).
    QStringList selectedEntry(int entry) const;
    QStringList orderEntry(int entry) const;

private:
    void makeOrderGrids();
    static bool write(const std::array<EventListModel*, Grids>& lists,
                      const std::vector<Entry>& entries);
    static QStringList entry(const std::array<EventListModel*, Grids>& lists, int entry);

    QWidget* orderPage_ = nullptr;
};
