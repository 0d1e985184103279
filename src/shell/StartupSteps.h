#pragma once

#include <QStringList>

class App;
class Table;

// The named steps of the player window's load that need no window: the
// repairs of settings, the fixed lists, the repairs of players and the
// new-day check. Opening another database repeats several of them. The
// settings themselves are read where they are used, from the session's
// settings (TournamentSettings).
namespace StartupSteps {

// Writes 0 into every empty or unreadable option flag.
void repairOptionFlags(App& app);
// Writes 0 into a player-list style that is not 0 to 3; gives the style.
int repairListStyle(App& app);
// Writes "--------" into row 0 of the club list and returns the club list.
QStringList loadClubList(App& app);
// The grade list of the events the program counts (see
// EventDefinitions::gradeList).
QStringList gradeList(App& app);

enum class NewDay { NoPlayers, DateWritten, Ask };
// The date of last use: with players (`withPlayers`: the start-up knows of
// them before it reads them), an empty date or today or later is replaced by
// today's date; an earlier one means the new-day question.
NewDay newDayCheck(App& app, bool withPlayers);

} // namespace StartupSteps
