/*
 * Lays out the summary of the shown event: two captions, two buttons and a progress bar. It
 * connects none of them, so the owner wires the buttons and drives the bar through the public
 * pointers. On a change of event showSummary comes first, as it wipes the old count, and
 * showMatchesToPlay follows once the new count is known.
 */
#include "windows/draws/EventSummaryPanel.h"

#include "shell/App.h"
#include "tournament/draws/ToPlayCounts.h"
#include "ui/FormLayout.h"
#include "ui/TextFit.h"
#include "ui/WidgetColours.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace FormLayout;

EventSummaryPanel::EventSummaryPanel(App& app, QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(this, app.shared.panelColour);
    place(this, 8220, 480, 3075, 1275);

    eventCaption = new QLabel(QStringLiteral("Event No. "), this);
    eventCaption->setStyleSheet(QStringLiteral("color: #0000ff; font-weight: bold;"));
    eventCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(eventCaption, 120, 30, 2835, 480);

    allEventsButton = button(this, QStringLiteral("All Events"), 120, 540, 1335, 330);
    setupDrawButton = button(this, QStringLiteral("Setup Draw"), 1560, 540, 1395, 330,
                             QStringLiteral("Press to setup the currently displayed draw."));

    matchesToPlayLabel = new QLabel(QStringLiteral("Total Matches to Play ="), this);
    matchesToPlayLabel->setStyleSheet(QStringLiteral("color: #0000ff;"));
    place(matchesToPlayLabel, 120, 900, 2835, 210);

    boardProgress = new QProgressBar(this);
    boardProgress->setTextVisible(false);
    place(boardProgress, 120, 1125, 2835, 105);
    // Hidden from the start; whoever runs the bar must show it.
    boardProgress->hide();
}

// Event 12 named "Mixed Open" gives "Event No. 12" above "Mixed Open"; for 0 or less the name is
// ignored.
void EventSummaryPanel::showSummary(int event, const QString& name) {
    // Whole in its box, the name made smaller where it must be.
    TextFit::showFitted(eventCaption, event > 0
                                          ? QStringLiteral("Event No. ") + QString::number(event) +
                                                QLatin1Char('\n') + name
                                          : QStringLiteral("Event No. "));
    // Without this the previous event's count would stand under the new event's name.
    matchesToPlayLabel->setText(QStringLiteral("Total Matches to Play ="));
}

void EventSummaryPanel::showMatchesToPlay(int matches) {
    matchesToPlayLabel->setText(totalToPlayCaption(matches));
}
