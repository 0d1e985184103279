/*
 * Turns the fee, event and player tables into the panels of the all-events board, in two passes
 * over the listed events. The first reads each draw, makes its sheets or bracket boxes and notes
 * the panel's width; knock-out boxes get their state here. Once the widths are known the panels
 * are placed, and the second pass colours the round-robin matches. The player index and the cache
 * of match texts are made once and shared by all events. An exception ends only the step it
 * struck, and the text of the first one is kept in the result.
 */
#include "tournament/board/BoardContent.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/board/BoardKoLook.h"
#include "tournament/board/BoardLayout.h"
#include "tournament/board/BoardRrColour.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"
#include "tournament/store/TournamentSettings.h"

#include <array>
#include <exception>

// The first panel wins where an event is listed twice. The pointer leads into the panels vector,
// so it holds only while that vector is left unchanged.
const BoardPanel* BoardContent::panelOf(int event) const {
    for (const BoardPanel& p : panels)
        if (p.event == event)
            return &p;
    return nullptr;
}

namespace BoardBuild {

namespace {

// The texts of the match boxes ("1 v 2") by positions, each made once for a
// board.
constexpr int TextsPerPosition = Rows::RrPositions + 1; // positions 0 to 8
using MatchTexts = std::array<QString, TextsPerPosition * TextsPerPosition>;

// Looks the text up in a flat table at first * 9 + second, so that 1 v 2 sits at 11, and fills the
// slot at first use; an empty string marks a slot not yet made. Other positions would index
// outside their slot and are worded without the cache.
QString matchText(MatchTexts& texts, const RrMatchOrder::Match& m) {
    if (m.first < 0 || m.first > Rows::RrPositions || m.second < 0 || m.second > Rows::RrPositions)
        return RrMatchOrder::text(m);
    QString& t = texts[static_cast<size_t>(m.first * TextsPerPosition + m.second)];
    if (t.isEmpty())
        t = RrMatchOrder::text(m);
    return t;
}

// The sheets in use of a round-robin event with their match boxes, uncoloured.
void buildRoundRobin(const Table& events, int event, BoardPanel& panel, MatchTexts& texts) {
    for (const Rows::EventSheet& s : Rows::rrSheetsOf(event)) {
        const int row = s.firstRow();
        if (events.isEmpty(row, EV::RrSheetUsed))
            continue;
        BoardSheet sheet;
        sheet.sheet = s.number;
        sheet.entries = events.toInt(row, EV::RrSheetEntries);
        sheet.caption = QStringLiteral("Sh ") + QString::number(s.number);
        const std::vector<RrMatchOrder::Match>& order = RrMatchOrder::matches(sheet.entries);
        for (size_t k = 0; k < order.size(); ++k) {
            const int number = static_cast<int>(k) + 1;
            sheet.matches.push_back({number, order[k], matchText(texts, order[k]),
                                     BoardLayout::matchBox(number), DrawStatus::Unavailable});
        }
        panel.sheets.push_back(std::move(sheet));
    }
    // Places are given once the sheets in use are known, so an unused sheet leaves no gap: with
    // sheets 1 and 3 in use, sheet 3 stands second.
    std::vector<int> entries;
    for (const BoardSheet& s : panel.sheets)
        entries.push_back(s.entries);
    const std::vector<TwipRect> places = BoardLayout::placeSheets(entries);
    for (size_t i = 0; i < places.size(); ++i)
        panel.sheets[i].rect = places[i];
}

// A draw's entry count that is not a number still counts as entries.
bool hasEntries(const QVariant& entries) {
    return !Cell::isEmpty(entries) && (!Cell::isNumber(entries) || Cell::toNumber(entries) > 0);
}

void buildKnockout(const Table& entryFees, const Table& events, const PlayerIndex& players,
                   int event, BoardPanel& panel) {
    const int top = Rows::koBlockRow(event);
    // Leaving koBoxes empty here is what makes widthOf give the panel the narrow width.
    if (!hasEntries(events.value(top, EV::KoEntries)))
        return;
    const bool singles = !EventCategories::takesPairs(entryFees, event);
    panel.koBoxes.reserve(BoardLayout::KoBoxes);
    // The whole bracket exists before the first player is read, so a failure part of the way
    // through leaves the remaining boxes in place with the Normal state.
    for (int box = 0; box < BoardLayout::KoBoxes; ++box)
        panel.koBoxes.push_back({box, BoardLayout::koBox(box), DrawStatus::Normal, QString()});
    for (BoardKoBox& box : panel.koBoxes) {
        const int round = BoardLayout::koRoundOf(box.number);
        if (round == KoBracket::ChampionRound) {
            if (events.toInt(top, EV::KoChampionNumber) != 0) {
                box.status = DrawStatus::Played;
                panel.caption += QStringLiteral("  FINISHED");
            }
            continue;
        }
        const int code = KoBracket::codeOf(round);
        // A round's entries stand rowStep rows apart in the event's block, in that round's own
        // group of columns: with a step of 4, slot 3 is read 12 rows below the top.
        const int row = top + BoardLayout::koSlotOf(box.number) * KoBracket::rowStep(code);
        const int base = Rows::koGroupBase(code);
        const int player = events.toInt(row, base + EV::KoPlayerNumber);
        if (player == 0)
            continue;
        const BoardKoLook::Look look = BoardKoLook::of(
            players, player, events.toInt(row, base + EV::KoPartnerNumber), singles);
        box.status = look.status;
        box.toolTip = look.toolTip;
    }
}

int widthOf(const BoardPanel& panel) {
    if (panel.knockout)
        return panel.koBoxes.empty() ? BoardLayout::NarrowPanelWidth
                                     : BoardLayout::KnockoutPanelWidth;
    std::vector<int> entries;
    for (const BoardSheet& s : panel.sheets)
        entries.push_back(s.entries);
    return BoardLayout::roundRobinPanelWidth(entries);
}

// Changes only the states, which are paired with the boxes by index: they must come back in the
// order of sheet.matches. A sheet not reached because of a failure keeps its boxes Unavailable.
void colourRoundRobin(const Table& events, const PlayerIndex& players, BoardPanel& panel) {
    for (BoardSheet& sheet : panel.sheets) {
        std::vector<RrMatchOrder::Match> matches;
        matches.reserve(sheet.matches.size());
        for (const BoardMatch& m : sheet.matches)
            matches.push_back(m.match);
        const std::vector<DrawStatus> statuses =
            BoardRrColour::sheetStatuses(events, players, panel.event, sheet.sheet, matches);
        for (size_t k = 0; k < sheet.matches.size(); ++k)
            sheet.matches[k].status = statuses[k];
    }
}

QString describe(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

BoardContent build(const Table& entryFees, const Table& events, const Table& players,
                   const std::vector<int>& listedEvents, const std::function<void()>& step) {
    BoardContent out;
    const PlayerIndex index(players);
    MatchTexts texts;
    // Keeps a failure inside the event it struck: what the body built before throwing stays in the
    // panel.
    auto attempt = [&](const std::function<void()>& body) {
        try {
            body();
        } catch (const std::exception& e) {
            if (!out.failure)
                out.failure = describe(e);
        }
    };
    std::vector<int> widths;
    for (int event : listedEvents) {
        BoardPanel panel;
        panel.event = event;
        panel.caption = QStringLiteral("Ev ") + QString::number(event);
        attempt([&] {
            if (event < 1 || event > Rows::MaxEvents)
                throw std::out_of_range("The event list names an event that does not exist.");
            panel.knockout = TournamentSettings(entryFees).eventIsKnockout(event);
            if (panel.knockout)
                buildKnockout(entryFees, events, index, event, panel);
            else
                buildRoundRobin(events, event, panel, texts);
        });
        // Outside the guarded step, so that a failed event too adds one width and one panel; the
        // placing below pairs them by index.
        widths.push_back(widthOf(panel));
        out.panels.push_back(std::move(panel));
        if (step)
            step();
    }
    const BoardLayout::PanelRows rows = BoardLayout::placePanels(widths);
    out.scrollWidth = rows.scrollWidth;
    for (size_t i = 0; i < out.panels.size(); ++i) {
        BoardPanel& panel = out.panels[i];
        panel.rect = rows.panels[i];
        if (!panel.knockout)
            attempt([&] { colourRoundRobin(events, index, panel); });
        // Knock-out events step here too, though their boxes already have their state: 12 listed
        // events make 24 steps in all.
        if (step)
            step();
    }
    return out;
}

QString eventToolTip(const Table& entryFees, int event) {
    return QStringLiteral("Event No. ") + QString::number(event) + QStringLiteral("  ") +
           entryFees.text(Rows::eventRow(event), EF::EventName);
}

QString sheetToolTip(int sheet) {
    return QStringLiteral("Sheet No. ") + QString::number(sheet);
}

} // namespace BoardBuild
