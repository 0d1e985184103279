#pragma once

#include "tournament/entries/Notice.h"
#include "tournament/schedule/GridSizing.h"
#include "tournament/schedule/MatchCodes.h"

#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class Session;
class Table;

// A compile of the automatic schedule, as one action: the grid sized and
// emptied, the matches of the scheduling list placed and the grid grown
// when matches reached its last slot; the schedule table is written at the
// end, each changed record once. The set-up is recorded beside it, and the
// days and the last finish follow the grid. Nothing here shows anything:
// what the user is to be told comes back in the outcome.
namespace ScheduleCompile {

struct Settings {
    // The list, the courts, the minutes and the day's times.
    GridSizing::Inputs sizing;
    int gapRr = 1;
    int gapKo = 1;
    bool oneCourt = false;
    bool oneSheetPerCourt = false;
    // "Separate Players in more than 1 event" is ticked: every player is
    // kept out of the slots next to his other matches.
    bool separateMulti = false;
    // The events and round-robin sheets placed with a rest gap of one
    // (those of the players in several events, when the set-up option
    // forces their gap to one): event and sheet, 0 for a knock-out event.
    std::vector<std::pair<int, int>> gapOfOne;
    // The set-up at the compile, recorded beside the schedule: the states of
    // the five category boxes and the figures shown from the day start to
    // the time per court (the days and the last finish are the compile's
    // own, the outcome's).
    std::array<int, 5> categories{};
    std::array<QString, 12> figures;
    // The last time slot with a match on the first court, as last shown.
    int lastFilledRow = 0;
    // Called as the passes go, with the count of list rows worked through.
    std::function<void(int)> progress;
};

struct Outcome {
    // Each distinct message once, in the order they arose.
    std::vector<Notice> notices;
    int lastFilledRow = 0;
    // What the set-up tab shows afterwards: the days and the last finish of
    // the playing time, or of the grid when it grew (extraSlots, "Extra
    // Added" told).
    QString days;
    QString lastFinish;
    bool extraSlots = false;
    // The manual schedule was set up afresh (it was empty and the grid grew).
    bool manualSetUp = false;
    // The matches that found no cell.
    std::vector<MatchCodes::MatchCode> leftOver;
    // The matches placed, over all passes.
    int placed = 0;
    // The players standing in two matches of one time slot.
    int playersPlacedTwice = 0;
};

// The scheduling list placed on an emptied grid, in its order (the events
// given a priority first).
Outcome compile(Session& session, const Settings& settings);

// Whether the automatic grid of the schedule table holds a match, which a
// compile would clear.
bool replacesMatches(const Table& sch);

// The message about the matches that found no cell: how many, and how many
// of each event, a few events a line; when the grid is full to its last
// slot, that it is and the days the matches need (`fullDays`); every match
// in its details.
constexpr int LeftOverEventsPerLine = 5;
Notice leftOverNotice(const std::vector<MatchCodes::MatchCode>& leftOver,
                      const QString& fullDays = QString());

// The message after a compile that left players in two matches of one time
// slot: how many, and, while "Separate Players in more than 1 event" is not
// ticked, that option, which keeps such players' events apart; while it is,
// the moving of their matches by hand.
Notice playersPlacedTwiceNotice(int players, bool separateMulti);

} // namespace ScheduleCompile
