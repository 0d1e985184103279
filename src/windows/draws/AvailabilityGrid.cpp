/*
 * Shows one checkable row per event, with row r standing for event r + 1. Ticks travel two ways:
 * the program sets them through setTick, which raises filling_ so that no signal goes out, while a
 * change by the user reaches the item directly and comes out as tickChanged. That signal stores
 * nothing by itself: storeTick writes the shown tick to EntryFees, and showStoredTick puts the
 * stored one back. fill has to run before fit, since fit works on the rows that fill made.
 */
#include "windows/draws/AvailabilityGrid.h"

#include "platform/Cell.h"
#include "shell/App.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/FormLayout.h"
#include "ui/ListKeys.h"
#include "ui/OverlayPanel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>

using FormLayout::place;
using FormLayout::tw;

namespace {
constexpr int TickColumn = 2;
} // namespace

AvailabilityGrid::AvailabilityGrid(App& app, QWidget* parent,
                                   std::function<std::vector<QWidget*>()> beside)
    : QTableWidget(parent), app_(app) {
    new OverlayPanel(this, {.cancel =
                                [this] {
                                    emit closeWanted();
                                    return true;
                                },
                            .first = [this] { return static_cast<QWidget*>(this); },
                            .beside = std::move(beside)});
    // Tab leaves the grid for the next control, as from every control.
    setTabKeyNavigation(false);
    setColumnCount(3);
    setHorizontalHeaderLabels(
        {QStringLiteral("No."), QStringLiteral("Event Name"), QStringLiteral("Yes/No")});
    verticalHeader()->hide();
    setColumnWidth(0, tw(540));
    setColumnWidth(1, tw(2940));
    setColumnWidth(2, tw(792));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    hide();
    // itemChanged fires for a change to any cell, made by the program or by the user. The two
    // tests let through only a tick changed while filling_ is down.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_ && item->column() == TickColumn)
            emit tickChanged(eventOfRow(item->row()));
    });
}

void AvailabilityGrid::fill(const std::vector<EventFilters::EventInfo>& events) {
    // Each setTick below restores filling_ to the value it found, here true, so the signal stays
    // silent until the whole fill ends.
    const QScopedValueRollback filling(filling_, true);
    setRowCount(static_cast<int>(events.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const EventFilters::EventInfo& e = events[static_cast<size_t>(r)];
        setItem(r, 0, new QTableWidgetItem(QString::number(e.number)));
        setItem(r, 1, new QTableWidgetItem(e.name));
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        setItem(r, TickColumn, tick);
        setTick(r, e.ticked);
    }
}

void AvailabilityGrid::fit(const std::vector<EventFilters::EventInfo>& events,
                           const EventFilters::Categories& categories, bool showWithoutMatches) {
    for (int r = 0; r < rowCount(); ++r)
        setRowHidden(r, false);
    for (const EventFilters::EventInfo& e : events) {
        // Event numbers count from 1: with 3 rows, event 3 gives row 2, while event 4 gives row 3
        // and is skipped.
        const int r = e.number - 1;
        if (r < 0 || r >= rowCount())
            continue;
        const EventFilters::GridRow fit =
            EventFilters::fitGridRow(e, categories, showWithoutMatches);
        if (fit.clearTick && isTicked(e.number)) {
            // setTick comes first because storeTick reads the tick back from the grid; it is
            // stored here explicitly because setTick raises no tickChanged.
            setTick(r, false);
            storeTick(e.number);
        }
        setRowHidden(r, fit.hidden);
    }
}

bool AvailabilityGrid::isTicked(int event) const {
    // item() gives null for a row outside the grid, so an event without a row counts as not
    // ticked.
    const QTableWidgetItem* tick = item(event - 1, TickColumn);
    return tick && tick->checkState() == Qt::Checked;
}

void AvailabilityGrid::storeTick(int event) {
    // A tick is stored as -1 and no tick as 0; showStoredTick takes only -1 as ticked.
    app_.session.entryFees().set(Rows::eventRow(event), EF::EventIndSelected,
                                 isTicked(event) ? -1 : 0);
}

void AvailabilityGrid::showStoredTick(int event) {
    if (event >= 1 && event <= rowCount())
        setTick(event - 1, Cell::same(app_.session.entryFees().value(Rows::eventRow(event),
                                                                     EF::EventIndSelected),
                                      -1));
}

void AvailabilityGrid::setTick(int row, bool ticked) {
    const QScopedValueRollback filling(filling_, true);
    // Needs a row whose tick item fill has already made.
    item(row, TickColumn)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void AvailabilityGrid::open(int leftTwips) {
    // The three column widths come to 4272 twips; the 420 added make the grid 4692 wide.
    const int width = 540 + 2940 + 792 + 420;
    place(this, leftTwips, 1740, width, 8000);
    raise();
    show();
    // keyPressEvent acts on the current row only while it is shown, so the current cell must start
    // on a row that fit left visible.
    for (int r = 0; r < rowCount(); ++r)
        if (!isRowHidden(r)) {
            setCurrentCell(r, TickColumn);
            break;
        }
}

void AvailabilityGrid::close() {
    hide();
}

// A click key toggles the item itself instead of calling setTick, so filling_ stays down and
// tickChanged goes out as it does for the mouse.
void AvailabilityGrid::keyPressEvent(QKeyEvent* event) {
    if (!ListKeys::clicks(event)) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // The current row's tick, as a click on its box.
    if (const int row = currentRow(); row >= 0 && !isRowHidden(row))
        if (QTableWidgetItem* tick = item(row, TickColumn))
            tick->setCheckState(tick->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    event->accept();
}
