/*
 * Turns the players entered for an event into the entries of its draw. candidatesOf reads what
 * pairing needs from the players table, pairEntries works on those values alone and answers in
 * table rows, and drawEntryOf reads the table again to fill in one entry. No state is kept between
 * the calls, but row numbers pass through all three, so the table's rows must not move before the
 * last step.
 */
#include "tournament/draws/Pairing.h"

#include "platform/Table.h"
#include "tournament/store/Fields.h"

#include <unordered_map>

namespace Pairing {

using DrawRecords::EntryKind;

std::vector<Candidate> candidatesOf(const Table& players, const std::vector<int>& rows,
                                    EntryKind kind) {
    // In singles the field is -1 and is not read; each candidate then gets partner 0, which stands
    // for none.
    const int partnerField = kind == DrawRecords::Mixed     ? PD::MixedPartner
                             : kind == DrawRecords::Doubles ? PD::DoublesPartner
                                                            : -1;
    std::vector<Candidate> out;
    out.reserve(rows.size());
    for (int r : rows)
        out.push_back({r, players.toInt(r, PD::PlayerNumber), players.toInt(r, PD::PlayersSex),
                       partnerField < 0 ? 0 : players.toInt(r, partnerField)});
    return out;
}

std::vector<PairedEntry> pairEntries(const std::vector<Candidate>& candidates, EntryKind kind) {
    std::vector<PairedEntry> entries;
    entries.reserve(candidates.size());
    if (kind == DrawRecords::Singles) {
        for (const Candidate& c : candidates)
            entries.push_back({c.row, -1});
        return entries;
    }

    // Position of each entered player by number; the first holder of a
    // number stands for it.
    std::unordered_map<int, size_t> byNumber;
    for (size_t i = 0; i < candidates.size(); ++i)
        byNumber.emplace(candidates[i].number, i);
    // The position of the candidate's partner when the two name each other.
    auto mutualPartner = [&](size_t i) -> int {
        // A player who names himself is turned away too, as he would otherwise be found as his own
        // partner.
        const Candidate& c = candidates[i];
        if (c.partner == 0 || c.partner == c.number)
            return -1;
        const auto it = byNumber.find(c.partner);
        if (it == byNumber.end() || candidates[it->second].partner != c.number)
            return -1;
        return static_cast<int>(it->second);
    };

    // The pairs first, each member the other's mate; then the entries in
    // the candidates' order.
    std::vector<int> mate(candidates.size(), -1);
    for (size_t i = 0; i < candidates.size(); ++i) {
        const int j = mutualPartner(i);
        // Testing from both ends matters when two candidates share a number: the second holder
        // finds a partner who points back to the first, so he stays alone. With numbers 5, 9, 7
        // where 5 and 7 name each other, mate becomes 2, -1, 0.
        if (j > static_cast<int>(i) &&
            mutualPartner(static_cast<size_t>(j)) == static_cast<int>(i) &&
            mate[static_cast<size_t>(j)] < 0 && mate[i] < 0) {
            mate[i] = j;
            mate[static_cast<size_t>(j)] = static_cast<int>(i);
        }
    }
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        const int j = mate[i];
        const bool woman = kind == DrawRecords::Mixed && c.sex != 0;
        if (j < 0) {
            entries.push_back(woman ? PairedEntry{-1, c.row} : PairedEntry{c.row, -1});
            continue;
        }
        const Candidate& p = candidates[static_cast<size_t>(j)];
        // A pair is entered once: under its first member, or in mixed doubles
        // under the man, at his place.
        const bool manStandsFor = kind == DrawRecords::Mixed && (c.sex != 0) != (p.sex != 0);
        // Two members of the same sex in a mixed event fall back to the doubles rule, so the pair
        // is still entered once.
        if (manStandsFor ? woman : j < static_cast<int>(i))
            continue;
        entries.push_back({c.row, p.row});
    }
    return entries;
}

DrawRecords::Entry drawEntryOf(const Table& players, const PairedEntry& entry, EntryKind kind) {
    DrawRecords::Entry out;
    out.player = entry.player >= 0 ? DrawRecords::memberOf(players, entry.player)
                                   : DrawRecords::missingFirstMember();
    if (kind != DrawRecords::Singles)
        out.partner = entry.partner >= 0 ? DrawRecords::memberOf(players, entry.partner)
                                         : DrawRecords::missingPartner();
    return out;
}

} // namespace Pairing
