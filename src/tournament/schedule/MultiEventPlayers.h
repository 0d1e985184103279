#pragma once

#include "tournament/schedule/SchedulingList.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

class Table;

// The players still playing in two or more of the events chosen for
// scheduling, each with one code per event (per round-robin sheet), and an
// order number for every code such that no player has two codes of one
// number while all players of one event or sheet share its number. The list
// is shown before a compile that keeps players apart.
//
// A code has nine characters: "K-" or "R-", the event in two digits, "-"
// and the sheet (0 for knock-out), "-" and the order number in two digits
// ("00" not numbered): K-05-0-01, R-12-3-02.
namespace MultiEventPlayers {

constexpr int Codes = 6;

struct Row {
    QString name;   // the given name (or initial), two blanks, the surname, the namesake mark
    int number = 0; // the player's number
    std::array<QString, Codes> codes;
};

struct Listing {
    std::vector<Row> rows;
    // The highest order number; 0 when none.
    int maxOrder = 0;
};

// The players in name order (the players table's order), each listed with
// two or more codes. An event gives a player one code, however many of his
// slots hold it; an entry in a round-robin event on none of its sheets in
// use gives none.
Listing list(const Table& players, const Table& entryFees, const Table& events, int eventCount,
             const std::array<bool, 61>& selected, const SchedulingList::EventTable& eventTable);

// Numbers the codes, top row first (the topmost player of an event or sheet
// decides its number), and returns the highest number.
int number(std::vector<Row>& rows);

// The events and round-robin sheets the codes name, each once, in the order
// of the rows: event and sheet, 0 for a knock-out event.
std::vector<std::pair<int, int>> eventsAndSheets(const std::vector<Row>& rows);

// The code's parts.
QString eventCode(const QString& code); // its first seven characters
int orderOf(const QString& code);       // its last two characters as a number
int eventOf(const QString& code);
int sheetOf(const QString& code);
bool isKnockout(const QString& code);
// Two codes of one event or sheet (their first six characters agree).
bool sameEvent(const QString& a, const QString& b);

} // namespace MultiEventPlayers
