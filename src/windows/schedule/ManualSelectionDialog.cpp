#include "windows/schedule/ManualSelectionDialog.h"

#include "tournament/schedule/SelectionList.h"
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"
#include "windows/schedule/ScheduleGrid.h"
#include "windows/schedule/ScheduleGridModel.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

using namespace FormLayout;

namespace {
constexpr int WidthTwips = 4605;
constexpr int HeightTwips = 10575;
constexpr int CaptionTwips = 615;
constexpr qint64 ListDragColour = 0xFBAEFD;
} // namespace

ManualSelectionDialog::ManualSelectionDialog(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setWindowTitle(QStringLiteral("Manual Selection"));
    // Shown beside the schedule it serves, it leaves the keyboard there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    WidgetColours::setBackColour(this, 0xFDFEF1);
    caption = new QLabel(this);
    caption->setAutoFillBackground(true);
    caption->setWordWrap(true);
    list = new ScheduleGrid(this);
    fitHeight(tw(HeightTwips));
    list->cells()->setSize(SelectionList::Rows + 1, SelectionList::Columns);
    const int column = (width() - tw(10)) / SelectionList::Columns - tw(5);
    for (int c = 0; c < SelectionList::Columns; ++c)
        list->setColumnWidth(c, column);
    list->horizontalHeader()->setDefaultSectionSize(column);
    list->viewport()->installEventFilter(this);
    caption->raise();
}

void ManualSelectionDialog::fitHeight(int height) {
    setFixedSize(tw(WidthTwips), height);
    caption->setGeometry(0, 0, width(), tw(CaptionTwips));
    const int top = tw(CaptionTwips) + tw(30);
    list->setGeometry(0, top, width() - tw(10), height - top);
}

void ManualSelectionDialog::placeBeside(const QRect& frame, const QRect& grid) {
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        move(frame.left() - frameGeometry().width(), frame.top());
        return;
    }
    const QRect room = screen->availableGeometry();
    fitHeight(tw(HeightTwips));
    // The window's frame around its contents.
    const QSize edges = frameGeometry().size() - size();
    QSize whole = frameGeometry().size();
    QPoint at(frame.left() - whole.width(), frame.top());
    // Beside the frame, left of it, else right of it, where the screen has
    // room; else over the right end of the grid's part on the screen, level
    // with its top: the tabs, the tab's controls and the grid's time slots
    // stay in sight, and the list is no taller than the room under the
    // grid's top.
    if (at.x() < room.left()) {
        at.setX(frame.right() + 1);
        if (at.x() + whole.width() - 1 > room.right()) {
            const QRect shown = grid & room;
            const int below = room.bottom() + 1 - grid.top();
            if (below < whole.height() && below - edges.height() >= tw(CaptionTwips) * 4) {
                fitHeight(below - edges.height());
                whole = frameGeometry().size();
            }
            at = QPoint(shown.right() + 1 - whole.width(), grid.top());
        }
    }
    // Kept whole on the screen that shows the frame.
    at.setX(
        std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - whole.width())));
    at.setY(
        std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - whole.height())));
    move(at);
}

bool ManualSelectionDialog::eventFilter(QObject* watched, QEvent* event) {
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
    if (frameGeometry().contains(at))
        return;
    emit dropped(pickRow_, pickColumn_, at);
}

void ManualSelectionDialog::showCaption(const QString& text) {
    caption->setText(text);
}

ScheduleGridModel* ManualSelectionDialog::cells() const {
    return list->cells();
}
