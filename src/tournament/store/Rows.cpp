#include "tournament/store/Rows.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/StoredCodes.h"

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
    switch (roundCode) {
    case 6:
        return 29;
    case 3:
        return 35;
    case 1:
        return 41;
    case 8:
        return 47;
    case 4:
        return 53;
    case 2:
        return 59;
    case 0:
        return 65;
    default:
        return -1;
    }
}

int koRowStep(int roundCode) {
    switch (roundCode) {
    case 6:
        return 1;
    case 3:
        return 2;
    case 1:
        return 4;
    case 8:
        return 8;
    case 4:
        return 16;
    case 2:
        return 32;
    default:
        return -1;
    }
}

int koNextRoundCode(int roundCode) {
    switch (roundCode) {
    case 6:
        return 3;
    case 3:
        return 1;
    case 1:
        return 8;
    case 8:
        return 4;
    case 4:
        return 2;
    case 2:
        return 0;
    default:
        return -1;
    }
}

int koRoundCode(int round) {
    if (round >= 1 && round <= 7)
        return StoredCodes::KoBoxRoundCodes[static_cast<size_t>(round - 1)];
    return -1;
}

} // namespace Rows
