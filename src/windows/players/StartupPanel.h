#pragma once

#include "ui/PanelKeyboard.h"

#include <QFrame>
#include <QTimer>

class App;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The start-up panel shown over the player window while the program starts:
// the program's name, a progress bar, the "close automatically" box and a
// CLOSE button that appears when it does not close by itself. Escape
// closes it at any time. CLOSE takes the keyboard only from a director who
// has not yet pressed a key or a mouse button since the panel started:
// from one at work it would take the letters being typed.
class StartupPanel : public QFrame {
    Q_OBJECT
public:
    StartupPanel(App& app, QWidget* parent);

    // Shown in front with the progress at 0 and running.
    void start();
    // Closed at once, the progress full.
    void closeNow();
    void setAutoClose(bool on);
    // The loading text goes shortly.
    void hideLoadingLabelSoon();

    // A step of the progress; at the end the panel closes itself or shows
    // its CLOSE button.
    void advanceProgress();
    // Whether a key or a mouse button has been pressed, or the wheel turned,
    // in the program since the panel started.
    bool touched() const { return touched_; }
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
    // Watches the program's keys and mouse buttons while the progress runs.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchTouches(bool on);

    App& app_;
    PanelKeyboard keyboard_{*this};
    bool touched_ = false;
    bool watching_ = false;
};
