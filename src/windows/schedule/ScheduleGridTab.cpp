/*
 * Builds the controls a schedule tab shares and keeps the grid filling the room below them. A
 * resize, a newly held side panel and that panel's showing or hiding all end in layOutGrid, which
 * works from the sizes of the moment. The public methods only change what is displayed; the owner
 * connects the signals and decides the texts.
 */
#include "windows/schedule/ScheduleGridTab.h"

#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"
#include "windows/schedule/ScheduleGrid.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

using namespace FormLayout;

namespace {
constexpr int GridTop = 900;
const QString HidePlayed = QStringLiteral("Hide Played");
const QString ShowPlayed = QStringLiteral("Show Played");
} // namespace

ScheduleGridTab::ScheduleGridTab(QWidget* parent) : QWidget(parent) {
    highlightList = combo(this, 120, 510, 3900);
    multiHighlightList = combo(this, 120, 510, 3900);
    // Both lists occupy the same rectangle, so one starts hidden, as after
    // showMultiEventList(false).
    multiHighlightList->hide();
    // Wide enough for the widest count ("223 of 224 MATCHES") and for a
    // player in six events ("In Events : 34, 35, 36, 37, 38, 40").
    countLabel = label(this, QString(), 4140, 510, 2520);
    playerEventsLabel = label(this, QString(), 6780, 510, 3900);
    WidgetColours::setColours(playerEventsLabel, 0xFFFFFF, 0x008000);
    playedButton = button(this, HidePlayed, 10800, 480, 1380, 375,
                          QStringLiteral("Show or hide the matches already played."));
    playedLegend = label(this, QStringLiteral("p Means Played"), 12300, 510, 1500);
    grid = new ScheduleGrid(this);
    place(grid, 120, GridTop, 19560, 7800);
}

void ScheduleGridTab::showMultiEventList(bool multi) {
    multiHighlightList->setVisible(multi);
    highlightList->setVisible(!multi);
    (multi ? multiHighlightList : highlightList)->raise();
}

void ScheduleGridTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutGrid();
}

void ScheduleGridTab::holdBesideGrid(QWidget* panel, QWidget* keys) {
    besideGrid_ = panel;
    panel->installEventFilter(this);
    QWidget::setTabOrder(grid, keys);
    layOutGrid();
}

bool ScheduleGridTab::eventFilter(QObject* watched, QEvent* event) {
    // These events report the panel's own show or hide, which is also the state isHidden() gives
    // layOutGrid.
    if (watched == besideGrid_ &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        layOutGrid();
    // Passing the event on lets the panel still handle it.
    return QWidget::eventFilter(watched, event);
}

void ScheduleGridTab::layOutGrid() {
    const int height = std::max(this->height() - tw(GridTop) - tw(120), tw(1000));
    int width = std::max(this->width() - tw(240), tw(2000));
    // isHidden() rather than !isVisible(): a panel on a tab page that is behind still keeps its
    // room.
    if (besideGrid_ && !besideGrid_->isHidden()) {
        const int panel = besideGrid_->width();
        // The panel keeps its width and the grid gives way: 1000 pixels of room and a 300-pixel
        // panel leave 700 less the gap. At the minimum width the grid stops shrinking and the
        // panel moves right instead.
        width = std::max(width - panel - tw(60), tw(2000));
        besideGrid_->setGeometry(tw(120) + width + tw(60), tw(GridTop), panel, height);
    }
    grid->setGeometry(tw(120), tw(GridTop), width, height);
}

DropCombo* ScheduleGridTab::highlightListFor(bool multi) const {
    return multi ? multiHighlightList : highlightList;
}

void ScheduleGridTab::showHighlightInfo(const QString& count, const QString& playerEvents) {
    countLabel->setText(count);
    playerEventsLabel->setText(playerEvents);
}

void ScheduleGridTab::showPlayedCaption(bool playedShown) {
    playedButton->setText(playedShown ? HidePlayed : ShowPlayed);
}
