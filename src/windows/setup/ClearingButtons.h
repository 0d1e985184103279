#pragma once

#include <QWidget>
#include <optional>

class App;
class QPushButton;

// The three buttons below the set-up window's tabs that clear the open
// database in bulk: every player and entry, every entry (the players kept),
// or the players entered in no event. Each asks first, then clears as one
// action, and the windows showing what was cleared are built again.
class ClearingButtons : public QWidget {
    Q_OBJECT
public:
    explicit ClearingButtons(App& app, QWidget* parent = nullptr);

    enum class Clearing { AllPlayers, AllEntries, PlayersNotInEvent };
    void onClearClicked(Clearing clearing);

    QPushButton* clearNotInEventButton = nullptr;
    QPushButton* clearEntriesButton = nullptr;
    QPushButton* clearAllButton = nullptr;

private:
    // Runs the clearing as one action; the number of players deleted by the
    // clearing of those in no event, none when it failed.
    std::optional<int> clear(Clearing clearing);

    App& app_;
};
