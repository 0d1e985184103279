#include "windows/players/ClearingPanel.h"

#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace FormLayout;

ClearingPanel::ClearingPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(this, 0x00C0FFFF);
    place(this, 1200, 1800, 11400, 4200);
    const QString captions[] = {"Clear Checked In", "Clear All", "Clear Courts", "Exit"};
    QPushButton** buttons[] = {&clearCheckedInButton, &clearAllButton, &clearCourtsButton,
                               &exitButton};
    QLabel** texts[] = {&clearCheckedInText, &clearAllText, &clearCourtsText, &exitText};
    for (int k = 0; k < 4; ++k) {
        *buttons[k] = button(this, captions[k], 240, 240 + 960 * k, 1800, 480);
        QLabel* text = new QLabel(this);
        text->setWordWrap(true);
        place(text, 2160, 240 + 960 * k, 9000, 720);
        *texts[k] = text;
    }
    clearPlayingNowBox = new QCheckBox(QStringLiteral("Clear playing now"), this);
    place(clearPlayingNowBox, 2160, 3720, 3000, 315);
    clearPlayingNextBox = new QCheckBox(QStringLiteral("Clear playing next"), this);
    place(clearPlayingNextBox, 5400, 3720, 3000, 315);
    hide();
}

void ClearingPanel::reset() {
    hide();
    clearCheckedInText->setText(
        QStringLiteral("Clears all players to not checked in and clears match played times "
                       "and leaves any player\nplaying or playing next as is and sets them to "
                       "checked in"));
    clearAllText->setText(
        QStringLiteral("Clears all players to not checked in && clears all players match "
                       "times && clears any\nsheduled matches. Prints current sheduled "
                       "matches and players checked in first."));
    clearCourtsText->setText(
        QStringLiteral("Clears && resets a match playing and/or sheduled to play next on a "
                       "court."));
    exitText->setText(QStringLiteral("Exits without doing anything."));
    clearPlayingNowBox->setChecked(true);
    clearPlayingNextBox->setChecked(true);
    raise();
}
