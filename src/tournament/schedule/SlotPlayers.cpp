#include "tournament/schedule/SlotPlayers.h"

#include <algorithm>

bool SlotPlayers::holds(int slot, int number, int reach) const {
    if (number <= 0)
        return false;
    const auto it = slotsOf_.find(number);
    return it != slotsOf_.end() && std::any_of(it->second.begin(), it->second.end(), [&](int s) {
               return s >= slot - reach && s <= slot + reach;
           });
}

void SlotPlayers::add(int slot, int number) {
    if (number > 0 && !holds(slot, number))
        slotsOf_[number].push_back(slot);
}

bool SlotPlayers::holdsAny(int slot, const MatchCodes::Players& p, int reach) const {
    return holds(slot, p.one.player, reach) || holds(slot, p.one.partner, reach) ||
           holds(slot, p.two.player, reach) || holds(slot, p.two.partner, reach);
}

void SlotPlayers::add(int slot, const MatchCodes::Players& p) {
    for (int n : {p.one.player, p.one.partner, p.two.player, p.two.partner})
        add(slot, n);
}
