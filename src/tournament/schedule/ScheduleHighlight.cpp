/*
 * Works out which cells of the schedule grid and of the selection list to colour for a chosen
 * item: all events, one event, one sheet or one player. It draws nothing: run collects colours in
 * two Painters, one for the grid and one for the list, and returns them as paints with a count of
 * highlighted grid matches. For a player it also follows his knock-out matches to the later rounds
 * they lead to, starting from the grid or from the draws. Cells the caller reports as not shown
 * get no paint.
 */
#include "tournament/schedule/ScheduleHighlight.h"

#include "platform/Table.h"
#include "tournament/entries/EventEntries.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/schedule/ClashCheck.h"
#include "tournament/schedule/KnockoutOrder.h"
#include "tournament/schedule/ScheduleColours.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace ScheduleHighlight {

namespace {

using MatchCodes::MatchCode;
using Item = HighlightLists::Item;
using KnockoutOrder::sameMatch;

// The round or the sheet: the digit after the event.
int roundOrSheet(const MatchCode& code) {
    // Lets a sheet item match both kinds of code: item sheet 2 finds sheet 2 of a round robin and
    // round 2 of a knock-out.
    return code.kind == MatchCode::Knockout ? code.round : code.sheet;
}

// The colours given to cells, by place, in grid order.
class Painter {
public:
    // One index per cell, -1 while it has no paint. Row 0 is a spare, so rows counted from 1 serve
    // directly as an index: with 5 columns, row 2 and column 3 give 2 * 5 + 3 = 13. Nothing checks
    // the bounds, so callers must stay within the size given.
    Painter(int rows, int columns)
        : columns_(columns), at_(static_cast<size_t>((rows + 1) * columns), -1) {}
    // Finds the paint of a cell, adding one in the normal back colour without flood on first use.
    // The reference holds only until the next call, since adding a cell can move the vector.
    Paint& at(int row, int column) {
        int& slot = at_[static_cast<size_t>(row * columns_ + column)];
        if (slot < 0) {
            slot = static_cast<int>(cells_.size());
            cells_.push_back(
                {row, column, ScheduleColours::CellBack, ScheduleColours::CellBack, 0});
        }
        return cells_[static_cast<size_t>(slot)];
    }
    void fill(int row, int column, qint64 colour) { at(row, column).back = colour; }
    // Leaves the back colour alone, just as fill leaves the flood alone, so one cell can carry
    // both in whichever order they come.
    void flood(int row, int column, qint64 colour, int percent) {
        Paint& p = at(row, column);
        p.flood = colour;
        p.floodPercent = percent;
    }
    // Walks the index rather than cells_, which is in order of first touch; the result therefore
    // runs row by row.
    std::vector<Paint> paints() const {
        std::vector<Paint> out;
        out.reserve(cells_.size());
        for (int slot : at_)
            if (slot >= 0)
                out.push_back(cells_[static_cast<size_t>(slot)]);
        return out;
    }

private:
    int columns_;
    std::vector<int> at_;
    std::vector<Paint> cells_;
};

// The later rounds a match leads to, up to the final.
std::vector<MatchCode> laterRounds(const MatchCode& code) {
    // The start itself is not in the result, and a match that is not a knock-out leads nowhere.
    // The played flag is cleared on the copy, so the walk begins from an unplayed match whatever
    // the state of the start.
    std::vector<MatchCode> out;
    if (code.kind != MatchCode::Knockout)
        return out;
    MatchCode at = code;
    at.played = false;
    while (auto next = KnockoutOrder::nextMatch(at)) {
        out.push_back(*next);
        at = *next;
    }
    return out;
}

// A knock-out match with a side not yet decided is flooded, any other filled.
void paintMatch(Painter& painter, int row, int column, const MatchCode& code,
                const std::optional<MatchCodes::Players>& players, const Table& entryFees,
                qint64 colour) {
    // A knock-out match whose players are not known at all is filled, not flooded; only known
    // players with an undecided side give the flood.
    if (code.kind == MatchCode::Knockout && players &&
        ClashCheck::undecided(*players, ClashCheck::isDoubles(entryFees, code.event)))
        painter.flood(row, column, colour, 50);
    else
        painter.fill(row, column, colour);
}

} // namespace

// Finds the knock-out matches the player stands in that have no winner yet, over the selected
// events he is entered in. It reads the draws, not the schedule, so a match counts even when no
// grid cell holds it.
std::vector<MatchCode> openKnockoutMatches(const Table& players, int row, const Table& events,
                                           int eventCount, const std::array<bool, 61>& selected,
                                           const SchedulingList::EventTable& table) {
    std::vector<MatchCode> out;
    // A number of 0 means nobody, as the winner test below relies on, so a row without a positive
    // number has no matches to look for.
    const int number = players.toInt(row, PD::PlayerNumber);
    if (number <= 0)
        return out;
    const auto open = EventEntries::openEvents(players, row);
    const int last = std::clamp(eventCount, 0, Rows::MaxEvents);
    for (int e = 1; e <= last; ++e) {
        const auto i = static_cast<size_t>(e - 1);
        // Both arrays count from 0 while events count from 1. Events of any draw type other than 1
        // are passed over.
        if (!selected[i] || table[i][SchedulingList::DrawTypeColumn] != 1)
            continue;
        const int block = Rows::koBlockRow(e);
        // Skips an event whose bracket would reach past the end of the table, so the line reads
        // below stay within it.
        if (block + KoBracket::Lines > events.rowCount())
            continue;
        if (std::find(open.begin(), open.end(), e) == open.end())
            continue;
        for (int round = 1; round <= KoBracket::FinalRound; ++round)
            for (const KoBracket::Match& match : KoBracket::matchesOf(round)) {
                // Each round has its own group of fields. The first field holds the players of
                // this match, the second the player who goes through to the next round.
                const int field = Rows::koGroupBase(match.code) + EV::KoPlayerNumber;
                const int next = Rows::koGroupBase(match.winnerCode) + EV::KoPlayerNumber;
                const int a = block + match.firstLine;
                const bool his = events.holds(a, field, number) ||
                                 events.holds(block + match.secondLine, field, number);
                // The winner is looked up on the first line of the match, whichever line the
                // player stands on. Once a number is written there the match is decided and left
                // out, whether he won or lost.
                if (his && events.toInt(a, next) == 0)
                    out.push_back(MatchCodes::knockout(e, round, match.number()));
            }
    }
    return out;
}

// Events 3 and 7 give "In Events : 3, 7", event 3 alone gives "In Event : 3", and none gives an
// empty text. Unlike openKnockoutMatches it does not look at the draw type, so events of every
// type are named.
QString playerEventsText(const Table& players, int row, int eventCount,
                         const std::array<bool, 61>& selected) {
    QStringList events;
    const auto open = EventEntries::openEvents(players, row);
    const int last = std::clamp(eventCount, 0, Rows::MaxEvents);
    for (int e = 1; e <= last; ++e)
        if (selected[static_cast<size_t>(e - 1)] &&
            std::find(open.begin(), open.end(), e) != open.end())
            events << QString::number(e);
    if (events.isEmpty())
        return QString();
    return (events.size() == 1 ? QStringLiteral("In Event : ") : QStringLiteral("In Events : ")) +
           events.join(QStringLiteral(", "));
}

// The grid and the entry fees are always needed and must not be null. The list and the order may
// be null: nothing is then painted in the list, or for all events nothing at all.
Result run(const Inputs& in) {
    Result out;
    const GridCells& grid = *in.grid;
    const Table& fees = *in.entryFees;
    // The grid counts its courts from 1 and so needs one column more than it has courts; the list
    // counts its columns from 0.
    Painter gridPaint(grid.rows(), grid.courts() + 1);
    Painter listPaint(SelectionList::Rows, SelectionList::Columns);
    // Without a callback every cell counts as shown.
    auto shown = [&](int r, int c) { return in.gridShown ? in.gridShown(r, c) : true; };
    auto listShown = [&](int r, int c) { return in.listShown ? in.listShown(r, c) : true; };
    // Visits every grid cell holding a code, and every list place.
    auto eachGridCell = [&](const std::function<void(int, int, const GridCells::CellData&)>& f) {
        for (int r = 1; r <= grid.rows(); ++r)
            for (int c = 1; c <= grid.courts(); ++c) {
                const auto& cell = grid.at(r, c);
                if (cell.code && shown(r, c))
                    f(r, c, cell);
            }
    };
    auto eachListPlace = [&](const std::function<void(int, int, const SelectionList::Entry&)>& f) {
        if (!in.list)
            return;
        for (int r = 1; r <= SelectionList::Rows; ++r)
            for (int c = 0; c < SelectionList::Columns; ++c) {
                const auto& e = (*in.list)[static_cast<size_t>(r)][static_cast<size_t>(c)];
                if (e.code && listShown(r, c))
                    f(r, c, e);
            }
    };
    const Item& item = in.item;

    switch (item.kind) {
    case Item::AllEvents: {
        // The colour of each event: that of its place in the scheduling list.
        std::map<int, qint64> colourOf;
        if (in.order)
            for (size_t k = 0; k < ScheduleColours::Event.size(); ++k) {
                const int e = (*in.order)[k][SchedulingList::EventColumn];
                // The first place of an event decides: one listed at places 2 and 9 keeps the
                // colour of place 2. An event number of 0 is an empty place.
                if (e != 0 && !colourOf.count(e))
                    colourOf[e] = ScheduleColours::Event[k];
            }
        eachGridCell([&](int r, int c, const GridCells::CellData& cell) {
            const auto it = colourOf.find(cell.code->event);
            if (it == colourOf.end())
                return;
            paintMatch(gridPaint, r, c, *cell.code, cell.players, fees, it->second);
            // Only grid cells are counted, here and in the other cases; list places never add to
            // the count.
            ++out.count;
        });
        eachListPlace([&](int r, int c, const SelectionList::Entry& e) {
            const auto it = colourOf.find(e.code->event);
            if (it != colourOf.end())
                paintMatch(listPaint, r, c, *e.code, e.players, fees, it->second);
        });
        break;
    }
    case Item::Event:
        eachGridCell([&](int r, int c, const GridCells::CellData& cell) {
            if (cell.code->event != item.event)
                return;
            // The grid gets a plain fill even for undecided knock-out matches, whereas the list
            // below goes through paintMatch and floods them.
            gridPaint.fill(r, c, ScheduleColours::Mark);
            ++out.count;
        });
        eachListPlace([&](int r, int c, const SelectionList::Entry& e) {
            if (e.code->event == item.event)
                paintMatch(listPaint, r, c, *e.code, e.players, fees, ScheduleColours::Mark);
        });
        break;
    case Item::Sheet:
        eachGridCell([&](int r, int c, const GridCells::CellData& cell) {
            if (cell.code->event != item.event || roundOrSheet(*cell.code) != item.sheet)
                return;
            gridPaint.fill(r, c, ScheduleColours::Mark);
            ++out.count;
        });
        eachListPlace([&](int r, int c, const SelectionList::Entry& e) {
            if (e.code->event == item.event && roundOrSheet(*e.code) == item.sheet)
                listPaint.fill(r, c, ScheduleColours::Mark);
        });
        break;
    case Item::Player: {
        const int number = item.player;
        const int row = number > 0 && in.players ? in.players->rowOf(number) : -1;
        // An unknown player ends the case with nothing painted; playerMissing tells that apart
        // from a player who is found but has no match on the grid.
        if (row < 0) {
            out.playerMissing = true;
            break;
        }
        out.playerFound = true;
        std::vector<MatchCode> chains;
        std::optional<MatchCode> listChain;
        // Chains taken from the draws do not depend on what is shown, and need the events and the
        // event table to be given. Chains taken from the grid are gathered in the loop below, from
        // shown knock-out cells only.
        if (in.chain == Chain::FromDraws)
            chains = openKnockoutMatches(in.players->players(), row, *in.events, in.eventCount,
                                         in.selected, *in.eventTable);
        for (const GridCells::Place& p : grid.cellsOf(number)) {
            const auto& cell = grid.at(p.row, p.court);
            // The list follows the player's last match, shown or not.
            if (cell.code)
                listChain = *cell.code;
            if (!shown(p.row, p.court) || !cell.code)
                continue;
            gridPaint.fill(p.row, p.court, ScheduleColours::Mark);
            ++out.count;
            if (in.chain == Chain::FromGrid && cell.code->kind == MatchCode::Knockout)
                chains.push_back(*cell.code);
        }
        eachListPlace([&](int r, int c, const SelectionList::Entry& e) {
            if (!e.players)
                return;
            const auto numbers = GridCells::numbersOf(*e.players);
            if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
                return;
            listPaint.fill(r, c, ScheduleColours::Mark);
            // Runs after the grid loop, so a list place naming the player replaces the match found
            // on the grid, and the last such place wins.
            listChain = *e.code;
        });
        // The later rounds, by the codes each chain leads to.
        std::vector<MatchCode> later;
        // The same match can come in more than once. If the player's round 1 and round 2 cells
        // both start a chain in one event, the rounds after 2 are in twice, and round 2 itself,
        // already filled as his own, is flooded as well.
        for (const MatchCode& start : chains)
            for (const MatchCode& code : laterRounds(start))
                later.push_back(code);
        if (!later.empty())
            eachGridCell([&](int r, int c, const GridCells::CellData& cell) {
                // Each chain reaching the cell floods it and counts once.
                for (const MatchCode& code : later)
                    if (sameMatch(*cell.code, code)) {
                        gridPaint.flood(r, c, ScheduleColours::MarkFlood, 10);
                        ++out.count;
                    }
            });
        // The list follows either all the chains or just the single match kept in listChain; with
        // neither, no later round is flooded there.
        std::vector<MatchCode> listStarts;
        if (in.everyChainInList)
            listStarts = chains;
        else if (listChain)
            listStarts.push_back(*listChain);
        // The inner variable later hides the vector of that name, which is no longer needed here.
        for (const MatchCode& start : listStarts)
            for (const MatchCode& later : laterRounds(start))
                eachListPlace([&](int r, int c, const SelectionList::Entry& e) {
                    if (sameMatch(*e.code, later))
                        listPaint.flood(r, c, ScheduleColours::MarkFlood, 25);
                });
        break;
    }
    // Any other kind of item paints nothing, so both results come back empty with a count of 0.
    default:
        break;
    }
    out.grid = gridPaint.paints();
    out.list = listPaint.paints();
    return out;
}

} // namespace ScheduleHighlight
