#pragma once

#include <QFrame>
#include <QTimer>
#include <functional>

class App;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The start-up panel shown over the player window while the program starts:
// the program's name, a progress bar, the "close automatically" box and a
// CLOSE button that appears when it does not close by itself. Escape
// closes it at any time, but while the window has a use of its own for the
// key (`escapeForWindow`: a new player being added, whom Escape takes back).
// Once hidden, it stays hidden while the window lives: the bar filling on
// does not bring it back. The director works beside it: it holds neither
// Tab nor the bar, and a panel of the window opening over it puts it away.
// CLOSE takes the keyboard only from a director who is not at work yet
// (`directorAtWork`, the window's rule for all the work it does by itself):
// from one at work it would take the letters being typed. A letter typed
// while CLOSE has the keyboard puts the panel away and goes where closing
// gives the keyboard back, to the search: the director's first letter is
// the search's, as the rest are.
class StartupPanel : public QFrame {
    Q_OBJECT
public:
    StartupPanel(App& app, QWidget* parent, std::function<bool()> directorAtWork,
                 std::function<bool()> escapeForWindow);

    // Shown in front with the progress at 0 and running.
    void start();
    // Closed at once, the progress full.
    void closeNow();
    void setAutoClose(bool on);
    // The loading text goes shortly.
    void hideLoadingLabelSoon();

    // A step of the progress; at the end the panel closes itself or shows
    // its CLOSE button. Nothing once the panel is hidden.
    void advanceProgress();
    void hideLoadingLabel();
    void onCloseClicked();
    void onAutoCloseClicked();

    QLabel* loadingLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QCheckBox* autoCloseBox = nullptr;
    QPushButton* closeButton = nullptr;
    QTimer progressTimer{this};
    // Hides the loading text; runs from the window's creation.
    QTimer loadingLabelTimer{this};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    App& app_;
    std::function<bool()> directorAtWork_;
    std::function<bool()> escapeForWindow_;
};
