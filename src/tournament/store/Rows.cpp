/*
 * Finds a court's row by search, the first field of a knock-out box from its round, and the list
 * of all round-robin sheets.
 */
#include "tournament/store/Rows.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"

namespace Rows {

int courtRow(const Table& entryFees, int court) {
    for (int r = 0; r < entryFees.rowCount(); ++r) {
        const QVariant& v = entryFees.value(r, EF::CourtNumber);
        if (Cell::isNumber(v) && Cell::toInt(v) == court)
            return r;
    }
    return -1;
}

int koGroupBase(int roundCode) {
    // The groups follow each other, round by round, from the round of 64's.
    constexpr int FirstGroup = 29;
    constexpr int GroupFields = 6;
    const int round = KoBracket::roundOf(roundCode);
    // Round 1 starts at field 29 and round 2 at 29 + 6 = 35; a round below 1 gives -1.
    return round < 1 ? -1 : FirstGroup + GroupFields * (round - 1);
}

int koBoxBase(int index) {
    return koGroupBase(KoBracket::roundCodeOf(index));
}

const std::array<EventSheet, MaxEvents * RrSheets>& everyRrSheet() {
    // Built once, on the first call; k runs up to 320, which fills the array exactly.
    static const std::array<EventSheet, MaxEvents* RrSheets> sheets = [] {
        std::array<EventSheet, MaxEvents * RrSheets> all{};
        size_t k = 0;
        for (int event = 1; event <= MaxEvents; ++event)
            for (const EventSheet& sheet : rrSheetsOf(event))
                all[k++] = sheet;
        return all;
    }();
    return sheets;
}

} // namespace Rows
