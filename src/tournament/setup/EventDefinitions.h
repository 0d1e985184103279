#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class Table;

// The event definitions kept in the event rows of EntryFees (row n is event
// n): the code tables their lists store, the checks of the typed values and
// the defaults an event gets when it is first shown.
namespace EventDefinitions {

// The list texts; an entry's position is the code stored.
QStringList eventTypes();   // EventTypeCode
QStringList roundFormats(); // MatchFormatCode of the rounds
QStringList finalFormats(); // MatchFormatCode of the final
QStringList drawTypes();    // DrawTypeCode
QStringList fontSizes();    // the font-size settings of the printouts

// The games N of a set of a match format, and the format's kind.
enum class FormatKind { OneSetToN, BestOfThreeSets, BestOfFiveSets, SetOfNInAll };
int gamesInSet(int formatCode);
FormatKind formatKind(int formatCode);

constexpr int MaxEvents = 40;
constexpr int MaxMinutes = 180;
constexpr int DefaultMinutes = 30;

enum class Check {
    Ignore,     // nothing to do (an empty box; a fee of "." alone)
    Ok,         // store it
    NotNumber,  // refuse: not a number
    OutOfRange, // refuse: a number outside what is allowed
};

// Numbers are read as typed into a box (see Cell::parsePlainNumber).

// The number of events box: a number from 1 to 40 (fractions pass); the
// number of events is it rounded, halves to the even neighbour.
struct EventCount {
    Check check = Check::Ignore;
    int events = 0;
};
EventCount checkNumberOfEvents(const QString& text);

// The fee box: a number, stored as typed.
Check checkFee(const QString& text);

// The minutes box: a number that rounds to 0 to 180 is stored rounded;
// anything else (an empty box included) is refused and 30 is put back.
struct Minutes {
    bool ok = false;
    int value = DefaultMinutes;
};
Minutes checkMinutes(const QString& text);

// Writes the defaults into the empty fields of an event's row and returns
// the fields written. An empty draw type is stored as knock-out, the type
// every reader already takes it for, so showing an event never changes how
// it is drawn.
std::vector<int> writeEventDefaults(Table& entryFees, int event);

// "Multiple" followed by the grades of events 1 to n, each distinct grade
// once in the order of the lowest event carrying it; grades compare exactly.
QStringList gradeList(const Table& entryFees, int events);

} // namespace EventDefinitions
