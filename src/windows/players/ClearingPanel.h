#pragma once

#include "tournament/matches/CourtClearing.h"

#include <QFrame>
#include <array>
#include <optional>
#include <vector>

class App;
class PlayerWindow;
class QCheckBox;
class DropCombo;
class QLabel;
class QPushButton;
class QStandardItemModel;

// The "RESETTING && CLEARING" panel of the player window: clearing every
// check-in, ending the day with "Reset All" (the day's record printed, then
// the new-day reset), taking a court's match now and or next off the court,
// or leaving. The court list holds the courts with a match now or next;
// the "Now" and "Next" boxes say which of the chosen court's matches go.
class ClearingPanel : public QFrame {
    Q_OBJECT
public:
    ClearingPanel(App& app, PlayerWindow& window, QWidget* parent);

    // Hidden, with both boxes ticked and no court chosen.
    void reset();

    // Shows the panel with the court list built afresh and its first court
    // chosen (the opening button's work); it takes the keyboard on "Exit ",
    // the button that changes nothing, and gives it back to the control it
    // took it from when it hides.
    void open();
    // The court chosen in the list, with the events of its match now and
    // called next; 0 for none.
    int chosenCourt() const { return chosenCourt_; }
    int chosenNowEvent() const { return chosenNowEvent_; }
    int chosenNextEvent() const { return chosenNextEvent_; }

    // The buttons, by what they do.
    enum Button { ExitButton, ClearCourtButton, ResetAllButton, ClearCheckInsButton };
    void onButtonClicked(Button button);
    // The user chose an item of the court list.
    void onCourtChosen(int index);

    // The title of the box that tells "Reset All" reset nothing, its day's
    // record having been neither printed nor saved.
    static inline const QString NothingResetTitle = QStringLiteral("Nothing Reset");

    QLabel* titleLabel = nullptr;
    std::array<QPushButton*, 4> buttons{};
    std::array<QLabel*, 4> explanations{};
    QCheckBox* nowBox = nullptr;
    QCheckBox* nextBox = nullptr;
    QLabel* courtListLabel = nullptr;
    DropCombo* courtList = nullptr;

private:
    void build();
    // Builds the court list again; chooses the item of the court chosen
    // before when `keepChosen`, else the first item, and reads its events.
    void refresh(bool keepChosen);
    void choose(int index);
    // The work of each button, inside the one action of the handler. True
    // when the steps every button ends with follow.
    bool clearCourt();
    // The "Warning" question with OK and Cancel: its words, the database
    // file, and what else goes that the words leave out; true on OK.
    bool confirmed(const QString& words, const QString& alsoGoes = QString());
    bool resetAll();
    bool clearCheckIns();
    // A box told once the button's action is done and the windows show it.
    struct Told {
        QString title;
        QString text;
    };
    // The box of a court clearing that took one half of the court and found
    // no match in the other half ticked.
    Told partlyCleared(const QString& title, const QString& cleared, const QString& missing) const;

    App& app_;
    PlayerWindow& window_;
    QStandardItemModel* courtModel_ = nullptr;
    std::vector<CourtClearing::Item> items_;
    int chosenCourt_ = 0;
    int chosenNowEvent_ = 0;
    int chosenNextEvent_ = 0;
    std::optional<Told> toldAfterClearing_;
};
