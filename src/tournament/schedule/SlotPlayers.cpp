#include "tournament/schedule/SlotPlayers.h"

#include <algorithm>

bool SlotPlayers::holds(int slot, int number) const {
    if (number <= 0)
        return false;
    const auto it = slotsOf_.find(number);
    return it != slotsOf_.end() &&
           std::find(it->second.begin(), it->second.end(), slot) != it->second.end();
}

void SlotPlayers::add(int slot, int number) {
    if (number > 0 && !holds(slot, number))
        slotsOf_[number].push_back(slot);
}

bool SlotPlayers::holdsAny(int slot, const MatchCodes::Players& p) const {
    return holds(slot, p.one.player) || holds(slot, p.one.partner) || holds(slot, p.two.player) ||
           holds(slot, p.two.partner);
}

void SlotPlayers::add(int slot, const MatchCodes::Players& p) {
    for (int n : {p.one.player, p.one.partner, p.two.player, p.two.partner})
        add(slot, n);
}
