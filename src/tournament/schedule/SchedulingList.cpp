/*
 * Builds the event rows that scheduling works from, out of the fees table, the events table and
 * the caller's inputs. The list takes the events with a priority first and then picks the rest by
 * matches left, filling in the sheet codes once the order stands. The event table describes its
 * rows the same way but keeps them at fixed places by event number. Event counts are clamped
 * before they index the input arrays.
 */
#include "tournament/schedule/SchedulingList.h"

#include "platform/Cell.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"
#include "tournament/store/TournamentSettings.h"

#include <algorithm>

namespace SchedulingList {

namespace {

int lastEvent(int eventCount) {
    return std::clamp(eventCount, 0, Rows::MaxEvents);
}

bool validEvent(int e) {
    return e >= 1 && e <= Rows::MaxEvents;
}

// Gives the first five columns in ListColumn order. The sheet code is left 0 for the caller, since
// the list and the event table test the sheets differently.
std::array<int, 5> describe(const Table& fees, const Inputs& in, int e) {
    const TournamentSettings settings(fees);
    return {settings.eventNumberAsWhole(e), EventCategories::categoryOf(fees, e),
            settings.eventIsKnockout(e) ? 1 : 0, in.toPlay[static_cast<size_t>(e - 1)], 0};
}

} // namespace

// Sheets 1 and 3 give 19399999. As the sheets run from 1 to 8, the digit 9 is free to mean not
// named.
int sheetCode(const Table& events, int event, bool withMatchesLeft) {
    int code = 0;
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event)) {
        const int row = sheet.firstRow();
        bool named = Cell::same(events.value(row, EV::RrSheetUsed), 1);
        if (withMatchesLeft)
            named = named && events.toNumber(row, EV::RrSheetToPlay) > 0;
        code = code * 10 + (named ? sheet.number : 9);
    }
    return code;
}

// Expects a code made by sheetCode: in 12999999 the second digit names sheet 2, and the 9 in third
// place says sheet 3 is not named.
bool codeHasSheet(int code, int sheet) {
    const QString digits = QString::number(code);
    if (sheet < 1 || sheet > digits.size())
        return false;
    return digits.at(sheet - 1) != QLatin1Char('9');
}

List build(const Session& session, const Inputs& in) {
    List list{};
    const Table& fees = session.entryFees();
    int n = 0;
    auto append = [&](int e) {
        auto& row = list[static_cast<size_t>(n++)];
        row = {};
        const auto d = describe(fees, in, e);
        std::copy(d.begin(), d.end(), row.begin());
    };
    const int last = lastEvent(in.eventCount);
    // The events holding a priority, whatever their selection or matches.
    std::array<bool, 61> candidates = in.selected;
    for (int i = 0; i < last && n < Rows; ++i) {
        const int e = in.priorities[static_cast<size_t>(i)];
        // The first number that is no event ends the priorities; anything stored after it is not
        // looked at.
        if (!validEvent(e))
            break;
        append(e);
        // Taken out of the candidates so that the second pass does not list the event again.
        candidates[static_cast<size_t>(e - 1)] = false;
    }
    // The others by matches to play; of equal counts the later event first.
    const int threshold = in.showEmptyEvents ? 0 : 1;
    // Each round picks one event. With counts 3, 5 and 5 for events 1 to 3, the >= lets event 3
    // replace event 2, so the order is 3, 2, 1. When no candidate reaches the threshold, the list
    // is complete.
    for (int round = 0; round < last && n < Rows; ++round) {
        int best = 0;
        int bestCount = threshold;
        for (int e = 1; e <= last; ++e) {
            const int count = in.toPlay[static_cast<size_t>(e - 1)];
            if (candidates[static_cast<size_t>(e - 1)] && count >= bestCount) {
                best = e;
                bestCount = count;
            }
        }
        if (best == 0)
            break;
        candidates[static_cast<size_t>(best - 1)] = false;
        append(best);
    }
    const Table& events = session.events();
    for (int r = 0; r < n; ++r) {
        auto& row = list[static_cast<size_t>(r)];
        // The number is read back from the row, where the settings supplied it, so it is checked
        // again before it selects sheet rows.
        const int e = row[EventColumn];
        if (!validEvent(e))
            continue;
        row[SheetsColumn] = row[DrawTypeColumn] == 1 ? 0 : sheetCode(events, e, true);
    }
    return list;
}

// The bound is tested before the row is read, because a full list has no 0 to end it.
int entryCount(const List& list) {
    int n = 0;
    while (n < Rows && list[static_cast<size_t>(n)][EventColumn] != 0)
        ++n;
    return n;
}

std::vector<int> selectedInOrder(const Inputs& in) {
    std::vector<int> out;
    for (int e = 1; e <= lastEvent(in.eventCount); ++e) {
        const auto i = static_cast<size_t>(e - 1);
        if (!in.showEmptyEvents && in.toPlay[i] == 0)
            continue;
        if (in.selected[i])
            out.push_back(e);
    }
    return out;
}

// Rows after the last event stay all 0, and a knock-out event keeps the sheet code 0 that describe
// gave it.
EventTable eventTable(const Session& session, const Inputs& in) {
    EventTable table{};
    const Table& fees = session.entryFees();
    const Table& events = session.events();
    for (int e = 1; e <= lastEvent(in.eventCount); ++e) {
        auto& row = table[static_cast<size_t>(e - 1)];
        const auto d = describe(fees, in, e);
        std::copy(d.begin(), d.end(), row.begin());
        if (row[DrawTypeColumn] == 0)
            row[SheetsColumn] = sheetCode(events, e, false);
    }
    return table;
}

} // namespace SchedulingList
