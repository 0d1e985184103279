#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

// A panel laid over the controls of a window (a question, a list, a
// preview, a round-robin sheet in front of another) and all it does to the
// keyboard, Tab, Escape and the bar. Made as the panel's companion (a child
// of it, found by of()), with these options:
//
// - covers: while the panel shows, a control of its window that it hides
//   from sight wholly is no stop of Tab (a press still reaches what shows of
//   a control); a control of which any part shows is one, but a box typed
//   into, which must show its middle, where what is typed stands.
// - holds: while the panel is open in sight it holds its window: no press or
//   key beside it acts but on what it is worked beside (InputGate); it opens
//   in front of every other panel of the window (another holding panel
//   goes under it until it closes; a panel the director works beside, which
//   holds nothing, gives way to it as Escape would put it away), it takes the keyboard as it opens
//   (on `first`, else on its first control) from the control the director works in, Tab and
//   Shift+Tab go round its controls alone, and a bar button pressed meanwhile closes it as Escape
//   does, or is refused while it holds what the director typed (closeForBar).
// - inSight: opening, the panel comes into sight (as every holding panel
//   does), its top-left corner and its buttons first.
// - cancel: Escape, pressed anywhere in the window while the panel shows and
//   left unused by the control that has the keyboard (an open drop-down list
//   keeps it), runs the cancel; a cancel that returns false leaves the key to
//   the window. Of two such panels shown, the one shown last answers first.
//
// Every panel gives the keyboard back as it hides, when it has it: to the
// control it was taken from, else to `back`.
//
// Tab is decided where Qt decides it, in the window's focusNextPrevChild
// (ChildWindow's asks tab()), from what shows when the key is pressed: no
// control's focus policy is changed.
class OverlayPanel : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool covers = true;
        bool holds = true;
        // Escape (and the bar's closing): true when it used the key.
        std::function<bool()> cancel{};
        // Where a holding panel takes the keyboard as it opens; its first
        // control when null or unable to take it.
        std::function<QWidget*()> first{};
        // Where the keyboard goes back when the control it came from cannot
        // take it now.
        std::function<QWidget*()> back{};
        // Asked by the bar of a holding panel: true when closing it would
        // lose what the director typed, having told why; the press is then
        // refused. Null for a panel that holds nothing of the kind.
        std::function<bool()> refusesBar{};
        // What the director works beside a holding panel while it holds its
        // window (the button that opened it, which closes it or shows it
        // anew; the list of events a grid of single events fills): those
        // and what they hold still answer the pointer and the keys. Tab
        // stays among the panel's own controls.
        std::function<std::vector<QWidget*>()> beside{};
        // Opening, the panel comes into sight where its window scrolls (a
        // panel that holds its window always does): for a panel the
        // director opens to work beside.
        bool inSight = false;
    };

    OverlayPanel(QWidget* panel, Options options);
    ~OverlayPanel() override;
    OverlayPanel(const OverlayPanel&) = delete;
    OverlayPanel& operator=(const OverlayPanel&) = delete;

    // The companion of the panel; null for a widget that is none.
    static OverlayPanel* of(const QWidget* panel);
    // A cancel that clicks the button, while it can be clicked.
    static std::function<bool()> clicks(QAbstractButton* button);

    QWidget* panel() const { return panel_; }
    const Options& options() const { return options_; }
    // Shown (not hidden by the program), in sight or not.
    bool isOpen() const { return open_; }

    // Notes the control the director works in outside the panel, in its
    // window, and gives the keyboard to `first` or, when that cannot take
    // it, to the panel's first control. The keyboard stays where it is when
    // it is in another window. The frame's own focus is asked, which a
    // message box just closed has not yet given back.
    void takeKeyboard(QWidget* first = nullptr);
    // The control the keyboard was taken from; null when none or gone.
    QWidget* opener() const { return opener_; }

    // The window whose keys reach the panel: the main window of the frame
    // that holds it (the widget marked by WindowMark), or its own window.
    static QWidget* windowOf(QWidget* panel);
    // The property that marks a main window of the frame.
    static constexpr const char* WindowMark = "frameWindow";

    // The holding panel open in the window: the innermost one that has the
    // keyboard, else the one opened last; null when none is open.
    static OverlayPanel* openIn(QWidget* window);
    // The holding panel open in the widget's window while the widget (or
    // the window itself) lies outside it; null when none is open there or
    // the widget lies in it. Asked of every press and key: cheap while no
    // panel holds its window.
    static OverlayPanel* holdingOutside(QWidget* w);
    // What a bar press does to the holding panels open in the window: each
    // is closed as Escape closes it, unless one holds what the director
    // typed, which refuses (having told why; the keyboard goes into it).
    // True when none is left open.
    static bool closeForBar(QWidget* window);

    // Whether the control lies out of sight under panels that cover: wholly,
    // or for a box typed into at its middle.
    static bool covered(const QWidget* control);
    // Whether the widget can be given the keyboard now.
    static bool canTake(const QWidget* w);
    // The first control of `within` that Tab stops on and that can take the
    // keyboard now, passing over those `passOver` names; null when none.
    static QWidget* firstControl(QWidget& within,
                                 const std::function<bool(QWidget*)>& passOver = {});
    // Run as a panel that holds its window, or comes into sight, opens,
    // before it takes the keyboard: the frame scrolls it into sight
    // (WindowStack). Null for none.
    static void setOpening(std::function<void(QWidget* panel)> bringIntoSight);

    // Tab (or Shift+Tab) in the window's top-level, by the panels shown
    // there: the keyboard to the next stop along Qt's chain that no panel
    // covers and, while a panel holds the window, that lies in it. False
    // when no panel has a say (Qt's own walk then goes on).
    static bool tab(QWidget* window, bool next);

signals:
    // The program showed the panel, and hid it: the panel's window may
    // follow what changed meanwhile.
    void opened();
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onOpened();
    void onClosed();
    // Listens to the keys of the window that holds the panel now, ahead of
    // the panels shown before it.
    void listen();
    // Puts the other panels of the window that would lie over this one
    // under it, or away.
    void comeToFront();
    // Gives the keyboard back when the panel has it.
    void giveKeyboardBack();
    // Whether the widget is the panel or lies in it.
    bool inPanel(const QWidget* w) const;
    // The control that has the keyboard in the panel's window; null when
    // the keyboard is in another window.
    QWidget* focusInWindow() const;
    // Whether it is open in sight and holds its window.
    bool holdsNow() const;
    // Of the panels `in` names that hold their window now: the innermost
    // that has the keyboard, else the one opened last; null when none.
    static OverlayPanel* holding(const QWidget* focus,
                                 const std::function<bool(const OverlayPanel*)>& in);

    QWidget* panel_;
    Options options_;
    bool open_ = false;
    // When it last opened, counted over every panel.
    quint64 openedAt_ = 0;
    QPointer<QWidget> opener_;
    QPointer<QWidget> window_;
    // What comeToFront() put under the panel, each with the part it stood
    // just under before, to stand there again once the panel closes.
    struct Lowered {
        QPointer<QWidget> part;
        QPointer<QWidget> under;
    };
    std::vector<Lowered> lowered_;
};
