#pragma once

#include <QString>

// The games in a set of a sheet's matches: the event's default by its round
// format, and what a typed game-set box stores.
namespace GameSetRules {

// The default games of a set for a round format (0 to 9): 6, 8, 10, 6, 6, 6,
// 7, 8, 9, 10; -1 for any other format.
int defaultGames(int roundFormat);

// What the text of a game-set box stands for.
struct Entry {
    enum class Kind {
        NotANumber, // the box is emptied; 0 is stored
        OutOfRange, // the box shows "0"; 0 is stored
        Number      // `games` is stored (0 = the event's default)
    };
    Kind kind = Kind::NotANumber;
    int games = 0;
};
// A number is rounded to the nearest whole number, a half to the even one;
// 0 to 20 is a valid count of games.
Entry readEntry(const QString& text);

} // namespace GameSetRules
