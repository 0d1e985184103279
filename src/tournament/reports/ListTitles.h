#pragma once

#include "tournament/reports/ListContent.h"

#include <QString>
#include <QStringList>

class Table;

// The title line each list prints under the club's name, and the label the
// lists window shows for it (lines broken by a line feed).
namespace ListTitles {

struct Heading {
    QString title;
    QString label;
};

// The lists of players the window offers, in its order.
enum PlayersList : int { EventsEntered = 0, Singles = 1, Doubles = 2, Mixed = 3 };
QStringList playersListItems();

// The entries of an event; a doubles or mixed event explains the hyphens.
Heading event(const Table& entryFees, int event);
// A list of players (its index in playersListItems()) for the sexes chosen.
Heading players(int list, SexChoice sex);
// The fees list, with the players it shows.
Heading fees(bool zeroBalances);

} // namespace ListTitles
