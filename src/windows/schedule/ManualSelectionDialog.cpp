#include "windows/schedule/ManualSelectionDialog.h"

#include "tournament/schedule/SelectionList.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"
#include "windows/schedule/ScheduleGrid.h"
#include "windows/schedule/ScheduleGridModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>

using namespace FormLayout;

namespace {
constexpr int WidthTwips = 4605;
constexpr int HeightTwips = 10575;
constexpr int CaptionTwips = 615;
constexpr qint64 ListDragColour = 0xFBAEFD;
} // namespace

ManualSelectionDialog::ManualSelectionDialog(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    WidgetColours::setBackColour(this, 0xFDFEF1);
    caption = new QLabel(this);
    caption->setAutoFillBackground(true);
    caption->setWordWrap(true);
    list = new ScheduleGrid(this);
    list->cells()->setSize(SelectionList::Rows + 1, SelectionList::Columns);
    const int column = (tw(WidthTwips) - tw(10)) / SelectionList::Columns - tw(5);
    for (int c = 0; c < SelectionList::Columns; ++c)
        list->setColumnWidth(c, column);
    list->horizontalHeader()->setDefaultSectionSize(column);
    list->viewport()->installEventFilter(this);
    list->installEventFilter(this);
    resize(panelWidth(), tw(HeightTwips));
    caption->raise();
    // Beside the grid, where the director works with both: it covers
    // nothing and holds nothing, and comes into sight as it shows.
    new OverlayPanel(this, {.covers = false, .holds = false, .inSight = true});
}

int ManualSelectionDialog::panelWidth() {
    // Room for the list's scroll bar beside its eight columns: the tab is
    // seldom high enough for its 32 rows.
    return tw(WidthTwips) + QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void ManualSelectionDialog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    caption->setGeometry(0, 0, width(), tw(CaptionTwips));
    const int top = tw(CaptionTwips) + tw(30);
    list->setGeometry(0, top, width() - tw(10), std::max(height() - top, 0));
}

bool ManualSelectionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list && event->type() == QEvent::KeyPress)
        return key(static_cast<QKeyEvent*>(event));
    if (watched != list->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        press(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        release(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonDblClick:
        // The release after a double-click places nothing.
        skipNextUp_ = true;
        return true;
    case QEvent::MouseMove: {
        // The current cell follows the pointer.
        const auto at = list->spotAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (at.row > 0 && at.column >= 0)
            list->setCurrentIndex(list->cells()->cellIndex(at.row, at.column));
        return false;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void ManualSelectionDialog::press(QMouseEvent* event) {
    const auto at = list->spotAt(event->position().toPoint());
    if (at.row <= 0 || at.column < 0)
        return;
    ScheduleGridModel* cells = list->cells();
    list->setCurrentIndex(cells->cellIndex(at.row, at.column));
    if (cells->text(at.row, at.column).isEmpty()) {
        skipNextUp_ = true;
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // A new pick while another is dragged takes its place.
    pickRow_ = at.row;
    pickColumn_ = at.column;
    ScheduleGridModel::CellStyle style = cells->style(at.row, at.column);
    pickBack_ = style.back;
    style.back = ListDragColour;
    cells->setStyle(at.row, at.column, style);
    list->viewport()->setCursor(Qt::DragMoveCursor);
    dragging_ = true;
}

void ManualSelectionDialog::release(QMouseEvent* event) {
    if (skipNextUp_) {
        skipNextUp_ = false;
        return;
    }
    if (!dragging_)
        return;
    dragging_ = false;
    list->viewport()->unsetCursor();
    ScheduleGridModel* cells = list->cells();
    ScheduleGridModel::CellStyle style = cells->style(pickRow_, pickColumn_);
    style.back = pickBack_;
    cells->setStyle(pickRow_, pickColumn_, style);
    // Released over the list itself, the press was a click: it picks, and
    // drops nothing on what the list may cover.
    const QPoint at = event->globalPosition().toPoint();
    if (rect().contains(mapFromGlobal(at)))
        return;
    emit dropped(pickRow_, pickColumn_, at);
}

bool ManualSelectionDialog::key(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // The current match, as a drop of it on the grid's current cell.
        const QModelIndex current = list->currentIndex();
        if (current.isValid())
            emit placeAsked(current.row() + 1, current.column());
        event->accept();
        return true;
    }
    case Qt::Key_Escape:
        event->accept();
        emit hideAsked();
        return true;
    default:
        return false;
    }
}

void ManualSelectionDialog::showCaption(const QString& text) {
    caption->setText(text);
}

ScheduleGridModel* ManualSelectionDialog::cells() const {
    return list->cells();
}
