#pragma once

#include <QFrame>

class App;
class Table;
class PlayerWindow;
class QLabel;
class QLineEdit;

// The "FEES" panel of the player window: the shown player's entry fees
// (worked out from the events entered), extras, amount paid, amount owing
// and date paid; and below it the total of the fees of every player.
class FeesPanel : public QFrame {
    Q_OBJECT
public:
    // The fees total is placed on the panel's parent, below the panel.
    FeesPanel(App& app, PlayerWindow& window, QWidget* parent);

    // Shows the fees of the player at this row of these players as stored,
    // writing nothing; owing is worked out from the amounts shown.
    void showPlayer(const Table& players, int row);
    // The amounts of a new player: 0.00, no date paid.
    void showNewPlayer();
    // Every amount 0, and no date paid (no player's).
    void clear();
    // Works out the entry fees from the events entered and the amount owing,
    // shows them and stores the shown player's fees.
    void updateFees();
    // The total of the entry and extra fees of every player.
    void showTotal();
    void clearTotal();

    // A fee box changed: extras and paid must be amounts in whole cents.
    void onFeeEdited(QLineEdit* box);

    QLineEdit* entriesEdit = nullptr;
    QLineEdit* extrasEdit = nullptr;
    QLineEdit* paidEdit = nullptr;
    QLineEdit* owingEdit = nullptr;
    QLineEdit* datePaidEdit = nullptr;
    QLabel* totalLabel = nullptr;

private:
    // Extras or paid shows the amount stored again, selected.
    void showStoredAmount(QLineEdit* box);

    App& app_;
    PlayerWindow& window_;
    // True while the panel sets its own boxes.
    bool writing_ = false;
};
