#pragma once

#include "shell/WinId.h"

#include <QWidget>
#include <array>

class App;
class QFrame;
class QPushButton;
class Windows;

// The bar of eight buttons along the top of every main window, with the red
// line under the button of the window in front. A button of a window the
// program does not have is shown disabled. Buttons and lines are indexed as
// the windows they open (WinId), the help button last. The buttons take the
// keyboard by Tab alone. A press of any but HELP first closes the panels
// that hold its window as Escape closes them, or is refused, told why, while
// one holds what the director typed (OverlayPanel::closeForBar): no window
// is left behind an open panel.
class NavBar : public QWidget {
    Q_OBJECT
public:
    NavBar(const Windows& windows, QWidget* parent = nullptr);

    static constexpr int HelpButton = 7;

    std::array<QPushButton*, 8> buttons{};
    std::array<QFrame*, 8> lines{};

    QPushButton* button(WinId id) const { return buttons[static_cast<size_t>(id)]; }

    // Hides every line, then shows the one under the button.
    void showLine(int index);
    // Every button gets `others`, the button `index` gets `current`.
    void colour(int index, qint64 current, qint64 others);

    // The bar the widget is on; null when it is on none.
    static NavBar* holding(QWidget* w);

    // Height of the bar with its lines, in twips.
    static constexpr int HeightTwips = 480;

signals:
    void pressed(int index);

private:
    // A press; the window's open panels are closed first (but for HELP), or
    // refuse it.
    void onButtonClicked(int index);
    // Colours the button through its style sheet.
    void setButtonColour(size_t i, qint64 colour);

    // The buttons whose style sheet has been set again once polished, and
    // which letter in the application's font since.
    std::array<bool, 8> restyled_{};
};

// What a press of a bar button does once the window's own checks have
// passed: it closes the courts layout (rebuilt whenever it is next opened)
// and brings up the chosen window, or the help.
namespace Navigation {
void act(App& app, WinId from, int index);
}
