#pragma once

#include "tournament/draws/LateChanges.h"
#include "windows/draws/LateChangePanel.h"

#include <QTimer>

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

    void close() override;

    // Handlers.
    void onRefreshTick();

    // Narrows a knock-out mixed panel's players to the sex its chosen entry
    // lacks, once, shortly after the panel opened.
    QTimer refreshTimer;

private:
    void prepareToOpen() override;
    void fillForKnockout() override;
    void startPartnerMode() override;
    void startEntryMode() override;
    // An entry that lacks a member was chosen: a mixed one changes whom it
    // can take.
    void onPairChosen() override;
    // Joins the chosen player to the chosen entry.
    void changePartner() override;
    // Puts the chosen entry on the sheet.
    void changeEntry() override;
    // The players offered to the entry chosen in the list of lone entries.
    void fillPlayersForChosenEntry();
    // The players a lone entry can take: of the sex it lacks (both sexes of
    // a mixed knock-out while the panel opens), its member's own partner
    // among them.
    std::vector<LateChanges::Item> playersFor(const LateChanges::Item& entry, bool bothSexes) const;
    // Whether any entry listed can take somebody.
    bool anyPlayerForAnEntry() const;
};
