#include "tournament/schedule/Placement.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/RrScores.h"
#include "tournament/schedule/ScheduledMatches.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

#include <algorithm>
#include <optional>

namespace Placement {

namespace {

using MatchCodes::MatchCode;
using MatchCodes::Players;
using SchedulingList::DrawTypeColumn;
using SchedulingList::EventColumn;
using SchedulingList::SheetsColumn;

const QString kTitle = QStringLiteral("Not Enough Courts");

int koPlayerField(int code) {
    return Rows::koGroupBase(code) + EV::KoPlayerNumber;
}

// Whether a list row's sheet code lets sheet s take part: any character but
// "9", and a character past the end of the code, does.
bool sheetNamed(int code, int sheet) {
    const QString digits = QString::number(code);
    return sheet > digits.size() || digits.at(sheet - 1) != QLatin1Char('9');
}

// A match to place: its code, its players as the draws hold them (written
// beside the code), whether it has its result (a round-robin pair passed
// over) and, players kept apart, for a knock-out match everyone who may
// still play it (reaches); any other match stands for its players.
struct Item {
    MatchCode code;
    Players players;
    bool played = false;
    bool reaches = false;
    std::vector<int> mayPlay;
};

class Placer {
public:
    explicit Placer(const Snapshot& s) : s_(s), ev_(*s.events), cells_(s.taken), known_(s.known) {}

    Result run() {
        oneCourt_ = s_.oneCourt;
        if (oneCourt_)
            sheetsToPlay_ = countSheetsToPlay();
        const int last = std::clamp(s_.eventCount, 0, SchedulingList::Rows);
        for (int i = 0; i < last; ++i) {
            const auto& row = s_.list[static_cast<size_t>(i)];
            const int event = row[EventColumn];
            if (event < 1 || event > Rows::MaxEvents)
                continue;
            if (row[DrawTypeColumn] == 0)
                placeRoundRobin(event, row[SheetsColumn]);
            else
                placeKnockout(event);
        }
        grow();
        return std::move(result_);
    }

private:
    bool isFree(int row, int court) const {
        return row >= 1 && row <= LastRow && court >= 1 && court <= courts() &&
               !cells_.taken(row, court);
    }
    int courts() const { return std::clamp(s_.courts, 0, MaxCourts); }
    // Whether the slot lets the match in: none of its known players stands
    // in another match of the slot, nor, players kept apart, anyone who may
    // still stand in it in a match of the slot or the slots next to it.
    bool slotAllows(int row, const Item& item) const {
        const int reach = s_.keepApart ? 1 : 0;
        return item.reaches ? !known_.holdsAny(row, item.mayPlay, reach)
                            : !known_.holdsAny(row, item.players, reach);
    }
    // The rest gap of an event's players (sheet 0 for a knock-out event).
    int gapOf(int event, int sheet, int gap) const {
        const std::pair<int, int> which{event, sheet};
        return std::find(s_.gapOfOne.begin(), s_.gapOfOne.end(), which) != s_.gapOfOne.end() ? 1
                                                                                             : gap;
    }

    // A match with its players read from the draws.
    Item itemOf(const MatchCode& code, bool played) const {
        return {code, ScheduledMatches::playersOf(ev_, code), played, false, {}};
    }

    void put(int row, int court, const Item& item) {
        cells_.take(row, court);
        if (item.reaches)
            known_.add(row, item.mayPlay);
        else
            known_.add(row, item.players);
        result_.placed.push_back({row, court, item.code, item.players});
    }

    bool sheetInUse(int event, int sheet) const {
        return Cell::same(ev_.value(Rows::rrSheetRow(event, sheet), EV::RrSheetUsed), 1);
    }
    int sheetToPlay(int event, int sheet) const {
        return ev_.toInt(Rows::rrSheetRow(event, sheet), EV::RrSheetToPlay);
    }

    int countSheetsToPlay() const {
        int n = 0;
        const int last = std::clamp(s_.eventCount, 0, SchedulingList::Rows);
        for (int i = 0; i < last; ++i) {
            const auto& row = s_.list[static_cast<size_t>(i)];
            const int event = row[EventColumn];
            if (event < 1 || event > Rows::MaxEvents || row[DrawTypeColumn] != 0)
                continue;
            for (int sheet = 1; sheet <= Rows::RrSheets; ++sheet)
                if (sheetInUse(event, sheet) && sheetToPlay(event, sheet) > 0)
                    ++n;
        }
        return n;
    }

    void placeRoundRobin(int event, int sheetCode) {
        struct SheetState {
            bool taken = false;
            int toPlay = 0;
        };
        std::array<SheetState, Rows::RrSheets + 1> sheets{}; // sheet s at [s]
        for (int s = 1; s <= Rows::RrSheets; ++s) {
            SheetState& st = sheets[static_cast<size_t>(s)];
            st.toPlay = sheetToPlay(event, s);
            st.taken = sheetNamed(sheetCode, s) && sheetInUse(event, s) && st.toPlay > 0;
        }
        for (;;) {
            int best = 0;
            for (int s = 1; s <= Rows::RrSheets; ++s) {
                const SheetState& st = sheets[static_cast<size_t>(s)];
                if (st.taken && (best == 0 || st.toPlay > sheets[static_cast<size_t>(best)].toPlay))
                    best = s;
            }
            if (best == 0)
                return;
            placeSheet(event, best);
            sheets[static_cast<size_t>(best)].taken = false;
        }
    }

    void placeSheet(int event, int sheet) {
        const int entries = ev_.toInt(Rows::rrSheetRow(event, sheet), EV::RrSheetEntries);
        // A sheet of any other size has no order of play, so no match to
        // place.
        const auto& order = RrMatchOrder::matches(entries);
        if (order.empty())
            return;
        std::vector<Item> pairs;
        pairs.reserve(order.size());
        for (const RrMatchOrder::Match& m : order)
            pairs.push_back(itemOf(MatchCodes::roundRobin(event, sheet, m.first, m.second),
                                   RrScores::played(ev_, event, sheet, m.first, m.second)));
        if (oneCourt_ && placeOnOneCourt(pairs))
            return;
        placeOrdinary(event, sheet, pairs, RrMatchOrder::matchesPerRound(entries));
    }

    void leaveOver(const Item& item) { result_.leftOver.push_back(item.code); }

    // Round by round from the start row: a round's matches share a row
    // where it has the cells, and the next round begins the rest gap below.
    // A round starts with its count of matches due and no mark of a match
    // placed or passed over, so that a round whose matches all have results
    // takes no row and a round that placed one keeps its players' rest. A
    // pair whose slot refuses it ends the row: it and the pairs after it
    // take the next rows, still in order; with players kept apart, a later
    // pair of the same round that the slot lets in takes the cell first.
    void placeOrdinary(int event, int sheet, std::vector<Item> pairs, int perRound) {
        const int count = static_cast<int>(pairs.size());
        const int gap = gapOf(event, sheet, s_.gapRr);
        int j = 0;
        int left = 0;
        bool placed = false;
        int skipped = 0;
        auto startRound = [&] {
            left = perRound;
            placed = false;
            skipped = 0;
        };
        for (int row = s_.startRow; row <= LastRow; ++row) {
            if (left <= 0)
                startRound();
            if (j >= count)
                break;
            for (int c = 1; c <= courts(); ++c) {
                if (!isFree(row, c))
                    continue;
                bool leave = false;
                while (j < count) {
                    if (!pairs[static_cast<size_t>(j)].played &&
                        !slotAllows(row, pairs[static_cast<size_t>(j)]) &&
                        !bringForward(pairs, j, j + left, row)) {
                        leave = true;
                        break;
                    }
                    const Item& p = pairs[static_cast<size_t>(j)];
                    ++j;
                    --left;
                    if (!p.played) {
                        put(row, c, p);
                        placed = true;
                        skipped = 0;
                        if (left <= 0) {
                            row += gap;
                            startRound();
                            leave = true;
                        }
                        break;
                    }
                    if (++skipped >= perRound) {
                        --row;
                        skipped = 0;
                    }
                    if (left <= 0) {
                        if (placed)
                            row += gap;
                        leave = true;
                        break;
                    }
                }
                if (leave || j >= count)
                    break;
            }
            if (courts() < perRound) {
                if (left != 0)
                    row += gap;
                else
                    startRound();
            }
        }
        for (int k = j; k < count; ++k)
            if (!pairs[static_cast<size_t>(k)].played)
                leaveOver(pairs[static_cast<size_t>(k)]);
    }

    // With players kept apart, the first item from `from` + 1 to before
    // `end` (of the same round) that is still to place and that the slot
    // lets in changes places with the refused item at `from`; false when
    // there is none, or players are not kept apart.
    bool bringForward(std::vector<Item>& items, int from, int end, int row) const {
        if (!s_.keepApart)
            return false;
        for (int k = from + 1; k < std::min(end, static_cast<int>(items.size())); ++k) {
            Item& item = items[static_cast<size_t>(k)];
            if (!item.played && slotAllows(row, item)) {
                std::swap(items[static_cast<size_t>(from)], item);
                return true;
            }
        }
        return false;
    }

    void notEnoughCourts(const QString& text) {
        result_.notices.push_back({kTitle, text, Notice::Buttons::Ok});
    }

    void lastCourtTaken() {
        oneCourt_ = false;
        notEnoughCourts(QStringLiteral("There are not enough courts available to place round "
                                       "robin sheets as required on each court\nSome round robin "
                                       "sheets will be dispersed over multible courts"));
    }

    int firstCourtFreeAtTheTop() const {
        for (int c = 1; c <= courts(); ++c)
            if (isFree(1, c))
                return c;
        return 0;
    }

    // The court of a sheet and its first time slot, searched from the first
    // slot whatever the start row; false when none is found, and the sheet
    // is placed by the ordinary rule.
    bool chooseCourt(int count, int& court, int& start) {
        const int last = courts();
        if (s_.oneSheetPerCourt) {
            if (sheetsToPlay_ > last) {
                notEnoughCourts(QStringLiteral("There are not enough courts available to place 1 "
                                               "round robin sheet on each court\nThere are %1 "
                                               "courts and %2 round robin sheets\n%3 round robin "
                                               "sheets will be dispersed over multible courts")
                                    .arg(last)
                                    .arg(sheetsToPlay_)
                                    .arg(sheetsToPlay_ - last));
                sheetsToPlay_ = last;
            }
            court = firstCourtFreeAtTheTop();
            start = 1;
            if (court != 0 && court == last)
                oneCourt_ = false;
            return court != 0;
        }
        if (count >= 15) {
            court = firstCourtFreeAtTheTop();
            start = 1;
            if (court != 0 && court == last)
                lastCourtTaken();
            return court != 0;
        }
        if (count == 10) {
            for (int c = 1; c <= last; ++c)
                for (int r = 1; r <= 6; ++r) {
                    if (!isFree(r, c))
                        continue;
                    if (r == 1) {
                        court = c;
                        start = 1;
                        return true;
                    }
                    if (isFree(r + 1, c)) {
                        court = c;
                        start = r + 1;
                        if (c == last)
                            lastCourtTaken();
                        return true;
                    }
                }
            return false;
        }
        const int rows = count == 6 ? 6 : 12;
        for (int c = 1; c <= last; ++c)
            for (int r = 1; r <= rows; ++r) {
                if (!isFree(r, c))
                    continue;
                court = c;
                start = r;
                if (r > 1 && c == last)
                    lastCourtTaken();
                return true;
            }
        return false;
    }

    // The sheet down one court: each match one slot below the one before,
    // two for sheets of 3 and 4 entries; a cell already holding a match, or
    // whose slot holds one of the pair's players, is passed over.
    bool placeOnOneCourt(const std::vector<Item>& pairs) {
        const int count = static_cast<int>(pairs.size());
        int court = 0;
        int row = 0;
        if (!chooseCourt(count, court, row))
            return false;
        const int step = count <= 6 ? 2 : 1;
        for (const Item& p : pairs) {
            if (p.played)
                continue;
            while (row <= LastRow && (!isFree(row, court) || !slotAllows(row, p)))
                ++row;
            if (row > LastRow) {
                leaveOver(p);
                continue;
            }
            put(row, court, p);
            row += step;
        }
        return true;
    }

    // Players kept apart, a match waiting on an earlier result stands for
    // everyone who may still win through to it, so that a winner is never
    // due in two places.
    void placeKnockout(int event) {
        std::vector<Item> list;
        std::optional<ScheduledMatches::KnockoutReach> reach;
        if (s_.keepApart)
            reach.emplace(ev_, event);
        const std::vector<KoMatch> matches = knockoutMatches(ev_, event);
        list.reserve(matches.size());
        for (const KoMatch& m : matches) {
            list.push_back({m.code, m.players, false, reach.has_value(), {}});
            if (reach)
                list.back().mayPlay = reach->mayPlay(m.code.round, m.code.match);
        }
        const int n = static_cast<int>(list.size());
        const int gap = gapOf(event, 0, s_.gapKo);
        int j = 0;
        for (int row = s_.startRow; row <= LastRow && j < n; ++row) {
            const int round = list[static_cast<size_t>(j)].code.round;
            int roundEnd = j;
            while (roundEnd < n && list[static_cast<size_t>(roundEnd)].code.round == round)
                ++roundEnd;
            for (int c = 1; c <= courts(); ++c) {
                if (!isFree(row, c))
                    continue;
                // Refused by the slot: the match, and the round's matches
                // below it, take the next row; with players kept apart, a
                // later match of the round that the slot lets in goes first.
                if (!slotAllows(row, list[static_cast<size_t>(j)]) &&
                    !bringForward(list, j, roundEnd, row))
                    break;
                put(row, c, list[static_cast<size_t>(j)]);
                if (++j >= n)
                    break;
                if (list[static_cast<size_t>(j)].code.round != round) {
                    row += gap;
                    break;
                }
            }
        }
        for (int k = j; k < n; ++k)
            result_.leftOver.push_back(list[static_cast<size_t>(k)].code);
    }

    void grow() {
        int lowest = 0;
        for (int r = LastRow; r >= 1 && lowest == 0; --r)
            for (int c = 1; c <= courts(); ++c)
                if (cells_.taken(r, c)) {
                    lowest = r;
                    break;
                }
        result_.gridRows = s_.rows;
        if (lowest >= 1 && lowest >= s_.rows)
            result_.gridRows = std::min(lowest + 1, LastRow);
        // A grid full at its last slot has not grown.
        result_.grew = result_.gridRows > s_.rows;
        result_.lowest = lowest;
    }

    const Snapshot& s_;
    const Table& ev_;
    Cells cells_;
    SlotPlayers known_;
    Result result_;
    bool oneCourt_ = false;
    int sheetsToPlay_ = 0;
};

} // namespace

Result place(const Snapshot& snapshot) {
    if (!snapshot.events)
        return {};
    return Placer(snapshot).run();
}

int firstRound(const Table& events, int event) {
    for (int k = 1; k <= KoBracket::FinalRound; ++k)
        for (const KoBracket::Match& m : KoBracket::matchesOf(k))
            if (events.toInt(Rows::koLineRow(event, m.firstLine), koPlayerField(m.code)) != 0)
                return k;
    return 0;
}

std::vector<KoMatch> knockoutMatches(const Table& events, int event) {
    std::vector<KoMatch> out;
    const int first = firstRound(events, event);
    if (first == 0)
        return out;
    for (int k = first; k <= KoBracket::FinalRound; ++k)
        for (const KoBracket::Match& match : KoBracket::matchesOf(k)) {
            const int rowA = Rows::koLineRow(event, match.firstLine);
            const int player = events.toInt(rowA, koPlayerField(match.code));
            const int winner = events.toInt(rowA, koPlayerField(match.winnerCode));
            const bool due = k == first ? player != 0 && winner == 0 : player == 0 || winner == 0;
            if (!due)
                continue;
            const MatchCode mc = MatchCodes::knockout(event, k, match.number());
            out.push_back({mc, ScheduledMatches::playersOf(events, mc)});
        }
    return out;
}

} // namespace Placement
