#pragma once

#include "tournament/draws/DrawRecords.h"
#include "tournament/draws/EntryOrder.h"
#include "tournament/store/KoBracket.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class Table;

// Knock-out placement: the k-th entry of the seeding order goes to the line
// that the database's knock-out line table of the sheet gives it. The first
// entries receive the byes and go straight into the second round; the
// others play in the first round. Seeds and clubs act only through the order
// of the entries (chosen knowing where each place lands) and the tables
// themselves.
//
// The tables come with the database file; placement reads them only after
// checking that they serve every draw made on their sheet, so a damaged
// table is refused rather than used.
namespace KoPlacement {

// The line table pair of one sheet size: for entry k (0 to 63) its line in
// the first round and its line when it receives a bye; none where the cell
// is empty, and -1 where the cell holds something that is no whole number.
struct LineTable {
    int sheetLines = 0;
    std::array<std::optional<int>, KoBracket::MostEntries> firstRound{};
    std::array<std::optional<int>, KoBracket::MostEntries> byes{};
};

// The table of a sheet of 4, 8, 16, 32 or 64 lines from rows 0 to 63 of
// EntryFees.
LineTable readLineTable(const Table& entryFees, int sheetLines);

// The first thing that keeps the table from serving every draw of its sheet,
// as a sentence; empty when it serves them all. A sound table gives, for a
// sheet of S lines and row step t = 64 / S: a different first-round line,
// a multiple of t, for each of the entries 0 to S - 1; a different bye line,
// a multiple of 2t, for each entry that can receive a bye; and for every
// number of entries of the sheet, first-round lines that fill exactly the
// matches whose winner box no bye takes, two entries to each.
QString problemOf(const LineTable& table);

// Where each place of the order of a draw of `entries` lands on the table's
// sheet: its first-round match (or the box of its bye), then its half, its
// quarter and so on down to its section of four lines. The table must be
// sound and the sheet the one for the number of entries; throws otherwise.
std::vector<EntryOrder::Place> orderPlaces(const LineTable& table, int entries);

// The boxes of the entries, in seeding order, on the table's sheet. The
// table must be sound and the sheet the one for the number of entries;
// throws otherwise.
std::vector<DrawRecords::KoBox> place(const LineTable& table,
                                      const std::vector<DrawRecords::Entry>& entries);

} // namespace KoPlacement
