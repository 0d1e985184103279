/*
 * Reads the line table of a knock-out sheet, checks it and uses it to turn positions in the
 * seeding order into boxes. readLineTable copies the cells without judging them, and problemOf
 * then tests the table against every number of entries its sheet can hold. orderPlaces and place
 * both go through sheetOf, which repeats that test and throws on failure, so their lookups never
 * meet a missing line. Both take a bye for the same leading entries, so an order chosen from
 * orderPlaces lands where place puts it.
 */
#include "tournament/draws/KoPlacement.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/KoLineTables.h"

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace KoPlacement {

namespace {

std::optional<int> lineOf(const QVariant& cell) {
    if (Cell::isEmpty(cell))
        return std::nullopt;
    const double v = Cell::toNumber(cell, -1);
    // Text and fractions become -1 and not an empty result, so that columnProblem can tell a wrong
    // cell from a missing one.
    if (!Cell::isNumber(cell) || v != std::floor(v))
        return -1;
    return static_cast<int>(v);
}

// Checks a column's cells 0 to count - 1: each the line of a box of the
// round, none twice. Empty when they are.
QString columnProblem(const std::array<std::optional<int>, KoBracket::MostEntries>& column,
                      int count, int roundCode, const QString& what) {
    std::set<int> seen;
    // Cells from count onwards are not looked at, so they may hold anything. The messages count
    // entries from 1, hence k + 1.
    for (int k = 0; k < count; ++k) {
        const std::optional<int>& line = column[static_cast<size_t>(k)];
        if (!line)
            return QStringLiteral("It has no %1 line for entry %2.").arg(what).arg(k + 1);
        if (!KoBracket::isBox(roundCode, *line))
            return QStringLiteral("Its %1 line for entry %2 is no line of that round.")
                .arg(what)
                .arg(k + 1);
        if (!seen.insert(*line).second)
            return QStringLiteral("It gives line %1 to two entries.").arg(*line);
    }
    return QString();
}

} // namespace

LineTable readLineTable(const Table& entryFees, int sheetLines) {
    LineTable t;
    t.sheetLines = sheetLines;
    const int first = KoLineTables::firstRoundColumn(sheetLines);
    const int bye = KoLineTables::byeColumn(sheetLines);
    // Without a column for this sheet size, all lines stay empty.
    if (first < 0)
        return t;
    for (int k = 0; k < KoBracket::MostEntries; ++k) {
        t.firstRound[static_cast<size_t>(k)] = lineOf(entryFees.value(k, first));
        t.byes[static_cast<size_t>(k)] = lineOf(entryFees.value(k, bye));
    }
    return t;
}

QString problemOf(const LineTable& table) {
    const int lines = table.sheetLines;
    const int fewest = KoBracket::fewestEntriesOn(lines);
    if (fewest == 0)
        return QStringLiteral("No draw is made on a sheet of %1 lines.").arg(lines);
    const int first = KoBracket::firstRoundCodeOf(lines);
    // The fewest entries leave the most byes: if a sheet of 8 lines takes at least 5 entries, only
    // the first 3 bye cells are ever used.
    const int mostByes = lines - fewest;
    // Both columns must pass before the loop below, which dereferences their cells without testing
    // them.
    QString problem = columnProblem(table.firstRound, lines, first, QStringLiteral("first-round"));
    if (problem.isEmpty())
        problem = columnProblem(table.byes, mostByes, KoBracket::nextRoundCode(first),
                                QStringLiteral("bye"));
    if (!problem.isEmpty())
        return problem;

    // With 6 entries on 8 lines, entries 0 and 1 get byes and entries 2 to 5 play two matches. Two
    // byes and two matches make up the four second-round boxes, so two entries per match and no
    // shared box prove that all are filled.
    for (int n = fewest; n <= lines; ++n) {
        const int byes = lines - n;
        std::set<int> byeBoxes;
        for (int k = 0; k < byes; ++k)
            byeBoxes.insert(*table.byes[static_cast<size_t>(k)]);
        // First-round entries by the winner box of their match.
        std::map<int, int> matches;
        for (int k = byes; k < n; ++k) {
            const int line = *table.firstRound[static_cast<size_t>(k)];
            ++matches[KoBracket::winnerLine(first, line)];
        }
        // A count of 1 would leave an entry without an opponent, and a match whose winner box is
        // also a bye box would send two entries to one place.
        for (const auto& [box, entries] : matches)
            if (entries != 2 || byeBoxes.count(box))
                return QStringLiteral("With %1 entries its first round does not pair the "
                                      "entries beside the byes.")
                    .arg(n);
    }
    return QString();
}

namespace {
// The sheet of a draw of `entries` when the table is sound and of that
// sheet; throws otherwise.
DrawRecords::KoSheet sheetOf(const LineTable& table, int entries) {
    const std::optional<DrawRecords::KoSheet> sheet = DrawRecords::koSheetFor(entries);
    // The order of the tests matters: the sheet is dereferenced only once it is known to exist.
    if (!sheet || sheet->lines != table.sheetLines || !problemOf(table).isEmpty())
        throw std::invalid_argument(
            QStringLiteral("The knock-out line table of %1 lines cannot place %2 entries.")
                .arg(table.sheetLines)
                .arg(entries)
                .toStdString());
    return *sheet;
}
} // namespace

std::vector<EntryOrder::Place> orderPlaces(const LineTable& table, int entries) {
    const DrawRecords::KoSheet sheet = sheetOf(table, entries);
    std::vector<EntryOrder::Place> places;
    places.reserve(static_cast<size_t>(entries));
    for (size_t k = 0; k < static_cast<size_t>(entries); ++k) {
        EntryOrder::Place place;
        place.bye = static_cast<int>(k) < sheet.byes;
        // The position on the sheet, top to bottom; a bye's box stands for
        // the first position of its match.
        const int position =
            *(place.bye ? table.byes[k] : table.firstRound[k]) / sheet.firstRoundStep;
        place.sections.push_back(position / 2);
        // A sheet of 4 lines starts at size 2 and skips this loop, so its places carry the match
        // alone.
        for (int size = sheet.lines / 2; size >= 4; size /= 2)
            place.sections.push_back(position / size);
        places.push_back(std::move(place));
    }
    return places;
}

std::vector<DrawRecords::KoBox> place(const LineTable& table,
                                      const std::vector<DrawRecords::Entry>& entries) {
    const DrawRecords::KoSheet sheet = sheetOf(table, static_cast<int>(entries.size()));
    std::vector<DrawRecords::KoBox> boxes;
    boxes.reserve(entries.size());
    for (size_t k = 0; k < entries.size(); ++k) {
        const bool bye = static_cast<int>(k) < sheet.byes;
        boxes.push_back({*(bye ? table.byes[k] : table.firstRound[k]), bye, entries[k]});
    }
    return boxes;
}

} // namespace KoPlacement
