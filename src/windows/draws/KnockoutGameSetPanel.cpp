/*
 * Shows an event's titles above the knock-out game-set boxes and leaves numbers, captions and
 * storing to GameSetBoxes. showPanel fills the titles first and then the boxes; callRuleText
 * passes through to the boxes and so reflects what they show at that moment.
 */
#include "windows/draws/KnockoutGameSetPanel.h"

#include "shell/App.h"
#include "tournament/draws/KoSheetFill.h"
#include "ui/FormLayout.h"
#include "ui/TextFit.h"
#include "ui/WidgetColours.h"
#include "windows/draws/GameSetBoxes.h"

#include <QLabel>

using namespace FormLayout;

KnockoutGameSetPanel::KnockoutGameSetPanel(App& app, std::function<int()> shownEvent,
                                           QWidget* parent)
    : QFrame(parent) {
    setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(this, 0x00FDFEF1);
    place(this, 0, 0, WidthTwips, HeightTwips);
    eventTitle = label(this, QStringLiteral("Event 1  Sheet 1"), 120, 90, WidthTwips - 240);
    eventTitle->setStyleSheet(QStringLiteral("color: #ff0000;"));
    eventName = label(this, QStringLiteral("Mens Open Singles"), 120, 390, WidthTwips - 240);
    // Taken from the labels, so that the title getters agree with the screen before the first
    // showPanel.
    title_ = eventTitle->text();
    name_ = eventName->text();
    gameSet = new GameSetBoxes(app, GameSetBoxes::KnockoutDraw, std::move(shownEvent), this);
}

QString KnockoutGameSetPanel::eventTitleText() const {
    return title_;
}

QString KnockoutGameSetPanel::eventNameText() const {
    return name_;
}

QString KnockoutGameSetPanel::callRuleText(const QVariant& format) const {
    return gameSet->callRuleText(format);
}

void KnockoutGameSetPanel::showPanel(const KoGameSetPanel& panel) {
    // Kept apart from the labels, so that what the getters return does not depend on how
    // showFitted sets the text.
    title_ = panel.eventTitle;
    name_ = panel.eventName;
    TextFit::showFitted(eventTitle, title_);
    TextFit::showFitted(eventName, name_);
    if (panel.games)
        gameSet->showGames(*panel.games);
    // Shown even when no games are given, so the set's kind follows the panel while the number
    // stays.
    gameSet->showCaption(panel.caption);
}
