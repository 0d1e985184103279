#pragma once

#include "tournament/reports/ListContent.h"
#include "tournament/reports/TimesChoices.h"

#include <optional>

class Table;

// The times window's report of the matches played and to be played per
// event: every event of a ticked match type, in number order, with the
// count of each round-robin sheet in use or of the knock-out draw and the
// event's total, each as "played - to play"; under the table the totals
// over the events listed and the matches per court.
namespace EventMatchesReport {

struct Count {
    int played = 0;
    int toPlay = 0;
};

// A round-robin sheet in use: each match once, played when its result is
// whole (both scores stored, as the sheet counts it).
Count roundRobinSheet(const Table& events, int event, int sheet);
// A knock-out draw: a match is played when its upper box and its winner's
// box hold an entry, and the winner's box no court mark; a draw of k entries
// has k − 1 matches.
Count knockout(const Table& events, int event);

// "played - to play".
QString countText(const Count& count);

// The matches per court to two decimals, a half to the even digit, in its
// shortest form ("2", "3.33", "4.62"); "" when there is no number of courts
// above 0 (TournamentSettings::storedCourtCount).
QString perCourt(int matches, std::optional<int> courts);

ListContent build(const Table& entryFees, const Table& events, int eventCount,
                  const TimesChoices::Ticks& types);

} // namespace EventMatchesReport
