/*
 * Keeps the print options in the schedule table, one record per option, all in the same field.
 * restore reads them into an Options value through read, which also writes a default into an empty
 * record, so restoring can change the table. store writes a single option to the place restore
 * reads it from. The remaining functions turn choices into the values a list, a border or a
 * printer setting needs.
 */
#include "tournament/schedule/SchedulePrintOptions.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <algorithm>

namespace SchedulePrintOptions {

namespace {
constexpr int Field = SC::PrintOption;

// The stored value, or the default written back when the record is empty.
QVariant read(Table& sch, Record record, const QVariant& fallback) {
    const int row = Rows::schAutoRow(record);
    if (sch.isEmpty(row, Field)) {
        sch.set(row, Field, fallback);
        return fallback;
    }
    return sch.value(row, Field);
}

bool isOne(const QVariant& v) {
    return Cell::same(v, 1);
}
} // namespace

const QStringList& fontSizes() {
    static const QStringList sizes = {QStringLiteral("6"),  QStringLiteral("7"),
                                      QStringLiteral("8"),  QStringLiteral("9"),
                                      QStringLiteral("10"), QStringLiteral("12")};
    return sizes;
}

Options restore(Table& sch, bool duplexBoxTicked) {
    Options o;
    const int sort = Cell::toInt(read(sch, SortRecord, 0), -1);
    // An unknown sort becomes -1, which the printouts treat as sorted on player.
    o.sort = sort == 0 || sort == 1 ? sort : -1;
    o.shading = isOne(read(sch, ShadingRecord, 0));
    // The list shows its first row when nothing was stored; the record
    // receives 1 (no printout reads the size).
    const bool noSize = sch.isEmpty(Rows::schAutoRow(FontSizeRecord), Field);
    // The emptiness test above has to precede this read, which fills an empty record and would
    // make it look stored.
    const QVariant size = read(sch, FontSizeRecord, 1);
    // Keeps the row inside the list: a stored 9 gives 5, a stored -2 gives 0.
    o.fontSizeRow = noSize ? 0 : std::clamp(Cell::toInt(size, 0), 0, int(fontSizes().size()) - 1);
    const int border = Cell::toInt(read(sch, BorderRecord, 0), -1);
    o.border = border >= 0 && border <= 5 ? border : -1;
    o.dayText = read(sch, DayTextRecord, QString()).toString().left(DayTextLength);
    // The box's state counts only while nothing is stored.
    o.duplex = isOne(read(sch, DuplexRecord, duplexBoxTicked ? 1 : 0));
    // This flag is on at -1, not 1, so isOne does not fit here.
    o.vertical = Cell::same(read(sch, VerticalRecord, -1), -1);
    o.ifWin = isOne(read(sch, IfWinRecord, 1));
    o.showPlayed = isOne(read(sch, PlayedRecord, 1));
    o.hideFinished = isOne(read(sch, FinishedRecord, 1));
    o.multiMode = isOne(read(sch, MultiModeRecord, 0));
    return o;
}

void store(Table& sch, Record record, const QVariant& value) {
    sch.set(Rows::schAutoRow(record), Field, value);
}

// Maps a button from 0 to 5 to its style, so button 2 gives 5; other numbers, including restore's
// -1, give -1.
int borderStyle(int button) {
    static constexpr int styles[] = {0, 9, 5, 3, 7, 8};
    return button >= 0 && button < 6 ? styles[button] : -1;
}

// The vertical choice matters only when duplex is on.
PageDocument::Duplex duplexMode(bool duplex, bool vertical) {
    if (!duplex)
        return PageDocument::Duplex::OneSided;
    return vertical ? PageDocument::Duplex::LongSide : PageDocument::Duplex::ShortSide;
}

} // namespace SchedulePrintOptions
