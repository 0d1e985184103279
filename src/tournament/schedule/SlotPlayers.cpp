#include "tournament/schedule/SlotPlayers.h"

#include <algorithm>
#include <array>

namespace {

std::array<int, 4> numbersOf(const MatchCodes::Players& p) {
    return {p.one.player, p.one.partner, p.two.player, p.two.partner};
}

} // namespace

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

bool SlotPlayers::holdsAny(int slot, std::span<const int> numbers, int reach) const {
    return std::any_of(numbers.begin(), numbers.end(),
                       [&](int n) { return holds(slot, n, reach); });
}

bool SlotPlayers::holdsAny(int slot, const MatchCodes::Players& p, int reach) const {
    return holdsAny(slot, numbersOf(p), reach);
}

void SlotPlayers::add(int slot, std::span<const int> numbers) {
    for (int n : numbers)
        add(slot, n);
}

void SlotPlayers::add(int slot, const MatchCodes::Players& p) {
    add(slot, numbersOf(p));
}
