#pragma once

#include <QFrame>

class App;
class PlayerWindow;
class QCheckBox;
class QLineEdit;

// The "CHECK IN" panel of the player window: whether the shown player is
// checked in, the time of day from which the player can play, and the
// counts of men, women and all players.
class CheckInPanel : public QFrame {
    Q_OBJECT
public:
    CheckInPanel(App& app, PlayerWindow& window, QWidget* parent);

    // Shows the check-in and time available of the player at this row.
    void showPlayer(int row);
    // Not checked in, available from the default time.
    void clear();
    void showCounts(int men, int women);
    void clearCounts();
    // The check-in can be changed, or not while a new player is being added.
    void setEditable(bool editable);
    // The box ticked or unticked as a click would.
    void toggle();
    // The box ticked when it is not.
    void tick();
    // True between a refused untick and the re-tick that undoes it.
    bool restoringTick() const { return restoringTick_; }

    // Handlers of the controls.
    void onCheckInToggled();
    void onTimeAvailableEdited();

    QCheckBox* checkInBox = nullptr;
    QLineEdit* timeAvailableEdit = nullptr;
    QLineEdit* menCountEdit = nullptr;
    QLineEdit* womenCountEdit = nullptr;
    QLineEdit* totalCountEdit = nullptr;

private:
    App& app_;
    PlayerWindow& window_;
    bool restoringTick_ = false;
};
