#pragma once

#include <QString>

// The figures of the day's two whole-tournament actions, each one action
// written to the file: "Check All In" and the new-day reset. Medians of
// several runs, in milliseconds; `ok` false when an action failed.
struct DayFigures {
    double checkAllIn = 0;
    double newDayReset = 0;
    bool ok = false;
};

// Runs them on a copy of the tournament file, each from the state the other
// leaves: everybody checked in, then the day reset.
DayFigures measureTheDay(const QString& tournamentFile);
