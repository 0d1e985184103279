#pragma once

#include "shell/WinId.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

class App;
class QFrame;
class QPushButton;
class QShortcut;
class QKeySequence;
class Windows;

// The bar of eight buttons of every main window, with the red line under
// the button of the window in front. A button of a window the program does
// not have is shown disabled. Buttons and lines are indexed as the windows
// they open (WinId), the help button last. The buttons take the keyboard by
// Tab alone. A press of the window's own button does nothing where the
// window says so (setOwnButton), whatever is open in it; a press of any
// other but HELP first closes the panels that hold its window as Escape
// closes them, or is refused, told why, while one holds what the director
// typed (OverlayPanel::closeForBar): no window is left behind an open panel.
//
// The bar belongs to its window wherever it stands: made on the window's
// top edge, it is laid in the frame's strip above the window's page while
// the window stands in the frame (WindowStack), so that it stays in sight
// whatever the page's scroll. It takes the width it is given: the design's
// places where the width holds them, else its buttons share the width, each
// wide enough for its caption, in as many rows as that takes.
class NavBar : public QWidget {
    Q_OBJECT
public:
    // A bar of `window`, made on its top edge.
    explicit NavBar(const Windows& windows, QWidget* window = nullptr);
    ~NavBar() override;

    static constexpr int HelpButton = 7;

    std::array<QPushButton*, 8> buttons{};
    std::array<QFrame*, 8> lines{};

    QPushButton* button(WinId id) const { return buttons[static_cast<size_t>(id)]; }

    // What a press of the window's own button does: the window's own
    // handler runs (it shows the window again, or builds it anew), or
    // nothing at all, an open panel left as it is.
    enum class OwnButton { Acts, DoesNothing };
    void setOwnButton(WinId own, OwnButton press);

    // A shortcut of the window's (the player window's function keys) that
    // acts on the bar's buttons too: made on the bar, acting while the bar
    // stands outside the window; on the window's edge the window's own
    // acts there.
    QShortcut* addWindowShortcut(const QKeySequence& key);

    // Hides every line, then shows the one under the button.
    void showLine(int index);
    // The window's own controls take the bar's place (the courts window's
    // layout being edited): the buttons and lines hide, and in the frame
    // the window's top edge shows where the bar stood; given back, the bar
    // shows as it was.
    void giveWay(bool away);
    bool givesWay() const { return givingWay_; }
    // Every button gets `others`, the button `index` gets `current`.
    void colour(int index, qint64 current, qint64 others);

    // The window the bar belongs to, wherever the bar stands.
    QWidget* owner() const { return owner_; }
    // The bar of the window, wherever it stands; null when it has none.
    static NavBar* of(const QWidget* window);
    // The bar the widget is on; null when it is on none.
    static NavBar* holding(QWidget* w);

    // Height of the bar with its lines, in twips, and its designed width.
    static constexpr int HeightTwips = 480;
    static constexpr int WidthTwips = 20145;
    // The band the bar stands in on the window's top edge, in pixels, which
    // the frame keeps out of sight while the bar stands in its strip: the
    // bar's height, or less where the window sets a control just under the
    // buttons (setBandTwips).
    int band() const;
    void setBandTwips(int twips) { bandTwips_ = twips; }
    // The bar's height at a width: one row of the design's height for each
    // row its buttons take there.
    int heightForWidth(int width) const override;

signals:
    void pressed(int index);
    // The bar gave way to the window's own controls, or came back.
    void wayGiven();

protected:
    // Standing outside its window, the bar is greyed with it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The shortcuts the window gave the bar follow where it stands.
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Tab and Shift+Tab from the bar go on as from the window's own controls
    // (OverlayPanel::tab), to the next stop in line.
    bool focusNextPrevChild(bool next) override;
    // Enter, as Space, presses the button that has the keyboard; any other
    // key goes on to the window, as from its own controls.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A press; the window's open panels are closed first (but for HELP), or
    // refuse it.
    void onButtonClicked(int index);
    // Colours the button through its style sheet.
    void setButtonColour(size_t i, qint64 colour);
    // The buttons' places at a width: left, top and width of each, in
    // pixels, indexed as the buttons.
    struct Place {
        int left = 0, top = 0, width = 0;
    };
    std::array<Place, 8> placesAt(int width, int* rows = nullptr) const;
    void layOutButtons();

    QPointer<QWidget> owner_;
    int own_ = -1;
    int bandTwips_ = HeightTwips;
    int lineShown_ = -1;
    bool givingWay_ = false;
    OwnButton ownPress_ = OwnButton::Acts;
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
