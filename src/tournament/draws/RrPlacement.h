#pragma once

#include "tournament/draws/DrawRecords.h"
#include "tournament/draws/EntryOrder.h"
#include "tournament/store/Rows.h"

#include <array>
#include <vector>

// Round-robin placement: the entries, in seeding order, are dealt over the
// sheets in use row by row: position 1 of each used sheet in sheet order,
// then position 2, and so on, a sheet being passed over once it is full. So
// the first entries of the order (the seeds) each lead a sheet; the order
// itself keeps players of one club on different sheets.
namespace RrPlacement {

// The places of each sheet, sheet s at [s - 1]: 0 for a sheet not in use,
// else 3 to 8.
using SheetSizes = std::array<int, Rows::RrSheets>;

struct Seat {
    int sheet = 0;    // 1 to 8
    int position = 0; // 1 to 8
    bool operator==(const Seat&) const = default;
};

// Whether every sheet's size is 0 or 3 to 8.
bool sizesValid(const SheetSizes& sizes);
// The places of all the sheets.
int placesOf(const SheetSizes& sizes);

// The seat of each place in dealing order: the k-th entry of the order
// takes seat k.
std::vector<Seat> seats(const SheetSizes& sizes);

// Where each place of the order lands: its sheet (from 0), where its entry
// meets all the others of the sheet.
std::vector<EntryOrder::Place> orderPlaces(const SheetSizes& sizes);

// The entries of each sheet by position, sheet s at [s - 1].
using Dealt = std::array<std::vector<DrawRecords::Entry>, Rows::RrSheets>;
// The places must equal the entries, so that no sheet has a position
// without an entry; throws otherwise.
Dealt deal(const SheetSizes& sizes, const std::vector<DrawRecords::Entry>& entries);

} // namespace RrPlacement
