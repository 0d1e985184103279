#pragma once

#include <array>
#include <optional>
#include <vector>

// The knock-out bracket: where a draw of 2 to 64 entries stands on the 64
// lines of its event's block, and where a winner goes. Every part that works
// on a knock-out draw (making, showing and printing it, its matches, calls
// and results, the schedule's match codes, the new day's reset, the clearing
// of a court) takes its rounds, lines, boxes and matches from here.
//
// Rounds. The file names a round by its code, the first digit of the number
// of entries in it; the schedule numbers them 1 (the round of 64) to 6 (the
// final), and the champion's box stands as round 7 after the final.
//
// Lines and boxes. A round of n entries has its boxes on the lines that are
// multiples of its row step, 64 / n: every line in the round of 64, lines 0
// and 32 in the final, line 0 alone for the champion. A box is named by its
// index, its round's code followed by its line in two digits, read as one
// number: 605 is line 5 of the round of 64, 200 and 232 the final's boxes,
// 0 the champion's.
//
// Matches. A match of a round of row step t is the pair of boxes on the lines
// s and s + t, s a multiple of 2t; its winner goes into the next round's box
// on line s, the winner of the final into the champion's box. Match m of
// round k counts from the top of the draw: its boxes stand on the lines
// 2^k (m - 1) and 2^k (m - 1) + 2^(k - 1).
namespace KoBracket {

// The stored round codes (the block's KoSheetCode holds the first round's).
enum RoundCode : int {
    RoundOf64 = 6,
    RoundOf32 = 3,
    RoundOf16 = 1,
    QuarterFinals = 8,
    SemiFinals = 4,
    Final = 2,
    Champion = 0,
};

// Lines of an event's block, 0 to 63.
constexpr int Lines = 64;
// The rounds by number: 1 the round of 64 to 6 the final; the champion's 7.
constexpr int FinalRound = 6;
constexpr int ChampionRound = 7;

// The codes of the rounds that play matches, from the round of 64 to the final.
constexpr std::array<int, 6> MatchRoundCodes = {RoundOf64,     RoundOf32,  RoundOf16,
                                                QuarterFinals, SemiFinals, Final};
// The same, with the champion's box last.
constexpr std::array<int, 7> BoxRoundCodes = {RoundOf64,  RoundOf32, RoundOf16, QuarterFinals,
                                              SemiFinals, Final,     Champion};

// The number of a round's code (1 to 7); -1 for any other value.
int roundOf(int code);
// The code of round 1 to 7; -1 for any other number.
int codeOf(int round);
// The round after a round (the champion's after the final), and the round
// before it; -1 where there is none.
int nextRoundCode(int code);
int previousRoundCode(int code);
// Lines from one box of a round to the next: 1 in the round of 64, 32 in the
// final, 64 for the champion's one box; -1 for an unknown code.
int rowStep(int code);
// The round's boxes, its number of entries: 64 to 2, 1 for the champion.
int boxesIn(int code);

// Draw sizes. A draw of 2 to 64 entries is made on the smallest sheet of 4,
// 8, 16, 32 or 64 lines that holds it (a draw of 2 on 4 lines, with 2 byes);
// the sheet's first round has as many boxes as the sheet has lines. A block
// may also hold a sheet of 2 lines, whose first round is the final.
constexpr int FewestEntries = 2;
constexpr int MostEntries = 64;
// The sheet of a draw of `entries`; 0 for a number no draw has.
int sheetLinesFor(int entries);
// The fewest entries drawn on a sheet of 4 to 64 lines; 0 for any other.
int fewestEntriesOn(int sheetLines);
// The code of the first round of a sheet of 64, 32, 16, 8, 4 or 2 lines; -1
// for any other number.
int firstRoundCodeOf(int sheetLines);
// The lines of the sheet whose first round has this code; 0 for the
// champion's and any other value.
int sheetLinesOf(int firstRoundCode);
// Whether a round belongs to the sheet whose first round has the code
// `sheetCode`: the sheet's first round or a later one, the champion's among
// them.
bool roundOnSheet(int code, int sheetCode);

// The index of a box, and its round and line.
constexpr int boxIndex(int code, int line) {
    return code * 100 + line;
}
constexpr int roundCodeOf(int index) {
    return index / 100;
}
constexpr int lineOf(int index) {
    return index % 100;
}
// The champion's place: line 0 of the champion's round.
constexpr int ChampionLine = 0;
constexpr int ChampionIndex = boxIndex(Champion, ChampionLine);

// Whether a round has a box on a line; whether an index names a box.
bool isBox(int code, int line);
bool isBoxIndex(int index);
// Whether the sheet whose first round has the code `sheetCode` has the box
// an index names: a box of its first round or a later one, the champion's
// among them.
bool boxOnSheet(int index, int sheetCode);
// The line of the next round's box that the winner of a box's match goes
// into; -1 for the champion's box and a line where the round has no box.
int winnerLine(int code, int line);
// The box into which the winner of a box's match goes (the final's boxes
// lead to the champion's); none for the champion's box and an index that
// names no box.
std::optional<int> nextBox(int index);

// A match: the two boxes of a round and the box its winner goes into. The
// one match type of a knock-out sheet: calling it to a court, taking the call
// back, its result and the deletion of that result, moving entries, the
// schedule's codes and the reports all take their boxes from it.
struct Match {
    int code = 0;       // the round of the two entries
    int firstLine = 0;  // the first entry's line, which is the winner's too
    int secondLine = 0; // the second entry's line
    int winnerCode = 0; // the round of the winner's box: the champion's after the final

    int round() const;  // 1 to 6
    int number() const; // 1 to the round's matches, from the top of the draw
    int winnerIndex() const { return boxIndex(winnerCode, firstLine); }
    int firstIndex() const { return boxIndex(code, firstLine); }
    int secondIndex() const { return boxIndex(code, secondLine); }
};

// The match of a box of a round that plays matches; none for any other box.
std::optional<Match> matchOfBox(int code, int line);
// The match whose winner goes into a box; none for a box of the round of 64,
// which no match feeds, and an index that names no box.
std::optional<Match> matchInto(int winnerIndex);
// The matches of round 1 to 6: 32 to 1; 0 for any other number.
int matchesIn(int round);
// Match `number` of `round`; none when the round has no such match.
std::optional<Match> match(int round, int number);
// The matches of round 1 to 6 from the top of the draw; none for any other.
std::vector<Match> matchesOf(int round);
// The match the winner plays next; none after the final.
std::optional<Match> nextMatch(const Match& m);
// The two matches whose winners meet in a match; none in the round of 64.
std::vector<Match> feeders(const Match& m);

} // namespace KoBracket
