#pragma once

#include <QString>
#include <optional>

// The two texts that name a match in a cell of the schedule grids: the match
// code ("E05-R4-M03" for match 3 of round 4 of knock-out event 5,
// "E07-S2-5v1" for positions 5 and 1 of sheet 2 of round-robin event 7),
// followed by the played mark once the match has a result, and beside it the
// players code ("012 040 v 007 105"). Every writer builds them here and
// every reader takes them apart here, by their parts, never by position.
namespace MatchCodes {

// The mark that follows the code of a played match.
inline const QString PlayedMark = QStringLiteral(" p");
// The characters of a code without its mark.
constexpr int CodeLength = 10;

struct MatchCode {
    enum Kind { Knockout, RoundRobin };
    Kind kind = Knockout;
    int event = 0;
    // Knock-out: the round (1 the round of 64 to 6 the final) and the match
    // from the top of the draw (1 to 32).
    int round = 0;
    int match = 0;
    // Round robin: the sheet (1 to 8) and the two positions, as the order
    // of play pairs them.
    int sheet = 0;
    int first = 0;
    int second = 0;
    bool played = false;
    bool operator==(const MatchCode&) const = default;
};

MatchCode knockout(int event, int round, int match);
MatchCode roundRobin(int event, int sheet, int first, int second);

// The code's text, with the played mark when played.
QString text(const MatchCode& code);
// Reads a cell's text: the ten characters of a code, optionally followed by
// the played mark. Nothing for an empty cell or any other text.
std::optional<MatchCode> parse(const QString& cell);

// One side of a match: its (first) player and its partner; 0 for none, and
// -1 for the missing first member of a mixed pair.
struct Side {
    int player = 0;
    int partner = 0;
    bool operator==(const Side&) const = default;
};
struct Players {
    Side one;
    Side two;
    bool operator==(const Players&) const = default;
};

// "012 040 v 007 105": each number in three digits at least; a member that
// is missing (0 or -1) reads "000", a number of 1000 or more is written in
// full.
QString playersText(const Players& players);
// Reads the numbers between the separators; nothing when the text is not a
// players code.
std::optional<Players> parsePlayers(const QString& text);
// The number as the players code writes it.
QString playerNumberText(int number);

} // namespace MatchCodes
