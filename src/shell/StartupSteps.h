#pragma once

#include <QStringList>

class App;
class Table;

// The named steps of the player window's load that need no window: the
// program-wide copies of settings, the fixed lists, the repairs and the
// new-day check. Opening another database repeats several of them.
namespace StartupSteps {

// LogoFile and CourtCount from the settings row.
void loadSettingsCopies(App& app);
// Allowances and HelpInBrowser from the option flags; empty or unreadable
// flags become 0.
void loadOptions(App& app);
// ListStyle from the player-list style; anything but 0 to 3 becomes 0.
int loadListStyle(App& app);
// NumEvents from the number of events (kept within 0 to 40).
void loadNumEvents(App& app);
// Writes "--------" into row 0 of the club list, fills ClubNames and returns
// the names in row order.
QStringList loadClubList(App& app);
// EventIsKo from the events' draw types (anything but 0 is knock-out).
void loadEventIsKo(App& app);
// The grade list of the events the program counts (see
// EventDefinitions::gradeList).
QStringList gradeList(App& app);

enum class NewDay { NoPlayers, DateWritten, Ask };
// The date of last use: with players, an empty date or today or later is
// replaced by today's date; an earlier one means the new-day question.
NewDay newDayCheck(App& app);

// The matches still to play of every event, as the draw colouring stored
// them, gathered into the program-wide counts as one guarded action.
void gatherMatchesToPlay(App& app);

} // namespace StartupSteps
