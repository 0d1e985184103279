#pragma once

#include "tournament/players/NamesakeMarks.h"

#include <QString>
#include <optional>
#include <vector>

class Table;
struct KoSheetGeometry;

// What each box and score label of an event's knock-out sheet shows, read
// from the event's knock-out block: entries with their partners, the court
// marks of called matches, the scores of the matches played (or "Bye"), the
// champion and the final's score, and the game-set panel beside the sheet.
// The rounds from the draw's first round (its sheet code) to the champion are
// filled; the labels of the draw's first round keep their laid-out captions.

struct KoBoxContent {
    bool filled = false; // false for a box before the draw's first round
    QString text;
    QString toolTip;
    // The entry's numbers as the box keeps them: the player in three digits,
    // then the partner in three digits for a pair ("007", "007012"); "0" for
    // an empty box or one with a court mark.
    QString tag;
    int player = 0; // 0 when the box holds no entry
    int partner = 0;
    int pointSize = 10; // 10 for singles, 8 for pairs
    bool courtMark = false;
};

struct KoLabelContent {
    bool filled = false; // false: the laid-out caption stays
    QString caption;     // the laid-out caption up to its ":", a blank and the score
    QString toolTip;
};

struct KoGameSetPanel {
    std::optional<int> games; // none when the format is unknown and no own number is stored
    QString caption;          // "Game Set", "Game Sets,\nBest of 3 Sets" ...
    std::optional<int> tieBreak;
    QString eventTitle; // "Event No. 12"
    QString eventName;
};

struct KoSheetContent {
    int kind = 0;                       // 0 singles, 1 doubles, 2 mixed doubles
    std::vector<KoBoxContent> boxes;    // one per box of the geometry, in its order
    std::vector<KoLabelContent> labels; // one per label of the geometry, in its order
    KoGameSetPanel panel;
};

// Reads event `event` (1 to 40) for the sheet laid out in `sheet`; each
// name shows its player's namesake mark.
KoSheetContent fillKoSheet(const Table& events, const Table& entryFees, int event,
                           const KoSheetGeometry& sheet,
                           const NamesakeMarks& namesakes = NamesakeMarks());

// A player number in the three-digit form ("007", "123", "1234").
QString threeDigits(int number);
