/*
 * Shows players with their event codes in a read-only grid below a strip of buttons and notes, and
 * colours the codes that belong together. showRows gives every cell an item, and the other methods
 * read and paint those items. A mouse click and an accepted key press both end in onCellClicked.
 * The marks are kept nowhere but in the cells' background colour, which isMarked reads back, so
 * refilling the grid drops them.
 */
#include "windows/schedule/MultiEventPanel.h"

#include "platform/Units.h"
#include "tournament/schedule/ScheduleColours.h"
#include "ui/FormLayout.h"
#include "ui/ListKeys.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

using namespace FormLayout;

namespace {
// The controls of the strip end at 1080 (60 + 1020, or 600 + 480 for the lower button), so the
// grid begins 75 units below them.
constexpr int StripHeight = 1155;
constexpr int CodeColumns = 6;
// Columns 0 and 1 hold the name and the number, so the codes take columns 2 to 7.
constexpr int FirstCode = 2;

// Without a focus policy the text takes the keyboard neither by Tab nor by a click, which leaves
// it to the grid and the buttons.
QPlainTextEdit* note(QWidget* parent, const QString& text) {
    auto* e = new QPlainTextEdit(text, parent);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}
} // namespace

MultiEventPanel::MultiEventPanel(QWidget* parent) : QWidget(parent) {
    WidgetColours::setBackColour(this, ScheduleColours::CellBack);
    closeAndCompileButton = button(this, QStringLiteral("Close and Compile"), 120, 60, 2280, 480,
                                   QStringLiteral("Close and Continue to Compile."));
    cancelButton = button(this, QStringLiteral("Cancel"), 120, 600, 2280, 480,
                          QStringLiteral("Cancels the operation."));
    hintText = note(this, QStringLiteral("Left click on an event to show all of the same."));
    place(hintText, 2520, 60, 3600, 1020);
    // The compile places the list's events in the scheduling list's order
    // with the others (the priorities lead), keeping each player apart.
    noteText = note(this, QStringLiteral("The players that are named below are in more than one "
                                         "event.\nThe events entered for each player is listed "
                                         "and consists of currently scheduled events only.\nThese "
                                         "events will be scheduled in the original order, no "
                                         "player in a time slot beside a match he plays or may "
                                         "still reach."));
    place(noteText, 6240, 60, 13335, 1020);
    grid = new QTableWidget(this);
    grid->setColumnCount(FirstCode + CodeColumns);
    // Blank labels are set because Qt would otherwise head the columns with their numbers.
    grid->setHorizontalHeaderLabels(QStringList(FirstCode + CodeColumns, QString()));
    grid->verticalHeader()->hide();
    // Tab leaves the list for its buttons, as from every control.
    grid->setTabKeyNavigation(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setToolTip(QStringLiteral("R = round robin, K = knock out, next 2 digits = event number, "
                                    "-1 ..... -8 = sheet number if round robin(0 if Ko), last 2 "
                                    "digits = scheduled position order."));
    grid->setColumnWidth(0, tw(3000));
    grid->setColumnWidth(1, tw(600));
    for (int c = FirstCode; c < FirstCode + CodeColumns; ++c)
        grid->setColumnWidth(c, tw(1750));
    connect(grid, &QTableWidget::cellClicked, this, &MultiEventPanel::onCellClicked);
    // The filter sees a key press before the table does and can keep it from the table's own
    // handling.
    grid->installEventFilter(this);
    // Over the grid while a compile waits on it; Escape cancels it.
    new OverlayPanel(this, {.cancel = OverlayPanel::clicks(cancelButton),
                            .first = [this] { return static_cast<QWidget*>(grid); }});
}

// The event type is tested before the cast, since only a key press may be treated as a QKeyEvent.
// Whatever is not a marking key on the grid goes on to the base class.
bool MultiEventPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != grid || event->type() != QEvent::KeyPress ||
        !ListKeys::clicks(static_cast<QKeyEvent*>(event)))
        return QWidget::eventFilter(watched, event);
    // The key marks as a click on the current code does.
    if (grid->currentRow() >= 0)
        onCellClicked(grid->currentRow(), grid->currentColumn());
    // The key is used up even when no cell is current, so the table does not act on it as well.
    return true;
}

// The current cell is set before the keyboard moves, so that a marking key works at once. After
// showRows there is at least the blank row, so even an empty list has a current cell.
void MultiEventPanel::takeKeyboard() {
    if (grid->rowCount() > 0)
        grid->setCurrentCell(0, FirstCode);
    OverlayPanel::of(this)->takeKeyboard(grid);
}

void MultiEventPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The grid keeps a height of at least 600 units: in a panel lower than 1155 + 600 = 1755 it
    // runs past the bottom edge instead of shrinking away.
    grid->setGeometry(0, tw(StripHeight), width(), std::max(height() - tw(StripHeight), tw(600)));
}

void MultiEventPanel::showRows(const std::vector<MultiEventPlayers::Row>& rows) {
    grid->clearContents();
    // Three players give four rows, the last of them blank.
    grid->setRowCount(static_cast<int>(rows.size()) + 1);
    auto cell = [&](int r, int c, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setBackground(Units::colourFromBgr(ScheduleColours::CellBack));
        // The table owns the item from here on and deletes it when the contents are cleared.
        grid->setItem(r, c, item);
    };
    // The bound includes the blank row. Filling every cell first is what lets the loop below use
    // the items without a test for null.
    for (int r = 0; r <= static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < FirstCode + CodeColumns; ++c)
            cell(r, c, QString());
    // Each row's codes are read at indexes 0 to 5, so a row must bring six entries, blank ones
    // included.
    for (size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        grid->item(row, 0)->setText(rows[r].name);
        grid->item(row, 1)->setText(QString::number(rows[r].number));
        for (int k = 0; k < CodeColumns; ++k)
            grid->item(row, FirstCode + k)->setText(rows[r].codes[static_cast<size_t>(k)]);
    }
}

// A cell outside the grid has no item and reads as an empty code.
QString MultiEventPanel::codeAt(int row, int column) const {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

bool MultiEventPanel::isMarked(int row, int column) const {
    const QTableWidgetItem* item = grid->item(row, column);
    // Both this test and the painting convert the same constant, so the colours compare equal for
    // a marked cell.
    return item && item->background().color() == Units::colourFromBgr(ScheduleColours::MultiMark);
}

// Each code cell is repainted in one pass, marked or plain, so the marks of the click before
// vanish without a step of their own. A click on the name or number column searches with an empty
// code.
void MultiEventPanel::onCellClicked(int row, int column) {
    const QString clicked = column >= FirstCode ? codeAt(row, column) : QString();
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = FirstCode; c < FirstCode + CodeColumns; ++c) {
            QTableWidgetItem* item = grid->item(r, c);
            if (!item)
                continue;
            const bool marked = MultiEventPlayers::sameEvent(clicked, item->text());
            item->setBackground(Units::colourFromBgr(marked ? ScheduleColours::MultiMark
                                                            : ScheduleColours::CellBack));
        }
}
