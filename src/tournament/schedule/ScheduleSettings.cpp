/*
 * Turns the set-up records of a schedule table into values the controls can take. The restore
 * repairs as it reads: a day time, category, option or separation setting found empty gets its
 * default written back. The grid sizes and the next priority are only read, and the restore takes
 * its manual rows from the same reading as the grids. The courts position is chosen without the
 * table, so a flag tells the caller that the default is to be stored.
 */
#include "tournament/schedule/ScheduleSettings.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"

#include <algorithm>
#include <cmath>

namespace ScheduleSettings {

namespace {

// A whole number of minutes of the day, or none.
std::optional<int> minuteOfDay(const QVariant& v) {
    if (!Cell::isNumber(v))
        return std::nullopt;
    const double d = Cell::toNumber(v);
    if (d != std::floor(d) || d < 0 || d > LastMinute)
        return std::nullopt;
    return static_cast<int>(d);
}

// A stored 540.5, 1440 or text is refused just as an empty record is, and the fallback then
// replaces it in the table.
int dayTime(Table& sch, int field, int fallback) {
    if (const auto m = minuteOfDay(sch.value(0, field)))
        return *m;
    sch.set(0, field, fallback);
    return fallback;
}

} // namespace

Restored restore(Table& sch, int eventCount, PriorityOrder& order) {
    Restored r;
    r.dayStart = dayTime(sch, SC::DayStart, DefaultDayStart);
    r.dayFinish = dayTime(sch, SC::DayFinish, DefaultDayFinish);
    for (int k = 0; k < Categories; ++k) {
        const QVariant& v = sch.value(k, SC::TypeSelected);
        if (Cell::isEmpty(v)) {
            sch.set(k, SC::TypeSelected, 0);
            r.categories[static_cast<size_t>(k)] = 0;
        } else if (Cell::isNumber(v)) {
            // Another number, or a text, leaves the category without a value and its record
            // untouched; only an empty record is filled.
            const double d = Cell::toNumber(v);
            if (d == 0 || d == 1 || d == 2)
                r.categories[static_cast<size_t>(k)] = static_cast<int>(d);
        }
    }
    // With 12 events, elements 0 to 12 are read and the later ones keep what the caller had; the
    // cap keeps a larger count inside the array.
    const int last = std::clamp(eventCount, 0, static_cast<int>(order.size()) - 1);
    for (int i = 0; i <= last; ++i)
        order[static_cast<size_t>(i)] = sch.toInt(i, SC::PriOrder, 0);
    for (int k = 0; k < RestoredOptions; ++k) {
        if (sch.isEmpty(k, SC::SchOption))
            sch.set(k, SC::SchOption, 0);
        r.options[static_cast<size_t>(k)] = sch.toInt(k, SC::SchOption) != 0;
    }
    const QVariant& separate = sch.value(SeparateMultiRecord, SC::SeparateMulti);
    if (Cell::same(separate, 0) || Cell::same(separate, 1)) {
        r.separateMulti = Cell::same(separate, 1);
    } else {
        sch.set(SeparateMultiRecord, SC::SeparateMulti, 0);
        r.separateMulti = false;
    }
    r.manualRows = gridSizes(sch).manualRows;
    return r;
}

GridSizes gridSizes(const Table& sch) {
    GridSizes s;
    s.courts = std::clamp(sch.toInt(GridCourtsRecord, SC::GridCourts, 0), 0, MaxCourts);
    s.autoRows = std::clamp(sch.toInt(GridRowsRecord, SC::GridRows, 0), 0, MaxGridRows);
    const QVariant& manual = sch.value(ManualRowsRecord, SC::ManualRows);
    s.manualRows = Cell::isNumber(manual) ? std::clamp(Cell::toInt(manual), 0, MaxGridRows)
                                          : DefaultManualRows;
    return s;
}

int courtItems(int courtCount) {
    return std::clamp(courtCount, 0, MaxCourts);
}

CourtsChoice courtsChoice(const QVariant& stored, int items) {
    CourtsChoice c;
    int position = DefaultCourtsPosition;
    if (Cell::isEmpty(stored))
        c.storeDefault = true;
    else
        position = Cell::toInt(stored, 0);
    // A stored 7 with 4 items gives position 3; with a single item the default 1 falls to 0.
    if (items > 0)
        c.position = std::clamp(position, 0, items - 1);
    return c;
}

int nextPriority(const Table& sch) {
    return sch.toInt(0, SC::NextPriority, 0);
}

} // namespace ScheduleSettings
