/*
 * Lays out the automatic schedule tab's controls around the grid of its base class and makes the
 * multi-event panel on first use. The panel covers the grid exactly and follows it on resizing.
 * Clicks on its two buttons are passed on as the tab's own signals, so a listener can connect to
 * the tab before the panel exists.
 */
#include "windows/schedule/AutoScheduleTab.h"

#include "ui/FormLayout.h"
#include "ui/TabStops.h"
#include "ui/WidgetColours.h"
#include "windows/schedule/MultiEventPanel.h"
#include "windows/schedule/ScheduleGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace FormLayout;

AutoScheduleTab::AutoScheduleTab(QWidget* parent) : ScheduleGridTab(parent) {
    compileButton =
        button(this, QStringLiteral("COMPILE"), 120, 60, 1500, 375,
               QStringLiteral("Left mouse click to set up the schedule from the selected events."));
    rrGapBox = new QCheckBox(QStringLiteral("1 Match Gap R-R"), this);
    place(rrGapBox, 1800, 90, 2160, 315);
    koGapBox = new QCheckBox(QStringLiteral("1 Match Gap K-O"), this);
    place(koGapBox, 4020, 90, 2160, 315);
    separateBox = new QCheckBox(QStringLiteral("Separate Players in more than 1 event"), this);
    separateBox->setToolTip(QStringLiteral("Separate players that are in more than 1 event."));
    place(separateBox, 6240, 90, 3900, 315);
    multiEventBox = new QCheckBox(QStringLiteral("List Players in Multi Events Only"), this);
    multiEventBox->setToolTip(
        QStringLiteral("For selecting to show players in multible events only."));
    place(multiEventBox, 10200, 90, 3540, 315);
    // Under "Select Schedule", clear of the legend of played matches and
    // beside the saved-schedules panel, which opens below the bar at the
    // right.
    printButton = button(this, QStringLiteral("PRINT"), 18990, 480, 810, 375);
    selectScheduleButton =
        button(this, QStringLiteral("Select Schedule"), 18120, 60, 1680, 375,
               QStringLiteral("Open the box to open, save and delete schedules."));
    scheduleName = new QLabel(this);
    scheduleName->setAutoFillBackground(true);
    scheduleName->setAlignment(Qt::AlignCenter);
    place(scheduleName, 13860, 510, 5010, 315);
    progress = new QProgressBar(this);
    // A range of 0 to 1 gives an empty bar at rest; with both ends at 0 Qt would show a busy
    // indicator instead.
    progress->setRange(0, 1);
    progress->setValue(0);
    progress->setTextVisible(false);
    place(progress, 13860, 120, 4140, 255);
    progress->hide();
    TabStops::followScreen(this);
}

// Returns the one panel, made at the first call and hidden until a caller shows it. The tab is its
// parent and deletes it. To ask whether it exists without making it, use hasMultiEventPanel.
MultiEventPanel* AutoScheduleTab::multiEventPanel() {
    if (!multiEventPanel_) {
        // Over the grid while a compile waits on it.
        multiEventPanel_ = new MultiEventPanel(this);
        multiEventPanel_->hide();
        multiEventPanel_->setGeometry(grid->geometry());
        connect(multiEventPanel_->closeAndCompileButton, &QPushButton::clicked, this,
                &AutoScheduleTab::closeAndCompileClicked);
        connect(multiEventPanel_->cancelButton, &QPushButton::clicked, this,
                &AutoScheduleTab::cancelCompileClicked);
        // Tab takes it in turn where it stands, over the grid.
        TabStops::comeBefore(grid, multiEventPanel_);
    }
    return multiEventPanel_;
}

void AutoScheduleTab::resizeEvent(QResizeEvent* event) {
    // The base class goes first, so that the grid's geometry is read below after the base has
    // dealt with the new size.
    ScheduleGridTab::resizeEvent(event);
    // The member is tested directly, since calling multiEventPanel() would make the panel at the
    // first resize.
    if (multiEventPanel_)
        multiEventPanel_->setGeometry(grid->geometry());
}

void AutoScheduleTab::showScheduleName(const QString& text, qint64 back, qint64 fore) {
    scheduleName->setText(text);
    WidgetColours::setColours(scheduleName, back, fore);
}
