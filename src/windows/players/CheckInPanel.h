#pragma once

#include <QFrame>
#include <QHash>
#include <QString>

class App;
class Table;
class PlayerWindow;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The "CHECK IN" panel of the player window: whether the shown player is
// checked in, the time of day from which the player can play, the counts of
// men, women and all players, checking everybody in at once, the timed
// check-in of the players whose time has come, and the button that opens
// the resetting and clearing panel.
class CheckInPanel : public QFrame {
    Q_OBJECT
public:
    CheckInPanel(App& app, PlayerWindow& window, QWidget* parent);

    // Shows the check-in and time available of the player at this row of
    // these players.
    void showPlayer(const Table& players, int row);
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
    // The box shows the shown player's stored check-in, without acting;
    // as it was when the record cannot be read.
    void showStoredCheckIn();
    // The timed check-in: every player whose time available has come and
    // who is not checked in is checked in by number, as the box does it; a
    // player on or called to a court is refused with the box's message,
    // naming the player, once until the player's state on the courts
    // changes. The shown player stays shown, the box showing the stored
    // check-in.
    void checkInDuePlayers();

    // Handlers of the controls.
    void onCheckInToggled();
    // A time of day typed into "Time Available", stored as its typing ends.
    void onTimeAvailableEdited(const QString& typed);
    void onCheckAllInClicked();

    QCheckBox* checkInBox = nullptr;
    QLineEdit* timeAvailableEdit = nullptr;
    QLineEdit* menCountEdit = nullptr;
    QLineEdit* womenCountEdit = nullptr;
    QLineEdit* totalCountEdit = nullptr;
    QPushButton* checkAllInButton = nullptr;
    QPushButton* resetAndClearButton = nullptr;

private:
    // The time available the box shows for the player at this row: the
    // stored one, or the default when none is stored.
    static QString timeAvailableShown(const Table& players, int row);
    // What the box shows for the shown player: the time stored, read under
    // the window's guard (the refusal of a typed time asks for it); what it
    // showed with the record when the record cannot be read.
    QString storedTimeAvailable();
    // The message of a refused check-in; the timed check-in names the
    // player on a line of its own.
    void tellBusy(const QString& name = QString());

    App& app_;
    PlayerWindow& window_;
    // The players the timed check-in has refused and told of, by number,
    // with the status code they had then: told again only once it changed.
    QHash<int, QString> toldBusy_;
    // The time the box showed with the record.
    QString shownTime_;
};
