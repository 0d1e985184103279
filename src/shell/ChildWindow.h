#pragma once

#include "platform/ReadStamps.h"
#include "shell/WinId.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// A main window of the program, held in the frame and reached through the
// navigation bar. The window registry makes each one from its factory,
// loads it, and tells it when the bar brings it up.
// Once the window's own destructor has run, no handler, timer or focus
// event of its parts runs any more: they are taken apart out of reach (see
// WindowTeardown).
// Enter, as Space, presses the button that has the keyboard in any of them;
// Tab and Shift+Tab stop only on controls the user can see and work, going
// round an open panel's controls alone while it holds the window
// (OverlayPanel).
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChildWindow(QWidget* parent = nullptr);
    ~ChildWindow() override;

    // The window's load: fills it from the database. False when the program
    // cannot go on without this window (the user has been told why).
    virtual bool load() { return true; }

    // Asked when a window the bar put away (Windows::park) is wanted again:
    // true when it can be loaded again as it stands, keeping its widgets;
    // false has it closed and built anew.
    virtual bool reusable() { return false; }

    // What the window shows, in parts each read again apart: what a part
    // shows, the change stamps of the file it is read by (ReadStamps), as
    // they stood when it was last read, and its reading. Declared by the
    // window as it is built (addPart), in the order they are read.
    struct Part {
        QString shows;
        ReadStamps* stamps = nullptr;
        // Shows the part again from the file; false when it could not be
        // read (it is then read again at the next refresh).
        std::function<bool()> read;
        // After a change the window's own handlers made: the part is read
        // again where it changed; or it is marked read, those handlers
        // showing every change they make to it (what they wrote is shown as
        // typed, and the record being typed in is not shown again under the
        // director's hands); or it waits, as it is, for the director's next
        // arrival (the draws window's event list, which its handlers leave
        // as it is while he works on a draw).
        enum class Own { ReadAgain, KeptShown, OnArrival };
        Own own = Own::ReadAgain;
        // While it says so, a panel over the part waits for the director:
        // the part is not read, and the refresh is due when the panel
        // closes (as for holdsParts).
        std::function<bool()> held;
        // Read only when the director arrives at the window (the bar, and
        // Windows::show), never in front once a handler has ended: a
        // start-up that failed is made again, and what waits to be told
        // ("compile again") is told, when he next comes.
        bool arrivalOnly = false;
        // Its stamps say when to read more than the part shows, not each
        // field its reading reads: counts of whole actions (the schedules
        // cleared, the draws' entries changed) or the window's own state
        // (a change waiting to be told). Its reading starts the window
        // again, reads again what the change touched, or tells it.
        bool occasion = false;
        std::unique_ptr<ReadStamps> owned;
    };
    const std::vector<std::unique_ptr<Part>>& parts() const { return parts_; }
    // The stamps of the parts, in their order.
    std::vector<ReadStamps*> readStamps() const;

    // The one refresh of the window on arrival (Windows::enter, and
    // Windows::show); the same refresh runs in front once a handler changed
    // the file (followChange) and when a panel or an entry that held it
    // closes (holdEnded): every part whose stamps say it changed since it
    // was read is read again, in order; the others are not (nor, but on
    // arrival, those read on arrival only). While a panel or an entry waits
    // for the director over what the parts show (holdsParts), nothing is
    // read: the refresh is due and runs when that closes
    // (refreshWhenClosed, holdEnded).
    void refresh();
    // The file changed while the window is in front, told once the handler
    // that changed it has ended: `own` when a handler of this window made
    // every change (committed, not undone). The parts are then treated as
    // each says (Part::Own); the refresh reads the rest.
    void followChange(bool own);
    // Whether a part's stamps say it changed since it was read (true when
    // that cannot be told).
    bool partsChanged() const;
    // The file changed (told as followChange is), wherever the window
    // stands, shown or not: what it keeps in step with while out of sight
    // (a timer an option turns on or off) follows now.
    virtual void followOptions() {}

    // The bar is about to bring this window up from window `from`; false
    // keeps it as it is (not shown again). What the window does before its
    // refresh on arrival (a load that failed done again) is done here.
    virtual bool arriving(WinId /*from*/) { return true; }
    // The bar has shown this window, coming from window `from`, and what it
    // shows has been read again where it changed (refresh).
    virtual void arrived(WinId /*from*/) {}
    // The registry is unloading the window: it is forgotten at once and
    // deleted once the running handler has ended.
    virtual void unloading() {}

    // The control that takes the keyboard at each arrival by the bar (and
    // the window shown at start or after another file was opened): null for
    // the window's first control past its bar.
    virtual QWidget* keyboardHome() { return nullptr; }
    // That home, or the first control past the bar when the home cannot take
    // the keyboard now; null when none can.
    QWidget* keyboardHomeNow();
    // The keyboard to that home, where a step of the window's own leaves the
    // director (a player saved, the last player deleted), and at each
    // arrival; a box there has its text chosen.
    void takeKeyboardHome();
    // Whether the widget is the window, one of its controls or one of its
    // bar's, wherever the bar stands (NavBar).
    bool hasWidget(const QWidget* w) const;

protected:
    // Enter presses the button that has the keyboard, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab pass over what a panel covers, and stay in a panel
    // that holds the window (OverlayPanel::tab).
    bool focusNextPrevChild(bool next) override;

    // Declares a part of what the window shows (see Part), with stamps of
    // its own or kept by one of the window's panels.
    Part& addPart(QString shows, std::function<ReadStamps::Stamps()> stamps,
                  std::function<bool()> read, Part::Own own = Part::Own::ReadAgain);
    Part& addPart(QString shows, ReadStamps& stamps, std::function<bool()> read,
                  Part::Own own = Part::Own::ReadAgain);
    // The part has just been shown from the file by one of the window's own
    // steps: marked read (forgotten, to be read again, when its stamps
    // cannot be read).
    void markRead(Part& part);
    // Whether the part's stamps say it changed since it was read (true when
    // that cannot be told).
    bool changedSince(const Part& part) const;
    // The whole window has just been shown from the file as it stands (its
    // load, a reading of every player): every part marked read, and a
    // refresh that waited has nothing left to read.
    void markAllRead();
    // Whether a panel or an entry waits for the director over what the parts
    // show: the refresh then waits for it to close.
    virtual bool holdsParts() { return false; }
    // Whether the refresh running is the one of the director's arrival.
    bool refreshingOnArrival() const { return onArrival_; }
    // A panel that holds the parts while it shows: when it closes, the
    // refresh that waited runs once the handler that closed it has ended.
    void refreshWhenClosed(QWidget* panel);
    // An entry that held the parts ended: as a panel's closing.
    void holdEnded();

private:
    // The refresh, on arrival or in front.
    void readParts(bool onArrival);

    std::vector<std::unique_ptr<Part>> parts_;
    // A refresh waited for a panel or an entry to close.
    bool refreshDue_ = false;
    // The refresh follows a change of the window's own: the parts that wait
    // for the next arrival after one are passed over.
    bool ownChange_ = false;
    bool onArrival_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
