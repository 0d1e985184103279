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
// closes it at any time.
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

private:
    App& app_;
    PanelKeyboard keyboard_{*this};
};
