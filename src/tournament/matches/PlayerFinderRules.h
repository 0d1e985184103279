#pragma once

#include "tournament/draws/EventFilters.h"

#include <QString>
#include <QTime>
#include <optional>
#include <vector>

class Table;

// The rules of the draws window's player finder: which players it lists
// (checked in, free, and still in an event the window's filters show), the
// time since each one's last match, their order, and the events and
// round-robin sheets it shows for the player chosen.
namespace PlayerFinderRules {

using EventFilters::Categories;

// Whether a category box admits a player of this sex (0 male, 1 female):
// men's categories men, women's categories women, mixed doubles both.
bool categoryAdmits(int category, int sex);

// One row of the finder.
struct Row {
    QString surname;
    QString given; // the given name, or the initial when there is none
    int number = 0;
    // Minutes since the last match; nothing when the player has not played,
    // or when it is not known.
    std::optional<int> minutesSince;
    // A recorded match time that is no time of day: the time since the last
    // match is then not known.
    QString unreadableTime;
    QString club;
    // Beside the given name when another player has the same name: the
    // club, or the number (NamesakeMarks); "" otherwise.
    QString mark;
};

// The time of the player's most recent match, seen at `now`: of the times
// recorded in the history of the player in this row of PlayerData, the one
// least time before now (a time later in the day than now was recorded
// before midnight, as minutesBetween counts). Any slot may hold it, since a
// slot freed by a deleted result is used again. Nothing when no time is
// recorded; the first stored text that is no time of day goes into
// `unreadable`, and the readable times still count.
std::optional<QTime> lastMatchTime(const Table& players, int row, const QTime& now,
                                   QString* unreadable = nullptr);

// Minutes from `last` to `now`, both times of day: a match later in the day
// than now was played before midnight (23:30 seen at 00:30 is 60 minutes).
int minutesBetween(const QTime& last, const QTime& now);

// "hh--mm", or "Not Played" without a match.
QString timeText(const std::optional<int>& minutesSince);
// The row's time: as above, or blank when a recorded time cannot be read.
QString timeText(const Row& row);

// Whether the player in this row is listed: checked in, free, and holding an
// unfinished entry in an event ticked in the grid, or in an event whose
// category box is ticked and admits the player's sex. An empty finished
// flag of a slot looked at is first stored as 0.
bool isListed(Table& players, int row, const Table& entryFees, const Categories& categories);

// The listed players, longest since their last match first; players who
// have not played yet come first of all, players whose time is not known
// (a recorded time cannot be read) last; equal times in name order.
// Namesakes carry their marks.
std::vector<Row> listedPlayers(Table& players, const Table& entryFees, const Categories& categories,
                               const QTime& now);

// Where a player's entries of the ticked categories stand: for each ticked
// category admitting the player, each entry slot of an event of that
// category, in slot order.
struct EntryPlace {
    int slot = 0; // 1 to 6
    int event = 0;
    int sheet = 0; // the round-robin sheet holding the entry, 0 when none
};
std::vector<EntryPlace> entryPlaces(const Table& players, int row, const Table& entryFees,
                                    const Table& events, const Categories& categories);

// The round-robin sheet (1 to 8) of the event that holds the player, as the
// entry's player or, when `asPartner`, also as its partner; 0 when none.
int sheetHolding(const Table& events, int event, int player, bool asPartner);

// The finder's captions: "Events" and "Sheet " followed by one piece per
// place ("----" or "---" before the event number so that the numbers line
// up; "----" and the sheet, or "N" when on no sheet).
QString eventsCaption(const std::vector<EntryPlace>& places);
QString sheetsCaption(const std::vector<EntryPlace>& places);

} // namespace PlayerFinderRules
