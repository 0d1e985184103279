#include "shell/NavBar.h"

#include "platform/FormLayout.h"
#include "platform/WidgetColours.h"
#include "setup/Setup.h"
#include "shell/App.h"
#include "shell/Help.h"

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

NavBar::NavBar(QWidget* parent) : QWidget(parent) {
    place(this, 0, 0, 20145, HeightTwips);
    for (const ButtonDesign& d : kButtons) {
        const int width = d.index == 7 ? 1665 : 2640;
        auto* b = new QPushButton(QString::fromLatin1(d.caption), this);
        place(b, d.left, 0, width, 375);
        b->setEnabled(d.index == 7 || Windows::isBuilt(static_cast<WinId>(d.index)));
        const int index = d.index;
        connect(b, &QPushButton::clicked, this, [this, index] { emit pressed(index); });
        Command1[static_cast<size_t>(d.index)] = b;

        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
        WidgetColours::setBackColour(line, 0x000000FF);
        place(line, d.left, 420, width, 45);
        line->hide();
        L1[static_cast<size_t>(d.index)] = line;
    }
}

void NavBar::showLine(int index) {
    for (QFrame* l : L1)
        l->hide();
    L1[static_cast<size_t>(index)]->show();
}

void NavBar::colour(int index, qint64 current, qint64 others) {
    for (QPushButton* b : Command1)
        WidgetColours::setBackColour(b, others);
    WidgetColours::setBackColour(Command1[static_cast<size_t>(index)], current);
}

namespace Navigation {

void act(App& app, WinId from, int index) {
    Windows& windows = app.windows();
    windows.unload(WinId::Courts);
    switch (index) {
    case 0:
        if (from != WinId::Player) {
            app.g.CurPlayerPos = app.g.PosPlayers;
            windows.show(WinId::Player, true);
        }
        break;
    case 5:
        windows.show(WinId::Setup, true);
        // Shows the database's current values.
        if (from != WinId::Setup)
            windows.setup()->Form_Load();
        break;
    case 7:
        DisHelp(app);
        break;
    default:
        // The lists, draws, times, courts and schedule windows.
        windows.show(static_cast<WinId>(index), true);
        break;
    }
}

} // namespace Navigation
