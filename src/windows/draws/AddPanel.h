#pragma once

#include "tournament/draws/DrawRecords.h"

#include "windows/draws/LateChangePanel.h"

#include <QTimer>

class PanelList;
class QLabel;
class QPushButton;

// The panel that adds to a draw already made ("PicAdd"): on a knock-out
// sheet of pairs it joins a player to an entry that lacks a member; on a
// round-robin sheet it adds a singles player, or, for pairs, in the mode
// the user chooses, joins a player to an entry of the sheet or puts a whole
// new entry on it. The panel keeps the event, the sheet, the mode and the
// kind of entry it was opened for; the kind of pair is read again from the
// event at the press.
class AddPanel : public LateChangePanel {
    Q_OBJECT
public:
    AddPanel(App& app, DrawsWindow& window);

    // "Add Partner" of the knock-out sheet of the event.
    void openForKnockout(int event);
    // "Add Player/Entry" of a round-robin sheet of the event.
    void openForSheet(int event, int sheet);
    void close() override;

    // Handlers.
    void onCancelClicked();
    void onAddSelectedClicked();
    void onPartnerModeClicked();
    void onEntryModeClicked();
    void onEntryChosen();
    void onLoneEntryChosen();
    void onPlayerChosen();
    void onRefreshTick();

    QLabel* entryLabel = nullptr;
    QLabel* loneEntryLabel = nullptr;
    QLabel* playerLabel = nullptr;
    // The entries to add, the entries that lack a member and the players
    // who can be that member.
    PanelList* entryList = nullptr;
    PanelList* loneEntryList = nullptr;
    PanelList* playerList = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* addSelectedButton = nullptr;
    QPushButton* partnerModeButton = nullptr;
    QPushButton* entryModeButton = nullptr;
    // Narrows a knock-out mixed panel's players to the sex its chosen entry
    // lacks, once, shortly after the panel opened.
    QTimer refreshTimer;

private:
    enum class Mode { Choosing, Partner, Entry };
    void clearLists();
    // Shows only the controls of a mode.
    void showMode(Mode mode);
    // The players offered to the entry chosen in the list of lone entries.
    void fillPlayersForChosenEntry();
    void updateAddSelected();
    void joinChosen();
    void addChosenEntry();
    bool knockout_ = false;
    int event_ = 0;
    int sheet_ = 0;
    DrawRecords::EntryKind kind_ = DrawRecords::Singles;
    Mode mode_ = Mode::Choosing;
};
