#pragma once

#include "tournament/store/TournamentSettings.h"

#include <QString>
#include <QVariant>
#include <limits>

class Table;

// The tournament-wide settings of EntryFees that the set-up window shows, and
// the defaults it gives those found empty or unreadable.
namespace SetupSettings {

constexpr int DefaultEvents = 1;
constexpr int DefaultCourts = TournamentSettings::DefaultCourts;
constexpr int DefaultDays = 3;

struct Rule {
    int row;
    int field;
    int defaultValue;
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool whole = false; // a list position or a flag: no fractions
};

// A setting that is empty, not a number, or outside its rule gets the
// rule's default, stored as a whole number. True when it was written.
bool ensure(Table& entryFees, const Rule& rule);
// Whether the setting keeps to its rule (ensure() would leave it).
bool holds(const Table& entryFees, const Rule& rule);

// What the setting's box makes of a text typed into it: a number the rule
// keeps (stored as typed), a number outside the rule, or no number at all.
enum class Typed { Kept, OutsideRule, NotNumber };
Typed checkTyped(const Rule& rule, const QString& text);

// A number typed into a setting's box as the file keeps its numbers: a
// whole number as an integer, another as a real; the text itself when it
// reads as no number.
QVariant typedNumber(const QString& text);

// The rules the window's load applies.
Rule numberOfEvents();
Rule numberOfCourts();
Rule numberOfDays();
Rule labelsFontSize();
Rule eventsListFontSize();
Rule labelsAddCountry();
Rule labelsAddLogo();
Rule splashAutoClose();

} // namespace SetupSettings
