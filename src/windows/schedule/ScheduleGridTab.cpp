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
    highlightList = combo(this, 120, 510, 4200);
    multiHighlightList = combo(this, 120, 510, 4200);
    multiHighlightList->hide();
    countLabel = label(this, QString(), 4440, 510, 1800);
    playerEventsLabel = label(this, QString(), 6360, 510, 4200);
    WidgetColours::setColours(playerEventsLabel, 0xFFFFFF, 0x008000);
    playedButton = button(this, HidePlayed, 10680, 480, 1500, 375,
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
    grid->setGeometry(tw(120), tw(GridTop), std::max(width() - tw(240), tw(2000)),
                      std::max(height() - tw(GridTop) - tw(120), tw(1000)));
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
