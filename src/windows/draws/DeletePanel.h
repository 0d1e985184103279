#pragma once

#include "windows/draws/LateChangePanel.h"

class PanelList;
class QLabel;
class QPushButton;

// The panel that takes out of a draw already made ("PicDelete"): on a
// knock-out sheet of pairs a member of a pair; on a round-robin sheet an
// entry that has not played (or the remaining matches of one that has,
// forfeited), or, for pairs, in the mode the user chooses, a member of an
// entry. The panel keeps the event, the sheet, the mode, the chosen entry
// (by position on a sheet) and whether it is to be forfeited.
class DeletePanel : public LateChangePanel {
    Q_OBJECT
public:
    DeletePanel(App& app, DrawsWindow& window);

    // "Delete Partner" of the knock-out sheet of the event.
    void openForKnockout(int event);
    // "Delete Player/Entry" of a round-robin sheet of the event.
    void openForSheet(int event, int sheet);
    // Handlers.
    void onCancelClicked();
    void onDeleteClicked();
    void onPartnerModeClicked();
    void onEntryModeClicked();
    void onEntryChosen();
    void onPairChosen();
    void onMemberChosen();

    QLabel* entryLabel = nullptr;
    QLabel* pairLabel = nullptr;
    QLabel* memberLabel = nullptr;
    // The entries to delete, the pairs to take a member from and the two
    // members of the chosen pair.
    PanelList* entryList = nullptr;
    PanelList* pairList = nullptr;
    PanelList* memberList = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* partnerModeButton = nullptr;
    QPushButton* entryModeButton = nullptr;

    // Whether the chosen round-robin entry is to be forfeited rather than
    // taken out (it has played and the user agreed).
    bool forfeitChosen() const { return forfeit_; }

private:
    enum class Mode { Choosing, Partner, Entry };
    void clearLists();
    // Shows only the controls of a mode.
    void showMode(Mode mode);
    void updateDeleteButton();
    void removeChosenMember();
    void deleteChosenEntry();
    // Whether the sheet has a match called; told, the panel closed, if so.
    bool refusedForCall();
    // The chosen entry taken up: when it has played, the user is offered its
    // forfeit (the panel closes on Cancel).
    void takeUpChosenEntry();

    bool knockout_ = false;
    int event_ = 0;
    int sheet_ = 0;
    DrawRecords::EntryKind kind_ = DrawRecords::Singles;
    Mode mode_ = Mode::Choosing;
    bool forfeit_ = false;
};
