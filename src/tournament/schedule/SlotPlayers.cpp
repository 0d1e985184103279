/*
 * Answers whether a player is already busy in or near a time slot, from a list of slots kept for
 * each player number. The public calls break a match or a span into single numbers, and the
 * private holds and add do the work on each. Both sides split the numbers at DirectNumbers, so a
 * number is looked up where it was stored.
 */
#include "tournament/schedule/SlotPlayers.h"

#include <algorithm>
#include <array>

namespace {

std::array<int, 4> numbersOf(const MatchCodes::Players& p) {
    return {p.one.player, p.one.partner, p.two.player, p.two.partner};
}

} // namespace

// The pointer goes into the containers and is good only until the next add, which may move the
// lists. Null means that no slot was stored for a larger number, or that direct_ does not reach
// that far.
const std::vector<int>* SlotPlayers::slotsOf(int number) const {
    if (number < DirectNumbers)
        return static_cast<size_t>(number) < direct_.size() ? &direct_[static_cast<size_t>(number)]
                                                            : nullptr;
    const auto it = others_.find(number);
    return it != others_.end() ? &it->second : nullptr;
}

bool SlotPlayers::holds(int slot, int number, int reach) const {
    if (number <= 0)
        return false;
    const std::vector<int>* taken = slotsOf(number);
    // With slot 5 and a reach of 1, a player taken in slot 4, 5 or 6 counts as held.
    return taken && std::any_of(taken->begin(), taken->end(),
                                [&](int s) { return s >= slot - reach && s <= slot + reach; });
}

void SlotPlayers::add(int slot, int number) {
    // The test with reach 0 keeps a slot from being listed twice for a player.
    if (number <= 0 || holds(slot, number))
        return;
    if (number < DirectNumbers) {
        // Grows just far enough: adding number 40 to an empty object makes 41 lists, the one at 0
        // staying unused.
        if (static_cast<size_t>(number) >= direct_.size())
            direct_.resize(static_cast<size_t>(number) + 1);
        direct_[static_cast<size_t>(number)].push_back(slot);
        return;
    }
    others_[number].push_back(slot);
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
