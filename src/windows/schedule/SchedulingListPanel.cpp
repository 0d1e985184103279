/*
 * Shows two lists of events on two tab pages, each page split over four grids of ten rows. The
 * entries are written into the models, not the views, through one shared routine that goes over
 * all forty rows and reports whether a text changed. The first page's views are built in the
 * constructor. The second page's views wait until its tab becomes current, but their models exist
 * from the start, so an order written earlier is there when they appear.
 */
#include "windows/schedule/SchedulingListPanel.h"

#include "ui/FormLayout.h"
#include "ui/TabFrames.h"
#include "windows/schedule/EventListModel.h"

#include <QHeaderView>
#include <QTableView>

using namespace FormLayout;

namespace {

const QString kTip = QStringLiteral("The events to be scheduled in priority order if selected and "
                                    "then from most to least matches per event.");
// The grids stand 4740 apart and are 4545 wide, which leaves 195 between neighbours.
constexpr int kLefts[SchedulingListPanel::Grids] = {360, 5100, 9840, 14580};
constexpr int kOrderPage = 1;

QTableView* makeGrid(QWidget* page, int left, EventListModel* list) {
    auto* g = new QTableView(page);
    // The row header is hidden and sized before the rows come, so that the
    // model's rows are laid out once.
    g->verticalHeader()->hide();
    // Tab leaves the list for the next control, as from every control.
    g->setTabKeyNavigation(false);
    g->verticalHeader()->setDefaultSectionSize(tw(255));
    g->setModel(list);
    g->setColumnWidth(0, tw(600));
    g->setColumnWidth(1, tw(3300));
    g->setColumnWidth(2, tw(600));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setToolTip(kTip);
    place(g, left, 180, 4545, 3195);
    return g;
}

} // namespace

SchedulingListPanel::SchedulingListPanel(QWidget* parent) : QTabWidget(parent) {
    TabFrames::drawInBands(this);
    auto* selectedPage = new QWidget;
    orderPage_ = new QWidget;
    addTab(selectedPage, QStringLiteral("Selected Events in Event Number Order."));
    addTab(orderPage_,
           QStringLiteral("Selected Events in Priority Order (Events to be Played First)."));
    for (int i = 0; i < Grids; ++i) {
        const size_t g = static_cast<size_t>(i);
        selectedLists[g] = new EventListModel(QStringLiteral("Event Name"), this);
        orderLists[g] = new EventListModel(QStringLiteral("Event in Priority Order"), this);
        selectedGrids[g] = makeGrid(selectedPage, kLefts[i], selectedLists[g]);
    }
    connect(this, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == kOrderPage)
            makeOrderGrids();
    });
}

// The first view stands for all four: they are made together, so a later visit to the page finds
// it set and returns.
void SchedulingListPanel::makeOrderGrids() {
    if (orderGrids[0])
        return;
    for (int i = 0; i < Grids; ++i) {
        QTableView* g = makeGrid(orderPage_, kLefts[i], orderLists[static_cast<size_t>(i)]);
        orderGrids[static_cast<size_t>(i)] = g;
        // Qt leaves a child made under a parent already on screen hidden until it is shown
        // explicitly.
        if (orderPage_->isVisible())
            g->show();
    }
}

bool SchedulingListPanel::write(const std::array<EventListModel*, Grids>& lists,
                                const std::vector<Entry>& entries) {
    bool changed = false;
    // The loop runs over all forty places, so a shorter list blanks the rows after its last entry,
    // and entries past the fortieth are not shown. Entry index 23 goes to list 2, row 3.
    for (int n = 0; n < Grids * RowsPerGrid; ++n) {
        EventListModel* list = lists[static_cast<size_t>(n / RowsPerGrid)];
        const Entry e =
            n < static_cast<int>(entries.size()) ? entries[static_cast<size_t>(n)] : Entry{};
        // setRow() stands left of the || so that it runs for each row; the other way round, the
        // first change would stop the rows after it from being written.
        changed = list->setRow(n % RowsPerGrid, {e.number, e.name, e.toPlay}) || changed;
    }
    return changed;
}

void SchedulingListPanel::showSelected(const std::vector<Entry>& entries) {
    write(selectedLists, entries);
}

bool SchedulingListPanel::showOrder(const std::vector<Entry>& entries) {
    return write(orderLists, entries);
}

bool SchedulingListPanel::clearOrder() {
    return write(orderLists, {});
}

QStringList SchedulingListPanel::entry(const std::array<EventListModel*, Grids>& lists, int entry) {
    // Entries count from 1 here. A number outside 1 to 40 gives an empty list, while a blank row
    // within the range still gives one text per column.
    if (entry < 1 || entry > Grids * RowsPerGrid)
        return {};
    const EventListModel* list = lists[static_cast<size_t>((entry - 1) / RowsPerGrid)];
    QStringList out;
    for (int c = 0; c < EventListModel::Columns; ++c)
        out << list->text((entry - 1) % RowsPerGrid, c);
    return out;
}

QStringList SchedulingListPanel::selectedEntry(int entry) const {
    return SchedulingListPanel::entry(selectedLists, entry);
}

QStringList SchedulingListPanel::orderEntry(int entry) const {
    return SchedulingListPanel::entry(orderLists, entry);
}
