#pragma once

#include "windows/draws/LateChangePanel.h"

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

    // Whether the chosen round-robin entry is to be forfeited rather than
    // taken out (it has played and the user agreed).
    bool forfeitChosen() const { return forfeit_; }

private:
    void prepareToOpen() override;
    void fillForKnockout() override;
    void startPartnerMode() override;
    void startEntryMode() override;
    void onEntryChosen() override;
    // A pair was chosen: its two members are offered.
    void onPairChosen() override;
    // Takes the chosen member out of the chosen pair.
    void changePartner() override;
    // Takes the chosen entry out of the sheet, or forfeits its matches.
    void changeEntry() override;
    // Whether the sheet has a match called; told, the panel closed, if so.
    bool refusedForCall();
    // The chosen entry taken up: when it has played, the user is offered its
    // forfeit (the panel closes on Cancel).
    void takeUpChosenEntry();

    bool forfeit_ = false;
};
