/*
 * Seats an ordered entry list on round-robin sheets of given sizes, with orderPlaces() and deal()
 * both walking the order made by seats(), so an entry is dealt to the same sheet its place was
 * ordered for.
 */
#include "tournament/draws/RrPlacement.h"

#include <QString>
#include <stdexcept>

namespace RrPlacement {

bool sizesValid(const SheetSizes& sizes) {
    for (int n : sizes)
        if (n != 0 && (n < 3 || n > Rows::RrPositions))
            return false;
    return true;
}

int placesOf(const SheetSizes& sizes) {
    int places = 0;
    for (int n : sizes)
        places += n;
    return places;
}

std::vector<Seat> seats(const SheetSizes& sizes) {
    std::vector<Seat> out;
    // Positions run in the outer loop: sizes 4 and 3 give sheets 1 and 2 in turn for positions 1
    // to 3, and the seventh seat is position 4 of sheet 1.
    for (int position = 1; position <= Rows::RrPositions; ++position)
        for (int sheet = 1; sheet <= Rows::RrSheets; ++sheet)
            if (sizes[static_cast<size_t>(sheet - 1)] >= position)
                out.push_back({sheet, position});
    return out;
}

std::vector<EntryOrder::Place> orderPlaces(const SheetSizes& sizes) {
    std::vector<EntryOrder::Place> places;
    for (const Seat& seat : seats(sizes))
        places.push_back({{seat.sheet - 1}, false});
    return places;
}

Dealt deal(const SheetSizes& sizes, const std::vector<DrawRecords::Entry>& entries) {
    // The sizes are tested as well as the sum, since a size of 9 would count a place that seats()
    // never gives.
    if (!sizesValid(sizes) || placesOf(sizes) != static_cast<int>(entries.size()))
        throw std::invalid_argument(QStringLiteral("The sheets' %1 places cannot take %2 entries.")
                                        .arg(placesOf(sizes))
                                        .arg(entries.size())
                                        .toStdString());
    Dealt sheets;
    const std::vector<Seat> order = seats(sizes);
    for (size_t k = 0; k < order.size(); ++k)
        sheets[static_cast<size_t>(order[k].sheet - 1)].push_back(entries[k]);
    return sheets;
}

} // namespace RrPlacement
