/*
 * Compares what the draws still have to play with what the schedule grids hold, and words the
 * difference for display. Both sides are brought to the same Key: heldBy collects the keys of the
 * grids in a set, and missing counts the matches from toPlay that are not in it. count and byEvent
 * return those numbers, and byKind and line work only from the list that byEvent makes.
 */
#include "tournament/schedule/UnplacedMatches.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/RrScores.h"
#include "tournament/schedule/Placement.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"

#include <QStringList>
#include <algorithm>
#include <set>
#include <tuple>

namespace UnplacedMatches {

namespace {

using MatchCodes::MatchCode;

// A match as the grids and the draws both name it: its event, its round
// and match (knock-out) or its sheet and two positions in ascending order
// (round robin).
using Key = std::tuple<int, int, int, int>;

// The sheet goes in negative, so that a round-robin key cannot equal a knock-out key of the same
// event whose round has the same number. Sheet 2 of event 3 with positions 4 and 1 gives (3, -2,
// 1, 4), and so does 1 against 4.
Key keyOf(const MatchCode& c) {
    if (c.kind == MatchCode::Knockout)
        return {c.event, c.round, c.match, 0};
    return {c.event, -c.sheet, std::min(c.first, c.second), std::max(c.first, c.second)};
}

// The matches of the events the grids hold, by key.
std::set<Key> heldBy(const std::vector<const GridCells*>& grids, const std::vector<int>& events) {
    // Being a set, it holds a match once even when several grids, or several cells, show it.
    std::set<Key> held;
    for (const GridCells* grid : grids)
        for (int r = 1; r <= grid->rows(); ++r)
            for (int c = 1; c <= grid->courts(); ++c) {
                const std::optional<MatchCode>& code = grid->at(r, c).code;
                if (code && std::find(events.begin(), events.end(), code->event) != events.end())
                    held.insert(keyOf(*code));
            }
    return held;
}

// Takes the held keys ready-made, so that a caller with many events reads the grids only once.
// Sheet 0 stands for the whole event.
int missing(const std::set<Key>& held, const Table& entryFees, const Table& events, int event,
            int sheet) {
    int n = 0;
    for (const MatchCode& code : toPlay(entryFees, events, event))
        if ((sheet == 0 || code.sheet == sheet) && !held.contains(keyOf(code)))
            ++n;
    return n;
}

} // namespace

std::vector<MatchCode> toPlay(const Table& entryFees, const Table& events, int event) {
    std::vector<MatchCode> out;
    if (event < 1 || event > Rows::MaxEvents)
        return out;
    // The draw type decides which fields are read: a knock-out event whose draw is not made has
    // nothing to play, while a round-robin event is judged sheet by sheet.
    if (TournamentSettings(entryFees).eventIsKnockout(event)) {
        if (!Cell::same(events.value(Rows::koBlockRow(event), EV::KoDrawMade), 1))
            return out;
        for (const Placement::KoMatch& m : Placement::knockoutMatches(events, event))
            out.push_back(m.code);
        return out;
    }
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event)) {
        const int top = sheet.firstRow();
        if (!Cell::same(events.value(top, EV::RrSheetUsed), 1))
            continue;
        const int entries = events.toInt(top, EV::RrSheetEntries);
        // Sheets with fewer than 3 entries, or more than RrPositions, add no matches, the same
        // bounds as the selection list keeps.
        if (entries < 3 || entries > Rows::RrPositions)
            continue;
        for (const RrMatchOrder::Match& m : RrMatchOrder::matches(entries))
            if (!RrScores::played(events, event, sheet.number, m.first, m.second))
                out.push_back(MatchCodes::roundRobin(event, sheet.number, m.first, m.second));
    }
    return out;
}

int count(const std::vector<const GridCells*>& grids, const Table& entryFees, const Table& events,
          int event, int sheet) {
    return missing(heldBy(grids, {event}), entryFees, events, event, sheet);
}

std::vector<EventCount> byEvent(const std::vector<const GridCells*>& grids, const Table& entryFees,
                                const Table& events, const std::vector<int>& eventList) {
    // Gathered once for all the events; the event is part of the key, so they cannot be mixed up
    // in the one set.
    const std::set<Key> held = heldBy(grids, eventList);
    std::vector<EventCount> out;
    for (int event : eventList)
        if (const int n = missing(held, entryFees, events, event, 0); n > 0)
            out.push_back({event, n});
    return out;
}

KindCount byKind(const std::vector<EventCount>& counts, const Table& entryFees) {
    KindCount k;
    const TournamentSettings settings(entryFees);
    // The conditional picks the field itself, not a copy of its value, so the sum is added to the
    // one it names.
    for (const EventCount& c : counts)
        (settings.eventIsKnockout(c.event) ? k.knockout : k.roundRobin) += c.matches;
    return k;
}

QString line(const std::vector<EventCount>& counts,
             const std::function<bool(const QString& line)>& fits) {
    if (counts.empty())
        return QString();
    // A compile that could not place every match leaves many events with
    // some: the first few are named, the others summed, so that the line
    // stays a line.
    QStringList parts;
    int others = 0;
    int otherEvents = 0;
    for (const EventCount& c : counts) {
        if (parts.size() < NamedEvents) {
            parts << QStringLiteral("%1 of event %2").arg(c.matches).arg(c.event);
        } else {
            others += c.matches;
            ++otherEvents;
        }
    }
    // A single event past the named ones is named as well, since a sum of one would say no less in
    // more words; being the only one left over, it is the last of counts. Seven events are thus
    // all named, while with eight, the last two having 3 and 5 matches, the line ends "and 8 of 2
    // other events".
    if (otherEvents == 1)
        parts
            << QStringLiteral("%1 of event %2").arg(counts.back().matches).arg(counts.back().event);
    else if (otherEvents > 1)
        parts << QStringLiteral("and %1 of %2 other events").arg(others).arg(otherEvents);
    // counts is not empty here, so there is a first part; it is placed without asking fits.
    QString text = QStringLiteral("Matches in no grid: ") + parts.front();
    qsizetype lineStart = 0;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString joined = text + QStringLiteral(", ") + part;
        // A line that is not the last ends with the comma after its event.
        const QString comma = i + 1 < parts.size() ? QStringLiteral(",") : QString();
        // Only the line being filled is measured, from lineStart on, together with the comma it
        // would end with if the next part had to go below it.
        if (!fits || fits(joined.mid(lineStart) + comma)) {
            text = joined;
        } else {
            text += QStringLiteral(",\n");
            lineStart = text.size();
            // A part that starts a line is not measured alone, so one too wide for the box still
            // gets its line and the loop goes on.
            text += part;
        }
    }
    return text;
}

} // namespace UnplacedMatches
