#pragma once

#include <QString>
#include <QStringList>

class QVariant;
class Table;

// The tournament's settings as the windows use them, read from the settings
// table the session holds in memory each time one is asked for: a setting
// written anywhere (the set-up window, an action undone and its tables read
// again, another file opened) is seen at once, and there is no copy to bring
// up to date. How each stored setting reads is said here and nowhere else.
// With no file open every setting reads as an empty cell does, and there
// are no events.
class TournamentSettings {
public:
    // The number of courts when none is stored.
    static constexpr int DefaultCourts = 10;
    // The option that holds the help's mode.
    static constexpr int HelpInBrowserOption = 7;

    // `entryFees` is the session's settings table, which lives as long as
    // the session and only changes its rows.
    explicit TournamentSettings(const Table& entryFees);

    // The number of events, the bound of every walk over the events: kept
    // within 0 to 40; an empty or unreadable number is 1.
    int eventCount() const;
    // The number of courts for automatic scheduling; DefaultCourts when no
    // number is stored.
    int courtCount() const;
    // The file name of the logo picture of the printouts ("" for none).
    QString logoFile() const;
    // Whether option box `option` (0 to 19) is ticked: an empty or
    // unreadable flag is not.
    bool allowed(int option) const;
    // The help option as stored: 1 the browser, 0 the standard help, any
    // other value no help at all.
    int helpInBrowser() const;
    // The player search list's style, 0 to 3; any other value reads as 0.
    int listStyle() const;
    // The club list: the names of rows 0 to 40 that are not empty, in row
    // order.
    QStringList clubNames() const;
    // Whether event `event` (1 to 40) is drawn as a knock-out: any draw type
    // but 0, an empty one too.
    bool eventIsKnockout(int event) const;

private:
    // The cell, or null when the table holds no such row (no file open).
    const QVariant* cell(int row, int field) const;

    const Table& entryFees_;
};
