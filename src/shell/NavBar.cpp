#include "shell/NavBar.h"

#include "shell/App.h"
#include "shell/Help.h"
#include "shell/Windows.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"

#include <QFrame>
#include <QPushButton>

using FormLayout::place;

namespace {
struct ButtonDesign {
    int index;
    const char* caption;
    int left;
};
// In the order they stand on the bar, left to right.
constexpr ButtonDesign kButtons[] = {
    {0, "Player && Entry", 0},
    {2, "Draws   Results", 2640},
    {6, "Schedule Matches", 5280},
    {1, "Player && Event Reports", 7920},
    {3, "Times && Match Reports", 10560},
    {4, "Courts Layout", 13200},
    {5, "Setup", 15840},
    {7, "HELP", 18480},
};
} // namespace

NavBar::NavBar(const Windows& windows, QWidget* parent) : QWidget(parent) {
    place(this, 0, 0, 20145, HeightTwips);
    for (const ButtonDesign& d : kButtons) {
        const int width = d.index == HelpButton ? 1665 : 2640;
        auto* b = new QPushButton(QString::fromLatin1(d.caption), this);
        place(b, d.left, 0, width, 375);
        // Tab and Shift+Tab reach the bar, a click does not, so that Enter
        // or Space typed for the window's own controls never changes window.
        b->setFocusPolicy(Qt::TabFocus);
        b->setEnabled(d.index == HelpButton || windows.has(static_cast<WinId>(d.index)));
        const int index = d.index;
        connect(b, &QPushButton::clicked, this, [this, index] { onButtonClicked(index); });
        buttons[static_cast<size_t>(d.index)] = b;

        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
        WidgetColours::setBackColour(line, 0x000000FF);
        place(line, d.left, 420, width, 45);
        line->hide();
        lines[static_cast<size_t>(d.index)] = line;
    }
}

void NavBar::onButtonClicked(int index) {
    // No window is left behind an open panel: a button but HELP closes each
    // panel that holds the window as Escape closes it, or is refused, with a
    // box that says why, by one that holds what the director typed.
    if (index != HelpButton && !OverlayPanel::closeForBar(OverlayPanel::windowOf(this)))
        return;
    emit pressed(index);
}

NavBar* NavBar::holding(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* bar = qobject_cast<NavBar*>(w))
            return bar;
    return nullptr;
}

void NavBar::showLine(int index) {
    for (QFrame* l : lines)
        l->hide();
    lines[static_cast<size_t>(index)]->show();
}

void NavBar::colour(int index, qint64 current, qint64 others) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool own = static_cast<int>(i) == index;
        QPushButton* b = buttons[i];
        // A button in its colour already is left alone while setting it
        // again would change nothing: before it is polished, or once its
        // lettering has been reset (setButtonColour).
        if (WidgetColours::backColour(b) == (own ? current : others) &&
            (restyled_[i] || !b->testAttribute(Qt::WA_WState_Polished)))
            continue;
        setButtonColour(i, others);
        if (own)
            setButtonColour(i, current);
    }
}

void NavBar::setButtonColour(size_t i, qint64 colour) {
    QPushButton* b = buttons[i];
    // Qt re-polishes a polished button whose style sheet is set again, and
    // the button then letters in the application's font instead of its
    // window's; a style sheet set again after that leaves the lettering
    // as it is.
    if (WidgetColours::backColour(b) != -1 && b->testAttribute(Qt::WA_WState_Polished))
        restyled_[i] = true;
    WidgetColours::setBackColour(b, colour);
}

namespace Navigation {

void act(App& app, WinId from, int index) {
    Windows& windows = app.windows();
    // The courts window goes out of sight at every press; it is kept, and
    // shown again with its boxes brought up to date while its layout stands.
    windows.park(WinId::Courts);
    if (index == NavBar::HelpButton)
        openHelp(app);
    else
        windows.enter(static_cast<WinId>(index), from);
}

} // namespace Navigation
