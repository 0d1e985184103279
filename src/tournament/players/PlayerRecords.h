#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class App;
class Table;

// The rules of player records that need no window: new players and their
// numbers, finding and deleting players, keeping names in the draws, the
// repairs made when a database is opened, and the list rows of the search
// lists.
namespace PlayerRecords {

constexpr int HighestPlayerNumber = 32767;
inline const QString DefaultTimeAvailable = QStringLiteral("11:00:00 AM");

// The next player number: one more than the highest ever issued in this
// database (the settings row keeps it) or held by a player. 0 when no number
// below the limit is left.
int nextPlayerNumber(const Table& entryFees, const Table& players);

// Writes the new-player values into a freshly added row (number excluded).
void writeNewPlayerDefaults(Table& players, int row);

// Row of the player with this number, -1 when none.
int rowOfNumber(const Table& players, int number);

// The row shown for a picked player: the player with the number when it is given and
// found, else the first whose surname equals `surname` and whose given name
// or initial equals `given` (exactly), else -1.
int findPlayerRow(const Table& players, int number, const QString& surname, const QString& given);

// The row shown after the row at `deleted` was removed, `left` rows remaining;
// -1 when none remain.
int rowAfterDelete(int deleted, int left);

// The second column of a search list: the given name, or the initial when
// the given name is empty.
QString secondColumn(const Table& players, int row);

// The name of a player in the draws' round-robin rows: given name, two
// blanks, surname (also when the given name is empty).
QString drawName(const Table& players, int row);

// Rewrites the player's name in the round-robin rows of the draws (as first
// player and as partner). Knock-out boxes keep their text.
void renameInDraws(Table& events, int number, const QString& name);

// The repairs made each time a database is opened: empty entry slots become
// 0, an empty grade "Multiple", an empty sex 0, and an amount owing that is
// empty or out of step with the fees becomes the amount the player window
// shows. Returns how many players were repaired.
int repairPlayerRows(Table& players);
// The same of the player at one row alone.
void repairPlayerRow(Table& players, int row);

// One row of a search list, as the players table holds it now.
struct ListedPlayer {
    QString surname;
    QString second;
    int number = 0;
    int row = 0; // row in the name-ordered players
    QString club;
    // Beside the name when another player has the same name: the club, or
    // the number (NamesakeMarks); "" otherwise.
    QString mark;
};

enum class Filter { All, Men, Women };

// The rows of the players that pass the filter, in name order. A sex other
// than 0 or 1 passes only "All".
std::vector<int> listedRows(const Table& players, Filter filter);

struct Totals {
    int men = 0;
    int women = 0;
};
// Players with sex 0 are men, every other value counts as a woman; an
// empty sex counts as 0, as the opening's repair stores it (the players
// beyond the first are repaired after the first frame, which counts them).
Totals totals(const Table& players);

} // namespace PlayerRecords
