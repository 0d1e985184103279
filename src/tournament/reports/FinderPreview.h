#pragma once

#include "platform/PageDocument.h"
#include "tournament/draws/EventFilters.h"

#include <QStringList>
#include <array>
#include <vector>

class Table;

// The page of the player finder's preview: the players listed with the time
// since their last match, as the finder holds them, and for each the events
// of the ticked categories the player is entered in, by entry slot, each with
// the round-robin sheet holding the player or "N".
namespace FinderPreview {

inline const QString Heading = QStringLiteral(
    "Players Not Sheduled, Not Playing and Not Finished, Last Match Times in Events Ticked.");
inline const QString Explanation =
    QStringLiteral("\"N\" means not on a Round Robin sheet, may be in a Knockout sheet");

struct Listing {
    QString clubName;
    QString logoPath; // "" for no logo (ReportPage::logoPath)
    // The finder's rows: surname, given name, time, number.
    std::vector<QStringList> rows;
    // The ticked category boxes.
    EventFilters::Categories categories{};
};

// The six entry cells of the player in this row of PlayerData: for each
// entry slot in an event of a ticked category that admits the player's sex,
// the event, " -- " and the round-robin sheet holding the player (or a pair
// holding the player as partner) or "N"; "" for every other slot.
std::array<QString, 6> entryCells(const Table& players, int row, const Table& entryFees,
                                  const Table& events, const EventFilters::Categories& categories);

// The list's page. A row whose number names no player any more prints its
// names and time alone.
PageDocument compose(const Listing& listing, const Table& players, const Table& entryFees,
                     const Table& events);

} // namespace FinderPreview
