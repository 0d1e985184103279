#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class Table;

// How many games make a set on a sheet, and the tie-break one game less. An
// event's round format gives every sheet its default; a round-robin sheet or
// an event's knock-out draw may be given a number of its own, 1 to 20, which
// is stored in the draw (0 stored there means the default applies).
namespace GameSet {

// The match format as a code 0 to 9; -1 for anything else.
int formatCode(const QVariant& format);

// Default games of a set by format: 6, 8, 10, 6, 6, 6, 7, 8, 9, 10 for codes 0
// to 9; none for any other value.
std::optional<int> defaultGames(const QVariant& format);

// The caption beside the games box: "Game Set", "Game Sets, Best of 3 Sets",
// "Best of Games Set"... The knock-out panel breaks the best-of-sets captions
// after the comma; a round-robin sheet keeps them on one line.
QString koCaption(const QVariant& format);
QString rrCaption(const QVariant& format);

// The games of a set stored for a sheet or draw when it is a number of its
// own (1 to 20); none when the default applies.
std::optional<int> storedGames(const QVariant& stored);

// The games a sheet plays: its own number, else the format's default.
std::optional<int> gamesOf(const QVariant& stored, const QVariant& format);

// The tie-break is played at one game less than the set's games, all.
constexpr int tieBreakOf(int games) {
    return games - 1;
}

// The game-set rule of a knock-out match as the call panel shows it, from
// what the knock-out draw's panel shows: its games, its caption, its
// tie-break caption ("Tie Break @ ") and its tie-break. One-set formats
// (codes 0 to 2) show the games, two blanks and the caption, then on a
// second line the tie-break caption, two blanks, the tie-break and "  ALL";
// best-of-sets formats (3 and 4) show their caption on one line with one
// blank after the games, and the tie-break without the blanks; best-of-games
// formats (5 to 9) show only the games, two blanks and the caption.
QString callRuleText(const QVariant& format, const QString& games, const QString& caption,
                     const QString& tieBreakCaption, const QString& tieBreak);

// What a key release in a games box does with the box's text: the number to
// store at once, what the box shows then (none: as typed) and the tie-break
// box (none: unchanged); or a refusal, which stores nothing (the box brings
// back the number stored before its typing began).
//  - nothing: 0 stored;
//  - text that is no number, or a number that rounds (halves to even) below
//    0 or above 20: refused;
//  - 0: 0 stored, the box shows the default and the tie-break follows it;
//  - 1 to 20: stored, and the tie-break is one less.
struct Typed {
    bool refused = false;
    int stored = 0;
    std::optional<QString> boxText;
    std::optional<int> tieBreak;
};
Typed typed(const QString& text, std::optional<int> defaultGames);

// What leaving a games box does: a box whose text stores a number of its own
// stays; any other shows the default again, with its tie-break. Nothing is
// stored (0 already means the default).
struct Shown {
    QString boxText;
    int tieBreak = 0;
};
std::optional<Shown> leaving(const QString& text, std::optional<int> defaultGames);

// A round-robin sheet's own number (`sheet` 1 to 8), or the knock-out draw's
// (`sheet` 0), as the draw holds it: 0, nothing or anything but 1 to 20 means
// the default.
QVariant stored(const Table& events, int event, int sheet);
// Stores it (0 for the default). Throws on a failed write; the caller's
// action guards it.
void store(Table& events, int event, int sheet, const QVariant& games);

} // namespace GameSet
