#include "windows/schedule/SchedulingListPanel.h"

#include "ui/FormLayout.h"

#include <QHeaderView>
#include <QTableWidget>

using namespace FormLayout;

namespace {

const QString kTip = QStringLiteral("The events to be scheduled in priority order if selected and "
                                    "then from most to least matches per event.");
constexpr int kLefts[SchedulingListPanel::Grids] = {360, 5100, 9840, 14580};

QTableWidget* makeGrid(QWidget* page, int left, const QString& nameTitle) {
    auto* g = new QTableWidget(SchedulingListPanel::RowsPerGrid, 3, page);
    g->setHorizontalHeaderLabels({QStringLiteral("No."), nameTitle, QStringLiteral("Mts")});
    g->setColumnWidth(0, tw(600));
    g->setColumnWidth(1, tw(3300));
    g->setColumnWidth(2, tw(600));
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(tw(255));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setToolTip(kTip);
    place(g, left, 180, 4545, 3195);
    for (int r = 0; r < SchedulingListPanel::RowsPerGrid; ++r)
        for (int c = 0; c < 3; ++c)
            g->setItem(r, c, new QTableWidgetItem);
    return g;
}

} // namespace

SchedulingListPanel::SchedulingListPanel(QWidget* parent) : QTabWidget(parent) {
    auto* selectedPage = new QWidget;
    auto* orderPage = new QWidget;
    addTab(selectedPage, QStringLiteral("Selected Events in Event Number Order."));
    addTab(orderPage,
           QStringLiteral("Selected Events in Priority Order (Events to be Played First)."));
    for (int i = 0; i < Grids; ++i) {
        selectedGrids[static_cast<size_t>(i)] =
            makeGrid(selectedPage, kLefts[i], QStringLiteral("Event Name"));
        orderGrids[static_cast<size_t>(i)] =
            makeGrid(orderPage, kLefts[i], QStringLiteral("Event in Priority Order"));
    }
}

bool SchedulingListPanel::write(const std::array<QTableWidget*, Grids>& grids,
                                const std::vector<Entry>& entries) {
    bool changed = false;
    for (int n = 0; n < Grids * RowsPerGrid; ++n) {
        QTableWidget* g = grids[static_cast<size_t>(n / RowsPerGrid)];
        const Entry e =
            n < static_cast<int>(entries.size()) ? entries[static_cast<size_t>(n)] : Entry{};
        const QString texts[3] = {e.number, e.name, e.toPlay};
        for (int c = 0; c < 3; ++c) {
            QTableWidgetItem* cell = g->item(n % RowsPerGrid, c);
            if (cell->text() != texts[c]) {
                cell->setText(texts[c]);
                changed = true;
            }
        }
    }
    return changed;
}

void SchedulingListPanel::showSelected(const std::vector<Entry>& entries) {
    write(selectedGrids, entries);
}

bool SchedulingListPanel::showOrder(const std::vector<Entry>& entries) {
    return write(orderGrids, entries);
}

bool SchedulingListPanel::clearOrder() {
    return write(orderGrids, {});
}

QStringList SchedulingListPanel::orderEntry(int entry) const {
    if (entry < 1 || entry > Grids * RowsPerGrid)
        return {};
    const QTableWidget* g = orderGrids[static_cast<size_t>((entry - 1) / RowsPerGrid)];
    QStringList out;
    for (int c = 0; c < 3; ++c)
        out << g->item((entry - 1) % RowsPerGrid, c)->text();
    return out;
}
