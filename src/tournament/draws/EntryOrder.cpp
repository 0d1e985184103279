/*
 * Turns rows of the players table into an order of entries, one entry index for each place of a
 * draw. The readers find who entered an event, reduce a stored seed to 1 to 64 or 0, and build an
 * Entry from one or two rows. drawOrder then fills a vector with the seeds, puts the unseeded
 * entries in the gaps, and hands that vector by reference to ClubSpread, which swaps unseeded
 * entries in place. The vector must be complete before ClubSpread is built, because the club
 * counts are taken from it.
 */
#include "tournament/draws/EntryOrder.h"

#include "platform/Cell.h"
#include "platform/RandomSource.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace EntryOrder {

namespace {

constexpr int BestSeed = 1;
constexpr int WorstSeed = 64;

bool nameBefore(const Entry& a, const Entry& b) {
    const int s = QString::compare(a.surname, b.surname, Qt::CaseInsensitive);
    if (s != 0)
        return s < 0;
    return QString::compare(a.given, b.given, Qt::CaseInsensitive) < 0;
}

// Runs from the last index down and swaps each element with one at or below it, so every order is
// equally likely if bounded(i + 1) gives 0 to i evenly. A vector of zero or one element draws no
// random number.
void shuffle(std::vector<int>& v, RandomSource& random) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i)
        std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(random.bounded(i + 1))]);
}

// The entries by lot, or by name keeping the given order between equal
// names.
void byLotOrName(std::vector<int>& v, const std::vector<Entry>& entries, bool lot,
                 RandomSource& random) {
    if (lot)
        shuffle(v, random);
    else
        std::stable_sort(v.begin(), v.end(), [&](int a, int b) {
            return nameBefore(entries[static_cast<size_t>(a)], entries[static_cast<size_t>(b)]);
        });
}

// The club-mates who share a section, kept level by level while the
// unseeded entries change places.
class ClubSpread {
public:
    // Keeps references to places and order, so both must outlive the object. The order must
    // already name an entry for every place, as the counts are read through it.
    ClubSpread(const std::vector<Entry>& entries, const std::vector<Place>& places,
               std::vector<int>& order)
        : places_(places), order_(order) {
        // Club names become numbers 0, 1, 2 and so on by first appearance, so that a club can
        // index the counters.
        QHash<QString, int> ids;
        clubsOf_.resize(entries.size());
        for (size_t e = 0; e < entries.size(); ++e)
            for (const QString& club : entries[e].clubs) {
                auto it = ids.constFind(club);
                if (it == ids.constEnd())
                    it = ids.insert(club, static_cast<int>(ids.size()));
                clubsOf_[e].push_back(it.value());
            }
        clubs_ = std::max(1, static_cast<int>(ids.size()));
        // The number of levels is read from the first place alone, so every place must list as
        // many sections.
        levels_ = places.empty() ? 0 : static_cast<int>(places[0].sections.size());
        counts_.resize(static_cast<size_t>(levels_));
        for (int j = 0; j < levels_; ++j) {
            // Sections are numbered from 0, so the highest number plus one sizes the level. With 4
            // sections and 3 clubs there are 12 counters, and section 2, club 1 is at 2 * 3 + 1 =
            // 7.
            int sections = 0;
            for (const Place& p : places)
                sections = std::max(sections, p.sections[static_cast<size_t>(j)] + 1);
            counts_[static_cast<size_t>(j)].assign(static_cast<size_t>(sections * clubs_), 0);
        }
        // Every place is counted, the seeds' too, so an unseeded entry is also moved away from a
        // seeded club-mate, though the seed itself stays put.
        for (size_t k = 0; k < places.size(); ++k)
            for (int c : clubsOf(static_cast<int>(k)))
                for (int j = 0; j < levels_; ++j)
                    ++count(j, static_cast<int>(k), c);
        delta_.resize(static_cast<size_t>(levels_));
    }

    // Places change hands until no change lowers the club-mates who share a
    // section, the byes among themselves and the others among themselves;
    // then a bye changes hands where that avoids a first meeting, and the
    // others settle again.
    void spread(std::vector<int> movable, bool lot, RandomSource& random) {
        if (levels_ == 0)
            return;
        settle(movable, lot, random);
        // The loop ends because each swap in settle lowers the first level it changes and each bye
        // moved lowers level 0, while the pairs at a level cannot fall below zero.
        while (moveABye(movable, lot, random))
            settle(movable, lot, random);
    }

private:
    const std::vector<int>& clubsOf(int place) const {
        return clubsOf_[static_cast<size_t>(order_[static_cast<size_t>(place)])];
    }
    int& count(int level, int place, int club) {
        const int section =
            places_[static_cast<size_t>(place)].sections[static_cast<size_t>(level)];
        return counts_[static_cast<size_t>(level)][static_cast<size_t>(section * clubs_ + club)];
    }

    // For each level, the change in the pairs of club-mates sharing a
    // section if the entries of places a and b change places.
    void change(int a, int b) {
        const std::vector<int>& ca = clubsOf(a);
        const std::vector<int>& cb = clubsOf(b);
        auto has = [](const std::vector<int>& v, int c) {
            return std::find(v.begin(), v.end(), c) != v.end();
        };
        for (int j = 0; j < levels_; ++j) {
            long d = 0;
            const auto& sa = places_[static_cast<size_t>(a)].sections;
            const auto& sb = places_[static_cast<size_t>(b)].sections;
            // Two places in the same section leave this level as it is, so its change stays 0.
            if (sa[static_cast<size_t>(j)] != sb[static_cast<size_t>(j)]) {
                // An entry that leaves a section with 3 of its club, itself included, for one with
                // 1 breaks 2 pairs and makes 1: 1 - 3 + 1 = -1. A club that both entries share is
                // skipped, since the swap leaves its counts the same.
                for (int c : ca)
                    if (!has(cb, c))
                        d += count(j, b, c) - count(j, a, c) + 1;
                for (int c : cb)
                    if (!has(ca, c))
                        d += count(j, a, c) - count(j, b, c) + 1;
            }
            delta_[static_cast<size_t>(j)] = d;
        }
    }

    // Whether the change lowers the first level it changes.
    bool lowers() const {
        // Earlier levels outweigh later ones: changes of 0, -1 and +3 count as lowering, because
        // the second level decides before the third is looked at.
        for (long d : delta_)
            if (d != 0)
                return d < 0;
        return false;
    }

    // The clubs are taken off before the swap and added back after it, because clubsOf looks
    // through order_. Counting on the wrong side of the swap would put counts_ out of step with
    // the order and spoil every later change().
    void exchange(int a, int b) {
        for (int j = 0; j < levels_; ++j) {
            for (int c : clubsOf(a))
                --count(j, a, c);
            for (int c : clubsOf(b))
                --count(j, b, c);
        }
        std::swap(order_[static_cast<size_t>(a)], order_[static_cast<size_t>(b)]);
        for (int j = 0; j < levels_; ++j) {
            for (int c : clubsOf(a))
                ++count(j, a, c);
            for (int c : clubsOf(b))
                ++count(j, b, c);
        }
    }

    bool bye(int place) const { return places_[static_cast<size_t>(place)].bye; }

    // Repeats whole passes until one makes no swap, because a swap can make another worthwhile for
    // a pair already tried. By lot, the pairs are tried in a new order on each pass.
    void settle(std::vector<int>& movable, bool lot, RandomSource& random) {
        for (bool changed = true; changed;) {
            changed = false;
            if (lot)
                shuffle(movable, random);
            for (size_t i = 0; i < movable.size(); ++i)
                for (size_t j = i + 1; j < movable.size(); ++j) {
                    const int a = movable[i], b = movable[j];
                    if (bye(a) != bye(b))
                        continue;
                    change(a, b);
                    if (lowers()) {
                        exchange(a, b);
                        changed = true;
                    }
                }
        }
    }

    // Makes at most one swap and returns, so that spread can settle the others before the next bye
    // moves.
    bool moveABye(std::vector<int>& movable, bool lot, RandomSource& random) {
        if (lot)
            shuffle(movable, random);
        for (size_t i = 0; i < movable.size(); ++i)
            for (size_t j = i + 1; j < movable.size(); ++j) {
                const int a = movable[i], b = movable[j];
                if (bye(a) == bye(b))
                    continue;
                change(a, b);
                // Only the first level is weighed, so wider levels may get worse here; the settle
                // that follows works on them. There is at least one level, as spread returns early
                // without any.
                if (delta_[0] < 0) {
                    exchange(a, b);
                    return true;
                }
            }
        return false;
    }

    const std::vector<Place>& places_;
    std::vector<int>& order_;
    std::vector<std::vector<int>> clubsOf_;
    int clubs_ = 1;
    int levels_ = 0;
    std::vector<std::vector<int>> counts_;
    std::vector<long> delta_;
};

} // namespace

int slotHolding(const Table& players, int row, int event) {
    for (int slot = 1; slot <= 6; ++slot)
        if (players.toInt(row, Rows::enteredEventField(slot)) == event)
            return slot;
    return 0;
}

std::vector<int> enteredRows(const Table& players, int event) {
    std::vector<int> rows;
    for (int r = 0; r < players.rowCount(); ++r)
        if (slotHolding(players, r, event))
            rows.push_back(r);
    return rows;
}

namespace {
// The seed a value holds when it is a whole number from 1 to 64; else 0.
int seedIn(const QVariant& v) {
    if (!Cell::isNumber(v))
        return 0;
    const double seed = Cell::toNumber(v);
    // Fractions such as 3.5 and numbers such as 0 or 65 give 0. The range is checked before the
    // cast, so a number too large for an int never reaches it.
    if (seed != std::floor(seed) || seed < BestSeed || seed > WorstSeed)
        return 0;
    return static_cast<int>(seed);
}
} // namespace

int seedOf(const Table& players, int row) {
    return seedIn(players.value(row, PD::Seed));
}

bool isKeptSeed(const QVariant& seed) {
    return seedIn(seed) != 0 || (Cell::isNumber(seed) && Cell::toNumber(seed) == NotSeeded);
}

std::vector<int> seedsFirst(const Table& players, std::vector<int> rows) {
    auto rank = [&](int row) {
        const int seed = seedOf(players, row);
        // Unseeded rows all rank 65, just behind seed 64, and the stable sort keeps them in their
        // given order.
        return seed ? seed : WorstSeed + 1;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return rank(a) < rank(b); });
    return rows;
}

Entry entryOf(const Table& players, int player, int partner) {
    Entry e;
    for (int row : {player, partner}) {
        if (row < 0)
            continue;
        const int seed = seedOf(players, row);
        // A seed of 0 means none and must not win as the lowest: members with 0 and 12 give 12,
        // members with 5 and 12 give 5.
        if (seed && (!e.seed || seed < e.seed))
            e.seed = seed;
        const QString club = players.text(row, PD::ClubBelongsTo);
        if (!club.isEmpty() && club != StoredCodes::NoListEntry && !e.clubs.contains(club))
            e.clubs << club;
        // A member whose two names are both blank is passed over, and the next member's name is
        // taken.
        if (e.surname.isEmpty() && e.given.isEmpty()) {
            e.surname = players.text(row, PD::PlayersSurnameName);
            e.given = players.text(row, PD::PlayersChristianName);
        }
    }
    return e;
}

std::vector<std::vector<int>> repeatedSeeds(const std::vector<Entry>& entries) {
    // The map is ordered by seed, so the best group comes out first. Seeds 3, 1, 3, 0, 1 give the
    // groups {1, 4} and {0, 2}; the unseeded entry is left out.
    std::map<int, std::vector<int>> bySeed;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].seed)
            bySeed[entries[i].seed].push_back(static_cast<int>(i));
    std::vector<std::vector<int>> out;
    for (auto& [seed, holders] : bySeed)
        if (holders.size() > 1)
            out.push_back(std::move(holders));
    return out;
}

std::vector<int> drawOrder(const std::vector<Entry>& entries, const Options& options,
                           const std::vector<Place>& places, RandomSource& random) {
    const int n = static_cast<int>(entries.size());
    if (static_cast<int>(places.size()) != n)
        throw std::invalid_argument(QStringLiteral("%1 places cannot take %2 entries.")
                                        .arg(places.size())
                                        .arg(n)
                                        .toStdString());
    const bool lot = !options.alphabetical;
    std::vector<int> seeded, unseeded;
    // Without separateSeeds every entry counts as unseeded, and the group loop below does not run.
    for (int i = 0; i < n; ++i)
        (options.separateSeeds && entries[static_cast<size_t>(i)].seed ? seeded : unseeded)
            .push_back(i);
    byLotOrName(seeded, entries, lot, random);
    // A stable sort, so entries with the same seed keep the lot or name order just given to them.
    std::stable_sort(seeded.begin(), seeded.end(), [&](int a, int b) {
        return entries[static_cast<size_t>(a)].seed < entries[static_cast<size_t>(b)].seed;
    });
    byLotOrName(unseeded, entries, lot, random);

    // The seeds, group by group of equal standing: places 0, 1, 2-3, 4-7 ...
    // The better seeds of a group take first its places with a bye, then
    // those where no better seed meets its first opponents; places of
    // equal kind go by lot.
    std::vector<int> order(static_cast<size_t>(n), -1);
    std::set<int> seedMeetings;
    auto meeting = [&](int k) {
        const std::vector<int>& sections = places[static_cast<size_t>(k)].sections;
        return sections.empty() ? -1 : sections.front();
    };
    const int seeds = static_cast<int>(seeded.size());
    // With 5 seeds among 16 entries the groups are places 0, 1, 2-3 and 4-7. The last offers four
    // places to one seed, which takes the best ranked; the other three stay -1 for unseeded
    // entries.
    for (int first = 0, end = 1; first < seeds; first = end, end *= 2) {
        std::vector<int> group;
        for (int k = first; k < std::min(end, n); ++k)
            group.push_back(k);
        if (lot)
            shuffle(group, random);
        auto rank = [&](int k) {
            // A bye outweighs a free meeting: ranks 0 and 1 are places with a bye, 2 and 3 those
            // without, the odd ones where a better seed already stands.
            return (places[static_cast<size_t>(k)].bye ? 0 : 2) +
                   (seedMeetings.count(meeting(k)) ? 1 : 0);
        };
        std::stable_sort(group.begin(), group.end(),
                         [&](int a, int b) { return rank(a) < rank(b); });
        for (int r = first; r < std::min(end, seeds); ++r)
            order[static_cast<size_t>(group[static_cast<size_t>(r - first)])] =
                seeded[static_cast<size_t>(r)];
        for (int k : group)
            if (order[static_cast<size_t>(k)] >= 0)
                seedMeetings.insert(meeting(k));
    }

    // The unseeded entries in the other places, in their order.
    std::vector<int> movable;
    // The gaps left are exactly as many as the unseeded entries. Only these places go into
    // movable, which keeps the seeds fixed while clubs are spread.
    for (int k = 0, next = 0; k < n; ++k)
        if (order[static_cast<size_t>(k)] < 0) {
            order[static_cast<size_t>(k)] = unseeded[static_cast<size_t>(next++)];
            movable.push_back(k);
        }
    if (options.separateClubs)
        ClubSpread(entries, places, order).spread(movable, lot, random);
    return order;
}

} // namespace EntryOrder
