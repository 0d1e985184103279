/*
 * Builds and keeps a fixed-place list of one event's open matches inside records of the schedule
 * table. fill checks the choice, gathers the matches in a Grid in memory through listKnockout or
 * listRoundRobin, lets takeOutPlaced strike those the manual schedule holds, and only then writes
 * the records. What it returns is read back from them by read, so the table is the state that
 * fill, read and take share. A place emptied by take stays empty until the next fill works the
 * list out anew.
 */
#include "tournament/schedule/SelectionList.h"

#include "platform/Table.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/RrScores.h"
#include "tournament/schedule/ScheduledMatches.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"

#include <vector>

namespace SelectionList {

namespace {

// The column of the player number in the field group of a bracket code; the caller supplies the
// row.
int koPlayerField(int code) {
    return Rows::koGroupBase(code) + EV::KoPlayerNumber;
}

using Grid = std::array<std::array<QString, 2 * Columns>, Rows + 1>;

// A pair's row is its place in the sheet's order of play, so a played pair leaves a gap and the
// later ones do not move up. The first pair of sheet 2 goes to row 1, its code in field 1 and its
// players in field 9. Before "::" the name Rows means the store's namespace; alone it is this
// list's 32.
void listRoundRobin(const Table& events, int event, Grid& grid) {
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event)) {
        const int top = sheet.firstRow();
        if (!events.holds(top, EV::RrSheetUsed, 1))
            continue;
        const int entries = events.toInt(top, EV::RrSheetEntries);
        if (entries < 3 || entries > Rows::RrPositions)
            continue;
        const auto& order = RrMatchOrder::matches(entries);
        for (size_t t = 0; t < order.size() && t < static_cast<size_t>(Rows); ++t) {
            const int a = order[t].first;
            const int b = order[t].second;
            if (RrScores::played(events, event, sheet.number, a, b))
                continue;
            const MatchCodes::MatchCode code = MatchCodes::roundRobin(event, sheet.number, a, b);
            auto& row = grid[t + 1];
            const int column = sheet.number - 1;
            row[static_cast<size_t>(column)] = MatchCodes::text(code);
            row[static_cast<size_t>(column + PlayersOffset)] =
                MatchCodes::playersText(ScheduledMatches::playersOf(events, code));
        }
    }
}

// Works through the rounds in ascending order, because the rule for listing a match depends on
// whether an earlier round had a player. A match's number is its row and its round, less one, its
// column.
void listKnockout(const Table& events, int event, Grid& grid) {
    const int block = Rows::koBlockRow(event);
    if (!events.holds(block, EV::KoDrawMade, 1))
        return;
    bool passedFirst = false;
    for (int round = 1; round <= KoBracket::FinalRound; ++round) {
        bool hadPlayer = false;
        for (const KoBracket::Match& match : KoBracket::matchesOf(round)) {
            const int k = match.number();
            const int f = koPlayerField(match.code);
            const int winner = koPlayerField(match.winnerCode);
            const int r1 = block + match.firstLine;
            // Only the match's first line is looked at for a player; the winner is read in that
            // same row, from the field group of winnerCode.
            const bool firstEmpty = events.toInt(r1, f) == 0;
            const bool won = events.toInt(r1, winner) != 0;
            bool list = false;
            if (!passedFirst) {
                if (!firstEmpty) {
                    hadPlayer = true;
                    list = !won;
                }
            } else {
                // Past the first round with players, an empty first line no longer hides a match:
                // it is one whose side is still to be decided.
                list = firstEmpty || !won;
            }
            if (!list)
                continue;
            const MatchCodes::MatchCode code = MatchCodes::knockout(event, round, k);
            auto& row = grid[static_cast<size_t>(k)];
            row[static_cast<size_t>(round - 1)] = MatchCodes::text(code);
            row[static_cast<size_t>(round - 1 + PlayersOffset)] =
                MatchCodes::playersText(ScheduledMatches::playersOf(events, code));
        }
        // Switched only after the whole round, so that all its matches go by one rule. When round
        // 1 has no player and round 2 has some, round 2 still goes by the first-round rule, and
        // round 3 is the first to list matches without players.
        if (hadPlayer)
            passedFirst = true;
    }
}

// Takes out the event's matches that stand in the manual schedule.
void takeOutPlaced(const Table& sch, int event, bool knockout, Grid& grid) {
    // A schedule table with fewer records than the 300 manual rows is read only as far as it goes.
    const int last = std::min(Rows::schManualRow(300), sch.rowCount() - 1);
    for (int record = Rows::schManualRow(1); record <= last; ++record)
        for (int c = 1; c <= 100; ++c) {
            const QVariant& v = sch.value(record, Rows::schCourtField(c));
            if (v.isNull())
                continue;
            const auto code = MatchCodes::parse(v.toString());
            // The list holds one event of one draw type, so codes of other events or of the other
            // type cannot match a place in it.
            if (!code || code->event != event ||
                (code->kind == MatchCodes::MatchCode::Knockout) != knockout)
                continue;
            const int column = (knockout ? code->round : code->sheet) - 1;
            if (column < 0 || column >= Columns)
                continue;
            for (int row = 1; row <= Rows; ++row) {
                QString& place = grid[static_cast<size_t>(row)][static_cast<size_t>(column)];
                const auto listed = MatchCodes::parse(place);
                if (!listed)
                    continue;
                // The column has already fixed the round or the sheet, so only the match number or
                // the two positions are left to compare.
                const bool same =
                    knockout ? listed->match == code->match
                             : (listed->first == code->first && listed->second == code->second);
                if (same) {
                    place.clear();
                    break;
                }
            }
        }
}

} // namespace

Entries read(const Table& sch) {
    Entries out;
    for (int row = 1; row <= Rows; ++row) {
        if (record(row) >= sch.rowCount())
            break;
        for (int c = 0; c < Columns; ++c) {
            Entry& e = out[static_cast<size_t>(row)][static_cast<size_t>(c)];
            e.text = sch.text(record(row), c);
            // A stored "0" counts as an empty place, like empty text, and is cleared before the
            // code is parsed from it.
            if (e.text.isEmpty() || e.text == QLatin1String("0"))
                e.text.clear();
            e.code = MatchCodes::parse(e.text);
            e.players = MatchCodes::parsePlayers(sch.text(record(row), c + PlayersOffset));
        }
    }
    return out;
}

Shown fill(Table& sch, const Table& entryFees, const Table& events, int choice) {
    Shown out;
    // Checked before anything is read or written: a choice out of range, or one whose record the
    // table lacks, returns a Shown with an empty caption.
    if (choice < 0 || choice > Rows::MaxEvents || record(choice) >= sch.rowCount())
        return out;
    const int chosen = record(choice);
    out.caption = sch.text(chosen, SC::ChoiceText);
    if (!sch.isEmpty(chosen, SC::ChoiceExtra) &&
        sch.text(chosen, SC::ChoiceExtra) != QLatin1String("0"))
        out.caption += QStringLiteral("  ") + sch.text(chosen, SC::ChoiceExtra);
    const QString choiceText = sch.text(chosen, SC::ChoiceText);
    if (!choiceText.startsWith(QStringLiteral("Event No.")))
        return out;
    bool ok = false;
    // The event comes from the last two characters of the choice's text, not from the choice's
    // index: a text ending in "12" gives event 12.
    const int event = choiceText.right(2).toInt(&ok);
    if (!ok || event < 1 || event > Rows::MaxEvents || event >= entryFees.rowCount())
        return out;
    out.none = false;
    const bool knockout = TournamentSettings(entryFees).eventIsKnockout(event);
    out.caption += knockout ? QStringLiteral("  Knock Out") : QStringLiteral("  Round Robin");
    out.caption += QStringLiteral("\r\n") + entryFees.text(Rows::eventRow(event), EF::EventName);

    Grid grid{};
    if (knockout)
        listKnockout(events, event, grid);
    else
        listRoundRobin(events, event, grid);
    takeOutPlaced(sch, event, knockout, grid);

    // The titles, then every row of the list, one write per record.
    for (int c = 0; c < Columns; ++c)
        out.titles[static_cast<size_t>(c)] =
            knockout ? (c < 6 ? QStringLiteral("R%1").arg(c + 1) : QString())
                     : QStringLiteral("Sh%1").arg(c + 1);
    // The row is read first and written back whole, so that its fields outside those replaced here
    // keep their values.
    std::vector<QVariant> values = sch.rowValues(TitleRecord);
    for (int c = 0; c < Columns; ++c)
        values[static_cast<size_t>(c)] = out.titles[static_cast<size_t>(c)];
    sch.setRow(TitleRecord, values);
    // Runs to 33, one row more than the grid has, so that record 653 is blanked too; the test
    // against Rows below keeps that last pass from reading past the grid.
    for (int row = 1; row <= LastRecord - TitleRecord; ++row) {
        values = sch.rowValues(record(row));
        for (int f = 0; f < 2 * Columns; ++f)
            values[static_cast<size_t>(f)] =
                row <= Rows ? grid[static_cast<size_t>(row)][static_cast<size_t>(f)] : QString();
        sch.setRow(record(row), values);
    }
    out.entries = read(sch);
    return out;
}

// Both fields of the place are blanked, the code and the players 8 fields on, and the other places
// stay where they are. A row or column outside the list changes nothing.
void take(Table& sch, int row, int column) {
    if (row < 1 || row > Rows || column < 0 || column >= Columns)
        return;
    std::vector<QVariant> values = sch.rowValues(record(row));
    values[static_cast<size_t>(column)] = QString();
    values[static_cast<size_t>(column + PlayersOffset)] = QString();
    sch.setRow(record(row), values);
}

} // namespace SelectionList
