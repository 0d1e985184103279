#include "windows/schedule/AutoScheduleTab.h"

#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"
#include "windows/schedule/ScheduleGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace FormLayout;

namespace {
constexpr int GridTop = 900;
const QString kMultiTip = QStringLiteral("For selecting to show players in multible events only.");
} // namespace

AutoScheduleTab::AutoScheduleTab(QWidget* parent) : QWidget(parent) {
    compileButton = button(this, QStringLiteral("COMPILE"), 120, 60, 1500, 375);
    rrGapBox = new QCheckBox(QStringLiteral("1 Match Gap R-R"), this);
    place(rrGapBox, 1800, 90, 2160, 315);
    koGapBox = new QCheckBox(QStringLiteral("1 Match Gap K-O"), this);
    place(koGapBox, 4020, 90, 2160, 315);
    separateBox = new QCheckBox(QStringLiteral("Separate Players in more than 1 event"), this);
    separateBox->setToolTip(QStringLiteral("Separate players that are in more than 1 event."));
    place(separateBox, 6240, 90, 3900, 315);
    multiEventBox = new QCheckBox(QStringLiteral("List Players in Multi Events Only"), this);
    multiEventBox->setToolTip(kMultiTip);
    place(multiEventBox, 10200, 90, 3540, 315);
    // Beside the saved-schedules panel, which opens below the bar at the
    // right.
    selectScheduleButton =
        button(this, QStringLiteral("Select Schedule"), 18120, 60, 1680, 375,
               QStringLiteral("Open the box to open, save and delete schedules."));

    highlightList = combo(this, 120, 510, 4200);
    multiHighlightList = combo(this, 120, 510, 4200);
    multiHighlightList->hide();
    highlightInfo = label(this, QString(), 4440, 510, 4200);
    multiHighlightInfo = label(this, QString(), 8760, 510, 4200);
    scheduleName = new QLabel(this);
    scheduleName->setAutoFillBackground(true);
    scheduleName->setAlignment(Qt::AlignCenter);
    place(scheduleName, 13860, 510, 5940, 315);

    grid = new ScheduleGrid(this);
    place(grid, 120, GridTop, 19560, 7800);
}

void AutoScheduleTab::showMultiEventList(bool multi) {
    multiHighlightList->setVisible(multi);
    highlightList->setVisible(!multi);
    (multi ? multiHighlightList : highlightList)->raise();
}

void AutoScheduleTab::showScheduleName(const QString& text, qint64 back, qint64 fore) {
    scheduleName->setText(text);
    WidgetColours::setColours(scheduleName, back, fore);
}

void AutoScheduleTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    grid->setGeometry(tw(120), tw(GridTop), std::max(width() - tw(240), tw(2000)),
                      std::max(height() - tw(GridTop) - tw(120), tw(1000)));
}
